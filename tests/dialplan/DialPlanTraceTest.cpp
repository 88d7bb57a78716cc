/*
 * Checks that TDialPlanTrace::Run walks an ordered pattern list over one number and records, for
 * each pattern, whether it was disabled, did not match, was applied or was invalid, with the text
 * before and after each applied rule. A run ends after an applied final pattern or at the first
 * enabled invalid one. Its result must equal TDialPlanManager::ConvertNumber on the same list,
 * including the error text when conversion throws. The last test checks validation on its own,
 * through PatternError and PatternErrors.
 */
#include "dialplan/DialPlanTrace.h"
#include "base/Exception.h"
#include "dialplan/DialPlanManager.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::Literals::StringLiterals;

// Lets googletest show QString values in failure messages as quoted text.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Builds one list entry; enabled defaults to true, so only the disabled cases pass the fourth
// argument.
TDialPattern MakePattern(const QString &patternString, TDialRulePtr rule, bool final, bool enabled = true)
{
    TDialPattern pattern;
    pattern.SetPatternString(patternString);
    pattern.SetRule(std::move(rule));
    pattern.SetFinal(final);
    pattern.SetEnabled(enabled);
    return pattern;
}

// Three rules, the third final, and a fourth that the final one keeps away.
QList<TDialPattern> ThreeRulesWithAFinalOne()
{
    // Traces number patterns from one in this order: with the disabled "x." third, the final
    // "+49x." is fourth and "+." fifth.
    return {
        MakePattern(u"0."_s, std::make_shared<TPrefixRule>(u"+49"_s), false),
        MakePattern(u"+490."_s, std::make_shared<TReplaceFirstRule>(u"+490"_s, u"+49"_s), false),
        MakePattern(u"x."_s, std::make_shared<TPrefixRule>(u"9"_s), false, false),
        MakePattern(u"+49x."_s, std::make_shared<TInsertRule>(6, u"-"_s), true),
        MakePattern(u"+."_s, std::make_shared<TDeleteRule>(1, 1), true),
    };
}

} // namespace

TEST(DialPlanTrace, FollowsANumberThroughThreeRulesUpToTheFinalOne)
{
    const TDialPlanTrace trace = TDialPlanTrace::Run(ThreeRulesWithAFinalOne(), u"0171234567"_s);

    ASSERT_FALSE(trace.Failed());
    EXPECT_EQ(trace.Number(), u"0171234567"_s);
    EXPECT_EQ(trace.Result(), u"+4917-1234567"_s);
    // Matched and StoppedAt count from one; the disabled third pattern is left out of Matched, and
    // StoppedAt names the final pattern that ended the run.
    EXPECT_EQ(trace.Matched(), (QList<int>{1, 2, 4}));
    EXPECT_EQ(trace.StoppedAt(), 4);
    // The fifth pattern is never reached.
    ASSERT_EQ(trace.Steps().size(), 4);

    const QList<TDialTraceStep> &steps = trace.Steps();
    EXPECT_EQ(steps[0].Outcome, TDialTraceOutcome::Applied);
    EXPECT_EQ(steps[0].Before, u"0171234567"_s);
    // Pattern 1 puts "+49" in front, then pattern 2 turns the leading "+490" back into "+49"; each
    // step's After is the next step's Before.
    EXPECT_EQ(steps[0].After, u"+490171234567"_s);
    EXPECT_FALSE(steps[0].Stopped);
    EXPECT_EQ(steps[1].Before, u"+490171234567"_s);
    EXPECT_EQ(steps[1].After, u"+49171234567"_s);
    EXPECT_EQ(steps[2].Outcome, TDialTraceOutcome::Disabled);
    // Position 6 inserts before the sixth character: "+4917" stays, then "-", then "1234567".
    EXPECT_EQ(steps[3].Before, u"+49171234567"_s);
    EXPECT_EQ(steps[3].After, u"+4917-1234567"_s);
    EXPECT_TRUE(steps[3].Stopped);

    // One line per step with the rule's description and before and after text, then a closing
    // Result line; a final step adds that the plan stops.
    EXPECT_EQ(
        trace.Lines(),
        (QStringList{
            uR"(1. "0.": Add prefix: "+49": "0171234567" -> "+490171234567")"_s,
            uR"(2. "+490.": Replace the first occurrence of "+490" with "+49": "+490171234567" -> "+49171234567")"_s,
            uR"(3. "x.": disabled, skipped)"_s,
            uR"(4. "+49x.": Insert "-" in position 6: "+49171234567" -> "+4917-1234567"; final: the plan stops here)"_s,
            uR"(Result: "+4917-1234567")"_s,
        }));
}

TEST(DialPlanTrace, ShowsPatternsThatDoNotMatchAndANumberLeftAlone)
{
    const TDialPlanTrace trace = TDialPlanTrace::Run(ThreeRulesWithAFinalOne(), u"12"_s);
    EXPECT_EQ(trace.Result(), u"12"_s);
    // StoppedAt 0 means no final pattern applied, so all five steps are kept and the number comes
    // back unchanged.
    EXPECT_EQ(trace.StoppedAt(), 0);
    EXPECT_TRUE(trace.Matched().isEmpty());
    ASSERT_EQ(trace.Steps().size(), 5);
    EXPECT_EQ(trace.Steps()[0].Outcome, TDialTraceOutcome::NoMatch);
    EXPECT_EQ(trace.Lines().constFirst(), uR"(1. "0.": no match)"_s);
    EXPECT_EQ(trace.Lines().constLast(), uR"(Result: "12")"_s);

    EXPECT_TRUE(TDialPlanTrace::Run({}, u"5"_s).Steps().isEmpty());
    EXPECT_EQ(TDialPlanTrace::Run({}, u"5"_s).Result(), u"5"_s);
}

TEST(DialPlanTrace, GivesTheSameResultAsTheConversion)
{
    TDialPlanManager plan;
    plan.PatternList() = ThreeRulesWithAFinalOne();
    plan.PatternList().append(MakePattern(u"z."_s, std::make_shared<TReplaceRule>(u"1"_s, u"7"_s), false));
    for (const QString &number : {u"0171234567"_s, u"+4930123"_s, u"1231"_s, u"+1"_s, u""_s, u"00"_s, u"abc"_s}) {
        SCOPED_TRACE(number.toStdString());
        const TDialPlanTrace trace = TDialPlanTrace::Run(plan.PatternList(), number);
        EXPECT_EQ(trace.Result(), plan.ConvertNumber(number));
    }
}

TEST(DialPlanTrace, AnInvalidPatternEndsTheRunWithTheConversionsError)
{
    QList<TDialPattern> patterns = ThreeRulesWithAFinalOne();
    // A disabled invalid pattern is skipped, as the conversion skips it.
    patterns.insert(0, MakePattern(u"[0"_s, std::make_shared<TPrefixRule>(u"1"_s), false, false));
    // Index 2 is just after "0.", so for "0171" the run goes disabled, applied, invalid: three
    // steps, the invalid one at position 3.
    patterns.insert(2, MakePattern(u"(0."_s, std::make_shared<TPrefixRule>(u"1"_s), false));

    const TDialPlanTrace trace = TDialPlanTrace::Run(patterns, u"0171"_s);
    ASSERT_TRUE(trace.Failed());
    EXPECT_TRUE(trace.Result().isEmpty());
    ASSERT_EQ(trace.Steps().size(), 3);
    EXPECT_EQ(trace.Steps()[0].Outcome, TDialTraceOutcome::Disabled);
    EXPECT_EQ(trace.Steps()[2].Outcome, TDialTraceOutcome::Invalid);
    EXPECT_EQ(trace.Steps()[2].Position, 3);

    TDialPlanManager plan;
    plan.PatternList() = patterns;
    try {
        plan.ConvertNumber(u"0171"_s);
        ADD_FAILURE() << "no exception";
    } catch (const Exception &e) {
        // The trace's Error must carry exactly the message the conversion throws.
        EXPECT_EQ(trace.Error(), e.Message());
    }
    EXPECT_TRUE(trace.Error().startsWith(u"Dial plan pattern \"(0.\" is not valid: "_s)) << trace.Error().toStdString();
    EXPECT_EQ(trace.Lines().constLast(), u"No result: the number cannot be converted."_s);
}

TEST(DialPlanPattern, TellsWhyAPatternIsInvalidWithoutANumber)
{
    EXPECT_TRUE(MakePattern(u"+49x."_s, nullptr, true).PatternError().isEmpty());
    EXPECT_TRUE(MakePattern(u"(0|1)x{2}"_s, nullptr, true).PatternError().isEmpty());
    const QString error = MakePattern(u"0(."_s, nullptr, true).PatternError();
    EXPECT_TRUE(error.startsWith(u"Dial plan pattern \"0(.\" is not valid: "_s)) << error.toStdString();
    EXPECT_TRUE(error.contains(u"parenthesis"_s)) << error.toStdString();

    TDialPlanManager plan;
    // "[1" is reported though disabled, unlike in a run, which skips it; valid patterns add
    // nothing, so two errors remain, in list order.
    plan.PatternList() = {MakePattern(u"x."_s, nullptr, true), MakePattern(u"[1"_s, nullptr, true, false),
                          MakePattern(u"0."_s, nullptr, true), MakePattern(u"*("_s, nullptr, true)};
    const QStringList errors = plan.PatternErrors();
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].startsWith(u"Dial plan pattern \"[1\""_s));
    EXPECT_TRUE(errors[1].startsWith(u"Dial plan pattern \"*(\""_s));
    // Changing the string forgets the old verdict.
    plan.PatternList()[1].SetPatternString(u"[1]"_s);
    EXPECT_EQ(plan.PatternErrors().size(), 1);
}
