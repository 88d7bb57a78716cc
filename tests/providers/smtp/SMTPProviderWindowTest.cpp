// The composition window with the real SMTP provider made by the registry:
// the status bar shows it available against a reachable server, and not
// available, with the provider's message, when the log-in is refused.

#include "app/ui/frmNewSMS.h"
#include "common/ui/MessageBox.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "support/SmtpTestServer.h"
#include "support/TempSettingsStore.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(SMTPProviderWindow, StatusBarShowsTheProviderState)
{
    TempSettingsStore store;
    SmtpTestServer server({.User = u"sms@example.com"_s, .Password = u"secret"_s});
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
    // Only the password changes between the cases. Everything else points at the local server.
    ASSERT_TRUE(TApplicationSettings::SetConnectionType(TApplicationSettings::ConnectionSMTP));
    ASSERT_TRUE(TApplicationSettings::SetSMTPDomain(u"127.0.0.1"_s));
    ASSERT_TRUE(TApplicationSettings::SetSMTPPort(QString::number(server.Port())));
    ASSERT_TRUE(TApplicationSettings::SetSMTPLogin(u"sms@example.com"_s));

    QList<TMessageBox::Shown> boxes;
    // The answerer records every message box instead of showing it and answers Ok, so the test
    // needs no user.
    TMessageBox::SetAnswerer([&boxes](const TMessageBox::Shown &shown) {
        boxes.append(shown);
        return QMessageBox::Ok;
    });
    // Each case gives the password, the expected text of the third status panel, and the number of
    // boxes expected.
    const QList<std::tuple<QString, QString, int>> cases = {
        {u"secret"_s, u" SMTP: available "_s, 0},
        {u"wrong"_s, u" SMTP: not available "_s, 1},
    };
    for (const auto &[password, panel, boxCount] : cases) {
        SCOPED_TRACE(qPrintable(password));
        boxes.clear();
        ASSERT_TRUE(TApplicationSettings::SetSMTPPassword(password));
        // Each case gets a fresh session, so the state from one case does not carry into the next.
        TProviderSession session;
        {
            TfrmNewSMS window(session);
            window.show();
            // Waits up to 60 s for the session to leave Unknown and Connecting, which means the
            // provider check has settled.
            ASSERT_TRUE(QTest::qWaitFor(
                [&session] {
                    return session.State() != TProviderState::Connecting && session.State() != TProviderState::Unknown;
                },
                60000));
            EXPECT_EQ(window.findChild<QLabel *>(u"UStatusPanel3"_s)->text(), panel);
            ASSERT_EQ(boxes.size(), boxCount);
            if (boxCount > 0) {
                // The refused log-in adds the server's 535 reply to the text, between the title
                // line and the advice.
                EXPECT_EQ(boxes.first().text, u"No connection to SMTP\r\nThe server refused the log-in: 535 5.7.8 "
                                              u"Authentication credentials invalid\r\nPlease check settings or "
                                              u"contact your system administrator."_s);
            }
            // The reconnect timer is stopped before the window is destroyed at the end of the
            // block.
            session.StopReconnectTimer();
        }
        // After the window is gone, the session must finish within the 30000 it is given.
        EXPECT_TRUE(session.Finish(30000));
    }
    // An empty answerer removes the recorder, whose captured list belongs to this test only.
    TMessageBox::SetAnswerer({});
}
