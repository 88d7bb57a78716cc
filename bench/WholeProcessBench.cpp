// Whole processes side by side with their references, on one private
// settings store and one local SMTP server (aiosmtpd with AUTH PLAIN on
// loopback); each iteration is one process, timed from start to exit:
//   - pagora until its first paint (offscreen, through the first-paint probe)
//     against an empty 684x528 Qt main window, in time and peak memory;
//   - "pagora-cli send" to one number against one curl process uploading the
//     same mail;
//   - "pagora-cli send" to 100 distinct numbers against one curl process
//     sending the same 100 mails on one connection (--next).
// Two floors put the first two in proportion: the empty window showing one
// label (the fonts every window with text sets up), and "pagora-cli
// --version" (the start of a Qt Core process, which a send pays before it
// can load libcurl) against the curl upload.
//
//   bench_whole_process --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
//
// The ratio lines at the end compare the fastest repetitions, in wall time
// and in the CPU time of the processes.

#include "PrivateHome.h"
#include "RatioReporter.h"

#include "common/ProviderCode.h"
#include "gateway/MailSMSMessage.h"
#include "providers/smtp/MimeMessage.h"
#include "settings/ApplicationSettings.h"
#include "support/SmtpTestServer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kManyRecipients = 100;
const QString Login = u"sms.user@example.com"_s;
const QString Password = u"secret"_s;
const QString Gateway = u"sms-gateway@example.com"_s;
const QString Text = u"Meeting moved to 15:00.\r\nRoom 4.12"_s;

SmtpTestServer *Server = nullptr;
QTemporaryDir *MailDir = nullptr;

struct TRun
{
    bool Ok = false;
    double Seconds = 0;
    double CpuSeconds = 0; // user and system time of the process
    QByteArray Errors;
};

double ChildrenCpuSeconds()
{
    rusage usage = {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The lowest CPU time of the runs as a counter: on a busy machine the wall
// time also holds the time a process waited for a processor.
class TCpuCounter
{
public:
    void Add(const TRun &run) { fBest = fBest == 0 ? run.CpuSeconds : std::min(fBest, run.CpuSeconds); }
    void Report(benchmark::State &state) const { state.counters["cpu_ms"] = fBest * 1000; }

private:
    double fBest = 0;
};

TRun RunProcess(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    const double cpuBefore = ChildrenCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    process.start();
    const bool finished = process.waitForFinished(60000);
    TRun run;
    run.Seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    run.CpuSeconds = ChildrenCpuSeconds() - cpuBefore;
    run.Errors = process.readAllStandardError();
    run.Ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return run;
}

void Fail(benchmark::State &state, const char *what, const QByteArray &errors)
{
    QByteArray message(what);
    message += errors.left(300);
    state.SkipWithError(message.constData());
}

QProcessEnvironment FirstPaintEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"LD_PRELOAD"_s, QStringLiteral(PAGORA_FIRST_PAINT_PROBE));
    return environment;
}

void FirstPaint(benchmark::State &state, const QString &program, const QStringList &arguments = {})
{
    static const QRegularExpression Peak(u"first-paint peak_kb=(\\d+)"_s);
    const QProcessEnvironment environment = FirstPaintEnvironment();
    double peakMb = 0;
    TCpuCounter cpu;
    for (auto _ : state) {
        const TRun run = RunProcess(program, arguments, environment);
        const QRegularExpressionMatch match = Peak.match(QString::fromLocal8Bit(run.Errors));
        if (!run.Ok || !match.hasMatch()) {
            Fail(state, "no first paint: ", run.Errors);
            return;
        }
        state.SetIterationTime(run.Seconds);
        cpu.Add(run);
        const double mb = match.captured(1).toDouble() / 1024.0;
        peakMb = peakMb == 0 ? mb : std::min(peakMb, mb);
    }
    state.counters["peak_MB"] = peakMb;
    cpu.Report(state);
}

void PagoraFirstPaint(benchmark::State &state)
{
    FirstPaint(state, QStringLiteral(PAGORA_GUI_PROGRAM));
}

void EmptyWindowFirstPaint(benchmark::State &state)
{
    FirstPaint(state, QStringLiteral(PAGORA_EMPTY_WINDOW_PROGRAM));
}

void LabelWindowFirstPaint(benchmark::State &state)
{
    FirstPaint(state, QStringLiteral(PAGORA_EMPTY_WINDOW_PROGRAM), {u"--label"_s});
}

QString Number(int i)
{
    return u"+491715550"_s + QString::number(1000 + i);
}

// The mail pagora-cli sends for request `i` of `count`, as a file for curl.
QString MailFile(int i, int count)
{
    const QString path = MailDir->filePath(u"mail-%1-of-%2.eml"_s.arg(i).arg(count));
    if (QFile::exists(path))
        return path;
    const TMailSMSMessage request({.SMSGateway = Gateway,
                                   .text = Text,
                                   .id = 42,
                                   .guid = u"{6F9619FF-8B86-D011-B42D-00C04FC964FF}"_s,
                                   .mailsCount = count,
                                   .phoneNumber = Number(i)});
    TMimeMessage message;
    message.FromLogin = Login;
    message.To = request.Recipient();
    message.Subject = request.Subject();
    message.Text = request.BodyText();
    message.Date = QDateTime::currentDateTime();
    message.MessageId = u"bench@example.com"_s;
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(message.Encode());
    return path;
}

// Each iteration one run of `program`, in the environment of this process.
void TimeProcess(benchmark::State &state, const QString &program, const QStringList &arguments, const char *failure)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    TCpuCounter cpu;
    for (auto _ : state) {
        const TRun run = RunProcess(program, arguments, environment);
        if (!run.Ok) {
            Fail(state, failure, run.Errors);
            return;
        }
        state.SetIterationTime(run.Seconds);
        cpu.Add(run);
    }
    cpu.Report(state);
}

void CliSend(benchmark::State &state, int count)
{
    QStringList numbers;
    for (int i = 0; i < count; ++i)
        numbers << Number(i);
    const QStringList arguments = {u"send"_s, u"--to"_s, numbers.join(u"; "_s), u"--text"_s, Text};
    TimeProcess(state, QStringLiteral(PAGORA_CLI_PROGRAM), arguments, "pagora-cli send failed: ");
}

// A process that starts Qt Core and ends at once.
void CliStart(benchmark::State &state)
{
    TimeProcess(state, QStringLiteral(PAGORA_CLI_PROGRAM), {u"--version"_s}, "pagora-cli --version failed: ");
}

void CurlSend(benchmark::State &state, int count)
{
    QStringList arguments;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            arguments << u"--next"_s;
        arguments << u"-sS"_s << u"--url"_s << u"smtp://127.0.0.1:%1/localhost"_s.arg(Server->Port())
                  << u"--mail-from"_s << Login << u"--mail-rcpt"_s << Gateway << u"-T"_s << MailFile(i, count)
                  << u"--user"_s << Login + u':' + Password;
    }
    TimeProcess(state, u"curl"_s, arguments, "curl failed: ");
}

void CliSendOne(benchmark::State &state)
{
    CliSend(state, 1);
}
void CurlSendOne(benchmark::State &state)
{
    CurlSend(state, 1);
}
void CliSendHundred(benchmark::State &state)
{
    CliSend(state, kManyRecipients);
}
void CurlSendHundred(benchmark::State &state)
{
    CurlSend(state, kManyRecipients);
}

BENCHMARK(PagoraFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(EmptyWindowFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(LabelWindowFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(CliStart)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(CliSendOne)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(CurlSendOne)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(CliSendHundred)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(CurlSendHundred)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const TPrivateHome home;
    QTemporaryDir mails;
    MailDir = &mails;

    SmtpTestServer server({.User = Login, .Password = Password});
    if (!server.Start()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.Error()));
        return 1;
    }
    Server = &server;
    // A provider that connects, so that the window starts as it does every day.
    TApplicationSettings::SetConnectionType(static_cast<int>(TProviderCode::SMTP));
    TApplicationSettings::SetSMTPDomain(u"127.0.0.1"_s);
    TApplicationSettings::SetSMTPPort(QString::number(server.Port()));
    TApplicationSettings::SetSMTPUseSSL(false);
    TApplicationSettings::SetSMTPLogin(Login);
    TApplicationSettings::SetSMTPPassword(Password);
    TApplicationSettings::SetSMSGateway(Gateway);

    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter("PagoraFirstPaint", "EmptyWindowFirstPaint",
                            "pagora time to first paint vs an empty 684x528 Qt main window", "ms");
    reporter.UseRealTime();
    reporter.AddCounterRatio("PagoraFirstPaint", "EmptyWindowFirstPaint",
                             "pagora peak memory at first paint vs the same empty window", "peak_MB", "MB");
    reporter.AddRatio("CliSendOne", "CurlSendOne", "pagora-cli send, one recipient, vs one curl SMTP upload");
    reporter.AddRatio("CliSendHundred", "CurlSendHundred",
                      "pagora-cli send, 100 recipients, vs one curl process sending 100 mails (--next)");
    // The same in CPU time, steadier on a busy machine.
    reporter.AddCounterRatio("PagoraFirstPaint", "EmptyWindowFirstPaint", "pagora first paint in CPU time", "cpu_ms",
                             "ms");
    reporter.AddCounterRatio("CliSendOne", "CurlSendOne", "pagora-cli send, one recipient, in CPU time", "cpu_ms",
                             "ms");
    reporter.AddCounterRatio("CliSendHundred", "CurlSendHundred", "pagora-cli send, 100 recipients, in CPU time",
                             "cpu_ms", "ms");
    // The floors under the first two ratios.
    reporter.AddRatio("LabelWindowFirstPaint", "EmptyWindowFirstPaint",
                      "floor: the empty window showing one label vs the empty window");
    reporter.AddRatio("PagoraFirstPaint", "LabelWindowFirstPaint",
                      "pagora first paint vs the window showing one label");
    reporter.AddRatio("CliStart", "CurlSendOne",
                      "floor: pagora-cli --version (Qt Core start) vs one curl SMTP upload, to add to 1");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
