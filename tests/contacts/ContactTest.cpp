/*
 * Tests TContact: the display name falling back to the e-mail address, which fields make a contact
 * count as non-empty, and the labelled, ordered list of phone numbers it offers, including further
 * numbers of one kind kept in MorePhones. IsEmptyContact and GetPhoneNumbers look at different
 * sets of fields, so a field can count for one and not for the other.
 */
#include "contacts/Contact.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(Contact, DisplayNameFallsBackToEMail)
{
    EXPECT_EQ(TContact(u""_s, u"anna@example.com"_s).DisplayName, u"anna@example.com"_s);
    const TContact named(u"Anna Berg"_s, u"anna@example.com"_s);
    EXPECT_EQ(named.DisplayName, u"Anna Berg"_s);
    EXPECT_EQ(named.EMailAddress, u"anna@example.com"_s);
}

// A fax number makes a contact non-empty without giving it an SMS number;
// ISDN does neither.
TEST(Contact, EmptinessAndListedNumbersDiffer)
{
    TContact faxOnly;
    faxOnly.Fax = u"+49 30 1234"_s;
    EXPECT_FALSE(faxOnly.IsEmptyContact());
    EXPECT_TRUE(faxOnly.GetPhoneNumbers().isEmpty());

    TContact isdnOnly;
    isdnOnly.ISDN = u"+49 30 5678"_s;
    EXPECT_TRUE(isdnOnly.IsEmptyContact());
    EXPECT_TRUE(isdnOnly.GetPhoneNumbers().isEmpty());

    TContact namesOnly(u"Anna"_s, u"anna@example.com"_s);
    namesOnly.Department = u"Sales"_s;
    namesOnly.Title = u"Manager"_s;
    EXPECT_TRUE(namesOnly.IsEmptyContact());
}

// Every field but the names, e-mail, department, title and ISDN counts.
TEST(Contact, EveryCountedFieldMakesTheContactNonEmpty)
{
    // Pointers to members let one loop set each counted field alone on a fresh contact; the index
    // in the failure message points into this list.
    const QList<QString TContact::*> counted = {
        &TContact::CallbackPhone, &TContact::OfficePhone, &TContact::HomePhone,
        &TContact::OfficePhone2,  &TContact::MobilePhone, &TContact::RadioPhone,
        &TContact::CarPhone,      &TContact::OtherPhone,  &TContact::Pager,
        &TContact::Fax,           &TContact::OfficeFax,   &TContact::HomeFax,
        &TContact::Telex,         &TContact::AssistantPhone, &TContact::HomePhone2,
        &TContact::TTYTDDPhone,   &TContact::CompanyPhone};
    for (qsizetype i = 0; i < counted.size(); ++i) {
        TContact contact;
        contact.*counted[i] = u"1"_s;
        EXPECT_FALSE(contact.IsEmptyContact()) << "field " << i;
    }
}

TEST(Contact, PhoneNumbersKeepTheStoredTextAndFixedOrder)
{
    TContact contact;
    contact.MobilePhone = u"+49 151 234 567"_s;
    // Each entry pairs the kind's label with the number exactly as stored, blanks included.
    EXPECT_EQ(contact.GetPhoneNumbers(), (TPhoneNumbers{{u"Mobile"_s, u"+49 151 234 567"_s}}));
    // GetNotEmptyPhoneNumbers gives the same entries as single strings: number first, then a tab,
    // then the label.
    EXPECT_EQ(contact.GetNotEmptyPhoneNumbers(), QStringList{u"+49 151 234 567\tMobile"_s});

    // All listed kinds, offered mobile first; the fax kinds, telex, TTY/TDD
    // and ISDN are never offered.
    contact.CompanyPhone = u"11"_s;
    // The fields are set in an order unlike the expected one, so the result's order has to come
    // from GetPhoneNumbers and not from assignment.
    contact.AssistantPhone = u"10"_s;
    contact.Pager = u"9"_s;
    contact.OtherPhone = u"8"_s;
    contact.CarPhone = u"7"_s;
    contact.RadioPhone = u"6"_s;
    contact.CallbackPhone = u"5"_s;
    contact.OfficePhone2 = u"4"_s;
    contact.OfficePhone = u"3"_s;
    contact.HomePhone = u"2"_s;
    // These kinds are filled to show that they stay out of the list even when set.
    contact.Fax = contact.OfficeFax = contact.HomeFax = contact.Telex = u"x"_s;
    contact.ISDN = contact.TTYTDDPhone = u"x"_s;
    contact.HomePhone2 = u"2b"_s;
    // Expected order: Mobile, Home, Home 2, Office, Office 2, then Callback through Company; Home
    // 2 sits right after Home although it is set last.
    const TPhoneNumbers expected = {{u"Mobile"_s, u"+49 151 234 567"_s},
                                    {u"Home"_s, u"2"_s},
                                    {u"Home 2"_s, u"2b"_s},
                                    {u"Office"_s, u"3"_s},
                                    {u"Office 2"_s, u"4"_s},
                                    {u"Callback"_s, u"5"_s},
                                    {u"Radio"_s, u"6"_s},
                                    {u"Car"_s, u"7"_s},
                                    {u"Other"_s, u"8"_s},
                                    {u"Pager"_s, u"9"_s},
                                    {u"Assistant"_s, u"10"_s},
                                    {u"Company"_s, u"11"_s}};
    EXPECT_EQ(contact.GetPhoneNumbers(), expected);
}

TEST(Contact, FurtherNumbersOfAKindFollowTheFirst)
{
    TContact contact(u"Mia Roth"_s, {});
    EXPECT_TRUE(contact.IsEmptyContact());
    // Each MorePhones entry pairs a member pointer naming the kind with a number; these entries
    // make the contact non-empty even while MobilePhone itself is blank.
    contact.MorePhones = {{&TContact::MobilePhone, u"0172 2"_s}, {&TContact::MobilePhone, u"0173 3"_s}};
    EXPECT_FALSE(contact.IsEmptyContact());
    contact.MobilePhone = u"0171 1"_s;
    contact.OfficePhone = u"030 1"_s;
    // Further numbers are labelled with the kind plus 2, 3 and so on, and come right after that
    // kind's own number, before the next kind.
    const TPhoneNumbers expected = {{u"Mobile"_s, u"0171 1"_s},
                                    {u"Mobile 2"_s, u"0172 2"_s},
                                    {u"Mobile 3"_s, u"0173 3"_s},
                                    {u"Office"_s, u"030 1"_s}};
    EXPECT_EQ(contact.GetPhoneNumbers(), expected);
}
