#pragma once

#include "contacts/FieldDefinition.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// The phone-field priorities of one address book while the user edits them.
// The identifiers the book offers (FieldDefinitions) are kept at the front of
// FieldPriorities, in their relative order; the others follow, also in order.
class TPhoneBook
{
public:
    TPhoneBook(const QString &bookName, const QList<qint32> &priorities,
               const QList<TFieldDefinition> &fieldDefinitions);

    const QString &Name() const { return fName; }
    // Field identifiers, highest priority first; no identifier twice.
    const QList<qint32> &FieldPriorities() const { return fFieldPriorities; }
    const QList<TFieldDefinition> &FieldDefinitions() const { return fFieldDefinitions; }
    // Set once the user changed the list; only changed books are saved.
    bool IsChanged() const { return fIsChanged; }
    void SetIsChanged(bool value) { fIsChanged = value; }

    // Appends an identifier not yet listed (and marks the book changed);
    // an identifier already listed changes nothing, not even the flag.
    void FieldAdd(qint32 fieldID);
    // These mark the book changed even when nothing moves.
    void FieldRemove(qint32 fieldID);
    void FieldMoveUp(qint32 fieldID);
    void FieldMoveDown(qint32 fieldID);
    // A position beyond the end puts the identifier last; a negative one does nothing.
    void FieldMoveToPosition(qint32 fieldID, int position);

private:
    void SortPriorities();
    bool IsOffered(qint32 fieldID) const;

    QString fName;
    QList<qint32> fFieldPriorities;
    QList<TFieldDefinition> fFieldDefinitions;
    bool fIsChanged = false;
};
