/*
 * Shows the contacts of a contact list whose chosen field starts with the search text, ignoring
 * case for ASCII letters only. fKeys holds each source contact's lowered field text; it is rebuilt
 * on a source reset or a change of field. Refilter turns the keys into fRows, the matching source
 * indices in ascending order. Every change happens inside beginResetModel/endResetModel, so
 * attached views reload completely.
 */
#include "addressbook/ContactFilterModel.h"

#include "addressbook/ContactListModel.h"

#include <algorithm>

namespace {

// Name, and any value outside the listed cases, falls back to DisplayName.
QString TContact::*FieldOf(TContactSearchField field)
{
    switch (field) {
    case TContactSearchField::FirstName:
        return &TContact::FirstName;
    case TContactSearchField::LastName:
        return &TContact::LastName;
    case TContactSearchField::Department:
        return &TContact::Department;
    case TContactSearchField::EMail:
        return &TContact::EMailAddress;
    case TContactSearchField::Name:
        break;
    }
    return &TContact::DisplayName;
}

} // namespace

TContactFilterModel::TContactFilterModel(QObject *parent) : TRowSubsetProxyModel(parent) {}

// Only A to Z are lowered, so "Äb" becomes "Äb" and does not match the search "äb".
QString TContactFilterModel::AsciiLower(const QString &text)
{
    QString lowered = text;
    for (QChar &c : lowered) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return lowered;
}

// Works without a model instance and lowers every field on every call. An empty text matches every
// contact, because every string starts with the empty string.
int TContactFilterModel::CountMatches(const QList<TContact> &contacts, TContactSearchField field, const QString &text)
{
    const QString lowered = AsciiLower(text);
    const auto member = FieldOf(field);
    return int(std::count_if(contacts.cbegin(), contacts.cend(),
                             [&](const TContact &contact) { return AsciiLower(contact.*member).startsWith(lowered); }));
}

void TContactFilterModel::setSourceModel(QAbstractItemModel *sourceModel)
{
    // Only a contact list makes sense here; anything else shows nothing.
    beginResetModel();
    // Drops the connections to the previous contact list, so its resets no longer reach this
    // proxy.
    if (fContacts)
        disconnect(fContacts, nullptr, this, nullptr);
    TRowSubsetProxyModel::setSourceModel(sourceModel);
    fContacts = qobject_cast<TContactListModel *>(sourceModel);
    if (fContacts) {
        // A source reset is wrapped in this model's own reset, and the keys are rebuilt from the
        // new contacts before views read rows again.
        connect(fContacts, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
        connect(fContacts, &QAbstractItemModel::modelReset, this, [this] {
            SourceReset();
            endResetModel();
        });
    }
    SourceReset();
    endResetModel();
}

void TContactFilterModel::SourceReset()
{
    BuildKeys();
    fRows.clear();
    Refilter(false);
}

void TContactFilterModel::BuildKeys()
{
    fKeys.clear();
    if (!fContacts)
        return;
    const QList<TContact> &contacts = fContacts->Contacts();
    const auto field = FieldOf(fField);
    fKeys.reserve(contacts.size());
    for (const TContact &contact : contacts)
        fKeys.append(AsciiLower(contact.*field));
}

void TContactFilterModel::SetSearchField(TContactSearchField field)
{
    if (field == fField)
        return;
    beginResetModel();
    fField = field;
    BuildKeys();
    Refilter(false);
    endResetModel();
}

void TContactFilterModel::SetSearchText(const QString &text)
{
    const QString lowered = AsciiLower(text);
    fText = text;
    // fText is updated even when the match does not change; for example, going from "ab" to "AB"
    // keeps the rows but still records the new text.
    if (lowered == fLowered)
        return;
    // A longer text can only drop rows that the shorter one showed.
    const bool narrowOnly = lowered.startsWith(fLowered);
    beginResetModel();
    fLowered = lowered;
    Refilter(narrowOnly);
    endResetModel();
}

void TContactFilterModel::Refilter(bool narrowOnly)
{
    const QStringView text(fLowered);
    if (narrowOnly) {
        // std::remove_if keeps the relative order, so fRows stays ascending.
        const auto dropped = std::remove_if(fRows.begin(), fRows.end(),
                                            [&](int row) { return !QStringView(fKeys.at(row)).startsWith(text); });
        fRows.erase(dropped, fRows.end());
        return;
    }
    fRows.clear();
    const int count = int(fKeys.size());
    fRows.reserve(std::size_t(count));
    for (int row = 0; row < count; ++row) {
        // An empty search text shows every contact.
        if (text.isEmpty() || QStringView(fKeys.at(row)).startsWith(text))
            fRows.push_back(row);
    }
}

int TContactFilterModel::ContactIndex(int row) const
{
    return SourceRow(row);
}

const TContact *TContactFilterModel::ContactAt(int row) const
{
    const int index = ContactIndex(row);
    // Returns null when ContactIndex is negative or the source is not a contact list. The pointer
    // points into the list's contacts.
    return index >= 0 && fContacts ? &fContacts->Contacts().at(index) : nullptr;
}
