/*
 * Connects the program to an Exchange server through a TEWSCommunicator built from the application
 * settings, and serves as both a mail connection and an address book source. Every public
 * operation first calls EnsureConnected, which runs Connect while fConnected is false, so a failed
 * connect throws before any request is made. Reads and the connection check go through Try3Times,
 * and their failures reach the caller as Exception. The communicator, the drafts folder opened by
 * the first send and the lists of missing books all belong to one session, and CloseSession drops
 * them together.
 */
#include "providers/exchange/ExchangeEWSConnection.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "providers/Cancellation.h"
#include "providers/ews/EWSCommunicator.h"
#include "settings/ApplicationSettings.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// Number of attempts Try3Times makes: with 3, a server that refuses twice and answers on the third
// try still succeeds.
constexpr int kTries = 3;

// Runs `operation` until it succeeds, at most three times; each failed try
// leaves its message in `errorMessage`. A cancelled operation is not tried
// again. Thrown errors end the tries at once.
template <class F> bool Try3Times(QString &errorMessage, F &&operation)
{
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // Cancellation is checked only between attempts and never before the first, so a cancelled
        // operation still runs once but is not repeated.
        if (attempt > 0 && TCancellation::Requested())
            return false;
        if (operation(errorMessage))
            return true;
    }
    // Reached after kTries failures; errorMessage then holds whatever the last attempt wrote,
    // because every attempt is handed the same string.
    return false;
}

// "%s: %s." with the name of the error's kind and its message.
// The reason as the user reads it: no class names of ours in front, and
// never an empty text.
QString Reason(const QString &message)
{
    // Trimming comes first, so a message of only spaces or line breaks also becomes the translated
    // fallback; for example "  \r\n" gives "Unknown error.".
    const QString text = message.trimmed();
    return text.isEmpty() ? Pagora::tr("Unknown error.") : text;
}

bool StartsWithIgnoringAsciiCase(const QString &text, const QString &prefix)
{
    // An empty prefix never matches, and a text shorter than the prefix cannot begin with it.
    if (prefix.isEmpty() || text.size() < prefix.size())
        return false;
    // Only the ASCII letters A to Z are folded and other characters compare as they are, so "smi"
    // matches "Smith" but "é" does not match "É".
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; };
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (lower(text.at(i).unicode()) != lower(prefix.at(i).unicode()))
            return false;
    }
    return true;
}

} // namespace

TExchangeEWSConnection::TExchangeEWSConnection() = default;

TExchangeEWSConnection::~TExchangeEWSConnection() = default;

void TExchangeEWSConnection::Free()
{
    // Free ends the session just as CloseSession does; the object stays usable, and a later
    // operation connects again.
    CloseSession();
}

void TExchangeEWSConnection::CloseSession()
{
    // Clearing fConnected makes the next operation run Connect, which builds a new communicator
    // from the settings as they are at that time.
    fConnected = false;
    // The folder works through the communicator's connection.
    fDrafts.reset();
    fCommunicator.reset();
    fMissingBooks.clear();
    // Forgetting the reported books lets a book that is still missing in the next session be
    // reported again.
    fReportedMissingBooks.clear();
}

TProviderCode TExchangeEWSConnection::ConnectionType() const
{
    return TProviderCode::Exchange;
}

QString TExchangeEWSConnection::ConnectionName() const
{
    return u"Exchange"_s;
}

QString TExchangeEWSConnection::LoginMissingMessage()
{
    return Pagora::tr("Please fill the Exchange Login in Settings window.");
}

QString TExchangeEWSConnection::PasswordMissingMessage()
{
    return Pagora::tr("Please fill the Exchange Password in Settings window.");
}

QString TExchangeEWSConnection::UrlMissingMessage()
{
    return Pagora::tr("Please fill the Exchange URL in Settings window.");
}

void TExchangeEWSConnection::Connect()
{
    // An established session is kept as it is, and the settings are not reread until CloseSession.
    if (fConnected)
        return;
    // Settings are checked in the order login, password, URL; the first empty one throws its
    // message before any network work.
    const QString login = TApplicationSettings::GetExchangeLogin();
    if (login.isEmpty())
        throw Exception(LoginMissingMessage());
    const QString password = TApplicationSettings::GetExchangePassword();
    if (password.isEmpty())
        throw Exception(PasswordMissingMessage());
    const QString url = TApplicationSettings::GetExchangeUrl();
    if (url.isEmpty())
        throw Exception(UrlMissingMessage());

    try {
        // A communicator left over from a failed connect is reused, so its login, URL and proxy
        // stay the ones read when it was made.
        if (!fCommunicator) {
            if (TApplicationSettings::GetProxyEnable()) {
                fCommunicator = std::make_unique<TEWSCommunicator>(
                    login, password, url, TApplicationSettings::GetProxyDomain(), TApplicationSettings::GetProxyPort(),
                    TApplicationSettings::GetProxyLogin(), TApplicationSettings::GetProxyPassword());
            } else {
                fCommunicator = std::make_unique<TEWSCommunicator>(login, password, url);
            }
        }
        QString errorMessage;
        fConnected =
            Try3Times(errorMessage, [this](QString &message) { return fCommunicator->CheckConnection(message); });
        // This is thrown inside the try so that the Exception handler below passes it through
        // Reason, which turns an empty message into the fallback text.
        if (!fConnected)
            throw Exception(errorMessage);
    } catch (const EEWSTransportError &error) {
        // Communicator transport and answer errors become the program's Exception with a trimmed
        // message, and fConnected stays false so the next operation tries again.
        fConnected = false;
        throw Exception(Reason(error.Message()));
    } catch (const EEWSAnswerError &error) {
        fConnected = false;
        throw Exception(Reason(error.Message()));
    } catch (const Exception &error) {
        fConnected = false;
        throw Exception(Reason(error.Message()));
    }
}

void TExchangeEWSConnection::EnsureConnected()
{
    if (!fConnected)
        Connect();
}

QList<TAddressBook> TExchangeEWSConnection::GetAddressBookList()
{
    EnsureConnected();
    TContactsFolderList folders;
    QString errorMessage;
    // A failure after three tries throws with the last message, and no partial list is returned.
    if (!Try3Times(errorMessage, [&](QString &message) { return fCommunicator->GetContactFolders(folders, message); }))
        throw Exception(errorMessage);
    QList<TAddressBook> books;
    books.reserve(static_cast<qsizetype>(folders.size()));
    // Each contact folder becomes one address book named by its display name, with the second
    // member always 1, in the order the folders came.
    for (const std::unique_ptr<TContactsFolder> &folder : folders)
        books.append(TAddressBook{folder->DisplayName, 1});
    return books;
}

QList<TContact> TExchangeEWSConnection::GetContactsFromAddressBook(const QString &addressBookName)
{
    EnsureConnected();
    TEWSContactList found;
    QString errorMessage;
    bool read = false;
    // found is declared outside the retries, so rows read before a cancellation survive the throw
    // and are converted below.
    try {
        read = Try3Times(errorMessage,
                         [&](QString &message) { return fCommunicator->GetContacts(addressBookName, found, message); });
    } catch (...) {
        if (!TCancellation::Requested())
            throw;
    }
    // A cancelled load hands over the pages it read: the user keeps them.
    if (!read && !TCancellation::Requested())
        throw Exception(errorMessage);
    QList<TContact> contacts;
    contacts.reserve(static_cast<qsizetype>(found.size()));
    for (const std::unique_ptr<TEWSContact> &contact : found)
        contacts.append(ToContact(*contact));
    return contacts;
}

QList<TContact> TExchangeEWSConnection::SearchInAddressBooks(const QString &searchPattern,
                                                             const QStringList &AddressBooks)
{
    // The connection is made even for an empty pattern, so missing settings still throw here.
    EnsureConnected();
    QList<TContact> contacts;
    // Nothing begins with an empty pattern; the server would list whole books.
    if (searchPattern.isEmpty())
        return contacts;
    // Each book is searched with its own result list, message and flag, so one book's rows or
    // errors do not carry into the next.
    for (const QString &book : AddressBooks) {
        TEWSContactList found;
        QString errorMessage;
        bool missing = false;
        // Returning true for a missing folder stops the retries at once: Try3Times then reports
        // success, and the missing flag tells the two outcomes apart. Any other refusal returns
        // false and is retried, and after three failures the whole search throws.
        if (!Try3Times(errorMessage, [&](QString &message) {
                if (fCommunicator->SearchContactsByName(searchPattern, book, found, message))
                    return true;
                // A book renamed or deleted on the server is not there on a
                // second try either.
                missing = message == TEWSCommunicator::FolderNotFoundMessage();
                return missing;
            }))
            throw Exception(errorMessage);
        if (missing) {
            // The other books are still searched; the user hears of it once.
            if (!fReportedMissingBooks.contains(book)) {
                fReportedMissingBooks.insert(book);
                fMissingBooks.append(book);
            }
            continue;
        }
        // The server matches the pattern at any word of the name.
        for (const std::unique_ptr<TEWSContact> &contact : found) {
            // The filtering happens here, so only names that begin with the pattern are kept, in
            // the server's order within each book and in the given order of books.
            if (StartsWithIgnoringAsciiCase(contact->DisplayName(), searchPattern))
                contacts.append(ToContact(*contact));
        }
    }
    return contacts;
}

QStringList TExchangeEWSConnection::TakeMissingBooks()
{
    // std::exchange returns the queued names and leaves the list empty, so each name is handed out
    // once; the set of reported books is left as it is.
    return std::exchange(fMissingBooks, {});
}

bool TExchangeEWSConnection::SearchInAddressBooksByEMail(QList<TAddressBookContact> &, const QString &)
{
    return false;
}

QList<TFieldDefinition> TExchangeEWSConnection::GetFieldDefinitions(const TAddressBook &)
{
    return {};
}

bool TExchangeEWSConnection::SendEmail(const QString &subject, const QString &text, const QString &recipient)
{
    EnsureConnected();
    QString errorMessage;
    // fDrafts is stored only after Open succeeds, so a send that could not open the folder tries
    // again on the next call.
    if (!fDrafts) {
        // Opened once a session: every later mail goes out with one request.
        auto drafts = std::make_unique<TMessagesFolder>(fCommunicator->Connection());
        // Only transport and answer errors become false; when Open returns false, its reason is
        // thrown as Exception through DraftsRefusedMessage.
        try {
            if (!drafts->Open(rfdrafts, errorMessage))
                throw Exception(DraftsRefusedMessage(errorMessage));
        } catch (const EEWSTransportError &) {
            // Out of reach: simply not sent.
            return false;
        } catch (const EEWSAnswerError &) {
            return false;
        }
        fDrafts = std::move(drafts);
    }
    // Each send adds a new item to the open drafts folder and fills subject, body and one
    // recipient before Send.
    const std::unique_ptr<TEWSMessage> message = fDrafts->AddItem();
    message->Subject = subject;
    message->Body = text;
    message->ToRecipients.append(TMailAddress::Create(recipient));
    if (!message->Send(errorMessage)) {
        // An empty server message is replaced so the thrown Exception always carries text.
        if (errorMessage.isEmpty())
            errorMessage = Pagora::tr("The Exchange server did not accept the message.");
        throw Exception(errorMessage);
    }
    return true;
}

QString TExchangeEWSConnection::DraftsRefusedMessage(const QString &reason)
{
    return Pagora::tr("The Exchange server refused to open the drafts folder: %1").arg(reason);
}

TContact TExchangeEWSConnection::ToContact(const TEWSContact &contact)
{
    // The display name and address go to the constructor; the other fields are copied one by one,
    // with the business phone and faxes stored under the program's office and fax names.
    TContact result(contact.DisplayName(), contact.Email);
    result.FirstName = contact.GivenName;
    result.LastName = contact.Surname;
    result.Department = contact.Company;
    result.Title = contact.Title;
    result.MobilePhone = contact.MobilePhone;
    result.HomePhone = contact.HomePhone;
    result.HomePhone2 = contact.HomePhone2;
    result.OfficePhone = contact.BusinessPhone;
    result.OfficePhone2 = contact.OfficePhone2;
    result.CompanyPhone = contact.CompanyPhone;
    result.CallbackPhone = contact.CallbackPhone;
    result.RadioPhone = contact.RadioPhone;
    result.CarPhone = contact.CarPhone;
    result.OtherPhone = contact.OtherPhone;
    result.Pager = contact.Pager;
    result.AssistantPhone = contact.AssistantPhone;
    result.TTYTDDPhone = contact.TTYTDDPhone;
    result.Telex = contact.Telex;
    result.Fax = contact.OtherFax;
    result.OfficeFax = contact.BusinessFax;
    result.HomeFax = contact.HomeFax;
    // Built on the first call; it pairs each Exchange phone member with the TContact member the
    // direct copies above use for it.
    static const std::pair<QString TEWSContact::*, QString TContact::*> kinds[] = {
        {&TEWSContact::MobilePhone, &TContact::MobilePhone},
        {&TEWSContact::HomePhone, &TContact::HomePhone},
        {&TEWSContact::HomePhone2, &TContact::HomePhone2},
        {&TEWSContact::BusinessPhone, &TContact::OfficePhone},
        {&TEWSContact::OfficePhone2, &TContact::OfficePhone2},
        {&TEWSContact::CompanyPhone, &TContact::CompanyPhone},
        {&TEWSContact::CallbackPhone, &TContact::CallbackPhone},
        {&TEWSContact::RadioPhone, &TContact::RadioPhone},
        {&TEWSContact::CarPhone, &TContact::CarPhone},
        {&TEWSContact::OtherPhone, &TContact::OtherPhone},
        {&TEWSContact::Pager, &TContact::Pager},
        {&TEWSContact::AssistantPhone, &TContact::AssistantPhone},
        {&TEWSContact::TTYTDDPhone, &TContact::TTYTDDPhone},
        {&TEWSContact::Telex, &TContact::Telex},
        {&TEWSContact::OtherFax, &TContact::Fax},
        {&TEWSContact::BusinessFax, &TContact::OfficeFax},
        {&TEWSContact::HomeFax, &TContact::HomeFax},
    };
    // Each extra number is filed under the TContact member matching its Exchange member, and a
    // member not listed in kinds is dropped; for example, a MorePhones entry for BusinessPhone
    // becomes an OfficePhone entry.
    for (const auto &[field, number] : contact.MorePhones) {
        for (const auto &[from, to] : kinds) {
            if (from == field)
                result.MorePhones.append({to, number});
        }
    }
    return result;
}
