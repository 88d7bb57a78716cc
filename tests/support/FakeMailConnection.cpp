#include "support/FakeMailConnection.h"

#include "common/Exception.h"
#include "gateway/AbstractSMSMessage.h"

FakeMailConnection::FakeMailConnection(quint8 connectionType, const QString &connectionName)
    : fConnectionType(connectionType), fConnectionName(connectionName)
{
}

void FakeMailConnection::SetConnectOutcome(ConnectOutcome outcome, const QString &errorMessage)
{
    fOutcome = outcome;
    fConnectError = errorMessage;
}

void FakeMailConnection::SetEMailSearchResult(const QString &email, bool found,
                                              const QList<TAddressBookContact> &hits)
{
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

void FakeMailConnection::Free()
{
    ++fFreeCount;
    fConnected = false;
}

void FakeMailConnection::Connect()
{
    ++fConnectCount;
    if (fHoldConnect)
        fConnectGate.acquire();
    switch (fOutcome) {
    case ConnectOutcome::Succeed:
        fConnected = true;
        break;
    case ConnectOutcome::Raise:
        fConnected = false;
        throw Exception(fConnectError);
    case ConnectOutcome::StayDisconnected:
        fConnected = false;
        break;
    }
}

void FakeMailConnection::CloseSession()
{
    ++fCloseSessionCount;
    fConnected = false;
}

QList<TContact> FakeMailConnection::SearchInAddressBooks(const QString &searchPattern,
                                                         const QStringList &AddressBooks)
{
    {
        std::lock_guard lock(fMutex);
        fSearches.append({searchPattern, AddressBooks});
    }
    QList<TContact> found;
    for (const Book &book : std::as_const(fBooks)) {
        if (!AddressBooks.isEmpty() && !AddressBooks.contains(book.AddressBook.Name))
            continue;
        for (const TContact &contact : book.Contacts) {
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

bool FakeMailConnection::SendEMail(const TAbstractSMSMessage &mailSMSMessage)
{
    return Send(mailSMSMessage.Subject(), mailSMSMessage.BodyText(), mailSMSMessage.Recipient(), true);
}

bool FakeMailConnection::SendEmail(const QString &subject, const QString &text, const QString &recipient)
{
    return Send(subject, text, recipient, false);
}

bool FakeMailConnection::Send(const QString &subject, const QString &text, const QString &recipient,
                              bool viaRequest)
{
    if (!fSendError.isEmpty())
        throw Exception(fSendError);
    std::lock_guard lock(fMutex);
    fSent.append({subject, text, recipient, viaRequest});
    if (!fRefusedText.isEmpty() && text.contains(fRefusedText))
        return false;
    return fSendResult;
}

QList<TAddressBook> FakeMailConnection::GetAddressBookList()
{
    QList<TAddressBook> books;
    for (const Book &book : std::as_const(fBooks))
        books.append(book.AddressBook);
    return books;
}

bool FakeMailConnection::SearchInAddressBooksByEMail(QList<TAddressBookContact> &contacts,
                                                     const QString &email)
{
    const auto it = fEMailResults.constFind(email.toLower());
    if (it == fEMailResults.cend())
        return false;
    contacts.append(it->second);
    return it->first;
}

QList<TContact> FakeMailConnection::GetContactsFromAddressBook(const QString &addressBookName)
{
    for (const Book &book : std::as_const(fBooks)) {
        if (book.AddressBook.Name == addressBookName)
            return book.Contacts;
    }
    return {};
}

QList<TFieldDefinition> FakeMailConnection::GetFieldDefinitions(const TAddressBook &book)
{
    for (const Book &b : std::as_const(fBooks)) {
        if (b.AddressBook.Name == book.Name)
            return b.FieldDefinitions;
    }
    return {};
}
