/*
 * Turns a recipient entry into a key of its ASCII digits, from the bracketed number or else the
 * whole entry, and compares two entries by that key.
 */
#include "recipients/PhoneNumberKey.h"

QString ItemToPhoneNumber(const QString &item)
{
    QStringView number(item);
    const qsizetype open = item.indexOf(QLatin1Char('<'));
    if (open >= 0) {
        // The search starts after the "<", so an earlier ">" is skipped: "a>b <12>" gives "12".
        const qsizetype close = item.indexOf(QLatin1Char('>'), open + 1);
        if (close > open)
            number = number.sliced(open + 1, close - open - 1);
    }

    QString digits;
    digits.reserve(number.size());
    for (const QChar c : number) {
        // Only the ASCII digits: other scripts' digits are not dialled.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    if (digits.startsWith(QLatin1String("00")))
        digits.remove(0, 2);
    return digits;
}

int ComparePhoneNumbers(const QString &item1, const QString &item2)
{
    return QString::compare(ItemToPhoneNumber(item1), ItemToPhoneNumber(item2), Qt::CaseInsensitive);
}
