#pragma once

#include <QString>

// The number key of a recipient entry: the digits of its number, in order,
// with a leading "00" removed. The number is the text between the first "<"
// and the first ">" after it, or the whole entry when there is no such pair.
// "+49 171 1234" and "John <0049-171-1234>" both give "491711234"; an entry
// without digits gives an empty key.
QString ItemToPhoneNumber(const QString &item);

// Two entries are the same recipient when this returns 0 (their number keys
// are equal); otherwise the sign orders the keys.
int ComparePhoneNumbers(const QString &item1, const QString &item2);
