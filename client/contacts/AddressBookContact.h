#pragma once

#include "contacts/Contact.h"

#include <QString>

// One hit of a search for a person by e-mail address: the person as found in
// one address book, with (phone kind name, number) pairs. Providers create one
// only when the person has at least one number there.
class TAddressBookContact
{
public:
    TAddressBookContact() = default;
    TAddressBookContact(const QString &addressBookName, const TPhoneNumbers &phoneNumbers)
        : fAddressBookName(addressBookName), fPhoneNumbers(phoneNumbers)
    {
    }

    const QString &AddressBookName() const { return fAddressBookName; }
    const TPhoneNumbers &PhoneNumbers() const { return fPhoneNumbers; }

    friend bool operator==(const TAddressBookContact &, const TAddressBookContact &) = default;

private:
    QString fAddressBookName;
    TPhoneNumbers fPhoneNumbers;
};
