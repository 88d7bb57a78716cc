#pragma once

#include "contacts/AddressBookContact.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;
class TProviderSession;

// The recipients of a reply to an e-mail: looks the sender's address up in
// the address books ("Please wait..."), tells the user when there is nothing
// to fill in, and lets the user pick when the person has several numbers.
class TReplyAddressSearch
{
public:
    enum class TOutcome {
        NotFound,       // told the user; also when the search failed or was cancelled
        NoPhoneNumbers, // told the user
        Found,          // Entries holds "name <number>" for each chosen number
        Cancelled,      // the user cancelled the choice of numbers
    };

    struct TResult
    {
        TOutcome Outcome = TOutcome::NotFound;
        QStringList Entries;
    };

    // Lets the user pick among several numbers: "name <number>" for each
    // one picked, nothing when the user cancelled. The address book's choice
    // window answers it (TfrmChooseAddress::Choose), which sits above this
    // folder.
    using TChooseNumbers = std::function<std::optional<QStringList>(QWidget *owner, const QString &name,
                                                                    const QList<TAddressBookContact> &contacts)>;

    TReplyAddressSearch() = delete;

    // `name` is the display name the add-in passed ("-rn"); it names the
    // entries and the messages.
    static TResult Run(QWidget *owner, TProviderSession &session, const QString &email, const QString &name,
                       const TChooseNumbers &choose);
};
