/*
 * Tests the connection check window against a local SMTP test server that accepts only PLAIN
 * log-in with a fixed user and password. The fixture points the settings at that server. It also
 * replaces message boxes with an answerer that records each box and answers Ok, so no modal box
 * blocks a test. One test runs the check with a wrong password and reads the step list, the status
 * line and the copied report. The other goes through the settings window, showing that its check
 * button stores valid changes first and refuses invalid ones.
 */
#include "app/ui/ConnectionCheckWindow.h"

#include "app/ui/frmSettings.h"
#include "common/ProviderCode.h"
#include "common/ui/MessageBox.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "support/ModalWindow.h"
#include "support/SmtpTestServer.h"
#include "support/TempSettingsStore.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using S = TApplicationSettings;

// Lets gtest print QString values readably in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString kPassword = u"s3cret-pass"_s;

class ConnectionCheckWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
        S::SetConnectionType(static_cast<int>(TProviderCode::SMTP));
        S::SetSMTPDomain(u"127.0.0.1"_s);
        S::SetSMTPPort(QString::number(server.Port()));
        S::SetSMTPLogin(u"ann"_s);
        S::SetSMTPPassword(kPassword);
        S::SetSMSGateway(u"sms@gateway.example"_s);
        // Every box shown during a test is recorded here and answered with Ok at once.
        TMessageBox::SetAnswerer([this](const TMessageBox::Shown &shown) {
            boxes.append(shown);
            return QMessageBox::Ok;
        });
    }
    // Clears the answerer, whose lambda captures this fixture, before the fixture goes away.
    void TearDown() override { TMessageBox::SetAnswerer({}); }

    TempSettingsStore store;
    SmtpTestServer server{SmtpTestServer::Options{.Auth = {u"PLAIN"_s}, .User = u"ann"_s, .Password = kPassword}};
    QList<TMessageBox::Shown> boxes;
};

} // namespace

TEST_F(ConnectionCheckWindowTest, ShowsEachStepAndCopiesTheReportWithoutThePassword)
{
    // The password is wrong in a way that shows up if any text quoted it.
    S::SetSMTPPassword(u"wrong-"_s + kPassword);
    // The window starts the check by itself once shown, and the copy button stays disabled until
    // it ends.
    TConnectionCheckWindow window(nullptr);
    window.show();
    auto *copy = window.findChild<QPushButton *>(u"UbtnCopyReport"_s);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isEnabled());
    // Allows up to two minutes for all steps against the local server.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Running(); }, 120000));

    auto *steps = window.findChild<QTreeWidget *>(u"UlvSteps"_s);
    ASSERT_NE(steps, nullptr);
    // Seven steps: the fourth passes, the fifth (log-in) fails, and the last two start with a
    // dash.
    ASSERT_EQ(steps->topLevelItemCount(), 7);
    EXPECT_EQ(steps->topLevelItem(0)->text(0), u"Settings"_s);
    EXPECT_TRUE(steps->topLevelItem(3)->text(1).startsWith(u"\u2713"_s)) << qPrintable(steps->topLevelItem(3)->text(1));
    EXPECT_TRUE(steps->topLevelItem(4)->text(1).startsWith(u"\u2717"_s));
    EXPECT_TRUE(steps->topLevelItem(5)->text(1).startsWith(u"\u2013"_s));
    EXPECT_TRUE(steps->topLevelItem(6)->text(1).startsWith(u"\u2013"_s));
    // What to do is shown whole, not only in the list's column.
    const QString status = window.findChild<QLabel *>(u"UlStatus"_s)->text();
    EXPECT_TRUE(status.contains(u"Log-in"_s)) << qPrintable(status);
    // The status line ends with the failed step's third column.
    EXPECT_TRUE(status.endsWith(steps->topLevelItem(4)->text(2))) << qPrintable(status);

    ASSERT_TRUE(copy->isEnabled());
    QTest::mouseClick(copy, Qt::LeftButton);
    const QString report = QApplication::clipboard()->text();
    // The copied report is tab-separated, one step per line.
    EXPECT_TRUE(report.contains(u"login\tfailed\t"_s)) << qPrintable(report);
    EXPECT_TRUE(report.contains(u"Provider: SMTP"_s)) << qPrintable(report);
    EXPECT_FALSE(report.contains(kPassword)) << qPrintable(report);
    // No mail reached the server during the check.
    EXPECT_TRUE(server.Mails().isEmpty());
}

TEST_F(ConnectionCheckWindowTest, SettingsWindowAppliesChangesBeforeTheCheckAndRefusesInvalidOnes)
{
    TProviderSession session;
    {
        // The inner scope destroys the settings window before the session is finished at the end.
        TfrmSettings settings(nullptr, session);
        settings.show();
        auto *gateway = settings.findChild<QLineEdit *>(u"leSMSGateway"_s);
        auto *check = settings.findChild<QPushButton *>(u"UbtnCheckConnection"_s);
        ASSERT_NE(gateway, nullptr);
        ASSERT_NE(check, nullptr);

        // Apply's own check refuses the change: no check runs.
        gateway->setText(u"sms@"_s);
        bool opened = false;
        // Should a check window open anyway, this timer records it and closes it after five
        // seconds, so the test does not hang.
        QTimer::singleShot(5000, &settings, [&] {
            if (auto *window = qobject_cast<TConnectionCheckWindow *>(QApplication::activeModalWidget())) {
                opened = true;
                window->reject();
            }
        });
        QTest::mouseClick(check, Qt::LeftButton);
        EXPECT_FALSE(opened);
        // The single box is the refusal, and the stored gateway is unchanged.
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(S::GetSMSGateway(), u"sms@gateway.example"_s);

        // A valid change is stored first, then checked.
        gateway->setText(u"other@gateway.example"_s);
        QList<TCheckStep> shown;
        // Runs once the check window is shown modally: it waits for the check, keeps the steps and
        // closes the window with Escape, which lets the click below return.
        WhenModalShows<TConnectionCheckWindow>([&shown](TConnectionCheckWindow *window) {
            EXPECT_TRUE(QTest::qWaitFor([window] { return !window->Running(); }, 120000));
            shown = window->Steps();
            QTest::keyClick(window, Qt::Key_Escape);
        });
        QTest::mouseClick(check, Qt::LeftButton);
        EXPECT_EQ(S::GetSMSGateway(), u"other@gateway.example"_s);
        ASSERT_EQ(shown.size(), 7);
        // The last step reports the gateway that was just stored.
        EXPECT_EQ(shown.last().Detail, u"SMS requests go to other@gateway.example."_s);
    }
    // Waits up to 30 s for the session to finish what it started.
    EXPECT_TRUE(session.Finish(30000));
    EXPECT_TRUE(server.Mails().isEmpty());
}
