/*
 * Checks how Graph JSON objects for personal contacts and for directory users are turned into
 * TContact records. It also checks how user text is quoted for OData literals and for $search
 * terms. FromContact and FromUser each read a single QJsonObject, while ODataString and SearchTerm
 * work on text alone.
 */
#include "providers/microsoft/GraphContacts.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(GraphContacts, ContactsAndUsersBecomeTheProgramsRecords)
{
    const TContact contact = TGraphContacts::FromContact(
        {{u"givenName"_s, u"Ann"_s},
         {u"surname"_s, u"Lee"_s},
         {u"emailAddresses"_s, QJsonArray{QJsonObject{{u"address"_s, u" ann@example.com "_s}},
                                          QJsonObject{{u"address"_s, u"a.lee@example.com"_s}}}},
         {u"mobilePhone"_s, u"+49 170 1"_s},
         {u"homePhones"_s, QJsonArray{u"+49 30 1"_s, u"+49 30 2"_s, u"+49 30 3"_s}},
         {u"businessPhones"_s, QJsonArray{u"+49 89 1"_s}},
         {u"companyName"_s, u"Contoso"_s},
         {u"jobTitle"_s, u"Buyer"_s}});
    // No display name: the address stands in; no department: the company.
    EXPECT_EQ(contact.DisplayName, u"ann@example.com"_s);
    // The address is trimmed of its surrounding spaces, and only the first of the two
    // emailAddresses entries is used.
    EXPECT_EQ(contact.EMailAddress, u"ann@example.com"_s);
    EXPECT_EQ(contact.FirstName, u"Ann"_s);
    EXPECT_EQ(contact.LastName, u"Lee"_s);
    EXPECT_EQ(contact.MobilePhone, u"+49 170 1"_s);
    // The homePhones array fills HomePhone and then HomePhone2; the third number, "+49 30 3", has
    // no field and is dropped.
    EXPECT_EQ(contact.HomePhone, u"+49 30 1"_s);
    EXPECT_EQ(contact.HomePhone2, u"+49 30 2"_s);
    // The single businessPhones entry goes to OfficePhone, so OfficePhone2 stays empty.
    EXPECT_EQ(contact.OfficePhone, u"+49 89 1"_s);
    EXPECT_TRUE(contact.OfficePhone2.isEmpty());
    EXPECT_EQ(contact.Department, u"Contoso"_s);
    EXPECT_EQ(contact.Title, u"Buyer"_s);

    // For a user, the two businessPhones fill OfficePhone and OfficePhone2, and faxNumber goes to
    // OfficeFax.
    const TContact user = TGraphContacts::FromUser({{u"displayName"_s, u"Bo"_s},
                                                    {u"userPrincipalName"_s, u"bo@contoso.example"_s},
                                                    {u"businessPhones"_s, QJsonArray{u"1"_s, u"2"_s}},
                                                    {u"faxNumber"_s, u"3"_s},
                                                    {u"department"_s, u"Sales"_s}});
    EXPECT_EQ(user.DisplayName, u"Bo"_s);
    EXPECT_EQ(user.EMailAddress, u"bo@contoso.example"_s); // no mail: the principal name
    EXPECT_EQ(user.OfficePhone, u"1"_s);
    EXPECT_EQ(user.OfficePhone2, u"2"_s);
    EXPECT_EQ(user.OfficeFax, u"3"_s);
    EXPECT_EQ(user.Department, u"Sales"_s);

    // Wrong types and missing members give empty fields, not a crash.
    const TContact odd = TGraphContacts::FromContact(
        {{u"emailAddresses"_s, u"x"_s}, {u"homePhones"_s, 5}, {u"businessPhones"_s, QJsonArray{7}}});
    // emailAddresses given as a string, homePhones as a number and businessPhones as an array of
    // numbers are each read as missing.
    EXPECT_TRUE(odd.EMailAddress.isEmpty());
    EXPECT_TRUE(odd.HomePhone.isEmpty());
    EXPECT_TRUE(odd.OfficePhone.isEmpty());
}

TEST(GraphContacts, QueryTextIsEscaped)
{
    // ODataString wraps the text in single quotes and doubles every quote inside it. Two quotes
    // therefore become four, plus the outer pair makes six, and an empty text gives just the pair.
    const QList<std::pair<QString, QString>> literals = {
        {u"ann"_s, u"'ann'"_s}, {u"o'brien"_s, u"'o''brien'"_s}, {u"''"_s, u"''''''"_s}, {QString(), u"''"_s}};
    for (const auto &[text, literal] : literals)
        EXPECT_EQ(TGraphContacts::ODataString(text), literal);
    EXPECT_EQ(TGraphContacts::SearchTerm(u"displayName"_s, u"Ann"_s), u"\"displayName:Ann\""_s);
    // SearchTerm puts "field:text" in double quotes and puts a backslash before each double quote
    // and each backslash, so a"b\c becomes a\"b\\c.
    EXPECT_EQ(TGraphContacts::SearchTerm(u"displayName"_s, u"a\"b\\c"_s), u"\"displayName:a\\\"b\\\\c\""_s);
}
