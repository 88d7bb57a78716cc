#pragma once

#include <QString>
#include <QStringList>

// The request texts, exactly as the server expects them, in one place. Requests are built as text; every value that
// comes from a user or a contact is escaped by the caller with EscapeXml before it is put in; server identifiers (the
// ToString of TItemID, persona ids) are written as they are.

// The namespaces the requests declare.
namespace EWSNamespace {
inline const QString Soap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
inline const QString Types = QStringLiteral("http://schemas.microsoft.com/exchange/services/2006/types");
inline const QString Messages = QStringLiteral("http://schemas.microsoft.com/exchange/services/2006/messages");
} // namespace EWSNamespace

// Replaces, in this order, "&" by "&amp;", "\"" by "&quot;", "'" by
// "&#039;", "<" by "&lt;" and ">" by "&gt;"; everything else is left as it
// is (the request is UTF-8).
QString EscapeXml(const QString &text);

// Whether a text is one mail address as a mail server takes it
// (IsMailboxAddress): what the server can send to without resolving a name.
bool IsEmailAddress(const QString &text);

namespace EWSRequests {

// The server version a request names in its header.
enum class TVersion {
    Exchange2007_SP1, // every request but the two persona requests
    Exchange2013,     // FindPeople and GetPersona
};

// The whole request around one operation element: the XML declaration
// ("utf-8", or "UTF-8" for Exchange 2013), the soap:Envelope declaring soap
// and t (and m when the operation uses the m: prefix), the header with
// RequestServerVersion, and the body.
QString Envelope(const QString &operation, TVersion version = TVersion::Exchange2007_SP1);
// The opening tag of an operation element written without prefix: its
// attributes (if any) first, then the messages namespace as the default
// namespace and the t prefix declared again, e.g.
// <GetFolder xmlns="...messages" xmlns:t="...types">.
QString UnprefixedOpening(const QString &name, const QString &attributes = {});

// Transport, items and folders.
QString ConnectionTest();
// "<t:FolderId %s/>" / "<t:ItemId %s/>" with the ToString of an identifier.
QString FolderIdElement(const QString &idAttributes);
QString ItemIdElement(const QString &idAttributes);
QString FolderExistence(const QString &folderIdAttributes);
QString ItemExistence(const QString &itemIdAttributes);
QString DeleteItem(const QString &itemIdAttributes);
// `escapedText`: already escaped (or "SMTP").
QString ResolveNames(const QString &escapedText);

// Contacts and the directory.
// `extraCondition`: empty, or FolderNameCondition().
QString FindFolder(int offset, const QString &extraCondition = {});
QString FolderNameCondition(const QString &escapedName);
// `restriction`: empty, or PrefixCondition(); `folderIdAttributes`: the
// ToString of the folder's identifier.
QString FindItem(int offset, const QString &restriction, const QString &folderIdAttributes);
QString PrefixCondition(const QString &escapedText);
// `itemIdElements`: the "<t:ItemId .../>" elements of the page, one after
// the other; `customPart`: the extended field elements (empty here).
QString ContactDetails(const QString &itemIdElements, const QString &customPart = {});
// "<t:ExtendedFieldURI PropertySetId=... PropertyName=... PropertyType=\"String\" />".
QString ExtendedFieldURI(const QString &propertySetId, const QString &escapedName);
QString FindPeople(const QString &escapedText);
QString GetPersona(const QString &personaId);

// Messages.
// Opens a well-known folder by its distinguished id ("drafts").
QString GetDistinguishedFolder(const QString &distinguishedId);
// "<t:DistinguishedFolderId Id=\"%s\"/>".
QString DistinguishedFolderIdElement(const QString &distinguishedId);
// Creates a plain-text message. `disposition`: "SendOnly" (sent at once, no
// copy kept) or "SaveOnly"; `folderElement`: where a saved copy goes;
// `escapedSubject`, `escapedBody`: already escaped; `mailboxes`: the
// "<t:Mailbox>" elements of the To recipients.
QString CreateItem(const QString &disposition, const QString &folderElement, const QString &itemClass,
                   const QString &escapedSubject, const QString &escapedBody, const QString &mailboxes);

// The page size of the folder and item lists.
constexpr int PageSize = 100;

} // namespace EWSRequests
