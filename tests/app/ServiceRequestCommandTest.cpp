// pagora-cli journal, thread and scheduled: input checked before the provider
// is asked, then one request of each kind through the SMTP provider to a
// local SMTP server.

#include "app/ServiceRequestCommand.h"
#include "common/ProviderCode.h"
#include "providers/smtp/MailDecoding.h"
#include "settings/ApplicationSettings.h"
#include "store/DBConnection.h"
#include "support/DamagedStoreFile.h"
#include "support/SmtpTestServer.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace MailDecoding;

namespace {

// Exit code 0 means sent, 1 means the provider or store failed, and 2 means the input was refused,
// which is how the tests read it.
struct Outcome
{
    int code;
    QString out;
    QString err;
};

using Command = std::function<int(const QStringList &, QTextStream &, QTextStream &)>;

// Runs one command against in-memory streams so the tests can compare the printed text exactly.
Outcome Execute(const Command &command, const QStringList &arguments)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int code = command(arguments, outStream, errStream);
    return {code, out, err};
}

// Each command is wrapped in one common signature so that a single table of cases can hold all
// three kinds.
const Command Journal = [](const QStringList &a, QTextStream &o, QTextStream &e) { return RunJournalCommand(a, o, e); };
const Command Thread = [](const QStringList &a, QTextStream &o, QTextStream &e) { return RunThreadCommand(a, o, e); };
const Command Scheduled = [](const QStringList &a, QTextStream &o, QTextStream &e) {
    return RunScheduledCommand(a, o, e);
};

// Each test gets a local SMTP server. SetUp points the SMTP provider at that server, so every
// request leaves as a mail to the gateway address and can be read back from the server.
class ServiceRequestCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The server must be started first, because its port is only known afterwards and SetUp
        // stores that port below.
        ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
        ASSERT_TRUE(TApplicationSettings::SetConnectionType(static_cast<int>(TProviderCode::SMTP)));
        ASSERT_TRUE(TApplicationSettings::SetSMTPDomain(u"127.0.0.1"_s));
        ASSERT_TRUE(TApplicationSettings::SetSMTPPort(QString::number(server.Port())));
        ASSERT_TRUE(TApplicationSettings::SetSMTPSender(u"office@velmar.example"_s));
        ASSERT_TRUE(TApplicationSettings::SetSMSGateway(u"sms@gateway.example"_s));
    }

    // The text of the last mail the server received.
    QString LastBody() const
    {
        QByteArray body;
        // HeaderLines puts the body after the headers into body. The body is decoded from
        // quoted-printable before it is compared.
        HeaderLines(server.Mails().last().Content, &body);
        QString text = QString::fromUtf8(DecodeQuotedPrintable(body));
        // The final line break of the mail is trimmed, so the expected bodies end with their
        // closing tag.
        if (text.endsWith(u"\r\n"_s))
            text.chop(2);
        return text;
    }
    // The Subject header goes through DecodeWords so that it compares as plain text.
    QString LastSubject() const { return DecodeWords(Header(server.Mails().last().Content, "Subject")); }

    TempSettingsStore store;
    // Auth is left empty, in line with SetUp, which stores no SMTP login.
    SmtpTestServer server{SmtpTestServer::Options{.Auth = {}}};
};

} // namespace

TEST_F(ServiceRequestCommand, BadInputIsRefusedBeforeTheProviderIsAsked)
{
    // Each case is a command, its arguments and a fragment of the expected error. The cases cover
    // missing or clashing options (--all with --id, --delete with --hold, --id with --guid), a
    // dotted date where ISO form is expected, an end date before the start date, and ids absent
    // from the empty history. They also cover a GUID that carries XML tags and an unknown
    // subcommand.
    const struct
    {
        Command command;
        QStringList arguments;
        QString message;
    } cases[] = {
        {Journal, {}, u"--all"_s},
        {Journal, {u"--all"_s, u"--id"_s, u"3"_s}, u"--all"_s},
        {Journal, {u"--all"_s, u"--from"_s, u"13.12.2026"_s}, u"\"13.12.2026\" is not a date"_s},
        {Journal, {u"--id"_s, u"999"_s}, u"No SMS with the id 999"_s},
        {Journal, {u"--all"_s, u"--from"_s, u"2026-12-10"_s, u"--to"_s, u"2026-12-01"_s}, u"\"To\" date"_s},
        {Thread, {u"--to-numbers"_s, u"12a4"_s}, u"Phone number list contains wrong phone number(s)"_s},
        {Thread, {}, u"Please fill in the \"Phone Numbers\""_s},
        {Scheduled, {u"command"_s, u"--delete"_s}, u"Please input GUID"_s},
        {Scheduled, {u"command"_s, u"--guid"_s, u"{A}"_s}, u"Nothing to do"_s},
        {Scheduled,
         {u"command"_s, u"--guid"_s, u"{A}</GuidList><Command>1</Command><GuidList>"_s, u"--hold"_s},
         u"must not contain"_s},
        {Scheduled, {u"command"_s, u"--guid"_s, u"{A}"_s, u"--delete"_s, u"--hold"_s}, u"--delete"_s},
        {Scheduled, {u"command"_s, u"--guid"_s, u"{A}"_s, u"--new-date"_s, u"tomorrow"_s}, u"tomorrow"_s},
        {Scheduled, {u"list"_s, u"--to"_s}, u"--to"_s},
        {Scheduled, {u"command"_s, u"--id"_s, u"999"_s, u"--hold"_s}, u"No SMS with the id 999 is in the history"_s},
        {Scheduled, {u"command"_s, u"--id"_s, u"1"_s, u"--guid"_s, u"{A}"_s, u"--hold"_s}, u"either --guid"_s},
        {Scheduled, {u"delete"_s}, u"Usage"_s},
    };
    for (const auto &c : cases) {
        const Outcome outcome = Execute(c.command, c.arguments);
        // On failure the joined arguments show which case broke.
        EXPECT_EQ(outcome.code, 2) << qPrintable(c.arguments.join(u' '));
        EXPECT_TRUE(outcome.err.contains(c.message)) << qPrintable(outcome.err);
    }
    // Zero sessions across all cases shows that no refusal got as far as connecting to SMTP.
    EXPECT_EQ(server.Sessions(), 0);
}

TEST_F(ServiceRequestCommand, EachKindReachesTheGateway)
{
    QString firstGuid, secondGuid;
    {
        // The connection lives only in this block, so it is closed before the commands open the
        // same database. The rows get ids 1 and 2 in save order, and both are marked sent.
        TDBConnection history(TApplicationSettings::GetDbPath());
        history.SetHistoryState(history.SaveHistory(u"one"_s, u"0171"_s, false, firstGuid), TDBSms::TState::Sent);
        history.SetHistoryState(history.SaveHistory(u"two"_s, u"0172"_s, false, secondGuid), TDBSms::TState::Sent);
    }
    Outcome outcome = Execute(Journal, {u"--all"_s});
    ASSERT_EQ(outcome.code, 0) << qPrintable(outcome.err);
    EXPECT_EQ(outcome.out, u"Journal request was sent successfully.\nPlease check your mailbox.\n"_s);
    EXPECT_EQ(server.Mails().last().Recipients, QList<QByteArray>{"sms@gateway.example"});
    EXPECT_EQ(LastSubject(), u"Journal request"_s);
    // Newest first, as the history lists them.
    EXPECT_EQ(LastBody(),
              u"<Journal>\r\n<Id>2,1</Id>\r\n<Guid>%1,%2</Guid>\r\n</Journal>"_s.arg(secondGuid, firstGuid));
    // With --id only that row's id and GUID are sent.
    ASSERT_EQ(Execute(Journal, {u"--id"_s, u"1"_s}).code, 0);
    EXPECT_EQ(LastBody(), u"<Journal>\r\n<Id>1</Id>\r\n<Guid>%1</Guid>\r\n</Journal>"_s.arg(firstGuid));

    // An entry written as "Name <number>" gives the number without spaces and the name as separate
    // elements, both wrapped in CDATA.
    outcome = Execute(
        Thread, {u"--from"_s, u"2026-12-01"_s, u"--to"_s, u"2026-12-01"_s, u"--to-numbers"_s, u"Ann <0171 111>"_s});
    ASSERT_EQ(outcome.code, 0) << qPrintable(outcome.err);
    EXPECT_EQ(LastSubject(), u"Discussion thread request"_s);
    EXPECT_EQ(LastBody(), u"<DiscussionThreadRequest>\r\n<FromDate>2026-12-01</FromDate>\r\n<ToDate>2026-12-01"
                          u"</ToDate>\r\n<Interlocutors><I><P><![CDATA[0171111]]></P><N><![CDATA[Ann]]></N></I>\r\n"
                          u"</Interlocutors>\r\n</DiscussionThreadRequest>"_s);

    ASSERT_EQ(Execute(Scheduled, {u"list"_s, u"--from"_s, u"2026-11-01"_s}).code, 0);
    EXPECT_EQ(LastSubject(), u"Scheduled SMS list request"_s);
    // Without --to the end date is written as 0.
    EXPECT_EQ(LastBody(), u"<ScheduledSmsListRequest>\r\n<FromDate>2026-11-01</FromDate>\r\n<ToDate>0</ToDate>\r\n"
                          u"</ScheduledSmsListRequest>"_s);

    // The GUIDs and the new date go into the body exactly as written, several GUIDs separated by a
    // space, and --hold becomes command 2.
    outcome = Execute(Scheduled,
                      {u"command"_s, u"--guid"_s, u"{A} {B}"_s, u"--new-date"_s, u"2030-01-02 08:30"_s, u"--hold"_s});
    ASSERT_EQ(outcome.code, 0) << qPrintable(outcome.err);
    EXPECT_EQ(outcome.out, u"Request was sent successfully.\nPlease check your mailbox.\n"_s);
    EXPECT_EQ(LastSubject(), u"Scheduled SMS command"_s);
    EXPECT_EQ(LastBody(), u"<ScheduledSmsCommand>\r\n<Command>2</Command>\r\n<NewSendDate>2030-01-02 08:30"
                          u"</NewSendDate>\r\n<GuidList>{A} {B}</GuidList>\r\n</ScheduledSmsCommand>"_s);
}

// A local group's name in --to-numbers asks for the thread with its members.
TEST_F(ServiceRequestCommand, AThreadWithALocalGroup)
{
    {
        TDBConnection groups(TApplicationSettings::GetDbPath());
        ASSERT_TRUE(groups.CreateGroup(u"Field team"_s));
        // The group is saved with one contact so that the thread request can expand it.
        ASSERT_TRUE(groups.AddContactsToGroup(u"Field team"_s, {TDBContact(u"Bob"_s, u"0172 222"_s)}));
    }
    // The group name is matched regardless of case. Its members come first, then the plain number
    // with an empty name.
    const Outcome outcome = Execute(Thread, {u"--from"_s, u"2026-12-01"_s, u"--to"_s, u"2026-12-01"_s,
                                             u"--to-numbers"_s, u"FIELD TEAM; 0171 111"_s});
    ASSERT_EQ(outcome.code, 0) << qPrintable(outcome.err);
    EXPECT_TRUE(LastBody().contains(u"<Interlocutors><I><P><![CDATA[0172222]]></P><N><![CDATA[Bob]]></N></I>\r\n"
                                    u"<I><P><![CDATA[0171111]]></P><N><![CDATA[]]></N></I>\r\n</Interlocutors>"_s))
        << qPrintable(LastBody());
    // A misspelled group name is neither a group nor a valid number, so it is refused. The mail
    // count of 1 shows that only the first request went.
    EXPECT_EQ(Execute(Thread, {u"--to-numbers"_s, u"Feld team"_s}).code, 2);
    EXPECT_EQ(server.Mails().size(), 1);
}

// By history id: the row gives the GUID, and the accepted command is noted
// in it; an SMS that never went is refused before the provider is asked.
TEST_F(ServiceRequestCommand, ACommandByHistoryIdIsNotedInItsRow)
{
    QString guid, failedGuid;
    // Both rows get this schedule time, which the held row must still carry afterwards.
    const QDateTime asked(QDate(2030, 1, 2), QTime(8, 30));
    {
        TDBConnection history(TApplicationSettings::GetDbPath());
        history.SetHistoryState(history.SaveHistory(u"later"_s, u"0171"_s, false, guid, asked), TDBSms::TState::Sent);
        // The second row is marked failed, and the server's refusal text is stored with it.
        history.SetHistoryState(history.SaveHistory(u"refused"_s, u"0172"_s, false, failedGuid, asked),
                                TDBSms::TState::Failed, u"550 relay denied"_s);
    }
    // The GUID is looked up from row 1. NewSendDate is 0 because no new date was given.
    Outcome outcome = Execute(Scheduled, {u"command"_s, u"--id"_s, u"1"_s, u"--hold"_s});
    ASSERT_EQ(outcome.code, 0) << qPrintable(outcome.err);
    EXPECT_EQ(LastBody(), u"<ScheduledSmsCommand>\r\n<Command>2</Command>\r\n<NewSendDate>0</NewSendDate>\r\n"
                          u"<GuidList>%1</GuidList>\r\n</ScheduledSmsCommand>"_s.arg(guid));
    {
        TDBConnection history(TApplicationSettings::GetDbPath());
        // The accepted command is noted in the row, the row reads as on hold, and its schedule
        // time is left unchanged.
        const TDBSms row = *history.GetHistoryRow(1);
        EXPECT_EQ(row.LastCommand(), u"hold"_s);
        EXPECT_TRUE(row.OnHold());
        EXPECT_EQ(row.ScheduledFor(), asked);
    }

    // The mail count is taken now so that the refused release can be shown to add no mail.
    const qsizetype mails = server.Mails().size();
    outcome = Execute(Scheduled, {u"command"_s, u"--id"_s, u"2"_s, u"--release"_s});
    EXPECT_EQ(outcome.code, 2);
    EXPECT_TRUE(outcome.err.contains(u"The SMS with the id 2 was not sent"_s)) << qPrintable(outcome.err);
    EXPECT_EQ(server.Mails().size(), mails);
}

TEST_F(ServiceRequestCommand, AnUnreachableProviderIsExitCodeOne)
{
    // Moving the port away from the test server leaves the provider unreachable, which is exit
    // code 1 and not a refusal.
    ASSERT_TRUE(TApplicationSettings::SetSMTPPort(u"1"_s));
    const Outcome outcome = Execute(Scheduled, {u"list"_s});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_TRUE(outcome.err.contains(u"No connection to SMTP"_s)) << qPrintable(outcome.err);
}

// The gateway has no journal of what it never got: such rows are left out,
// and a request with nothing left is refused with a message, not sent empty.
TEST_F(ServiceRequestCommand, AJournalLeavesUnsentMessagesOut)
{
    // The three rows are sent, failed and never given a state. guid is reused for the last two
    // because only sentGuid is checked.
    QString sentGuid, guid;
    {
        TDBConnection history(TApplicationSettings::GetDbPath());
        history.SetHistoryState(history.SaveHistory(u"sent"_s, u"0171"_s, false, sentGuid), TDBSms::TState::Sent);
        history.SetHistoryState(history.SaveHistory(u"refused"_s, u"0172"_s, false, guid), TDBSms::TState::Failed,
                                u"550 relay denied"_s);
        history.SaveHistory(u"cut short"_s, u"0173"_s, false, guid); // never answered
    }
    const QString onlySent = u"<Journal>\r\n<Id>1</Id>\r\n<Guid>%1</Guid>\r\n</Journal>"_s.arg(sentGuid);

    Outcome outcome = Execute(Journal, {u"--all"_s});
    ASSERT_EQ(outcome.code, 0) << qPrintable(outcome.err);
    EXPECT_EQ(LastBody(), onlySent);

    // A mix of ids still sends the request for the sent row with code 0. The failed id is reported
    // on the error stream together with its stored reason.
    outcome = Execute(Journal, {u"--id"_s, u"2"_s, u"--id"_s, u"1"_s});
    ASSERT_EQ(outcome.code, 0) << qPrintable(outcome.err);
    EXPECT_EQ(LastBody(), onlySent);
    EXPECT_EQ(outcome.err,
              u"The SMS with the id 2 was not sent, so the gateway has no journal of it. 550 relay denied\n"_s);

    const int mails = server.Mails().size();
    // When none of the ids was sent the command refuses with code 2 and sends nothing.
    outcome = Execute(Journal, {u"--id"_s, u"2"_s, u"--id"_s, u"3"_s});
    EXPECT_EQ(outcome.code, 2);
    EXPECT_TRUE(outcome.err.endsWith(u"None of these SMS was sent; no journal request was sent.\n"_s))
        << qPrintable(outcome.err);
    EXPECT_EQ(server.Mails().size(), mails) << "no empty request goes";
}

TEST_F(ServiceRequestCommand, AJournalFromADamagedStoreIsExitCodeOne)
{
    const QString path = TApplicationSettings::GetDbPath();
    // The damaged file sits at the database path, so reading the history fails with code 1. The
    // error names the path, and no SMTP session starts.
    ASSERT_TRUE(WriteDamagedStore(path));
    const Outcome outcome = Execute(Journal, {u"--all"_s});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_TRUE(outcome.err.startsWith(u"The local database %1 cannot be read: "_s.arg(path)))
        << qPrintable(outcome.err);
    EXPECT_EQ(server.Sessions(), 0);
}
