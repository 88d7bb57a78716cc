/*
 * Tests TDialPlanManager: translating dial pattern strings into anchored regular expressions,
 * converting a number by running it through the enabled patterns in order, raising a readable
 * error for a pattern that cannot compile, writing and reading the plan as XML, and keeping the
 * current plan when a file is refused. Each matching pattern rewrites the number with its rule,
 * and the next pattern sees the rewritten number; a matching final pattern ends the chain. Helpers
 * build plans from PatternRow values and rules from their constructor arguments.
 */
#include "dialplan/DialPlanManager.h"
#include "base/Exception.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::Literals::StringLiterals;

// Prints QString values in quotes in gtest failure messages.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// One pattern of a test plan; by default a row is non-final and enabled, so most rows give only
// the pattern string and the rule.
struct PatternRow
{
    QString PatternString;
    TDialRulePtr Rule;
    bool Final = false;
    bool Enabled = true;
};

TDialPattern MakePattern(const PatternRow &row)
{
    TDialPattern pattern;
    pattern.SetPatternString(row.PatternString);
    pattern.SetRule(row.Rule);
    pattern.SetFinal(row.Final);
    pattern.SetEnabled(row.Enabled);
    return pattern;
}

// Appends to the list that PatternList returns, in row order, which is the order in which
// ConvertNumber applies the patterns.
TDialPlanManager MakePlan(const QList<PatternRow> &rows)
{
    TDialPlanManager plan;
    for (const PatternRow &row : rows)
        plan.PatternList().append(MakePattern(row));
    return plan;
}

// These rule factories return a shared TDialRulePtr, so a row can build its rule inline.
TDialRulePtr Prefix(const QString &prefix)
{
    return std::make_shared<TPrefixRule>(prefix);
}
TDialRulePtr Insert(int index, const QString &text)
{
    return std::make_shared<TInsertRule>(index, text);
}
TDialRulePtr Delete(int start, int count)
{
    return std::make_shared<TDeleteRule>(start, count);
}
TDialRulePtr Replace(const QString &from, const QString &to)
{
    return std::make_shared<TReplaceRule>(from, to);
}
TDialRulePtr ReplaceFirst(const QString &from, const QString &to)
{
    return std::make_shared<TReplaceFirstRule>(from, to);
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper only returns from the helper, so a failed open stops the write
// but not the calling test.
void WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

TEST(DialPlanManager, TranslatesPatternsIntoAnchoredExpressions)
{
    // The '+' is escaped, x becomes one digit and '.' becomes one or more digits, so "+49x." needs
    // at least two digits after 49.
    EXPECT_EQ(TDialPattern::ToRegularExpression(u"+49x."_s), u"^\\+49\\d\\d+$"_s);
    // Letter case is ignored: x is any digit, z is 1 to 9 and n is 2 to 9, while '*', '$' and '^'
    // are escaped.
    EXPECT_EQ(TDialPattern::ToRegularExpression(u"XzZnN*$^"_s), u"^\\d[1-9][1-9][2-9][2-9]\\*\\$\\^$"_s);
    // Parentheses, alternation, brackets and '?' pass through unchanged as regular-expression
    // syntax.
    EXPECT_EQ(TDialPattern::ToRegularExpression(u"(0|1)[3-5]?"_s), u"^(0|1)[3-5]?$"_s);
    EXPECT_EQ(TDialPattern::ToRegularExpression(QString()), u"^$"_s);
}

TEST(DialPlanManager, ConvertsNumbers)
{
    struct Case
    {
        const char *Title;
        QList<PatternRow> Plan;
        QString Input;
        QString Expected;
    };
    // The chain cases show the order rules. With the first pattern final, "0123456" stops at
    // "+490123456"; without it, the second pattern matches the rewritten "+490123456", and its
    // ReplaceFirst turns "+490" into "+49". A final pattern that does not match, and a disabled
    // one, are passed over.
    const QList<Case> cases = {
        {"empty plan", {}, u"0123"_s, u"0123"_s},
        {"final match stops the chain",
         {{u"0."_s, Prefix(u"+49"_s), true}, {u"+49."_s, ReplaceFirst(u"+490"_s, u"+49"_s)}},
         u"0123456"_s,
         u"+490123456"_s},
        {"later pattern sees the rewritten number",
         {{u"0."_s, Prefix(u"+49"_s), false}, {u"+49."_s, ReplaceFirst(u"+490"_s, u"+49"_s)}},
         u"0123456"_s,
         u"+49123456"_s},
        {"final pattern that does not match lets the chain go on",
         {{u"1."_s, Prefix(u"9"_s), true}, {u"0."_s, Prefix(u"+49"_s)}},
         u"0123"_s,
         u"+490123"_s},
        {"disabled pattern is skipped",
         {{u"0."_s, Prefix(u"+49"_s), true, false}, {u"0."_s, Prefix(u"7"_s)}},
         u"0123"_s,
         u"70123"_s},
        {"xxx needs exactly three digits", {{u"xxx"_s, Prefix(u"+"_s)}}, u"1234"_s, u"1234"_s},
        {"xxx matches three digits", {{u"xxx"_s, Prefix(u"+"_s)}}, u"123"_s, u"+123"_s},
        {"x. needs two digits", {{u"x."_s, Prefix(u"+"_s)}}, u"1"_s, u"1"_s},
        {"x. matches two digits", {{u"x."_s, Prefix(u"+"_s)}}, u"12"_s, u"+12"_s},
        {"Z. is lower-cased and matches 1-9 first", {{u"Z."_s, Prefix(u"+"_s)}}, u"1234"_s, u"+1234"_s},
        {"z. refuses a leading zero", {{u"z."_s, Prefix(u"+"_s)}}, u"0123"_s, u"0123"_s},
        {"n refuses 1", {{u"n."_s, Prefix(u"+"_s)}}, u"1234"_s, u"1234"_s},
        {"n matches 2", {{u"n."_s, Prefix(u"+"_s)}}, u"2234"_s, u"+2234"_s},
        {"plus is literal", {{u"+x"_s, Prefix(u"00"_s)}}, u"+1"_s, u"00+1"_s},
        {"pattern must match the whole number", {{u"12"_s, Prefix(u"+"_s)}}, u"123"_s, u"123"_s},
        {"delete the leading 00", {{u"00."_s, Delete(1, 2)}}, u"004912"_s, u"4912"_s},
        {"delete from position 0 does nothing", {{u"x."_s, Delete(0, 2)}}, u"004912"_s, u"004912"_s},
        {"delete past the end stops at the end", {{u"x."_s, Delete(3, 99)}}, u"12345"_s, u"12"_s},
        {"delete from the last character", {{u"x."_s, Delete(5, 2)}}, u"12345"_s, u"1234"_s},
        {"delete beyond the last character does nothing", {{u"x."_s, Delete(6, 1)}}, u"12345"_s, u"12345"_s},
        {"delete of zero characters does nothing", {{u"x."_s, Delete(1, 0)}}, u"12345"_s, u"12345"_s},
        {"insert at position 3", {{u"x."_s, Insert(3, u"-"_s)}}, u"12345"_s, u"12-345"_s},
        {"insert past the end appends", {{u"x."_s, Insert(10, u"-"_s)}}, u"12345"_s, u"12345-"_s},
        {"insert right after the end appends", {{u"x."_s, Insert(6, u"-"_s)}}, u"12345"_s, u"12345-"_s},
        {"insert before position 1 puts it in front", {{u"x."_s, Insert(0, u"-"_s)}}, u"12345"_s, u"-12345"_s},
        {"replace removes every zero", {{u"x."_s, Replace(u"0"_s, QString())}}, u"10203"_s, u"123"_s},
        {"replace first removes one zero", {{u"x."_s, ReplaceFirst(u"0"_s, QString())}}, u"10203"_s, u"1203"_s},
        {"replace with a longer text", {{u"x."_s, Replace(u"0"_s, u"+49"_s)}}, u"0100"_s, u"+491+49+49"_s},
        {"replace first at the end", {{u"x."_s, ReplaceFirst(u"99"_s, u"1"_s)}}, u"12399"_s, u"1231"_s},
        {"replace ignores letter case", {{u"\\w{1,9}"_s, Replace(u"a"_s, u"1"_s)}}, u"AbA"_s, u"1b1"_s},
        {"replace first ignores letter case", {{u"\\w{1,9}"_s, ReplaceFirst(u"b"_s, u"2"_s)}}, u"aBb"_s, u"a2b"_s},
        {"replace with an empty search text does nothing", {{u"x."_s, Replace(QString(), u"9"_s)}}, u"12"_s, u"12"_s},
    };
    // Delete and Insert count positions from 1. Delete(1, 2) on "004912" removes the two zeros,
    // Delete(0, 2) does nothing, and Delete(5, 2) on "12345" removes only the 5. Insert(3, "-")
    // gives "12-345", position 0 puts the text in front, and any position past the end appends it.
    for (const Case &c : cases) {
        const TDialPlanManager plan = MakePlan(c.Plan);
        // The \w{1,9} pattern passes straight through as a regular expression, so letters can
        // reach the replace rules, which ignore letter case.
        EXPECT_EQ(plan.ConvertNumber(c.Input), c.Expected) << c.Title;
    }
}

TEST(DialPlanManager, InvalidPatternRaisesAReadableError)
{
    // The first pattern matches "0123" and is not final, so ConvertNumber goes on to the second,
    // whose unclosed parenthesis cannot compile.
    TDialPlanManager plan = MakePlan({{u"0."_s, Prefix(u"+49"_s)}, {u"12(x"_s, Prefix(u"+"_s)}});
    for (int attempt = 0; attempt < 2; ++attempt) { // the error is kept, not only raised once
        try {
            plan.ConvertNumber(u"0123"_s);
            FAIL() << "no error for an invalid pattern";
        } catch (const Exception &error) {
            // The message quotes the pattern string as written, not the translated expression.
            EXPECT_TRUE(error.Message().startsWith(u"Dial plan pattern \"12(x\" is not valid: "_s))
                << error.Message().toStdString();
            EXPECT_GT(error.Message().size(), 40); // carries the engine's reason
        }
    }

    // A disabled or unreached invalid pattern is never compiled.
    plan.PatternList()[1].SetEnabled(false);
    EXPECT_EQ(plan.ConvertNumber(u"0123"_s), u"+490123"_s);
    plan.PatternList()[1].SetEnabled(true);
    plan.PatternList()[0].SetFinal(true);
    EXPECT_EQ(plan.ConvertNumber(u"0123"_s), u"+490123"_s);

    // Mending the pattern string drops the failed compilation.
    plan.PatternList()[1].SetPatternString(u"+49x."_s);
    plan.PatternList()[0].SetFinal(false);
    // Both patterns now apply: "0123" becomes "+490123", which the new "+49x." matches, so another
    // "+" goes in front.
    EXPECT_EQ(plan.ConvertNumber(u"0123"_s), u"++490123"_s);
}

TEST(DialPlanManager, WritesTheFileInItsElementAndAttributeOrder)
{
    TDialPlanManager plan;
    // An empty plan writes a self-closing root followed by a newline.
    EXPECT_EQ(plan.ToXmlText(), QByteArray("<DialPlan />\n"));

    // Attributes come as Final, Enabled, then Name, and Name is left out for a pattern with no
    // name set; the switches are written as 1 or 0. A delete rule writes Count before Index, and
    // each level is indented by two more spaces.
    plan = MakePlan({{u"xxxxxxx"_s, Prefix(u"0049"_s), true}, {u"00."_s, Delete(1, 2), false, false}});
    plan.PatternList()[0].SetName(u"Local"_s);
    EXPECT_EQ(plan.ToXmlText(), QByteArray("<DialPlan>\n"
                                           "  <DialPattern Final=\"1\" Enabled=\"1\" Name=\"Local\">\n"
                                           "    <PatternString>xxxxxxx</PatternString>\n"
                                           "    <Rule Type=\"prefix\">\n"
                                           "      <String>0049</String>\n"
                                           "    </Rule>\n"
                                           "  </DialPattern>\n"
                                           "  <DialPattern Final=\"0\" Enabled=\"0\">\n"
                                           "    <PatternString>00.</PatternString>\n"
                                           "    <Rule Type=\"delete\">\n"
                                           "      <Count>2</Count>\n"
                                           "      <Index>1</Index>\n"
                                           "    </Rule>\n"
                                           "  </DialPattern>\n"
                                           "</DialPlan>\n"));
}

TEST(DialPlanManager, FileRoundTripKeepsEveryPatternAndRule)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"DialPlan.xml"_s);
    // The rows hold a blank prefix, a negative insert position with characters that XML must
    // escape, disabled and non-final switches, an empty replacement and an empty pattern string,
    // and each must survive writing and reading.
    TDialPlanManager plan = MakePlan({
        {u"0."_s, Prefix(u" "_s), true, true},
        {u"x{3}"_s, Insert(-2, u"<&\"é>"_s), false, true},
        {u"00."_s, Delete(1, 2), true, false},
        {u"[1-9]."_s, Replace(u"1"_s, QString()), false, false},
        {QString(), ReplaceFirst(u"a"_s, u"b"_s), true, true},
    });
    // Quotes, an ampersand and angle brackets must be escaped inside an XML attribute.
    plan.PatternList()[1].SetName(u"Name with \"quotes\" & <brackets>"_s);
    ASSERT_TRUE(plan.SaveToXml(path)) << plan.LastError().toStdString();

    TDialPlanManager loaded;
    ASSERT_TRUE(loaded.LoadFromXml(path)) << loaded.LastError().toStdString();
    ASSERT_EQ(loaded.PatternList().size(), plan.PatternList().size());
    for (qsizetype i = 0; i < plan.PatternList().size(); ++i) {
        const TDialPattern &want = plan.PatternList()[i];
        const TDialPattern &got = loaded.PatternList()[i];
        EXPECT_EQ(got.Name(), want.Name()) << i;
        EXPECT_EQ(got.PatternString(), want.PatternString()) << i;
        EXPECT_EQ(got.IsFinal(), want.IsFinal()) << i;
        EXPECT_EQ(got.IsEnabled(), want.IsEnabled()) << i;
        ASSERT_TRUE(got.Rule()) << i;
        EXPECT_EQ(got.Rule()->RuleType(), want.Rule()->RuleType()) << i;
        // Rules are compared through RuleType and ConvertToString rather than as objects.
        EXPECT_EQ(got.Rule()->ConvertToString(), want.Rule()->ConvertToString()) << i;
    }
    // Writing the loaded plan again must reproduce the saved file byte for byte.
    EXPECT_EQ(loaded.ToXmlText(), ReadFile(path));
}

TEST(DialPlanManager, LoaderSkipsIncompletePatternsAndDefaultsItsSwitches)
{
    TDialPlanManager plan;
    ASSERT_TRUE(plan.LoadFromXmlText(R"(<?xml version="1.0" encoding="utf-8"?>
<!-- written by hand -->
<DialPlan>
  <DialPattern><PatternString>1.</PatternString><Rule Type="PREFIX"><String>+</String></Rule></DialPattern>
  <Anything Enabled="yes" Final="0" Name="n"><PatternString>2.</PatternString><Rule Type="prefix"/></Anything>
  <DialPattern><Rule Type="prefix"><String>+</String></Rule></DialPattern>
  <DialPattern><PatternString>3.</PatternString></DialPattern>
  <DialPattern><PatternString>4.</PatternString><Rule><String>+</String></Rule></DialPattern>
  <DialPattern><PatternString>5.</PatternString><Rule Type="move"><String>+</String></Rule></DialPattern>
  <DialPattern><PatternString>6.</PatternString><Rule Type="delete"><Index>1</Index></Rule></DialPattern>
  <DialPattern><PatternString>7.</PatternString><Rule Type="delete"><Index>1</Index><Count>x</Count></Rule></DialPattern>
  <DialPattern><PatternString>8.</PatternString><Rule Type="insert"><String>-</String></Rule></DialPattern>
  <DialPattern><PatternString>9.</PatternString><Rule Type="replace"><String>9</String></Rule></DialPattern>
</DialPlan>
)"));
    const QList<TDialPattern> &patterns = plan.PatternList();
    // Three entries are kept: "1.", the child named Anything, which is read like a DialPattern,
    // and "9.". The others are dropped: no pattern string, no rule, a rule with no type or an
    // unknown type, a delete with no numeric Count, and an insert with no Index.
    ASSERT_EQ(patterns.size(), 3);

    EXPECT_EQ(patterns[0].PatternString(), u"1."_s);
    EXPECT_TRUE(patterns[0].IsEnabled());
    // Without attributes, a pattern loads as enabled and final.
    EXPECT_TRUE(patterns[0].IsFinal());
    EXPECT_EQ(patterns[0].Rule()->RuleType(), TDialRuleType::tpPrefix);

    EXPECT_EQ(patterns[1].PatternString(), u"2."_s);
    EXPECT_EQ(patterns[1].Name(), u"n"_s);
    // Enabled="yes" loads as disabled, so that word is not read as a true value.
    EXPECT_FALSE(patterns[1].IsEnabled());
    EXPECT_FALSE(patterns[1].IsFinal());
    EXPECT_EQ(patterns[1].Rule()->ApplyRule(u"2"_s), u"2"_s); // missing String reads as empty

    EXPECT_EQ(patterns[2].PatternString(), u"9."_s);
    EXPECT_EQ(patterns[2].Rule()->ApplyRule(u"919"_s), u"1"_s); // missing ReplaceTo reads as empty

    // Loading replaces the plan, so a root without patterns leaves it empty.
    ASSERT_TRUE(plan.LoadFromXmlText("<DialPlan/>"));
    EXPECT_TRUE(plan.PatternList().isEmpty());
}

TEST(DialPlanManager, RejectedFileKeepsThePlan)
{
    QTemporaryDir dir;
    TDialPlanManager plan = MakePlan({{u"0."_s, Prefix(u"+49"_s)}});
    const QByteArray pattern = "<DialPattern><PatternString>1.</PatternString>"
                               "<Rule Type=\"prefix\"><String>+</String></Rule></DialPattern>";

    // A root with Version="2", a different root name, unclosed XML and no bytes are all refused;
    // the first two give the fixed format message, and the others give some message.
    const QList<std::pair<QByteArray, QString>> rejected = {
        {"<DialPlan Version=\"2\">" + pattern + "</DialPlan>", u"Wrong file format."_s},
        {"<DialPlans>" + pattern + "</DialPlans>", u"Wrong file format."_s},
        {"<DialPlan>" + pattern, QString()}, // not well-formed
        {QByteArray(), QString()},
    };
    for (const auto &[content, message] : rejected) {
        EXPECT_FALSE(plan.LoadFromXmlText(content)) << content.toStdString();
        if (!message.isEmpty())
            EXPECT_EQ(plan.LastError(), message);
        else
            EXPECT_FALSE(plan.LastError().isEmpty());
        // A refused load must leave the earlier one-pattern plan in place.
        ASSERT_EQ(plan.PatternList().size(), 1);
        EXPECT_EQ(plan.PatternList()[0].PatternString(), u"0."_s);
    }

    // A file that cannot be opened is refused the same way, with a message and the plan kept.
    EXPECT_FALSE(plan.LoadFromXml(dir.filePath(u"missing.xml"_s)));
    EXPECT_FALSE(plan.LastError().isEmpty());
    EXPECT_EQ(plan.PatternList().size(), 1);

    // The root's letter case does not matter.
    const QString lowerCase = dir.filePath(u"lower.xml"_s);
    WriteFile(lowerCase, "<dialplan>" + pattern + "</dialplan>");
    ASSERT_TRUE(plan.LoadFromXml(lowerCase));
    ASSERT_EQ(plan.PatternList().size(), 1);
    EXPECT_EQ(plan.PatternList()[0].PatternString(), u"1."_s);

    // Saving into a folder that does not exist fails and sets LastError.
    EXPECT_FALSE(plan.SaveToXml(dir.filePath(u"no/such/folder/plan.xml"_s)));
    EXPECT_FALSE(plan.LastError().isEmpty());
}
