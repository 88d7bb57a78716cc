#include "addressbook/ContactListModel.h"

#include "addressbook/ContactColumns.h"
#include "common/Pagora.h"

TContactListModel::TContactListModel(QObject *parent) : QAbstractTableModel(parent) {}

void TContactListModel::SetContacts(QList<TContact> contacts)
{
    beginResetModel();
    fContacts = std::move(contacts);
    endResetModel();
}

int TContactListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(fContacts.size());
}

int TContactListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : IndexColumn + 1;
}

QVariant TContactListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= fContacts.size() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    if (index.column() == IndexColumn)
        return QString::number(index.row());
    if (index.column() < 0 || index.column() >= ContactColumnCount)
        return {};
    return fContacts.at(index.row()).*(ContactColumns[std::size_t(index.column())].Field);
}

QVariant TContactListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ContactColumnCount)
        return {};
    return Pagora::tr(ContactColumns[std::size_t(section)].Caption);
}
