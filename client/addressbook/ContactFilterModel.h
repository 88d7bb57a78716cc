#pragma once

#include "common/RowSubsetProxyModel.h"
#include "contacts/Contact.h"

#include <QList>
#include <QString>

#include <vector>

class TContactListModel;

// Which contact field the search text looks at, in the order of the field
// chooser.
enum class TContactSearchField { Name, FirstName, LastName, Department, EMail };

// The rows of a contact list whose chosen field begins with the search text
// (ASCII letters compared without case, everything else exactly); all rows
// for an empty text. Keeps the source's order.
//
// Built for books of tens of thousands of contacts: the lower-cased field of
// every contact is computed once per field, and a text that extends the
// previous one only narrows the rows already shown. A change resets the
// model (one signal, not one per row).
class TContactFilterModel : public TRowSubsetProxyModel
{
    Q_OBJECT

public:
    explicit TContactFilterModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *sourceModel) override;
    TContactListModel *ContactModel() const { return fContacts; }

    void SetSearchField(TContactSearchField field);
    TContactSearchField SearchField() const { return fField; }
    void SetSearchText(const QString &text);
    const QString &SearchText() const { return fText; }

    // The index in the source's contact list of a row of this model; -1 when
    // there is no such row.
    int ContactIndex(int row) const;
    const TContact *ContactAt(int row) const;

    // How many of `contacts` the search would keep with `field` and `text`.
    static int CountMatches(const QList<TContact> &contacts, TContactSearchField field, const QString &text);

    // Lower-cases A to Z only, as the search compares.
    static QString AsciiLower(const QString &text);

private:
    void SourceReset();
    void BuildKeys();
    void Refilter(bool narrowOnly);

    TContactListModel *fContacts = nullptr;
    TContactSearchField fField = TContactSearchField::Name;
    QString fText;        // as given
    QString fLowered;     // the search text lower-cased
    QList<QString> fKeys; // the chosen field of every contact, lower-cased
};
