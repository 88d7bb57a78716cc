#pragma once

#include <QDateTime>
#include <QString>

#include <utility>

// One row of the local history of SMS requests.
class TDBSms
{
public:
    // What became of the send. A row is written before its requests go (they
    // carry its id and GUID) and stays Pending until the provider answered;
    // a row still Pending after its send ended was cut short (the program
    // stopped) and may or may not have reached the gateway.
    enum class TState { Pending, Sent, Failed };

    TDBSms() = default;
    TDBSms(qint64 id, QString text, QString recipients, QDateTime dateTime, bool withDelivery, QString guid,
           TState state = TState::Sent, QString failureReason = {})
        : fId(id), fText(std::move(text)), fRecipients(std::move(recipients)), fDateTime(std::move(dateTime)),
          fWithDeliveryReport(withDelivery), fGUID(std::move(guid)), fState(state),
          fFailureReason(std::move(failureReason))
    {
    }

    qint64 Id() const { return fId; }
    const QString &Text() const { return fText; }
    // The recipients text as typed in the composition window (entries separated by ";").
    const QString &Recipients() const { return fRecipients; }
    // Moment of saving as the local wall clock (carrying that moment's UTC
    // offset); invalid when the stored stamp is unreadable.
    const QDateTime &DateTime() const { return fDateTime; }
    bool WithDeliveryReport() const { return fWithDeliveryReport; }
    // Braced upper-case GUID; empty for rows saved before GUIDs existed.
    const QString &GUID() const { return fGUID; }
    TState State() const { return fState; }
    // Only a sent row has a journal at the gateway.
    bool IsSent() const { return fState == TState::Sent; }
    // Why a Failed row was not sent, as the user was told; may be empty.
    const QString &FailureReason() const { return fFailureReason; }

    // The send time asked for (local wall clock), invalid for a send at once;
    // and whether the gateway was asked to hold the SMS. Rows from before
    // they were kept have neither.
    const QDateTime &ScheduledFor() const { return fScheduledFor; }
    bool OnHold() const { return fOnHold; }
    // A sent row the gateway may still keep waiting: commands on scheduled
    // SMS apply to it.
    bool IsScheduledOrHeld() const { return IsSent() && (fScheduledFor.isValid() || fOnHold); }
    void SetSchedule(QDateTime scheduledFor, bool onHold)
    {
        fScheduledFor = std::move(scheduledFor);
        fOnHold = onHold;
    }
    // The last command on scheduled SMS sent for this row (a fixed name, see
    // TDBConnection::NoteScheduledCommand) and when; empty when none.
    const QString &LastCommand() const { return fLastCommand; }
    const QDateTime &LastCommandAt() const { return fLastCommandAt; }
    void SetLastCommand(QString command, QDateTime at)
    {
        fLastCommand = std::move(command);
        fLastCommandAt = std::move(at);
    }

    // The fixed name of a state ("pending", "sent", "failed"): as the store
    // keeps it and as exports and the command line write it.
    static QString StateName(TState state)
    {
        switch (state) {
        case TState::Sent:
            return QStringLiteral("sent");
        case TState::Failed:
            return QStringLiteral("failed");
        case TState::Pending:
            break;
        }
        return QStringLiteral("pending");
    }

private:
    qint64 fId = 0;
    QString fText;
    QString fRecipients;
    QDateTime fDateTime;
    bool fWithDeliveryReport = false;
    QString fGUID;
    TState fState = TState::Sent;
    QString fFailureReason;
    QDateTime fScheduledFor;
    bool fOnHold = false;
    QString fLastCommand;
    QDateTime fLastCommandAt;
};

Q_DECLARE_TYPEINFO(TDBSms, Q_RELOCATABLE_TYPE);
