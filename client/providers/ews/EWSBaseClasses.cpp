/*
 * Fills EWS item and folder objects from the server's XML and questions the server through the
 * connection's Send: whether an item or folder exists, deleting an item, and resolving an address.
 * Identity is an Id/ChangeKey pair that is written back as escaped XML attributes. Existence is
 * cached in fExists: once it is true, no further request is made, and a folder loaded from XML
 * counts as existing.
 */
#include "providers/ews/EWSBaseClasses.h"

using namespace Qt::Literals::StringLiterals;

namespace {

qint32 IntegerText(const pugi::xml_node &node)
{
    bool ok = false;
    const qint32 value = EWSXml::Text(node).trimmed().toInt(&ok);
    // Text that does not parse as a number, including empty text, gives 0.
    return ok ? value : 0;
}

} // namespace

TItemID TItemID::FromNode(const pugi::xml_node &node)
{
    return TItemID(EWSXml::Attribute(node, "Id"), EWSXml::Attribute(node, "ChangeKey"));
}

// The result goes directly into the attribute list of a request element.
QString TItemID::ToString() const
{
    // The server's own values, but they go back into an attribute.
    return u"Id=\""_s + EscapeXml(ID) + u"\" ChangeKey=\""_s + EscapeXml(ChangeKey) + u'"';
}

void TBaseItem::LoadFromXmlNode(const pugi::xml_node &node)
{
    const pugi::xml_node itemId = node.child("t:ItemId");
    // Without an ItemId, the object keeps its earlier ID and parent folder.
    if (!itemId)
        return;
    ID = TItemID::FromNode(itemId);
    if (const pugi::xml_node parent = node.child("t:ParentFolderId"))
        ParentFolderID = TItemID::FromNode(parent);
}

bool TBaseItem::IsExist()
{
    if (fExists)
        return true;
    // Both parts are needed; without them no request is sent and nothing is cached.
    if (ID.ID.isEmpty() || ID.ChangeKey.isEmpty())
        return false;
    QString ignored;
    // Only success is cached, so a failure is asked again on the next call; the error text is
    // discarded.
    fExists = !fConnection->Send(EWSRequests::ItemExistence(ID.ToString())).IsError(ignored);
    return fExists;
}

bool TBaseItem::Delete(QString &errorMessage)
{
    errorMessage.clear();
    return !fConnection->Send(EWSRequests::DeleteItem(ID.ToString())).IsError(errorMessage);
}

bool TBaseItem::ResolveEmail(const QString &sourceEmail, QString &resolvedEmail, QString &errorMessage)
{
    errorMessage.clear();
    // Preset to the input so that the caller still has an address after an error or when there is
    // no match.
    resolvedEmail = sourceEmail;
    const TEWSAnswer answer = fConnection->Send(EWSRequests::ResolveNames(EscapeXml(sourceEmail)));
    if (answer.IsError(errorMessage))
        return false;
    // When several names match, the first EmailAddress in the answer is used.
    if (const pugi::xml_node address = answer.First("t:EmailAddress"))
        resolvedEmail = EWSXml::Text(address);
    return true;
}

void TBaseFolder::LoadFromXmlNode(const pugi::xml_node &node)
{
    const pugi::xml_node folderId = node.child("t:FolderId");
    if (!folderId)
        return;
    Id = TItemID::FromNode(folderId);
    if (const pugi::xml_node parent = node.child("t:ParentFolderId"))
        ParentFolderID = TItemID::FromNode(parent);
    FolderClass = EWSXml::Text(node.child("t:FolderClass"));
    DisplayName = EWSXml::Text(node.child("t:DisplayName"));
    TotalCount = IntegerText(node.child("t:TotalCount"));
    ChildFolderCount = IntegerText(node.child("t:ChildFolderCount"));
    // Data read from the server proves the folder exists; TBaseItem::LoadFromXmlNode does not set
    // this flag.
    fExists = true;
}

bool TBaseFolder::IsExist()
{
    if (fExists)
        return true;
    if (Id.ID.isEmpty() || Id.ChangeKey.isEmpty())
        return false;
    QString ignored;
    fExists = !fConnection->Send(EWSRequests::FolderExistence(Id.ToString())).IsError(ignored);
    return fExists;
}
