#pragma once

#include <QString>
#include <QStringList>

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

    TReplyAddressSearch() = delete;

    // `name` is the display name the add-in passed ("-rn"); it names the
    // entries and the messages.
    static TResult Run(QWidget *owner, TProviderSession &session, const QString &email, const QString &name);
};
