#pragma once

#include "providers/MailConnection.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <semaphore>

// A test implementation of IMailConnection: no network, a configurable
// connect outcome, fixed address books, and a record of every mail sent.
//
// Connect runs on the connect thread while tests read on the main thread;
// the record is read after the thread completed, so only the counters and the
// connected flag are atomic.
class FakeMailConnection : public IMailConnection
{
public:
    enum class ConnectOutcome {
        Succeed,           // Connected() becomes true
        Raise,             // throws Exception(ConnectError())
        StayDisconnected,  // returns normally, Connected() stays false
    };

    struct SentMail
    {
        QString Subject;
        QString Text;
        QString Recipient;
        bool ViaRequest = false;  // sent through SendEMail (a request object)

        friend bool operator==(const SentMail &, const SentMail &) = default;
    };

    struct Book
    {
        TAddressBook AddressBook;
        QList<TContact> Contacts;
        QList<TFieldDefinition> FieldDefinitions;
    };

    explicit FakeMailConnection(quint8 connectionType = 3, const QString &connectionName = QStringLiteral("SMTP"));

    // --- configuration ---
    void SetConnectOutcome(ConnectOutcome outcome, const QString &errorMessage = {});
    void SetConnected(bool value) { fConnected = value; }
    // Connect blocks until ReleaseConnect() (to observe "trying to connect").
    void HoldConnect() { fHoldConnect = true; }
    void ReleaseConnect() { fConnectGate.release(); }
    // Result of SendEmail; a non-empty error makes it throw Exception instead.
    void SetSendResult(bool accepted) { fSendResult = accepted; }
    void SetSendError(const QString &message) { fSendError = message; }
    // Refuses (returns false for) every mail whose body contains `text`.
    void RefuseMailsContaining(const QString &text) { fRefusedText = text; }
    void AddBook(const Book &book) { fBooks.append(book); }
    // Result of SearchInAddressBooksByEMail for `email` (compared case-insensitively).
    void SetEMailSearchResult(const QString &email, bool found, const QList<TAddressBookContact> &hits);

    // --- record ---
    QList<SentMail> SentMails() const;
    QList<std::pair<QString, QStringList>> Searches() const;  // (pattern, books) of every search
    int ConnectCount() const { return fConnectCount; }
    int FreeCount() const { return fFreeCount; }
    int CloseSessionCount() const { return fCloseSessionCount; }

    // --- IMailConnection ---
    void Free() override;
    void Connect() override;
    void CloseSession() override;
    bool Connected() const override { return fConnected; }
    quint8 ConnectionType() const override { return fConnectionType; }
    QString ConnectionName() const override { return fConnectionName; }
    // Contacts of the named books (every book when none is named) whose display,
    // first or last name begins with the pattern, case-insensitively, in book order.
    QList<TContact> SearchInAddressBooks(const QString &searchPattern,
                                         const QStringList &AddressBooks) override;
    bool SendEMail(const TAbstractSMSMessage &mailSMSMessage) override;
    bool SendEmail(const QString &subject, const QString &text, const QString &recipient) override;
    QList<TAddressBook> GetAddressBookList() override;
    bool SearchInAddressBooksByEMail(QList<TAddressBookContact> &contacts, const QString &email) override;
    QList<TContact> GetContactsFromAddressBook(const QString &addressBookName) override;
    QList<TFieldDefinition> GetFieldDefinitions(const TAddressBook &book) override;

private:
    bool Send(const QString &subject, const QString &text, const QString &recipient, bool viaRequest);

    quint8 fConnectionType;
    QString fConnectionName;
    ConnectOutcome fOutcome = ConnectOutcome::Succeed;
    QString fConnectError;
    std::atomic<bool> fConnected = false;
    std::atomic<bool> fHoldConnect = false;
    std::binary_semaphore fConnectGate{0};
    bool fSendResult = true;
    QString fSendError;
    QString fRefusedText;
    QList<Book> fBooks;
    QMap<QString, std::pair<bool, QList<TAddressBookContact>>> fEMailResults;

    mutable std::mutex fMutex;  // guards the records (worker threads may search or send)
    QList<SentMail> fSent;
    QList<std::pair<QString, QStringList>> fSearches;
    std::atomic<int> fConnectCount = 0;
    std::atomic<int> fFreeCount = 0;
    std::atomic<int> fCloseSessionCount = 0;
};
