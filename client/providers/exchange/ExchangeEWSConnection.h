#pragma once

#include "providers/MailConnection.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class TEWSCommunicator;
class TEWSContact;
class TMessagesFolder;

// The Exchange provider: sends the gateway's requests as mails created on the
// Exchange server in the user's name, and offers the organisation's directory
// ("Global Address List") and the user's contact folders as address books.
//
// Reads its settings when it connects; the communicator made then stays
// (with those settings) until CloseSession, so a failed connect retries with
// the same ones. Every operation connects first when not connected; a failed
// connect throws and the operation does not run. Server refusals of reads are
// retried up to three times; transport failures are not retried.
class TExchangeEWSConnection final : public IMailConnection, public IAddressBooks
{
public:
    TExchangeEWSConnection();
    ~TExchangeEWSConnection() override;

    void Free() override;
    void Connect() override;
    void CloseSession() override;
    bool Connected() const override { return fConnected; }
    TProviderCode ConnectionType() const override;
    QString ConnectionName() const override;

    bool SendEmail(const QString &subject, const QString &text, const QString &recipient) override;

    IAddressBooks *AddressBooks() override { return this; }
    // The directory first, then every contact folder.
    QList<TAddressBook> GetAddressBookList() override;
    QList<TContact> GetContactsFromAddressBook(const QString &addressBookName) override;
    // The contacts of the named books whose display name begins with the
    // pattern (ASCII letter case ignored); none for an empty pattern. A book
    // that is no contact folder on the server (renamed, deleted) is skipped
    // and noted for TakeMissingBooks.
    QList<TContact> SearchInAddressBooks(const QString &searchPattern, const QStringList &AddressBooks) override;
    // The skipped books not yet reported, each once a session.
    QStringList TakeMissingBooks() override;
    // Exchange offers no search by address: false, `contacts` untouched.
    bool SearchInAddressBooksByEMail(QList<TAddressBookContact> &contacts, const QString &email) override;
    // Exchange books have no field definitions: empty.
    QList<TFieldDefinition> GetFieldDefinitions(const TAddressBook &book) override;

    // The program's record of an Exchange contact.
    static TContact ToContact(const TEWSContact &contact);

    // The settings messages, in the order they are checked.
    static QString LoginMissingMessage();
    static QString PasswordMissingMessage();
    static QString UrlMissingMessage();
    // Sending: the drafts folder refused, with the server's reason.
    static QString DraftsRefusedMessage(const QString &reason);

private:
    void EnsureConnected();

    std::unique_ptr<TEWSCommunicator> fCommunicator;
    // Opened by the first send of a session; uses the communicator's
    // connection, so it goes first.
    std::unique_ptr<TMessagesFolder> fDrafts;
    QStringList fMissingBooks;
    QSet<QString> fReportedMissingBooks;
    // Written on the session's worker, read by the windows.
    std::atomic<bool> fConnected = false;
};
