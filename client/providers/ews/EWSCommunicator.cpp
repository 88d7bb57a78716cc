/*
 * Implements the communicator's operations on top of the owned TEWSConnection: checking the
 * connection, listing and finding contact folders, reading the contacts of a folder or of the
 * directory, opening mail folders and resolving addresses. Each public operation clears its
 * outputs, fails with NoConnectionMessage when there is no connection, then delegates.
 * GetContactFolders refills fContactFoldersList, which FindFolder searches before asking the
 * server; both page through FindFolder answers with WalkContactFolderPages. Every folder and
 * contact made here gets a pointer to fContactCustomFields, so they all read the communicator's
 * one set of custom fields.
 */
#include "providers/ews/EWSCommunicator.h"

#include "common/Pagora.h"
#include "providers/Cancellation.h"
#include "providers/OperationProgress.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

// The display name that IsDirectory matches in any ASCII letter case, so "global address list"
// also means the directory.
const QString TEWSCommunicator::GlobalAddressList = u"Global Address List"_s;

namespace {

// Compares UTF-16 code units and folds only A to Z, so "INBOX" equals "inbox" while "Ä" and "ä"
// differ; strings of different lengths fail before any comparison.
bool AsciiEqualsIgnoringCase(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x >= u'A' && x <= u'Z')
            x = static_cast<char16_t>(x - u'A' + u'a');
        if (y >= u'A' && y <= u'Z')
            y = static_cast<char16_t>(y - u'A' + u'a');
        if (x != y)
            return false;
    }
    return true;
}

bool IsDirectory(const QString &folderName)
{
    return AsciiEqualsIgnoringCase(folderName, TEWSCommunicator::GlobalAddressList);
}

// How often one directory entry is asked for before it is left out.
constexpr int PersonaTries = 3;

// Reported when an answer's next offset does not exceed the current one, which would otherwise
// repeat the same page forever.
QString PagesDoNotAdvanceMessage()
{
    return Pagora::tr("The Exchange server's answer pages do not advance.");
}

// The percent progress of a directory read.
class TPercent
{
public:
    // Keeps a reference to the caller's event, so it may live only while the event does; it is
    // used only inside ReadDirectory.
    TPercent(const TLoadingProgressEvent &event) : fEvent(event) {}
    // Clamps, then rounds to the nearest integer, e.g. 33.4 gives 33 and 100.7 gives 100; with an
    // empty event nothing is reported.
    void operator()(double value) const
    {
        if (fEvent)
            fEvent(TEWSCommunicator::GlobalAddressList, static_cast<int>(std::lround(std::clamp(value, 0.0, 100.0))));
    }

private:
    const TLoadingProgressEvent &fEvent;
};

} // namespace

TEWSCommunicator::TEWSCommunicator(const QString &login, const QString &password, const QString &url,
                                   const QString &proxyHost, const QString &proxyPort, const QString &proxyLogin,
                                   const QString &proxyPassword)
    : fEWSConnection(
          std::make_unique<TEWSConnection>(login, password, url, proxyHost, proxyPort, proxyLogin, proxyPassword))
{
}

TEWSCommunicator::TEWSCommunicator(std::unique_ptr<TEWSConnection> connection) : fEWSConnection(std::move(connection))
{
}

TEWSCommunicator::~TEWSCommunicator() = default;

QString TEWSCommunicator::NoConnectionMessage()
{
    return Pagora::tr("EWS Connection wasn't set properly.");
}

QString TEWSCommunicator::FolderNotFoundMessage()
{
    return Pagora::tr("Folder doesn't found.");
}

bool TEWSCommunicator::CheckConnection(QString &errorMessage)
{
    errorMessage.clear();
    if (!fEWSConnection) {
        errorMessage = NoConnectionMessage();
        return false;
    }
    // The connection's check also records the server version that ReadDirectory later branches on.
    return fEWSConnection->CheckConnection(errorMessage);
}

// On failure both lists keep the folders of the pages read before the failing request, and the
// directory entry is not added.
bool TEWSCommunicator::GetContactFolders(TContactsFolderList &contactFoldersList, QString &errorMessage)
{
    errorMessage.clear();
    contactFoldersList.clear();
    fContactFoldersList.clear();
    if (!fEWSConnection) {
        errorMessage = NoConnectionMessage();
        return false;
    }
    TEWSConnection *connection = fEWSConnection.get();
    const bool found = WalkContactFolderPages({}, errorMessage, [&](const TEWSAnswer &answer) {
        EWSXml::ForEachItem(answer.Document(), "t:ContactsFolder", [&](const pugi::xml_node &node) {
            // Each folder is built twice from the same node, so the caller's list and the cache
            // never share an object.
            contactFoldersList.push_back(std::make_unique<TContactsFolder>(connection, &fContactCustomFields, node));
            fContactFoldersList.push_back(std::make_unique<TContactsFolder>(connection, &fContactCustomFields, node));
        });
    });
    if (!found)
        return false;
    // The directory entry carries only its display name, no identifier, and goes only into the
    // caller's list, never into the cache.
    auto directory = std::make_unique<TContactsFolder>(connection, &fContactCustomFields);
    directory->DisplayName = GlobalAddressList;
    contactFoldersList.insert(contactFoldersList.begin(), std::move(directory));
    return true;
}

bool TEWSCommunicator::GetContactFolder(const QString &folderName, std::unique_ptr<TContactsFolder> &contactFolder,
                                        QString &errorMessage)
{
    errorMessage.clear();
    contactFolder.reset();
    if (!fEWSConnection) {
        errorMessage = NoConnectionMessage();
        return false;
    }
    return FindFolder(folderName, contactFolder, errorMessage);
}

// The directory name is refused here because it is no folder; every other name is looked up in the
// cache first, where the first case-insensitive match wins, and only then on the server.
bool TEWSCommunicator::FindFolder(const QString &folderName, std::unique_ptr<TContactsFolder> &contactFolder,
                                  QString &errorMessage)
{
    if (IsDirectory(folderName)) {
        errorMessage = FolderNotFoundMessage();
        return false;
    }
    TEWSConnection *connection = fEWSConnection.get();
    for (const std::unique_ptr<TContactsFolder> &cached : fContactFoldersList) {
        if (AsciiEqualsIgnoringCase(cached->DisplayName, folderName)) {
            // A copy of the cached folder: the cache keeps its own.
            contactFolder = std::make_unique<TContactsFolder>(connection, &fContactCustomFields);
            contactFolder->Id = cached->Id;
            contactFolder->ParentFolderID = cached->ParentFolderID;
            contactFolder->FolderClass = cached->FolderClass;
            contactFolder->DisplayName = cached->DisplayName;
            contactFolder->TotalCount = cached->TotalCount;
            contactFolder->ChildFolderCount = cached->ChildFolderCount;
            return true;
        }
    }

    // The name is XML-escaped before it goes into the restriction. A match on a later page
    // replaces one from an earlier page, so the last page that has a match decides.
    const QString condition = EWSRequests::FolderNameCondition(EscapeXml(folderName));
    const bool walked = WalkContactFolderPages(condition, errorMessage, [&](const TEWSAnswer &answer) {
        if (const pugi::xml_node found = answer.First("t:ContactsFolder"))
            contactFolder = std::make_unique<TContactsFolder>(connection, &fContactCustomFields, found);
    });
    if (!walked)
        return false;
    if (!contactFolder) {
        errorMessage = FolderNotFoundMessage();
        return false;
    }
    return true;
}

bool TEWSCommunicator::WalkContactFolderPages(const QString &condition, QString &errorMessage,
                                              const std::function<void(const TEWSAnswer &)> &onPage)
{
    // Cancellation is checked only between pages, so the first request is always sent.
    int offset = 0;
    for (bool first = true;; first = false) {
        if (!first && TCancellation::Requested()) {
            errorMessage = EWSCancelledMessage();
            return false;
        }
        const TEWSAnswer answer = fEWSConnection->Send(EWSRequests::FindFolder(offset, condition));
        if (answer.IsError(errorMessage))
            return false;
        onPage(answer);
        int nextOffset = 0;
        if (answer.IsLastPage(nextOffset))
            return true;
        // For example offset 100 with an answer naming 100 again fails here instead of looping.
        if (nextOffset <= offset) {
            errorMessage = PagesDoNotAdvanceMessage();
            return false;
        }
        offset = nextOffset;
    }
}

// `Folder` is replaced by a new, unopened folder before Open is tried, so after a failure the
// caller holds that folder, not the one passed in.
bool TEWSCommunicator::GetMessageFolder(TRegularFolder folderKind, std::unique_ptr<TMessagesFolder> &Folder,
                                        QString &errorMessage)
{
    errorMessage.clear();
    if (!fEWSConnection) {
        Folder.reset();
        errorMessage = NoConnectionMessage();
        return false;
    }
    Folder = std::make_unique<TMessagesFolder>(fEWSConnection.get());
    try {
        return Folder->Open(folderKind, errorMessage);
    } catch (const Exception &error) {
        // The caller only learns that the folder is not there.
        errorMessage = error.Message();
        return false;
    } catch (const std::exception &error) {
        errorMessage = QString::fromUtf8(error.what());
        return false;
    }
}

bool TEWSCommunicator::GetContacts(const QString &folderName, TEWSContactList &contacts, QString &errorMessage,
                                   const TLoadingProgressEvent &onChangeProgress)
{
    // An empty pattern reads every contact of the folder or directory.
    return SearchContactsByName({}, folderName, contacts, errorMessage, onChangeProgress);
}

bool TEWSCommunicator::SearchContactsByName(const QString &searchPattern, const QString &folderName,
                                            TEWSContactList &contacts, QString &errorMessage,
                                            const TLoadingProgressEvent &onChangeProgress)
{
    errorMessage.clear();
    contacts.clear();
    if (!fEWSConnection) {
        errorMessage = NoConnectionMessage();
        return false;
    }
    // The directory goes to ReadDirectory; any other name must resolve to a folder, which then
    // runs the search itself.
    if (IsDirectory(folderName))
        return ReadDirectory(searchPattern, contacts, errorMessage, onChangeProgress);
    std::unique_ptr<TContactsFolder> folder;
    if (!FindFolder(folderName, folder, errorMessage))
        return false;
    return folder->SearchItemsByName(searchPattern, contacts, errorMessage, onChangeProgress);
}

bool TEWSCommunicator::ReadDirectory(const QString &searchText, TEWSContactList &contacts, QString &errorMessage,
                                     const TLoadingProgressEvent &onChangeProgress)
{
    TEWSConnection *connection = fEWSConnection.get();
    // An empty search text is sent as "SMTP" instead.
    const QString text = searchText.isEmpty() ? u"SMTP"_s : EscapeXml(searchText);
    const TPercent percent(onChangeProgress);

    // ServerVersion may itself send a connection test; if the version is still undefined the
    // switch falls through and false is returned with errorMessage as the caller left it.
    switch (connection->ServerVersion()) {
    case TServerVersion::sv2010Minus: {
        percent(0);
        const TEWSAnswer answer = connection->Send(EWSRequests::ResolveNames(text));
        if (answer.IsError(errorMessage))
            return false;
        // The server's announced total, or -1 when TotalItemsInView is missing or no number, in
        // which case the count of contacts in the answer is used as the total.
        const qint64 announced = [&] {
            bool ok = false;
            const qint64 value = EWSXml::Attribute(answer.First("m:ResolutionSet"), "TotalItemsInView").toLongLong(&ok);
            return ok ? value : -1;
        }();
        std::vector<pugi::xml_node> found;
        EWSXml::ForEachItem(answer.Document(), "t:Contact",
                            [&found](const pugi::xml_node &node) { found.push_back(node); });
        const qint64 total = announced >= 0 ? announced : static_cast<qint64>(found.size());
        TOperationProgress::Report(0, total);
        for (size_t i = 0; i < found.size(); ++i) {
            contacts.push_back(std::make_unique<TLocalContact>(connection, &fContactCustomFields, found[i]));
            TOperationProgress::Report(static_cast<qint64>(i + 1), total);
            // The division runs only inside the loop, so found.size() is never zero there; with 4
            // contacts the percent goes 25, 50, 75, 100.
            percent(100.0 / static_cast<double>(found.size()) * static_cast<double>(i + 1));
        }
        percent(100);
        return true;
    }
    case TServerVersion::sv2013Plus: {
        percent(0);
        // One FindPeople request gives the persona identifiers; each persona is then fetched
        // alone, so this branch sends one request plus at least one per persona.
        const TEWSAnswer people = connection->Send(EWSRequests::FindPeople(text));
        if (people.IsError(errorMessage))
            return false;
        // The search counts as the first 20 percent; the per-persona reads share the other 80.
        percent(20);
        std::vector<TItemID> personas;
        EWSXml::ForEachItem(people.Document(), "Persona", [&](const pugi::xml_node &node) {
            // A temporary contact is built only to read the persona's identifier from the node.
            personas.push_back(TGALContact(connection, &fContactCustomFields, node).ID);
        });
        const qint64 announced = [&] {
            bool ok = false;
            const qint64 value = EWSXml::Text(people.First("TotalNumberOfPeopleInView")).trimmed().toLongLong(&ok);
            return ok ? value : -1;
        }();
        const qint64 total = announced >= 0 ? announced : static_cast<qint64>(personas.size());
        TOperationProgress::Report(0, total);
        for (size_t i = 0; i < personas.size(); ++i) {
            // A persona that fails (deleted meanwhile, say) is asked again on
            // its own and then left out; the others stay.
            for (int attempt = 0; attempt < PersonaTries; ++attempt) {
                if (TCancellation::Requested()) {
                    errorMessage = EWSCancelledMessage();
                    return false;
                }
                const TEWSAnswer details = connection->Send(EWSRequests::GetPersona(personas[i].ID));
                QString ignored;
                // Error answers are only retried; a transport failure thrown by Send ends the
                // whole read. A successful answer may hold several "Persona" elements, and all are
                // appended.
                if (!details.IsError(ignored)) {
                    EWSXml::ForEachItem(details.Document(), "Persona", [&](const pugi::xml_node &node) {
                        contacts.push_back(std::make_unique<TGALContact>(connection, &fContactCustomFields, node));
                    });
                    break;
                }
            }
            // Progress advances for each persona whether it was read or left out.
            TOperationProgress::Report(static_cast<qint64>(i + 1), total);
            // With 3 personas the percent goes 47, 73, 100.
            percent(20 + std::round(80.0 / static_cast<double>(personas.size()) * static_cast<double>(i + 1)));
        }
        percent(100);
        return true;
    }
    case TServerVersion::svUndefined:
        break;
    }
    return false;
}

bool TEWSCommunicator::ResolveEmail(const QString &sourceEmail, QString &resolvedEmail, QString &errorMessage)
{
    errorMessage.clear();
    // Set before the connection check, so resolvedEmail holds the source address on every failure
    // path here.
    resolvedEmail = sourceEmail;
    if (!fEWSConnection) {
        errorMessage = NoConnectionMessage();
        return false;
    }
    // A throwaway item on the stack supplies the connection for the name resolution request.
    TBaseItem item(fEWSConnection.get());
    return item.ResolveEmail(sourceEmail, resolvedEmail, errorMessage);
}
