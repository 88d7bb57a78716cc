/*
 * Turns Exchange Web Services answers into contact objects and lists a contact folder page by
 * page. SearchItemsByName sends one FindItem request per page and collects the identifiers of that
 * page's contacts. It then sends one details request, and ReadContactDetails turns each t:Contact
 * of that answer into a TLocalContact through Load. TGALContact reads persona elements instead,
 * where a phone kind may hold several numbers. Both kinds map phone kinds onto TEWSContact fields
 * through tables of member pointers, and both start with one empty value per custom field, which
 * Load may fill from extended properties.
 */
#include "providers/ews/EWSContacts.h"

#include "common/Pagora.h"
#include "providers/Cancellation.h"
#include "providers/OperationProgress.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

// The "Key" of a "t:Entry" of "t:PhoneNumbers" and the property it fills.
struct TPhoneKey
{
    // Length is worked out from Key when an entry is built, so Key must stay declared above it;
    // Load compares lengths first and skips most entries without a case-insensitive comparison.
    const char *Key;
    QString TEWSContact::*Property;
    size_t Length = std::char_traits<char>::length(Key);
};

// Keys are matched ignoring case and the first matching entry wins; "BusinessPhone" never takes a
// "BusinessPhone2" number because the lengths must be equal first.
constexpr TPhoneKey LocalPhoneKeys[] = {
    {"BusinessFax", &TEWSContact::BusinessFax},
    {"OtherFax", &TEWSContact::OtherFax},
    {"BusinessPhone", &TEWSContact::BusinessPhone},
    {"MobilePhone", &TEWSContact::MobilePhone},
    {"HomeFax", &TEWSContact::HomeFax},
    {"HomePhone", &TEWSContact::HomePhone},
    {"OtherTelephone", &TEWSContact::OtherPhone},
    {"RadioPhone", &TEWSContact::RadioPhone},
    {"Callback", &TEWSContact::CallbackPhone},
    {"AssistantPhone", &TEWSContact::AssistantPhone},
    {"Telex", &TEWSContact::Telex},
    {"TtyTddPhone", &TEWSContact::TTYTDDPhone},
    {"Pager", &TEWSContact::Pager},
    {"CarPhone", &TEWSContact::CarPhone},
    {"BusinessPhone2", &TEWSContact::OfficePhone2},
    {"HomePhone2", &TEWSContact::HomePhone2},
    {"CompanyMainPhone", &TEWSContact::CompanyPhone},
};

// The child of a "Persona" element that holds a phone kind.
constexpr TPhoneKey PersonaPhoneChildren[] = {
    {"WorkFaxes", &TEWSContact::BusinessFax},
    {"OtherFaxes", &TEWSContact::OtherFax},
    {"BusinessPhoneNumbers", &TEWSContact::BusinessPhone},
    {"MobilePhones", &TEWSContact::MobilePhone},
    {"HomeFaxes", &TEWSContact::HomeFax},
    {"HomePhones", &TEWSContact::HomePhone},
    {"OtherTelephones", &TEWSContact::OtherPhone},
    {"RadioPhones", &TEWSContact::RadioPhone},
    {"CallbackPhones", &TEWSContact::CallbackPhone},
    {"AssistantPhoneNumbers", &TEWSContact::AssistantPhone},
    {"TelexNumbers", &TEWSContact::Telex},
    {"TTYTDDPhoneNumbers", &TEWSContact::TTYTDDPhone},
    {"Pagers", &TEWSContact::Pager},
    {"CarPhones", &TEWSContact::CarPhone},
    {"BusinessPhoneNumbers2", &TEWSContact::OfficePhone2},
    {"HomePhones2", &TEWSContact::HomePhone2},
    {"OrganizationMainPhones", &TEWSContact::CompanyPhone},
};

// The total the server announced for a list, or -1.
qint64 AnnouncedTotal(const pugi::xml_node &node, const char *attribute)
{
    // Gives -1 for a missing attribute or one that is not a number, since empty or non-numeric
    // text fails toLongLong; blanks are trimmed first, so " 250 " gives 250.
    bool ok = false;
    const qint64 total = QByteArray(node.attribute(attribute).value()).trimmed().toLongLong(&ok);
    return ok ? total : -1;
}

} // namespace

// TEWSContact

TEWSContact::TEWSContact(TEWSConnection *connection, const TContactCustomFields *customFields) : TBaseItem(connection)
{
    // A null list leaves the map empty, so every later SetCustomFieldValue on this contact throws.
    if (customFields != nullptr) {
        for (const TContactCustomField &field : *customFields)
            fCustomFieldValues.insert(field.Name, TContactCustomFieldValue{field, {}});
    }
}

QString TEWSContact::DisplayName() const
{
    if (!fDisplayName.isEmpty())
        return fDisplayName;
    // With given name "Ann" and no surname this gives "Ann " with a trailing blank.
    return GivenName + u' ' + Surname;
}

QString TEWSContact::GetCustomFieldValue(const QString &name) const
{
    const auto found = fCustomFieldValues.constFind(name);
    return found == fCustomFieldValues.constEnd() ? QString() : found->Value;
}

void TEWSContact::SetCustomFieldValue(const QString &name, const QString &value)
{
    // Only names set up by the constructor can be written; an unknown name is never added to the
    // map.
    const auto found = fCustomFieldValues.find(name);
    if (found == fCustomFieldValues.end())
        throw Exception(Pagora::tr("Custom field doesn't found."));
    found->Value = value;
}

// TLocalContact

TLocalContact::TLocalContact(TEWSConnection *connection, const TContactCustomFields *customFields,
                             const pugi::xml_node &node, bool extendedProperties)
    : TEWSContact(connection, customFields)
{
    // A null node leaves every field empty, which is what AddItem relies on for a new contact.
    if (node)
        Load(node, extendedProperties);
}

void TLocalContact::LoadFromXmlNode(const pugi::xml_node &node)
{
    // Always looks for extended properties, unlike ReadContactDetails, which skips them when the
    // answer has none.
    Load(node, true);
}

void TLocalContact::Load(const pugi::xml_node &node, bool extendedProperties)
{
    // One pass over the children; the first child of each name counts.
    pugi::xml_node itemId, parentFolderId, displayName, surname, givenName, companyName, addresses, phones;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        const char *name = child.name();
        // Only "t:" children are considered; an empty name fails the first test, so name[1] is not
        // read.
        if (name[0] != 't' || name[1] != ':')
            continue;
        const auto take = [&child](pugi::xml_node &slot) {
            if (!slot)
                slot = child;
        };
        const char *local = name + 2;
        // Switching on the first letter after the prefix limits each child to at most two full
        // name comparisons.
        switch (local[0]) {
        case 'I':
            if (EWSXml::NameIs(local, "ItemId"))
                take(itemId);
            break;
        case 'P':
            if (EWSXml::NameIs(local, "ParentFolderId"))
                take(parentFolderId);
            else if (EWSXml::NameIs(local, "PhoneNumbers"))
                take(phones);
            break;
        case 'D':
            if (EWSXml::NameIs(local, "DisplayName"))
                take(displayName);
            break;
        case 'S':
            if (EWSXml::NameIs(local, "Surname"))
                take(surname);
            break;
        case 'G':
            if (EWSXml::NameIs(local, "GivenName"))
                take(givenName);
            break;
        case 'C':
            if (EWSXml::NameIs(local, "CompanyName"))
                take(companyName);
            break;
        case 'E':
            if (EWSXml::NameIs(local, "EmailAddresses"))
                take(addresses);
            break;
        default:
            break;
        }
    }

    // The item part.
    if (itemId) {
        // The parent folder is read only together with an identifier; without ItemId both stay as
        // they were, and ReadOnly then reports true for a new contact.
        ID = TItemID::FromNode(itemId);
        if (parentFolderId)
            ParentFolderID = TItemID::FromNode(parentFolderId);
    }
    fDisplayName = EWSXml::Text(displayName);
    Surname = EWSXml::Text(surname);
    GivenName = EWSXml::Text(givenName);
    Company = EWSXml::Text(companyName);

    if (addresses) {
        // The first element child is taken, passing over any text or comment nodes before it.
        const pugi::xml_node first =
            addresses.find_child([](const pugi::xml_node &child) { return child.type() == pugi::node_element; });
        if (first)
            Email = EWSXml::Text(first);
    }
    // Case-sensitive: "SMTP:abc" becomes "abc", while "smtp:abc" is kept as it is.
    if (Email.startsWith(u"SMTP:"_s))
        Email.remove(0, 5);
    if (!Email.isEmpty() && !IsEmailAddress(Email)) {
        // An Exchange-internal address: one name resolution for this contact.
        QString resolved;
        QString ignored;
        // When ResolveEmail returns false, the unresolved text stays in Email and the resolver's
        // message is dropped.
        if (ResolveEmail(Email, resolved, ignored))
            Email = resolved;
    }

    // Without PhoneNumbers the null node has no children and the loop does nothing; an unknown key
    // is skipped, and a repeated key overwrites the earlier number.
    for (pugi::xml_node entry = phones.first_child(); entry; entry = entry.next_sibling()) {
        if (!EWSXml::NameIs(entry.name(), "t:Entry"))
            continue;
        const char *key = entry.attribute("Key").value();
        const size_t length = std::strlen(key);
        for (const TPhoneKey &phone : LocalPhoneKeys) {
            if (phone.Length == length && EWSXml::EqualsIgnoringCase(key, phone.Key)) {
                this->*phone.Property = EWSXml::Text(entry);
                break;
            }
        }
    }

    // Without extended properties, custom values keep what they held before, which is empty for a
    // freshly built contact.
    if (!extendedProperties)
        return;
    // A property name the contact was not set up with makes SetCustomFieldValue throw, which ends
    // the whole load and leaves the remaining properties unread.
    EWSXml::ForEachNamed(node, "t:ExtendedProperty", [this](const pugi::xml_node &property) {
        SetCustomFieldValue(EWSXml::Attribute(property.child("t:ExtendedFieldURI"), "PropertyName"),
                            EWSXml::Text(property.child("t:Value")));
    });
}

bool TLocalContact::ReadOnly() const
{
    // A contact made by AddItem has a parent folder but no ID, so it counts as read-only too.
    return ID.ID.isEmpty() || ParentFolderID.ID.isEmpty();
}

bool TLocalContact::Save(QString &errorMessage)
{
    // Always fails; the two texts only tell the user why.
    errorMessage = ReadOnly() ? Pagora::tr("This contact is readonly.")
                              : Pagora::tr("Writing contacts to Exchange is not supported.");
    return false;
}

// TGALContact

TGALContact::TGALContact(TEWSConnection *connection, const TContactCustomFields *customFields,
                         const pugi::xml_node &node)
    : TEWSContact(connection, customFields)
{
    if (node)
        TGALContact::LoadFromXmlNode(node);
}

void TGALContact::LoadFromXmlNode(const pugi::xml_node &node)
{
    // A persona without PersonaId keeps its previous ID.
    if (const pugi::xml_node personaId = node.child("PersonaId"))
        ID = TItemID::FromNode(personaId);
    fDisplayName = EWSXml::Text(node.child("DisplayName"));
    Surname = EWSXml::Text(node.child("Surname"));
    GivenName = EWSXml::Text(node.child("GivenName"));
    Company = EWSXml::Text(node.child("CompanyName"));
    Title = EWSXml::Text(node.child("Title"));

    // Cleared first so a reload does not keep an old address.
    Email.clear();
    EWSXml::ForEachNamed(node, "RoutingType", [this](const pugi::xml_node &routingType) {
        // The first RoutingType whose trimmed text is "SMTP" in any case supplies the address from
        // its sibling EmailAddress. An empty address leaves Email empty, so the next SMTP entry is
        // tried.
        if (!Email.isEmpty() ||
            !EWSXml::EqualsIgnoringCase(QByteArray(routingType.text().get()).trimmed().constData(), "SMTP"))
            return;
        Email = EWSXml::Text(routingType.parent().child("EmailAddress"));
    });

    // A persona joins the numbers of its sources: a kind may hold several
    // values, the same number often more than once.
    MorePhones.clear();
    // Example: MobilePhones holding "1", "2", "1", "2" sets MobilePhone to "1" and adds a single
    // MorePhones pair for "2". The repeated "1" equals the first number, and the repeated "2" is
    // already listed.
    for (const TPhoneKey &phone : PersonaPhoneChildren) {
        QString &first = this->*phone.Property;
        first.clear();
        // Repeated list elements of the same name are all walked, in document order.
        for (pugi::xml_node list = node.child(phone.Key); list; list = list.next_sibling(phone.Key)) {
            for (pugi::xml_node value = list.child("PhoneNumberAttributedValue"); value;
                 value = value.next_sibling("PhoneNumberAttributedValue")) {
                const QString number = EWSXml::Text(value.child("Value").child("Number"));
                if (number.isEmpty() || number == first)
                    continue;
                if (first.isEmpty())
                    first = number;
                else if (!MorePhones.contains(std::pair<QString TEWSContact::*, QString>(phone.Property, number)))
                    MorePhones.append({phone.Property, number});
            }
        }
    }
}

bool TGALContact::Save(QString &errorMessage)
{
    errorMessage = Pagora::tr("This contact is readonly.");
    return false;
}

qsizetype ReadContactDetails(const TEWSAnswer &details, TEWSConnection *connection,
                             const TContactCustomFields *customFields, TEWSContactList &items)
{
    // Element names hold no references: without this text in the answer no
    // contact has an extended property, and none is searched for.
    const bool extendedProperties = details.Body().contains("t:ExtendedProperty");
    // Counts only what this call appends, since items may already hold contacts from earlier
    // pages.
    const size_t before = items.size();
    EWSXml::ForEachItem(details.Document(), "t:Contact", [&](const pugi::xml_node &contact) {
        items.push_back(std::make_unique<TLocalContact>(connection, customFields, contact, extendedProperties));
    });
    return static_cast<qsizetype>(items.size() - before);
}

// TContactsFolder

TContactsFolder::TContactsFolder(TEWSConnection *connection, const TContactCustomFields *customFieldList,
                                 const pugi::xml_node &node)
    : TBaseFolder(connection), fCustomFieldList(customFieldList)
{
    if (node)
        TBaseFolder::LoadFromXmlNode(node);
}

bool TContactsFolder::GetItems(std::vector<std::unique_ptr<TBaseItem>> &items, QString &errorMessage,
                               const TLoadingProgressEvent &onChangeProgress)
{
    TEWSContactList contacts;
    const bool ok = GetContacts(contacts, errorMessage, onChangeProgress);
    // Contacts read before a failure are still moved over, so a false result can come with a
    // partial list.
    for (std::unique_ptr<TEWSContact> &contact : contacts)
        items.push_back(std::move(contact));
    return ok;
}

bool TContactsFolder::GetContacts(TEWSContactList &items, QString &errorMessage,
                                  const TLoadingProgressEvent &onChangeProgress)
{
    // An empty pattern means no restriction, so every contact of the folder is listed.
    return SearchItemsByName({}, items, errorMessage, onChangeProgress);
}

bool TContactsFolder::SearchItemsByName(const QString &searchPattern, TEWSContactList &items, QString &errorMessage,
                                        const TLoadingProgressEvent &onChangeProgress)
{
    errorMessage.clear();
    // The pattern is escaped before it enters the restriction, so characters such as "<" or "&"
    // keep the request well-formed.
    const QString restriction =
        searchPattern.isEmpty() ? QString() : EWSRequests::PrefixCondition(EscapeXml(searchPattern));
    QString customPart;
    // One extended field URI per custom field asks the details request for its values; with no
    // list, none are requested.
    if (fCustomFieldList != nullptr) {
        for (const TContactCustomField &field : *fCustomFieldList)
            customPart += EWSRequests::ExtendedFieldURI(field.GUID, EscapeXml(field.Name));
    }
    const QString folderId = Id.ToString();

    double progress = 0;
    const auto report = [&](double value) {
        if (onChangeProgress)
            onChangeProgress(DisplayName, static_cast<int>(std::lround(std::clamp(value, 0.0, 100.0))));
    };
    report(0);

    qint64 read = 0;
    int offset = 0;
    for (int page = 1;; ++page) {
        // Cancellation is checked before every page except the first, which is always sent.
        if (page > 1 && TCancellation::Requested()) {
            errorMessage = EWSCancelledMessage();
            return false;
        }
        const TEWSAnswer found = fConnection->Send(EWSRequests::FindItem(offset, restriction, folderId));
        // IsError fills errorMessage; contacts appended for earlier pages stay in items.
        if (found.IsError(errorMessage))
            return false;
        int nextOffset = 0;
        const bool last = found.IsLastPage(nextOffset);
        // The total is -1 when the server announces none, and it is passed on unchanged.
        const qint64 total = AnnouncedTotal(found.First("m:RootFolder"), "TotalItemsInView");
        // Each page's share is guessed from the pages known so far. A single page gets all 100.
        // With three pages, page 1 adds 50 (share 1/2), and pages 2 and 3 add 33.3 each (share
        // 1/3). That reaches 116.7, which report clamps to 100.
        const double share = 1.0 / (last ? page : page + 1);
        progress += 30 * share;
        report(progress);
        TOperationProgress::Report(read, total);

        // The page's contacts carry only their identifiers.
        QString itemIds;
        // Only identifiers are gathered here; names, addresses and numbers come from the details
        // request.
        EWSXml::ForEachItem(found.Document(), "t:Contact", [&itemIds](const pugi::xml_node &contact) {
            itemIds += EWSRequests::ItemIdElement(TItemID::FromNode(contact.child("t:ItemId")).ToString());
        });
        // A page without contacts sends no details request but still counts for progress and
        // paging.
        if (!itemIds.isEmpty()) {
            if (TCancellation::Requested()) {
                errorMessage = EWSCancelledMessage();
                return false;
            }
            const TEWSAnswer details = fConnection->Send(EWSRequests::ContactDetails(itemIds, customPart));
            if (details.IsError(errorMessage))
                return false;
            read += ReadContactDetails(details, fConnection, fCustomFieldList, items);
            TOperationProgress::Report(read, total);
        }
        progress += 70 * share;
        report(progress);

        if (last)
            break;
        // Stops a server whose offsets repeat or go back from looping forever: an answer that
        // reports 100 again after offset 100 ends the walk with this error.
        if (nextOffset <= offset) {
            errorMessage = Pagora::tr("The Exchange server's answer pages do not advance.");
            return false;
        }
        offset = nextOffset;
    }
    report(100);
    return true;
}

std::unique_ptr<TLocalContact> TContactsFolder::AddItem()
{
    // Only the parent folder is set; with no ID, ReadOnly reports true for the new contact.
    auto contact = std::make_unique<TLocalContact>(fConnection, fCustomFieldList);
    contact->ParentFolderID = Id;
    return contact;
}
