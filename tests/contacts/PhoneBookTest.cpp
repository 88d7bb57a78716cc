/*
 * Tests TPhoneBook's ordered list of phone field identifiers. On creation and on each added field,
 * identifiers with an offered definition stay ahead of those without one, and each move or removal
 * marks the book changed. Offers builds the offered definitions from bare identifiers.
 */
#include "contacts/PhoneBook.h"
#include "contacts/PhoneFields.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace PhoneFieldTag;

namespace {

// Wraps each identifier in a TFieldDefinition named "field"; the tests only look at which
// identifiers are offered.
QList<TFieldDefinition> Offers(std::initializer_list<qint32> ids)
{
    QList<TFieldDefinition> definitions;
    for (const qint32 id : ids)
        definitions.append(TFieldDefinition(id, u"field"_s));
    return definitions;
}

}  // namespace

// Offered identifiers move to the front, each group keeping its order, and
// the ordering itself is no change.
TEST(PhoneBook, CreationPutsOfferedFieldsFirst)
{
    const TPhoneBook book(u"Contacts"_s, {Mobile, Phone, Office}, Offers({Office, Mobile}));
    // Offers lists Office before Mobile, yet the result keeps the book's own order, Mobile then
    // Office, so the offered list's order does not decide.
    EXPECT_EQ(book.FieldPriorities(), (QList<qint32>{Mobile, Office, Phone}));
    EXPECT_FALSE(book.IsChanged());

    const TPhoneBook mixed(u"B"_s, {Fax, Mobile, Pager, Home, Car, Office},
                           Offers({Office, Home, Mobile}));
    // The offered Mobile, Home and Office keep their order from the book's list, and Fax, Pager
    // and Car follow in theirs.
    EXPECT_EQ(mixed.FieldPriorities(), (QList<qint32>{Mobile, Home, Office, Fax, Pager, Car}));
}

TEST(PhoneBook, AddKeepsOfferedFieldsFirstAndIgnoresDuplicates)
{
    TPhoneBook book(u"B"_s, {Mobile, Fax}, Offers({Mobile, Office}));
    book.FieldAdd(Mobile);
    // Adding an identifier that is already present changes neither the list nor the changed flag.
    EXPECT_FALSE(book.IsChanged());
    EXPECT_EQ(book.FieldPriorities(), (QList<qint32>{Mobile, Fax}));

    book.FieldAdd(Office);  // offered: goes before the fax, which the book lacks
    EXPECT_TRUE(book.IsChanged());
    EXPECT_EQ(book.FieldPriorities(), (QList<qint32>{Mobile, Office, Fax}));

    book.FieldAdd(Pager);  // not offered: last
    EXPECT_EQ(book.FieldPriorities(), (QList<qint32>{Mobile, Office, Fax, Pager}));
}

// The moving operations and remove mark the book changed even when nothing moves.
TEST(PhoneBook, MovesAndRemove)
{
    // Each case runs on a fresh book built from this list with all three identifiers offered, so
    // no case sees another case's changes.
    const QList<qint32> start = {Mobile, Office, Home};
    struct Case
    {
        const char *name;
        std::function<void(TPhoneBook &)> operation;
        QList<qint32> expected;
    };
    // Moving the first up, moving the last down, moving to a negative position, or naming an
    // identifier not in the list leaves the order as is; a position past the end moves the field
    // last.
    const QList<Case> cases = {
        {"up first", [](TPhoneBook &b) { b.FieldMoveUp(Mobile); }, start},
        {"up", [](TPhoneBook &b) { b.FieldMoveUp(Home); }, {Mobile, Home, Office}},
        {"up absent", [](TPhoneBook &b) { b.FieldMoveUp(Fax); }, start},
        {"down last", [](TPhoneBook &b) { b.FieldMoveDown(Home); }, start},
        {"down", [](TPhoneBook &b) { b.FieldMoveDown(Mobile); }, {Office, Mobile, Home}},
        {"down absent", [](TPhoneBook &b) { b.FieldMoveDown(Fax); }, start},
        {"to 0", [](TPhoneBook &b) { b.FieldMoveToPosition(Home, 0); }, {Home, Mobile, Office}},
        {"to 1", [](TPhoneBook &b) { b.FieldMoveToPosition(Mobile, 1); }, {Office, Mobile, Home}},
        {"to 99", [](TPhoneBook &b) { b.FieldMoveToPosition(Mobile, 99); }, {Office, Home, Mobile}},
        {"to -1", [](TPhoneBook &b) { b.FieldMoveToPosition(Mobile, -1); }, start},
        {"to absent", [](TPhoneBook &b) { b.FieldMoveToPosition(Fax, 0); }, start},
        {"remove", [](TPhoneBook &b) { b.FieldRemove(Office); }, {Mobile, Home}},
        {"remove absent", [](TPhoneBook &b) { b.FieldRemove(Fax); }, start},
    };
    for (const Case &c : cases) {
        TPhoneBook book(u"B"_s, start, Offers({Mobile, Office, Home}));
        c.operation(book);
        EXPECT_EQ(book.FieldPriorities(), c.expected) << c.name;
        EXPECT_TRUE(book.IsChanged()) << c.name;
    }
}
