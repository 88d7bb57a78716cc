/*
 * Builds the groupware search filters, returning an empty string instead when the user's text
 * cannot be quoted.
 */
#include "providers/groupwise/GroupWiseFilters.h"

using namespace Qt::Literals::StringLiterals;

bool GroupWiseFilters::IsQuotable(const QString &text)
{
    return !text.contains(u'"') && !text.contains(u'\\');
}

QString GroupWiseFilters::NameSearch(const QString &firstNameField, const QString &lastNameField,
                                     const QString &pattern)
{
    if (!IsQuotable(pattern))
        return {};
    // Example: pattern "Jo" puts "Jo*" into both conditions, because %2 appears twice.
    return u"(<%1> CONTAINS \"%2*\") OR (<%3> CONTAINS \"%2*\")"_s.arg(firstNameField, pattern, lastNameField);
}

QString GroupWiseFilters::EMailSearch(const QString &emailField, const QString &address)
{
    if (!IsQuotable(address))
        return {};
    return u"(<%1> MATCHES \"%2\")"_s.arg(emailField, address);
}
