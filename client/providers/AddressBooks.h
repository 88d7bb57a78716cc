#pragma once

#include "contacts/AddressBookContact.h"
#include "contacts/Contact.h"
#include "contacts/FieldDefinition.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One address book of a provider.
struct TAddressBook
{
    QString Name;        // the key by which callers ask for the book again
    qint32 BookType = 0; // 1 and 2 have their own icons; 0 is not offered for autocomplete

    friend bool operator==(const TAddressBook &, const TAddressBook &) = default;
};

// The address books of a provider that has any. Implemented next to
// IMailConnection by the providers with books; the others have none to offer
// (IMailConnection::AddressBooks() is null). Same threading rule as the
// connection: one thread at a time.
class IAddressBooks
{
public:
    virtual ~IAddressBooks() = default;

    // Contacts of the named books whose name begins with `searchPattern`.
    virtual QList<TContact> SearchInAddressBooks(const QString &searchPattern, const QStringList &AddressBooks) = 0;
    virtual QList<TAddressBook> GetAddressBookList() = 0;
    // Appends one entry per book in which the person has a phone number; true
    // when the person was found at all, even without numbers.
    virtual bool SearchInAddressBooksByEMail(QList<TAddressBookContact> &contacts, const QString &email) = 0;
    virtual QList<TContact> GetContactsFromAddressBook(const QString &addressBookName) = 0;
    virtual QList<TFieldDefinition> GetFieldDefinitions(const TAddressBook &book) = 0;
    // Configured books the searches skipped because the provider has no such
    // book (any more), each named once; taking them empties the list.
    virtual QStringList TakeMissingBooks() { return {}; }
    // Something the user should know about what the books returned (empty
    // when nothing), said once a connection; taking it empties it.
    virtual QString TakeNotice() { return {}; }

protected:
    IAddressBooks() = default;
    IAddressBooks(const IAddressBooks &) = delete;
    IAddressBooks &operator=(const IAddressBooks &) = delete;
};
