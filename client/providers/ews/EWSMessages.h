#pragma once

#include "providers/ews/EWSBaseClasses.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

// Mail through Exchange: the mailbox's well-known folders, a message folder,
// a mail address and a message. The program only ever sends: each gateway
// request becomes one message created and sent with a single request.

// The well-known folders, each the distinguished folder id with the prefix
// "rf".
enum TRegularFolder {
    rfcalendar,
    rfcontacts,
    rfdeleteditems,
    rfdrafts,
    rfinbox,
    rfjournal,
    rfnotes,
    rfoutbox,
    rfsentitems,
    rftasks,
    rfmsgfolderroot,
    rfroot,
    rfjunkemail,
    rfsearchfolders,
    rfvoicemail,
    rfrecoverableitemsroot,
    rfrecoverableitemsdeletions,
    rfrecoverableitemsversions,
    rfrecoverableitemspurges,
    rfarchiveroot,
    rfarchivemsgfolderroot,
    rfarchivedeleteditems,
    rfarchiveinbox,
    rfarchiverecoverableitemsroot,
    rfarchiverecoverableitemsdeletions,
    rfarchiverecoverableitemsversions,
    rfarchiverecoverableitemspurges,
    rfsyncissues,
    rfconflicts,
    rflocalfailures,
    rfserverfailures,
    rfrecipientcache,
    rfquickcontacts,
    rfconversationhistory,
    rfadminauditlogs,
    rftodosearch,
    rfmycontacts,
    rfdirectory,
    rfimcontactlist,
    rfpeopleconnect,
    rffavorites,
};

// The distinguished folder id a request names: "drafts" for rfdrafts.
QString DistinguishedFolderId(TRegularFolder folder);

// One mailbox of a recipient list.
struct TMailAddress
{
    QString fName; // escaped for the request when parsed from a text
    QString fEmail;
    QString fRoutingType;

    TMailAddress() = default;
    TMailAddress(QString email, QString name) : fName(std::move(name)), fEmail(std::move(email)) {}
    // Parses a recipient as typed or stored: any text ending in <address>
    // (name and address; a quoted name loses its quotes and backslash
    // escapes once), a bare address (address only), or anything else (a name
    // the server resolves).
    static TMailAddress Create(const QString &longEmailWithName);

    // "<t:Mailbox>" with the name, address and routing type that are set, in
    // that order; the address is escaped here (a local part may hold & or '),
    // the others are written as they stand.
    QString ToString() const;

    friend bool operator==(const TMailAddress &, const TMailAddress &) = default;
};

class TMessagesFolder;

// A mail message of a folder, filled by its owner and sent once.
class TEWSMessage final : public TBaseItem
{
public:
    explicit TEWSMessage(TMessagesFolder *folder);

    TMessagesFolder *Folder() const { return fFolder; }

    QString Subject;
    QString Sensitivity;
    QString Body; // plain text
    QString MessageClass;
    QDateTime SentTime;
    QDateTime CreateTime;
    quint32 Size = 0;
    bool HasAttachments = false;
    bool Readed = false;
    QList<TMailAddress> Sender;
    QList<TMailAddress> From;
    QList<TMailAddress> ToRecipients;
    QList<TMailAddress> CcRecipients;
    QList<TMailAddress> BccRecipients;

    // Creates and sends the message in one request (disposition "SendOnly":
    // no copy is kept in Drafts or Sent Items). Only the To recipients go
    // out. False with the server's message when it refuses; transport
    // failures are thrown.
    bool Send(QString &errorMessage);

private:
    TMessagesFolder *fFolder; // borrowed
};

// A mail folder of the mailbox.
class TMessagesFolder final : public TBaseFolder
{
public:
    explicit TMessagesFolder(TEWSConnection *connection) : TBaseFolder(connection) {}

    qint32 UnreadCount = 0;
    QString FolderName; // the display name

    void LoadFromXmlNode(const pugi::xml_node &node) override;
    // Opens a well-known folder: false with the server's message when it
    // refuses; transport failures are thrown.
    bool Open(TRegularFolder folder, QString &errorMessage);
    // A new, empty message of this folder.
    std::unique_ptr<TEWSMessage> AddItem();

    // Reading messages is not something the program does: fails.
    bool GetItems(std::vector<std::unique_ptr<TBaseItem>> &items, QString &errorMessage,
                  const TLoadingProgressEvent &onChangeProgress) override;
};
