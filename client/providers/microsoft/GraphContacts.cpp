/*
 * Turns Graph contact and user JSON into TContact records, trimming every text. Also builds the
 * quoted literals that the Graph filters and searches embed.
 */
#include "providers/microsoft/GraphContacts.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace {

QString Text(const QJsonObject &object, QLatin1StringView name)
{
    return object.value(name).toString().trimmed();
}

// A missing property, a value that is not an array and an index past the end all give an empty
// string.
QString Nth(const QJsonObject &object, QLatin1StringView name, qsizetype index)
{
    const QJsonArray list = object.value(name).toArray();
    return index < list.size() ? list.at(index).toString().trimmed() : QString();
}

void FillCommon(TContact &result, const QJsonObject &person)
{
    result.FirstName = Text(person, "givenName"_L1);
    result.LastName = Text(person, "surname"_L1);
    result.DisplayName = Text(person, "displayName"_L1);
    result.Title = Text(person, "jobTitle"_L1);
    result.Department = Text(person, "department"_L1);
    // A department that is blank after trimming takes the company name instead.
    if (result.Department.isEmpty())
        result.Department = Text(person, "companyName"_L1);
    result.MobilePhone = Text(person, "mobilePhone"_L1);
    result.OfficePhone = Nth(person, "businessPhones"_L1, 0);
    result.OfficePhone2 = Nth(person, "businessPhones"_L1, 1);
}

} // namespace

QString TGraphContacts::ContactFields()
{
    return u"displayName,givenName,surname,emailAddresses,mobilePhone,homePhones,businessPhones,companyName,"
           "department,jobTitle"_s;
}

QString TGraphContacts::UserFields()
{
    return u"displayName,givenName,surname,mail,userPrincipalName,mobilePhone,businessPhones,faxNumber,department,"
           "jobTitle"_s;
}

TContact TGraphContacts::FromContact(const QJsonObject &contact)
{
    TContact result;
    FillCommon(result, contact);
    const QJsonArray addresses = contact.value("emailAddresses"_L1).toArray();
    // Only the first address is kept. A contact with no address keeps an empty EMailAddress, and
    // without a display name its DisplayName stays empty too.
    if (!addresses.isEmpty())
        result.EMailAddress = Text(addresses.first().toObject(), "address"_L1);
    result.HomePhone = Nth(contact, "homePhones"_L1, 0);
    result.HomePhone2 = Nth(contact, "homePhones"_L1, 1);
    if (result.DisplayName.isEmpty())
        result.DisplayName = result.EMailAddress;
    return result;
}

TContact TGraphContacts::FromUser(const QJsonObject &user)
{
    TContact result;
    FillCommon(result, user);
    result.EMailAddress = Text(user, "mail"_L1);
    // The principal name stands in when mail is blank, and so also feeds the display-name fallback
    // below.
    if (result.EMailAddress.isEmpty())
        result.EMailAddress = Text(user, "userPrincipalName"_L1);
    result.OfficeFax = Text(user, "faxNumber"_L1);
    if (result.DisplayName.isEmpty())
        result.DisplayName = result.EMailAddress;
    return result;
}

bool TGraphContacts::ContactHasAddress(const QJsonObject &contact, const QString &email)
{
    // Trimmed, because Text trims the stored addresses too; each of the contact's addresses is
    // tried, not only the first.
    const QString wanted = email.trimmed();
    for (const QJsonValue &value : contact.value("emailAddresses"_L1).toArray())
        if (Text(value.toObject(), "address"_L1).compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString TGraphContacts::ODataString(const QString &text)
{
    QString quoted = text;
    // Example: O'Brien becomes 'O''Brien'.
    quoted.replace(u"'"_s, u"''"_s);
    return u'\'' + quoted + u'\'';
}

QString TGraphContacts::SearchTerm(const QString &property, const QString &text)
{
    QString escaped = text;
    // Backslashes are doubled before quotes are escaped, so the backslashes added for quotes are
    // not doubled again. Example: displayName with a"b gives "displayName:a\"b".
    escaped.replace(u"\\"_s, u"\\\\"_s);
    escaped.replace(u"\""_s, u"\\\""_s);
    return u"\"%1:%2\""_s.arg(property, escaped);
}
