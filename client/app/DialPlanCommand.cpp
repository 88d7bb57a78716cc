/*
 * Runs the dialplan subcommand in one of two modes. test loads a plan, cleans each number as the
 * recipient parser does, prints the trace of the plan's patterns over it, and then checks the
 * result the way sending would. check loads a plan and prints each pattern whose PatternError is
 * not empty. Both modes share LoadPlan. It falls back to the DialPlan setting and treats a missing
 * settings file as an empty plan, but a named file that cannot be loaded as a failure with exit
 * code 1.
 */
#include "app/DialPlanCommand.h"

#include "common/Pagora.h"
#include "dialplan/DialPlanManager.h"
#include "dialplan/DialPlanTrace.h"
#include "recipients/ResolveAddressString.h"
#include "settings/ApplicationSettings.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDone = 0;
constexpr int kLoadFailed = 1;
constexpr int kInvalid = 2;

QString Usage()
{
    return Pagora::tr("Usage: pagora-cli dialplan test [--file FILE] NUMBER...\n"
                      "       pagora-cli dialplan check [FILE]\n"
                      "Without a file, the dial plan of the settings is used.");
}

int BadArguments(QTextStream &err)
{
    err << Usage() << Qt::endl;
    return kInvalid;
}

// Loads the named file, or the settings' plan when none is named; the
// settings' file may be missing (an empty plan, as when sending), a named
// one may not.
bool LoadPlan(const QString &named, TDialPlanManager &plan, QString &path, QTextStream &err)
{
    // For example, with no --file and a setting that names a file that does not exist, this
    // returns true and leaves the plan empty, so test runs against no patterns.
    path = named.isEmpty() ? TApplicationSettings::GetDialPlan() : named;
    if (named.isEmpty() && (path.isEmpty() || !QFileInfo::exists(path)))
        return true;
    if (plan.LoadFromXml(path))
        return true;
    // The error line ends with the path, so the user sees which file could not be loaded.
    err << Pagora::tr("Cannot load dial plan. ") << plan.LastError() << u" ("_s << path << u')' << Qt::endl;
    return false;
}

int Test(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QString file;
    QStringList numbers;
    // --file may appear anywhere among the numbers, and a later one replaces an earlier one. Every
    // other word counts as a number, even one that starts with "--".
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--file"_L1) {
            if (i + 1 >= arguments.size())
                return BadArguments(err);
            file = arguments[++i];
        } else {
            numbers.append(arguments[i]);
        }
    }
    if (numbers.isEmpty())
        return BadArguments(err);

    TDialPlanManager plan;
    QString path;
    if (!LoadPlan(file, plan, path, err))
        return kLoadFailed;

    int result = kDone;
    for (const QString &typed : numbers) {
        out << Pagora::tr("Number \"%1\"").arg(typed) << Qt::endl;
        // The typed text is trimmed before cleaning but compared untrimmed below, so surrounding
        // blanks alone are enough to print the cleaned line.
        const QString cleaned = TResolveAddressString::GetClearPhoneNumberString(typed.trimmed());
        if (cleaned != typed)
            out << u"  "_s << Pagora::tr("Cleaned of punctuation: \"%1\"").arg(cleaned) << Qt::endl;
        const TDialPlanTrace trace = TDialPlanTrace::Run(plan.PatternList(), cleaned);
        for (const QString &line : trace.Lines())
            out << u"  "_s << line << Qt::endl;
        // A failed trace sets exit code 2 but the loop goes on, so every number is shown. The
        // validity note is printed only after a trace that did not fail, and it leaves the exit
        // code unchanged.
        if (trace.Failed())
            result = kInvalid;
        // What sending makes of it: the same cleaning and plan, then the check
        // that refuses anything but digits after an optional "+".
        else if (!TResolveAddressString(cleaned, plan).IsCorrectAddresses())
            out << u"  "_s << Pagora::tr("This is not a valid phone number: sending would refuse it.") << Qt::endl;
    }
    return result;
}

int Check(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // At most one file name may follow check.
    if (arguments.size() > 1)
        return BadArguments(err);
    const QString named = arguments.value(0);
    TDialPlanManager plan;
    QString path;
    if (!LoadPlan(named, plan, path, err))
        return kLoadFailed;
    // Repeats LoadPlan's fallback test to tell an absent settings file apart from a loaded plan;
    // the absent file is reported with exit code 0.
    if (named.isEmpty() && (path.isEmpty() || !QFileInfo::exists(path))) {
        out << Pagora::tr("There is no dial plan file (%1): numbers are sent as typed.").arg(path) << Qt::endl;
        return kDone;
    }

    int invalid = 0;
    const QList<TDialPattern> &patterns = plan.PatternList();
    // Positions are counted from 1 in the output, so the third pattern is reported as "Position
    // 3".
    for (qsizetype i = 0; i < patterns.size(); ++i) {
        const QString error = patterns[i].PatternError();
        if (error.isEmpty())
            continue;
        ++invalid;
        out << Pagora::tr("Position %1: %2").arg(QString::number(i + 1), error) << Qt::endl;
    }
    // %n is the count that picks the plural form; %1 and %2 follow in one call.
    const int count = int(patterns.size());
    // For example, 5 patterns with 2 invalid print "PATH: 2 of 5 pattern(s) are not valid." and
    // return 2.
    if (invalid > 0) {
        out << Pagora::tr("%1: %2 of %n pattern(s) are not valid.", nullptr, count).arg(path, QString::number(invalid))
            << Qt::endl;
        return kInvalid;
    }
    out << Pagora::tr("%1: %n pattern(s), all valid.", nullptr, count).arg(path) << Qt::endl;
    return kDone;
}

} // namespace

int RunDialPlanCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (arguments.isEmpty())
        return BadArguments(err);
    // --help anywhere in the arguments wins over the subcommand.
    if (arguments.contains("--help"_L1)) {
        out << Usage() << Qt::endl;
        return kDone;
    }
    const QString &command = arguments.first();
    // mid(1) drops the subcommand word, so each mode sees only its own arguments.
    if (command == "test"_L1)
        return Test(arguments.mid(1), out, err);
    if (command == "check"_L1)
        return Check(arguments.mid(1), out, err);
    return BadArguments(err);
}
