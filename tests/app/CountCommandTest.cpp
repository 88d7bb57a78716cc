/*
 * Runs the count command on a table of argument lists and compares its exit code and exact
 * standard output. On success it prints four key=value lines: encoding, segments, units and the
 * characters that forced UCS-2, with a no-break space given as U+00A0. Usage errors return 2 and
 * write to standard error only.
 */
#include "app/CountCommand.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Readable failure output.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

TEST(CountCommand, PrintsEncodingSegmentsAndCulprits)
{
    // 161 GSM-7 characters are one more than a single segment holds, so two segments. In "UCS-2
    // culprits" the six characters give six units.
    const struct
    {
        const char *name;
        QStringList arguments;
        QString input;
        int code;
        QString out;
    } cases[] = {
        {"GSM-7",
         {u"--text"_s, QString(161, u'a')},
         {},
         0,
         u"encoding=GSM-7\nsegments=2\nunits=161\nucs2-because-of=\n"_s},
        {"UCS-2 culprits",
         {u"--text"_s, u"“Hi”\u00A0…"_s},
         {},
         0,
         u"encoding=UCS-2\nsegments=1\nunits=6\nucs2-because-of=“ ” U+00A0 …\n"_s},
        // A line break counts as CR LF; the pipe's last one is not counted.
        {"from standard input",
         {u"--text"_s, u"-"_s},
         u"a\nb\n"_s,
         0,
         u"encoding=GSM-7\nsegments=1\nunits=4\nucs2-because-of=\n"_s},
        {"empty text", {u"--text"_s, QString()}, {}, 0, u"encoding=GSM-7\nsegments=1\nunits=0\nucs2-because-of=\n"_s},
        {"no text", {}, {}, 2, {}},
        {"text without value", {u"--text"_s}, {}, 2, {}},
        {"unknown option", {u"--txt"_s, u"a"_s}, {}, 2, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString input = c.input, out, err;
        QTextStream in(&input), outStream(&out), errStream(&err);
        EXPECT_EQ(RunCountCommand(c.arguments, in, outStream, errStream), c.code);
        EXPECT_EQ(out, c.out);
        // Standard error holds text exactly when the command fails.
        EXPECT_EQ(err.isEmpty(), c.code == 0) << qPrintable(err);
    }
}
