/*
 * Checks TSelectedPhones: SameRow compares a selected row with new text by a key built from the
 * part between angle brackets, and AddPairs appends "Name <number>" rows for new numbers,
 * collecting repeated ones for DuplicatesText.
 */
#include "addressbook/SelectedPhones.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(SelectedPhones, SameRecipientUnderAnotherSpelling)
{
    struct Case
    {
        QString row;
        QString text;
        bool same;
    };
    const QList<Case> cases{
        {u"Ann <+49 171 1234>"_s, u"Ann <0049171-1234>"_s, true},
        {u"Ann <+49 171 1234>"_s, u"Bob <+49 171 1234>"_s, true}, // one handset, whoever holds it
        {u"ANN  <abc>"_s, u"ann <ABC>"_s, true},                  // no digits: blanks and case ignored
        {u"Ann <abc>"_s, u"Bob <xyz>"_s, true},                   // both keys empty
        {u"Ann <+49 171 1234>"_s, u"Ann <+49 171 1235>"_s, false},
        {u"Ann <0171 1234>"_s, u"Ann <171 1234>"_s, false}, // only "00" is dropped
        {u"4917 <1>"_s, u"x <4917>"_s, false},              // the key comes from between the brackets
    };
    for (const Case &c : cases)
        EXPECT_EQ(TSelectedPhones::SameRow(c.row, c.text), c.same)
            << c.row.toStdString() << " | " << c.text.toStdString();
}

TEST(SelectedPhones, AddsNewRowsAndNamesTheDuplicates)
{
    QStringList rows{u"Ann <+49 171 1>"_s};
    QStringList duplicates;
    // The first pair repeats Ann's number in another spelling and the third repeats Bob's, added
    // earlier in the same call, so only two rows are added.
    const int added = TSelectedPhones::AddPairs(
        rows, {{u"0049 171 1"_s, u"Ann"_s}, {u"030 2"_s, u"Bob"_s}, {u"0302"_s, u"Bob again"_s}, {u"5"_s, u"Cy"_s}},
        duplicates);
    EXPECT_EQ(added, 2);
    EXPECT_EQ(rows, (QStringList{u"Ann <+49 171 1>"_s, u"Bob <030 2>"_s, u"Cy <5>"_s}));
    EXPECT_EQ(duplicates, (QStringList{u"0049 171 1"_s, u"0302"_s}));
    // Each duplicate is preceded by CR LF, so the text begins with a line break and can follow a
    // sentence directly.
    EXPECT_EQ(TSelectedPhones::DuplicatesText(duplicates), u"\r\n0049 171 1\r\n0302"_s);
}
