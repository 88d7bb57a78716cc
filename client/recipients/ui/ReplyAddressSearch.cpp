/*
 * Runs the wait dialog's address-book search for a reply's sender and settles the result. When
 * nothing is found, or no number is found, it shows a message and returns an empty list. A single
 * number is filled in directly, and when there are several the caller's choose function decides.
 */
#include "recipients/ui/ReplyAddressSearch.h"

#include "common/Pagora.h"
#include "common/ui/MessageBox.h"
#include "recipients/ui/frmWaitSearch.h"

using namespace Qt::Literals::StringLiterals;

TReplyAddressSearch::TResult TReplyAddressSearch::Run(QWidget *owner, TProviderSession &session, const QString &email,
                                                      const QString &name, const TChooseNumbers &choose)
{
    TfrmWaitSearch wait(owner, session);
    wait.SetContactEmail(email);
    wait.exec();
    if (!wait.FoundContact()) {
        TMessageBox::Information(owner, Pagora::tr("Contact %1 is not found.").arg(name));
        return {TOutcome::NotFound, {}};
    }

    const QList<TAddressBookContact> &contacts = wait.Result();
    // Numbers are summed over every contact, so two contacts with 0 and 1 numbers still count as
    // exactly one and skip the choice.
    qsizetype count = 0;
    for (const TAddressBookContact &contact : contacts)
        count += contact.PhoneNumbers().size();

    if (count == 0) {
        TMessageBox::Information(owner, Pagora::tr("Contact %1 does not contain phone numbers.").arg(name));
        return {TOutcome::NoPhoneNumbers, {}};
    }
    if (count == 1) {
        for (const TAddressBookContact &contact : contacts) {
            if (!contact.PhoneNumbers().isEmpty())
                return {TOutcome::Found, {u"%1 <%2>"_s.arg(name, contact.PhoneNumbers().first().second)}};
        }
    }

    std::optional<QStringList> chosen = choose(owner, name, contacts);
    if (!chosen)
        return {TOutcome::Cancelled, {}};
    return {TOutcome::Found, std::move(*chosen)};
}
