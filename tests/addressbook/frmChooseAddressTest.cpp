/*
 * Checks that the address chooser builds one titled group box per address book. Each box holds an
 * unticked check box and a kind label for every number, and the boxes and the window are sized
 * from the row counts. OK returns the ticked numbers as "name <number>" entries in box order, and
 * Cancel returns none.
 */
#include "addressbook/ui/frmChooseAddress.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// A contact found in two books, giving one two-row box and one one-row box for the size checks;
// the "&" in the second title tests how it is escaped.
const QList<TAddressBookContact> kJaneInTwoBooks{
    {u"Staff"_s, {{u"Mobile"_s, u"+49 171 1"_s}, {u"Office"_s, u"030 1"_s}}},
    {u"Private & Family"_s, {{u"Home"_s, u"030 2"_s}}},
};

// Bottom as the window's layout counts it: the first row below the box.
int Bottom(const QWidget *widget)
{
    return widget->y() + widget->height();
}

} // namespace

TEST(frmChooseAddress, OneGroupBoxPerAddressBook)
{
    TfrmChooseAddress window(nullptr, u"Jane Doe"_s, kJaneInTwoBooks);
    EXPECT_EQ(window.windowTitle(), u"Select phone numbers of Jane Doe"_s);

    const QList<QGroupBox *> boxes = window.GroupBoxes();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0]->title(), u"Staff"_s);
    EXPECT_EQ(boxes[1]->title(), u"Private && Family"_s); // "&" shows as it is
    EXPECT_EQ(boxes[0]->y(), 2);
    // Each number takes a 25-pixel row and the frame adds 20, so two rows give 2 × 25 + 20 = 70.
    EXPECT_EQ(boxes[0]->height(), 2 * 25 + 20);
    // Boxes stack with a 2-pixel gap below the previous one.
    EXPECT_EQ(boxes[1]->y(), Bottom(boxes[0]) + 2);
    EXPECT_EQ(boxes[1]->height(), 25 + 20);
    // The window ends 40 pixels below the last box.
    EXPECT_EQ(window.height(), Bottom(boxes[1]) + 40);

    const QList<QCheckBox *> staff = window.CheckBoxes(0);
    ASSERT_EQ(staff.size(), 2);
    EXPECT_EQ(staff[0]->text(), u"+49 171 1"_s);
    EXPECT_EQ(staff[1]->y() - staff[0]->y(), 25);
    EXPECT_FALSE(staff[0]->isChecked());
    QStringList kinds;
    for (const QLabel *label : boxes[0]->findChildren<QLabel *>())
        kinds.append(label->text());
    EXPECT_EQ(kinds, (QStringList{u"(Mobile)"_s, u"(Office)"_s}));
}

TEST(frmChooseAddress, OkListsTheTickedNumbersWithTheName)
{
    TfrmChooseAddress window(nullptr, u"Jane Doe"_s, kJaneInTwoBooks);
    // Ticks the second Staff number and the only number in the second book, so the list follows
    // box order, then row order.
    window.CheckBoxes(0)[1]->setChecked(true);
    window.CheckBoxes(1)[0]->setChecked(true);
    window.findChild<QPushButton *>(u"UOKButton"_s)->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.PhoneList(), (QStringList{u"Jane Doe <030 1>"_s, u"Jane Doe <030 2>"_s}));

    // A second window keeps the ticks made above out of the cancel case.
    TfrmChooseAddress cancelled(nullptr, u"Jane Doe"_s, kJaneInTwoBooks);
    cancelled.CheckBoxes(0)[0]->setChecked(true);
    // Cancel discards the tick, so the list stays empty even though one number was ticked.
    cancelled.findChild<QPushButton *>(u"UCancelButton"_s)->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_TRUE(cancelled.PhoneList().isEmpty());
}
