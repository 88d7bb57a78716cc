#pragma once

#include <QString>
#include <QtGlobal>

// One field an address book offers, as its provider describes it. For phone
// fields the ID is the phone kind's property tag (contacts/PhoneFields.h).
class TFieldDefinition
{
public:
    TFieldDefinition() = default;
    TFieldDefinition(qint32 id, const QString &localName) : fID(id), fLocalName(localName) {}

    qint32 ID() const { return fID; }
    const QString &LocalName() const { return fLocalName; }

    friend bool operator==(const TFieldDefinition &, const TFieldDefinition &) = default;

private:
    qint32 fID = 0;
    QString fLocalName;
};
