#include "app/SendJob.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "common/SkippedLocalTime.h"
#include "gateway/BulkSMSMessage.h"
#include "gateway/MailSMSMessage.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "settings/SettingsValidation.h"
#include "store/DBConnection.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kMaxWrongShown = 15;

} // namespace

TSendJob::TSendJob(TProviderSession &session, TDBConnection *store, TSMSOrder order, QObject *parent)
    : QObject(parent), fSession(session), fStore(store), fOrder(std::move(order))
{
}

QString TSendJob::Check()
{
    fNumbers.clear();
    fGateway = TApplicationSettings::GetSMSGateway();
    fAddNameToEmail = TApplicationSettings::GetAddNameToEmail();
    if (fGateway.isEmpty())
        return Pagora::tr("Please fill in the \"Gateway address\" in the Settings before sending any SMS.");
    // The stored value may come from anywhere (an older version, a hand-edited
    // file): it becomes the envelope recipient, so it passes the window's check.
    if (!TSettingsValidation::IsValidAddress(fGateway))
        return TSettingsValidation::GatewayMessage(fGateway);

    // A date and a time from the window's pickers that fall where the clock
    // skips forward make no valid moment; sent at once instead, a scheduled
    // or held message would go out early. The user picks the time meant.
    if (!fOrder.sendDate.isNull() && !fOrder.sendDate.isValid()) {
        return SkippedLocalTimeMessage(fOrder.sendDate.date().toString(u"yyyy-MM-dd"_s) + u' ' +
                                       fOrder.sendDate.time().toString(u"HH:mm"_s));
    }

    try {
        // A group's name stands for its members, whatever the provider.
        const TResolveAddressString parsed(fOrder.recipients, TRecipientGroups::FromStore(fStore));
        // A plan that exists but cannot be read would let numbers go out
        // unconverted, perhaps to someone else: send nothing.
        if (!parsed.DialPlanLoadError().isEmpty()) {
            return Pagora::tr("The dial plan \"%1\" cannot be read: %2")
                       .arg(TApplicationSettings::GetDialPlan(), parsed.DialPlanLoadError()) +
                   u"\r\n"_s + Pagora::tr("Please check settings or contact your system administrator.");
        }
        if (const QString empty = parsed.EmptyGroupsMessage(); !empty.isEmpty())
            return empty;
        if (parsed.UniqueAddresses().isEmpty())
            return Pagora::tr("Please fill in the \"To\" before sending this SMS.");
        if (!parsed.IsCorrectAddresses()) {
            return u"%1: %2%3"_s.arg(
                Pagora::tr("List of recipients contains wrong phone number(s) (only numerals are allowed)"), u"\r\n"_s,
                parsed.GetWrongAddressAsString(u"\r\n"_s, kMaxWrongShown));
        }
        fNumbers = parsed.UniqueAddresses();
    } catch (const Exception &e) {
        return e.Message();
    }

    if (fOrder.text.isEmpty()) {
        fNumbers.clear();
        return Pagora::tr("Message is empty.");
    }
    return {};
}

bool TSendJob::HasPassed(const QDateTime &scheduled, const QDateTime &now)
{
    const QDateTime minute(now.date(), QTime(now.time().hour(), now.time().minute()));
    return scheduled.isValid() && scheduled < minute;
}

QString TSendJob::SkippedLocalTimeMessage(const QString &shown)
{
    return ::SkippedLocalTimeMessage(shown);
}

bool TSendJob::SaveHistory()
{
    fSaved = {};
    if (fStore)
        fSaved.id = fStore->SaveHistory(fOrder.text, fOrder.recipients, fOrder.deliveryReport, fSaved.guid,
                                        fOrder.sendDate, fOrder.putOnHold);
    // Without a row the gateway still gets an identifier for the request.
    if (fSaved.guid.isEmpty())
        fSaved.guid = TDBConnection::NewSmsGuid();
    return fSaved.id >= 1;
}

void TSendJob::Abandon()
{
    if (fStore && fSaved.id >= 1)
        fStore->DiscardPendingHistory(fSaved.id);
    fSaved.id = -1;
}

QString TSendJob::CannotSaveQuestion()
{
    return Pagora::tr("Cannot save sms. Without saving you cannot get journal for this sms.\r\n Send it anyway?");
}

QString TSendJob::RefusedMessage()
{
    return Pagora::tr("Your message could not be sent.") + u"\r\n"_s +
           Pagora::tr("Please check settings or contact your system administrator.");
}

TSendSummary TSendJob::Summary() const
{
    return TSendSummary(fNumbers, fOrder.text);
}

void TSendJob::RemoveSameHandsets()
{
    const qsizetype before = fNumbers.size();
    fNumbers = TSendSummary::WithoutSameHandsets(fNumbers);
    // The history keeps what is sent, not what was typed.
    if (fNumbers.size() < before)
        fOrder.recipients = TSendSummary::RecipientsText(fNumbers);
}

int TSendJob::RequestCount() const
{
    if (fNumbers.isEmpty())
        return 0;
    return fOrder.bulk ? 1 : static_cast<int>(fNumbers.size());
}

void TSendJob::Start()
{
    fNext = 0;
    fDone = 0;
    fLastAccepted = false;
    fInterrupted = false;
    fRefusedNumbers.clear();
    fErrors.clear();
    fRunning = true;
    fSession.BeginSending();
    SendNext();
}

void TSendJob::Cancel()
{
    fCancelled = true;
}

void TSendJob::SendNext()
{
    const int total = RequestCount();
    if (fCancelled || fNext >= total) {
        fRunning = false;
        RecordOutcome();
        fSession.EndSending();
        Q_EMIT Finished(fLastAccepted && !fCancelled);
        return;
    }

    const std::shared_ptr<const TAbstractSMSMessage> request = Request(fNext);
    const QString number = fOrder.bulk ? QString() : fNumbers.at(fNext).Number;
    ++fNext;

    TProviderOperation *operation = fSession.SendEMail(request->OutgoingMail());
    fInFlight = operation;
    // A provider that raises instead of answering counts as a refusal; its
    // message goes with the error.
    connect(operation, &TProviderOperation::Succeeded, this,
            [this, operation, number] { RequestAnswered(number, operation->Result<bool>(), {}); });
    connect(operation, &TProviderOperation::Failed, this,
            [this, number](const QString &error) { RequestAnswered(number, false, error); });
    connect(operation, &TProviderOperation::Finished, this, [this, operation] {
        // Cancelled by the session (the program ends): nothing more goes.
        if (operation->Status() == TProviderOperation::TStatus::Cancelled) {
            fCancelled = true;
            fInterrupted = true;
            SendNext();
        }
    });
}

std::shared_ptr<const TAbstractSMSMessage> TSendJob::Request(int index) const
{
    TSMSRequestOrder values{
        .SMSGateway = fGateway,
        .subjectOfOriginalMessage = fOrder.replySubject,
        .text = fOrder.text,
        .id = static_cast<qint32>(fSaved.id),
        .guid = fSaved.guid,
        .mailsCount = static_cast<qint32>(fNumbers.size()),
        .isDelivery = fOrder.deliveryReport,
        .sendDate = fOrder.sendDate,
        .putOnHold = fOrder.putOnHold,
        .autoJournal = fOrder.autoJournal,
        .addNameToEmail = fAddNameToEmail,
    };
    if (fOrder.bulk) {
        for (const TRecipientAddress &address : std::as_const(fNumbers))
            values.recipients.append({address.Number, address.Name});
        return std::make_shared<TBulkSMSMessage>(values);
    }
    const TRecipientAddress &address = fNumbers.at(index);
    values.recipientName = address.Name;
    values.phoneNumber = address.Number;
    return std::make_shared<TMailSMSMessage>(values);
}

void TSendJob::RequestAnswered(const QString &number, bool accepted, const QString &error)
{
    fLastAccepted = accepted;
    ++fDone;
    Q_EMIT Progress(fDone, RequestCount());
    if (!accepted) {
        fRefusedNumbers.append(number);
        if (!error.isEmpty() && !fErrors.contains(error))
            fErrors.append(error);
        Q_EMIT Refused(number, error);
    }
    // Only after the refusal was reported, as the user saw it one by one.
    SendNext();
}

void TSendJob::RecordOutcome()
{
    if (!fStore || fSaved.id < 1)
        return;
    if (fNext == 0) {
        // Cancelled before the first request went: nothing to keep.
        Abandon();
        return;
    }
    const bool allHandedOn = fNext >= RequestCount() && !fInterrupted;
    if (fRefusedNumbers.isEmpty() && allHandedOn) {
        fStore->SetHistoryState(fSaved.id, TDBSms::TState::Sent);
        return;
    }
    // Nothing refused and nothing held back, but an answer never came: the
    // request may have reached the gateway, so the row stays not yet sent.
    if (fRefusedNumbers.isEmpty() && fInterrupted && fNext >= RequestCount())
        return;
    fStore->SetHistoryState(fSaved.id, TDBSms::TState::Failed, FailureReason());
}

QString TSendJob::FailureReason() const
{
    const int total = RequestCount();
    QStringList parts;
    if (!fRefusedNumbers.isEmpty()) {
        if (fOrder.bulk || total == 1) {
            parts.append(Pagora::tr("The provider refused the request."));
        } else {
            parts.append(Pagora::tr("Refused for %1 of %2 numbers: %3.")
                             .arg(QString::number(fRefusedNumbers.size()), QString::number(total),
                                  fRefusedNumbers.join(u", "_s)));
        }
    }
    // Requests never handed on (cancelled), and the one whose answer was
    // dropped: requests go one after the other, so these are the last.
    if (fDone < total) {
        QStringList notSent;
        if (!fOrder.bulk) {
            for (int i = fDone; i < total; ++i)
                notSent.append(fNumbers.at(i).Number);
        }
        parts.append(notSent.isEmpty()
                         ? Pagora::tr("The send was cancelled.")
                         : Pagora::tr("Not sent to %1 of %2 numbers, the send was cancelled: %3.")
                               .arg(QString::number(notSent.size()), QString::number(total), notSent.join(u", "_s)));
    }
    parts.append(fErrors);
    return parts.join(u' ');
}
