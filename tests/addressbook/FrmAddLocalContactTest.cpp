/*
 * Drives the hand-typed contact dialog by keys alone, to check how Enter and Escape are shared
 * between the phone box and the dialog buttons. The fixture shows and activates the dialog, then
 * finds the name field, phone box and OK button by object name. A temporary settings store lives
 * as long as the dialog. Accepted counts only a dialog that is both hidden and carries an Accepted
 * result.
 */
#include "addressbook/ui/FrmAddLocalContact.h"

#include "recipients/ui/PhonesBox.h"
#include "support/TempSettingsStore.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The hand-typed contact window with the keyboard only: Enter commits a
// typed number, and otherwise is OK.
class AddLocalContactKeysTest : public ::testing::Test
{
protected:
    AddLocalContactKeysTest()
    {
        dialog.show();
        dialog.activateWindow();
        // Key clicks sent before activation may not reach the focused control, so each test starts
        // only after the window is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        name = dialog.findChild<QLineEdit *>(u"edtName"_s);
        phones = dialog.findChild<TPhonesBox *>(u"phnsbxAddPhones"_s);
        ok = dialog.findChild<QPushButton *>(u"bOK"_s);
    }

    bool Accepted() const { return !dialog.isVisible() && dialog.result() == QDialog::Accepted; }

    // Declared before the dialog, so the settings store exists while the dialog is built and is
    // removed after it.
    TempSettingsStore store;
    TFrmAddLocalContact dialog{nullptr};
    QLineEdit *name = nullptr;
    TPhonesBox *phones = nullptr;
    QPushButton *ok = nullptr;
};

TEST_F(AddLocalContactKeysTest, EnterCommitsTheTypedNumberThenAcceptsTheWindow)
{
    name->setFocus();
    QTest::keyClicks(name, u"Ann"_s);
    QTest::keyClick(name, Qt::Key_Tab);
    ASSERT_TRUE(phones->hasFocus());
    // The box holds typed text here, so the first Return commits it as a number instead of
    // accepting the dialog.
    QTest::keyClicks(phones, u"0171 1"_s);
    QTest::keyClick(phones, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "the Enter that commits the number closed the window";
    EXPECT_EQ(phones->GetPhones(), QStringList{u"0171 1"_s});
    // The box is now empty, so this Return falls through to OK.
    QTest::keyClick(phones, Qt::Key_Return);
    EXPECT_TRUE(Accepted());
    EXPECT_EQ(dialog.DisplayName(), u"Ann"_s);
    EXPECT_EQ(dialog.Phones(), QStringList{u"0171 1"_s});
}

TEST_F(AddLocalContactKeysTest, EnterOnTheFocusedOkAccepts)
{
    phones->AddContactItem(u"0171 1"_s);
    // At most five Tabs from wherever the focus is; if OK never gets the focus, the assertion
    // stops the test.
    for (int tab = 0; tab < 5 && !ok->hasFocus(); ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(ok->hasFocus());
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_TRUE(Accepted());
}

TEST_F(AddLocalContactKeysTest, EnterInTheNameAcceptsAndEscapeCancels)
{
    phones->AddContactItem(u"0171 1"_s);
    name->setFocus();
    // The keypad Enter in the name field accepts too, because a number is already in the list.
    QTest::keyClick(name, Qt::Key_Enter);
    EXPECT_TRUE(Accepted());

    // The first dialog is already closed, so Escape is checked on a new one.
    TFrmAddLocalContact other(nullptr);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_Escape);
    EXPECT_FALSE(other.isVisible());
    EXPECT_EQ(other.result(), QDialog::Rejected);
}

} // namespace
