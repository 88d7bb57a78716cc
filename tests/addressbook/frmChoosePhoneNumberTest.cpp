/*
 * Checks the phone number chooser for a single contact. It shows one group box titled with the
 * contact's name, with a check box and a kind label for each number, and sizes the box from the
 * number count. The OK button is enabled only while at least one box is ticked. The keyboard test
 * needs a shown, active window whose focus starts on the first box. CollectChosenPhones returns
 * (number, name) pairs in box order, not in the order they were ticked.
 */
#include "addressbook/ui/frmChoosePhoneNumber.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Three numbers, so the row step and the enabling of OK can be seen across several ticks.
const TPhoneNumbers kThreeNumbers{{u"Mobile"_s, u"+49 171 1"_s}, {u"Office"_s, u"030 1"_s}, {u"Home"_s, u"030 2"_s}};

} // namespace

TEST(frmChoosePhoneNumber, OneBoxPerNumberAndOkOnlyWhileOneIsTicked)
{
    TfrmChoosePhoneNumber window(nullptr, kThreeNumbers, u"Jane Doe"_s);
    EXPECT_EQ(window.windowTitle(), u"Select phone numbers"_s);
    QGroupBox *box = window.PhoneBox();
    EXPECT_EQ(box->title(), u"Jane Doe"_s);
    // 28 pixels per row plus 23 for the frame: 3 × 28 + 23 = 107.
    EXPECT_EQ(box->height(), 3 * 28 + 23);
    // 40 pixels remain below the box.
    EXPECT_EQ(window.height(), box->y() + box->height() + 40);

    const QList<QCheckBox *> checks = window.CheckBoxes();
    ASSERT_EQ(checks.size(), 3);
    EXPECT_EQ(checks[2]->text(), u"030 2"_s);
    EXPECT_EQ(checks[1]->y() - checks[0]->y(), 28);
    QStringList kinds;
    for (const QLabel *label : box->findChildren<QLabel *>())
        kinds.append(label->text());
    EXPECT_EQ(kinds, (QStringList{u"(Mobile)"_s, u"(Office)"_s, u"(Home)"_s}));

    auto *ok = window.findChild<QPushButton *>(u"bOK"_s);
    // Nothing is ticked yet, so OK starts disabled; the steps below check that it tracks whether
    // any box is ticked, not which box was toggled last.
    EXPECT_FALSE(ok->isEnabled());
    checks[2]->setChecked(true);
    EXPECT_TRUE(ok->isEnabled());
    checks[0]->setChecked(true);
    // Unticking the third box while the first is still ticked leaves OK enabled.
    checks[2]->setChecked(false);
    EXPECT_TRUE(ok->isEnabled());
    checks[0]->setChecked(false);
    EXPECT_FALSE(ok->isEnabled());

    // Third box ticked before the first, yet the result below lists the first number first.
    checks[2]->setChecked(true);
    checks[0]->setChecked(true);
    // In the order of the boxes, each with the contact's name.
    EXPECT_EQ(window.CollectChosenPhones(),
              (TPhonePairs{{u"+49 171 1"_s, u"Jane Doe"_s}, {u"030 2"_s, u"Jane Doe"_s}}));
}

// Without the mouse: the first box has the focus, Tab goes down the boxes,
// Space ticks one, Enter takes the choice and Escape leaves without one.
TEST(frmChoosePhoneNumber, ChosenByKeyboard)
{
    // Each case closes with a different key; the ticked number is expected in both, so the chosen
    // list reflects the boxes whether the dialog was accepted or rejected.
    struct Case
    {
        Qt::Key close;
        int result;
        TPhonePairs chosen;
    };
    for (const Case &c : {Case{Qt::Key_Return, QDialog::Accepted, {{u"030 1"_s, u"Jane Doe"_s}}},
                          Case{Qt::Key_Escape, QDialog::Rejected, {{u"030 1"_s, u"Jane Doe"_s}}}}) {
        TfrmChoosePhoneNumber window(nullptr, kThreeNumbers, u"Jane Doe"_s);
        window.show();
        window.activateWindow();
        // Key clicks only reach the focus widget once the window is active, so wait for that
        // before checking focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const QList<QCheckBox *> checks = window.CheckBoxes();
        ASSERT_EQ(QApplication::focusWidget(), checks[0]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), checks[1]);
        QTest::keyClick(checks[1], Qt::Key_Space);
        EXPECT_TRUE(checks[1]->isChecked());
        // The closing key goes to the focused check box, and the dialog is expected to hide in
        // both cases.
        QTest::keyClick(checks[1], c.close);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.result(), c.result);
        EXPECT_EQ(window.CollectChosenPhones(), c.chosen);
    }
}
