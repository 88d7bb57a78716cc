#pragma once

#include "providers/ews/EWSConnection.h"
#include "providers/ews/EWSContacts.h"
#include "providers/ews/EWSMessages.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

using TContactsFolderList = std::vector<std::unique_ptr<TContactsFolder>>;

// The high-level object the Exchange provider holds: the user's
// contact folders, the contacts of a folder, and the organisation's
// directory, read by name resolution (Exchange 2010 and older) or as
// personas (Exchange 2013 and later). Owns its TEWSConnection; contacts and
// folders it hands out belong to the caller but must not outlive it.
//
// Every operation clears its errorMessage first and answers false with the
// server's message on an error answer; transport failures are thrown
// (EEWSTransportError, EEWSAnswerError) and not caught here. Reads of
// several requests stop between requests when the operation is cancelled
// (TCancellation) and report their progress (TOperationProgress).
class TEWSCommunicator
{
public:
    // The name of the directory among the contact folders.
    static const QString GlobalAddressList;

    TEWSCommunicator(const QString &login, const QString &password, const QString &url, const QString &proxyHost = {},
                     const QString &proxyPort = {}, const QString &proxyLogin = {}, const QString &proxyPassword = {});
    // Takes over a connection made by the caller; without one, every
    // operation fails with "EWS Connection wasn't set properly.".
    explicit TEWSCommunicator(std::unique_ptr<TEWSConnection> connection);
    ~TEWSCommunicator();
    TEWSCommunicator(const TEWSCommunicator &) = delete;
    TEWSCommunicator &operator=(const TEWSCommunicator &) = delete;

    TEWSConnection *Connection() const { return fEWSConnection.get(); }
    // Custom contact fields to read as extended properties; empty in the
    // program.
    TContactCustomFields &ContactCustomFields() { return fContactCustomFields; }

    bool CheckConnection(QString &errorMessage);
    // A new list: the directory entry first, then every contact folder of
    // the mailbox (deep search under the message folder root, 100 a page).
    // Refills the folder cache.
    bool GetContactFolders(TContactsFolderList &contactFoldersList, QString &errorMessage);
    // The folder of that display name (ASCII letter case ignored): from the
    // cache, or found on the server.
    bool GetContactFolder(const QString &folderName, std::unique_ptr<TContactsFolder> &contactFolder,
                          QString &errorMessage);
    // All contacts of the folder, or of the directory for "Global Address
    // List".
    bool GetContacts(const QString &folderName, TEWSContactList &contacts, QString &errorMessage,
                     const TLoadingProgressEvent &onChangeProgress = {});
    // The contacts of the folder whose display name has a word starting with
    // the pattern; for the directory, what its name resolution or people
    // search finds.
    bool SearchContactsByName(const QString &searchPattern, const QString &folderName, TEWSContactList &contacts,
                              QString &errorMessage, const TLoadingProgressEvent &onChangeProgress = {});
    bool ResolveEmail(const QString &sourceEmail, QString &resolvedEmail, QString &errorMessage);
    // Opens a well-known mail folder. `Folder` is the caller's, also on
    // failure; any error, a transport failure included, gives false.
    bool GetMessageFolder(TRegularFolder folderKind, std::unique_ptr<TMessagesFolder> &Folder, QString &errorMessage);

    // The folder cache (what the last GetContactFolders found).
    const TContactsFolderList &CachedContactFolders() const { return fContactFoldersList; }

    // The messages it shows.
    static QString NoConnectionMessage();
    static QString FolderNotFoundMessage();

private:
    // The FindFolder pages of the contact folders, with `condition` as extra
    // restriction; `onPage` sees each answer.
    bool WalkContactFolderPages(const QString &condition, QString &errorMessage,
                                const std::function<void(const TEWSAnswer &)> &onPage);
    bool FindFolder(const QString &folderName, std::unique_ptr<TContactsFolder> &contactFolder, QString &errorMessage);
    // The directory: `searchText` escaped, or "SMTP" when empty.
    bool ReadDirectory(const QString &searchText, TEWSContactList &contacts, QString &errorMessage,
                       const TLoadingProgressEvent &onChangeProgress);

    std::unique_ptr<TEWSConnection> fEWSConnection;
    TContactsFolderList fContactFoldersList;
    TContactCustomFields fContactCustomFields;
};
