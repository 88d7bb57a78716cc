/*
 * Gathers phone numbers and display names for the contacts selected in a list view. A contact with
 * one number gives it directly, a contact with several asks through a choice dialog, and a contact
 * with none is only named, for a later hint.
 */
#include "addressbook/ui/SelectedContactPhones.h"

#include "addressbook/ContactFilterModel.h"
#include "addressbook/ui/frmChoosePhoneNumber.h"
#include "common/Pagora.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

TSelectedContactPhones TSelectedContactPhones::Choose(QWidget *owner, const QAbstractItemView &view,
                                                      const TContactFilterModel &contacts)
{
    // Selected rows come back in selection order, so they are sorted to follow the list's order.
    QList<int> rows;
    for (const QModelIndex &index : view.selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    TSelectedContactPhones result;
    // Counts every selected row, including rows that give no number; WithoutNumbersHint uses this
    // count.
    result.Selected = rows.size();
    for (const int row : std::as_const(rows)) {
        const TContact *contact = contacts.ContactAt(row);
        // A row with no contact behind it is skipped.
        if (!contact)
            continue;
        const TPhoneNumbers phones = contact->GetPhoneNumbers();
        const QString &caption = contact->DisplayName;
        if (phones.isEmpty()) {
            result.WithoutNumbers.append(caption);
        } else if (phones.size() == 1) {
            // The pair's second member is the number that is kept.
            result.Pairs.append({phones.first().second, caption});
        } else {
            TfrmChoosePhoneNumber choose(owner, phones, caption);
            // Cancelling the dialog stops at this contact; pairs gathered for earlier rows stay in
            // the result.
            if (choose.exec() != QDialog::Accepted)
                break;
            result.Pairs.append(choose.CollectChosenPhones());
        }
    }
    return result;
}

QString TSelectedContactPhones::WithoutNumbersHint() const
{
    if (WithoutNumbers.isEmpty())
        return {};
    // The short message is used only when the single selected contact is the one without numbers;
    // with three selected and one lacking numbers, that name is listed.
    if (WithoutNumbers.size() == 1 && Selected == 1)
        return Pagora::tr("Contact does not contain phone numbers.");
    return Pagora::tr("These contacts do not contain phone numbers: %1").arg(WithoutNumbers.join(u", "_s));
}
