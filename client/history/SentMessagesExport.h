#pragma once

#include "store/DBSms.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The sent messages as files and lines for other programs. Times are the
// local wall clock; the full text and the recipients as typed go out
// unchanged (CSV quotes what needs it, the other forms escape).
namespace SentMessagesExport {

// What became of a send, for programs: "sent", "failed" or "pending" (not
// yet answered, or cut short). Never translated.
QString StateWord(TDBSms::TState state);

// A header record ("time,recipients,text,delivery_report,id,guid,status,
// reason,scheduled_for,on_hold") and one record per row, UTF-8; the reason is
// empty unless failed, the send time asked for empty when none.
QByteArray Csv(const QList<TDBSms> &rows);
// Writes Csv(rows) to `path`, replacing the file as a whole and readable by
// the user only. Throws Exception with a readable message when it cannot.
void WriteCsvFile(const QString &path, const QList<TDBSms> &rows);

// id, time, delivery report (1 or 0), recipients, text, GUID, status,
// reason (empty unless failed), send time asked for (empty when none), on
// hold (1 or 0), separated by tabs; a tab, line break or backslash in a
// value is written \t, \n, \r, \\. The last four came later, so scripts
// reading the first six by position keep working.
QString TabSeparatedLine(const TDBSms &row);
// One compact JSON object: id, time (ISO 8601 with the UTC offset),
// recipients, text, deliveryReport, guid, status, scheduledFor (ISO 8601 with
// the UTC offset, null when none), onHold, and reason for a failed row.
QString JsonLine(const TDBSms &row);

} // namespace SentMessagesExport
