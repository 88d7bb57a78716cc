/*
 * Drives TSendJob directly, without the command line, through a TProviderSession whose connection
 * factory hands out one FakeMailConnection. Each test builds a job from the session, an optional
 * TDBConnection (nullptr when there is no store) and a TSMSOrder, then calls Check, SaveHistory
 * and Start in that order, with Cancel or Abandon where those are tested. Run connects to the
 * job's Progress, Refused and Finished signals, records what they carry in the fixture, and spins
 * the event loop until Finished arrives or a 30-second deadline passes. HistoryRows reads the
 * history store back by text, so each case finds its own row.
 */
#include "app/SendJob.h"

#include "registry/Registry.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "store/DBConnection.h"
#include "support/FakeMailConnection.h"
#include "support/TempSettingsStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class SendJobTest : public ::testing::Test
{
protected:
    SendJobTest()
    {
        TApplicationSettings::SetSMSGateway(u"sms@gateway.example"_s);
        // The factory ignores its argument and returns the same shared fake each time, so every
        // mail the session sends lands in connection; the connection check must pass before any
        // test runs.
        session.SetConnectionFactory([this](int) { return connection; });
        EXPECT_TRUE(session.CheckMailConnection(false, true));
    }

    // Runs the job to its end and records what it reported.
    void Run(TSendJob &job)
    {
        // Records each (done, total) pair, each refusal as "number|error", and the flag Finished
        // carries.
        QObject::connect(&job, &TSendJob::Progress, [this](int done, int total) { progress.append({done, total}); });
        QObject::connect(&job, &TSendJob::Refused, [this](const QString &number, const QString &error) {
            refused.append(number + u'|' + error);
        });
        QObject::connect(&job, &TSendJob::Finished, [this](bool accepted) {
            finished = true;
            lastAccepted = accepted;
        });
        job.Start();
        // Events are processed in passes of at most 20 ms until Finished arrives; after 30 seconds
        // the assert fails the test.
        const QDeadlineTimer deadline(30000);
        while (!finished && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(finished);
    }

    // Every order carries the text "Room change" unless the test sets its own; bulk asks for one
    // request for all numbers.
    static TSMSOrder Order(const QString &recipients, bool bulk = false)
    {
        TSMSOrder order;
        order.recipients = recipients;
        order.text = u"Room change"_s;
        order.bulk = bulk;
        return order;
    }

    // The rows of the history, by text.
    QMap<QString, TDBSms> HistoryRows()
    {
        // Rows are keyed by text, so cases that read rows give each send its own text; two rows
        // with one text would leave only one in the map.
        QMap<QString, TDBSms> rows;
        const QDate today = QDate::currentDate();
        for (const TDBSms &row : history.GetHistoryForPeriod(today.addDays(-1), today.addDays(2)))
            rows.insert(row.Text(), row);
        return rows;
    }

    TempSettingsStore store;
    QTemporaryDir historyDir;
    // The store handed to jobs lives in its own temporary folder, apart from the settings store.
    TDBConnection history{historyDir.filePath(u"db"_s)};
    // Declared before session, whose factory hands it out.
    std::shared_ptr<FakeMailConnection> connection = std::make_shared<FakeMailConnection>();
    TProviderSession session;
    QList<std::pair<int, int>> progress;
    QStringList refused;
    bool finished = false;
    bool lastAccepted = false;
};

} // namespace

TEST_F(SendJobTest, ReportsEachRequestEachRefusalAndTheLastAnswer)
{
    connection->RefuseMailsContaining(u"0172222"_s);
    TSendJob job(session, nullptr, Order(u"0171111; Bo <0172222>; 0173333"_s));
    ASSERT_TRUE(job.Check().isEmpty());
    job.SaveHistory();
    Run(job);

    // One Progress per request, each carrying the total of 3.
    EXPECT_EQ(progress, (QList<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    // A refusal by the fake carries no error text, hence nothing after the bar.
    EXPECT_EQ(refused, QStringList{u"0172222|"_s});
    EXPECT_TRUE(lastAccepted) << "the last request decides";
    EXPECT_EQ(connection->SentMails().size(), 3) << "the rest still go after a refusal";
}

// The settings of a send are read once: a change while it runs (the settings
// window, another process) leaves the mails already on their way alike.
TEST_F(SendJobTest, EveryRequestOfASendAddressesTheGatewayAsTheSendFoundIt)
{
    ASSERT_TRUE(TApplicationSettings::SetAddNameToEmail(true));
    TSendJob job(session, nullptr, Order(u"Ann <0171111>; 0172222"_s));
    ASSERT_TRUE(job.Check().isEmpty());
    // Changed after Check, yet the mails still go to the first gateway with the name added, so
    // Check is where the job takes in these settings.
    ASSERT_TRUE(TApplicationSettings::SetAddNameToEmail(false));
    ASSERT_TRUE(TApplicationSettings::SetSMSGateway(u"other@gateway.example"_s));
    Run(job);

    const QList<FakeMailConnection::SentMail> sent = connection->SentMails();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].Recipient, u"\"Ann\" <sms@gateway.example>"_s);
    // A number without a name stands in its place, in quotes all the same.
    EXPECT_TRUE(sent[1].Recipient.startsWith(u'"') && sent[1].Recipient.endsWith(u"\" <sms@gateway.example>"_s))
        << sent[1].Recipient.toStdString();
}

TEST_F(SendJobTest, AProviderErrorIsARefusalWithItsMessage)
{
    struct Case
    {
        bool bulk;
        QString refusal;
    };
    // A bulk refusal carries no number, because one request holds them all.
    for (const Case &c : {Case{false, u"0171111|relay denied"_s}, Case{true, u"|relay denied"_s}}) {
        // The fixture outlives the loop, so what the previous case recorded is cleared first.
        refused.clear();
        progress.clear();
        finished = false;
        connection->SetSendError(u"relay denied"_s);
        TSendJob job(session, nullptr, Order(u"0171111"_s, c.bulk));
        ASSERT_TRUE(job.Check().isEmpty());
        job.SaveHistory();
        Run(job);
        EXPECT_EQ(refused, QStringList{c.refusal});
        EXPECT_FALSE(lastAccepted);
        EXPECT_EQ(progress, (QList<std::pair<int, int>>{{1, 1}}));
    }
}

TEST_F(SendJobTest, AStoredGatewayThatTheSettingsWindowWouldRefuseStopsTheSend)
{
    // Written behind the program's back, e.g. by an older version.
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, TApplicationSettings::SettingsKey, u"SMSGateway"_s,
                                    u"sms@gw.example>\r\nRCPT TO:<other@example.org"_s));
    TSendJob job(session, nullptr, Order(u"0171111"_s));
    EXPECT_EQ(job.Check(), u"The gateway address is not valid.\r\n\"sms@gw.example>\r\nRCPT TO:<other@example.org\" "
                           u"is not an e-mail address: it contains a control character (a line break or a tab)."_s);
    EXPECT_TRUE(job.Numbers().isEmpty());
}

TEST_F(SendJobTest, WithoutAStoreTheRequestStillCarriesANewGuid)
{
    TSendJob job(session, nullptr, Order(u"0171111"_s));
    ASSERT_TRUE(job.Check().isEmpty());
    // With a null store SaveHistory fails and the id stays below 1, but a GUID is still made, in
    // braced upper-case form.
    EXPECT_FALSE(job.SaveHistory());
    EXPECT_LT(job.Saved().id, 1);
    const QString guid = job.Saved().guid;
    static const QRegularExpression form(u"^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"_s);
    EXPECT_TRUE(form.match(guid).hasMatch()) << qPrintable(guid);

    Run(job);
    ASSERT_EQ(connection->SentMails().size(), 1);
    const QString body = connection->SentMails().first().Text;
    // The request carries that GUID and the id -1.
    EXPECT_TRUE(body.contains(u"<Guid>"_s + guid + u"</Guid>"_s)) << qPrintable(body);
    EXPECT_TRUE(body.contains(u"<Id>-1</Id>"_s)) << qPrintable(body);
}

TEST_F(SendJobTest, CancelStopsBeforeTheNextRequest)
{
    TSendJob job(session, nullptr, Order(u"0171111; 0172222; 0173333"_s));
    ASSERT_TRUE(job.Check().isEmpty());
    job.SaveHistory();
    // Cancelling on the first Progress lets no second mail go, and Finished reports false.
    QObject::connect(&job, &TSendJob::Progress, [&job](int done, int) {
        if (done == 1)
            job.Cancel();
    });
    Run(job);
    EXPECT_EQ(connection->SentMails().size(), 1);
    EXPECT_FALSE(lastAccepted);
}

// The history row is written before the requests go (they carry its id and
// GUID); what the provider answered decides what it says afterwards.
TEST_F(SendJobTest, TheHistoryRowSaysWhatBecameOfTheSend)
{
    const struct
    {
        QString text;
        QString recipients;
        bool bulk;
        QString refuse; // bodies holding this are refused
        QString error;  // or every send raises this
        TDBSms::TState state;
        QString reason;
    } cases[] = {
        {u"all accepted"_s, u"0171111; 0172222"_s, false, {}, {}, TDBSms::TState::Sent, {}},
        {u"one of one refused"_s,
         u"0171111"_s,
         false,
         u"0171111"_s,
         {},
         TDBSms::TState::Failed,
         u"The provider refused the request."_s},
        {u"provider error"_s,
         u"0171111"_s,
         false,
         {},
         u"550 relay denied"_s,
         TDBSms::TState::Failed,
         u"The provider refused the request. 550 relay denied"_s},
        // The last request accepted does not make the row sent.
        {u"one of three refused"_s,
         u"0171111; 0172222; 0173333"_s,
         false,
         u"0172222"_s,
         {},
         TDBSms::TState::Failed,
         u"Refused for 1 of 3 numbers: 0172222."_s},
        {u"bulk refused"_s,
         u"0171111; 0172222"_s,
         true,
         u"bulk refused"_s,
         {},
         TDBSms::TState::Failed,
         u"The provider refused the request."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        finished = false;
        // Empty values clear what the previous case set, as the reasons expected in the later
        // cases show.
        connection->RefuseMailsContaining(c.refuse);
        connection->SetSendError(c.error);
        TSMSOrder order = Order(c.recipients, c.bulk);
        order.text = c.text;
        TSendJob job(session, &history, order);
        ASSERT_TRUE(job.Check().isEmpty());
        ASSERT_TRUE(job.SaveHistory());
        // Right after SaveHistory the row is Pending, before any request has gone.
        EXPECT_EQ(HistoryRows().value(c.text).State(), TDBSms::TState::Pending) << "not sent before the answer";
        Run(job);
        const TDBSms row = HistoryRows().value(c.text);
        // The row read back is the one the job saved.
        EXPECT_EQ(row.Id(), job.Saved().id);
        EXPECT_EQ(row.State(), c.state);
        EXPECT_EQ(row.FailureReason(), c.reason);
    }
}

// A send given up before its first request went leaves no row behind; one
// cancelled half-way is failed and names the numbers it never reached.
TEST_F(SendJobTest, ACancelledSendLeavesNoRowOrAFailedOne)
{
    {
        TSendJob abandoned(session, &history, Order(u"0171111"_s));
        ASSERT_TRUE(abandoned.Check().isEmpty());
        ASSERT_TRUE(abandoned.SaveHistory());
        // Abandoned after saving and never started: its row must not remain.
        abandoned.Abandon();
    }
    {
        TSendJob cancelled(session, &history, Order(u"0171111; 0172222"_s));
        ASSERT_TRUE(cancelled.Check().isEmpty());
        ASSERT_TRUE(cancelled.SaveHistory());
        // Cancelled before Start: Run still gets Finished, with false, and neither mail goes.
        cancelled.Cancel();
        Run(cancelled);
        EXPECT_FALSE(lastAccepted);
    }
    EXPECT_TRUE(connection->SentMails().isEmpty());
    // Neither job left a row behind.
    EXPECT_TRUE(HistoryRows().isEmpty());

    // Cleared so that Run waits for this job's own Finished.
    finished = false;
    TSMSOrder order = Order(u"0171111; 0172222; 0173333"_s);
    order.text = u"half-way"_s;
    TSendJob job(session, &history, order);
    ASSERT_TRUE(job.Check().isEmpty());
    ASSERT_TRUE(job.SaveHistory());
    QObject::connect(&job, &TSendJob::Progress, [&job](int done, int) {
        if (done == 1)
            job.Cancel();
    });
    Run(job);
    EXPECT_EQ(connection->SentMails().size(), 1);
    const TDBSms row = HistoryRows().value(u"half-way"_s);
    EXPECT_EQ(row.State(), TDBSms::TState::Failed);
    // The reason counts and names the two numbers that were never reached.
    EXPECT_EQ(row.FailureReason(), u"Not sent to 2 of 3 numbers, the send was cancelled: 0172222, 0173333."_s);
}
