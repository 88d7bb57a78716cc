// The search filters as exact text, and the refusal of user text that could
// end the filter's quoted text.

#include "providers/groupwise/GroupWiseFilters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// NameSearch puts each field name in angle brackets and joins the two CONTAINS tests with OR. It
// adds a star inside the quotes, so "sm" becomes "sm*" and matches any text that starts with it.
// EMailSearch uses MATCHES and adds no star.
TEST(GroupWiseFilters, PutTheTextBetweenQuotesOnce)
{
    EXPECT_EQ(GroupWiseFilters::NameSearch(u"Vorname"_s, u"Nachname"_s, u"sm"_s),
              u"(<Vorname> CONTAINS \"sm*\") OR (<Nachname> CONTAINS \"sm*\")"_s);
    // Placeholders in the user's text stay text.
    EXPECT_EQ(GroupWiseFilters::NameSearch(u"First Name"_s, u"Last Name"_s, u"%1 %3"_s),
              u"(<First Name> CONTAINS \"%1 %3*\") OR (<Last Name> CONTAINS \"%1 %3*\")"_s);
    EXPECT_EQ(GroupWiseFilters::EMailSearch(u"E-Mail-Adresse"_s, u"anna.smith@velmar.example"_s),
              u"(<E-Mail-Adresse> MATCHES \"anna.smith@velmar.example\")"_s);
}

TEST(GroupWiseFilters, RefuseTextThatCouldLeaveTheQuotes)
{
    // Each refused text holds a double quote or a backslash. "tail\\" ends in a backslash that
    // would sit just before the closing quote. Both builders then return an empty QString rather
    // than a filter, so a caller has to treat an empty result as a refusal.
    for (const QString &text :
         {u"a\") OR (<Last Name> CONTAINS \"*"_s, u"\""_s, u"O\"Neil"_s, u"tail\\"_s, u"x\\\"y"_s}) {
        SCOPED_TRACE(qPrintable(text));
        EXPECT_FALSE(GroupWiseFilters::IsQuotable(text));
        EXPECT_EQ(GroupWiseFilters::NameSearch(u"First Name"_s, u"Last Name"_s, text), QString());
        EXPECT_EQ(GroupWiseFilters::EMailSearch(u"E-Mail Address"_s, text), QString());
    }
    // These accepted texts show that an empty text, an apostrophe, non-ASCII letters, angle
    // brackets and parentheses all pass IsQuotable.
    for (const QString &text : {u""_s, u"O'Neil"_s, u"Müller-Lüdenscheidt"_s, u"<a> (b)"_s}) {
        SCOPED_TRACE(qPrintable(text));
        EXPECT_TRUE(GroupWiseFilters::IsQuotable(text));
    }
}

} // namespace
