#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// (key, value) pairs of phone numbers: key = the phone kind's name, value = the
// number exactly as the provider stored it. Kept in the order the numbers were
// found, so lists built from it are deterministic; keys are distinct.
using TPhoneNumbers = QList<std::pair<QString, QString>>;

// One address-book entry as every provider hands it to the rest of the client.
// An empty string means "not set". Phone values are kept as the provider
// returned them; cleaning happens only when a number becomes a recipient.
class TContact
{
public:
    TContact() = default;
    // DisplayName is `name`, or `email` when the name is empty.
    TContact(const QString &name, const QString &email);

    QString FirstName;
    QString LastName;
    QString DisplayName;
    QString EMailAddress;
    QString MobilePhone;
    QString HomePhone;
    QString OfficePhone;
    QString Department;  // providers without a department put the company here
    QString Title;
    QString OfficePhone2;
    QString CallbackPhone;
    QString RadioPhone;
    QString CarPhone;
    QString OtherPhone;
    QString Pager;
    QString Fax;
    QString OfficeFax;
    QString HomeFax;
    QString Telex;
    QString ISDN;
    QString AssistantPhone;
    QString HomePhone2;
    QString TTYTDDPhone;
    QString CompanyPhone;
    // Further numbers of a kind whose field already holds one (a directory
    // person with two mobile numbers), by that field, in the provider's order.
    QList<std::pair<QString TContact::*, QString>> MorePhones;

    // The numbers that can receive an SMS (mobile, home, home 2, office,
    // office 2, callback, radio, car, other, pager, assistant, company), keyed
    // by the translated kind name; a further number of a kind follows the
    // first as "Mobile 2", "Mobile 3". Empty when the contact has no such
    // number.
    TPhoneNumbers GetPhoneNumbers() const;
    // One line "number<TAB>kind name" per entry of GetPhoneNumbers().
    QStringList GetNotEmptyPhoneNumbers() const;
    // True when none of the seventeen counted phone fields is set (names,
    // e-mail, department, title and ISDN are not looked at).
    bool IsEmptyContact() const;

    friend bool operator==(const TContact &, const TContact &) = default;
};
