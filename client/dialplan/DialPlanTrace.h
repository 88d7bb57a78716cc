#pragma once

#include "dialplan/DialPattern.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the plan did to one pattern it reached, in plan order.
enum class TDialTraceOutcome {
    Disabled, // switched off: skipped without looking at the number
    NoMatch,  // the number does not match the pattern
    Applied,  // matched: the rule (if any) rewrote Before into After
    Invalid,  // the pattern is not a valid expression: the conversion fails here
};

struct TDialTraceStep
{
    int Position = 0; // 1-based place in the plan
    QString PatternString;
    QString RuleText; // the rule's ConvertToString(); empty for a pattern without rule
    TDialTraceOutcome Outcome = TDialTraceOutcome::NoMatch;
    QString Before; // Applied: the number before and after the rule
    QString After;
    bool Stopped = false; // Applied by a final pattern: no later pattern is tried
    QString Error;        // Invalid: the readable error that ConvertNumber would throw
};

// The conversion of one number through a plan, step by step, for the dial
// plan editor's test field and "pagora-cli dialplan test". It takes the same
// decisions as TDialPlanManager::ConvertNumber: the Result is what that
// returns, and where that throws, Error holds the message instead.
// Patterns after a final match or an invalid pattern are not reached and get
// no step.
class TDialPlanTrace
{
public:
    static TDialPlanTrace Run(const QList<TDialPattern> &plan, const QString &phoneNumber);

    const QString &Number() const { return fNumber; }
    const QList<TDialTraceStep> &Steps() const { return fSteps; }
    // The converted number; empty when Failed().
    const QString &Result() const { return fResult; }
    bool Failed() const { return !fError.isEmpty(); }
    const QString &Error() const { return fError; }
    // The position of the final pattern that ended the run; 0 when none did.
    int StoppedAt() const;
    // 1-based positions of the patterns whose rule was applied, in order.
    QList<int> Matched() const;

    // One translated line for a step: "2. "0.": Add prefix: "+49": "0171" -> "+490171"".
    static QString Describe(const TDialTraceStep &step);
    // Describe() for every step, then the result line (or the failure).
    QStringList Lines() const;

private:
    QString fNumber;
    QList<TDialTraceStep> fSteps;
    QString fResult;
    QString fError;
};
