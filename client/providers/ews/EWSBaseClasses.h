#pragma once

#include "providers/ews/EWSConnection.h"
#include "providers/ews/EWSRequests.h"
#include "providers/ews/EWSXml.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

// Items and folders: the base classes of the contacts and
// personas and of the messages and message folders.

// Progress of a folder read: the folder's name and 0 to 100. Optional
// wherever it is accepted (an empty function is none).
using TLoadingProgressEvent = std::function<void(const QString &folderName, int progressPercent)>;

// The identifier of an item or folder.
struct TItemID
{
    QString ID;
    QString ChangeKey;

    TItemID() = default;
    TItemID(QString id, QString changeKey) : ID(std::move(id)), ChangeKey(std::move(changeKey)) {}
    // From the attributes "Id" and "ChangeKey" of an element; both empty
    // without an element.
    static TItemID FromNode(const pugi::xml_node &node);

    // Id="..." ChangeKey="...", the values as they are (server identifiers
    // are not escaped).
    QString ToString() const;
    bool IsEmpty() const { return ID.isEmpty(); }

    friend bool operator==(const TItemID &, const TItemID &) = default;
};

// An item of the mailbox. Keeps a borrowed pointer to the connection it
// works through; it must not outlive it.
class TBaseItem
{
public:
    explicit TBaseItem(TEWSConnection *connection) : fConnection(connection) {}
    virtual ~TBaseItem() = default;
    TBaseItem(const TBaseItem &) = delete;
    TBaseItem &operator=(const TBaseItem &) = delete;

    // Reads "t:ItemId" (when present) and "t:ParentFolderId". Subclasses
    // extend it.
    virtual void LoadFromXmlNode(const pugi::xml_node &node);

    TItemID ID;
    TItemID ParentFolderID;

    TEWSConnection *Connection() const { return fConnection; }

    // Whether the item exists on the server: false without an identifier or
    // change key (no request); otherwise asked once it is known to exist, it
    // stays so; asked again while it is not.
    bool IsExist();
    // Moves the item to Deleted Items; false with the server's message when
    // refused.
    bool Delete(QString &errorMessage);
    // Resolves an address by name resolution: true unless the answer is an
    // error (several matches count as success); resolvedEmail := the first
    // match's "t:EmailAddress", or sourceEmail when the answer has none.
    bool ResolveEmail(const QString &sourceEmail, QString &resolvedEmail, QString &errorMessage);

protected:
    TEWSConnection *fConnection;
    bool fExists = false;
};

// A folder of the mailbox; same rule for the connection.
class TBaseFolder
{
public:
    explicit TBaseFolder(TEWSConnection *connection) : fConnection(connection) {}
    virtual ~TBaseFolder() = default;
    TBaseFolder(const TBaseFolder &) = delete;
    TBaseFolder &operator=(const TBaseFolder &) = delete;

    // Only for an element with a "t:FolderId": the identifier, the parent's,
    // "t:FolderClass", "t:DisplayName", "t:TotalCount", "t:ChildFolderCount";
    // the folder then exists.
    virtual void LoadFromXmlNode(const pugi::xml_node &node);

    // The items of the folder, appended to `items`.
    virtual bool GetItems(std::vector<std::unique_ptr<TBaseItem>> &items, QString &errorMessage,
                          const TLoadingProgressEvent &onChangeProgress) = 0;

    TItemID Id;
    TItemID ParentFolderID;
    QString FolderClass;
    QString DisplayName;
    qint32 TotalCount = 0;
    qint32 ChildFolderCount = 0;

    TEWSConnection *Connection() const { return fConnection; }

    // As for items, with the folder-existence request.
    bool IsExist();

protected:
    TEWSConnection *fConnection;
    bool fExists = false;
};
