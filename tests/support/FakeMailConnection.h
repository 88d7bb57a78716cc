#pragma once

#include "providers/MailConnection.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <semaphore>

// A test implementation of IMailConnection with address books: no network, a
// configurable connect outcome, fixed books, calls that can be held until
// the test releases them, and a record of every call and mail.
//
// The provider session calls it on its worker thread while tests read on the
// main thread: the records are guarded, the counters and flags atomic.
class FakeMailConnection : public IMailConnection, public IAddressBooks
{
public:
    enum class ConnectOutcome {
        Succeed,          // Connected() becomes true
        Raise,            // throws Exception(ConnectError())
        StayDisconnected, // returns normally, Connected() stays false
    };

    struct SentMail
    {
        QString Subject;
        QString Text;
        QString Recipient;
        bool ViaRequest = false; // sent through SendEMail (a request object)

        friend bool operator==(const SentMail &, const SentMail &) = default;
    };

    struct Book
    {
        TAddressBook AddressBook;
        QList<TContact> Contacts;
        QList<TFieldDefinition> FieldDefinitions;
    };

    explicit FakeMailConnection(TProviderCode connectionType = TProviderCode::SMTP,
                                const QString &connectionName = QStringLiteral("SMTP"));

    // --- configuration ---
    void SetConnectOutcome(ConnectOutcome outcome, const QString &errorMessage = {});
    void SetConnected(bool value) { fConnected = value; }
    // Connect blocks until ReleaseConnect() (to observe "trying to connect").
    void HoldConnect() { fHoldConnect = true; }
    void ReleaseConnect() { fConnectGate.release(); }
    // SearchInAddressBooks blocks until ReleaseSearch() (a search in flight).
    void HoldSearch() { fHoldSearch = true; }
    void ReleaseSearch() { fSearchGate.release(); }
    // GetContactsFromAddressBook reads a book in pages of this many contacts,
    // reporting progress after each and stopping early when the operation is
    // cancelled, as a paging provider does. 0 (the default): one piece.
    void SetBookPageSize(int size) { fBookPageSize = size; }
    // Each page of a book load waits for one ReleaseBookPage() (a slow load).
    void HoldBookLoad() { fHoldBookLoad = true; }
    void ReleaseBookPage() { fBookGate.release(); }
    // Without books the provider offers no IAddressBooks (plain SMTP).
    void SetHasAddressBooks(bool value) { fHasAddressBooks = value; }
    // Every send logs in by itself, as SMTP's does (no log-in test first).
    void SetLogsInWithEverySend(bool value) { fLogsInWithEverySend = value; }
    // Result of SendEmail; a non-empty error makes it throw Exception instead.
    void SetSendResult(bool accepted) { fSendResult = accepted; }
    void SetSendError(const QString &message) { fSendError = message; }
    // Refuses (returns false for) every mail whose body contains `text`.
    void RefuseMailsContaining(const QString &text) { fRefusedText = text; }
    void AddBook(const Book &book) { fBooks.append(book); }
    // What the next TakeMissingBooks answers (once).
    void SetMissingBooks(const QStringList &books);
    // What the next TakeNotice answers (once).
    void SetNotice(const QString &notice);
    // Result of SearchInAddressBooksByEMail for `email` (compared case-insensitively).
    void SetEMailSearchResult(const QString &email, bool found, const QList<TAddressBookContact> &hits);

    // --- record ---
    QList<SentMail> SentMails() const;
    QList<std::pair<QString, QStringList>> Searches() const; // (pattern, books) of every search
    // Every call in order ("Connect", "Search <pattern>", "Send <recipient>",
    // "Free", ...), and whether any came from the test's own (main) thread.
    QStringList Calls() const;
    bool CalledFromMainThread() const { return fCalledFromMainThread; }
    int ConnectCount() const { return fConnectCount; }
    int FreeCount() const { return fFreeCount; }
    int CloseSessionCount() const { return fCloseSessionCount; }

    // --- IMailConnection ---
    void Free() override;
    void Connect() override;
    void CloseSession() override;
    bool Connected() const override { return fConnected; }
    TProviderCode ConnectionType() const override { return fConnectionType; }
    QString ConnectionName() const override { return fConnectionName; }
    // Contacts of the named books (every book when none is named) whose display,
    // first or last name begins with the pattern, case-insensitively, in book order.
    QList<TContact> SearchInAddressBooks(const QString &searchPattern, const QStringList &AddressBooks) override;
    bool SendEMail(const TOutgoingMail &request) override;
    bool SendEmail(const QString &subject, const QString &text, const QString &recipient) override;
    IAddressBooks *AddressBooks() override { return fHasAddressBooks ? this : nullptr; }
    bool LogsInWithEverySend() const override { return fLogsInWithEverySend; }
    void Prepare() override { Record(QStringLiteral("Prepare")); }

    // --- IAddressBooks ---
    QList<TAddressBook> GetAddressBookList() override;
    bool SearchInAddressBooksByEMail(QList<TAddressBookContact> &contacts, const QString &email) override;
    QList<TContact> GetContactsFromAddressBook(const QString &addressBookName) override;
    QList<TFieldDefinition> GetFieldDefinitions(const TAddressBook &book) override;
    QStringList TakeMissingBooks() override;
    QString TakeNotice() override;

private:
    void Record(const QString &call);
    bool Send(const QString &subject, const QString &text, const QString &recipient, bool viaRequest);

    TProviderCode fConnectionType;
    QString fConnectionName;
    ConnectOutcome fOutcome = ConnectOutcome::Succeed;
    QString fConnectError;
    std::atomic<bool> fConnected = false;
    std::atomic<bool> fHoldConnect = false;
    std::counting_semaphore<1024> fConnectGate{0}; // released more often than held at teardown
    std::atomic<bool> fHoldSearch = false;
    std::counting_semaphore<1024> fSearchGate{0};
    std::atomic<int> fBookPageSize = 0;
    std::atomic<bool> fHoldBookLoad = false;
    std::counting_semaphore<1024> fBookGate{0};
    bool fHasAddressBooks = true;
    QStringList fMissingBooks; // guarded by fMutex
    QString fNotice;           // guarded by fMutex
    bool fLogsInWithEverySend = false;
    std::atomic<bool> fCalledFromMainThread = false;
    bool fSendResult = true;
    QString fSendError;
    QString fRefusedText;
    QList<Book> fBooks;
    QMap<QString, std::pair<bool, QList<TAddressBookContact>>> fEMailResults;

    mutable std::mutex fMutex; // guards the records (worker threads may search or send)
    QList<SentMail> fSent;
    QStringList fCalls;
    QList<std::pair<QString, QStringList>> fSearches;
    std::atomic<int> fConnectCount = 0;
    std::atomic<int> fFreeCount = 0;
    std::atomic<int> fCloseSessionCount = 0;
};
