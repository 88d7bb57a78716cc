#include "app/MailConnectionController.h"
#include "common/ui/MessageBox.h"
#include "app/ui/frmNewSMS.h"
#include "store/DBConnection.h"
#include "providers/MailConnectThread.h"
#include "settings/ApplicationSettings.h"
#include "settings/Registry.h"
#include "support/FakeMailConnection.h"
#include "support/TempSettingsStore.h"

#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using C = TMailConnectionController;

namespace {

// The whole send from the window: the recipients and text come in through the
// command line, as when the groupware add-in starts the program.
class SendFromWindowTest : public ::testing::Test
{
protected:
    SendFromWindowTest()
    {
        TApplicationSettings::SetConnectionType(TApplicationSettings::ConnectionSMTP);
        TApplicationSettings::SetSMSGateway(u"sms@gateway.example"_s);
        TMessageBox::SetAnswerer([this](const TMessageBox::Shown &shown) {
            boxes.append(shown);
            return answer;
        });
    }

    ~SendFromWindowTest() override
    {
        window.reset();
        TMessageBox::SetAnswerer({});
        EXPECT_TRUE(QTest::qWaitFor([] { return TMailConnectThread::Running() == nullptr; }, 30000));
    }

    TfrmNewSMS &Open(const QString &recipients, const QString &text)
    {
        window = std::make_unique<TfrmNewSMS>(QStringList{u"-ph"_s, recipients, u"-t"_s, text});
        window->MailConnectionController().SetConnectionFactory([this](int) { return connection; });
        window->show();
        EXPECT_EQ(window->MailConnectionController().State(), C::StateAvailable);
        return *window;
    }

    void Send() { window->findChild<QToolButton *>(u"UbtnSendSMS"_s)->click(); }

    QList<TDBSms> History()
    {
        TDBConnection store(TApplicationSettings::GetDbPath());
        const QDate today = QDate::currentDate();
        return store.GetHistoryForPeriod(today.addDays(-1), today.addDays(2));
    }

    TempSettingsStore store;
    std::shared_ptr<FakeMailConnection> connection = std::make_shared<FakeMailConnection>();
    std::unique_ptr<TfrmNewSMS> window;
    QList<TMessageBox::Shown> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};

} // namespace

TEST_F(SendFromWindowTest, OneMailPerDistinctNumberThenTheWindowCloses)
{
    TfrmNewSMS &w = Open(u"Ann_<0171111>;0172222;0171111"_s, u"Hello_there"_s);
    Send();
    EXPECT_TRUE(boxes.isEmpty());
    ASSERT_EQ(connection->SentMails().size(), 2);
    EXPECT_TRUE(connection->SentMails()[0].Text.contains(u"0171111"_s));
    EXPECT_TRUE(connection->SentMails()[1].Text.contains(u"0172222"_s));
    EXPECT_FALSE(w.isVisible());  // closed without asking
    ASSERT_EQ(History().size(), 1);
    EXPECT_EQ(History()[0].Text(), u"Hello there"_s);
}

TEST_F(SendFromWindowTest, ARefusedRequestIsReportedAndTheRestAreSent)
{
    connection->RefuseMailsContaining(u"0172222"_s);
    TfrmNewSMS &w = Open(u"0171111;0172222;0173333"_s, u"Hi"_s);
    Send();
    ASSERT_EQ(connection->SentMails().size(), 3);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].text,
              u"Your message could not be sent.\r\nPlease check settings or contact your system administrator."_s);
    // The last request was accepted: the send counts as done.
    EXPECT_FALSE(w.isVisible());

    // A refused last request keeps the window, shows the provider down and retries later.
    boxes.clear();
    connection = std::make_shared<FakeMailConnection>();
    connection->SetSendResult(false);
    TfrmNewSMS &again = Open(u"0171111"_s, u"Hi"_s);
    Send();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(again.MailConnectionController().State(), C::StateNotAvailable);
    EXPECT_TRUE(again.MailConnectionController().ReconnectTimerActive());
    EXPECT_TRUE(window->findChild<QToolButton *>(u"UbtnSendSMS"_s)->isEnabled());
}

TEST_F(SendFromWindowTest, ChecksStopTheSendWithTheirWarning)
{
    TfrmNewSMS &w = Open(u"0171111;12a4"_s, u"Hi"_s);
    Send();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes[0].text.endsWith(u"\r\n\"12a4\""_s));
    EXPECT_TRUE(connection->SentMails().isEmpty());
    EXPECT_TRUE(History().isEmpty());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(SendFromWindowTest, UnsavedHistoryAsksBeforeSending)
{
    const QString blocked = store.Root() + "/blocked-db"_L1;
    QDir().mkpath(blocked);
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, TApplicationSettings::SettingsKey, u"dbPath"_s,
                                    blocked));
    TfrmNewSMS &w = Open(u"0171111"_s, u"Hi"_s);
    boxes.clear();  // the store's opening error

    answer = QMessageBox::No;
    Send();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].text.startsWith(u"Cannot save sms."_s));
    EXPECT_TRUE(connection->SentMails().isEmpty());
    EXPECT_TRUE(w.isVisible());

    answer = QMessageBox::Yes;
    Send();
    ASSERT_EQ(connection->SentMails().size(), 1);
    EXPECT_FALSE(w.isVisible());
}
