#pragma once

#include "app/SMSMessage.h"
#include "app/SegmentCounter.h"
#include "app/SendJob.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

class ICompositionPrompts;
class TDBConnection;
class TProviderSession;

enum class TSendTime { Now, Scheduled, OnHold };

// What the counters show for the current text: the gateway's billing and the
// segments a handset sends.
struct TCompositionCounts
{
    TSMSMessage Billed;
    TSegmentCount Segments;
    // Typographic characters alone make the text UCS-2: a replacement helps.
    bool OffersGsmReplacement = false;
};

// One SMS being written: recipients, text, request options, send time, and
// the send itself, without any widget. The composition window shows it and
// feeds it what the user types; the send asks its questions through
// ICompositionPrompts.
class TComposition : public QObject
{
    Q_OBJECT

public:
    explicit TComposition(TProviderSession &session, QObject *parent = nullptr);
    ~TComposition() override;

    // The recipients as typed; the text with CR LF line breaks.
    const QString &Recipients() const { return fOrder.recipients; }
    void SetRecipients(const QString &recipients);
    const QString &Text() const { return fOrder.text; }
    void SetText(const QString &text);
    const TCompositionCounts &Counts() const { return fCounts; }
    // Anything typed that closing would lose.
    bool HasContent() const;

    bool DeliveryReport() const { return fOrder.deliveryReport; }
    void SetDeliveryReport(bool on);
    // A bulk request always asks for the automatic journal: while bulk is on,
    // the journal is on and locked; off again, the earlier choice returns.
    bool Bulk() const { return fOrder.bulk; }
    void SetBulk(bool on);
    bool AutoJournal() const { return fOrder.autoJournal; }
    bool AutoJournalLocked() const { return fOrder.bulk; }
    void SetAutoJournal(bool on);

    TSendTime SendTime() const { return fSendTime; }
    void SetSendTime(TSendTime sendTime);
    // The moment asked for when scheduled or held.
    const QDateTime &ScheduledMoment() const { return fScheduledMoment; }
    void SetScheduledMoment(const QDateTime &moment);
    // The subject of the mail being answered, if any.
    void SetReplySubject(const QString &subject) { fOrder.replySubject = subject; }
    const QString &ReplySubject() const { return fOrder.replySubject; }

    // The order as it would go now.
    TSMSOrder Order() const;

    // Checks and asks as a send needs (a send time that has passed, the
    // message's checks, the batch summary, a history row that cannot be
    // written), then starts sending; false when nothing was started. The
    // history row goes to `store` (null: none).
    bool Send(ICompositionPrompts &prompts, TDBConnection *store);
    bool Sending() const { return !fJob.isNull(); }

    // The question for a scheduled time that has passed.
    static QString PastScheduleQuestion(const QDateTime &at);

Q_SIGNALS:
    void CountsChanged();
    // Delivery report, bulk or automatic journal (and its lock) changed.
    void OptionsChanged();
    void SendTimeChanged();
    // A send under way: `done` of `total` requests answered.
    void SendProgress(int done, int total);
    // A request the provider refused or failed on, with its error.
    void SendRefused(const QString &number, const QString &error);
    // The send ended; true when the last request was accepted.
    void SendFinished(bool lastAccepted);

private:
    void Count();
    bool ConfirmPastSchedule(ICompositionPrompts &prompts);
    bool ConfirmBatch(ICompositionPrompts &prompts, TSendJob &job);
    void JobFinished(bool lastAccepted);

    TProviderSession &fSession;
    TSMSOrder fOrder; // sendDate and putOnHold follow fSendTime in Order()
    TSendTime fSendTime = TSendTime::Now;
    QDateTime fScheduledMoment;
    bool fAutoJournalBeforeBulk = false;
    TCompositionCounts fCounts;
    QPointer<TSendJob> fJob;
};
