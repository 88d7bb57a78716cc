/*
 * Tests the dialplan command of pagora-cli. "test" prints how each number passes through the
 * patterns of a dial plan, "check" validates every pattern of a plan file, and bad arguments print
 * the usage. Plans are written into the user data folder of a temporary settings store, where a
 * file named DialPlan.xml becomes the settings' plan. The exit codes seen here are 0 for success,
 * 1 for a file that cannot be loaded and 2 for an invalid pattern or bad arguments. The last test
 * starts the built program itself.
 */
#include "app/DialPlanCommand.h"
#include "settings/ApplicationSettings.h"
#include "settings/TranslationCatalogue.h"
#include "support/TempSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Readable failure output.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Four patterns: the first adds +49 to numbers starting with 0, and the second is disabled. The
// third is final and turns a leading +490 into +49, and the fourth has a delete rule.
const QByteArray kPlan = R"(<DialPlan>
  <DialPattern Final="0"><PatternString>0.</PatternString><Rule Type="prefix"><String>+49</String></Rule></DialPattern>
  <DialPattern Final="0" Enabled="0"><PatternString>x.</PatternString><Rule Type="prefix"><String>9</String></Rule></DialPattern>
  <DialPattern Final="1"><PatternString>+490.</PatternString><Rule Type="replacefirst"><String>+490</String><ReplaceTo>+49</ReplaceTo></Rule></DialPattern>
  <DialPattern><PatternString>+49x.</PatternString><Rule Type="delete"><Index>1</Index><Count>1</Count></Rule></DialPattern>
</DialPlan>
)";

// The second pattern has an unclosed parenthesis, which makes it invalid; the first is valid.
const QByteArray kInvalidPlan = R"(<DialPlan>
  <DialPattern Final="0"><PatternString>x.</PatternString><Rule Type="prefix"><String>+</String></Rule></DialPattern>
  <DialPattern><PatternString>0(.</PatternString><Rule Type="prefix"><String>+49</String></Rule></DialPattern>
</DialPlan>
)";

class DialPlanCommandTest : public ::testing::Test
{
protected:
    // As pagora-cli does: English brings its plural forms.
    DialPlanCommandTest() { TTranslationCatalogue::SetLanguage(u"en"_s); }

    // Creates the user data folder if needed and writes the file there. The QFile closes when it
    // goes out of scope, so the content is on disk before the caller uses the path.
    QString Write(const QString &name, const QByteArray &content)
    {
        QDir().mkpath(store.UserDataDir());
        const QString path = QDir(store.UserDataDir()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    int Run(const QStringList &arguments)
    {
        // Both buffers are cleared so that each run's output is checked on its own.
        out.clear();
        err.clear();
        QTextStream outStream(&out), errStream(&err);
        return RunDialPlanCommand(arguments, outStream, errStream);
    }

    TempSettingsStore store;
    QString out;
    QString err;
};

} // namespace

TEST_F(DialPlanCommandTest, TestPrintsTheTraceOneStepALine)
{
    const QString path = Write(u"plan.xml"_s, kPlan);
    // For "0171 234-567" the space and hyphen are removed first, step 1 adds the prefix, and step
    // 3 is final, so step 4 is never listed. "555" has nothing to clean, so no cleaning line
    // appears, and it matches no pattern, so it comes out unchanged.
    EXPECT_EQ(Run({u"test"_s, u"--file"_s, path, u"0171 234-567"_s, u"555"_s}), 0) << err.toStdString();
    EXPECT_EQ(out, uR"(Number "0171 234-567"
  Cleaned of punctuation: "0171234567"
  1. "0.": Add prefix: "+49": "0171234567" -> "+490171234567"
  2. "x.": disabled, skipped
  3. "+490.": Replace the first occurrence of "+490" with "+49": "+490171234567" -> "+49171234567"; final: the plan stops here
  Result: "+49171234567"
Number "555"
  1. "0.": no match
  2. "x.": disabled, skipped
  3. "+490.": no match
  4. "+49x.": no match
  Result: "555"
)"_s);
    EXPECT_TRUE(err.isEmpty());
}

TEST_F(DialPlanCommandTest, TestUsesThePlanOfTheSettings)
{
    // No file yet: an empty plan, as when sending.
    EXPECT_EQ(Run({u"test"_s, u"0171"_s}), 0);
    // Without a plan file the number comes out as given, and no steps are listed.
    EXPECT_EQ(out, u"Number \"0171\"\n  Result: \"0171\"\n"_s);

    // Writing DialPlan.xml into the user data folder is enough for the settings to name it. "0171"
    // then gets +49 from step 1 and loses the 0 in step 3, giving +49171.
    Write(u"DialPlan.xml"_s, kPlan);
    ASSERT_EQ(TApplicationSettings::GetDialPlan(), QDir(store.UserDataDir()).filePath(u"DialPlan.xml"_s));
    EXPECT_EQ(Run({u"test"_s, u"0171"_s}), 0);
    EXPECT_TRUE(out.endsWith(u"  Result: \"+49171\"\n"_s)) << out.toStdString();
}

TEST_F(DialPlanCommandTest, TestSaysWhenSendingWouldRefuseTheResult)
{
    const QString path = Write(u"plan.xml"_s, kPlan);
    // A result with a letter is flagged as one that sending would refuse, yet the exit code stays
    // 0; "+49 171" gets no such line.
    EXPECT_EQ(Run({u"test"_s, u"--file"_s, path, u"0171x"_s}), 0);
    EXPECT_TRUE(out.endsWith(u"  Result: \"0171x\"\n"
                             u"  This is not a valid phone number: sending would refuse it.\n"_s))
        << out.toStdString();
    EXPECT_EQ(Run({u"test"_s, u"--file"_s, path, u"+49 171"_s}), 0);
    EXPECT_FALSE(out.contains(u"not a valid phone number"_s)) << out.toStdString();
}

TEST_F(DialPlanCommandTest, TestStopsAtAnInvalidPatternWithExitCode2)
{
    const QString path = Write(u"bad.xml"_s, kInvalidPlan);
    // The trace stops at the invalid second pattern, names it with the parser's reason and ends
    // without a result.
    EXPECT_EQ(Run({u"test"_s, u"--file"_s, path, u"0171"_s}), 2);
    EXPECT_TRUE(out.contains(u"  2. \"0(.\": Dial plan pattern \"0(.\" is not valid: "_s)) << out.toStdString();
    EXPECT_TRUE(out.endsWith(u"  No result: the number cannot be converted.\n"_s)) << out.toStdString();
}

TEST_F(DialPlanCommandTest, CheckNamesEachInvalidPatternWithExitCode2)
{
    const QString good = Write(u"plan.xml"_s, kPlan);
    EXPECT_EQ(Run({u"check"_s, good}), 0);
    // A valid plan gives one summary line with the pattern count.
    EXPECT_EQ(out, good + u": 4 patterns, all valid.\n"_s);

    const QString bad = Write(u"bad.xml"_s, kInvalidPlan);
    EXPECT_EQ(Run({u"check"_s, bad}), 2);
    // One line per invalid pattern with its position, then the summary.
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << out.toStdString();
    EXPECT_TRUE(
        lines[0].startsWith(u"Position 2: Dial plan pattern \"0(.\" is not valid: missing closing parenthesis"_s))
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], bad + u": 1 of 2 patterns are not valid."_s);

    // One pattern is one, not "1 patterns".
    const QString one = Write(u"one.xml"_s, R"(<DialPlan>
  <DialPattern><PatternString>0(.</PatternString><Rule Type="prefix"><String>+49</String></Rule></DialPattern>
</DialPlan>
)");
    EXPECT_EQ(Run({u"check"_s, one}), 2);
    EXPECT_TRUE(out.endsWith(one + u": 1 of 1 pattern is not valid.\n"_s)) << out.toStdString();
    const QString single = Write(u"single.xml"_s, R"(<DialPlan>
  <DialPattern><PatternString>0.</PatternString><Rule Type="prefix"><String>+49</String></Rule></DialPattern>
</DialPlan>
)");
    // A single valid pattern is counted in the singular too.
    EXPECT_EQ(Run({u"check"_s, single}), 0);
    EXPECT_EQ(out, single + u": 1 pattern, valid.\n"_s);
}

TEST_F(DialPlanCommandTest, CheckOfTheSettingsPlanAndOfFilesThatCannotBeRead)
{
    // With no plan file in the settings, check says so and still exits with 0.
    EXPECT_EQ(Run({u"check"_s}), 0);
    EXPECT_TRUE(out.startsWith(u"There is no dial plan file"_s)) << out.toStdString();

    Write(u"DialPlan.xml"_s, kInvalidPlan);
    // An invalid settings plan gives 2, as a named file does.
    EXPECT_EQ(Run({u"check"_s}), 2);

    // A missing file cannot be loaded: exit code 1 and the reason on standard error.
    EXPECT_EQ(Run({u"check"_s, QDir(store.Root()).filePath(u"missing.xml"_s)}), 1);
    EXPECT_TRUE(err.startsWith(u"Cannot load dial plan. "_s)) << err.toStdString();

    // A Version attribute of 2 is refused as a wrong file format.
    const QString wrong = Write(u"wrong.xml"_s, "<DialPlan Version=\"2\"></DialPlan>");
    EXPECT_EQ(Run({u"check"_s, wrong}), 1);
    EXPECT_TRUE(err.startsWith(u"Cannot load dial plan. Wrong file format."_s)) << err.toStdString();
}

TEST_F(DialPlanCommandTest, RefusesBadArguments)
{
    // Each list is a usage error: no subcommand, test without a number, --file without a path,
    // check with two files, and an unknown subcommand.
    for (const QStringList &arguments : {QStringList{}, QStringList{u"test"_s}, QStringList{u"test"_s, u"--file"_s},
                                         QStringList{u"check"_s, u"a"_s, u"b"_s}, QStringList{u"run"_s}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        EXPECT_EQ(Run(arguments), 2);
        EXPECT_TRUE(err.startsWith(u"Usage: pagora-cli dialplan"_s));
    }
    // --help prints the same usage to standard output and exits with 0.
    EXPECT_EQ(Run({u"--help"_s}), 0);
    EXPECT_TRUE(out.startsWith(u"Usage: pagora-cli dialplan"_s));
}

// The program itself: an unknown command is named before the usage, and the
// English plural forms come with the program.
TEST_F(DialPlanCommandTest, TheProgramNamesAnUnknownCommandAndCountsInProperEnglish)
{
    QProcess cli;
    // "dialplam" is no known command, so the program exits non-zero and names it before the usage.
    cli.start(QStringLiteral(PAGORA_CLI_PATH), {u"dialplam"_s, u"check"_s});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_NE(cli.exitCode(), 0);
    const QString error = QString::fromUtf8(cli.readAllStandardError());
    EXPECT_TRUE(error.startsWith(u"Unknown command \"dialplam\".\nUsage: pagora-cli"_s)) << error.toStdString();

    const QString single = Write(u"single.xml"_s, R"(<DialPlan>
  <DialPattern><PatternString>0.</PatternString><Rule Type="prefix"><String>+49</String></Rule></DialPattern>
</DialPlan>
)");
    // The same QProcess is started again once the first run has finished; a single valid pattern
    // prints in the singular, as in the in-process check.
    cli.start(QStringLiteral(PAGORA_CLI_PATH), {u"dialplan"_s, u"check"_s, single});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(cli.readAllStandardOutput()), single + u": 1 pattern, valid.\n"_s);
}
