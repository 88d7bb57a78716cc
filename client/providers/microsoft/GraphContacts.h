#pragma once

#include "contacts/Contact.h"

#include <QJsonObject>
#include <QString>

// The program's records of Graph's people: a personal contact
// (/me/contacts) and a user of the organisation's directory (/users).
class TGraphContacts
{
public:
    TGraphContacts() = delete;

    // The properties ToContact and FromUser read, for "$select".
    static QString ContactFields();
    static QString UserFields();

    // A contact: names, the first e-mail address, the mobile, the first two
    // home and business numbers, department (the company when it has none)
    // and job title. The display name falls back to the address.
    static TContact FromContact(const QJsonObject &contact);
    // A user: as a contact, the address being "mail", else the user
    // principal name; the fax number to OfficeFax.
    static TContact FromUser(const QJsonObject &user);

    // Whether one of the contact's addresses is `email` (ASCII case ignored).
    static bool ContactHasAddress(const QJsonObject &contact, const QString &email);

    // An OData string literal: in single quotes, inner quotes doubled.
    static QString ODataString(const QString &text);
    // A "$search" term: in double quotes, with backslashes and double quotes
    // escaped.
    static QString SearchTerm(const QString &property, const QString &text);
};
