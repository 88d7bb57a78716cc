/*
 * Tests TResolveAddressString. It splits semicolon-separated text into recipient entries and
 * strips the cleaning set's characters from each. It reads an optional "Name <number>" form,
 * converts the number with a dial plan, and marks entries that are no valid number as wrong. The
 * tests also cover the list of unique addresses, how wrong entries are formatted for a message,
 * and how the dial plan is read from the settings' file. Group names are expanded into their
 * members. The PrintTo overloads let gtest print QStrings and addresses readably when an
 * expectation fails.
 */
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

// Lets gtest show a QString as quoted text in failure output.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Prints an address as (number, name), so a mismatched list is readable.
void PrintTo(const TRecipientAddress &address, std::ostream *os)
{
    *os << '(' << address.Number.toStdString() << ", " << address.Name.toStdString() << ')';
}

namespace {

using Addresses = QList<TRecipientAddress>;

// Builds a plan with one enabled, final pattern whose rule puts prefix before the number; as used
// below, PrefixPlan("0.", "+49") turns "0170" into "+490170".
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
    // Empty text yields no entries. A trailing ";" adds nothing, but "123; " and ";123" add an
    // empty entry that is wrong as "". Punctuation is removed, so "123,456" becomes "123456". "+"
    // alone, "++49", letters and an inner tab make an entry wrong. Surrounding blanks and the
    // trailing \x01 are dropped. Text after ">" is ignored, and unbalanced brackets leave the
    // whole entry as its number and make it wrong.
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
        // An empty TDialPlanManager converts nothing and keeps the settings' dial plan file out of
        // these cases.
        const TResolveAddressString parsed(c.Text, TDialPlanManager());
        SCOPED_TRACE(c.Text.toStdString());
        EXPECT_EQ(parsed.AllAddresses(), c.All);
        EXPECT_EQ(parsed.WrongAddresses(), c.Wrong);
        // Checked for every case: the text counts as correct exactly when no entry is wrong.
        EXPECT_EQ(parsed.IsCorrectAddresses(), c.Wrong.isEmpty());
    }
}

TEST(ResolveAddressString, UniqueAddressesKeepTheFirstNameInTypedOrder)
{
    // "12/34" and "12 34" both clean to "1234", so the second is a duplicate and Anna's name
    // stays. "9" is typed before "Carl <9>", so the nameless entry wins and Carl is dropped.
    const TResolveAddressString parsed(u"Anna <12/34>; 12 34; 9; Bob <56>; Carl <9>"_s, TDialPlanManager());
    EXPECT_TRUE(parsed.IsCorrectAddresses());
    EXPECT_EQ(parsed.UniqueAddresses(), (Addresses{{u"1234"_s, u"Anna"_s}, {u"9"_s, {}}, {u"56"_s, u"Bob"_s}}));
    // AllAddresses keeps duplicates, so it still has all 5 entries; only UniqueAddresses drops
    // them.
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
    // The temporary store isolates the settings, so GetDialPlan points at a fresh location; its
    // folder is created so that SaveToXml can write there.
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
    // The plan saved just before is picked up by this new parse with no explicit reload.
    const TResolveAddressString withPlan(u"0170"_s);
    EXPECT_EQ(withPlan.AllAddresses(), (Addresses{{u"+490170"_s, {}}}));

    // An invalid pattern reaches the caller as the program's error.
    plan.PatternList()[0].SetPatternString(u"0.)"_s);
    ASSERT_TRUE(plan.SaveToXml(path));
    // A pattern the plan rejects makes the constructor throw Exception, unlike an unreadable file,
    // which is only reported.
    EXPECT_THROW(TResolveAddressString(u"0170"_s), Exception);

    // A file that is not a dial plan: unconverted, with the reason available.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The XML parses, but its root is no dial plan, so the numbers pass unconverted and
    // DialPlanLoadError explains why.
    file.write("<Other/>");
    file.close();
    const TResolveAddressString wrongFile(u"0170"_s);
    EXPECT_EQ(wrongFile.AllAddresses(), (Addresses{{u"0170"_s, {}}}));
    EXPECT_EQ(wrongFile.DialPlanLoadError(), u"Wrong file format."_s);
}

TEST(ResolveAddressString, FormatsWrongEntriesForAMessage)
{
    const TResolveAddressString three(u"a;b;c"_s, TDialPlanManager());
    // Each wrong entry is quoted and joined with the separator; a limit above the count shows all
    // of them.
    EXPECT_EQ(three.GetWrongAddressAsString(u"\r\n"_s, 15), u"\"a\"\r\n\"b\"\r\n\"c\""_s);
    // A limit of 0 shows all three, and so does a limit of exactly 3; with 2, the first two are
    // followed by "..." as one more item.
    EXPECT_EQ(three.GetWrongAddressAsString(u", "_s, 0), u"\"a\", \"b\", \"c\""_s);
    EXPECT_EQ(three.GetWrongAddressAsString(u", "_s, 3), u"\"a\", \"b\", \"c\""_s);
    EXPECT_EQ(three.GetWrongAddressAsString(u", "_s, 2), u"\"a\", \"b\", ..."_s);

    // 20 wrong entries with a limit of 15 give 15 quoted lines plus one "..." line, 16 in all.
    QStringList twenty;
    for (int i = 0; i < 20; ++i)
        twenty << u"w%1"_s.arg(i);
    const TResolveAddressString many(twenty.join(u';'), TDialPlanManager());
    const QStringList lines = many.GetWrongAddressAsString(u"\r\n"_s, 15).split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[14], u"\"w14\""_s);
    EXPECT_EQ(lines[15], u"..."_s);

    // Without wrong entries the result is an empty string, not merely a list of quotes.
    EXPECT_EQ(TResolveAddressString(u"1"_s, TDialPlanManager()).GetWrongAddressAsString(u"\r\n"_s, 15), QString());
}

TEST(ResolveAddressString, ClearsNumbersOfTheGivenCharacters)
{
    // In "+1 (2;3) <4>\ta-b/é", the blanks, brackets, ";", "-" and "/" are removed, while "<",
    // ">", the tab and the letters stay. A second argument replaces the default set, and an empty
    // set changes nothing.
    EXPECT_EQ(TResolveAddressString::CleaningSet.size(), 23);
    EXPECT_EQ(TResolveAddressString::GetClearPhoneNumberString(u"+1 (2;3) <4>\ta-b/é"_s), u"+123<4>\tabé"_s);
    EXPECT_EQ(TResolveAddressString::GetClearPhoneNumberString(u"a1é2a"_s, u"aé"_s), u"12"_s);
    EXPECT_EQ(TResolveAddressString::GetClearPhoneNumberString(u"12"_s, QString()), u"12"_s);
}

// A name that is no number but a local group's name, in any letter case,
// stands for the group's members, each converted like a typed number; a
// member typed with its name in angle brackets keeps the group's name for it.
// Numbers stay numbers, and a name that is no group stays wrong.
TEST(ResolveAddressString, ExpandsLocalGroupsByName)
{
    // The groups are: "Field team" with a named member, a member typed as "Robert <...>" and a
    // nameless one; "112", whose name is also a valid number; "Office" with no members; and
    // "Broken", which has one invalid member.
    const TRecipientGroups groups({
        TDBGroup(u"Field team"_s, u"1"_s,
                 {TDBContact(u"Ann"_s, u"0171 111"_s), TDBContact(u"Bob"_s, u"Robert <0172/222>"_s),
                  TDBContact(QString(), u"0173 333"_s)}),
        TDBGroup(u"112"_s, u"2"_s, {TDBContact(u"Not me"_s, u"0999"_s)}),
        TDBGroup(u"Office"_s, u"3"_s, {}),
        TDBGroup(u"Broken"_s, u"4"_s, {TDBContact(u"Cy"_s, u"12a4"_s), TDBContact(u"Di"_s, u"0175"_s)}),
    });
    const TDialPlanManager plan = PrefixPlan(u"0."_s, u"+49"_s);

    // "112" parses as a number, so its group is not expanded. " FIELD TEAM " is matched after
    // trimming and in any case, and each member is prefixed by the plan as a typed number would
    // be.
    const TResolveAddressString parsed(u"0172 222; FIELD TEAM ; 112; 0180 5"_s, plan, groups);
    EXPECT_TRUE(parsed.IsCorrectAddresses());
    EXPECT_TRUE(parsed.EmptyGroups().isEmpty());
    EXPECT_EQ(parsed.EmptyGroupsMessage(), QString());
    // The nameless member gets no name, and the group's own name is not used in its place.
    EXPECT_EQ(parsed.AllAddresses(), (Addresses{{u"+490172222"_s, {}},
                                                {u"+490171111"_s, u"Ann"_s},
                                                {u"+490172222"_s, u"Bob"_s},
                                                {u"+490173333"_s, {}},
                                                {u"112"_s, {}},
                                                {u"+4901805"_s, {}}}));
    // The typed number came first: the member with the same number is a
    // duplicate, as any typed twice.
    EXPECT_EQ(parsed.UniqueAddresses().size(), 5);
    EXPECT_EQ(parsed.UniqueAddresses().at(0), (TRecipientAddress{u"+490172222"_s, {}}));

    // "Field team" expands while "Feld team" is neither a group nor a number, so only it is wrong.
    const TResolveAddressString unknown(u"Field team; Feld team"_s, plan, groups);
    EXPECT_FALSE(unknown.IsCorrectAddresses());
    EXPECT_EQ(unknown.WrongAddresses(), QStringList{u"Feld team"_s});
    // Without groups given the name is a wrong number, as it always was.
    EXPECT_EQ(TResolveAddressString(u"Field team"_s, plan).WrongAddresses(), QStringList{u"Field team"_s});

    // "office" and "Office" both name the empty group, which is listed once under its stored
    // spelling; the text is still correct, and only "0171" remains as an address.
    const TResolveAddressString empty(u"office; 0171; Office"_s, plan, groups);
    EXPECT_TRUE(empty.IsCorrectAddresses());
    EXPECT_EQ(empty.EmptyGroups(), QStringList{u"Office"_s});
    EXPECT_EQ(empty.EmptyGroupsMessage(), u"The group \"Office\" has no members."_s);
    EXPECT_EQ(empty.UniqueAddresses().size(), 1);

    // A member that is no valid number is wrong, named with its group.
    const TResolveAddressString broken(u"Broken"_s, plan, groups);
    EXPECT_FALSE(broken.IsCorrectAddresses());
    // The wrong member is reported as "group: name <number>", and both members still count among
    // the unique addresses.
    EXPECT_EQ(broken.WrongAddresses(), QStringList{u"Broken: Cy <12a4>"_s});
    EXPECT_EQ(broken.UniqueAddresses().size(), 2);
}

// The name spelt exactly wins over one differing in letter case only.
TEST(ResolveAddressString, AGroupSpeltExactlyWinsOverOneInOtherLetters)
{
    const TRecipientGroups groups({TDBGroup(u"TEAM"_s, u"1"_s, {TDBContact(u"A"_s, u"111"_s)}),
                                   TDBGroup(u"Team"_s, u"2"_s, {TDBContact(u"B"_s, u"222"_s)})});
    // The exactly spelt "Team" takes B's number. For "team", which matches neither spelling
    // exactly, the result here is TEAM's member A.
    EXPECT_EQ(TResolveAddressString(u"Team"_s, TDialPlanManager(), groups).UniqueAddresses(),
              (Addresses{{u"222"_s, u"B"_s}}));
    EXPECT_EQ(TResolveAddressString(u"team"_s, TDialPlanManager(), groups).UniqueAddresses(),
              (Addresses{{u"111"_s, u"A"_s}}));
}

// A group named many times, with many members, outgrows the table sized for
// the text's entries without losing the first-entry order.
TEST(ResolveAddressString, ManyMembersKeepTheFirstOfEachNumber)
{
    // 500 members numbered 1000 to 1499. "Big; 1499; big" gives 500 + 1 + 500 = 1001 entries, but
    // only 500 unique ones. The first "Big" comes before the typed "1499", so 1499 keeps the name
    // M499 and stays last.
    QList<TDBContact> members;
    for (int i = 0; i < 500; ++i)
        members.append(TDBContact(u"M%1"_s.arg(i), QString::number(1000 + i)));
    const TRecipientGroups groups({TDBGroup(u"Big"_s, u"1"_s, members)});
    const TResolveAddressString parsed(u"Big; 1499; big"_s, TDialPlanManager(), groups);
    EXPECT_TRUE(parsed.IsCorrectAddresses());
    EXPECT_EQ(parsed.AllAddresses().size(), 1001);
    ASSERT_EQ(parsed.UniqueAddresses().size(), 500);
    EXPECT_EQ(parsed.UniqueAddresses().last(), (TRecipientAddress{u"1499"_s, u"M499"_s}));
}
