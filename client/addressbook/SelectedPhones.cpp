/*
 * Applies the rules of the chosen-recipient list. Row texts are built as "name <number>". Two rows
 * count as equal when their blank-free, lower-cased texts match or when ItemToPhoneNumber gives
 * them the same key. AddPairs uses that test against the whole list as it grows, so it filters
 * duplicates both against existing rows and within the batch.
 */
#include "addressbook/SelectedPhones.h"

#include "recipients/PhoneNumberKey.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Removes only the space character; tabs and other whitespace stay. The result is then
// lower-cased. Example: "Ann <+49 171>" becomes "ann<+49171>".
QString WithoutBlanks(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c != u' ')
            result.append(c);
    }
    return result.toLower();
}

} // namespace

QString TSelectedPhones::RowText(const QString &number, const QString &name)
{
    return u"%1 <%2>"_s.arg(name, number);
}

bool TSelectedPhones::SameRow(const QString &row, const QString &text)
{
    return WithoutBlanks(row) == WithoutBlanks(text) || ItemToPhoneNumber(row) == ItemToPhoneNumber(text);
}

int TSelectedPhones::AddPairs(QStringList &rows, const TPhonePairs &pairs, QStringList &duplicates)
{
    int added = 0;
    for (const auto &[number, name] : pairs) {
        const QString text = RowText(number, name);
        const bool present =
            std::any_of(rows.cbegin(), rows.cend(), [&](const QString &row) { return SameRow(row, text); });
        if (present) {
            duplicates.append(number);
        } else {
            rows.append(text);
            ++added;
        }
    }
    return added;
}

QString TSelectedPhones::DuplicatesText(const QStringList &numbers)
{
    QString text;
    for (const QString &number : numbers)
        text += u"\r\n"_s + number;
    return text;
}
