// TDBConnection: the history of sent SMS requests.
#include "store/DBConnection.h"

#include "store/DBStatement.h"

#include <QTimeZone>
#include <QUuid>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// Anything but the two outcomes (a value some later version writes) is not
// taken for sent.
TDBSms::TState StateFromText(QByteArrayView text)
{
    if (text == "sent")
        return TDBSms::TState::Sent;
    if (text == "failed")
        return TDBSms::TState::Failed;
    return TDBSms::TState::Pending;
}

// The stored stamp form: UTC, "YYYY-MM-DD HH:MM:SS", as SQLite's DateTime('now').
QString UtcStampText(const QDateTime &moment)
{
    const QDateTime utc = moment.toUTC();
    const QDate date = utc.date();
    const QTime time = utc.time();
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", date.year(), date.month(), date.day(), time.hour(),
                             time.minute(), time.second());
}

bool ReadNumber(const unsigned char *text, int count, int &value)
{
    value = 0;
    for (int i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// Turns stored UTC stamps into the local wall clock. Asking the zone costs
// far more than reading a row, so each answer is kept for the span between
// the zone's transitions around it; a week of history then asks once or twice.
class TLocalClock
{
public:
    TLocalClock() : fZone(QTimeZone::systemTimeZone()) {}

    // The stamp with the local offset of that moment; invalid when the text
    // is not a stamp.
    QDateTime FromUtcStamp(const unsigned char *text, int size)
    {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        if (!text || size < 19 || text[4] != '-' || text[7] != '-' || (text[10] != ' ' && text[10] != 'T') ||
            text[13] != ':' || text[16] != ':' || !ReadNumber(text, 4, year) || !ReadNumber(text + 5, 2, month) ||
            !ReadNumber(text + 8, 2, day) || !ReadNumber(text + 11, 2, hour) || !ReadNumber(text + 14, 2, minute) ||
            !ReadNumber(text + 17, 2, second)) {
            return {};
        }
        const QDate date(year, month, day);
        if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
            return {};
        constexpr qint64 kUnixEpochJulianDay = 2440588;
        const qint64 msecs =
            ((date.toJulianDay() - kUnixEpochJulianDay) * 86400 + hour * 3600 + minute * 60 + second) * 1000;
        if (!fZone.isValid())
            return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).toLocalTime();
        if (msecs < fValidFrom || msecs >= fValidTo)
            LearnOffsetAt(msecs);
        return QDateTime::fromMSecsSinceEpoch(msecs, Qt::OffsetFromUTC, fOffset);
    }

private:
    void LearnOffsetAt(qint64 msecs)
    {
        const QDateTime moment = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
        fOffset = fZone.offsetFromUtc(moment);
        if (moment.toLocalTime().offsetFromUtc() != fOffset) {
            // The zone's table and the C library disagree: ask the latter for every row.
            fZone = QTimeZone();
            return;
        }
        fValidFrom = std::numeric_limits<qint64>::min();
        fValidTo = std::numeric_limits<qint64>::max();
        if (!fZone.hasTransitions())
            return;
        const QTimeZone::OffsetData previous = fZone.previousTransition(moment.addMSecs(1));
        const QTimeZone::OffsetData next = fZone.nextTransition(moment);
        // No transition on one side: the offset holds for ever on that side.
        if (previous.atUtc.isValid())
            fValidFrom = previous.atUtc.toMSecsSinceEpoch();
        if (next.atUtc.isValid())
            fValidTo = next.atUtc.toMSecsSinceEpoch();
    }

    QTimeZone fZone;
    int fOffset = 0;
    qint64 fValidFrom = 0;
    qint64 fValidTo = 0; // empty span: the first stamp asks the zone
};

} // namespace

// The columns ReadHistory reads, as a literal: prepared statements are kept
// by their text, which must outlive the connection.
#define PAGORA_HISTORY_SELECT                                                                                          \
    "select id, sms_text, recipients, date_time, with_delivery_report, guid, send_state, failure_reason, "             \
    "scheduled_for, on_hold, last_command, last_command_at from History "

QString TDBConnection::NewSmsGuid()
{
    const QUuid guid = QUuid::createUuid();
    return guid.isNull() ? QString() : guid.toString(QUuid::WithBraces).toUpper();
}

qint64 TDBConnection::SaveHistory(const QString &text, const QString &recipients, bool withDeliveryReport,
                                  QString &smsGUID, const QDateTime &scheduledFor, bool onHold)
{
    smsGUID = NewSmsGuid();

    QDateTime now = fClock ? fClock() : QDateTime();
    if (!now.isValid())
        now = QDateTime::currentDateTimeUtc();

    // Pending, not the column's default: a send cut short must not read as sent.
    TStatement statement =
        Statement("insert into History (sms_text, recipients, with_delivery_report, date_time, guid, send_state, "
                  "scheduled_for, on_hold) values(:sms_text, :recipients, :with_delivery_report, :date_time, :guid, "
                  "'pending', :scheduled_for, :on_hold)");
    statement.Bind(":sms_text", text);
    statement.Bind(":recipients", recipients);
    statement.Bind(":with_delivery_report", qint64(withDeliveryReport ? 1 : 0));
    statement.Bind(":date_time", UtcStampText(now));
    statement.Bind(":guid", smsGUID);
    statement.Bind(":scheduled_for", scheduledFor.isValid() ? UtcStampText(scheduledFor) : QString());
    statement.Bind(":on_hold", qint64(onHold ? 1 : 0));
    if (!ExecQuietly(statement))
        return -1;
    return sqlite3_last_insert_rowid(fDatabase.get());
}

bool TDBConnection::SetHistoryState(qint64 id, TDBSms::TState state, const QString &failureReason)
{
    TStatement statement =
        Statement("update History set send_state=:send_state, failure_reason=:failure_reason where id=:id");
    statement.Bind(":send_state", TDBSms::StateName(state));
    statement.Bind(":failure_reason", state == TDBSms::TState::Failed ? failureReason : QString());
    statement.Bind(":id", id);
    return ExecQuietly(statement) && sqlite3_changes(fDatabase.get()) == 1;
}

bool TDBConnection::DiscardPendingHistory(qint64 id)
{
    TStatement statement = Statement("delete from History where id=:id and send_state='pending'");
    statement.Bind(":id", id);
    return ExecQuietly(statement) && sqlite3_changes(fDatabase.get()) == 1;
}

QList<TDBSms> TDBConnection::GetHistoryForPeriod(const QDate &periodBegin, const QDate &periodEnd)
{
    QList<TDBSms> rows;
    if (!periodBegin.isValid() || !periodEnd.isValid())
        return rows;

    // Stamps are UTC; the period is in local days. Comparing the stored texts
    // with UTC texts of the local day starts keeps a message sent near
    // midnight on the day the user saw.
    TStatement statement =
        Statement(PAGORA_HISTORY_SELECT "where date_time >= :period_begin and date_time < :period_end "
                                        "order by date_time DESC");
    statement.Bind(":period_begin", UtcStampText(periodBegin.startOfDay()));
    statement.Bind(":period_end", UtcStampText(periodEnd.startOfDay()));
    return ReadHistory(statement);
}

QList<TDBSms> TDBConnection::GetScheduledHistory()
{
    TStatement statement = Statement(PAGORA_HISTORY_SELECT "where send_state='sent' and "
                                                           "(ifnull(scheduled_for, '') <> '' or on_hold = 1) "
                                                           "order by date_time DESC");
    return ReadHistory(statement);
}

std::optional<TDBSms> TDBConnection::GetHistoryRow(qint64 id)
{
    TStatement statement = Statement(PAGORA_HISTORY_SELECT "where id=:id");
    statement.Bind(":id", id);
    const QList<TDBSms> rows = ReadHistory(statement);
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

bool TDBConnection::NoteScheduledCommand(qint64 id, const QString &command, const QDateTime &scheduledFor, bool onHold)
{
    QDateTime now = fClock ? fClock() : QDateTime();
    if (!now.isValid())
        now = QDateTime::currentDateTimeUtc();
    TStatement statement = Statement("update History set last_command=:command, last_command_at=:at, "
                                     "scheduled_for=:scheduled_for, on_hold=:on_hold where id=:id");
    statement.Bind(":command", command);
    statement.Bind(":at", UtcStampText(now));
    statement.Bind(":scheduled_for", scheduledFor.isValid() ? UtcStampText(scheduledFor) : QString());
    statement.Bind(":on_hold", qint64(onHold ? 1 : 0));
    statement.Bind(":id", id);
    return ExecQuietly(statement) && sqlite3_changes(fDatabase.get()) == 1;
}

QList<TDBSms> TDBConnection::ReadHistory(TStatement &statement)
{
    QList<TDBSms> rows;
    TLocalClock localClock;
    while (statement.Next()) {
        TDBSms &row =
            rows.emplaceBack(statement.Integer(0), statement.Text(1), statement.Text(2),
                             localClock.FromUtcStamp(statement.RawText(3), statement.Bytes(3)), statement.IsTextOne(4),
                             statement.Text(5), StateFromText(QByteArrayView(statement.RawText(6), statement.Bytes(6))),
                             statement.Text(7));
        // Most rows ask for neither: no clock for them.
        if (statement.Bytes(8) > 0 || statement.Integer(9) != 0)
            row.SetSchedule(localClock.FromUtcStamp(statement.RawText(8), statement.Bytes(8)),
                            statement.Integer(9) != 0);
        if (statement.Bytes(10) > 0)
            row.SetLastCommand(statement.Text(10), localClock.FromUtcStamp(statement.RawText(11), statement.Bytes(11)));
    }
    return rows;
}
