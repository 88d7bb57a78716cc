/*
 * Turns stored rows into three outside forms: a CSV file's bytes, tab-separated lines and compact
 * JSON lines. CSV and tab lines show times as local wall-clock text through LocalTimeText. JSON
 * gives them as ISO text with an offset through IsoText. Only the tab form escapes control
 * characters, through Escaped; CSV leaves quoting to the writer, and JSON to QJsonDocument.
 * WriteCsvFile builds the CSV bytes in memory first and hands them to an atomic writer.
 */
#include "history/SentMessagesExport.h"

#include "base/Exception.h"
#include "common/CsvWriter.h"
#include "common/Pagora.h"
#include "contacts/CsvContactsFile.h"
#include "files/AtomicFileWriter.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

// A moment without a valid time gives an empty field rather than dropping the column, so the field
// positions stay the same.
QString LocalTimeText(const QDateTime &moment)
{
    return moment.isValid() ? moment.toString(u"yyyy-MM-dd HH:mm:ss"_s) : QString();
}

QString IsoText(const QDateTime &moment)
{
    // Re-expressed at a fixed UTC offset equal to the moment's own, so the ISO text carries that
    // offset; 14:00 at UTC+1 ends in "+01:00".
    return moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODate);
}

// The backslash is doubled as well, so a real tab (written \t) stays distinct from a backslash
// followed by t (written \\t).
QString Escaped(const QString &value)
{
    QString text;
    text.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            text += u"\\\\"_s;
            break;
        case u'\t':
            text += u"\\t"_s;
            break;
        case u'\n':
            text += u"\\n"_s;
            break;
        case u'\r':
            text += u"\\r"_s;
            break;
        default:
            text += c;
        }
    }
    return text;
}

} // namespace

namespace SentMessagesExport {

QString StateWord(TDBSms::TState state)
{
    // The program-facing word comes from TDBSms itself, so every export form and caller uses the
    // same untranslated names.
    return TDBSms::StateName(state);
}

QByteArray Csv(const QList<TDBSms> &rows)
{
    // Uses the separator of the contacts CSV file, so both kinds of file are written alike.
    TCsvWriter writer(TCsvContactsFile::Separator);
    writer.WriteRecord({u"time"_s, u"recipients"_s, u"text"_s, u"delivery_report"_s, u"id"_s, u"guid"_s, u"status"_s,
                        u"reason"_s, u"scheduled_for"_s, u"on_hold"_s});
    for (const TDBSms &row : rows) {
        // Fields go in the header's order; an empty send time and a reason that is blank unless
        // the row failed keep their columns.
        writer.WriteRecord({LocalTimeText(row.DateTime()), row.Recipients(), row.Text(),
                            row.WithDeliveryReport() ? u"1"_s : u"0"_s, QString::number(row.Id()), row.GUID(),
                            StateWord(row.State()), row.FailureReason(), LocalTimeText(row.ScheduledFor()),
                            row.OnHold() ? u"1"_s : u"0"_s});
    }
    // The byte-order mark tells a spreadsheet the file is UTF-8.
    return "\xEF\xBB\xBF"_ba + writer.ToUtf8();
}

void WriteCsvFile(const QString &path, const QList<TDBSms> &rows)
{
    // Mode 0600 limits the file to its owner; the old file is only replaced when Commit succeeds.
    TAtomicFileWriter file(path, mode_t(0600));
    if (!file.Write(Csv(rows)) || !file.Commit()) {
        // errno is read at once, before another call can change it; a zero errno gives "Unknown
        // error" instead of a misleading system text.
        const int error = errno;
        const QString reason = error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : Pagora::tr("Unknown error");
        throw Exception(Pagora::tr("Cannot write the file \"%1\": %2").arg(path, reason));
    }
}

QString TabSeparatedLine(const TDBSms &row)
{
    // Ten fields; the id, the times and the 1/0 flags cannot contain tabs or breaks, so only the
    // free-text fields pass through Escaped.
    return QStringList{
        QString::number(row.Id()),     LocalTimeText(row.DateTime()), row.WithDeliveryReport() ? u"1"_s : u"0"_s,
        Escaped(row.Recipients()),     Escaped(row.Text()),           Escaped(row.GUID()),
        StateWord(row.State()),        Escaped(row.FailureReason()),  LocalTimeText(row.ScheduledFor()),
        row.OnHold() ? u"1"_s : u"0"_s}
        .join(u'\t');
}

QString JsonLine(const TDBSms &row)
{
    const QDateTime &moment = row.DateTime();
    QJsonObject object{
        {u"id"_s, row.Id()},
        {u"time"_s, moment.isValid() ? QJsonValue(IsoText(moment)) : QJsonValue()},
        {u"recipients"_s, row.Recipients()},
        {u"text"_s, row.Text()},
        {u"deliveryReport"_s, row.WithDeliveryReport()},
        {u"guid"_s, row.GUID()},
        {u"status"_s, StateWord(row.State())},
        {u"scheduledFor"_s, row.ScheduledFor().isValid() ? QJsonValue(IsoText(row.ScheduledFor())) : QJsonValue()},
        {u"onHold"_s, row.OnHold()},
    };
    // The reason key exists only for failed rows, while every other key is always present, with
    // null for a missing time.
    if (row.State() == TDBSms::TState::Failed)
        object.insert(u"reason"_s, row.FailureReason());
    // Compact output escapes line breaks inside strings, so each row stays on one output line.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace SentMessagesExport
