#pragma once

#include <QString>

// The filter expressions the groupware's address-book search understands,
// built from field names and the user's text. The text goes between double
// quotes; the filter language has no escape we can rely on, so text with a
// double quote (which would end the quoted text early) or a backslash (which
// might escape the closing quote) is refused: the builders then return an
// empty string and the caller searches nothing.
namespace GroupWiseFilters {

// True when `text` can stand between the filter's double quotes.
bool IsQuotable(const QString &text);

// Entries whose given name or surname contains a word that begins with
// `pattern`: (<first> CONTAINS "pattern*") OR (<last> CONTAINS "pattern*").
QString NameSearch(const QString &firstNameField, const QString &lastNameField, const QString &pattern);

// Entries with exactly that address: (<email> MATCHES "address").
QString EMailSearch(const QString &emailField, const QString &address);

} // namespace GroupWiseFilters
