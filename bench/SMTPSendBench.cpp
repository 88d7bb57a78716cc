// Sending 200 single requests through the SMTP provider, side by side with
// curl's command-line tool sending the same 200 mails, one session each, to
// the same local server (aiosmtpd with AUTH PLAIN on loopback).
//
//   bench_smtp_send --benchmark_repetitions=3
//
// The figure to compare is the time per iteration (200 mails) of the two.

#include "gateway/MailSMSMessage.h"
#include "providers/smtp/MimeMessage.h"
#include "providers/smtp/SMTPConnection.h"
#include "settings/ApplicationSettings.h"
#include "support/SmtpTestServer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each timed iteration sends this many mails. The same value is set as mailsCount in every request
// and scales the items counter: 3 iterations report 600 items.
constexpr int MailsPerRun = 200;
const QString Login = u"sms.user@example.com"_s;
const QString Password = u"secret"_s;
const QString Gateway = u"sms-gateway@example.com"_s;

// Set by main once the server has started and before any benchmark runs; the curl benchmark reads
// the port through it.
SmtpTestServer *Server = nullptr;

// Only the recipient name and the phone number vary with i; for i = 7 they are "Recipient 7" and a
// number ending in 1007. The text, id and guid stay fixed.
TMailSMSMessage Request(int i)
{
    return TMailSMSMessage({.SMSGateway = Gateway,
                            .text = u"Meeting moved to 15:00.\r\nRoom 4.12"_s,
                            .id = 42,
                            .guid = u"{6F9619FF-8B86-D011-B42D-00C04FC964FF}"_s,
                            .mailsCount = MailsPerRun,
                            .recipientName = u"Recipient %1"_s.arg(i),
                            .phoneNumber = u"+491715550"_s + QString::number(1000 + i)});
}

// One connection object serves every send. Building each request and its outgoing mail happens
// inside the timed loop, so that cost is measured too.
void PagoraSend200(benchmark::State &state)
{
    TSMTPConnection connection;
    for (auto _ : state) {
        for (int i = 0; i < MailsPerRun; ++i) {
            // The first failed send ends the benchmark with the connection's last error. Returning
            // right after SkipWithError leaves the state loop, so no further timing is recorded.
            if (!connection.SendEMail(Request(i).OutgoingMail())) {
                state.SkipWithError(qPrintable(u"send failed: "_s + connection.LastError()));
                return;
            }
        }
    }
    // Scaling by iterations makes the reported rate mails per second.
    state.SetItemsProcessed(state.iterations() * MailsPerRun);
}

void CurlCliSend200(benchmark::State &state)
{
    // The very mail the provider sends for a request, as a file for curl -T.
    QTemporaryDir dir;
    const QString file = dir.filePath(u"mail.eml"_s);
    // Request 0 is built once, outside the timing, so every curl upload sends the same file. On
    // the provider side, each request is built inside the loop.
    const TMailSMSMessage request = Request(0);
    TMimeMessage message;
    message.FromLogin = Login;
    message.To = request.Recipient();
    message.Subject = request.Subject();
    message.Text = request.BodyText();
    message.Date = QDateTime::currentDateTime();
    message.MessageId = u"bench@example.com"_s;
    QFile out(file);
    // A failed open or write skips the benchmark instead of letting curl upload a missing or
    // partial file.
    if (!out.open(QIODevice::WriteOnly) || out.write(message.Encode()) < 0) {
        state.SkipWithError("cannot write the mail file");
        return;
    }
    out.close();
    // The URL path is the domain curl presents in its EHLO greeting. --user makes curl log in with
    // the same credentials the server was given. -sS hides the progress output but still prints
    // errors.
    const QStringList arguments = {u"-sS"_s,
                                   u"--url"_s,
                                   u"smtp://127.0.0.1:%1/localhost"_s.arg(Server->Port()),
                                   u"--mail-from"_s,
                                   Login,
                                   u"--mail-rcpt"_s,
                                   Gateway,
                                   u"-T"_s,
                                   file,
                                   u"--user"_s,
                                   Login + u':' + Password};
    for (auto _ : state) {
        for (int i = 0; i < MailsPerRun; ++i) {
            // QProcess::execute blocks until curl exits and returns its exit code, or a negative
            // value if curl could not start or crashed. Any non-zero result stops the benchmark.
            // Each call is a new process and SMTP session, so process start-up counts in the time.
            if (QProcess::execute(u"curl"_s, arguments) != 0) {
                state.SkipWithError("curl failed");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * MailsPerRun);
}

// Three iterations give 600 mails per run. Real time is used because curl's work runs in child
// processes, which this process's CPU time would not include.
BENCHMARK(PagoraSend200)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(CurlCliSend200)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A private settings store for the provider, pointing at the local server.
    QTemporaryDir home;
    // Both variables point inside the temporary directory, which QTemporaryDir removes when main
    // returns.
    qputenv("PAGORA_REGISTRY_DIR", (home.path() + u"/registry"_s).toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());

    // The server accepts the same login and password that both benchmarks authenticate with. If it
    // fails to start, main exits with 1 before any benchmark runs.
    SmtpTestServer server({.User = Login, .Password = Password});
    if (!server.Start()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.Error()));
        return 1;
    }
    Server = &server;
    // These settings direct the provider to the loopback server's port as plain SMTP without SSL,
    // logging in with the same credentials.
    TApplicationSettings::SetConnectionType(TApplicationSettings::ConnectionSMTP);
    TApplicationSettings::SetSMTPDomain(u"127.0.0.1"_s);
    TApplicationSettings::SetSMTPPort(QString::number(server.Port()));
    TApplicationSettings::SetSMTPUseSSL(false);
    TApplicationSettings::SetSMTPLogin(Login);
    TApplicationSettings::SetSMTPPassword(Password);
    TApplicationSettings::SetAddNameToEmail(true);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
