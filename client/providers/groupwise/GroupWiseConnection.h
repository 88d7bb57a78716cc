#pragma once

#include "automation/AutomationValue.h"
#include "providers/MailConnection.h"

#include <QString>

#include <atomic>

// The groupware provider: drives the groupware client installed on this
// computer through its automation object model ("NovellGroupWareSession").
// The session logs in without arguments, so the client supplies the user's
// identity; mails go out from the user's mailbox and the user's address
// books (the system book and the personal ones) are the provider's books.
//
// Field names in search filters and the names of entry fields are in the
// groupware client's interface language, not in Pagora's: each is
// translated into that language for the one lookup, never by switching the
// program's language.
//
// Sending never throws (a failed send deletes the unsent message and returns
// false). The address-book operations swallow automation errors and return
// what they gathered; two lookups pass the error on (see below). Used by one
// thread at a time, like every connection.
class TGroupWiseConnection final : public IMailConnection, public IAddressBooks
{
public:
    // Reads the groupware language for the three search field names.
    TGroupWiseConnection();
    ~TGroupWiseConnection() override;

    void Free() override;
    // Raises the installation message when the groupware client is not
    // installed; errors of creating the session object pass through. An
    // empty session or account leaves Connected false without an error.
    void Connect() override;
    void CloseSession() override;
    bool Connected() const override { return fConnected; }
    TProviderCode ConnectionType() const override;
    QString ConnectionName() const override;

    bool SendEmail(const QString &subject, const QString &text, const QString &recipient) override;

    IAddressBooks *AddressBooks() override { return this; }
    // Each of the account's books with its object type as BookType.
    QList<TAddressBook> GetAddressBookList() override;
    // The entries of object type 1 of that book, empty contacts included;
    // reports its progress per entry and stops between entries on a cancel.
    QList<TContact> GetContactsFromAddressBook(const QString &addressBookName) override;
    // The entries whose given name or surname has a word beginning with the
    // pattern, book after book (the system book when `AddressBooks` is
    // empty), without empty contacts. Raises only when the system book
    // cannot be looked up.
    QList<TContact> SearchInAddressBooks(const QString &searchPattern, const QStringList &AddressBooks) override;
    // Searches the books of the AddressBooks setting that the account has,
    // or the system book when the account lists no books; a book adds an
    // entry when the person has a non-blank phone number there. Raises when
    // looking a book up by name fails.
    bool SearchInAddressBooksByEMail(QList<TAddressBookContact> &contacts, const QString &email) override;
    QList<TFieldDefinition> GetFieldDefinitions(const TAddressBook &book) override;

    // The automation identifier of the groupware session object.
    static QString ProgramId();
    // The class of the sent messages: the program's own from version 8 on,
    // so the add-in can give them their icons.
    static QString MessageClass(qint32 majorVersion);
    // "%1 %2": given name first when it begins with the pattern (ASCII letter
    // case ignored), otherwise surname first.
    static QString SearchDisplayName(const QString &firstName, const QString &lastName, const QString &pattern);
    // The translated message of Connect when the client is not installed.
    static QString NotInstalledMessage();

private:
    TAutomationValue fMailBoxFolder;
    TAutomationValue fRootAccount;
    TAutomationValue fSession;
    // Written on the session's worker, read by the windows.
    std::atomic<bool> fConnected = false;
    qint32 fMajorVersion = 0;
    QString fFirstNameFieldName;
    QString fLastNameFieldName;
    QString fEMailFieldName;
};
