/*
 * Builds and sends the mail-side EWS requests. It maps TRegularFolder values to distinguished
 * folder names and writes addresses as t:Mailbox elements. A message is sent with one SendOnly
 * CreateItem request, and it counts as sent only when that request's own response message reports
 * success. Opening a distinguished folder reads its display name and unread count. Reading
 * messages is refused.
 */
#include "providers/ews/EWSMessages.h"

#include "common/MailboxAddress.h"
#include "common/Pagora.h"
#include "providers/ServerAnswer.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

QString DistinguishedFolderId(TRegularFolder folder)
{
    // Indexed by the enum value, so the names must stay in TRegularFolder's order.
    static const std::array<const char *, rffavorites + 1> Ids = {
        "calendar",
        "contacts",
        "deleteditems",
        "drafts",
        "inbox",
        "journal",
        "notes",
        "outbox",
        "sentitems",
        "tasks",
        "msgfolderroot",
        "root",
        "junkemail",
        "searchfolders",
        "voicemail",
        "recoverableitemsroot",
        "recoverableitemsdeletions",
        "recoverableitemsversions",
        "recoverableitemspurges",
        "archiveroot",
        "archivemsgfolderroot",
        "archivedeleteditems",
        "archiveinbox",
        "archiverecoverableitemsroot",
        "archiverecoverableitemsdeletions",
        "archiverecoverableitemsversions",
        "archiverecoverableitemspurges",
        "syncissues",
        "conflicts",
        "localfailures",
        "serverfailures",
        "recipientcache",
        "quickcontacts",
        "conversationhistory",
        "adminauditlogs",
        "todosearch",
        "mycontacts",
        "directory",
        "imcontactlist",
        "peopleconnect",
        "favorites",
    };
    // at() throws std::out_of_range for any value past rffavorites.
    return QString::fromLatin1(Ids.at(static_cast<size_t>(folder)));
}

TMailAddress TMailAddress::Create(const QString &longEmailWithName)
{
    TMailAddress address;
    // A "Name <address>" text is split into both parts; a bare address keeps only the email; any
    // other text becomes the name alone.
    if (const std::optional<TNamedAddress> named = SplitNamedAddress(longEmailWithName)) {
        // The name is escaped here and the address only in ToString, so fName must not be escaped
        // again later.
        address.fName = EscapeXml(named->Name);
        address.fEmail = named->Address;
    } else if (IsEmailAddress(longEmailWithName)) {
        address.fEmail = longEmailWithName;
    } else {
        address.fName = EscapeXml(longEmailWithName);
    }
    return address;
}

QString TMailAddress::ToString() const
{
    QString text = u"<t:Mailbox>"_s;
    // Empty parts are left out: an address without a name gives only the EmailAddress element
    // inside t:Mailbox.
    if (!fName.isEmpty())
        text += u"<t:Name>"_s + fName + u"</t:Name>"_s;
    if (!fEmail.isEmpty())
        text += u"<t:EmailAddress>"_s + EscapeXml(fEmail) + u"</t:EmailAddress>"_s;
    if (!fRoutingType.isEmpty())
        text += u"<t:RoutingType>"_s + fRoutingType + u"</t:RoutingType>"_s;
    return text + u"</t:Mailbox>"_s;
}

TEWSMessage::TEWSMessage(TMessagesFolder *folder) : TBaseItem(folder ? folder->Connection() : nullptr), fFolder(folder)
{
}

bool TEWSMessage::Send(QString &errorMessage)
{
    errorMessage.clear();
    QString mailboxes;
    for (const TMailAddress &recipient : std::as_const(ToRecipients))
        mailboxes += recipient.ToString();
    // Named by its distinguished id, not by the opened folder's identifier:
    // nothing is saved there anyway.
    const QString request = EWSRequests::CreateItem(
        u"SendOnly"_s, EWSRequests::DistinguishedFolderIdElement(DistinguishedFolderId(rfdrafts)), MessageClass,
        EscapeXml(Subject), EscapeXml(Body), mailboxes);
    const TEWSAnswer answer = fConnection->Send(request);
    if (answer.IsError(errorMessage))
        return false;
    // Sent only when the server says so for this very request: another
    // answer with a NoError somewhere in it is no confirmation.
    const pugi::xml_node confirmation = answer.First("m:CreateItemResponseMessage");
    if (EWSXml::EqualsIgnoringCase(confirmation.attribute("ResponseClass").value(), "Success") &&
        EWSXml::EqualsIgnoringCase(QByteArray(confirmation.child("m:ResponseCode").text().get()).trimmed().constData(),
                                   "NoError"))
        return true;
    // The server's own MessageText, passed through QuoteText, becomes the error; the generic text
    // is used only when that yields nothing.
    errorMessage = TServerAnswer::QuoteText(EWSXml::Text(confirmation.child("m:MessageText")));
    if (errorMessage.isEmpty())
        errorMessage = Pagora::tr("The Exchange server did not confirm that the message was sent.");
    return false;
}

void TMessagesFolder::LoadFromXmlNode(const pugi::xml_node &node)
{
    TBaseFolder::LoadFromXmlNode(node);
    FolderName = EWSXml::Text(node.child("t:DisplayName"));
    bool ok = false;
    // A missing or non-numeric count gives 0.
    const int unread = EWSXml::Text(node.child("t:UnreadCount")).trimmed().toInt(&ok);
    UnreadCount = ok ? unread : 0;
}

bool TMessagesFolder::Open(TRegularFolder folder, QString &errorMessage)
{
    errorMessage.clear();
    const TEWSAnswer answer = fConnection->Send(EWSRequests::GetDistinguishedFolder(DistinguishedFolderId(folder)));
    if (answer.IsError(errorMessage))
        return false;
    // Without a t:Folder in the answer, the earlier name and count stay, yet the folder is still
    // marked as existing.
    if (const pugi::xml_node node = answer.First("t:Folder"))
        LoadFromXmlNode(node);
    fExists = true;
    return true;
}

std::unique_ptr<TEWSMessage> TMessagesFolder::AddItem()
{
    return std::make_unique<TEWSMessage>(this);
}

bool TMessagesFolder::GetItems(std::vector<std::unique_ptr<TBaseItem>> &, QString &errorMessage,
                               const TLoadingProgressEvent &)
{
    // Always fails and leaves items untouched.
    errorMessage = Pagora::tr("Reading messages from Exchange is not supported.");
    return false;
}
