/*
 * Checks TCsvWriter::Field, which quotes a field and doubles its quotes only when it holds the
 * separator, a quote, CR or LF, unless BlanksAndControls also asks for spaces and control
 * characters to be quoted. WriteRecord ends each record with CRLF, and ToUtf8 returns UTF-8 with
 * no byte order mark.
 */
#include "common/CsvWriter.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(CsvWriter, QuotesOnlyFieldsThatNeedIt)
{
    const struct
    {
        QString field;
        QChar separator;
        QString written;
    } cases[] = {
        {u"plain"_s, u',', u"plain"_s},           {u""_s, u',', u""_s},
        {u"a,b"_s, u',', u"\"a,b\""_s},           {u"a,b"_s, u';', u"a,b"_s},
        {u"a;b"_s, u';', u"\"a;b\""_s},           {u"say \"hi\""_s, u',', u"\"say \"\"hi\"\"\""_s},
        {u"\""_s, u',', u"\"\"\"\""_s},           {u"two\r\nlines"_s, u',', u"\"two\r\nlines\""_s},
        {u"lf\nonly"_s, u',', u"\"lf\nonly\""_s}, {u"cr\ronly"_s, u',', u"\"cr\ronly\""_s},
        {u" spaced "_s, u',', u" spaced "_s},
    };
    // The separator decides quoting: "a,b" is quoted with ',' but stays bare with ';'.
    for (const auto &c : cases)
        EXPECT_EQ(TCsvWriter::Field(c.field, c.separator), c.written) << c.field.toStdString();
}

TEST(CsvWriter, RecordsEndWithCrLfAndTextIsUtf8)
{
    TCsvWriter writer;
    writer.WriteRecord({u"time"_s, u"text"_s});
    writer.WriteRecord({u"2026-12-13 07:00"_s, u"Raum 3, heute – 10 € \U0001F600"_s});
    writer.WriteRecord({u""_s});
    writer.WriteRecord({u""_s, u""_s});
    // A lone empty field is written as "" so the record is not a blank line, while two empty
    // fields need only ",".
    EXPECT_EQ(writer.Text(), u"time,text\r\n2026-12-13 07:00,\"Raum 3, heute – 10 € \U0001F600\"\r\n\"\"\r\n,\r\n"_s);
    const QByteArray bytes = writer.ToUtf8();
    // No byte order mark comes before the text.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains("\xE2\x82\xAC")); // the euro sign
    EXPECT_EQ(QString::fromUtf8(bytes), writer.Text());
}

TEST(CsvWriter, QuotesBlanksAndControlsWhenAsked)
{
    using Quoting = TCsvWriter::TQuoting;
    EXPECT_EQ(TCsvWriter::Field(u"John Smith"_s, u';', Quoting::BlanksAndControls), u"\"John Smith\""_s);
    EXPECT_EQ(TCsvWriter::Field(u"tab\there"_s, u';', Quoting::BlanksAndControls), u"\"tab\there\""_s);
    // With no blanks or controls, the field stays bare even in BlanksAndControls mode; the default
    // mode leaves spaces bare.
    EXPECT_EQ(TCsvWriter::Field(u"+49170"_s, u';', Quoting::BlanksAndControls), u"+49170"_s);
    EXPECT_EQ(TCsvWriter::Field(u"John Smith"_s, u';'), u"John Smith"_s);
}
