#include "recipients/ResolveAddressString.h"
#include "base/Exception.h"
#include "dialplan/DialPlanManager.h"
#include "settings/ApplicationSettings.h"
#include "support/TempSettingsStore.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::Literals::StringLiterals;

void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

void PrintTo(const TRecipientAddress &address, std::ostream *os)
{
    *os << '(' << address.Number.toStdString() << ", " << address.Name.toStdString() << ')';
}

namespace {

using Addresses = QList<TRecipientAddress>;

TDialPlanManager PrefixPlan(const QString &pattern, const QString &prefix)
{
    TDialPlanManager plan;
    TDialPattern entry;
    entry.SetPatternString(pattern);
    entry.SetRule(std::make_shared<TPrefixRule>(prefix));
    entry.SetEnabled(true);
    entry.SetFinal(true);
    plan.PatternList().append(entry);
    return plan;
}

} // namespace

TEST(ResolveAddressString, SplitsCleansAndChecksEntries)
{
    struct Case
    {
        QString Text;
        Addresses All;
        QStringList Wrong;
    };
    const QList<Case> cases = {
        {QString(), {}, {}},
        {u"123;"_s, {{u"123"_s, {}}}, {}},
        {u"123; "_s, {{u"123"_s, {}}, {QString(), {}}}, {QString()}},
        {u";123"_s, {{QString(), {}}, {u"123"_s, {}}}, {QString()}},
        {u"123,456"_s, {{u"123456"_s, {}}}, {}},
        {u" +49 (170) 123-45.6 "_s, {{u"+49170123456"_s, {}}}, {}},
        {u"*,. :()-#!@$%`&?[]|\\/\"7"_s, {{u"7"_s, {}}}, {}},
        {u"+4"_s, {{u"+4"_s, {}}}, {}},
        {u"+"_s, {{u"+"_s, {}}}, {u"+"_s}},
        {u"++49"_s, {{u"++49"_s, {}}}, {u"++49"_s}},
        {u"12a4"_s, {{u"12a4"_s, {}}}, {u"12a4"_s}},
        {u"12\t34"_s, {{u"12\t34"_s, {}}}, {u"12\t34"_s}},
        {u"\t 12 \x01"_s, {{u"12"_s, {}}}, {}},
        {u" John Smith\t<+49 170/12> x"_s, {{u"+4917012"_s, u"John Smith"_s}}, {}},
        {u"<12>"_s, {{u"12"_s, {}}}, {}},
        {u"John <123"_s, {{u"John <123"_s, {}}}, {u"John <123"_s}},
        {u" 123> John "_s, {{u"123> John"_s, {}}}, {u"123> John"_s}},
        {u"John >123<"_s, {{u"John >123<"_s, {}}}, {u"John >123<"_s}},
        {u"John <>"_s, {{QString(), u"John"_s}}, {u"John <>"_s}},
        {u"1;x;2; y "_s, {{u"1"_s, {}}, {u"x"_s, {}}, {u"2"_s, {}}, {u"y"_s, {}}}, {u"x"_s, u"y"_s}},
    };
    for (const Case &c : cases) {
        const TResolveAddressString parsed(c.Text, TDialPlanManager());
        SCOPED_TRACE(c.Text.toStdString());
        EXPECT_EQ(parsed.AllAddresses(), c.All);
        EXPECT_EQ(parsed.WrongAddresses(), c.Wrong);
        EXPECT_EQ(parsed.IsCorrectAddresses(), c.Wrong.isEmpty());
    }
}

TEST(ResolveAddressString, UniqueAddressesKeepTheFirstNameInTypedOrder)
{
    const TResolveAddressString parsed(u"Anna <12/34>; 12 34; 9; Bob <56>; Carl <9>"_s, TDialPlanManager());
    EXPECT_TRUE(parsed.IsCorrectAddresses());
    EXPECT_EQ(parsed.UniqueAddresses(), (Addresses{{u"1234"_s, u"Anna"_s}, {u"9"_s, {}}, {u"56"_s, u"Bob"_s}}));
    EXPECT_EQ(parsed.AllAddresses().size(), 5);
    EXPECT_EQ(parsed.AllAddresses()[1], (TRecipientAddress{u"1234"_s, {}}));
}

TEST(ResolveAddressString, ConvertsCleanedNumbersWithTheDialPlan)
{
    // The plan sees the number after cleaning, and validity is checked after it.
    const TResolveAddressString parsed(u"0170 123; +49 1; 0x"_s, PrefixPlan(u"0."_s, u"+49"_s));
    EXPECT_EQ(parsed.AllAddresses(), (Addresses{{u"+490170123"_s, {}}, {u"+491"_s, {}}, {u"0x"_s, {}}}));
    EXPECT_EQ(parsed.WrongAddresses(), QStringList{u"0x"_s});

    // A plan that makes a number invalid makes the entry wrong.
    const TResolveAddressString broken(u"Eve <0170>"_s, PrefixPlan(u"0."_s, u"#"_s));
    EXPECT_FALSE(broken.IsCorrectAddresses());
    EXPECT_EQ(broken.WrongAddresses(), QStringList{u"Eve <0170>"_s});
    EXPECT_EQ(broken.AllAddresses(), (Addresses{{u"#0170"_s, u"Eve"_s}}));
}

TEST(ResolveAddressString, ReadsTheDialPlanFileOfTheSettings)
{
    TempSettingsStore store;
    const QString path = TApplicationSettings::GetDialPlan();
    ASSERT_FALSE(path.isEmpty());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));

    // No file: numbers pass unconverted, nothing reported.
    const TResolveAddressString withoutPlan(u"0170"_s);
    EXPECT_EQ(withoutPlan.AllAddresses(), (Addresses{{u"0170"_s, {}}}));
    EXPECT_TRUE(withoutPlan.DialPlanLoadError().isEmpty());

    TDialPlanManager plan = PrefixPlan(u"0."_s, u"+49"_s);
    ASSERT_TRUE(plan.SaveToXml(path));
    const TResolveAddressString withPlan(u"0170"_s);
    EXPECT_EQ(withPlan.AllAddresses(), (Addresses{{u"+490170"_s, {}}}));

    // An invalid pattern reaches the caller as the program's error.
    plan.PatternList()[0].SetPatternString(u"0.)"_s);
    ASSERT_TRUE(plan.SaveToXml(path));
    EXPECT_THROW(TResolveAddressString(u"0170"_s), Exception);

    // A file that is not a dial plan: unconverted, with the reason available.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<Other/>");
    file.close();
    const TResolveAddressString wrongFile(u"0170"_s);
    EXPECT_EQ(wrongFile.AllAddresses(), (Addresses{{u"0170"_s, {}}}));
    EXPECT_EQ(wrongFile.DialPlanLoadError(), u"Wrong file format."_s);
}

TEST(ResolveAddressString, FormatsWrongEntriesForAMessage)
{
    const TResolveAddressString three(u"a;b;c"_s, TDialPlanManager());
    EXPECT_EQ(three.GetWrongAddressAsString(u"\r\n"_s, 15), u"\"a\"\r\n\"b\"\r\n\"c\""_s);
    EXPECT_EQ(three.GetWrongAddressAsString(u", "_s, 0), u"\"a\", \"b\", \"c\""_s);
    EXPECT_EQ(three.GetWrongAddressAsString(u", "_s, 3), u"\"a\", \"b\", \"c\""_s);
    EXPECT_EQ(three.GetWrongAddressAsString(u", "_s, 2), u"\"a\", \"b\", ..."_s);

    QStringList twenty;
    for (int i = 0; i < 20; ++i)
        twenty << u"w%1"_s.arg(i);
    const TResolveAddressString many(twenty.join(u';'), TDialPlanManager());
    const QStringList lines = many.GetWrongAddressAsString(u"\r\n"_s, 15).split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[14], u"\"w14\""_s);
    EXPECT_EQ(lines[15], u"..."_s);

    EXPECT_EQ(TResolveAddressString(u"1"_s, TDialPlanManager()).GetWrongAddressAsString(u"\r\n"_s, 15), QString());
}

TEST(ResolveAddressString, ClearsNumbersOfTheGivenCharacters)
{
    EXPECT_EQ(TResolveAddressString::CleaningSet.size(), 23);
    EXPECT_EQ(TResolveAddressString::GetClearPhoneNumberString(u"+1 (2;3) <4>\ta-b/é"_s), u"+123<4>\tabé"_s);
    EXPECT_EQ(TResolveAddressString::GetClearPhoneNumberString(u"a1é2a"_s, u"aé"_s), u"12"_s);
    EXPECT_EQ(TResolveAddressString::GetClearPhoneNumberString(u"12"_s, QString()), u"12"_s);
}
