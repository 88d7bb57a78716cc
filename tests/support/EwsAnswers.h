#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// Realistic Exchange Web Services answers for the fake endpoint, the tests
// and the benchmark, shaped as Exchange 2010 and 2013 write them (prefixes
// s:, h:, m:, t:, e:; persona answers unprefixed in default namespaces).
namespace EwsAnswers {

struct Folder
{
    QString Id;
    QString ChangeKey;
    QString DisplayName;
    int TotalCount = 0;
    QString FolderClass = QStringLiteral("IPF.Contact");
};

struct Contact
{
    QString Id;
    QString ChangeKey;
    QString ParentId;
    QString DisplayName;
    QString GivenName;
    QString Surname;
    QString Company;
    QString Email;                             // written as the "EmailAddress1" entry, as it is
    QList<std::pair<QString, QString>> Phones; // (Key, number)
};

struct Persona
{
    QString Id;
    QString DisplayName;
    QString GivenName;
    QString Surname;
    QString Company;
    QString Title;
    QList<std::pair<QString, QString>> Addresses; // (RoutingType, address)
    QList<std::pair<QString, QString>> Phones;    // (persona child such as "MobilePhones", number)
};

// Text escaped for element content and attribute values.
QByteArray Escape(const QString &text);

// The SOAP envelope Exchange answers with: a header with
// h:ServerVersionInfo (MajorVersion `major`; none when major is 0) and the
// body.
QByteArray Envelope(const QByteArray &body, int major = 14);

// GetFolder of the inbox, identifiers only: success.
QByteArray GetFolderOk(int major = 14);
// GetFolder of Drafts, default shape: success.
QByteArray GetFolderDrafts(int major = 14);
// CreateItem with the disposition SendOnly: success (no item comes back).
QByteArray CreateItemSent(int major = 14);
// An error answer of an operation: ResponseClass="Error" with m:MessageText
// (left out when empty) and m:ResponseCode.
QByteArray Error(const QString &operation, const QString &code, const QString &message, int major = 14);
// A SOAP fault (status 500) with e:ResponseCode and, when given, a
// t:Violation in the details.
QByteArray SoapFault(const QString &code, const QString &message, const QString &violation = {});

// One page of FindFolder: t:ContactsFolder elements in m:RootFolder.
QByteArray FindFolderPage(const QList<Folder> &folders, int nextOffset, int total, bool last);
// One page of FindItem: t:Contact elements with identifiers only.
QByteArray FindItemPage(const QList<Contact> &contacts, int nextOffset, int total, bool last);
// GetItem of contacts: one GetItemResponseMessage per contact, each with
// the properties of the details request.
QByteArray GetItemContacts(const QList<Contact> &contacts);
// ResolveNames with full contact data; several results give the warning
// ErrorNameResolutionMultipleResults.
QByteArray ResolveNames(const QList<Contact> &contacts);
// FindPeople (Exchange 2013): personas with identifiers and names only.
QByteArray FindPeople(const QList<Persona> &personas);
// GetPersona (Exchange 2013): one persona with its details.
QByteArray GetPersona(const Persona &persona);

// What a request asked for.
QStringList RequestedItemIds(const QByteArray &request); // Id of every t:ItemId
int RequestedOffset(const QByteArray &request);          // Offset="N" of the page view; -1 if none
QString RequestedPersonaId(const QByteArray &request);   // Id of m:PersonaId

// A contact of a test mailbox: "Contact 007" with a mobile number and more.
Contact NumberedContact(int index, const QString &parentId = QStringLiteral("AAMkFolderContacts"));

} // namespace EwsAnswers
