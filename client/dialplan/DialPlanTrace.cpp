/*
 * Runs a number through a list of dial patterns in plan order and records one step for each
 * pattern reached, so that the conversion can be shown line by line. Run carries the number
 * through the rule of each enabled, matching pattern and stops at the first final match. It ends
 * early with an error when matching throws. StoppedAt and Matched read the recorded steps, and
 * Describe and Lines turn them into translated text that closes with the result or the failure.
 */
#include "dialplan/DialPlanTrace.h"

#include "base/Exception.h"
#include "common/Pagora.h"

using namespace Qt::Literals::StringLiterals;

TDialPlanTrace TDialPlanTrace::Run(const QList<TDialPattern> &plan, const QString &phoneNumber)
{
    TDialPlanTrace trace;
    trace.fNumber = phoneNumber;
    // The working copy that each applied rule rewrites; fNumber keeps the input as given.
    QString number = phoneNumber;
    int position = 0;
    for (const TDialPattern &pattern : plan) {
        TDialTraceStep step;
        step.Position = ++position;
        step.PatternString = pattern.PatternString();
        if (pattern.Rule())
            step.RuleText = pattern.Rule()->ConvertToString();
        // A disabled pattern is recorded without calling Matches, so an invalid expression in it
        // cannot end the run.
        if (!pattern.IsEnabled()) {
            step.Outcome = TDialTraceOutcome::Disabled;
            trace.fSteps.append(std::move(step));
            continue;
        }
        bool matches = false;
        try {
            matches = pattern.Matches(number);
        } catch (const Exception &e) {
            // As ConvertNumber: the conversion ends without a result.
            step.Outcome = TDialTraceOutcome::Invalid;
            step.Error = e.Message();
            trace.fError = step.Error;
            trace.fSteps.append(std::move(step));
            // Returning here leaves fResult empty, and the fError set above makes Failed() true.
            return trace;
        }
        if (!matches) {
            step.Outcome = TDialTraceOutcome::NoMatch;
            trace.fSteps.append(std::move(step));
            continue;
        }
        step.Outcome = TDialTraceOutcome::Applied;
        step.Before = number;
        // A matched pattern without a rule still counts as Applied, with Before equal to After.
        if (pattern.Rule())
            number = pattern.Rule()->ApplyRule(number);
        step.After = number;
        step.Stopped = pattern.IsFinal();
        trace.fSteps.append(std::move(step));
        if (pattern.IsFinal())
            break;
    }
    trace.fResult = number;
    return trace;
}

int TDialPlanTrace::StoppedAt() const
{
    for (const TDialTraceStep &step : fSteps) {
        // Run breaks right after a step with Stopped set, so at most one such step exists and it
        // is always the last.
        if (step.Stopped)
            return step.Position;
    }
    return 0;
}

QList<int> TDialPlanTrace::Matched() const
{
    QList<int> positions;
    for (const TDialTraceStep &step : fSteps) {
        if (step.Outcome == TDialTraceOutcome::Applied)
            positions.append(step.Position);
    }
    return positions;
}

QString TDialPlanTrace::Describe(const TDialTraceStep &step)
{
    const QString head = u"%1. \"%2\": "_s.arg(QString::number(step.Position), step.PatternString);
    switch (step.Outcome) {
    case TDialTraceOutcome::Disabled:
        return head + Pagora::tr("disabled, skipped");
    case TDialTraceOutcome::NoMatch:
        return head + Pagora::tr("no match");
    case TDialTraceOutcome::Invalid:
        return head + step.Error;
    case TDialTraceOutcome::Applied:
        break;
    }
    // Only Applied steps reach this point. RuleText is filled only when the pattern has a rule, so
    // empty text means the number passed through unchanged.
    QString line = head;
    if (step.RuleText.isEmpty())
        line += Pagora::tr("matched, no rule: \"%1\" stays").arg(step.Before);
    else
        line += Pagora::tr("%1: \"%2\" -> \"%3\"").arg(step.RuleText, step.Before, step.After);
    if (step.Stopped)
        line += u"; "_s + Pagora::tr("final: the plan stops here");
    return line;
}

QStringList TDialPlanTrace::Lines() const
{
    QStringList lines;
    // One slot for each step plus one for the closing result or failure line.
    lines.reserve(fSteps.size() + 1);
    for (const TDialTraceStep &step : fSteps)
        lines.append(Describe(step));
    if (Failed())
        lines.append(Pagora::tr("No result: the number cannot be converted."));
    else
        lines.append(Pagora::tr("Result: \"%1\"").arg(fResult));
    return lines;
}
