// The sent messages over a store filled with a fixed clock: what the model
// shows, what the search finds (text, names, numbers written differently),
// the periods, and the export formats.

#include "history/SentMessagesModel.h"
#include "base/Exception.h"
#include "history/SentMessageSearch.h"
#include "history/SentMessagesExport.h"
#include "history/SentMessagesFilterModel.h"
#include "history/SentMessagesPeriod.h"
#include "store/DBConnection.h"
#include "support/ScopedTimeZone.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Fills a store in a temporary folder with four messages, each saved while an injected clock reads
// its UTC time, then checks the model, the filter over it, the periods, the number search key and
// the exporters against those rows. Each test opens its own TDBConnection on the same path, so
// every test reads what SetUp saved, ids 1 to 4 in saving order. The fixture sets the Berlin zone
// for every test, so the stored UTC times read back one hour later as local wall-clock times, and
// 23:30 UTC on the 11th becomes 00:30 on the 12th.
struct Sent
{
    QDateTime utc;
    QString recipients;
    QString text;
    bool delivery;
};

// Four messages over three days, saved oldest first, in Berlin time.
class SentMessages : public ::testing::Test
{
protected:
    // The lambda captures now by reference, so setting now before each SaveHistory makes the store
    // stamp that message with its own UTC time.
    void SetUp() override
    {
        // Without a valid temporary folder Path() names no usable place, so stop before anything
        // is saved.
        ASSERT_TRUE(dir.isValid());
        // Message 1 has two recipients and a CRLF text, message 2 a quote and a comma for CSV
        // quoting, message 3 a non-ASCII name, and message 4 is upper case for case-insensitive
        // search.
        const QList<Sent> sent = {
            {QDateTime(QDate(2026, 12, 10), QTime(8, 0), Qt::UTC), u"Team <0049171/1234567>; +44 20 7946 0000"_s,
             u"Room change: 3.14 today\r\nPlease pass it on"_s, true},
            {QDateTime(QDate(2026, 12, 11), QTime(23, 30), Qt::UTC), u"+49 160 5550000"_s,
             u"Late \"quote\", with comma"_s, false},
            {QDateTime(QDate(2026, 12, 12), QTime(9, 15), Qt::UTC), u"Anna Müller <+49 151 1112223>"_s,
             u"Das Treffen ist verschoben"_s, true},
            {QDateTime(QDate(2026, 12, 12), QTime(12, 0), Qt::UTC), u"0171 9998887"_s, u"ROOM booked"_s, false},
        };
        QDateTime now;
        TDBConnection store(Path(), [&now] { return now; });
        for (const Sent &message : sent) {
            now = message.utc;
            QString guid;
            // guid is filled by SaveHistory; the export checks read GUID() from the loaded rows
            // instead.
            const qint64 id = store.SaveHistory(message.text, message.recipients, message.delivery, guid);
            ASSERT_GT(id, 0);
            // The second was refused; the last is still waiting for its answer.
            if (id == 2) {
                // The quotes and the tab in the reason exercise CSV quote doubling and tab
                // escaping in the exports.
                ASSERT_TRUE(store.SetHistoryState(id, TDBSms::TState::Failed, u"550 \"relay\"\tdenied"_s));
            } else if (id != 4) {
                // Messages 1 and 3 become Sent; message 4 keeps the state SaveHistory gave it,
                // which the tab export shows as pending.
                ASSERT_TRUE(store.SetHistoryState(id, TDBSms::TState::Sent));
            }
        }
    }

    QString Path() const { return dir.filePath(u"db"_s); }

    // Reads the text column row by row in filter order, so a comparison checks both which rows
    // pass and their newest-first order.
    QStringList ShownTexts(const TSentMessagesFilterModel &filter) const
    {
        QStringList texts;
        for (int row = 0; row < filter.rowCount(); ++row)
            texts.append(filter.index(row, TSentMessagesModel::TextColumn).data().toString());
        return texts;
    }

    // Constructed before dir and destroyed after it, so the zone is in force for the whole of
    // SetUp and every test.
    ScopedTimeZone zone{"Europe/Berlin"};
    QTemporaryDir dir;
};

} // namespace

TEST_F(SentMessages, ModelShowsNewestFirstWithNamesFirstLinesAndDeliveryReport)
{
    TDBConnection store(Path());
    TSentMessagesModel model;
    // The period runs up to the 13th and covers all four rows: row 0 is message 4 (newest) and row
    // 3 is message 1.
    model.Load(store, PeriodDays(TSentMessagesPeriod::All, QDate(2026, 12, 13)));
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.columnCount(), 6);

    const auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
        return model.index(row, column).data(role);
    };
    EXPECT_EQ(cell(0, TSentMessagesModel::TextColumn).toString(), u"ROOM booked"_s);
    // FirstLine stops at the first line break and marks the cut with an ellipsis; the tooltip
    // keeps the full text with its CRLF.
    EXPECT_EQ(cell(3, TSentMessagesModel::TextColumn).toString(), u"Room change: 3.14 today\u2026"_s);
    EXPECT_EQ(cell(3, TSentMessagesModel::TextColumn, Qt::ToolTipRole).toString(),
              u"Room change: 3.14 today\r\nPlease pass it on"_s);
    // RecipientNames replaces "Name <number>" by the name alone and keeps a bare number as
    // written, joining entries with "; ".
    EXPECT_EQ(cell(3, TSentMessagesModel::RecipientsColumn).toString(), u"Team; +44 20 7946 0000"_s);
    EXPECT_EQ(cell(1, TSentMessagesModel::RecipientsColumn).toString(), u"Anna Müller"_s);
    // Row 3 is message 1, saved with a delivery report, and row 2 is message 2, saved without one.
    EXPECT_EQ(cell(3, TSentMessagesModel::DeliveryReportColumn, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(cell(2, TSentMessagesModel::DeliveryReportColumn, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // Stored in UTC, shown as the local wall clock: 23:30 UTC is the next day in Berlin.
    EXPECT_EQ(model.Rows().at(2).DateTime().date(), QDate(2026, 12, 12));
    EXPECT_EQ(model.Rows().at(2).DateTime().time(), QTime(0, 30));
}

TEST_F(SentMessages, PeriodsAreLocalDaysEndingToday)
{
    const QDate today(2026, 12, 12);
    const struct
    {
        TSentMessagesPeriod period;
        int rows;
    } cases[] = {
        {TSentMessagesPeriod::Today, 3}, // the 23:30 UTC message of the 11th was sent on the 12th in Berlin
        {TSentMessagesPeriod::Last7Days, 4},
        {TSentMessagesPeriod::Last30Days, 4},
        {TSentMessagesPeriod::All, 4},
    };
    TDBConnection store(Path());
    TSentMessagesModel model;
    for (const auto &c : cases) {
        model.Load(store, PeriodDays(c.period, today));
        EXPECT_EQ(model.rowCount(), c.rows) << int(c.period);
    }
    // Last7Days counts today as one of the seven days: 12 minus 6 days gives the 6th.
    EXPECT_EQ(PeriodDays(TSentMessagesPeriod::Last7Days, today), (TPeriodDays{QDate(2026, 12, 6), today}));
    const TPeriodDays custom{QDate(2026, 12, 10), QDate(2026, 12, 10)};
    // Custom uses the given range as is; only message 1 falls on the 10th in Berlin (09:00 local).
    model.Load(store, PeriodDays(TSentMessagesPeriod::Custom, today, custom));
    EXPECT_EQ(model.rowCount(), 1);
    // A reversed period shows nothing rather than everything.
    model.Load(store, {QDate(2026, 12, 12), QDate(2026, 12, 10)});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(SentMessages, SearchFindsTextRecipientsAndNumbersWrittenDifferently)
{
    TDBConnection store(Path());
    TSentMessagesModel model;
    model.Load(store, PeriodDays(TSentMessagesPeriod::All, QDate(2026, 12, 13)));
    TSentMessagesFilterModel filter;
    // The filter reads rows from the model, so a later model.Load changes what it shows with no
    // new setSourceModel.
    filter.setSourceModel(&model);

    const struct
    {
        QString search;
        QStringList texts;
    } cases[] = {
        {u""_s,
         {u"ROOM booked"_s, u"Das Treffen ist verschoben"_s, u"Late \"quote\", with comma"_s,
          u"Room change: 3.14 today\u2026"_s}},
        {u"room"_s, {u"ROOM booked"_s, u"Room change: 3.14 today\u2026"_s}},
        {u"  pass it ON "_s, {u"Room change: 3.14 today\u2026"_s}}, // the second line counts too
        {u"müller"_s, {u"Das Treffen ist verschoben"_s}},           // a name in the recipients
        {u"MÜLLER"_s, {u"Das Treffen ist verschoben"_s}},
        {u"+49 171 1234567"_s, {u"Room change: 3.14 today\u2026"_s}}, // typed "0049171/1234567"
        {u"0049 (151) 111-2223"_s, {u"Das Treffen ist verschoben"_s}},
        {u"4420794"_s, {u"Room change: 3.14 today\u2026"_s}}, // part of a number
        {u"3.14"_s, {u"Room change: 3.14 today\u2026"_s}},    // digits in the text stay text
        {u"1234567 Team"_s, {}},                              // not a number: letters
        {u"nothing like it"_s, {}},
    };
    for (const auto &c : cases) {
        filter.SetSearchText(c.search);
        EXPECT_EQ(ShownTexts(filter), c.texts) << c.search.toStdString();
    }

    // A number key never spans two entries of one message.
    filter.SetSearchText(u"12345674420"_s);
    EXPECT_EQ(filter.rowCount(), 0);

    // The shown rows follow a new period, search kept.
    filter.SetSearchText(u"room"_s);
    // Today holds messages 2, 3 and 4; of these only message 4 contains "room".
    model.Load(store, PeriodDays(TSentMessagesPeriod::Today, QDate(2026, 12, 12)));
    EXPECT_EQ(ShownTexts(filter), QStringList{u"ROOM booked"_s});
    ASSERT_NE(filter.RowAt(0), nullptr);
    EXPECT_EQ(filter.RowAt(0)->Recipients(), u"0171 9998887"_s);
    // RowAt past the last shown row gives nullptr rather than a stale row.
    EXPECT_EQ(filter.RowAt(1), nullptr);
    // Message 4 is the newest, so shown row 0 maps to source row 0 as well.
    EXPECT_EQ(filter.mapToSource(filter.index(0, 2)).row(), 0);
}

// NumberKey keeps the digits and treats a leading "+" or "00" alike: "0049171/1234567" and "+49
// 171 1234567" both give 491711234567. A single leading 0 stays, so "(0171) 99-88" gives 01719988.
// Input with letters, or with no digits at all, gives an empty key.
TEST(SentMessageSearch, NumberKeyOnlyForTextWrittenAsNumber)
{
    const std::pair<QString, QString> cases[] = {
        {u"+49 171 1234567"_s, u"491711234567"_s},
        {u"0049171/1234567"_s, u"491711234567"_s},
        {u"(0171) 99-88"_s, u"01719988"_s},
        {u"room 3"_s, u""_s},
        {u"++"_s, u""_s},
        {u""_s, u""_s},
    };
    for (const auto &[text, key] : cases)
        EXPECT_EQ(TSentMessageSearch(text).NumberKey(), key) << text.toStdString();
}

TEST(SentMessagesModelTexts, RecipientNamesAndFirstLine)
{
    // Entries are split on ";" and trimmed, the empty entry is dropped, "Bob<3>" gives Bob without
    // a space, and "<4>" has no name and stays as written.
    EXPECT_EQ(TSentMessagesModel::RecipientNames(u"Ann <+49 170 1>;+49 171 2; ;Bob<3>;<4>"_s),
              u"Ann; +49 171 2; Bob; <4>"_s);
    EXPECT_EQ(TSentMessagesModel::RecipientNames(u""_s), u""_s);
    EXPECT_EQ(TSentMessagesModel::FirstLine(u"one line"_s), u"one line"_s);
    EXPECT_EQ(TSentMessagesModel::FirstLine(u"first\nsecond"_s), u"first\u2026"_s);
    // Trailing empty lines add no ellipsis; a leading break leaves an empty first line, so only
    // the ellipsis remains.
    EXPECT_EQ(TSentMessagesModel::FirstLine(u"first\r\n\r\n"_s), u"first"_s);
    EXPECT_EQ(TSentMessagesModel::FirstLine(u"\r\nsecond"_s), u"\u2026"_s);
}

TEST_F(SentMessages, ExportFormatsKeepEveryCharacter)
{
    TDBConnection store(Path());
    // Rows come back newest first, so at(3) is id 1 and at(0) is id 4.
    const QList<TDBSms> rows = store.GetHistoryForPeriod(QDate(2026, 12, 10), QDate(2026, 12, 13));
    ASSERT_EQ(rows.size(), 4);

    // The contacts' separator and a byte-order mark: spreadsheets in German
    // and French locales, whose decimal mark is ",", open it in columns.
    const QByteArray bytes = SentMessagesExport::Csv({rows.at(3), rows.at(2)});
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString csv = QString::fromUtf8(bytes.mid(3));
    // Fields holding ";", a quote or a line break are quoted with inner quotes doubled; the tab in
    // the reason stays raw inside quotes, times are local, and on_hold is written as 0.
    EXPECT_EQ(csv, u"time;recipients;text;delivery_report;id;guid;status;reason;scheduled_for;on_hold\r\n"
                   "2026-12-10 09:00:00;\"Team <0049171/1234567>; +44 20 7946 0000\";"
                   "\"Room change: 3.14 today\r\nPlease pass it on\";1;1;"_s +
                       rows.at(3).GUID() +
                       u";sent;;;0\r\n2026-12-12 00:30:00;+49 160 5550000;\"Late \"\"quote\"\", with comma\";0;2;"_s +
                       rows.at(2).GUID() + u";failed;\"550 \"\"relay\"\"\tdenied\";;0\r\n"_s);

    // The state comes after the columns scripts already read by position.
    EXPECT_EQ(SentMessagesExport::TabSeparatedLine(rows.at(3)),
              u"1\t2026-12-10 09:00:00\t1\tTeam <0049171/1234567>; +44 20 7946 0000\t"
              "Room change: 3.14 today\\r\\nPlease pass it on\t"_s +
                  rows.at(3).GUID() + u"\tsent\t\t\t0"_s);
    EXPECT_EQ(SentMessagesExport::TabSeparatedLine(rows.at(2)),
              u"2\t2026-12-12 00:30:00\t0\t+49 160 5550000\tLate \"quote\", with comma\t"_s + rows.at(2).GUID() +
                  u"\tfailed\t550 \"relay\"\\tdenied\t\t0"_s);
    // Message 4 never had its state set, so it is exported as pending.
    EXPECT_TRUE(SentMessagesExport::TabSeparatedLine(rows.at(0)).endsWith(u"\tpending\t\t\t0"_s));
    TDBSms held = rows.at(1);
    // held is a copy, so the new time and the hold flag reach only the exports below.
    held.SetSchedule(QDateTime(QDate(2026, 12, 14), QTime(9, 0)), true);
    EXPECT_TRUE(SentMessagesExport::TabSeparatedLine(held).endsWith(u"\tsent\t\t2026-12-14 09:00:00\t1"_s));
    const QJsonObject heldJson = QJsonDocument::fromJson(SentMessagesExport::JsonLine(held).toUtf8()).object();
    // The JSON time is ISO 8601 with the Berlin winter offset.
    EXPECT_EQ(heldJson.value(u"scheduledFor"_s).toString(), u"2026-12-14T09:00:00+01:00"_s);
    EXPECT_TRUE(heldJson.value(u"onHold"_s).toBool());

    const QJsonObject json = QJsonDocument::fromJson(SentMessagesExport::JsonLine(rows.at(1)).toUtf8()).object();
    EXPECT_EQ(json.value(u"id"_s).toInteger(), 3);
    // 09:15 UTC is written as 10:15 local with its +01:00 offset.
    EXPECT_EQ(json.value(u"time"_s).toString(), u"2026-12-12T10:15:00+01:00"_s);
    EXPECT_EQ(json.value(u"recipients"_s).toString(), u"Anna Müller <+49 151 1112223>"_s);
    EXPECT_EQ(json.value(u"text"_s).toString(), u"Das Treffen ist verschoben"_s);
    EXPECT_TRUE(json.value(u"deliveryReport"_s).toBool());
    EXPECT_EQ(json.value(u"guid"_s).toString(), rows.at(1).GUID());
    EXPECT_EQ(json.value(u"status"_s).toString(), u"sent"_s);
    // An empty reason is left out, while scheduledFor is written as JSON null.
    EXPECT_FALSE(json.contains(u"reason"_s));
    EXPECT_TRUE(json.value(u"scheduledFor"_s).isNull());
    EXPECT_FALSE(json.value(u"onHold"_s).toBool());
    EXPECT_FALSE(SentMessagesExport::JsonLine(rows.at(1)).contains(u'\n'));
    const QJsonObject failed = QJsonDocument::fromJson(SentMessagesExport::JsonLine(rows.at(2)).toUtf8()).object();
    EXPECT_EQ(failed.value(u"status"_s).toString(), u"failed"_s);
    EXPECT_EQ(failed.value(u"reason"_s).toString(), u"550 \"relay\"\tdenied"_s);
}

TEST_F(SentMessages, CsvFileIsPrivateAndAFailureIsReadable)
{
    TDBConnection store(Path());
    const QList<TDBSms> rows = store.GetHistoryForPeriod(QDate(2026, 12, 10), QDate(2026, 12, 13));
    const QString file = dir.filePath(u"sent.csv"_s);
    // WriteCsvFile must write exactly the bytes that Csv returns.
    SentMessagesExport::WriteCsvFile(file, rows);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), SentMessagesExport::Csv(rows));
    // Neither group nor others may read the written file.
    EXPECT_EQ(written.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    try {
        // The folder does not exist, so the write must throw an Exception whose message names the
        // path.
        SentMessagesExport::WriteCsvFile(dir.filePath(u"missing/sent.csv"_s), rows);
        FAIL() << "no error for a missing folder";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().contains(u"missing/sent.csv"_s)) << e.Message().toStdString();
    }
}
