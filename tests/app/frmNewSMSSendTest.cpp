#include "app/ui/frmNewSMS.h"
#include "common/ui/MessageBox.h"
#include "dialplan/DialPlanManager.h"
#include "gateway/AbstractSMSMessage.h"
#include "registry/Registry.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "store/DBConnection.h"
#include "support/FakeMailConnection.h"
#include "support/ScopedTimeZone.h"
#include "support/TempSettingsStore.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <semaphore>

using namespace Qt::Literals::StringLiterals;

// Readable failure output.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// A provider whose every send waits until the test lets one through.
class HeldSendConnection : public FakeMailConnection
{
public:
    bool SendEMail(const TOutgoingMail &request) override
    {
        gate.acquire();
        return FakeMailConnection::SendEMail(request);
    }

    std::counting_semaphore<64> gate{0};
};

// The whole send from the window: the recipients and text come in through the
// command line, as when the groupware add-in starts the program.
class SendFromWindowTest : public ::testing::Test
{
protected:
    SendFromWindowTest()
    {
        TApplicationSettings::SetConnectionType(TApplicationSettings::ConnectionSMTP);
        TApplicationSettings::SetSMSGateway(u"sms@gateway.example"_s);
        // The summary before a batch is answered on its own; every other box
        // goes to `boxes`.
        TMessageBox::SetAnswerer([this](const TMessageBox::Shown &shown) {
            if (!shown.buttonTexts.isEmpty()) {
                summaries.append(shown);
                return summaryAnswer;
            }
            boxes.append(shown);
            return answer;
        });
    }

    ~SendFromWindowTest() override
    {
        CloseSession();
        TMessageBox::SetAnswerer({});
    }

    // A window with a session of its own whose connection is `connection`.
    TfrmNewSMS &Open(const QString &recipients, const QString &text)
    {
        CloseSession();
        session = std::make_unique<TProviderSession>();
        session->SetConnectionFactory([this](int) { return connection; });
        window = std::make_unique<TfrmNewSMS>(*session, QStringList{u"-ph"_s, recipients, u"-t"_s, text});
        window->show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return session->State() == TProviderState::Available; }, 30000));
        return *window;
    }

    void CloseSession()
    {
        window.reset();
        if (session) {
            EXPECT_TRUE(session->Finish(30000));
            session.reset();
        }
    }

    // Clicks "Send SMS"; the send goes on in the background.
    void Send() { window->findChild<QToolButton *>(u"UbtnSendSMS"_s)->click(); }
    // The send under way, if any, has ended (the menus come back with it).
    bool SendEnded()
    {
        return QTest::qWaitFor([this] { return window->menuBar()->isEnabled(); }, 30000);
    }
    QString Progress() { return window->findChild<QLabel *>(u"UStatusPanel4"_s)->text(); }

    QList<TDBSms> History()
    {
        TDBConnection store(TApplicationSettings::GetDbPath());
        const QDate today = QDate::currentDate();
        return store.GetHistoryForPeriod(today.addDays(-1), today.addDays(2));
    }

    TempSettingsStore store;
    std::shared_ptr<FakeMailConnection> connection = std::make_shared<FakeMailConnection>();
    std::unique_ptr<TProviderSession> session;
    std::unique_ptr<TfrmNewSMS> window;
    QList<TMessageBox::Shown> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QList<TMessageBox::Shown> summaries;
    QMessageBox::StandardButton summaryAnswer = QMessageBox::Yes; // "Send"
};

} // namespace

TEST_F(SendFromWindowTest, OneMailPerDistinctNumberThenTheWindowCloses)
{
    TfrmNewSMS &w = Open(u"Ann_<0171111>;0172222;0171111"_s, u"Hello_there"_s);
    Send();
    ASSERT_TRUE(SendEnded());
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(summaries.size(), 1);
    ASSERT_EQ(connection->SentMails().size(), 2);
    EXPECT_TRUE(connection->SentMails()[0].Text.contains(u"0171111"_s));
    EXPECT_TRUE(connection->SentMails()[1].Text.contains(u"0172222"_s));
    EXPECT_FALSE(w.isVisible()); // closed without asking
    ASSERT_EQ(History().size(), 1);
    EXPECT_EQ(History()[0].Text(), u"Hello there"_s);
    EXPECT_EQ(History()[0].State(), TDBSms::TState::Sent);
}

// Plain SMTP has no books, yet a local group's name in the box sends to its
// members, beside a typed number.
TEST_F(SendFromWindowTest, ALocalGroupsNameSendsToItsMembers)
{
    {
        TDBConnection groups(TApplicationSettings::GetDbPath());
        ASSERT_TRUE(groups.CreateGroup(u"Field team"_s));
        ASSERT_TRUE(groups.AddContactsToGroup(
            u"Field team"_s, {TDBContact(u"Ann"_s, u"0171 111"_s), TDBContact(u"Bob"_s, u"0172 222"_s)}));
    }
    Open(u"field_team;0173333"_s, u"Hello"_s);
    Send();
    ASSERT_TRUE(SendEnded());
    EXPECT_TRUE(boxes.isEmpty()) << qPrintable(boxes.isEmpty() ? QString() : boxes.first().text);
    const QList<FakeMailConnection::SentMail> sent = connection->SentMails();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_TRUE(sent[0].Text.contains(u"[0171111]]>"_s));
    EXPECT_TRUE(sent[1].Text.contains(u"[0172222]]>"_s));
    EXPECT_TRUE(sent[2].Text.contains(u"[0173333]]>"_s));
    ASSERT_EQ(History().size(), 1);
    EXPECT_EQ(History()[0].State(), TDBSms::TState::Sent);
}

TEST_F(SendFromWindowTest, ARefusedRequestIsReportedAndTheRestAreSent)
{
    connection->RefuseMailsContaining(u"0172222"_s);
    TfrmNewSMS &w = Open(u"0171111;0172222;0173333"_s, u"Hi"_s);
    Send();
    ASSERT_TRUE(SendEnded());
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
    ASSERT_TRUE(SendEnded());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(again.isVisible());
    // Both are failed, though the first send's last request was accepted.
    QList<TDBSms> history = History();
    ASSERT_EQ(history.size(), 2);
    if (history[0].Id() > history[1].Id())
        history.swapItemsAt(0, 1);
    EXPECT_EQ(history[0].State(), TDBSms::TState::Failed);
    EXPECT_EQ(history[0].FailureReason(), u"Refused for 1 of 3 numbers: 0172222."_s);
    EXPECT_EQ(history[1].State(), TDBSms::TState::Failed);
    EXPECT_EQ(history[1].FailureReason(), u"The provider refused the request."_s);
    EXPECT_EQ(session->State(), TProviderState::NotAvailable);
    EXPECT_TRUE(session->ReconnectTimerActive());
    EXPECT_TRUE(window->findChild<QToolButton *>(u"UbtnSendSMS"_s)->isEnabled());
}

// The provider works in the background: the window shows how far the send
// got, cannot be closed or sent again meanwhile, reports each refusal as it
// comes, and closes once the job has ended with the last request accepted.
TEST_F(SendFromWindowTest, TheWindowStaysResponsiveWhileTheRequestsGoOut)
{
    auto held = std::make_shared<HeldSendConnection>();
    const auto releaseAll = qScopeGuard([&held] { held->gate.release(8); });
    held->RefuseMailsContaining(u"0172222"_s);
    connection = held;
    TfrmNewSMS &w = Open(u"0171111;0172222;0173333"_s, u"Hi"_s);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);

    Send();
    // Back at once, with the first request still at the provider.
    EXPECT_EQ(Progress(), u" Sending 1 of 3... "_s);
    EXPECT_FALSE(w.menuBar()->isEnabled());
    EXPECT_FALSE(w.findChild<QToolButton *>(u"UbtnSendSMS"_s)->isEnabled());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    // The shortcuts still reach the window: Esc does not close it (nothing
    // asks) and Ctrl+D starts no second send.
    QWidget *text = w.findChild<QWidget *>(u"UMessageText"_s);
    QTest::keyClick(text, Qt::Key_Escape);
    QTest::keyClick(text, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(boxes.isEmpty());

    const struct
    {
        qsizetype sent;
        QString progress;
        qsizetype boxes;
    } steps[] = {
        {1, u" Sending 2 of 3... "_s, 0},
        {2, u" Sending 3 of 3... "_s, 1}, // refused: reported at once, the job goes on
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(qPrintable(step.progress));
        held->gate.release();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Progress() == step.progress; }, 30000));
        EXPECT_EQ(held->SentMails().size(), step.sent);
        EXPECT_EQ(boxes.size(), step.boxes);
        EXPECT_TRUE(w.isVisible());
    }

    held->gate.release();
    ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.isVisible(); }, 30000));
    EXPECT_EQ(held->SentMails().size(), 3);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    // The progress makes way for the segments again.
    EXPECT_EQ(Progress(), u" Segments: 1, GSM-7 "_s);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SendFromWindowTest, ChecksStopTheSendWithTheirWarning)
{
    TfrmNewSMS &w = Open(u"0171111;12a4"_s, u"Hi"_s);
    Send();
    ASSERT_TRUE(SendEnded());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes[0].text.endsWith(u"\r\n\"12a4\""_s));
    EXPECT_TRUE(connection->SentMails().isEmpty());
    EXPECT_TRUE(History().isEmpty());
    EXPECT_TRUE(w.isVisible());
}

// The pickers can name a time that the clock skips when summer time begins:
// the window says so rather than send the message at once.
TEST_F(SendFromWindowTest, AScheduledTimeTheClockSkipsIsNamed)
{
    const ScopedTimeZone berlin("Europe/Berlin");
    TfrmNewSMS &w = Open(u"0171111"_s, u"Hi"_s);
    for (const int sendTime : {1, 2}) { // scheduled, on hold
        w.findChild<QComboBox *>(u"UcbScheduledSMS"_s)->setCurrentIndex(sendTime);
        w.findChild<QDateEdit *>(u"UdtpScheduledSMSDate"_s)->setDate(QDate(2030, 3, 31));
        w.findChild<QTimeEdit *>(u"UdtpScheduledSMSTime"_s)->setTime(QTime(2, 30));
        boxes.clear();
        Send();
        ASSERT_TRUE(SendEnded());
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].text.startsWith(u"\"2030-03-31 02:30\" does not exist as a local time"_s))
            << qPrintable(boxes[0].text);
    }
    EXPECT_TRUE(connection->SentMails().isEmpty());
    EXPECT_TRUE(History().isEmpty());
}

// Scheduled or put on hold, a time that has passed is asked about.
TEST_F(SendFromWindowTest, AScheduledTimeThatHasPassedAsksToSendNow)
{
    for (const int mode : {1, 2}) { // scheduled, on hold
        SCOPED_TRACE(mode);
        connection = std::make_shared<FakeMailConnection>();
        boxes.clear();
        TfrmNewSMS &w = Open(u"0171111"_s, u"Hi"_s);
        auto *sendTime = w.findChild<QComboBox *>(u"UcbScheduledSMS"_s);
        sendTime->setCurrentIndex(mode);
        const QDateTime past = QDateTime::currentDateTime().addSecs(-3600);
        w.findChild<QDateEdit *>(u"UdtpScheduledSMSDate"_s)->setDate(past.date());
        w.findChild<QTimeEdit *>(u"UdtpScheduledSMSTime"_s)->setTime(past.time());

        // No: back to the window, nothing sent.
        answer = QMessageBox::No;
        Send();
        ASSERT_TRUE(SendEnded());
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].icon, QMessageBox::Question);
        EXPECT_TRUE(boxes[0].text.contains(u"has already passed"_s)) << qPrintable(boxes[0].text);
        EXPECT_TRUE(connection->SentMails().isEmpty());
        EXPECT_EQ(sendTime->currentIndex(), mode);

        // Yes: sent now, without the past time.
        answer = QMessageBox::Yes;
        Send();
        ASSERT_TRUE(SendEnded());
        ASSERT_EQ(connection->SentMails().size(), 1);
        const QString pastText = TAbstractSMSMessage::SendDateText(past);
        EXPECT_FALSE(connection->SentMails()[0].Text.contains(pastText)) << qPrintable(connection->SentMails()[0].Text);
        EXPECT_EQ(sendTime->currentIndex(), 0);
    }
}

TEST_F(SendFromWindowTest, UnsavedHistoryAsksBeforeSending)
{
    const QString blocked = store.Root() + "/blocked-db"_L1;
    QDir().mkpath(blocked);
    ASSERT_TRUE(
        WriteRegistryString(RegistryRoot::CurrentUser, TApplicationSettings::SettingsKey, u"dbPath"_s, blocked));
    TfrmNewSMS &w = Open(u"0171111"_s, u"Hi"_s);
    boxes.clear(); // the store's opening error

    answer = QMessageBox::No;
    Send();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].text.startsWith(u"Cannot save sms."_s));
    EXPECT_TRUE(connection->SentMails().isEmpty());
    EXPECT_TRUE(w.isVisible());

    answer = QMessageBox::Yes;
    Send();
    ASSERT_TRUE(SendEnded());
    ASSERT_EQ(connection->SentMails().size(), 1);
    EXPECT_FALSE(w.isVisible());
}

// A batch is summed up once before anything is written or sent; one handset
// typed twice (here once in full, once made full by the dial plan) can go
// once, which Enter chooses.
TEST_F(SendFromWindowTest, ABatchIsSummedUpBeforeItGoes)
{
    TDialPlanManager plan;
    ASSERT_TRUE(
        plan.LoadFromXmlText("<DialPlan><DialPattern Final=\"1\" Enabled=\"1\"><PatternString>1.</PatternString>"
                             "<Rule Type=\"prefix\"><String>0049171</String></Rule></DialPattern></DialPlan>"));
    ASSERT_TRUE(plan.SaveToXml(TApplicationSettings::GetDialPlan()));
    const QString recipients = u"Ann_<+49_171_1234567>;1234567;0172222"_s;
    const struct
    {
        const char *name;
        QMessageBox::StandardButton choice;
        QStringList sentTo; // empty: nothing sent, the window stays
        QString history;    // the recipients the history row keeps
    } cases[] = {
        {"go back", QMessageBox::Cancel, {}, {}},
        {"send",
         QMessageBox::Yes,
         {u"+491711234567"_s, u"00491711234567"_s, u"0172222"_s},
         u"Ann <+49 171 1234567>; 1234567; 0172222"_s},
        {"remove duplicates and send",
         QMessageBox::YesToAll,
         {u"+491711234567"_s, u"0172222"_s},
         u"Ann <+49 171 1234567>; 0172222"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        connection = std::make_shared<FakeMailConnection>();
        summaries.clear();
        summaryAnswer = c.choice;
        const qsizetype historyBefore = History().size();
        TfrmNewSMS &w = Open(recipients, u"Hi"_s);
        Send();
        ASSERT_TRUE(SendEnded());
        EXPECT_TRUE(boxes.isEmpty());
        ASSERT_EQ(summaries.size(), 1);
        EXPECT_EQ(summaries[0].buttonTexts, (QStringList{u"Send"_s, u"Remove duplicates and send"_s, u"Go back"_s}));
        EXPECT_TRUE(summaries[0].text.contains(u"SMS in all: 3 × 1 = 3\r\n"_s)) << qPrintable(summaries[0].text);
        EXPECT_EQ(summaries[0].defaultButton, QMessageBox::YesToAll);
        // The duplicate as it was written, not as it is sent.
        EXPECT_TRUE(summaries[0].text.contains(u"Ann <+49 171 1234567> = 1234567"_s)) << qPrintable(summaries[0].text);

        const QList<FakeMailConnection::SentMail> sent = connection->SentMails();
        ASSERT_EQ(sent.size(), c.sentTo.size());
        for (qsizetype i = 0; i < sent.size(); ++i)
            EXPECT_TRUE(sent[i].Text.contains(u"["_s + c.sentTo[i] + u"]]></PhoneNumber>"_s))
                << qPrintable(sent[i].Text);
        const QList<TDBSms> history = History();
        EXPECT_EQ(history.size(), historyBefore + (c.sentTo.isEmpty() ? 0 : 1));
        if (!c.history.isEmpty()) {
            EXPECT_TRUE(std::any_of(history.cbegin(), history.cend(),
                                    [&](const TDBSms &row) { return row.Recipients() == c.history; }));
        }
        EXPECT_EQ(w.isVisible(), c.sentTo.isEmpty());
    }

    // One clean number goes without a question.
    summaries.clear();
    connection = std::make_shared<FakeMailConnection>();
    Open(u"0171111"_s, u"Hi"_s);
    Send();
    ASSERT_TRUE(SendEnded());
    EXPECT_TRUE(summaries.isEmpty());
    EXPECT_EQ(connection->SentMails().size(), 1);
}
