#include "providers/google/ui/GoogleSignInForm.h"

#include "common/ui/MessageBox.h"
#include "support/BrowserStandIn.h"
#include "support/FakeGoogleServer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class SignInWindowTest : public ::testing::Test
{
protected:
    SignInWindowTest()
    {
        // Every box the form would show is appended to boxes and answered Ok at once, so tests can
        // check caption, icon and text without a modal loop.
        TMessageBox::SetAnswerer([this](const TMessageBox::Shown &shown) {
            boxes.append(shown);
            return QMessageBox::Ok;
        });
    }
    // Clears the answerer so no later box appends to this fixture's list through the captured this
    // after the fixture is gone.
    ~SignInWindowTest() override { TMessageBox::SetAnswerer({}); }

    // An ASSERT here aborts the test before any form is built if the fake server cannot start.
    void SetUp() override { ASSERT_TRUE(fake.Start()); }

    TOAuthAuthorizeForm &Open()
    {
        const QString base = fake.BaseUrl();
        // The same base URL fills all four URL slots, so every request the form makes reaches the
        // fake; the fake's client id and secret complete the set.
        form = std::make_unique<TGoogleSignInForm>(
            nullptr, THttpProxy{}, TGoogleEndpoints{base, base, base, base, fake.ClientId, fake.ClientSecret});
        form->show();
        return *form;
    }
    // Looked up by object name, so renaming the line edit breaks every test that reads the
    // address.
    QString Address() { return form->findChild<QLineEdit *>(u"UedtAddress"_s)->text(); }
    bool Finished()
    {
        // True once the dialog has a non-zero result or has hidden itself; false after 20 seconds
        // of polling, which callers assert against.
        return QTest::qWaitFor([this] { return form->result() != 0 || !form->isVisible(); }, 20000);
    }

    FakeGoogleServer fake;
    BrowserStandIn browser;
    QList<TMessageBox::Shown> boxes;
    std::unique_ptr<TOAuthAuthorizeForm> form;
};

} // namespace

TEST_F(SignInWindowTest, SignsInInTheBrowserAndHandsBackTokenAndAddress)
{
    Open();
    EXPECT_EQ(form->windowTitle(), u"Sign in to Google Services"_s);
    EXPECT_EQ(form->size(), QSize(526, 417));
    ASSERT_TRUE(Finished());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(form->RefreshToken(), fake.RefreshToken);
    EXPECT_EQ(form->UserEmail(), fake.Email);
    // The browser opened exactly one address, and it is the one the form shows, under the fake's
    // /o/oauth2/auth path.
    ASSERT_EQ(browser.Opened.size(), 1);
    EXPECT_EQ(browser.Opened[0], Address());
    EXPECT_TRUE(Address().startsWith(fake.BaseUrl() + u"/o/oauth2/auth?"_s));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(SignInWindowTest, RefusalIsShownAndAnotherTryWorks)
{
    fake.Answer = FakeGoogleServer::Consent::Deny;
    Open();
    // The denied consent shows up as an error box while the form stays open with no result.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.isEmpty(); }, 20000));
    EXPECT_EQ(boxes[0].caption, u"Authorization error"_s);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(boxes[0].text.contains("access_denied"_L1)) << boxes[0].text.toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->result(), 0);

    // A fresh sign-in waits; the browser opens only when asked.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Address().isEmpty() && Address() != browser.Opened.value(0); }, 5000));
    EXPECT_EQ(browser.Opened.size(), 1);
    fake.Answer = FakeGoogleServer::Consent::Grant;
    // Only this click opens the new address, now answered with Grant, and the sign-in then
    // completes.
    QTest::mouseClick(form->findChild<QPushButton *>(u"UbtnOpenBrowser"_s), Qt::LeftButton);
    ASSERT_TRUE(Finished());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(form->UserEmail(), fake.Email);
}

TEST_F(SignInWindowTest, CancelStopsListening)
{
    browser.Play = false;
    Open();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Address().isEmpty(); }, 5000));
    QTest::mouseClick(form->findChild<QPushButton *>(u"bCancel"_s), Qt::LeftButton);
    // Cancel sets the Rejected result at once, before any event loop runs.
    EXPECT_EQ(form->result(), QDialog::Rejected);
    const QString address = Address();
    form.reset();
    // The browser comes back too late: nobody listens any more.
    EXPECT_EQ(PlayBrowser(address), 0);
    // No code was ever exchanged: the fake saw no token request.
    EXPECT_EQ(fake.TokenRequests(), 0);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(SignInWindowTest, FailedExchangeShowsTheEndpointsAnswer)
{
    const QString base = fake.BaseUrl();
    // A client secret the fake does not accept; the exchange fails, the box carries the endpoint's
    // invalid_client answer and the form stays open.
    form = std::make_unique<TGoogleSignInForm>(nullptr, THttpProxy{},
                                               TGoogleEndpoints{base, base, base, base, fake.ClientId, u"old"_s});
    form->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.isEmpty(); }, 20000));
    EXPECT_TRUE(boxes[0].text.contains("invalid_client"_L1)) << boxes[0].text.toStdString();
    EXPECT_TRUE(form->isVisible());
}
