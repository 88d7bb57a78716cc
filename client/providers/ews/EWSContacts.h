#pragma once

#include "providers/ews/EWSBaseClasses.h"

#include <QList>
#include <QMap>
#include <QString>

#include <memory>
#include <vector>

// The contact classes: the contact folder, the EWS contact
// (TEWSContact, apart from the program's own
// TContact) and its two kinds, a contact item or a directory
// entry found by name resolution (TLocalContact) and a directory entry read
// as a persona (TGALContact).

// A custom contact field read as an extended property.
struct TContactCustomField
{
    QString GUID; // the property set identifier
    QString Name;
};

struct TContactCustomFieldValue
{
    TContactCustomField Id;
    QString Value;
};

using TContactCustomFields = QList<TContactCustomField>;

class TEWSContact : public TBaseItem
{
public:
    // Starts with one empty value per custom field, keyed by the field's name.
    TEWSContact(TEWSConnection *connection, const TContactCustomFields *customFields);

    // The stored display name, or the given name and the surname joined by
    // one blank when it is empty (a single blank when both are empty too).
    QString DisplayName() const;
    const QString &StoredDisplayName() const { return fDisplayName; }
    void SetDisplayName(const QString &name) { fDisplayName = name; }

    QString GivenName;
    QString Surname;
    QString Company;
    QString Email;
    QString Title;
    QString BusinessPhone;
    QString OfficePhone2;
    QString MobilePhone;
    QString HomePhone;
    QString HomePhone2;
    QString OtherPhone;
    QString CompanyPhone;
    QString CallbackPhone;
    QString RadioPhone;
    QString CarPhone;
    QString Pager;
    QString AssistantPhone;
    QString TTYTDDPhone;
    QString Telex;
    QString BusinessFax;
    QString HomeFax;
    QString OtherFax;
    // Further numbers of a kind whose field above already holds one (a
    // directory person with two mobile numbers), by that field.
    QList<std::pair<QString TEWSContact::*, QString>> MorePhones;

    // The value of a custom field; empty for a name the contact does not hold.
    QString GetCustomFieldValue(const QString &name) const;
    // Throws Exception "Custom field doesn't found." for a name the contact
    // does not hold.
    void SetCustomFieldValue(const QString &name, const QString &value);
    const QMap<QString, TContactCustomFieldValue> &CustomFieldValues() const { return fCustomFieldValues; }

    virtual bool ReadOnly() const = 0;
    virtual bool Save(QString &errorMessage) = 0;

protected:
    QString fDisplayName;
    QMap<QString, TContactCustomFieldValue> fCustomFieldValues;
};

using TEWSContactList = std::vector<std::unique_ptr<TEWSContact>>;

// A contact item of a mailbox folder, or a directory entry found by name
// resolution (read-only: it has no identifier or parent folder).
class TLocalContact final : public TEWSContact
{
public:
    // Loads from a "t:Contact" element when one is given; loading may send
    // one name resolution request (an address that is not an SMTP address).
    TLocalContact(TEWSConnection *connection, const TContactCustomFields *customFields, const pugi::xml_node &node = {},
                  bool extendedProperties = true);

    void LoadFromXmlNode(const pugi::xml_node &node) override;
    // The same; `extendedProperties` false tells that the answer holds no
    // "t:ExtendedProperty" element, so none is looked for.
    void Load(const pugi::xml_node &node, bool extendedProperties);
    bool ReadOnly() const override;
    // Writing contacts back to Exchange is not part of the program: fails.
    bool Save(QString &errorMessage) override;
};

// A directory entry read as a persona (Exchange 2013 and later); read-only.
class TGALContact final : public TEWSContact
{
public:
    TGALContact(TEWSConnection *connection, const TContactCustomFields *customFields, const pugi::xml_node &node = {});

    void LoadFromXmlNode(const pugi::xml_node &node) override;
    bool ReadOnly() const override { return true; }
    // Always fails with "This contact is readonly.".
    bool Save(QString &errorMessage) override;
};

// Appends a contact for every "t:Contact" of a contact details answer (in
// answer order) and returns how many; may send a name resolution request per
// contact whose address is not an SMTP address.
qsizetype ReadContactDetails(const TEWSAnswer &details, TEWSConnection *connection,
                             const TContactCustomFields *customFields, TEWSContactList &items);

// A contact folder of the mailbox. Built without an element and named
// "Global Address List", it stands for the directory in the folder list.
class TContactsFolder final : public TBaseFolder
{
public:
    TContactsFolder(TEWSConnection *connection, const TContactCustomFields *customFieldList,
                    const pugi::xml_node &node = {});

    // The communicator's list of custom fields (borrowed).
    const TContactCustomFields *CustomFieldList() const { return fCustomFieldList; }

    bool GetItems(std::vector<std::unique_ptr<TBaseItem>> &items, QString &errorMessage,
                  const TLoadingProgressEvent &onChangeProgress) override;
    // All contacts of the folder, page by page (100 a page): one item search
    // and, for a page with contacts, one details request. Appends to
    // `items`; a failed page ends the walk with false, and what earlier pages
    // delivered stays. Stops between requests when the operation is
    // cancelled. Reports TOperationProgress after each page.
    bool GetContacts(TEWSContactList &items, QString &errorMessage, const TLoadingProgressEvent &onChangeProgress = {});
    // The contacts whose display name has a word starting with `searchPattern`
    // (all of them for an empty pattern).
    bool SearchItemsByName(const QString &searchPattern, TEWSContactList &items, QString &errorMessage,
                           const TLoadingProgressEvent &onChangeProgress = {});
    // A new, empty contact of this folder.
    std::unique_ptr<TLocalContact> AddItem();

private:
    const TContactCustomFields *fCustomFieldList;
};
