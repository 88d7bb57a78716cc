/*
 * Builds the SOAP request texts for Exchange Web Services as plain strings. Each builder writes
 * one operation element and wraps it with Envelope. Operations written without a prefix open with
 * UnprefixedOpening, which declares their namespaces itself; operations written with the m: prefix
 * rely on Envelope to declare m. Values are pasted in as given, so escaping is the caller's job,
 * except in GetPersona. The only state kept between calls is the property list that ContactDetails
 * builds once.
 */
#include "providers/ews/EWSRequests.h"

#include "common/MailboxAddress.h"

using namespace Qt::Literals::StringLiterals;

QString EscapeXml(const QString &text)
{
    // Empty input gives an empty result; for example a<b & 'c' becomes a&lt;b &amp; &#039;c&#039;.
    QString result = text;
    // The ampersand first, so that the later entities are not escaped again.
    result.replace(u'&', u"&amp;"_s);
    result.replace(u'"', u"&quot;"_s);
    result.replace(u'\'', u"&#039;"_s);
    result.replace(u'<', u"&lt;"_s);
    result.replace(u'>', u"&gt;"_s);
    return result;
}

bool IsEmailAddress(const QString &text)
{
    // Only delegates, so what counts as an address is decided entirely by IsMailboxAddress.
    return IsMailboxAddress(text);
}

namespace EWSRequests {

namespace {

// The two declarations differ only in the letter case of the encoding name; Envelope picks one by
// the requested version.
const QString ProcessingInstruction2007 = u"<?xml version=\"1.0\" encoding=\"utf-8\"?>"_s;
const QString ProcessingInstruction2013 = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s;

} // namespace

QString Envelope(const QString &operation, TVersion version)
{
    // Any version other than Exchange2013 gets the 2007 declaration and the Exchange2007_SP1
    // header.
    const bool v2013 = version == TVersion::Exchange2013;
    QString text = v2013 ? ProcessingInstruction2013 : ProcessingInstruction2007;
    text += u"<soap:Envelope xmlns:soap=\""_s + EWSNamespace::Soap + u"\" xmlns:t=\""_s + EWSNamespace::Types + u'"';
    // A plain substring search over the whole operation text: builders that start with
    // UnprefixedOpening and contain no "<m:" get no m declaration.
    if (operation.contains(u"<m:"_s))
        text += u" xmlns:m=\""_s + EWSNamespace::Messages + u'"';
    text += u"><soap:Header><t:RequestServerVersion Version=\""_s +
            (v2013 ? u"Exchange2013"_s : u"Exchange2007_SP1"_s) + u"\" /></soap:Header><soap:Body>"_s + operation +
            u"</soap:Body></soap:Envelope>"_s;
    return text;
}

QString UnprefixedOpening(const QString &name, const QString &attributes)
{
    // The element name is written as given, without a prefix, so the messages namespace set below
    // becomes its default namespace.
    QString text = u'<' + name;
    if (!attributes.isEmpty())
        text += u' ' + attributes;
    // Attributes come before the namespace declarations; t is declared again here even though
    // Envelope already declares it on the envelope.
    text += u" xmlns=\""_s + EWSNamespace::Messages + u"\" xmlns:t=\""_s + EWSNamespace::Types + u"\">"_s;
    return text;
}

QString ConnectionTest()
{
    // A GetFolder on the inbox asking only for its id; the two arguments fill %1 and %2 in order.
    return Envelope(UnprefixedOpening(u"GetFolder"_s) +
                    u"<FolderShape>%1</FolderShape><FolderIds>%2</FolderIds></GetFolder>"_s.arg(
                        u"<t:BaseShape>IdOnly</t:BaseShape>"_s, u"<t:DistinguishedFolderId Id=\"inbox\"/>"_s));
}

QString FolderIdElement(const QString &idAttributes)
{
    // For example, Id="x" ChangeKey="y" gives <t:FolderId Id="x" ChangeKey="y"/>; the attributes
    // are not escaped.
    return u"<t:FolderId "_s + idAttributes + u"/>"_s;
}

QString ItemIdElement(const QString &idAttributes)
{
    return u"<t:ItemId "_s + idAttributes + u"/>"_s;
}

QString FolderExistence(const QString &folderIdAttributes)
{
    return Envelope(UnprefixedOpening(u"GetFolder"_s) + u"<FolderShape>"_s + u"<t:BaseShape>IdOnly</t:BaseShape>"_s +
                    u"</FolderShape><FolderIds>"_s + FolderIdElement(folderIdAttributes) +
                    u"</FolderIds></GetFolder>"_s);
}

QString ItemExistence(const QString &itemIdAttributes)
{
    return Envelope(UnprefixedOpening(u"GetItem"_s) + u"<ItemShape>"_s + u"<t:BaseShape>IdOnly</t:BaseShape>"_s +
                    u"</ItemShape><ItemIds>"_s + ItemIdElement(itemIdAttributes) + u"</ItemIds></GetItem>"_s);
}

QString DeleteItem(const QString &itemIdAttributes)
{
    // MoveToDeletedItems moves the item to Deleted Items rather than removing it for good.
    return Envelope(UnprefixedOpening(u"DeleteItem"_s, u"DeleteType=\"MoveToDeletedItems\""_s) + u"<ItemIds>"_s +
                    ItemIdElement(itemIdAttributes) + u"</ItemIds></DeleteItem>"_s);
}

QString ResolveNames(const QString &escapedText)
{
    // Uses the m: prefix, so Envelope adds the m namespace; returns full contact data for entries
    // resolved against Active Directory.
    return Envelope(u"<m:ResolveNames ReturnFullContactData=\"true\" SearchScope=\"ActiveDirectory\">"_s +
                    u"<m:UnresolvedEntry>"_s + escapedText + u"</m:UnresolvedEntry></m:ResolveNames>"_s);
}

QString FindFolder(int offset, const QString &extraCondition)
{
    // Searches deeply under msgfolderroot for folders whose class is IPF.Contact, joined by And
    // with extraCondition; when that is empty the And holds only the class test. PageSize fills %1
    // and offset fills %2, so offset 200 asks for entries 200 to 299.
    return Envelope(
        u"<m:FindFolder Traversal=\"Deep\">"_s +
        u"<m:FolderShape><t:BaseShape>AllProperties</t:BaseShape></m:FolderShape>"_s +
        u"<m:IndexedPageFolderView MaxEntriesReturned=\"%1\" Offset=\"%2\" BasePoint=\"Beginning\" />"_s.arg(PageSize)
            .arg(offset) +
        u"<m:Restriction><t:And><t:Contains ContainmentMode=\"FullString\" ContainmentComparison=\"IgnoreCase\">"_s
        u"<t:FieldURI FieldURI=\"folder:FolderClass\" /><t:Constant Value=\"IPF.Contact\" /></t:Contains>"_s +
        extraCondition + u"</t:And></m:Restriction><m:ParentFolderIds>"_s +
        u"<t:DistinguishedFolderId Id=\"msgfolderroot\" />"_s + u"</m:ParentFolderIds></m:FindFolder>"_s);
}

QString FolderNameCondition(const QString &escapedName)
{
    // FullString with IgnoreCase matches only a display name equal to the whole constant, letter
    // case aside.
    return u"<t:Contains ContainmentMode=\"FullString\" ContainmentComparison=\"IgnoreCase\">"_s
           u"<t:FieldURI FieldURI=\"folder:DisplayName\" /><t:Constant Value=\""_s +
           escapedName + u"\" /></t:Contains>"_s;
}

QString FindItem(int offset, const QString &restriction, const QString &folderIdAttributes)
{
    // Shallow traversal lists only the folder's direct items; `restriction` must be a complete
    // m:Restriction element, or empty.
    return Envelope(
        u"<m:FindItem Traversal=\"Shallow\">"_s + u"<m:ItemShape><t:BaseShape>IdOnly</t:BaseShape></m:ItemShape>"_s +
        u"<m:IndexedPageItemView MaxEntriesReturned=\"%1\" Offset=\"%2\" BasePoint=\"Beginning\" />"_s.arg(PageSize)
            .arg(offset) +
        restriction + u"<m:ParentFolderIds>"_s + FolderIdElement(folderIdAttributes) +
        u"</m:ParentFolderIds></m:FindItem>"_s);
}

QString PrefixCondition(const QString &escapedText)
{
    // PrefixOnWords matches any display name in which some word starts with the text.
    return u"<m:Restriction><t:Contains ContainmentMode=\"PrefixOnWords\" ContainmentComparison=\"IgnoreCase\">"_s
           u"<t:FieldURI FieldURI=\"contacts:DisplayName\" /><t:Constant Value=\""_s +
           escapedText + u"\" /></t:Contains></m:Restriction>"_s;
}

QString ContactDetails(const QString &itemIdElements, const QString &customPart)
{
    // Built on the first call and reused: six field URIs followed by seventeen phone number
    // indexes, twenty-three entries in all.
    static const QString Properties = [] {
        QString text;
        const auto field = [&text](const char *name) {
            // The names are ASCII literals, so a Latin-1 view is enough.
            text += u"<t:FieldURI FieldURI=\""_s + QLatin1StringView(name) + u"\" />"_s;
        };
        const auto indexed = [&text](const char *name, const char *index) {
            text += u"<t:IndexedFieldURI FieldURI=\""_s + QLatin1StringView(name) + u"\" FieldIndex=\""_s +
                    QLatin1StringView(index) + u"\"/>"_s;
        };
        field("item:ParentFolderId");
        field("contacts:CompanyName");
        field("contacts:DisplayName");
        indexed("contacts:EmailAddress", "EmailAddress1");
        field("contacts:GivenName");
        field("contacts:Surname");
        for (const char *index : {"BusinessFax", "BusinessPhone", "HomeFax", "MobilePhone", "OtherFax", "HomePhone",
                                  "OtherTelephone", "RadioPhone", "Callback", "AssistantPhone", "Telex", "TtyTddPhone",
                                  "Pager", "CarPhone", "BusinessPhone2", "HomePhone2", "CompanyMainPhone"})
            indexed("contacts:PhoneNumber", index);
        return text;
    }();
    // customPart is appended after the fixed properties, inside the same AdditionalProperties
    // element.
    return Envelope(UnprefixedOpening(u"GetItem"_s) +
                    u"<ItemShape><t:BaseShape>IdOnly</t:BaseShape><t:AdditionalProperties>"_s + Properties +
                    customPart + u"</t:AdditionalProperties></ItemShape>"_s + u"<ItemIds>"_s + itemIdElements +
                    u"</ItemIds></GetItem>"_s);
}

QString ExtendedFieldURI(const QString &propertySetId, const QString &escapedName)
{
    // The property type is always String; propertySetId is inserted without escaping.
    return u"<t:ExtendedFieldURI PropertySetId=\""_s + propertySetId + u"\" PropertyName=\""_s + escapedName +
           u"\" PropertyType=\"String\" />"_s;
}

QString FindPeople(const QString &escapedText)
{
    // Sent with the Exchange2013 header; a single view of up to 10000 people from the directory,
    // with no paging by PageSize.
    return Envelope(
        u"<m:FindPeople>"_s + u"<m:PersonaShape>"_s + u"<t:BaseShape>IdOnly</t:BaseShape>"_s + u"</m:PersonaShape>"_s +
            u"<m:IndexedPageItemView MaxEntriesReturned=\"10000\" Offset=\"0\" BasePoint=\"Beginning\"/>"_s +
            u"<m:ParentFolderId>"_s + u"<t:DistinguishedFolderId Id=\"directory\"/>"_s +
            u"</m:ParentFolderId><m:QueryString>"_s + escapedText + u"</m:QueryString></m:FindPeople>"_s,
        TVersion::Exchange2013);
}

QString GetPersona(const QString &personaId)
{
    // The persona id is escaped here, so callers pass it unescaped.
    return Envelope(u"<m:GetPersona>"_s + u"<m:PersonaId Id=\""_s + EscapeXml(personaId) + u"\" />"_s +
                        u"</m:GetPersona>"_s,
                    TVersion::Exchange2013);
}

QString GetDistinguishedFolder(const QString &distinguishedId)
{
    // The Default shape returns the folder's standard properties; the distinguished id is inserted
    // without escaping.
    return Envelope(UnprefixedOpening(u"GetFolder"_s) +
                    u"<FolderShape><t:BaseShape>Default</t:BaseShape></FolderShape><FolderIds>"_s +
                    DistinguishedFolderIdElement(distinguishedId) + u"</FolderIds></GetFolder>"_s);
}

QString DistinguishedFolderIdElement(const QString &distinguishedId)
{
    return u"<t:DistinguishedFolderId Id=\""_s + distinguishedId + u"\"/>"_s;
}

QString CreateItem(const QString &disposition, const QString &folderElement, const QString &itemClass,
                   const QString &escapedSubject, const QString &escapedBody, const QString &mailboxes)
{
    // The message's child elements are written in a fixed order: ItemClass, Subject, plain-text
    // Body, ToRecipients, and IsRead set to false; there is no element for Cc or Bcc recipients.
    return Envelope(UnprefixedOpening(u"CreateItem"_s, u"MessageDisposition=\""_s + disposition + u'"') +
                    u"<SavedItemFolderId>"_s + folderElement +
                    u"</SavedItemFolderId><Items><t:Message><t:ItemClass>"_s + itemClass +
                    u"</t:ItemClass><t:Subject>"_s + escapedSubject + u"</t:Subject><t:Body BodyType=\"Text\">"_s +
                    escapedBody + u"</t:Body><t:ToRecipients>"_s + mailboxes +
                    u"</t:ToRecipients><t:IsRead>false</t:IsRead></t:Message></Items></CreateItem>"_s);
}

} // namespace EWSRequests
