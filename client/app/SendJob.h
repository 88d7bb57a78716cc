#pragma once

#include "app/SendSummary.h"
#include "recipients/ResolveAddressString.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class TAbstractSMSMessage;
class TDBConnection;
class TProviderOperation;
class TProviderSession;

// One SMS as the user composed it, in the window or on the command line.
struct TSMSOrder
{
    QString recipients; // the recipients text as typed
    QString text;       // CR LF line breaks
    bool bulk = false;
    bool deliveryReport = false;
    bool autoJournal = false;
    QDateTime sendDate; // invalid: send at once
    bool putOnHold = false;
    QString replySubject; // subject of the message being answered, if any
};

// The history row of one send.
struct TSavedSMS
{
    qint64 id = -1; // below 1: not saved
    QString guid;
};

// The sending of one SMS, shared by the composition window and pagora-cli:
// the checks with their messages, the history row, and one request per
// distinct number or one bulk request, handed to the provider session one
// after the other. The caller runs the steps in order (Check, SaveHistory,
// Start) and asks the user in between where it must.
class TSendJob : public QObject
{
    Q_OBJECT

public:
    TSendJob(TProviderSession &session, TDBConnection *store, TSMSOrder order, QObject *parent = nullptr);

    const TSMSOrder &Order() const { return fOrder; }
    // The store for the history row and the local groups; null: none (the
    // row is not saved, a group's name is no recipient).
    void SetStore(TDBConnection *store) { fStore = store; }

    // The checks before anything is written or sent, in their order: gateway
    // address, recipients (dial plan errors included), text. Returns the
    // warning to show, or an empty text when the order may be sent.
    QString Check();
    // The warning for a scheduled local time that does not exist: `shown` is
    // the time as the user gave it ("YYYY-MM-DD HH:MM").
    static QString SkippedLocalTimeMessage(const QString &shown);
    // Whether a scheduled time lies in a minute that has already ended (the
    // gateway gets times to the minute, so the current minute is still due).
    static bool HasPassed(const QDateTime &scheduled, const QDateTime &now = QDateTime::currentDateTime());
    // The distinct numbers in the order typed, after a successful Check.
    const QList<TRecipientAddress> &Numbers() const { return fNumbers; }
    // What the send is about to do, after a successful Check; the caller
    // asks when it NeedsConfirmation().
    TSendSummary Summary() const;
    // Keeps one number per handset (the first typed), after Check; the
    // order's recipients (what the history keeps) become the entries kept.
    void RemoveSameHandsets();

    // Writes the history row, not yet sent; false when it could not be
    // written (no store, or the store refused), after which the caller asks
    // CannotSaveQuestion(). The request carries a new GUID either way.
    bool SaveHistory();
    const TSavedSMS &Saved() const { return fSaved; }
    // The send is given up before Start: its history row goes, since no
    // request of it reached the provider.
    void Abandon();

    // Hands the requests to the session: one bulk request, or one request per
    // number, each after the previous one was answered; the rest still go
    // after a refusal. Ends with Finished, once the history row says what
    // became of the send: sent when every request was accepted, failed with
    // the reason otherwise, gone when none was handed on (cancelled first),
    // not yet sent when the session dropped the answer.
    void Start();
    // Requests not yet handed to the provider are not sent; Finished follows
    // once the one in flight has ended. Before Start: nothing is sent.
    void Cancel();
    int RequestCount() const;
    // The request of that index (0 to RequestCount() - 1) as it would go now.
    std::shared_ptr<const TAbstractSMSMessage> Request(int index) const;
    bool Running() const { return fRunning; }

    // The question asked when the history row could not be written.
    static QString CannotSaveQuestion();
    // The error shown for every refused request.
    static QString RefusedMessage();

Q_SIGNALS:
    // `done` of `total` requests answered.
    void Progress(int done, int total);
    // A request the provider refused or failed on: the number (empty for a
    // bulk request) and the provider's error, if any.
    void Refused(const QString &number, const QString &error);
    // Every request was handed on (or the job was cancelled); true when the
    // last request was accepted.
    void Finished(bool lastAccepted);

private:
    void SendNext();
    void RequestAnswered(const QString &number, bool accepted, const QString &error);
    // Writes the outcome into the history row.
    void RecordOutcome();
    QString FailureReason() const;

    TProviderSession &fSession;
    TDBConnection *fStore;
    TSMSOrder fOrder;
    QList<TRecipientAddress> fNumbers;
    TSavedSMS fSaved;
    QString fGateway;
    bool fAddNameToEmail = false; // read with the gateway, once per send
    int fNext = 0;
    int fDone = 0;
    bool fLastAccepted = false;
    bool fRunning = false;
    bool fCancelled = false;
    bool fInterrupted = false; // the session dropped a request's answer
    QStringList fRefusedNumbers;
    QStringList fErrors; // the providers' errors, each once
    QPointer<TProviderOperation> fInFlight;
};
