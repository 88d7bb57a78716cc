/*
 * Tests how TBookScan picks one phone number per contact. PickPhoneNumber walks a list of field
 * ids in order and returns the first field that passes, exactly as stored. Scan uses the order
 * saved for the book in the store, or the default order when none is saved or there is no store,
 * and returns name and number pairs along with counts of contacts with and without a number.
 */
#include "addressbook/BookScan.h"

#include "contacts/PhoneFields.h"
#include "dialplan/DialPlanManager.h"
#include "store/DBConnection.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;
using namespace PhoneFieldTag;

namespace {

TContact Person(const QString &name)
{
    return TContact(name, name.toLower() + u"@example.com"_s);
}

} // namespace

TEST(BookScan, TakesTheFirstFieldWithAValidNumberAsItStands)
{
    // A default-constructed dial plan, passed wherever a plan is required.
    const TDialPlanManager noPlan;
    TContact ann = Person(u"Ann"_s);
    ann.MobilePhone = u"call me"_s;
    ann.OfficePhone = u"+49 (30) 123-4"_s;
    ann.HomePhone = u"0301111"_s;
    TContact bob = Person(u"Bob"_s);
    bob.Fax = u"0302222"_s;

    struct Case
    {
        TContact contact;
        QList<qint32> priorities;
        QString number;
    };
    const QList<Case> cases{
        {ann, {Mobile, Office, Home}, u"+49 (30) 123-4"_s}, // a wrong number passes to the next field
        {ann, {Home, Office}, u"0301111"_s},
        {ann, {Pager, 0, Home}, QString()},             // 0 ends the walk
        {ann, {Phone, 0x12345678, Home}, u"0301111"_s}, // "Phone" and unknown ids are passed over
        {ann, {}, QString()},
        {bob, DefaultPhoneFieldPriorities(), u"0302222"_s},
    };
    // Streams the contact's name so a failing case can be identified.
    for (const Case &c : cases) {
        EXPECT_EQ(TBookScan::PickPhoneNumber(c.contact, c.priorities, noPlan), c.number)
            << c.contact.DisplayName.toStdString();
    }
}

TEST(BookScan, UsesTheBooksSavedOrderAndCountsContactsWithoutNumbers)
{
    TempSettingsStore settings;
    QTemporaryDir dir;
    TDBConnection store(dir.filePath(u"db"_s));
    // The saved order, Home then Mobile, applies only to the book named Staff.
    ASSERT_TRUE(store.SavePhonePrioritiesForBook(u"Staff"_s, {Home, Mobile}));

    TContact ann = Person(u"Ann"_s);
    ann.MobilePhone = u"0171 1"_s;
    ann.HomePhone = u"030 1"_s;
    TContact bob = Person(u"Bob"_s);
    bob.Pager = u"0190 1"_s; // not in the saved order
    const QList<TContact> book{ann, bob, Person(u"Cy"_s)};

    const TDialPlanManager noPlan;
    const TBookScanResult staff = TBookScan::Scan(u"Staff"_s, book, &store, noPlan);
    // Ann's home number wins by the saved order. Bob's pager is not in that order and Cy has no
    // number, so the counts are 1 and 2.
    EXPECT_EQ(staff.Pairs, (TPhonePairs{{u"030 1"_s, u"Ann"_s}}));
    EXPECT_EQ(staff.WithNumbers, 1);
    EXPECT_EQ(staff.WithoutNumbers, 2);

    // Another book has the default order (mobile first, pager included).
    const TBookScanResult other = TBookScan::Scan(u"Other"_s, book, &store, noPlan);
    EXPECT_EQ(other.Pairs, (TPhonePairs{{u"0171 1"_s, u"Ann"_s}, {u"0190 1"_s, u"Bob"_s}}));
    // A null store behaves like a book with no saved order.
    EXPECT_EQ(TBookScan::Scan(u"Other"_s, book, nullptr, noPlan).Pairs, other.Pairs);
}
