#include "common/CsvReader.h"
#include "common/CsvWriter.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(CsvReader, SplitsRecordsAndFields)
{
    const struct
    {
        QString text;
        QList<QStringList> records;
    } cases[] = {
        {u"a;b\r\nc;d\r\n"_s, {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}}},
        {u"a;b\nc;d"_s, {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}}},
        {u"a;b\rc"_s, {{u"a"_s, u"b"_s}, {u"c"_s}}},
        // Blanks neither split nor go.
        {u" John Smith ; 0170 "_s, {{u" John Smith "_s, u" 0170 "_s}}},
        // A separator at the end gives an empty last field; blank lines are no records.
        {u"a;\r\n\r\n\n;b"_s, {{u"a"_s, u""_s}, {u""_s, u"b"_s}}},
        // Quoted fields hold separators, doubled quotes and line breaks.
        {u"\"a;b\";\"say \"\"hi\"\"\"\r\n"_s, {{u"a;b"_s, u"say \"hi\""_s}}},
        {u"\"two\r\nlines\";x\r\ny"_s, {{u"two\r\nlines"_s, u"x"_s}, {u"y"_s}}},
        {u"\"\";\"\""_s, {{u""_s, u""_s}}},
        // Hand-written oddities: text after the closing quote stays, a quote
        // inside an unquoted field is a character, an open quote runs to the end.
        {u"\"Smith; John\" <0170>;x"_s, {{u"Smith; John <0170>"_s, u"x"_s}}},
        {u"O\"Neil;1"_s, {{u"O\"Neil"_s, u"1"_s}}},
        {u"\"open;end"_s, {{u"open;end"_s}}},
        {u""_s, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TCsvReader::ReadAll(c.text, u';'), c.records) << c.text.toStdString();
}

TEST(CsvReader, ReadsBackWhatTheWriterWrote)
{
    const QList<QStringList> records = {
        {u"name"_s, u"phone"_s},
        {u"Smith; \"Johnny\""_s, u"+49 170\r\n123"_s},
        {u""_s, u"0171"_s},
        {u"Zoë \U0001F600"_s, u"\t"_s},
    };
    for (const auto quoting : {TCsvWriter::TQuoting::WhereNeeded, TCsvWriter::TQuoting::BlanksAndControls}) {
        TCsvWriter writer(u';', quoting);
        for (const QStringList &record : records)
            writer.WriteRecord(record);
        EXPECT_EQ(TCsvReader::ReadAll(writer.Text(), u';'), records);
    }
}

TEST(CsvReader, CountsTheLineARecordStartsOn)
{
    TCsvReader reader(u"a\r\n\"b\r\nc\"\r\n\r\nd"_s, u';');
    QStringList fields;
    QList<int> lines;
    while (reader.ReadRecord(fields))
        lines.append(reader.RecordLine());
    EXPECT_EQ(lines, (QList<int>{1, 2, 5}));
}
