/*
 * Stands in for a mail connection in tests. Each call is logged by name through Record, and its
 * result comes from what the test set beforehand: the connect outcome, send error or result,
 * address books and e-mail search results. When the hold flags are set, Connect, a name search and
 * each page of a book load wait to acquire their gate. The sent mails, searches, call log, missing
 * books and notice are guarded by fMutex, and the missing books and notice are handed over once by
 * the Take methods.
 */
#include "support/FakeMailConnection.h"

#include "base/Exception.h"
#include "providers/Cancellation.h"
#include "providers/OperationProgress.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <utility>

FakeMailConnection::FakeMailConnection(TProviderCode connectionType, const QString &connectionName)
    : fConnectionType(connectionType), fConnectionName(connectionName)
{
}

void FakeMailConnection::SetConnectOutcome(ConnectOutcome outcome, const QString &errorMessage)
{
    fOutcome = outcome;
    fConnectError = errorMessage;
}

void FakeMailConnection::SetEMailSearchResult(const QString &email, bool found, const QList<TAddressBookContact> &hits)
{
    // Keys are lower-cased here and in SearchInAddressBooksByEMail, so the lookup ignores letter
    // case. A second result for the same address replaces the first.
    fEMailResults.insert(email.toLower(), {found, hits});
}

QList<FakeMailConnection::SentMail> FakeMailConnection::SentMails() const
{
    std::lock_guard lock(fMutex);
    return fSent;
}

QList<std::pair<QString, QStringList>> FakeMailConnection::Searches() const
{
    std::lock_guard lock(fMutex);
    return fSearches;
}

QStringList FakeMailConnection::Calls() const
{
    std::lock_guard lock(fMutex);
    return fCalls;
}

void FakeMailConnection::Record(const QString &call)
{
    // Notes whether any call ran on the application's main thread, which tests can read
    // afterwards; without a QCoreApplication nothing is noted.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        fCalledFromMainThread = true;
    std::lock_guard lock(fMutex);
    fCalls.append(call);
}

void FakeMailConnection::Free()
{
    Record(QStringLiteral("Free"));
    ++fFreeCount;
    fConnected = false;
}

void FakeMailConnection::Connect()
{
    Record(QStringLiteral("Connect"));
    ++fConnectCount;
    // With fHoldConnect set, Connect waits on fConnectGate before it applies the outcome.
    if (fHoldConnect)
        fConnectGate.acquire();
    switch (fOutcome) {
    case ConnectOutcome::Succeed:
        fConnected = true;
        break;
    case ConnectOutcome::Raise:
        fConnected = false;
        // Raise marks the connection disconnected and then throws the configured message.
        throw Exception(fConnectError);
    case ConnectOutcome::StayDisconnected:
        fConnected = false;
        break;
    }
}

void FakeMailConnection::CloseSession()
{
    Record(QStringLiteral("CloseSession"));
    ++fCloseSessionCount;
    fConnected = false;
}

QList<TContact> FakeMailConnection::SearchInAddressBooks(const QString &searchPattern, const QStringList &AddressBooks)
{
    Record(QStringLiteral("Search ") + searchPattern);
    {
        std::lock_guard lock(fMutex);
        fSearches.append({searchPattern, AddressBooks});
    }
    if (fHoldSearch)
        fSearchGate.acquire();
    QList<TContact> found;
    for (const Book &book : std::as_const(fBooks)) {
        // An empty list of address books searches all of them.
        if (!AddressBooks.isEmpty() && !AddressBooks.contains(book.AddressBook.Name))
            continue;
        for (const TContact &contact : book.Contacts) {
            // A contact matches when its display, first or last name begins with the pattern,
            // letter case ignored. The break keeps a contact that matches on several names from
            // being added twice.
            for (const QString *name : {&contact.DisplayName, &contact.FirstName, &contact.LastName}) {
                if (!name->isEmpty() && name->startsWith(searchPattern, Qt::CaseInsensitive)) {
                    found.append(contact);
                    break;
                }
            }
        }
    }
    return found;
}

bool FakeMailConnection::SendEMail(const TOutgoingMail &request)
{
    return Send(request.Subject, request.Body, request.Recipient, true);
}

bool FakeMailConnection::SendEmail(const QString &subject, const QString &text, const QString &recipient)
{
    return Send(subject, text, recipient, false);
}

bool FakeMailConnection::Send(const QString &subject, const QString &text, const QString &recipient, bool viaRequest)
{
    Record(QStringLiteral("Send ") + recipient);
    // A configured send error throws before the mail is recorded. Otherwise the mail is recorded
    // even when the result below is false.
    if (!fSendError.isEmpty())
        throw Exception(fSendError);
    std::lock_guard lock(fMutex);
    fSent.append({subject, text, recipient, viaRequest});
    // A text that contains fRefusedText is refused whatever fSendResult says.
    if (!fRefusedText.isEmpty() && text.contains(fRefusedText))
        return false;
    return fSendResult;
}

QList<TAddressBook> FakeMailConnection::GetAddressBookList()
{
    Record(QStringLiteral("GetAddressBookList"));
    QList<TAddressBook> books;
    for (const Book &book : std::as_const(fBooks))
        books.append(book.AddressBook);
    return books;
}

bool FakeMailConnection::SearchInAddressBooksByEMail(QList<TAddressBookContact> &contacts, const QString &email)
{
    Record(QStringLiteral("SearchByEMail ") + email);
    const auto it = fEMailResults.constFind(email.toLower());
    // An unknown address returns false and leaves contacts unchanged. A known one appends its hits
    // and returns its found flag, so hits can be added while false is returned.
    if (it == fEMailResults.cend())
        return false;
    contacts.append(it->second);
    return it->first;
}

QList<TContact> FakeMailConnection::GetContactsFromAddressBook(const QString &addressBookName)
{
    Record(QStringLiteral("GetContacts ") + addressBookName);
    const auto book = std::find_if(fBooks.cbegin(), fBooks.cend(),
                                   [&](const Book &b) { return b.AddressBook.Name == addressBookName; });
    if (book == fBooks.cend())
        return {};
    const QList<TContact> &all = book->Contacts;
    // Without a positive page size the whole book is read as one page; the minimum of 1 still
    // gives an empty book one pass. With page size 2 and 5 contacts, the loop reads 2, 4 and then
    // 5 contacts and reports 2/5, 4/5 and 5/5.
    const qsizetype pageSize = fBookPageSize > 0 ? fBookPageSize.load() : std::max<qsizetype>(all.size(), 1);
    QList<TContact> read;
    do {
        if (fHoldBookLoad)
            fBookGate.acquire();
        // Cancellation is checked before each page, after the gate, and returns the contacts read
        // so far.
        if (TCancellation::Requested())
            break;
        read.append(all.mid(read.size(), pageSize));
        TOperationProgress::Report(read.size(), all.size());
    } while (read.size() < all.size());
    return read;
}

QList<TFieldDefinition> FakeMailConnection::GetFieldDefinitions(const TAddressBook &book)
{
    for (const Book &b : std::as_const(fBooks)) {
        if (b.AddressBook.Name == book.Name)
            return b.FieldDefinitions;
    }
    return {};
}

void FakeMailConnection::SetMissingBooks(const QStringList &books)
{
    const std::lock_guard lock(fMutex);
    fMissingBooks = books;
}

QStringList FakeMailConnection::TakeMissingBooks()
{
    const std::lock_guard lock(fMutex);
    // std::exchange hands the list over and clears it, so each list of missing books is reported
    // once.
    return std::exchange(fMissingBooks, {});
}

void FakeMailConnection::SetNotice(const QString &notice)
{
    const std::lock_guard lock(fMutex);
    fNotice = notice;
}

QString FakeMailConnection::TakeNotice()
{
    const std::lock_guard lock(fMutex);
    return std::exchange(fNotice, {});
}
