/*
 * Tests the contact filter model placed over a contact list model. The filter shows only the
 * contacts whose chosen field begins with the search text, folding case only for A to Z. The tests
 * also check that its rows map back to source rows and that each row keeps its hidden index. The
 * fixture attaches the source before the book is loaded, so every test starts from a filter that
 * has followed a load. Shown reads the display-name column so whole result lists can be compared.
 * A last test checks how the list model puts numbers from hidden phone columns into a shown one.
 */
#include "addressbook/ContactFilterModel.h"
#include "addressbook/ContactListModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace Qt::Literals::StringLiterals;

namespace {

// The display name is "first last", and that is the text column 0 returns and the tests compare.
TContact Person(const QString &first, const QString &last, const QString &department, const QString &email)
{
    TContact contact(first + u' ' + last, email);
    contact.FirstName = first;
    contact.LastName = last;
    contact.Department = department;
    return contact;
}

// Each field has a near miss. "Blacksmith" holds "sm" after its start. "Sales" and "sales" differ
// only in case. "Émile" begins with a letter outside A to Z.
const QList<TContact> kPeople{
    Person(u"Anna"_s, u"Smith"_s, u"Sales"_s, u"anna@example.com"_s),
    Person(u"Bob"_s, u"Blacksmith"_s, u"Support"_s, u"bob@example.com"_s),
    Person(u"Smilla"_s, u"Jones"_s, u"Accounts"_s, u"smilla@example.com"_s),
    Person(u"\u00c9mile"_s, u"SMYTHE"_s, u"sales"_s, u"EMILE@example.com"_s),
};

// Reads column 0 of every shown row in row order, so a comparison checks the filter's order as
// well as which rows it shows.
QStringList Shown(const TContactFilterModel &filter)
{
    QStringList names;
    for (int row = 0; row < filter.rowCount(); ++row)
        names.append(filter.data(filter.index(row, 0)).toString());
    return names;
}

class ContactFilterModelTest : public ::testing::Test
{
protected:
    ContactFilterModelTest()
    {
        filter.setSourceModel(&contacts);
        contacts.SetContacts(kPeople);
    }

    // Declared before the filter, so it is destroyed after it and the filter never outlives its
    // source.
    TContactListModel contacts;
    TContactFilterModel filter;
};

} // namespace

TEST_F(ContactFilterModelTest, EachFieldMatchesFromItsStartOnly)
{
    struct Case
    {
        TContactSearchField field;
        QString text;
        QStringList shown;
    };
    const QList<Case> cases{
        {TContactSearchField::Name, u"sm"_s, {u"Smilla Jones"_s}},
        {TContactSearchField::Name,
         u""_s,
         {u"Anna Smith"_s, u"Bob Blacksmith"_s, u"Smilla Jones"_s, u"\u00c9mile SMYTHE"_s}},
        {TContactSearchField::FirstName, u"BO"_s, {u"Bob Blacksmith"_s}},
        // "Blacksmith" holds "sm" later: not a match.
        {TContactSearchField::LastName, u"sm"_s, {u"Anna Smith"_s, u"\u00c9mile SMYTHE"_s}},
        {TContactSearchField::Department, u"sales"_s, {u"Anna Smith"_s, u"\u00c9mile SMYTHE"_s}},
        {TContactSearchField::EMail, u"emile@"_s, {u"\u00c9mile SMYTHE"_s}},
        // Only A to Z are folded: "é" does not match "É".
        {TContactSearchField::Name, u"\u00e9"_s, {}},
        {TContactSearchField::Name, u"\u00c9m"_s, {u"\u00c9mile SMYTHE"_s}},
    };
    for (const Case &c : cases) {
        // Clearing the text first makes each case start from the full list, so a case cannot pass
        // only because an earlier one already narrowed the rows.
        filter.SetSearchText(QString());
        filter.SetSearchField(c.field);
        filter.SetSearchText(c.text);
        // The field number and the text in the message name the case that failed.
        EXPECT_EQ(Shown(filter), c.shown) << int(c.field) << " " << c.text.toStdString();
    }
}

TEST_F(ContactFilterModelTest, NarrowingWideningAndReloadAgreeWithAFreshFilter)
{
    filter.SetSearchField(TContactSearchField::LastName);
    // The texts narrow, widen back, clear and then switch letters. After each one, a filter built
    // from scratch is the reference, so anything the long-lived filter keeps between changes must
    // not alter its rows.
    for (const QString &text : {u"s"_s, u"sm"_s, u"smy"_s, u"sm"_s, u""_s, u"b"_s, u"bl"_s, u"j"_s}) {
        filter.SetSearchText(text);
        TContactFilterModel fresh;
        fresh.setSourceModel(&contacts);
        fresh.SetSearchField(TContactSearchField::LastName);
        fresh.SetSearchText(text);
        EXPECT_EQ(Shown(filter), Shown(fresh)) << text.toStdString();
    }

    // A new book under the same search text is filtered at once.
    filter.SetSearchText(u"jo"_s);
    // The whole book is replaced while "jo" stays set. Only "Johnson" begins with "jo", and it is
    // row 0 of the new book.
    contacts.SetContacts({Person(u"Jo"_s, u"Johnson"_s, {}, {}), Person(u"Al"_s, u"Adams"_s, {}, {})});
    EXPECT_EQ(Shown(filter), QStringList{u"Jo Johnson"_s});
    ASSERT_NE(filter.ContactAt(0), nullptr);
    EXPECT_EQ(filter.ContactIndex(0), 0);
    EXPECT_EQ(filter.ContactAt(0)->LastName, u"Johnson"_s);
    // A row past the last shown one gives nullptr, not a contact.
    EXPECT_EQ(filter.ContactAt(1), nullptr);
}

TEST_F(ContactFilterModelTest, RowsMapToTheirContactAndCarryTheHiddenIndex)
{
    filter.SetSearchField(TContactSearchField::FirstName);
    // Only "Smilla" begins with "s" among the first names, and she is at position 2 in kPeople.
    filter.SetSearchText(u"s"_s);
    ASSERT_EQ(filter.rowCount(), 1);
    EXPECT_EQ(filter.ContactIndex(0), 2);
    // The index column holds the source position as text, so it agrees with ContactIndex.
    EXPECT_EQ(filter.data(filter.index(0, TContactListModel::IndexColumn)).toString(), u"2"_s);
    // Mapping keeps the column and changes only the row: filter row 0 is source row 2.
    EXPECT_EQ(filter.mapToSource(filter.index(0, 3)), contacts.index(2, 3));
    EXPECT_EQ(filter.mapFromSource(contacts.index(2, 1)), filter.index(0, 1));
    // Anna is filtered out, so her source index has no filter counterpart.
    EXPECT_FALSE(filter.mapFromSource(contacts.index(0, 0)).isValid());
    EXPECT_EQ(contacts.headerData(3, Qt::Horizontal).toString(), u"Mobile phone"_s);
    EXPECT_EQ(contacts.columnCount(), 22);

    // One reset per change, not a signal per row.
    QSignalSpy resets(&filter, &QAbstractItemModel::modelReset);
    // Clearing "s" widens the view from one row to four.
    QSignalSpy removed(&filter, &QAbstractItemModel::rowsRemoved);
    filter.SetSearchText(QString());
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(removed.size(), 0);
}

// A contact whose numbers are all in hidden columns shows its first number,
// with its kind, in the first phone column shown; once a column with a
// number shows, nothing is put in its place.
TEST(ContactListModel, NumbersOnlyInHiddenColumnsShowInTheFirstPhoneColumn)
{
    TContact onlyHome2(u"Kim King"_s, QString());
    onlyHome2.HomePhone2 = u"+1 555 0102"_s;
    TContact mobile(u"Ann Lee"_s, QString());
    mobile.MobilePhone = u"+1 555 0101"_s;
    TContactListModel model;
    model.SetContacts({onlyHome2, mobile});
    constexpr int mobileColumn = 3, officeColumn = 4, home2Column = 11;
    // With no shown-column list set, every column shows, so Kim's mobile cell stays empty.
    EXPECT_TRUE(model.index(0, mobileColumn).data().toString().isEmpty()) << "every column shown";

    // Only the name, mobile and office columns show. Home 2, which holds Kim's only number, is
    // hidden.
    QList<bool> shown(21, false);
    shown[0] = shown[officeColumn] = shown[mobileColumn] = true;
    model.SetShownColumns(shown);
    // Mobile (3) comes before office (4), so the hidden Home 2 number lands there, with its kind
    // added in brackets.
    EXPECT_EQ(model.index(0, mobileColumn).data().toString(), u"+1 555 0102 (Home 2)"_s);
    // The moved number goes into one column only.
    EXPECT_TRUE(model.index(0, officeColumn).data().toString().isEmpty());
    // Ann's number sits in its own shown column, so it gets no kind suffix.
    EXPECT_EQ(model.index(1, mobileColumn).data().toString(), u"+1 555 0101"_s);

    // Once Home 2 shows, its number stays in its own column and the mobile cell goes back to
    // empty.
    shown[home2Column] = true;
    model.SetShownColumns(shown);
    EXPECT_TRUE(model.index(0, mobileColumn).data().toString().isEmpty());
    EXPECT_EQ(model.index(0, home2Column).data().toString(), u"+1 555 0102"_s);
}
