/*
 * Keeps a book's ordered list of field IDs with the offered ones first. Only the constructor and
 * FieldAdd re-sort it; the move methods can place an offered ID behind one that is not offered.
 * Every edit method except a duplicate FieldAdd marks the book changed, even when nothing moves.
 */
#include "contacts/PhoneBook.h"

#include <algorithm>

TPhoneBook::TPhoneBook(const QString &bookName, const QList<qint32> &priorities,
                       const QList<TFieldDefinition> &fieldDefinitions)
    : fName(bookName), fFieldPriorities(priorities), fFieldDefinitions(fieldDefinitions)
{
    SortPriorities();
}

bool TPhoneBook::IsOffered(qint32 fieldID) const
{
    return std::any_of(fFieldDefinitions.cbegin(), fFieldDefinitions.cend(),
                       [fieldID](const TFieldDefinition &d) { return d.ID() == fieldID; });
}

// Offered identifiers first, the rest after them, each group in its existing
// order. Bookkeeping only: the changed flag is left as it is.
void TPhoneBook::SortPriorities()
{
    std::stable_partition(fFieldPriorities.begin(), fFieldPriorities.end(),
                          [this](qint32 id) { return IsOffered(id); });
}

void TPhoneBook::FieldAdd(qint32 fieldID)
{
    // An ID already listed is ignored, and the book is not marked changed.
    if (fFieldPriorities.contains(fieldID))
        return;
    fFieldPriorities.append(fieldID);
    fIsChanged = true;
    SortPriorities();
}

void TPhoneBook::FieldRemove(qint32 fieldID)
{
    // The flag is set even when the ID is not listed.
    fIsChanged = true;
    fFieldPriorities.removeOne(fieldID);
}

void TPhoneBook::FieldMoveUp(qint32 fieldID)
{
    fIsChanged = true;
    const qsizetype position = fFieldPriorities.indexOf(fieldID);
    // Position 0 (already first) and -1 (absent) both leave the list as it is.
    if (position > 0)
        fFieldPriorities.move(position, position - 1);
}

void TPhoneBook::FieldMoveDown(qint32 fieldID)
{
    fIsChanged = true;
    const qsizetype position = fFieldPriorities.indexOf(fieldID);
    if (position >= 0 && position < fFieldPriorities.size() - 1)
        fFieldPriorities.move(position, position + 1);
}

void TPhoneBook::FieldMoveToPosition(qint32 fieldID, int position)
{
    fIsChanged = true;
    const qsizetype from = fFieldPriorities.indexOf(fieldID);
    if (from < 0 || position < 0)
        return;
    fFieldPriorities.removeAt(from);
    // Positions past the end are clamped after the removal: moving a in [a,b,c] to 5 gives
    // [b,c,a].
    fFieldPriorities.insert(std::min<qsizetype>(position, fFieldPriorities.size()), fieldID);
}
