/*
 * Drives TComposition against a provider session whose connections are all one fake mail
 * connection, with scripted prompts answering in place of the user. Each test sets recipients,
 * text and options, then sends through SendAndWait, which pumps the event loop until SendFinished.
 * Afterwards it checks the mails the fake recorded, the history rows in a temporary database and
 * what the prompts were shown. The cases cover the journal lock in bulk mode, the live character
 * counters, a schedule in the past, the batch choices and a refused request.
 */
#include "app/Composition.h"

#include "app/CompositionPrompts.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "store/DBConnection.h"
#include "support/FakeMailConnection.h"
#include "support/TempSettingsStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Stands in for the user: answers as told and records what it was shown.
class ScriptedPrompts : public ICompositionPrompts
{
public:
    void Warn(const QString &text) override { warnings.append(text); }
    bool Ask(const QString &question) override
    {
        questions.append(question);
        return answer;
    }
    TBatchChoice ChooseBatch(const TSendSummary &) override
    {
        ++batches;
        return batchChoice;
    }

    // What Ask returns; true by default, so tests that are not about questions go ahead.
    bool answer = true;
    // Send by default, so a batch goes out unchanged unless a case says otherwise.
    TBatchChoice batchChoice = TBatchChoice::Send;
    QStringList warnings;
    QStringList questions;
    int batches = 0;
};

class CompositionTest : public ::testing::Test
{
protected:
    CompositionTest()
    {
        TApplicationSettings::SetSMSGateway(u"sms@gateway.example"_s);
        // Every connection the session asks for, whatever the int argument, is this one fake, so
        // the tests can read all mails sent through it.
        session.SetConnectionFactory([this](int) { return connection; });
        // Checks the mail connection up front and expects success against the fake, so a later
        // failure points at the composition rather than at the setup.
        EXPECT_TRUE(session.CheckMailConnection(false, true));
    }

    // Sends and waits for the end; false when nothing was started.
    bool SendAndWait()
    {
        int finished = 0;
        // Connected before Send, so a SendFinished emitted during Send itself is still counted.
        const QMetaObject::Connection counting =
            QObject::connect(&composition, &TComposition::SendFinished, [&finished] { ++finished; });
        const bool started = composition.Send(prompts, &history);
        // The loop runs only when a send started, handles events in slices of 20 ms and gives up
        // after 30 s. The checks below then catch a send that never finished.
        const QDeadlineTimer deadline(30000);
        while (started && finished == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Disconnected so the lambda, which refers to the local counter, cannot be called after
        // this function returns.
        QObject::disconnect(counting);
        EXPECT_EQ(finished, started ? 1 : 0);
        EXPECT_FALSE(composition.Sending());
        return started;
    }

    qsizetype HistoryRows()
    {
        // The window from yesterday to two days ahead takes in any row written today, whichever
        // way the bounds are treated.
        const QDate today = QDate::currentDate();
        return history.GetHistoryForPeriod(today.addDays(-1), today.addDays(2)).size();
    }

    // Members are built in declaration order. The settings store comes first, the temporary folder
    // before the database inside it, and the session before the composition that is handed a
    // reference to it.
    TempSettingsStore store;
    QTemporaryDir historyDir;
    TDBConnection history{historyDir.filePath(u"db"_s)};
    std::shared_ptr<FakeMailConnection> connection = std::make_shared<FakeMailConnection>();
    TProviderSession session;
    TComposition composition{session};
    ScriptedPrompts prompts;
};

} // namespace

TEST_F(CompositionTest, BulkLocksTheJournalOnAndGivesTheEarlierChoiceBack)
{
    // Both earlier values are tried, to show that SetBulk(false) restores the earlier choice
    // rather than forcing one value.
    for (const bool journalBefore : {false, true}) {
        SCOPED_TRACE(journalBefore);
        composition.SetAutoJournal(journalBefore);
        composition.SetBulk(true);
        EXPECT_TRUE(composition.AutoJournal());
        EXPECT_TRUE(composition.AutoJournalLocked());
        composition.SetAutoJournal(false); // a locked box cannot be cleared
        EXPECT_TRUE(composition.Order().autoJournal);
        composition.SetBulk(false);
        EXPECT_EQ(composition.AutoJournal(), journalBefore);
        EXPECT_FALSE(composition.AutoJournalLocked());
    }
}

TEST_F(CompositionTest, TheCountersFollowTheText)
{
    int changed = 0;
    QObject::connect(&composition, &TComposition::CountsChanged, [&changed] { ++changed; });
    // U+2019 is outside GSM-7, so the text needs UCS-2, and OffersGsmReplacement says that
    // replacing such characters could bring it back to GSM-7. The text is 14 characters long, and
    // Billed counts 14.
    composition.SetText(u"It\u2019s 5 o\u2019clock"_s);
    EXPECT_EQ(composition.Counts().Segments.Encoding, TSmsEncoding::Ucs2);
    EXPECT_TRUE(composition.Counts().OffersGsmReplacement);
    EXPECT_EQ(composition.Counts().Billed.CountChars(), 14);
    // Setting identical text again must not emit CountsChanged, so the counter stays at 1.
    composition.SetText(u"It\u2019s 5 o\u2019clock"_s);
    EXPECT_EQ(changed, 1) << "the same text counts once";
    composition.SetText(u"\u4F60\u597D"_s); // UCS-2 that no replacement helps
    EXPECT_FALSE(composition.Counts().OffersGsmReplacement);
}

// A scheduled time that has passed is asked about first; no sends nothing,
// yes sends at once and the send time says so.
TEST_F(CompositionTest, APastScheduleIsAskedAbout)
{
    composition.SetRecipients(u"0171111"_s);
    composition.SetText(u"Room change"_s);
    composition.SetSendTime(TSendTime::Scheduled);
    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
    composition.SetScheduledMoment(yesterday);

    // First the user says no: nothing goes, no history row is written and the send time stays
    // Scheduled.
    prompts.answer = false;
    EXPECT_FALSE(SendAndWait());
    EXPECT_EQ(prompts.questions, QStringList{TComposition::PastScheduleQuestion(yesterday)});
    EXPECT_TRUE(connection->SentMails().isEmpty());
    EXPECT_EQ(HistoryRows(), 0);
    EXPECT_EQ(composition.SendTime(), TSendTime::Scheduled);

    // Then yes: the composition switches to Now, and the mail's SendDate element carries 0.
    prompts.answer = true;
    EXPECT_TRUE(SendAndWait());
    EXPECT_EQ(composition.SendTime(), TSendTime::Now);
    ASSERT_EQ(connection->SentMails().size(), 1);
    EXPECT_TRUE(connection->SentMails()[0].Text.contains(u"<SendDate>0</SendDate>"_s))
        << qPrintable(connection->SentMails()[0].Text);
}

TEST_F(CompositionTest, TheUsersAnswersDecideWhatGoes)
{
    using Choice = ICompositionPrompts::TBatchChoice;
    // The first two numbers are the same number written two ways, so Send produces three mails and
    // RemoveDuplicatesAndSend two. With no recipients there is a single warning and no send, and
    // GoBack sends nothing.
    const struct
    {
        const char *name;
        QString recipients;
        Choice choice;
        qsizetype warnings;
        qsizetype mails;
    } cases[] = {
        {"no recipients", QString(), Choice::Send, 1, 0},
        {"a batch sent", u"+49 171 1234567; 0049171/1234567; 0172222"_s, Choice::Send, 0, 3},
        {"duplicates left out", u"+49 171 1234567; 0049171/1234567; 0172222"_s, Choice::RemoveDuplicatesAndSend, 0, 2},
        {"gone back", u"+49 171 1234567; 0172222"_s, Choice::GoBack, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype mailsBefore = connection->SentMails().size();
        // Fresh prompts each round, so warnings from one case do not carry into the next. The
        // composition and its fake connection do carry over, hence the counts taken before each
        // case.
        prompts = ScriptedPrompts();
        prompts.batchChoice = c.choice;
        const qsizetype rowsBefore = HistoryRows();
        composition.SetRecipients(c.recipients);
        composition.SetText(u"Room change"_s);

        EXPECT_EQ(SendAndWait(), c.mails > 0);
        EXPECT_EQ(prompts.warnings.size(), c.warnings);
        EXPECT_EQ(connection->SentMails().size() - mailsBefore, c.mails);
        EXPECT_EQ(HistoryRows(), rowsBefore + (c.mails > 0 ? 1 : 0)) << "a row only for what went";
    }
}

// A refused request leaves the provider marked unavailable, as any failure
// of it does, and the send ends with the refusal reported.
TEST_F(CompositionTest, ARefusalEndsTheSendAndMarksTheProvider)
{
    // The fake refuses any mail whose text contains this number.
    connection->RefuseMailsContaining(u"0172222"_s);
    composition.SetRecipients(u"0172222"_s);
    composition.SetText(u"Room change"_s);
    QStringList refused;
    QObject::connect(&composition, &TComposition::SendRefused,
                     [&refused](const QString &number, const QString &) { refused.append(number); });
    QList<bool> finished;
    QObject::connect(&composition, &TComposition::SendFinished,
                     [&finished](bool lastAccepted) { finished.append(lastAccepted); });
    ASSERT_TRUE(SendAndWait());
    EXPECT_EQ(refused, QStringList{u"0172222"_s});
    // SendFinished reports that the last request was not accepted.
    EXPECT_EQ(finished, QList<bool>{false});
    EXPECT_EQ(session.State(), TProviderState::NotAvailable);
}
