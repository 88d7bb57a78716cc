/*
 * Runs the doctor subcommand. It parses --json and --send-test, then runs the connection check
 * with a callback that prints each step as it finishes. When a test number was given, a send-test
 * step is added: if every earlier step passed, it really sends through RunSendCommand with
 * captured streams; otherwise it is a skipped step. The exit code comes from
 * TConnectionCheck::Passed over all steps, including the send-test step.
 */
#include "app/DoctorCommand.h"

#include "app/SendCommand.h"
#include "common/Pagora.h"
#include "session/ConnectionCheck.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPassed = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

QString Usage()
{
    return Pagora::tr("Usage: pagora-cli doctor [--json] [--send-test NUMBER]\n"
                      "Checks the connection of the chosen provider step by step (settings, dns, tcp, tls,\n"
                      "login, mailbox, gateway) and stops at the first step that fails. One line per step:\n"
                      "STEP, then ok, failed or skipped, then what was found, separated by tabs.\n"
                      "--json prints one JSON object per step (id, status, title, detail).\n"
                      "--send-test NUMBER sends one test SMS to NUMBER once every step passed.\n"
                      "Nothing is sent without --send-test. Exit code 0: every step passed; 1: a step failed.");
}

void Print(QTextStream &out, const TCheckStep &step, bool json)
{
    if (json) {
        // Compact JSON keeps each step on a single line, so the output can be read line by line.
        const QJsonObject object{{u"id"_s, step.Id},
                                 {u"status"_s, TConnectionCheck::StatusName(step.Status)},
                                 {u"title"_s, step.Title},
                                 {u"detail"_s, step.Detail}};
        out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << Qt::endl;
        return;
    }
    // The plain form leaves out the title; only --json carries it.
    out << step.Id << u'\t' << TConnectionCheck::StatusName(step.Status) << u'\t' << step.Detail << Qt::endl;
}

// The send command's whole path (dial plan, requests, history) with the
// test text; its outcome as a step.
TCheckStep SendTest(const QString &number, TMailConnectionPtr connection)
{
    // Empty input and captured output and error streams keep the send command's own messages off
    // the terminal. Only its error text is kept, as the step's detail.
    QString none, sendOut, sendErr;
    QTextStream in(&none), outStream(&sendOut), errStream(&sendErr);
    const int code = RunSendCommand({u"--to"_s, number, u"--text"_s, DoctorTestText()}, in, outStream, errStream,
                                    std::move(connection));
    // The step starts as ok and becomes failed on any non-zero exit code. simplified collapses the
    // send errors' line breaks and runs of blanks into one line.
    TCheckStep step{u"send-test"_s, TConnectionCheck::Title(u"send-test"_s), TCheckStatus::Ok, {}};
    if (code == 0) {
        step.Detail =
            Pagora::tr("The provider accepted the test SMS to %1 and passes it on to the gateway.").arg(number);
    } else {
        step.Status = TCheckStatus::Failed;
        step.Detail = sendErr.simplified();
    }
    return step;
}

} // namespace

QString DoctorTestText()
{
    return Pagora::tr("Pagora connection test: this SMS may be ignored.");
}

int RunDoctorCommand(const QStringList &arguments, QTextStream &out, QTextStream &err, TMailConnectionPtr connection)
{
    bool json = false;
    QString testNumber;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &option = arguments[i];
        if (option == "--help"_L1) {
            out << Usage() << Qt::endl;
            return kPassed;
        }
        if (option == "--json"_L1) {
            json = true;
        } else if (option == "--send-test"_L1) {
            // A value made only of blanks counts as missing, because an empty testNumber is what
            // means that no test was asked for.
            if (i + 1 >= arguments.size() || arguments[i + 1].trimmed().isEmpty()) {
                err << Pagora::tr("The option %1 needs a value.").arg(option) << Qt::endl << Usage() << Qt::endl;
                return kUsage;
            }
            testNumber = arguments[++i];
        } else {
            err << Pagora::tr("Unknown option \"%1\".").arg(option) << Qt::endl << Usage() << Qt::endl;
            return kUsage;
        }
    }

    TConnectionCheck check;
    // Steps are printed through the callback as they finish, not after Run returns.
    QList<TCheckStep> steps = check.Run(nullptr, [&](const TCheckStep &step) { Print(out, step, json); });
    if (!testNumber.isEmpty()) {
        // Sending happens only when Passed holds for the check's steps; otherwise nothing is sent
        // and the step carries the skipped-after-failure text.
        TCheckStep step = TConnectionCheck::Passed(steps)
                              ? SendTest(testNumber, std::move(connection))
                              : TCheckStep{u"send-test"_s, TConnectionCheck::Title(u"send-test"_s),
                                           TCheckStatus::Skipped, TConnectionCheck::SkippedAfterFailure()};
        Print(out, step, json);
        steps.append(step);
    }
    return TConnectionCheck::Passed(steps) ? kPassed : kFailed;
}
