#include "recipients/ResolveAddressString.h"

#include "common/Pagora.h"
#include "dialplan/DialPlanManager.h"
#include "settings/ApplicationSettings.h"

#include <QFileInfo>

#include <algorithm>
#include <bitset>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

const QString TResolveAddressString::CleaningSet = u"*,. :()-#!@$%`;&?[]|\\/\""_s;

namespace {

// Blanks and control characters: everything up to and including the space.
bool IsBlank(QChar c)
{
    return c.unicode() <= 0x20;
}

QStringView TrimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// After one leading "+" (not a lone one), the digits 0 to 9 and nothing else.
bool IsValidNumber(QStringView number)
{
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

// A set of characters to remove, looked up in one step for ASCII.
class TCharacterSet
{
public:
    explicit TCharacterSet(QStringView characters)
    {
        for (const QChar c : characters) {
            if (c.unicode() < 128)
                fAscii.set(c.unicode());
            else
                fOther += c;
        }
    }

    bool Contains(QChar c) const { return c.unicode() < 128 ? fAscii.test(c.unicode()) : fOther.contains(c); }

    // Removing each character in turn gives the same text as this one pass.
    QString RemoveFrom(QStringView text) const
    {
        QString result(text.size(), Qt::Uninitialized);
        QChar *out = result.data();
        for (const QChar c : text) {
            if (!Contains(c))
                *out++ = c;
        }
        result.truncate(out - result.constData());
        return result;
    }

private:
    std::bitset<128> fAscii;
    QString fOther;
};

// The entries whose number came first, found by number: open addressing over
// indexes into the entry list. Sized once for the entries a text's
// separators allow, it neither copies a number nor allocates per entry; only
// groups' members can make it grow.
class TFirstEntries
{
public:
    explicit TFirstEntries(qsizetype maxEntries)
    {
        qsizetype size = 16;
        while (size < maxEntries * 2)
            size *= 2;
        fSlots.assign(size_t(size), -1);
        fMask = size_t(size - 1);
    }

    // Whether entries[index] is the first entry with its number.
    bool Add(const QList<TRecipientAddress> &entries, qsizetype index)
    {
        if ((fCount + 1) * 2 > fSlots.size())
            Grow(entries);
        const QString &number = entries[index].Number;
        size_t slot = Hash(number) & fMask;
        while (fSlots[slot] >= 0) {
            if (entries[fSlots[slot]].Number == number)
                return false;
            slot = (slot + 1) & fMask;
        }
        fSlots[slot] = index;
        ++fCount;
        return true;
    }

private:
    void Grow(const QList<TRecipientAddress> &entries)
    {
        const std::vector<qsizetype> old = std::exchange(fSlots, std::vector<qsizetype>(fSlots.size() * 2, -1));
        fMask = fSlots.size() - 1;
        for (const qsizetype index : old) {
            if (index < 0)
                continue;
            size_t slot = Hash(entries[index].Number) & fMask;
            while (fSlots[slot] >= 0)
                slot = (slot + 1) & fMask;
            fSlots[slot] = index;
        }
    }

    static size_t Hash(QStringView text)
    {
        quint64 hash = 14695981039346656037ULL; // FNV-1a
        for (const QChar c : text) {
            hash ^= c.unicode();
            hash *= 1099511628211ULL;
        }
        return size_t(hash ^ (hash >> 29));
    }

    std::vector<qsizetype> fSlots;
    size_t fMask = 0;
    size_t fCount = 0;
};

// One entry split and converted: the number as it will go, the name, and
// whether the number is valid.
struct TParsedEntry
{
    QString number;
    QString name;
    bool valid = false;
};

const TCharacterSet &CleaningCharacters()
{
    static const TCharacterSet set(TResolveAddressString::CleaningSet);
    return set;
}

TParsedEntry ParseEntry(QStringView entry, const TDialPlanManager &dialPlan)
{
    TParsedEntry parsed;
    const qsizetype open = entry.indexOf(u'<');
    const qsizetype close = entry.indexOf(u'>');
    const bool bracketed = open >= 0 && close > open;
    const bool bare = open < 0 && close < 0;
    if (bare || bracketed) {
        QStringView typed = entry;
        if (bracketed) {
            parsed.name = TrimBlanks(entry.first(open)).toString();
            typed = entry.sliced(open + 1, close - open - 1);
        }
        parsed.number = dialPlan.ConvertNumber(CleaningCharacters().RemoveFrom(typed));
        parsed.valid = IsValidNumber(parsed.number);
    } else {
        // Only one bracket, or ">" first: wrong as it stands, neither
        // cleaned nor converted.
        parsed.number = entry.toString();
    }
    return parsed;
}

} // namespace

TResolveAddressString::TResolveAddressString(const QString &addresses, const TRecipientGroups &groups)
{
    TDialPlanManager dialPlan;
    const QString path = TApplicationSettings::GetDialPlan();
    if (!path.isEmpty() && QFileInfo::exists(path) && !dialPlan.LoadFromXml(path))
        fDialPlanLoadError = dialPlan.LastError();
    Parse(addresses, dialPlan, groups);
}

TResolveAddressString::TResolveAddressString(const QString &addresses, const TDialPlanManager &dialPlan,
                                             const TRecipientGroups &groups)
{
    Parse(addresses, dialPlan, groups);
}

void TResolveAddressString::Parse(const QString &addresses, const TDialPlanManager &dialPlan,
                                  const TRecipientGroups &groups)
{
    const auto *const units = reinterpret_cast<const char16_t *>(addresses.constData());
    const qsizetype expected = std::count(units, units + addresses.size(), u';') + 1;
    fAllAddresses.reserve(expected);
    fUniqueAddresses.reserve(expected);
    TFirstEntries firstEntries(expected);

    // `typed` is the entry as written; `wrongText` gives the text to show for
    // a wrong entry, and runs only then.
    const auto add = [&](TParsedEntry parsed, QString typed, const auto &wrongText) {
        if (!parsed.valid) {
            fWrongAddresses.append(wrongText());
            fIsCorrectAddresses = false;
        }
        fAllAddresses.append({std::move(parsed.number), std::move(parsed.name), std::move(typed)});
        if (firstEntries.Add(fAllAddresses, fAllAddresses.size() - 1))
            fUniqueAddresses.append(fAllAddresses.constLast());
    };

    const QStringView text(addresses);
    qsizetype start = 0;
    // Every ";" ends a piece; what follows the last one is a piece only when
    // it is not empty.
    while (start < text.size()) {
        qsizetype end = text.indexOf(u';', start);
        if (end < 0)
            end = text.size();
        const QStringView entry = TrimBlanks(text.sliced(start, end - start));
        start = end + 1;

        TParsedEntry parsed = ParseEntry(entry, dialPlan);
        // A number stays a number: only what could not be sent anyway is
        // looked up among the groups.
        const TDBGroup *group = parsed.valid || groups.IsEmpty() ? nullptr : groups.Find(entry);
        if (!group) {
            add(std::move(parsed), entry.toString(), [entry] { return entry.toString(); });
            continue;
        }
        if (group->Contacts().isEmpty() && !fEmptyGroups.contains(group->Name()))
            fEmptyGroups.append(group->Name());
        for (const TDBContact &member : group->Contacts()) {
            // A member typed in by hand may carry its name in the number.
            TParsedEntry memberEntry = ParseEntry(TrimBlanks(member.PhoneNumber()), dialPlan);
            if (!member.Dispalayname().isEmpty())
                memberEntry.name = member.Dispalayname();
            const QString &number = member.PhoneNumber();
            const QString shown = memberEntry.name.isEmpty() || number.contains(u'<')
                                      ? number
                                      : QString(memberEntry.name + u" <"_s + number + u'>');
            add(std::move(memberEntry), shown, [&] { return QString(group->Name() + u": "_s + shown); });
        }
    }
}

QString TResolveAddressString::EmptyGroupsMessage() const
{
    if (fEmptyGroups.isEmpty())
        return {};
    return Pagora::tr("The group \"%1\" has no members.").arg(fEmptyGroups.constFirst());
}

QString TResolveAddressString::GetWrongAddressAsString(const QString &delimeter, int maxCount) const
{
    QString result;
    const qsizetype shown =
        maxCount < 1 ? fWrongAddresses.size() : std::min<qsizetype>(maxCount, fWrongAddresses.size());
    for (qsizetype i = 0; i < shown; ++i)
        result += u'"' + fWrongAddresses[i] + u'"' + delimeter;
    if (shown < fWrongAddresses.size())
        result += "..."_L1 + delimeter;
    if (result.size() >= delimeter.size())
        result.chop(delimeter.size());
    return result;
}

QString TResolveAddressString::GetClearPhoneNumberString(const QString &phoneNumber, const QString &trimChars)
{
    return TCharacterSet(trimChars).RemoveFrom(phoneNumber);
}

QString TResolveAddressString::GetClearPhoneNumberString(const QString &phoneNumber)
{
    return CleaningCharacters().RemoveFrom(phoneNumber);
}
