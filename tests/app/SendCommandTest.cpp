/*
 * Exercises RunSendCommand, the command-line send, from end to end. Refused input exits with 2 and
 * sends, connects and saves nothing; a send with any refused request exits with 1; a full success
 * exits with 0 and prints the history row's id and GUID. The SendCommand fixture sets a gateway
 * and AddNameToEmail before each test and hands RunSendCommand a FakeMailConnection, whose sent
 * mails, connects and frees the tests read back afterwards. Send turns arguments and standard
 * input into an Outcome holding the exit code and both output texts, and History reopens the store
 * at the settings' database path to see the rows the command wrote. The SendCommandOverSmtp tests
 * pass no connection: they store SMTP settings pointing at a local SmtpTestServer and check its
 * sessions, log-ins and the mails it took.
 */
#include "app/SendCommand.h"
#include "common/ProviderCode.h"
#include "dialplan/DialPlanManager.h"
#include "gateway/BulkSMSMessage.h"
#include "gateway/MailSMSMessage.h"
#include "registry/Registry.h"
#include "settings/ApplicationSettings.h"
#include "store/DBConnection.h"
#include "support/DamagedStoreFile.h"
#include "support/ExtraCaFile.h"
#include "support/FakeMailConnection.h"
#include "support/ScopedTimeZone.h"
#include "support/SmtpTestServer.h"
#include "support/TempSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Failures show the text, not its code units.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Gateway that every fixture test starts with and that the SMTP tests store; expected recipients
// and message bodies are built from it, so they match what the command addresses.
const QString kGateway = u"sms@gateway.example"_s;

// What one run of the command leaves behind: its exit code and all it wrote to standard output and
// to standard error.
struct Outcome
{
    int code;
    QString out;
    QString err;
};

class SendCommand : public ::testing::Test
{
protected:
    // Runs before each fixture test, once fStore exists, so these settings land in that test's
    // store; the first test clears the gateway again later to see the refusal that causes.
    void SetUp() override
    {
        TApplicationSettings::SetSMSGateway(kGateway);
        TApplicationSettings::SetAddNameToEmail(true);
    }

    // The command reads its input through in, which is used when --text is "-", and its output
    // streams write into out and err, which are returned with the exit code. Passing fConnection
    // makes the mails land in the fake, where the test can count and read them.
    Outcome Send(const QStringList &arguments, const QString &input = {})
    {
        QString inText = input, out, err;
        QTextStream in(&inText), outStream(&out), errStream(&err);
        const int code = RunSendCommand(arguments, in, outStream, errStream, fConnection);
        return {code, out, err};
    }

    // A fresh TDBConnection on each call, so each read sees what the last command saved; the
    // period from yesterday to two days ahead takes in every row saved during the test.
    QList<TDBSms> History()
    {
        TDBConnection store(TApplicationSettings::GetDbPath());
        const QDate today = QDate::currentDate();
        return store.GetHistoryForPeriod(today.addDays(-1), today.addDays(2));
    }

    // Settings store for one test; its Root() is where the blocked and the damaged database paths
    // are made.
    TempSettingsStore fStore;
    // The same fake serves every RunSendCommand call of a test, so sent mails, connects and frees
    // add up across calls, as SameHandsetTwiceIsSaidOrRemoved counts 3 and then 5 mails.
    std::shared_ptr<FakeMailConnection> fConnection = std::make_shared<FakeMailConnection>();
};

} // namespace

TEST_F(SendCommand, RefusesWhatTheWindowRefusesAndSendsNothing)
{
    QStringList wrong;
    // Seventeen wrong entries, bad0 to bad16; placed after the valid 0171 they overflow the
    // listing, which stops after bad14, the fifteenth, and ends with "...".
    for (int i = 0; i < 17; ++i)
        wrong.append(u"bad%1"_s.arg(i));
    // Cases in order: no --to, no text, one wrong number named among good ones, a listing cut
    // short, a schedule that is no time and is echoed back, --schedule with --hold, a schedule in
    // the past, the unknown option --urgent, and --to without its value.
    const struct
    {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{u"--text"_s, u"hi"_s}, u"Please fill in the \"To\" before sending this SMS."_s},
        {{u"--to"_s, u"0171 1234567"_s}, u"Message is empty."_s},
        {{u"--to"_s, u"Ann <0171 1234567>; 12a4"_s, u"--text"_s, u"hi"_s},
         u"List of recipients contains wrong phone number(s) (only numerals are allowed): \r\n\"12a4\""_s},
        {{u"--to"_s, u"0171;"_s + wrong.join(u';'), u"--text"_s, u"hi"_s}, u"\"bad14\"\r\n..."_s},
        {{u"--to"_s, u"0171"_s, u"--text"_s, u"hi"_s, u"--schedule"_s, u"tomorrow"_s}, u"tomorrow"_s},
        {{u"--to"_s, u"0171"_s, u"--text"_s, u"hi"_s, u"--schedule"_s, u"2030-01-01 10:00"_s, u"--hold"_s,
          u"2030-01-01 10:00"_s},
         u"--schedule and --hold"_s},
        {{u"--to"_s, u"0171"_s, u"--text"_s, u"hi"_s, u"--schedule"_s, u"2020-01-01 10:00"_s},
         u"The scheduled time 2020-01-01 10:00 has already passed."_s},
        {{u"--to"_s, u"0171"_s, u"--text"_s, u"hi"_s, u"--urgent"_s}, u"--urgent"_s},
        {{u"--text"_s, u"hi"_s, u"--to"_s}, u"--to"_s},
    };
    for (const auto &c : cases) {
        const Outcome outcome = Send(c.arguments);
        EXPECT_EQ(outcome.code, 2) << qPrintable(c.arguments.join(u' '));
        // Only part of the message is matched, so the cases do not depend on the rest of the error
        // text.
        EXPECT_TRUE(outcome.err.contains(c.message)) << qPrintable(outcome.err);
    }
    // The valid 0171 stays out of the list of wrong numbers, even when that list is cut short.
    EXPECT_FALSE(Send({u"--to"_s, u"0171;"_s + wrong.join(u';'), u"--text"_s, u"hi"_s}).err.contains(u"0171"_s));

    // A time the clock skips when summer time begins is named as such, for
    // either option, not taken for a typing error.
    {
        // 31 March 2030 is the last Sunday of March, when clocks in Berlin jump from 02:00 to
        // 03:00, so 02:30 on that day does not exist.
        const ScopedTimeZone berlin("Europe/Berlin");
        for (const QString &option : {u"--schedule"_s, u"--hold"_s}) {
            const Outcome gap = Send({u"--to"_s, u"0171"_s, u"--text"_s, u"hi"_s, option, u"2030-03-31 02:30"_s});
            EXPECT_EQ(gap.code, 2);
            EXPECT_TRUE(gap.err.contains(u"\"2030-03-31 02:30\" does not exist"_s)) << qPrintable(gap.err);
        }
    }

    // With the gateway cleared, a request that passes every other check is refused for lack of the
    // "Gateway address" setting.
    TApplicationSettings::SetSMSGateway(QString());
    const Outcome noGateway = Send({u"--to"_s, u"0171"_s, u"--text"_s, u"hi"_s});
    EXPECT_EQ(noGateway.code, 2);
    EXPECT_TRUE(noGateway.err.contains(u"\"Gateway address\""_s));

    // Across all the refused runs above there was no mail, no connect and no history row, so every
    // check runs before connecting and before saving.
    EXPECT_TRUE(fConnection->SentMails().isEmpty());
    EXPECT_EQ(fConnection->ConnectCount(), 0);
    EXPECT_TRUE(History().isEmpty());
}

TEST_F(SendCommand, DialPlanErrorIsShownAndNothingIsSent)
{
    TDialPlanManager plan;
    // A final pattern "0.)" with a prefix rule; the command must name the pattern as invalid and
    // exit with 2 instead of sending.
    plan.LoadFromXmlText("<DialPlan><DialPattern Final=\"1\" Enabled=\"1\"><PatternString>0.)</PatternString>"
                         "<Rule Type=\"prefix\"><String>+49</String></Rule></DialPattern></DialPlan>");
    // The command reads the plan from the path the settings name, so the plan is saved there
    // first.
    ASSERT_TRUE(plan.SaveToXml(TApplicationSettings::GetDialPlan()));

    const Outcome outcome = Send({u"--to"_s, u"0171 1234567"_s, u"--text"_s, u"hi"_s});
    EXPECT_EQ(outcome.code, 2);
    EXPECT_TRUE(outcome.err.contains(u"Dial plan pattern \"0.)\" is not valid"_s)) << qPrintable(outcome.err);

    // A plan file that cannot be read must not let numbers go out unconverted.
    QFile file(TApplicationSettings::GetDialPlan());
    // Truncating the file and writing an unclosed document leaves a file that exists but cannot be
    // parsed; exit 2 and no mail show the numbers are not sent unconverted.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<DialPlan><DialPattern>");
    file.close();
    const Outcome unreadable = Send({u"--to"_s, u"0171 1234567"_s, u"--text"_s, u"hi"_s});
    EXPECT_EQ(unreadable.code, 2);
    EXPECT_TRUE(unreadable.err.contains(u"cannot be read"_s)) << qPrintable(unreadable.err);
    EXPECT_TRUE(fConnection->SentMails().isEmpty());
}

TEST_F(SendCommand, OneRequestPerDistinctNumberAndTheRestGoAfterARefusal)
{
    // The fake refuses any mail whose content contains 0172222 and accepts the others.
    fConnection->RefuseMailsContaining(u"0172222"_s);
    // Four entries but three numbers: "0171-111" and "0171111" share the digits 0171111 and go
    // once, under the first name, Ann; the line break in the text goes out as CRLF.
    const Outcome outcome =
        Send({u"--to"_s, u"Ann <0171-111>; 0172222; Ann again <0171111>; Bob <0173 333>"_s, u"--text"_s,
              u"Line one\nLine two"_s, u"--delivery-report"_s, u"--auto-journal"_s, u"--reply-subject"_s, u"Lunch?"_s});
    // One refusal out of three makes the exit code 1 and the history row Failed, with a reason
    // that counts and names the refused numbers.
    EXPECT_EQ(outcome.code, 1);
    EXPECT_TRUE(outcome.err.contains(u"0172222"_s)) << qPrintable(outcome.err);
    EXPECT_TRUE(outcome.err.contains(u"Your message could not be sent."_s));

    const QList<TDBSms> history = History();
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0].State(), TDBSms::TState::Failed);
    EXPECT_EQ(history[0].FailureReason(), u"Refused for 1 of 3 numbers: 0172222."_s);
    const QList<FakeMailConnection::SentMail> sent = fConnection->SentMails();
    // The refused request does not stop the next one: all three mails reach the fake, in the order
    // given in --to.
    ASSERT_EQ(sent.size(), 3);
    const QString numbers[] = {u"0171111"_s, u"0172222"_s, u"0173333"_s};
    const QString names[] = {u"Ann"_s, QString(), u"Bob"_s};
    for (int i = 0; i < 3; ++i) {
        // The expected message is built from the same order and from the saved row's id and GUID,
        // so body, subject and recipient must match exactly; mailsCount is 3, the distinct
        // numbers, not the four entries.
        const TMailSMSMessage expected({.SMSGateway = kGateway,
                                        .subjectOfOriginalMessage = u"Lunch?"_s,
                                        .text = u"Line one\r\nLine two"_s,
                                        .id = qint32(history[0].Id()),
                                        .guid = history[0].GUID(),
                                        .mailsCount = 3,
                                        .isDelivery = true,
                                        .recipientName = names[i],
                                        .phoneNumber = numbers[i],
                                        .autoJournal = true});
        EXPECT_EQ(sent[i].Text, expected.BodyText()) << i;
        EXPECT_EQ(sent[i].Subject, expected.Subject()) << i;
        EXPECT_EQ(sent[i].Recipient, expected.Recipient()) << i;
    }

    // All accepted: exit 0 with the row and its GUID.
    fConnection->RefuseMailsContaining(QString());
    const Outcome accepted = Send({u"--to"_s, u"0171111"_s, u"--text"_s, u"hi"_s});
    EXPECT_EQ(accepted.code, 0) << qPrintable(accepted.err);
    const QList<TDBSms> after = History();
    // The test takes after[0] to be the new, sent row; its id and GUID are what the command
    // printed.
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0].State(), TDBSms::TState::Sent);
    EXPECT_EQ(accepted.out, u"id=%1\nguid=%2\n"_s.arg(QString::number(after[0].Id()), after[0].GUID()));
}

TEST_F(SendCommand, BulkRequestOnHoldWithTextFromStandardInput)
{
    // --text "-" reads the text from the input; 0171111 appears twice, so two recipients remain; a
    // hold time in the past is accepted, unlike the past --schedule in the first test.
    const Outcome outcome = Send({u"--to"_s, u"Ann <0171111>; 0172222; 0171111"_s, u"--text"_s, u"-"_s, u"--bulk"_s,
                                  u"--hold"_s, u"2020-05-06 07:08"_s},
                                 u"first\nsecond\n"_s);
    EXPECT_EQ(outcome.code, 0) << qPrintable(outcome.err);
    const QList<TDBSms> history = History();
    ASSERT_EQ(history.size(), 1);
    // The trailing newline is dropped and the inner one becomes CRLF.
    EXPECT_EQ(history[0].Text(), u"first\r\nsecond"_s);

    // A bulk send is one mail addressed to the bare gateway, listing both recipients and carrying
    // the hold time with putOnHold.
    const TBulkSMSMessage expected({.SMSGateway = kGateway,
                                    .text = u"first\r\nsecond"_s,
                                    .id = qint32(history[0].Id()),
                                    .guid = history[0].GUID(),
                                    .mailsCount = 2,
                                    .isDelivery = false,
                                    .sendDate = QDateTime(QDate(2020, 5, 6), QTime(7, 8)),
                                    .putOnHold = true,
                                    .recipients = {{u"0171111"_s, u"Ann"_s}, {u"0172222"_s, QString()}}});
    ASSERT_EQ(fConnection->SentMails().size(), 1);
    EXPECT_EQ(fConnection->SentMails()[0].Text, expected.BodyText());
    EXPECT_EQ(fConnection->SentMails()[0].Recipient, kGateway);
}

TEST_F(SendCommand, ProviderNotAvailable)
{
    // Connecting throws with this message; stderr must start with the fixed heading and then the
    // message, each ending in CRLF.
    fConnection->SetConnectOutcome(FakeMailConnection::ConnectOutcome::Raise, u"Login refused."_s);
    const Outcome outcome = Send({u"--to"_s, u"0171111"_s, u"--text"_s, u"hi"_s});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_TRUE(outcome.err.startsWith(u"No connection to SMTP\r\nLogin refused.\r\n"_s)) << qPrintable(outcome.err);
    EXPECT_TRUE(fConnection->SentMails().isEmpty());
    // The connection must be freed once, even though connecting failed.
    EXPECT_EQ(fConnection->FreeCount(), 1);
}

TEST_F(SendCommand, UnsavedHistoryNeedsYes)
{
    // A folder where the database file should be: the store cannot open it.
    const QString blocked = fStore.Root() + "/blocked-db"_L1;
    QDir().mkpath(blocked);
    // Points the store's dbPath in the registry settings at the folder.
    ASSERT_TRUE(
        WriteRegistryString(RegistryRoot::CurrentUser, TApplicationSettings::SettingsKey, u"dbPath"_s, blocked));

    // Without --yes, history that cannot be saved is a refusal: exit 2, a question on stderr, and
    // no mail.
    const Outcome refused = Send({u"--to"_s, u"0171111"_s, u"--text"_s, u"hi"_s});
    EXPECT_EQ(refused.code, 2);
    EXPECT_TRUE(refused.err.contains(u"Send it anyway?"_s)) << qPrintable(refused.err);
    EXPECT_TRUE(fConnection->SentMails().isEmpty());

    const Outcome sent = Send({u"--to"_s, u"0171111"_s, u"--text"_s, u"hi"_s, u"--yes"_s});
    EXPECT_EQ(sent.code, 0) << qPrintable(sent.err);
    ASSERT_EQ(fConnection->SentMails().size(), 1);
    // With --yes the mail goes, and the printed id is -1 because no row exists.
    EXPECT_TRUE(sent.out.startsWith(u"id=-1\n"_s));
}

// A damaged store is more than a row that could not be saved: nothing goes,
// whatever --yes says.
TEST_F(SendCommand, ADamagedStoreSendsNothing)
{
    const QString path = fStore.Root() + "/damaged-db"_L1;
    // The store file is written damaged, and the registry's dbPath points to it.
    ASSERT_TRUE(WriteDamagedStore(path));
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, TApplicationSettings::SettingsKey, u"dbPath"_s, path));
    // Even with --yes the exit code is 1, nothing is sent, and the message names the path.
    const Outcome outcome = Send({u"--to"_s, u"0171111"_s, u"--text"_s, u"hi"_s, u"--yes"_s});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_TRUE(outcome.err.startsWith(u"The local database %1 cannot be read: "_s.arg(path)))
        << qPrintable(outcome.err);
    EXPECT_TRUE(fConnection->SentMails().isEmpty());
    // The file is compared byte for byte afterwards, so the command must have left it as it was.
    EXPECT_EQ(FileBytes(path), DamagedStoreBytes(true));
}

// The summary and the requests, after the same checks; nothing is sent,
// connected or written.
TEST_F(SendCommand, DryRunPrintsTheSummaryAndTheRequestsAndSendsNothing)
{
    // "+49 171 1234567" and "0049171/1234567" are one handset; the curly quotes force UCS-2 but
    // still fit one segment, so 3 × 1 = 3 SMS, or 2 without the duplicate.
    const QStringList arguments{u"--to"_s, u"Ann <+49 171 1234567>; 0049171/1234567; 0172 222"_s, u"--text"_s,
                                u"“Hi”"_s, u"--dry-run"_s};
    const Outcome all = Send(arguments);
    EXPECT_EQ(all.code, 0) << qPrintable(all.err);
    EXPECT_TRUE(all.out.startsWith(u"Recipients: 3\nSegments per SMS: 1 (UCS-2)\nSMS in all: 3 × 1 = 3\n"
                                   "The same handset more than once:\n"
                                   "    Ann <+49 171 1234567> = 0049171/1234567\n"
                                   "Without the duplicates: 2 × 1 = 2\n"_s))
        << qPrintable(all.out);
    // Each request is printed with a heading counting it; the third one's To line quotes its
    // number in front of the gateway.
    EXPECT_TRUE(all.out.contains(u"Request 3 of 3\nTo: \"0172222\" <"_s + kGateway + u">\nSubject: “Hi”\n"_s))
        << qPrintable(all.out);
    EXPECT_TRUE(all.out.contains(u"[0172222]]></PhoneNumber>"_s));
    EXPECT_TRUE(all.out.endsWith(u"Nothing was sent (--dry-run).\n"_s));

    // With --remove-duplicates two requests remain, and the later entry, whose number would read
    // 00491711234567, is the one dropped.
    const Outcome kept = Send(arguments + QStringList{u"--remove-duplicates"_s});
    EXPECT_EQ(kept.code, 0);
    EXPECT_TRUE(kept.out.contains(u"Request 2 of 2\n"_s));
    EXPECT_FALSE(kept.out.contains(u"00491711234567]]>"_s)) << qPrintable(kept.out);

    // Input the send refuses is refused here too.
    EXPECT_EQ(Send({u"--to"_s, u"12a4"_s, u"--text"_s, u"hi"_s, u"--dry-run"_s}).code, 2);

    // Neither dry run connected, sent or saved anything.
    EXPECT_TRUE(fConnection->SentMails().isEmpty());
    EXPECT_EQ(fConnection->ConnectCount(), 0);
    EXPECT_TRUE(History().isEmpty());
}

// Two numbers of one handset cost two SMS: never without a word on stderr;
// --remove-duplicates sends once and the history keeps what went.
TEST_F(SendCommand, SameHandsetTwiceIsSaidOrRemoved)
{
    const QStringList arguments{u"--to"_s, u"Ann <+49 171 1234567>; 0049171/1234567; 0172 222"_s, u"--text"_s, u"hi"_s};
    // Without the flag all three mails go and the exit code is 0, but stderr carries the duplicate
    // summary and a hint to add --remove-duplicates.
    const Outcome both = Send(arguments);
    EXPECT_EQ(both.code, 0) << qPrintable(both.err);
    EXPECT_EQ(both.err, u"The same handset more than once:\n"
                        "    Ann <+49 171 1234567> = 0049171/1234567\n"
                        "Without the duplicates: 2 × 1 = 2\n"
                        "Add --remove-duplicates to send once to each handset.\n"_s);
    EXPECT_EQ(fConnection->SentMails().size(), 3);

    // The fake keeps mails across runs: 3 from before plus 2 now makes 5, and stderr stays empty.
    const Outcome once = Send(arguments + QStringList{u"--remove-duplicates"_s});
    EXPECT_EQ(once.code, 0);
    EXPECT_TRUE(once.err.isEmpty()) << qPrintable(once.err);
    EXPECT_EQ(fConnection->SentMails().size(), 5);
    const QList<TDBSms> history = History();
    ASSERT_EQ(history.size(), 2);
    // Sorted, so the check does not rest on the order in which History returns rows; the second
    // row's recipients lack the dropped entry.
    QStringList recipients{history[0].Recipients(), history[1].Recipients()};
    recipients.sort();
    EXPECT_EQ(recipients, (QStringList{u"Ann <+49 171 1234567>; 0049171/1234567; 0172 222"_s,
                                       u"Ann <+49 171 1234567>; 0172 222"_s}));

    // The help text lists both options, each at the start of a line.
    const Outcome help = Send({u"--help"_s});
    EXPECT_TRUE(help.out.contains(u"\n--yes "_s)) << qPrintable(help.out);
    EXPECT_TRUE(help.out.contains(u"\n--remove-duplicates "_s));
}

// With the SMTP provider no log-in test goes first: a send to three numbers
// is one session; a log-in the server refuses reads as the test's error and
// sends nothing more.
TEST(SendCommandOverSmtp, OneSessionWithoutALogInTestAndTheSameErrorWhenTheLogInFails)
{
    TempSettingsStore store;
    // The server takes PLAIN log-ins for this user and password and offers no STARTTLS, hence the
    // warning expected below.
    SmtpTestServer server({.Auth = {u"PLAIN"_s}, .User = u"sms@example.com"_s, .Password = u"secret"_s});
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
    ASSERT_TRUE(TApplicationSettings::SetSMSGateway(kGateway));
    ASSERT_TRUE(TApplicationSettings::SetConnectionType(static_cast<int>(TProviderCode::SMTP)));
    ASSERT_TRUE(TApplicationSettings::SetSMTPDomain(u"127.0.0.1"_s));
    ASSERT_TRUE(TApplicationSettings::SetSMTPPort(QString::number(server.Port())));
    ASSERT_TRUE(TApplicationSettings::SetSMTPLogin(u"sms@example.com"_s));
    ASSERT_TRUE(TApplicationSettings::SetSMTPPassword(u"secret"_s));

    // No connection is passed here, so the command connects to the server from the stored
    // settings.
    const auto send = [] {
        QString inText, out, err;
        QTextStream in(&inText), outStream(&out), errStream(&err);
        const int code =
            RunSendCommand({u"--to"_s, u"0171111; 0172222; 0173333"_s, u"--text"_s, u"hi"_s}, in, outStream, errStream);
        return Outcome{code, out, err};
    };
    const Outcome sent = send();
    EXPECT_EQ(sent.code, 0) << qPrintable(sent.err);
    // Three numbers use one session, with one log-in and three mails.
    EXPECT_EQ(server.Sessions(), 1);
    EXPECT_EQ(server.AuthAttempts().size(), 1);
    EXPECT_EQ(server.Mails().size(), 3);
    // The session must be closed by the client, and its last line must be QUIT.
    ASSERT_TRUE(server.WaitForClose(1));
    EXPECT_EQ(server.Lines(1).last(), QByteArray("QUIT\r\n"));

    ASSERT_TRUE(TApplicationSettings::SetSMTPPassword(u"wrong"_s));
    // With a wrong password the exit code is 1, and stderr holds the warning, the heading, the
    // server's 535 answer and the advice.
    const Outcome refused = send();
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(
        refused.err,
        u"Warning: the SMTP server 127.0.0.1 offers no STARTTLS, so the log-in goes over the network unencrypted.\n"
        u"No connection to SMTP\r\nThe server refused the log-in: 535 5.7.8 Authentication credentials invalid\r\nPlease check settings or contact your system administrator.\n"_s);
    EXPECT_FALSE(refused.err.contains(u"wrong"_s)); // the password stays out of the output
    // A second session was opened, but no mail was added.
    EXPECT_EQ(server.Sessions(), 2);
    EXPECT_EQ(server.Mails().size(), 3);
}

namespace {

void StoreSmtpSettings(quint16 port)
{
    ASSERT_TRUE(TApplicationSettings::SetSMSGateway(kGateway));
    ASSERT_TRUE(TApplicationSettings::SetConnectionType(static_cast<int>(TProviderCode::SMTP)));
    ASSERT_TRUE(TApplicationSettings::SetSMTPDomain(u"127.0.0.1"_s));
    ASSERT_TRUE(TApplicationSettings::SetSMTPPort(QString::number(port)));
    ASSERT_TRUE(TApplicationSettings::SetSMTPLogin(u"sms@example.com"_s));
    ASSERT_TRUE(TApplicationSettings::SetSMTPPassword(u"secret"_s));
}

// Works like the fixture's Send but passes no connection, so the command uses the stored SMTP
// settings; the text is always "hi".
Outcome SendOverSmtp(const QString &to)
{
    QString inText, out, err;
    QTextStream in(&inText), outStream(&out), errStream(&err);
    const int code = RunSendCommand({u"--to"_s, to, u"--text"_s, u"hi"_s}, in, outStream, errStream);
    return Outcome{code, out, err};
}

} // namespace

// A mail the server refuses after the log-in is reported with the server's
// answer; a log-in in clear text gets one warning line, one with STARTTLS none.
TEST(SendCommandOverSmtp, TheServersAnswerAndAClearTextLogInAreReported)
{
    TempSettingsStore store;
    // The log-in succeeds, but the server refuses each mail after its data with 452, so both
    // requests are refused.
    SmtpTestServer refusing(
        {.Auth = {u"PLAIN"_s}, .User = u"sms@example.com"_s, .Password = u"secret"_s, .AfterData = u"452"_s});
    ASSERT_TRUE(refusing.Start()) << qPrintable(refusing.Error());
    StoreSmtpSettings(refusing.Port());
    const Outcome refused = SendOverSmtp(u"0171111; 0172222"_s);
    EXPECT_EQ(refused.code, 1);
    const QString warning =
        u"Warning: the SMTP server 127.0.0.1 offers no STARTTLS, so the log-in goes over the network unencrypted.\n"_s;
    const QString answer = u"The server did not accept the mail: 452 4.3.1 Insufficient system storage\n"_s;
    // Each refused request gets its own report with its number and the server's answer, and the
    // second request is still tried after the first one is refused.
    EXPECT_TRUE(refused.err.startsWith(warning + u"The request for 0171111 was refused. "_s + answer +
                                       u"The request for 0172222 was refused. "_s + answer))
        << qPrintable(refused.err);
    // Two requests but one session, so the warning appears only once.
    EXPECT_EQ(refused.err.count(u"Warning:"_s), 1);
    EXPECT_TRUE(refusing.Mails().isEmpty());

    QTemporaryDir dir;
    QString cert, key;
    // Makes a certificate and key in the temporary folder; ExtraCaFile is given the certificate
    // and stays alive through the send.
    ASSERT_TRUE(SmtpTestServer::MakeCertificate(dir.path(), &cert, &key));
    ExtraCaFile trusted(cert);
    // This server offers STARTTLS with that certificate, so no warning is due and stderr must stay
    // empty.
    SmtpTestServer startTls({.Auth = {u"PLAIN"_s},
                             .User = u"sms@example.com"_s,
                             .Password = u"secret"_s,
                             .StartTls = true,
                             .CertFile = cert,
                             .KeyFile = key});
    ASSERT_TRUE(startTls.Start()) << qPrintable(startTls.Error());
    StoreSmtpSettings(startTls.Port());
    const Outcome sent = SendOverSmtp(u"0171111"_s);
    EXPECT_EQ(sent.code, 0) << qPrintable(sent.err);
    EXPECT_EQ(sent.err, QString());
    EXPECT_EQ(startTls.Mails().size(), 1);
}

namespace {

// The PhoneNumber element of each mail the server took, in order.
QStringList SentNumbers(const SmtpTestServer &server)
{
    QStringList numbers;
    for (const SmtpTestServer::Mail &mail : server.Mails()) {
        const QString content = QString::fromUtf8(mail.Content);
        // Only the first PhoneNumber element of each mail is read.
        const qsizetype begin = content.indexOf(u"<PhoneNumber><![CDATA["_s);
        const qsizetype end = content.indexOf(u"]]></PhoneNumber>"_s);
        // 22 is the length of "<PhoneNumber><![CDATA[" (13 + 9), so mid starts just after the
        // opening marker; a mail missing a marker, or with the markers out of order, adds an empty
        // string, so positions still match the mails.
        numbers.append(begin < 0 || end < begin ? QString() : content.mid(begin + 22, end - begin - 22));
    }
    return numbers;
}

} // namespace

// Over plain SMTP, a provider without address books, a local group's name in
// --to, in any letter case, sends to its members; with a number beside it the
// number is one more request and a member with that number goes once. A name
// that is no group, and a group without members, are refused before anything
// goes.
TEST(SendCommandOverSmtp, ALocalGroupsNameSendsToItsMembers)
{
    TempSettingsStore store;
    SmtpTestServer server({.Auth = {u"PLAIN"_s}, .User = u"sms@example.com"_s, .Password = u"secret"_s});
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
    StoreSmtpSettings(server.Port());
    {
        // The groups are written through their own connection, which ends with the block before
        // the first send; "Field team" has two members and "Office" has none.
        TDBConnection groups(TApplicationSettings::GetDbPath());
        ASSERT_TRUE(groups.CreateGroup(u"Field team"_s));
        ASSERT_TRUE(groups.AddContactsToGroup(
            u"Field team"_s, {TDBContact(u"Ann"_s, u"0171 111"_s), TDBContact(u"Bob"_s, u"0172-222"_s)}));
        ASSERT_TRUE(groups.CreateGroup(u"Office"_s));
    }

    // A name in other letter case still matches the group; its members go in the group's order, as
    // digits only.
    const Outcome group = SendOverSmtp(u"field TEAM"_s);
    EXPECT_EQ(group.code, 0) << qPrintable(group.err);
    EXPECT_EQ(SentNumbers(server), (QStringList{u"0171111"_s, u"0172222"_s}));
    EXPECT_TRUE(server.Mails().first().Content.contains("Ann"));

    // The group's two members plus 01714445556; "0171/111" has Ann's digits, so it adds no
    // request; mid(2) skips the first send's two mails.
    const Outcome withNumber = SendOverSmtp(u"Field team; 0171 4445556; 0171/111"_s);
    EXPECT_EQ(withNumber.code, 0) << qPrintable(withNumber.err);
    EXPECT_EQ(SentNumbers(server).mid(2), (QStringList{u"0171111"_s, u"0172222"_s, u"01714445556"_s}));

    const struct
    {
        QString to;
        QString message;
    } refused[] = {
        {u"Feld team; 0171"_s,
         u"List of recipients contains wrong phone number(s) (only numerals are allowed): \r\n\"Feld team\""_s},
        {u"office; 0171"_s, u"The group \"Office\" has no members."_s},
    };
    for (const auto &c : refused) {
        const Outcome outcome = SendOverSmtp(c.to);
        EXPECT_EQ(outcome.code, 2) << qPrintable(c.to);
        // Stderr must be exactly the message followed by a newline.
        EXPECT_EQ(outcome.err, c.message + u'\n') << qPrintable(outcome.err);
    }
    // 2 + 3 mails in two sessions: the refused runs never connected.
    EXPECT_EQ(server.Mails().size(), 5);
    EXPECT_EQ(server.Sessions(), 2);
}
