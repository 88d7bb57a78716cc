#pragma once

#include "store/DBContact.h"

#include <QList>
#include <QString>

#include <utility>

// One local group with its members, in the order the store returned them.
class TDBGroup
{
public:
    TDBGroup() = default;
    TDBGroup(QString name, QString id, QList<TDBContact> contacts)
        : fName(std::move(name)), fID(std::move(id)), fContacts(std::move(contacts))
    {
    }

    const QString &Name() const { return fName; }
    // The decimal text of the group's row id.
    const QString &ID() const { return fID; }
    const QList<TDBContact> &Contacts() const { return fContacts; }

private:
    QString fName;
    QString fID;
    QList<TDBContact> fContacts;
};

Q_DECLARE_TYPEINFO(TDBGroup, Q_RELOCATABLE_TYPE);
