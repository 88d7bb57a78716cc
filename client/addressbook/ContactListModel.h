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
    // The columns the view shows (by column, missing ones hidden); empty:
    // all. A contact whose numbers are all in hidden columns shows its first
    // number, with its kind, in the first phone column shown, rather than a
    // row without a number.
    void SetShownColumns(QList<bool> shown);
    const QList<TContact> &Contacts() const { return fContacts; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // The first phone column shown; -1 when none is (or all are shown).
    int FirstShownPhoneColumn() const;
    bool HasShownNumber(const TContact &contact) const;

    QList<TContact> fContacts;
    QList<bool> fShown;
};
