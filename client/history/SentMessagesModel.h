#pragma once

#include "store/DBSms.h"

#include <QAbstractTableModel>
#include <QList>

class TDBConnection;
struct TPeriodDays;

// The sent messages of the local store as a table, newest first: the time
// (local), the recipients (names where the text has them), the first line of
// the text, whether a delivery report was asked for and what became of the
// send. The full text, the recipients as typed and why a send failed show as
// tool tips. Texts are made when a view asks for them, so a long history
// loads as fast as the store reads it.
class TSentMessagesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        TimeColumn,
        RecipientsColumn,
        TextColumn,
        DeliveryReportColumn,
        StateColumn,
        ScheduledColumn,
        ColumnCount
    };
    // Every cell answers it with the row's TDBSms::TState as an int, so that
    // a view can mark the rows that were not sent.
    static constexpr int StateRole = Qt::UserRole + 1;

    explicit TSentMessagesModel(QObject *parent = nullptr);

    // Reads the rows of the period from the store (an empty list when the
    // store cannot be read).
    void Load(TDBConnection &database, const TPeriodDays &period);
    void SetRows(QList<TDBSms> rows);
    const QList<TDBSms> &Rows() const { return fRows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // "Ann; +49 171 1234567" for "Ann <+49 170 1>; +49 171 1234567": the name
    // of each entry that has one, else the entry as typed.
    static QString RecipientNames(const QString &recipients);
    // The text up to its first line break, with "…" when more lines follow.
    static QString FirstLine(const QString &text);
    // "Sent", "Failed" or "Not confirmed", translated.
    static QString StateText(TDBSms::TState state);
    // The tool tip of the state: why a send failed, or what an unconfirmed
    // row means; empty for a sent one.
    static QString StateToolTip(const TDBSms &row);
    // The send time asked for, in local time with its zone ("14.12.26 09:00
    // CET"), "On hold" for a held SMS, and the last command sent for it;
    // empty for a send at once.
    static QString ScheduleText(const TDBSms &row);

private:
    QList<TDBSms> fRows;
};
