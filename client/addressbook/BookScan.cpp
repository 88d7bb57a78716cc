/*
 * Turns the contacts of one address book into (number, display name) pairs, one number per
 * contact. Scan fetches each contact's phone-field priorities, from the store by book name and
 * e-mail address or else the defaults, and hands them to PickPhoneNumber. PickPhoneNumber maps
 * each priority identifier to a contact field through PhoneKinds and returns the first value that
 * parses as valid addresses under the dial plan.
 */
#include "addressbook/BookScan.h"

#include "contacts/PhoneFields.h"
#include "recipients/ResolveAddressString.h"
#include "store/DBConnection.h"

#include <algorithm>

QString TBookScan::PickPhoneNumber(const TContact &contact, const QList<qint32> &priorities,
                                   const TDialPlanManager &dialPlan)
{
    // Order decides the result: with priorities {3, 5, 0, 7}, if field 3 is empty and field 5
    // parses, field 5 is returned; the 0 stops the walk, so 7 is never tried.
    for (const qint32 id : priorities) {
        if (id == 0)
            break;
        const auto kind =
            std::find_if(PhoneKinds.cbegin(), PhoneKinds.cend(), [id](const TPhoneKind &k) { return k.Tag == id; });
        // Identifiers missing from PhoneKinds, and kinds with a null Field, are skipped instead of
        // ending the walk.
        if (kind == PhoneKinds.cend() || !kind->Field)
            continue;
        const QString &value = contact.*(kind->Field);
        if (value.isEmpty())
            continue;
        const TResolveAddressString parsed(value, dialPlan);
        // The raw field text is returned, not the parsed addresses, and only when the parse
        // succeeds and yields at least one address.
        if (parsed.IsCorrectAddresses() && !parsed.AllAddresses().isEmpty())
            return value;
    }
    return {};
}

TBookScanResult TBookScan::Scan(const QString &bookName, const QList<TContact> &contacts, TDBConnection *store,
                                const TDialPlanManager &dialPlan)
{
    TBookScanResult result;
    const QList<qint32> defaults = DefaultPhoneFieldPriorities();
    for (const TContact &contact : contacts) {
        // Without a store, every contact shares the same default list, which is fetched once
        // before the loop.
        const QList<qint32> priorities = store ? store->GetPhonePriorities(bookName, contact.EMailAddress) : defaults;
        const QString number = PickPhoneNumber(contact, priorities, dialPlan);
        if (number.isEmpty()) {
            ++result.WithoutNumbers;
        } else {
            ++result.WithNumbers;
            // Every contact lands in exactly one counter, so WithNumbers + WithoutNumbers equals
            // contacts.size(); only contacts with a number get a pair.
            result.Pairs.append({number, contact.DisplayName});
        }
    }
    return result;
}
