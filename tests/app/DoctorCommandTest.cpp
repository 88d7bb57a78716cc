/*
 * Runs the doctor command against a local SMTP test server and checks its per-step report and exit
 * code. SetUp makes a certificate and key, hands the certificate to ExtraCaFile, starts a server
 * that requires PLAIN login and STARTTLS with that certificate, and points the settings at it. Run
 * calls the command with in-memory streams and returns the exit code, the non-empty stdout lines
 * and all of stderr. Each step prints one tab-separated id, status and detail line, or one JSON
 * object with --json. Tests break one setting to make one step fail and check that every later
 * step reports skipped.
 */
#include "app/DoctorCommand.h"

#include "common/ProviderCode.h"
#include "settings/ApplicationSettings.h"
#include "support/ExtraCaFile.h"
#include "support/SmtpTestServer.h"
#include "support/TempSettingsStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using S = TApplicationSettings;

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The only password the server accepts; the login step passes with it and fails with any other.
const QString kPassword = u"s3cret-pass"_s;

struct Outcome
{
    // 0 when every step passed, 1 when one failed, 2 for wrong arguments.
    int code;
    QStringList lines;
    QString err;
};

class DoctorCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp ends the test before any server is started.
        ASSERT_TRUE(SmtpTestServer::MakeCertificate(certDir.path(), &cert, &key));
        trust = std::make_unique<ExtraCaFile>(cert);
        server = std::make_unique<SmtpTestServer>(SmtpTestServer::Options{.Auth = {u"PLAIN"_s},
                                                                          .User = u"ann@example.com"_s,
                                                                          .Password = kPassword,
                                                                          .StartTls = true,
                                                                          .CertFile = cert,
                                                                          .KeyFile = key});
        ASSERT_TRUE(server->Start()) << qPrintable(server->Error());
        // The settings are kept in the temporary store held by the fixture.
        S::SetConnectionType(static_cast<int>(TProviderCode::SMTP));
        S::SetSMTPDomain(u"127.0.0.1"_s);
        // The server's port is chosen when it starts, so it is read back here.
        S::SetSMTPPort(QString::number(server->Port()));
        S::SetSMTPLogin(u"ann@example.com"_s);
        S::SetSMTPPassword(kPassword);
        S::SetSMSGateway(u"sms@gateway.example"_s);
    }

    static Outcome Run(const QStringList &arguments)
    {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const int code = RunDoctorCommand(arguments, outStream, errStream);
        // SkipEmptyParts drops the empty piece after the last newline, so the line count equals
        // the step count.
        return {code, out.split(u'\n', Qt::SkipEmptyParts), err};
    }

    TempSettingsStore store;
    QTemporaryDir certDir;
    QString cert, key;
    std::unique_ptr<ExtraCaFile> trust;
    std::unique_ptr<SmtpTestServer> server;
};

} // namespace

TEST_F(DoctorCommand, PrintsOneLinePerStepAndExitsByTheOutcome)
{
    // With no arguments the seven checks run and no mail is sent.
    const Outcome good = Run({});
    EXPECT_EQ(good.code, 0) << qPrintable(good.lines.join(u'\n'));
    ASSERT_EQ(good.lines.size(), 7) << qPrintable(good.lines.join(u'\n'));
    const QStringList ids{u"settings"_s, u"dns"_s, u"tcp"_s, u"tls"_s, u"login"_s, u"mailbox"_s, u"gateway"_s};
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const QStringList columns = good.lines[i].split(u'\t');
        ASSERT_EQ(columns.size(), 3) << qPrintable(good.lines[i]);
        EXPECT_EQ(columns[0], ids[i]);
        // Every step passes except mailbox, which reports skipped even here.
        EXPECT_EQ(columns[1], ids[i] == "mailbox"_L1 ? u"skipped"_s : u"ok"_s) << qPrintable(good.lines[i]);
        EXPECT_FALSE(columns[2].isEmpty());
    }

    S::SetSMTPPassword(u"wrong-password"_s);
    const Outcome refused = Run({});
    EXPECT_EQ(refused.code, 1);
    ASSERT_EQ(refused.lines.size(), 7);
    // The login is the fifth step; its failure gives exit code 1.
    EXPECT_TRUE(refused.lines[4].startsWith(u"login\tfailed\t"_s)) << qPrintable(refused.lines[4]);
    // Every step after a failed one is skipped with this detail.
    EXPECT_EQ(refused.lines[6], u"gateway\tskipped\tNot checked: an earlier step failed."_s);
    // The password entered never appears in the output.
    EXPECT_FALSE(refused.lines.join(u'\n').contains(u"wrong-password"_s));

    EXPECT_TRUE(server->Mails().isEmpty());
}

TEST_F(DoctorCommand, JsonGivesOneObjectPerLine)
{
    // Nothing is expected to listen on port 1, so the TCP step fails while the settings and DNS
    // steps pass.
    S::SetSMTPPort(u"1"_s);
    const Outcome closed = Run({u"--json"_s});
    EXPECT_EQ(closed.code, 1);
    ASSERT_EQ(closed.lines.size(), 7);
    QStringList statuses;
    for (const QString &line : closed.lines) {
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(line.toUtf8(), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << qPrintable(line);
        // QJsonObject lists its keys sorted, so this checks that every object has exactly these
        // four keys.
        EXPECT_EQ(object.keys(), (QStringList{u"detail"_s, u"id"_s, u"status"_s, u"title"_s}));
        statuses.append(object.value("id"_L1).toString() + u':' + object.value("status"_L1).toString());
    }
    // After the TCP failure every later step reports skipped, in the same order as the text
    // output.
    EXPECT_EQ(statuses, (QStringList{u"settings:ok"_s, u"dns:ok"_s, u"tcp:failed"_s, u"tls:skipped"_s,
                                     u"login:skipped"_s, u"mailbox:skipped"_s, u"gateway:skipped"_s}));
}

// A detail of several lines (the commands an administrator types) stays on
// its step's line, each command set apart.
TEST_F(DoctorCommand, ADetailOfSeveralLinesKeepsItsCommandsApart)
{
    // This provider type needs client settings that are not set, so the first step fails.
    S::SetConnectionType(static_cast<int>(TProviderCode::Gmail));
    const Outcome unregistered = Run({});
    EXPECT_EQ(unregistered.code, 1);
    ASSERT_EQ(unregistered.lines.size(), 7);
    const QString settings = unregistered.lines[0];
    EXPECT_TRUE(settings.startsWith(u"settings\tfailed\t"_s)) << qPrintable(settings);
    // Two configuration commands sit in one detail, joined by a semicolon, still on the settings
    // line.
    EXPECT_TRUE(settings.contains(u"GoogleClientId VALUE; pagora-cli config set --machine GoogleClientSecret"_s))
        << qPrintable(settings);
}

TEST_F(DoctorCommand, UsageErrorsExitWithTwo)
{
    for (const QStringList &arguments :
         {QStringList{u"--bogus"_s}, QStringList{u"--send-test"_s}, QStringList{u"--json"_s, u"extra"_s}}) {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.code, 2) << qPrintable(arguments.join(u' '));
        // A usage error prints no steps, only the usage text on stderr.
        EXPECT_TRUE(outcome.lines.isEmpty());
        EXPECT_TRUE(outcome.err.contains(u"Usage: pagora-cli doctor"_s));
    }
    EXPECT_TRUE(server->Mails().isEmpty());
}

TEST_F(DoctorCommand, SendTestSendsOneSmsOnlyWhenEveryStepPassed)
{
    S::SetSMTPPort(u"1"_s);
    // --send-test adds an eighth step, which is skipped here after the TCP failure.
    const Outcome failed = Run({u"--send-test"_s, u"0171 1234567"_s});
    EXPECT_EQ(failed.code, 1);
    ASSERT_EQ(failed.lines.size(), 8);
    EXPECT_EQ(failed.lines[7], u"send-test\tskipped\tNot checked: an earlier step failed."_s);

    S::SetSMTPPort(QString::number(server->Port()));
    // With the right port every step passes, so the test message is sent.
    const Outcome sent = Run({u"--send-test"_s, u"0171 1234567"_s});
    EXPECT_EQ(sent.code, 0) << qPrintable(sent.lines.join(u'\n'));
    ASSERT_EQ(sent.lines.size(), 8);
    EXPECT_TRUE(sent.lines[7].startsWith(u"send-test\tok\t"_s)) << qPrintable(sent.lines[7]);
    const QList<SmtpTestServer::Mail> mails = server->Mails();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].Recipients, QList<QByteArray>{"sms@gateway.example"});
    // The number arrives without its space: "0171 1234567" becomes "01711234567".
    EXPECT_TRUE(mails[0].Content.contains("01711234567")) << mails[0].Content.constData();
    EXPECT_TRUE(mails[0].Content.contains(DoctorTestText().toUtf8())) << mails[0].Content.constData();
}

TEST_F(DoctorCommand, TheProgramRunsIt)
{
    QProcess cli;
    // Runs the built program as a separate process with the doctor argument; it must finish within
    // 120 seconds.
    cli.start(QStringLiteral(PAGORA_CLI_PATH), {u"doctor"_s});
    ASSERT_TRUE(cli.waitForFinished(120000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().constData();
    // The program's output starts with a passing settings line, and it sends no mail.
    EXPECT_TRUE(cli.readAllStandardOutput().startsWith("settings\tok\t"));
    EXPECT_TRUE(server->Mails().isEmpty());
}
