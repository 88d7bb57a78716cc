/*
 * Holds the SMS being composed and drives a send through a TSendJob. Setters update fOrder and
 * emit their change signal only when the value really changes; a text change also recounts the
 * segments. Send runs its checks in a fixed order, and each can stop it. A started job then has
 * this object as parent and stays in fJob until Finished, which schedules its deletion and reports
 * the outcome.
 */
#include "app/Composition.h"

#include "app/CompositionPrompts.h"
#include "common/Pagora.h"
#include "session/ProviderSession.h"
#include "settings/TranslationCatalogue.h"

#include <QLocale>

#include <memory>

using namespace Qt::Literals::StringLiterals;

TComposition::TComposition(TProviderSession &session, QObject *parent) : QObject(parent), fSession(session)
{
    // Counts the empty text, so Counts() holds valid figures before any text is set.
    Count();
}

TComposition::~TComposition() = default;

void TComposition::SetRecipients(const QString &recipients)
{
    fOrder.recipients = recipients;
}

void TComposition::SetText(const QString &text)
{
    if (text == fOrder.text)
        return;
    fOrder.text = text;
    Count();
    Q_EMIT CountsChanged();
}

void TComposition::Count()
{
    fCounts.Billed.SetText(fOrder.text);
    fCounts.Segments = TSegmentCounter::Count(fOrder.text);
    fCounts.OffersGsmReplacement =
        fCounts.Segments.Encoding == TSmsEncoding::Ucs2 && TSegmentCounter::HasGsmReplacements(fOrder.text);
}

bool TComposition::HasContent() const
{
    return !fOrder.recipients.isEmpty() || !fOrder.text.isEmpty();
}

void TComposition::SetDeliveryReport(bool on)
{
    if (on == fOrder.deliveryReport)
        return;
    fOrder.deliveryReport = on;
    Q_EMIT OptionsChanged();
}

void TComposition::SetBulk(bool on)
{
    if (on == fOrder.bulk)
        return;
    fOrder.bulk = on;
    if (on) {
        // The user's journal choice is saved when bulk turns on and restored when it turns off;
        // SetAutoJournal refuses changes meanwhile, so the saved value is the one that returns.
        fAutoJournalBeforeBulk = fOrder.autoJournal;
        fOrder.autoJournal = true;
    } else {
        fOrder.autoJournal = fAutoJournalBeforeBulk;
    }
    Q_EMIT OptionsChanged();
}

void TComposition::SetAutoJournal(bool on)
{
    if (AutoJournalLocked() || on == fOrder.autoJournal)
        return;
    fOrder.autoJournal = on;
    Q_EMIT OptionsChanged();
}

void TComposition::SetSendTime(TSendTime sendTime)
{
    if (sendTime == fSendTime)
        return;
    fSendTime = sendTime;
    Q_EMIT SendTimeChanged();
}

void TComposition::SetScheduledMoment(const QDateTime &moment)
{
    fScheduledMoment = moment;
}

TSMSOrder TComposition::Order() const
{
    TSMSOrder order = fOrder;
    // Now sends with a null date; Scheduled and OnHold both carry the chosen moment, and only
    // OnHold sets putOnHold.
    order.sendDate = fSendTime == TSendTime::Now ? QDateTime() : fScheduledMoment;
    order.putOnHold = fSendTime == TSendTime::OnHold;
    return order;
}

QString TComposition::PastScheduleQuestion(const QDateTime &at)
{
    return Pagora::tr("The scheduled time %1 has already passed.")
               .arg(QLocale(TTranslationCatalogue::CurrentLanguage()).toString(at, QLocale::ShortFormat)) +
           u"\r\n"_s + Pagora::tr("Send the SMS now instead?");
}

bool TComposition::Send(ICompositionPrompts &prompts, TDBConnection *store)
{
    // A send already under way is refused before anything is asked.
    if (Sending() || !fSession.CheckMailConnection(true, false))
        return false;
    if (!ConfirmPastSchedule(prompts))
        return false;
    // Until release() below, the unique_ptr owns the job, so every early return deletes it;
    // Abandon is called only on the path after SaveHistory.
    auto job = std::make_unique<TSendJob>(fSession, store, Order(), this);
    const QString warning = job->Check();
    if (!warning.isEmpty()) {
        prompts.Warn(warning);
        return false;
    }
    if (!ConfirmBatch(prompts, *job))
        return false;
    // A history row that cannot be written does not stop the send by itself: the send goes on only
    // if the user agrees.
    if (!job->SaveHistory() && !prompts.Ask(TSendJob::CannotSaveQuestion()))
        return false;
    // The connection may have dropped while the user answered: nothing goes,
    // so no row may stand for it.
    if (!fSession.CheckMailConnection(true, false)) {
        job->Abandon();
        return false;
    }

    connect(job.get(), &TSendJob::Progress, this, &TComposition::SendProgress);
    connect(job.get(), &TSendJob::Refused, this, [this](const QString &number, const QString &error) {
        fSession.SetFailed(error);
        Q_EMIT SendRefused(number, error);
    });
    connect(job.get(), &TSendJob::Finished, this, &TComposition::JobFinished);
    // From here the job belongs to its parent and to the deferred delete in JobFinished; because
    // fJob is a QPointer, Sending() turns false if the job is deleted any other way.
    fJob = job.release();
    // Zero of the request count is emitted before Start, so the window can show the total before
    // the first answer.
    Q_EMIT SendProgress(0, fJob->RequestCount());
    fJob->Start();
    return true;
}

bool TComposition::ConfirmPastSchedule(ICompositionPrompts &prompts)
{
    // Scheduled or put on hold: a time already gone is asked about alike.
    if (fSendTime == TSendTime::Now || !TSendJob::HasPassed(fScheduledMoment))
        return true;
    if (!prompts.Ask(PastScheduleQuestion(fScheduledMoment)))
        return false;
    // Agreeing switches to Now, which emits SendTimeChanged, and the order built afterwards
    // carries no date.
    SetSendTime(TSendTime::Now);
    return true;
}

bool TComposition::ConfirmBatch(ICompositionPrompts &prompts, TSendJob &job)
{
    const TSendSummary summary = job.Summary();
    if (!summary.NeedsConfirmation())
        return true;
    switch (prompts.ChooseBatch(summary)) {
    case ICompositionPrompts::TBatchChoice::Send:
        return true;
    case ICompositionPrompts::TBatchChoice::RemoveDuplicatesAndSend:
        job.RemoveSameHandsets();
        return true;
    case ICompositionPrompts::TBatchChoice::GoBack:
        // Going back, like any value outside the enum, ends in false and nothing is sent.
        break;
    }
    return false;
}

void TComposition::JobFinished(bool lastAccepted)
{
    // deleteLater is needed because this runs inside the job's own Finished signal.
    if (fJob)
        fJob->deleteLater();
    fJob = nullptr;
    Q_EMIT SendFinished(lastAccepted);
}
