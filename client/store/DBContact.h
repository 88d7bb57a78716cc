#pragma once

#include <QString>

#include <utility>

// One member of a local group: a display name and a phone number as entered.
class TDBContact
{
public:
    TDBContact() = default;
    TDBContact(QString name, QString number)
        : fDispalayname(std::move(name)), fPhoneNumber(std::move(number))
    {
    }

    const QString &Dispalayname() const { return fDispalayname; }
    const QString &PhoneNumber() const { return fPhoneNumber; }

    friend bool operator==(const TDBContact &, const TDBContact &) = default;

private:
    QString fDispalayname;
    QString fPhoneNumber;
};

Q_DECLARE_TYPEINFO(TDBContact, Q_RELOCATABLE_TYPE);
