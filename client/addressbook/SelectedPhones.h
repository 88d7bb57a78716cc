#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// (number, name) pairs as the address book hands them to the selected list.
using TPhonePairs = QList<std::pair<QString, QString>>;

// The rules of the list of chosen recipients: one "name <number>" text per
// row, and no recipient twice.
class TSelectedPhones
{
public:
    TSelectedPhones() = delete;

    // "name <number>".
    static QString RowText(const QString &number, const QString &name);
    // Equal after lower-casing and removing every blank, or with equal number
    // keys: "+49 171 1" and "0049171 1" are the same recipient; so are two
    // texts without any digit.
    static bool SameRow(const QString &row, const QString &text);
    // Appends a row per pair that is not in `rows` yet (nor added before from
    // `pairs`); the numbers of the others go to `duplicates`, in order.
    // Returns the number of rows added.
    static int AddPairs(QStringList &rows, const TPhonePairs &pairs, QStringList &duplicates);
    // "\r\n" before each number, joined: the list in the duplicate notice.
    static QString DuplicatesText(const QStringList &numbers);
};
