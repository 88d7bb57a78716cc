/*
 * Builds Exchange Web Services SOAP answers as byte strings. Each operation helper joins fixed
 * markup with escaped values and wraps it with Envelope, which adds a ServerVersionInfo header
 * unless major is 0. Contacts are written by ContactBody, which is shared by the GetItem and
 * ResolveNames answers. The Requested helpers work the other way, pulling identifiers and offsets
 * out of a request body with regular expressions. NumberedContact makes repeatable test contacts
 * from an index.
 */
#include "support/EwsAnswers.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace EwsAnswers {

namespace {

// Declares the m: and t: prefixes on each operation's response element, since Envelope's body
// element does not declare them.
const QByteArray Namespaces = "xmlns:m=\"http://schemas.microsoft.com/exchange/services/2006/messages\" "
                              "xmlns:t=\"http://schemas.microsoft.com/exchange/services/2006/types\"";

// Empty text gives no element at all, so optional contact and persona properties are left out
// rather than written empty.
QByteArray Element(const char *name, const QString &text)
{
    if (text.isEmpty())
        return {};
    return QByteArray("<") + name + '>' + Escape(text) + "</" + name + '>';
}

// Children are written in a fixed order, from ItemId through PhoneNumbers to Surname. ItemId and
// ParentFolderId appear only when their Id is set, which ResolveNames relies on to write directory
// entries without them.
QByteArray ContactBody(const Contact &contact)
{
    QByteArray text = "<t:Contact>";
    if (!contact.Id.isEmpty())
        text += "<t:ItemId Id=\"" + Escape(contact.Id) + "\" ChangeKey=\"" + Escape(contact.ChangeKey) + "\"/>";
    if (!contact.ParentId.isEmpty())
        text += "<t:ParentFolderId Id=\"" + Escape(contact.ParentId) + "\" ChangeKey=\"AQAAAA==\"/>";
    text += Element("t:DisplayName", contact.DisplayName);
    text += Element("t:GivenName", contact.GivenName);
    text += Element("t:CompanyName", contact.Company);
    // Only a single email entry, keyed EmailAddress1, is ever written.
    if (!contact.Email.isEmpty())
        text += "<t:EmailAddresses><t:Entry Key=\"EmailAddress1\">" + Escape(contact.Email) +
                "</t:Entry></t:EmailAddresses>";
    if (!contact.Phones.isEmpty()) {
        text += "<t:PhoneNumbers>";
        // Each pair becomes one Entry with its first element as Key, in list order; a key given
        // twice is written twice.
        for (const auto &[key, number] : contact.Phones)
            text += "<t:Entry Key=\"" + Escape(key) + "\">" + Escape(number) + "</t:Entry>";
        text += "</t:PhoneNumbers>";
    }
    text += Element("t:Surname", contact.Surname);
    text += "</t:Contact>";
    return text;
}

} // namespace

// toHtmlEscaped turns &, <, > and the double quote into entities, so the result fits element
// content and double-quoted attributes; UTF-8 matches the XML declaration.
QByteArray Escape(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

QByteArray Envelope(const QByteArray &body, int major)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                      "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">";
    // A major of 0 leaves out s:Header entirely. Otherwise 15 or more gives MinorVersion 1 and
    // Version V2017_07_11, and anything lower gives 3 and Exchange2010_SP2; for example, the
    // default 14 yields MinorVersion 3. The build numbers are fixed.
    if (major != 0)
        text += "<s:Header><h:ServerVersionInfo MajorVersion=\"" + QByteArray::number(major) + "\" MinorVersion=\"" +
                QByteArray(major >= 15 ? "1" : "3") + "\" MajorBuildNumber=\"2507\" MinorBuildNumber=\"6\" Version=\"" +
                QByteArray(major >= 15 ? "V2017_07_11" : "Exchange2010_SP2") +
                "\" xmlns:h=\"http://schemas.microsoft.com/exchange/services/2006/types\" "
                "xmlns=\"http://schemas.microsoft.com/exchange/services/2006/types\" "
                "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"/></s:Header>";
    // The body goes in unchanged, so callers must already have escaped their values.
    text += "<s:Body xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">" +
            body + "</s:Body></s:Envelope>";
    return text;
}

// Only the inbox's folder id comes back, without a name or counts.
QByteArray GetFolderOk(int major)
{
    return Envelope("<m:GetFolderResponse " + Namespaces +
                        "><m:ResponseMessages><m:GetFolderResponseMessage ResponseClass=\"Success\">"
                        "<m:ResponseCode>NoError</m:ResponseCode><m:Folders><t:Folder>"
                        "<t:FolderId Id=\"AAMkADInbox\" ChangeKey=\"AQAAABYAAAA=\"/></t:Folder></m:Folders>"
                        "</m:GetFolderResponseMessage></m:ResponseMessages></m:GetFolderResponse>",
                    major);
}

// The Drafts folder also carries its name and fixed counts: 2 in total, 1 unread and no child
// folders.
QByteArray GetFolderDrafts(int major)
{
    return Envelope("<m:GetFolderResponse " + Namespaces +
                        "><m:ResponseMessages><m:GetFolderResponseMessage ResponseClass=\"Success\">"
                        "<m:ResponseCode>NoError</m:ResponseCode><m:Folders><t:Folder>"
                        "<t:FolderId Id=\"AAMkADDrafts\" ChangeKey=\"AQAAABYAAAB=\"/>"
                        "<t:DisplayName>Drafts</t:DisplayName><t:TotalCount>2</t:TotalCount>"
                        "<t:ChildFolderCount>0</t:ChildFolderCount><t:UnreadCount>1</t:UnreadCount>"
                        "</t:Folder></m:Folders></m:GetFolderResponseMessage></m:ResponseMessages>"
                        "</m:GetFolderResponse>",
                    major);
}

QByteArray CreateItemSent(int major)
{
    return Envelope("<m:CreateItemResponse " + Namespaces +
                        "><m:ResponseMessages><m:CreateItemResponseMessage ResponseClass=\"Success\">"
                        "<m:ResponseCode>NoError</m:ResponseCode><m:Items/></m:CreateItemResponseMessage>"
                        "</m:ResponseMessages></m:CreateItemResponse>",
                    major);
}

// The operation name is used as the element prefix; for example, FindItem gives m:FindItemResponse
// and m:FindItemResponseMessage. It is converted to Latin-1 without escaping, so it must be a
// plain element name.
QByteArray Error(const QString &operation, const QString &code, const QString &message, int major)
{
    const QByteArray name = operation.toLatin1();
    QByteArray text = "<m:" + name + "Response " + Namespaces + "><m:ResponseMessages><m:" + name +
                      "ResponseMessage ResponseClass=\"Error\">";
    // MessageText comes before ResponseCode, and DescriptiveLinkKey is always 0.
    if (!message.isEmpty())
        text += "<m:MessageText>" + Escape(message) + "</m:MessageText>";
    text += "<m:ResponseCode>" + Escape(code) +
            "</m:ResponseCode><m:DescriptiveLinkKey>0</m:DescriptiveLinkKey></m:" + name +
            "ResponseMessage></m:ResponseMessages></m:" + name + "Response>";
    return Envelope(text, major);
}

// This fault is not built with Envelope, so it has no header. The code appears twice, as the
// a:-prefixed faultcode and as e:ResponseCode, and the message appears as both faultstring and
// e:Message.
QByteArray SoapFault(const QString &code, const QString &message, const QString &violation)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                      "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
                      "<faultcode xmlns:a=\"http://schemas.microsoft.com/exchange/services/2006/types\">a:" +
                      Escape(code) + "</faultcode><faultstring xml:lang=\"en-US\">" + Escape(message) +
                      "</faultstring><detail><e:ResponseCode "
                      "xmlns:e=\"http://schemas.microsoft.com/exchange/services/2006/errors\">" +
                      Escape(code) +
                      "</e:ResponseCode><e:Message "
                      "xmlns:e=\"http://schemas.microsoft.com/exchange/services/2006/errors\">" +
                      Escape(message) + "</e:Message>";
    if (!violation.isEmpty())
        text += "<t:MessageXml xmlns:t=\"http://schemas.microsoft.com/exchange/services/2006/types\">"
                "<t:LineNumber>1</t:LineNumber><t:LinePosition>630</t:LinePosition><t:Violation>" +
                Escape(violation) + "</t:Violation></t:MessageXml>";
    text += "</detail></s:Fault></s:Body></s:Envelope>";
    return text;
}

// nextOffset becomes IndexedPagingOffset and last becomes IncludesLastItemInRange, which is what a
// pager reads to decide whether to ask again. Every folder gets the same root parent, no children
// and all rights set to true. Envelope's default major 14 is always used.
QByteArray FindFolderPage(const QList<Folder> &folders, int nextOffset, int total, bool last)
{
    QByteArray text = "<m:FindFolderResponse " + Namespaces +
                      "><m:ResponseMessages><m:FindFolderResponseMessage ResponseClass=\"Success\">"
                      "<m:ResponseCode>NoError</m:ResponseCode><m:RootFolder IndexedPagingOffset=\"" +
                      QByteArray::number(nextOffset) + "\" TotalItemsInView=\"" + QByteArray::number(total) +
                      "\" IncludesLastItemInRange=\"" + (last ? "true" : "false") + "\"><t:Folders>";
    for (const Folder &folder : folders)
        text += "<t:ContactsFolder><t:FolderId Id=\"" + Escape(folder.Id) + "\" ChangeKey=\"" +
                Escape(folder.ChangeKey) +
                "\"/><t:ParentFolderId Id=\"AAMkADRoot\" ChangeKey=\"AQAAAA==\"/><t:FolderClass>" +
                Escape(folder.FolderClass) + "</t:FolderClass><t:DisplayName>" + Escape(folder.DisplayName) +
                "</t:DisplayName><t:TotalCount>" + QByteArray::number(folder.TotalCount) +
                "</t:TotalCount><t:ChildFolderCount>0</t:ChildFolderCount><t:EffectiveRights><t:CreateAssociated>"
                "true</t:CreateAssociated><t:CreateContents>true</t:CreateContents><t:CreateHierarchy>true"
                "</t:CreateHierarchy><t:Delete>true</t:Delete><t:Modify>true</t:Modify><t:Read>true</t:Read>"
                "</t:EffectiveRights></t:ContactsFolder>";
    text += "</t:Folders></m:RootFolder></m:FindFolderResponseMessage></m:ResponseMessages></m:FindFolderResponse>";
    return Envelope(text);
}

// Uses the same paging attributes as FindFolderPage, but each contact carries only its ItemId and
// ChangeKey.
QByteArray FindItemPage(const QList<Contact> &contacts, int nextOffset, int total, bool last)
{
    QByteArray text = "<m:FindItemResponse " + Namespaces +
                      "><m:ResponseMessages><m:FindItemResponseMessage ResponseClass=\"Success\">"
                      "<m:ResponseCode>NoError</m:ResponseCode><m:RootFolder IndexedPagingOffset=\"" +
                      QByteArray::number(nextOffset) + "\" TotalItemsInView=\"" + QByteArray::number(total) +
                      "\" IncludesLastItemInRange=\"" + (last ? "true" : "false") + "\"><t:Items>";
    for (const Contact &contact : contacts)
        text += "<t:Contact><t:ItemId Id=\"" + Escape(contact.Id) + "\" ChangeKey=\"" + Escape(contact.ChangeKey) +
                "\"/></t:Contact>";
    text += "</t:Items></m:RootFolder></m:FindItemResponseMessage></m:ResponseMessages></m:FindItemResponse>";
    return Envelope(text);
}

// One response message per contact, in the order given; an empty list gives a ResponseMessages
// element with no children.
QByteArray GetItemContacts(const QList<Contact> &contacts)
{
    QByteArray text = "<m:GetItemResponse " + Namespaces + "><m:ResponseMessages>";
    for (const Contact &contact : contacts)
        text += "<m:GetItemResponseMessage ResponseClass=\"Success\"><m:ResponseCode>NoError</m:ResponseCode>"
                "<m:Items>" +
                ContactBody(contact) + "</m:Items></m:GetItemResponseMessage>";
    text += "</m:ResponseMessages></m:GetItemResponse>";
    return Envelope(text);
}

QByteArray ResolveNames(const QList<Contact> &contacts)
{
    // More than one contact makes the message a Warning carrying
    // ErrorNameResolutionMultipleResults. One contact or none gives Success, so an empty list is a
    // successful resolution with TotalItemsInView 0.
    const bool several = contacts.size() > 1;
    QByteArray text = "<m:ResolveNamesResponse " + Namespaces + "><m:ResponseMessages>";
    text += several ? "<m:ResolveNamesResponseMessage ResponseClass=\"Warning\"><m:MessageText>Multiple results were "
                      "found.</m:MessageText><m:ResponseCode>ErrorNameResolutionMultipleResults</m:ResponseCode>"
                      "<m:DescriptiveLinkKey>0</m:DescriptiveLinkKey>"
                    : "<m:ResolveNamesResponseMessage ResponseClass=\"Success\"><m:ResponseCode>NoError"
                      "</m:ResponseCode>";
    text += "<m:ResolutionSet TotalItemsInView=\"" + QByteArray::number(contacts.size()) +
            "\" IncludesLastItemInRange=\"true\">";
    for (const Contact &contact : contacts) {
        QString address = contact.Email;
        if (address.startsWith(u"SMTP:"_s))
            address.remove(0, 5);
        text += "<t:Resolution><t:Mailbox><t:Name>" + Escape(contact.DisplayName) + "</t:Name><t:EmailAddress>" +
                Escape(address) +
                "</t:EmailAddress><t:RoutingType>SMTP</t:RoutingType><t:MailboxType>Mailbox</t:MailboxType>"
                "</t:Mailbox>";
        // Clearing Id and ParentId makes ContactBody leave out ItemId and ParentFolderId, so the
        // contact reads as a directory entry rather than a mailbox item.
        Contact directoryEntry = contact;
        directoryEntry.Id.clear();
        directoryEntry.ParentId.clear();
        text += ContactBody(directoryEntry) + "</t:Resolution>";
    }
    text += "</m:ResolutionSet></m:ResolveNamesResponseMessage></m:ResponseMessages></m:ResolveNamesResponse>";
    return Envelope(text);
}

// Persona answers are unprefixed, in default namespaces, and always carry header major 15. Every
// persona gets the same fixed RelevanceScore, and the people count is simply the list size.
QByteArray FindPeople(const QList<Persona> &personas)
{
    QByteArray text = "<FindPeopleResponse ResponseClass=\"Success\" "
                      "xmlns=\"http://schemas.microsoft.com/exchange/services/2006/messages\">"
                      "<ResponseCode>NoError</ResponseCode><People>";
    for (const Persona &persona : personas)
        text += "<Persona xmlns=\"http://schemas.microsoft.com/exchange/services/2006/types\"><PersonaId Id=\"" +
                Escape(persona.Id) + "\"/><PersonaType>Person</PersonaType><DisplayName>" +
                Escape(persona.DisplayName) + "</DisplayName><RelevanceScore>2147483647</RelevanceScore></Persona>";
    text += "</People><TotalNumberOfPeopleInView>" + QByteArray::number(personas.size()) +
            "</TotalNumberOfPeopleInView><FirstMatchingRowIndex>0</FirstMatchingRowIndex>"
            "<FirstLoadedRowIndex>0</FirstLoadedRowIndex></FindPeopleResponse>";
    return Envelope(text, 15);
}

QByteArray GetPersona(const Persona &persona)
{
    QByteArray text = "<GetPersonaResponseMessage ResponseClass=\"Success\" "
                      "xmlns=\"http://schemas.microsoft.com/exchange/services/2006/messages\">"
                      "<ResponseCode>NoError</ResponseCode>"
                      "<Persona xmlns=\"http://schemas.microsoft.com/exchange/services/2006/types\"><PersonaId Id=\"" +
                      Escape(persona.Id) + "\"/><PersonaType>Person</PersonaType>";
    text += Element("DisplayName", persona.DisplayName);
    text += Element("Title", persona.Title);
    text += Element("CompanyName", persona.Company);
    text += Element("GivenName", persona.GivenName);
    text += Element("Surname", persona.Surname);
    // The first address is also written on its own as EmailAddress before the EmailAddresses list,
    // which repeats it; each one uses the persona's display name as Name.
    if (!persona.Addresses.isEmpty()) {
        const auto &[firstType, firstAddress] = persona.Addresses.first();
        text += "<EmailAddress><Name>" + Escape(persona.DisplayName) + "</Name><EmailAddress>" + Escape(firstAddress) +
                "</EmailAddress><RoutingType>" + Escape(firstType) + "</RoutingType></EmailAddress>";
        text += "<EmailAddresses>";
        for (const auto &[type, address] : persona.Addresses)
            text += "<EmailAddress><Name>" + Escape(persona.DisplayName) + "</Name><EmailAddress>" + Escape(address) +
                    "</EmailAddress><RoutingType>" + Escape(type) + "</RoutingType></EmailAddress>";
        text += "</EmailAddresses>";
    }
    // As Exchange does: one element per kind, holding each of its values.
    for (qsizetype i = 0; i < persona.Phones.size();) {
        const QByteArray name = persona.Phones.at(i).first.toLatin1();
        text += "<" + name + ">";
        // The inner loop advances i, which is why the outer loop has no increment. Every number is
        // typed Business, whatever its kind.
        for (; i < persona.Phones.size() && persona.Phones.at(i).first.toLatin1() == name; ++i)
            text += "<PhoneNumberAttributedValue><Value><Number>" + Escape(persona.Phones.at(i).second) +
                    "</Number><Type>Business</Type></Value><Attributions><Attribution>0</Attribution></Attributions>"
                    "</PhoneNumberAttributedValue>";
        text += "</" + name + ">";
    }
    text += "</Persona></GetPersonaResponseMessage>";
    return Envelope(text, 15);
}

// Collects the Id attribute of every t:ItemId in document order, without unescaping it; a request
// with none gives an empty list.
QStringList RequestedItemIds(const QByteArray &request)
{
    static const QRegularExpression Pattern(u"<t:ItemId Id=\"([^\"]*)\""_s);
    QStringList ids;
    for (const QRegularExpressionMatch &match : Pattern.globalMatch(QString::fromUtf8(request)))
        ids.append(match.captured(1));
    return ids;
}

int RequestedOffset(const QByteArray &request)
{
    // Matches only when MaxEntriesReturned comes directly before Offset, in that attribute order;
    // any other layout yields -1.
    static const QRegularExpression Pattern(u"View MaxEntriesReturned=\"\\d+\" Offset=\"(\\d+)\""_s);
    const QRegularExpressionMatch match = Pattern.match(QString::fromUtf8(request));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString RequestedPersonaId(const QByteArray &request)
{
    // Only the first m:PersonaId is read, and its value is not unescaped.
    static const QRegularExpression Pattern(u"<m:PersonaId Id=\"([^\"]*)\""_s);
    const QRegularExpressionMatch match = Pattern.match(QString::fromUtf8(request));
    return match.hasMatch() ? match.captured(1) : QString();
}

Contact NumberedContact(int index, const QString &parentId)
{
    const QString number = u"%1"_s.arg(index, 3, 10, QLatin1Char('0'));
    Contact contact;
    contact.Id = u"AAMkADContact"_s + number + u"AAA="_s;
    contact.ChangeKey = u"EQAAABYAAAD"_s + number;
    contact.ParentId = parentId;
    contact.DisplayName = u"Contact "_s + number;
    contact.GivenName = u"Given"_s + number;
    contact.Surname = u"Surname"_s + number;
    contact.Company = u"Velmar GmbH"_s;
    contact.Email = u"contact"_s + number + u"@example.com"_s;
    contact.Phones = {{u"BusinessPhone"_s, u"+49 30 5550"_s + number},
                      {u"MobilePhone"_s, u"+49 171 5550"_s + number},
                      {u"HomePhone"_s, u"+49 30 6660"_s + number}};
    return contact;
}

} // namespace EwsAnswers
