#include "providers/microsoft/ui/MicrosoftSignInForm.h"

#include "common/ui/MessageBox.h"
#include "support/BrowserStandIn.h"
#include "support/FakeMicrosoftServer.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The Microsoft sign-in window with a browser that never signs in, so that
// only the code on another device can finish.
class MicrosoftSignInWindowTest : public ::testing::Test
{
protected:
    MicrosoftSignInWindowTest()
    {
        // With Play off, the browser path stays open forever, so only the device-code path can
        // accept the dialog.
        browser.Play = false;
        // Every box is appended to boxes and answered Ok without being shown. The destructor
        // clears the answerer so that no later box writes into this fixture's list.
        TMessageBox::SetAnswerer([this](const TMessageBox::Shown &shown) {
            boxes.append(shown);
            return QMessageBox::Ok;
        });
    }
    ~MicrosoftSignInWindowTest() override { TMessageBox::SetAnswerer({}); }

    void SetUp() override
    {
        ASSERT_TRUE(fake.Start());
        // The fake answers one poll with pending before its user counts as signed in.
        fake.PendingPolls = 1;
        form = std::make_unique<TMicrosoftSignInForm>(
            nullptr, THttpProxy{}, TMicrosoftEndpoints{fake.Authority(), fake.GraphUrl(), fake.ClientId});
        form->show();
    }
    // Qt's findChild returns nullptr when no child has that name, which the ASSERT_NE below relies
    // on.
    template <class T> T *Child(const QString &name) { return form->findChild<T *>(name); }

    FakeMicrosoftServer fake;
    BrowserStandIn browser;
    QList<TMessageBox::Shown> boxes;
    // Members are destroyed in reverse order, so the form goes before the boxes list, the browser
    // and the fake it talks to.
    std::unique_ptr<TMicrosoftSignInForm> form;
};

} // namespace

TEST_F(MicrosoftSignInWindowTest, SignsInWithACodeOnAnotherDevice)
{
    // No advice to open the address on another computer: the redirect comes
    // back to this one.
    for (const QLabel *label : form->findChildren<QLabel *>())
        EXPECT_FALSE(label->text().contains("another computer"_L1)) << label->text().toStdString();
    QPushButton *deviceCode = Child<QPushButton>(u"UbtnDeviceCode"_s);
    ASSERT_NE(deviceCode, nullptr);
    EXPECT_EQ(deviceCode->text(), u"Sign in with a code on another device"_s);
    ASSERT_TRUE(QTest::qWaitFor([this] { return browser.Opened.size() == 1; }, 20000));

    QTest::mouseClick(deviceCode, Qt::LeftButton);
    QLineEdit *code = Child<QLineEdit>(u"UedtUserCode"_s);
    // The code arrives asynchronously from the fake, so the test polls until the edit is filled.
    ASSERT_TRUE(QTest::qWaitFor([code] { return !code->text().isEmpty(); }, 20000));
    EXPECT_EQ(code->text(), u"F7K2QW9XP"_s);
    EXPECT_TRUE(code->isVisible());
    EXPECT_TRUE(Child<QLineEdit>(u"UedtVerificationUri"_s)->text().startsWith("https://"_L1));
    EXPECT_TRUE(Child<QLabel>(u"UlTimeLeft"_s)->text().startsWith("Time left: "_L1))
        << Child<QLabel>(u"UlTimeLeft"_s)->text().toStdString();
    QTest::mouseClick(Child<QPushButton>(u"UbtnCopyUserCode"_s), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), u"F7K2QW9XP"_s);

    // The fake's user signs in after one pending poll.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->result() != 0; }, 20000));
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(form->RefreshToken(), fake.RefreshToken);
    EXPECT_EQ(form->UserEmail(), fake.Email);
    // A successful sign-in raises no message box.
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(MicrosoftSignInWindowTest, ADeclinedCodeIsShownAndAnotherCanBeAskedFor)
{
    fake.DeclineDeviceCode = true;
    QPushButton *deviceCode = Child<QPushButton>(u"UbtnDeviceCode"_s);
    QTest::mouseClick(deviceCode, Qt::LeftButton);
    // The button stays disabled while the request is running and is enabled again once the error
    // has been shown.
    EXPECT_FALSE(deviceCode->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.isEmpty(); }, 20000));
    EXPECT_EQ(boxes[0].caption, u"Authorization error"_s);
    EXPECT_TRUE(boxes[0].text.contains("declined"_L1)) << boxes[0].text.toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->result(), 0);
    EXPECT_TRUE(deviceCode->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>(u"UedtUserCode"_s)->isVisible());

    // Cancel while the next code is polled: the window closes at once.
    fake.DeclineDeviceCode = false;
    // With this many pending answers the fake's user never signs in, so the cancel lands in the
    // middle of polling.
    fake.PendingPolls = 1000;
    QTest::mouseClick(deviceCode, Qt::LeftButton);
    QLineEdit *code = Child<QLineEdit>(u"UedtUserCode"_s);
    ASSERT_TRUE(QTest::qWaitFor([code] { return code->isVisible(); }, 20000));
    QTest::mouseClick(Child<QPushButton>(u"bCancel"_s), Qt::LeftButton);
    // The result is checked straight after the click without waiting, and the box count stays at
    // one because cancelling adds none.
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(boxes.size(), 1);
}
