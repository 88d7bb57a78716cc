/*
 * Carries one SMS from the composed order to the provider. Check validates the order and fills in
 * the distinct numbers, SaveHistory writes the history row, and Send builds the requests, each
 * carrying that row's id and guid, and hands them over through Hand. Send uses the numbers that
 * Check filled in and does not repeat the checks.
 */
#include "app/SMSSender.h"

#include "common/Exception.h"
#include "common/Pagora.h"
#include "gateway/BulkSMSMessage.h"
#include "gateway/MailSMSMessage.h"
#include "providers/MailConnection.h"
#include "settings/ApplicationSettings.h"
#include "store/DBConnection.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// This is the limit passed when listing the wrong numbers in the warning.
constexpr int kMaxWrongShown = 15;

// A provider that raises instead of answering counts as a refusal; its
// message goes with the error box.
bool Hand(IMailConnection &connection, const TAbstractSMSMessage &request, const QString &number,
          const TSMSSender::TRefusedHandler &onRefused)
{
    // Exception and std::exception are caught, so one failing request does not stop the loop in
    // Send; other exception types still propagate.
    QString error;
    bool accepted = false;
    try {
        accepted = connection.SendEMail(request);
    } catch (const Exception &e) {
        error = e.Message();
    } catch (const std::exception &e) {
        error = QString::fromLocal8Bit(e.what());
    }
    // The handler hears only of refusals; the error is empty when the provider simply answered
    // false.
    if (!accepted && onRefused)
        onRefused(number, error);
    return accepted;
}

} // namespace

QString TSMSSender::Check(const TSMSOrder &order, TCheckedOrder &checked)
{
    // checked is cleared first, so a failed check never leaves numbers from an earlier order
    // behind.
    checked = {};
    if (TApplicationSettings::GetSMSGateway().isEmpty())
        return Pagora::tr("Please fill in the \"Server E-mail address\" to the Settings before sending any SMS.");

    try {
        const TResolveAddressString parsed(order.recipients);
        // A plan that exists but cannot be read would let numbers go out
        // unconverted, perhaps to someone else: send nothing.
        if (!parsed.DialPlanLoadError().isEmpty()) {
            return Pagora::tr("The dial plan \"%1\" cannot be read: %2")
                       .arg(TApplicationSettings::GetDialPlan(), parsed.DialPlanLoadError()) +
                   u"\r\n"_s + Pagora::tr("Please check settings or contact your system administrator.");
        }
        if (parsed.UniqueAddresses().isEmpty())
            return Pagora::tr("Please fill in the \"To\" before sending this SMS.");
        if (!parsed.IsCorrectAddresses()) {
            return u"%1: %2%3"_s.arg(
                Pagora::tr("List of recipients contains wrong phone number(s) (only numerals are allowed)"), u"\r\n"_s,
                parsed.GetWrongAddressAsString(u"\r\n"_s, kMaxWrongShown));
        }
        // The numbers are copied out only after every recipient check has passed.
        checked.numbers = parsed.UniqueAddresses();
    } catch (const Exception &e) {
        return e.Message();
    }

    // The text is checked last, so a bad recipient list is reported before an empty message.
    if (order.text.isEmpty())
        return Pagora::tr("Message is empty.");
    return {};
}

TSavedSMS TSMSSender::SaveHistory(TDBConnection *store, const TSMSOrder &order)
{
    TSavedSMS saved;
    // Without a store the id stays -1 and the guid stays empty.
    if (store)
        saved.id = store->SaveHistory(order.text, order.recipients, order.deliveryReport, saved.guid);
    return saved;
}

QString TSMSSender::CannotSaveQuestion()
{
    return Pagora::tr("Cannot save sms. Without saving you cannot get journal for this sms.\r\n Send it anyway?");
}

QString TSMSSender::RefusedMessage()
{
    return Pagora::tr("Your message could not be sent.") + u"\r\n"_s +
           Pagora::tr("Please check settings or contact your system administrator.");
}

bool TSMSSender::Send(IMailConnection &connection, const TSMSOrder &order, const TCheckedOrder &checked,
                      const TSavedSMS &saved, const TRefusedHandler &onRefused)
{
    // The id is narrowed to 32 bits for the request; -1 goes through unchanged when the row was
    // not saved.
    const auto id = static_cast<qint32>(saved.id);
    const auto count = static_cast<qint32>(checked.numbers.size());

    TSMSRequestOrder request{
        .SMSGateway = TApplicationSettings::GetSMSGateway(),
        .subjectOfOriginalMessage = order.replySubject,
        .text = order.text,
        .id = id,
        .guid = saved.guid,
        .mailsCount = count,
        .isDelivery = order.deliveryReport,
        .sendDate = order.sendDate,
        .putOnHold = order.putOnHold,
        .autoJournal = order.autoJournal,
    };

    // In bulk mode a single request lists every number, and the refusal handler gets an empty
    // number.
    if (order.bulk) {
        for (const TRecipientAddress &address : checked.numbers)
            request.recipients.append({address.Number, address.Name});
        return Hand(connection, TBulkSMSMessage(request), QString(), onRefused);
    }

    bool accepted = false;
    for (const TRecipientAddress &address : checked.numbers) {
        request.recipientName = address.Name;
        request.phoneNumber = address.Number;
        // Each answer overwrites the previous one: with three numbers and only the second refused,
        // Send still returns true.
        accepted = Hand(connection, TMailSMSMessage(request), address.Number, onRefused);
    }
    return accepted;
}
