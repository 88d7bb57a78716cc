/*
 * Holds its own copy of one address book's contacts and serves it to views as a table, one row per
 * contact. Each contact column reads a QString member of TContact through the member pointer in
 * the ContactColumns table. The column after the contact columns gives the row's position in the
 * list as text. SetShownColumns stores the view's column flags; data uses them so that a contact
 * with no number in any shown phone column still shows one number. SetContacts resets the whole
 * model, and a change of flags repaints every contact cell.
 */
#include "addressbook/ContactListModel.h"

#include "addressbook/ContactColumns.h"
#include "common/Pagora.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Columns before it are the name, the e-mail address and the department.
constexpr int kFirstPhoneColumn = 3;

} // namespace

TContactListModel::TContactListModel(QObject *parent) : QAbstractTableModel(parent) {}

void TContactListModel::SetContacts(QList<TContact> contacts)
{
    beginResetModel();
    fContacts = std::move(contacts);
    endResetModel();
}

void TContactListModel::SetShownColumns(QList<bool> shown)
{
    fShown = std::move(shown);
    // The fallback number text in data depends on fShown, so every row and every contact column is
    // repainted, but not the index column. The guard is needed because with no rows index(0, 0)
    // would be invalid.
    if (!fContacts.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, IndexColumn - 1));
}

int TContactListModel::FirstShownPhoneColumn() const
{
    // An empty flag list means every column is shown. Returning -1 then matches no column in data,
    // which turns the fallback off.
    if (fShown.isEmpty())
        return -1;
    for (int column = kFirstPhoneColumn; column < ContactColumnCount; ++column) {
        if (fShown.value(column, false))
            return column;
    }
    return -1;
}

bool TContactListModel::HasShownNumber(const TContact &contact) const
{
    for (int column = kFirstPhoneColumn; column < ContactColumnCount; ++column) {
        // The column's Field is a pointer to a QString member of TContact. A column counts only
        // when it is shown and that member holds text.
        if (fShown.value(column, false) && !(contact.*(ContactColumns[std::size_t(column)].Field)).isEmpty())
            return true;
    }
    return false;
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
    // Only the display and tooltip roles carry text. Rows past the end of the list give an empty
    // variant.
    if (!index.isValid() || index.row() >= fContacts.size() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    if (index.column() == IndexColumn)
        return QString::number(index.row());
    if (index.column() < 0 || index.column() >= ContactColumnCount)
        return {};
    const TContact &contact = fContacts.at(index.row());
    const QString &value = contact.*(ContactColumns[std::size_t(index.column())].Field);
    // Example: only the name and column 4 (office phone) are shown, and the contact has only a
    // mobile number. The loop from column 3 finds 4 as the first shown phone column. The office
    // cell is empty and HasShownNumber is false, so the cell shows the first pair from
    // GetPhoneNumbers as "%1 (%2)", with the pair's second member and then its first.
    if (value.isEmpty() && index.column() == FirstShownPhoneColumn() && !HasShownNumber(contact)) {
        const TPhoneNumbers numbers = contact.GetPhoneNumbers();
        if (!numbers.isEmpty())
            return u"%1 (%2)"_s.arg(numbers.constFirst().second, numbers.constFirst().first);
    }
    return value;
}

QVariant TContactListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Headers exist only for the contact columns; the index column has none. The caption is
    // translated when it is asked for.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ContactColumnCount)
        return {};
    return Pagora::tr(ContactColumns[std::size_t(section)].Caption);
}
