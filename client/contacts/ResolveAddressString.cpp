/*
 * Splits a semicolon-separated address string into entries, each either a bare number or "name
 * <number>". Each number is cleaned of punctuation, run through the dial plan and checked to be an
 * optional leading "+" followed by digits. Results are kept three ways: every entry in input
 * order, one entry per distinct converted number, and the raw text of each invalid entry. The
 * one-argument constructor loads the dial plan named in the settings; the two-argument one uses
 * the plan it is given.
 */
#include "contacts/ResolveAddressString.h"

#include "contacts/DialPlanManager.h"
#include "settings/ApplicationSettings.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <bitset>

using namespace Qt::Literals::StringLiterals;

// The characters removed from a number before conversion. With this set, "(030) 123-45" becomes
// "03012345".
const QString TResolveAddressString::CleaningSet = u"*,. :()-#!@$%`;&?[]|\\/\""_s;

namespace {

// Blanks and control characters: everything up to and including the space.
bool IsBlank(QChar c)
{
    // Code units 0 to 0x20, so tab, CR, LF and NUL count as blanks. A non-breaking space (0xA0)
    // does not.
    return c.unicode() <= 0x20;
}

QString TrimBlanks(QStringView text)
{
    // Both ends move inward. A view made only of blanks gives begin == end, which yields an empty
    // string.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin).toString();
}

// After one leading "+" (not a lone one), the digits 0 to 9 and nothing else.
bool IsValidNumber(QStringView number)
{
    // The "+" is stripped only when something follows it. "+49" leaves "49", which is valid. A
    // lone "+" stays and fails the digit test, and "++1" leaves "+1", which fails.
    if (number.size() >= 2 && number.front() == u'+')
        number = number.sliced(1);
    if (number.isEmpty())
        return false;
    for (const QChar c : number) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

TResolveAddressString::TResolveAddressString(const QString &addresses)
{
    TDialPlanManager dialPlan;
    const QString path = TApplicationSettings::GetDialPlan();
    // An empty path or a missing file gives an empty plan with no error. A failed load records its
    // message and parsing still runs, with the plan left empty.
    if (!path.isEmpty() && QFileInfo::exists(path) && !dialPlan.LoadFromXml(path))
        fDialPlanLoadError = dialPlan.LastError();
    Parse(addresses, dialPlan);
}

TResolveAddressString::TResolveAddressString(const QString &addresses, const TDialPlanManager &dialPlan)
{
    Parse(addresses, dialPlan);
}

void TResolveAddressString::Parse(const QString &addresses, const TDialPlanManager &dialPlan)
{
    // Each ';' adds at most one piece, so this is an upper bound for the reservations. A trailing
    // ';' gives one piece fewer.
    const qsizetype expected = addresses.count(u';') + 1;
    fAllAddresses.reserve(expected);
    fUniqueAddresses.reserve(expected);
    QSet<QString> uniqueNumbers;
    uniqueNumbers.reserve(expected);
    qsizetype start = 0;
    // Every ";" ends a piece; what follows the last one is a piece only when
    // it is not empty.
    while (start < addresses.size()) {
        qsizetype end = addresses.indexOf(u';', start);
        if (end < 0)
            end = addresses.size();
        // Empty pieces between separators are still parsed. "a;;b" and "a; ;b" both give a middle
        // entry whose text is empty, and that entry is reported as wrong.
        const QString entry = TrimBlanks(QStringView(addresses).sliced(start, end - start));
        start = end + 1;

        const qsizetype open = entry.indexOf(u'<');
        const qsizetype close = entry.indexOf(u'>');
        // Uses the first "<" and the first ">". "Ann <+49 30 1234>" gives the name "Ann" and the
        // number "+49 30 1234", which cleaning turns into "+49301234".
        const bool bracketed = open >= 0 && close > open;
        const bool bare = open < 0 && close < 0;
        QString name;
        // An entry that cannot be split keeps its whole trimmed text as its number in both lists.
        QString number = entry;
        bool valid = false;
        if (bracketed) {
            name = TrimBlanks(QStringView(entry).first(open));
            number = entry.sliced(open + 1, close - open - 1);
        }
        // Only one bracket, or ">" first: wrong as it stands, neither cleaned
        // nor converted.
        if (bare || bracketed) {
            // Cleaning runs before the dial plan, so patterns see the number without punctuation.
            // An invalid pattern reached here throws, and the exception leaves the constructor.
            number = dialPlan.ConvertNumber(GetClearPhoneNumberString(number));
            valid = IsValidNumber(number);
        }

        // An invalid entry is still added to the all and unique lists below, under its uncleaned
        // text.
        if (!valid) {
            fWrongAddresses.append(entry);
            fIsCorrectAddresses = false;
        }
        // Duplicates are detected by converted number alone, and the first name wins. "Ann <030
        // 1>" followed by "Bob <0301>" gives one unique entry, "0301" named Ann.
        if (!uniqueNumbers.contains(number)) {
            uniqueNumbers.insert(number);
            fUniqueAddresses.append({number, name});
        }
        fAllAddresses.append({number, name});
    }
}

QString TResolveAddressString::GetWrongAddressAsString(const QString &delimeter, int maxCount) const
{
    QString result;
    // A maxCount below 1 shows every wrong address. With five wrong addresses, maxCount 2 and ", "
    // as delimiter, the result is "\"a\", \"b\", ...".
    const qsizetype shown = maxCount < 1 ? fWrongAddresses.size() : std::min<qsizetype>(maxCount, fWrongAddresses.size());
    for (qsizetype i = 0; i < shown; ++i)
        result += u'"' + fWrongAddresses[i] + u'"' + delimeter;
    if (shown < fWrongAddresses.size())
        result += "..."_L1 + delimeter;
    // Removes the trailing delimiter. With no wrong addresses the result stays empty.
    if (result.size() >= delimeter.size())
        result.chop(delimeter.size());
    return result;
}

QString TResolveAddressString::GetClearPhoneNumberString(const QString &phoneNumber, const QString &trimChars)
{
    // One pass over the number; removing the characters one after the other
    // gives the same text.
    std::bitset<128> ascii;
    // ASCII characters go into the bitset for a constant-time test. Any other character is kept in
    // `other` and searched linearly.
    QString other;
    for (const QChar c : trimChars) {
        if (c.unicode() < 128)
            ascii.set(c.unicode());
        else
            other += c;
    }
    QString result;
    result.reserve(phoneNumber.size());
    for (const QChar c : phoneNumber) {
        const bool drop = c.unicode() < 128 ? ascii.test(c.unicode()) : other.contains(c);
        if (!drop)
            result += c;
    }
    return result;
}

QString TResolveAddressString::GetClearPhoneNumberString(const QString &phoneNumber)
{
    return GetClearPhoneNumberString(phoneNumber, CleaningSet);
}
