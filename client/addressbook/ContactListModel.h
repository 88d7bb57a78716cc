#pragma once

#include "contacts/Contact.h"

#include <QAbstractTableModel>
#include <QList>

// The contacts of one address book as a table: the 21 contact columns and,
// last, the contact's index in the list as decimal text (never shown). The
// model owns its copy of the list; rows are in list order.
class TContactListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int IndexColumn = 21;

    explicit TContactListModel(QObject *parent = nullptr);

    void SetContacts(QList<TContact> contacts);
    const QList<TContact> &Contacts() const { return fContacts; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<TContact> fContacts;
};
