#pragma once

#include "contacts/AddressBookContact.h"
#include "contacts/Contact.h"
#include "contacts/FieldDefinition.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class TAbstractSMSMessage;

// One address book of a provider.
struct TAddressBook
{
    QString Name;        // the key by which callers ask for the book again
    qint32 BookType = 0; // 1 and 2 have their own icons; 0 is not offered for autocomplete

    friend bool operator==(const TAddressBook &, const TAddressBook &) = default;
};

// The one interface through which the client uses a mail provider: sending the
// gateway's requests and reading the provider's address books. Held by
// std::shared_ptr (TMailConnectionPtr); every list returned belongs to the
// caller. A connection is used by one thread at a time and holds no lock.
class IMailConnection
{
public:
    virtual ~IMailConnection() = default;

    // Ends the session and releases what the provider holds; the object stays
    // usable as an object until the last reference goes. Never throws.
    virtual void Free() = 0;
    // Establishes the session with the settings as stored now. Throws
    // Exception with a readable message when the provider cannot be used;
    // afterwards Connected() tells the result.
    virtual void Connect() = 0;
    virtual void CloseSession() = 0;
    virtual bool Connected() const = 0;
    // Provider code: TApplicationSettings::ConnectionGroupWise (1), ConnectionGmail (2),
    // ConnectionSMTP (3), ConnectionExchange (4).
    virtual quint8 ConnectionType() const = 0;
    // Fixed, untranslated: "GroupWise", "GMail", "SMTP", "Exchange".
    virtual QString ConnectionName() const = 0;

    // Contacts of the named books whose name begins with `searchPattern`.
    virtual QList<TContact> SearchInAddressBooks(const QString &searchPattern,
                                                 const QStringList &AddressBooks) = 0;
    // Sends one gateway request: SendEmail(Subject(), BodyText(), Recipient()).
    virtual bool SendEMail(const TAbstractSMSMessage &mailSMSMessage);
    // Sends one plain-text mail; true when the provider accepted it.
    virtual bool SendEmail(const QString &subject, const QString &text,
                           const QString &recipient) = 0;
    virtual QList<TAddressBook> GetAddressBookList() = 0;
    // Appends one entry per book in which the person has a phone number; true
    // when the person was found at all, even without numbers.
    virtual bool SearchInAddressBooksByEMail(QList<TAddressBookContact> &contacts,
                                             const QString &email) = 0;
    virtual QList<TContact> GetContactsFromAddressBook(const QString &addressBookName) = 0;
    virtual QList<TFieldDefinition> GetFieldDefinitions(const TAddressBook &book) = 0;

protected:
    IMailConnection() = default;
    IMailConnection(const IMailConnection &) = delete;
    IMailConnection &operator=(const IMailConnection &) = delete;
};

using TMailConnectionPtr = std::shared_ptr<IMailConnection>;

// The fixed name of a provider code ("GroupWise", "GMail", "SMTP",
// "Exchange"); empty for an unknown code.
QString MailConnectionName(int connectionType);
