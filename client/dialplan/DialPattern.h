#pragma once

#include "dialplan/DialRule.h"

#include <QList>
#include <QString>

#include <memory>

// One entry of the dial plan: a wildcard pattern that a number must match as
// a whole, the rule applied to a matching number, and two switches.
//
// Pattern characters: "x" any digit, "z" 1-9, "n" 2-9, "." one or more
// digits; "+", "*", "$" and "^" stand for themselves; everything else is
// regular-expression syntax (PCRE). The pattern is lower-cased first.
//
// The expression is compiled on the first match and kept until the pattern
// string changes, so a plan compiles each pattern once however many numbers
// it converts. The cache makes matching unsafe to share between threads: use
// one plan per thread. Copies share nothing but the rule.
class TDialPattern
{
public:
    TDialPattern();
    ~TDialPattern();
    TDialPattern(const TDialPattern &other);
    TDialPattern &operator=(const TDialPattern &other);
    TDialPattern(TDialPattern &&other) noexcept;
    TDialPattern &operator=(TDialPattern &&other) noexcept;

    const QString &Name() const { return fName; }
    void SetName(const QString &name) { fName = name; }

    const QString &PatternString() const { return fPatternString; }
    void SetPatternString(const QString &patternString);

    // Null for a new pattern; a matching number then stays as it is.
    const TDialRulePtr &Rule() const { return fRule; }
    void SetRule(TDialRulePtr rule) { fRule = std::move(rule); }

    bool IsEnabled() const { return fIsEnabled; }
    void SetEnabled(bool enabled) { fIsEnabled = enabled; }

    bool IsFinal() const { return fIsFinal; }
    void SetFinal(bool final) { fIsFinal = final; }

    // Whether the whole number matches. Throws Exception, naming the pattern,
    // when the pattern is not a valid expression or the engine gives up.
    bool Matches(const QString &phoneNumber) const;

    // Why the pattern cannot match anything, as Matches would throw it
    // ("Dial plan pattern "(" is not valid: ..."); empty for a valid pattern.
    // Compiles the pattern (and keeps it) without matching a number.
    QString PatternError() const;

    // Rewrites a matching number with the rule. Returns whether the next
    // pattern is to be tried: true on no match, otherwise !IsFinal().
    // Throws as Matches does.
    bool OperateString(QString &phoneNumber) const;

    // The anchored PCRE expression of a pattern string: "+49x." -> "^\+49\d\d+$".
    static QString ToRegularExpression(const QString &patternString);
    // The pattern language above in the user's words, with examples.
    static QString PatternLanguageHelp();

private:
    friend class TDialPlanManager;
    // The conversion of a whole plan; here, so that the matching inlines
    // into the loop over the patterns.
    static QString RunPlan(const QList<TDialPattern> &plan, QString phoneNumber);

    class TCompiled;
    const TCompiled &Compiled() const;

    QString fName;
    QString fPatternString;
    TDialRulePtr fRule;
    bool fIsEnabled = false;
    bool fIsFinal = false;
    mutable std::unique_ptr<TCompiled> fCompiled;
};
