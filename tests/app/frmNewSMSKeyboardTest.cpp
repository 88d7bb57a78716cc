/*
 * Checks that the SMS composition window gives keyboard focus back to the control that had it once
 * a modal window it opened is dismissed by keys alone. The fixture sets an SMTP gateway and
 * answers every message box with Yes, recording it in `boxes`. It gives the session a factory that
 * records each fake connection in `made`, then shows the window and waits until the session is
 * Available. Each test focuses the settings button, registers a handler for the expected modal
 * with WhenModalShows, opens that modal, then checks the recorded boxes and where the focus is.
 */
#include "app/ui/frmNewSMS.h"
#include "app/ui/frmSettings.h"
#include "common/ui/MessageBox.h"
#include "gateway/ui/FormScheduledSmsListRequest.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "support/FakeMailConnection.h"
#include "support/ModalWindow.h"
#include "support/TempSettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using S = TApplicationSettings;

namespace {

// The composition window driven by keys only: whatever modal window it
// opens, the keyboard focus comes back to it afterwards.
class ComposerKeyboardTest : public ::testing::Test
{
protected:
    ComposerKeyboardTest()
    {
        S::SetSMSGateway(u"sms@gw.example.com"_s);
        S::SetConnectionType(S::ConnectionSMTP);
        // Yes lets confirmation questions pass with no user, and recording each box lets tests
        // count them.
        TMessageBox::SetAnswerer([this](const TMessageBox::Shown &shown) {
            boxes.append(shown);
            return QMessageBox::Yes;
        });
        session.SetConnectionFactory([this](int type) {
            auto connection = std::make_shared<FakeMailConnection>(static_cast<TProviderCode>(type));
            made.append(connection);
            return connection;
        });
        window = std::make_unique<TfrmNewSMS>(session);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        EXPECT_TRUE(QTest::qWaitFor([this] { return session.State() == TProviderState::Available; }, 30000));
    }

    ~ComposerKeyboardTest() override
    {
        // The window is built on `session`, so it is destroyed before the session is finished.
        window.reset();
        EXPECT_TRUE(session.Finish(30000));
        // Clearing the answerer keeps this lambda, which captures `this`, from outliving the
        // fixture.
        TMessageBox::SetAnswerer({});
    }

    // The focus is on a control of the composition window, which is active.
    ::testing::AssertionResult FocusIsInWindow()
    {
        // Activation and focus changes arrive through the event loop, so each condition is polled
        // for up to 5 seconds.
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }, 5000))
            return ::testing::AssertionFailure() << "the composition window is not active";
        if (!QTest::qWaitFor([this] { return QApplication::focusWidget() != nullptr; }, 5000))
            return ::testing::AssertionFailure() << "no control has the focus";
        // The focused control must belong to the composition window and not to a leftover modal.
        if (QApplication::focusWidget()->window() != window.get())
            return ::testing::AssertionFailure() << "the focus is elsewhere";
        return ::testing::AssertionSuccess();
    }

    TempSettingsStore store;
    TProviderSession session;
    std::unique_ptr<TfrmNewSMS> window;
    QList<std::shared_ptr<FakeMailConnection>> made;
    QList<TMessageBox::Shown> boxes;
};

TEST_F(ComposerKeyboardTest, TheScheduledListRequestGivesTheFocusBackAfterSending)
{
    auto *settingsButton = window->findChild<QToolButton *>(u"UbtnSettings"_s);
    settingsButton->setFocus();
    ASSERT_TRUE(FocusIsInWindow());
    bool sent = false;
    // The handler is registered first because the trigger returns only once the modal has closed.
    // `sent` proves the handler actually ran.
    WhenModalShows<TFormScheduledSmsListRequest>([&sent](TFormScheduledSmsListRequest *request) {
        // Enter is "Send"; the gateway's acceptance closes the window.
        QTest::keyClick(request, Qt::Key_Return);
        sent = true;
    });
    window->findChild<QAction *>(u"UmniScheduledSMSes"_s)->trigger();
    EXPECT_TRUE(sent);
    // The fixture answers this success report with Yes.
    ASSERT_EQ(boxes.size(), 1); // "Request was sent successfully."
    EXPECT_TRUE(FocusIsInWindow());
    EXPECT_EQ(QApplication::focusWidget(), settingsButton);
}

TEST_F(ComposerKeyboardTest, DiscardingTheSettingsGivesTheFocusBack)
{
    auto *settingsButton = window->findChild<QToolButton *>(u"UbtnSettings"_s);
    settingsButton->setFocus();
    ASSERT_TRUE(FocusIsInWindow());
    WhenModalShows<TfrmSettings>([](TfrmSettings *settings) {
        auto *gateway = settings->findChild<QLineEdit *>(u"leSMSGateway"_s);
        // Typing into the gateway field changes the settings, which gives Escape something to
        // discard.
        gateway->setFocus();
        QTest::keyClicks(gateway, u"x"_s);
        // Escape, then "Discard the changes?" answered Yes.
        QTest::keyClick(settings, Qt::Key_Escape);
    });
    // Space on the focused tool button opens the settings by keyboard. The call returns after the
    // modal is gone.
    QTest::keyClick(settingsButton, Qt::Key_Space);
    // The single box is the discard question.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(FocusIsInWindow());
    EXPECT_EQ(QApplication::focusWidget(), settingsButton);
}

} // namespace
