/*
 * Builds the summary shown before a send. The constructor counts the text's segments and sorts the
 * addresses by the key that ItemToPhoneNumber gives. An empty key puts an address among the
 * unusable ones; a key shared by two or more entries forms a same-handset group. Text and
 * DuplicateText render those results as translated lines joined with CR LF. The two static helpers
 * work on any address list without building a summary.
 */
#include "app/SendSummary.h"

#include "common/Pagora.h"
#include "recipients/PhoneNumberKey.h"

#include <QHash>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

QString ShowEntry(const TRecipientAddress &address)
{
    // The user recognises the entry as written, not its cleaned number.
    if (!address.Typed.isEmpty())
        return address.Typed;
    // Without a name the bare number is shown; with one, name "Ann" and number "123" give "Ann
    // <123>".
    return address.Name.isEmpty() ? address.Number : u"%1 <%2>"_s.arg(address.Name, address.Number);
}

// Used only for unusable entries and group members, with the separator chosen by the caller.
QString ShowEntries(const QList<TRecipientAddress> &addresses, const QString &separator)
{
    QStringList shown;
    for (const TRecipientAddress &address : addresses)
        shown.append(ShowEntry(address));
    return shown.join(separator);
}

} // namespace

// fRecipients counts every given entry, unusable and duplicate ones included, so the totals built
// on it count them too.
TSendSummary::TSendSummary(const QList<TRecipientAddress> &numbers, const QString &text)
    : fSegments(TSegmentCounter::Count(text)), fRecipients(numbers.size())
{
    // Groups in the order of their first entry, as typed.
    QHash<QString, qsizetype> groupOfKey;
    QList<TSameHandset> groups;
    for (const TRecipientAddress &address : numbers) {
        const QString key = ItemToPhoneNumber(address.Number);
        if (key.isEmpty()) {
            fUnusable.append(address);
            continue;
        }
        // groupOfKey maps a key to its index in groups, so a repeated key finds its group without
        // a scan; the indexes hold because groups only grows inside this loop.
        const auto found = groupOfKey.constFind(key);
        if (found == groupOfKey.cend()) {
            groupOfKey.insert(key, groups.size());
            groups.append({key, {address}});
        } else {
            groups[*found].Entries.append(address);
        }
    }
    // A group of one entry reaches its handset once and is dropped; moving out is fine because
    // groups is not read again.
    for (TSameHandset &group : groups) {
        if (group.Entries.size() > 1)
            fSameHandsets.append(std::move(group));
    }
}

// Each group adds all but its first entry: groups of 3 and 2 entries give 2 + 1 = 3.
qsizetype TSendSummary::Duplicates() const
{
    qsizetype duplicates = 0;
    for (const TSameHandset &group : fSameHandsets)
        duplicates += group.Entries.size() - 1;
    return duplicates;
}

QString TSendSummary::Text() const
{
    const QString segments = QString::number(fSegments.Segments);
    QStringList lines;
    lines.append(Pagora::tr("Recipients: %1").arg(fRecipients));
    lines.append(
        Pagora::tr("Segments per SMS: %1 (%2)").arg(segments, TSegmentCounter::EncodingName(fSegments.Encoding)));
    // With 4 recipients and 2 segments this reads "4 × 2 = 8", unusable entries included.
    lines.append(Pagora::tr("SMS in all: %1 × %2 = %3")
                     .arg(QString::number(fRecipients), segments, QString::number(TotalSMS())));
    if (!fUnusable.isEmpty())
        lines.append(Pagora::tr("Recipients without a usable number: %1").arg(ShowEntries(fUnusable, u", "_s)));
    if (!fSameHandsets.isEmpty())
        lines.append(DuplicateText());
    return lines.join(u"\r\n"_s);
}

QString TSendSummary::DuplicateText() const
{
    if (fSameHandsets.isEmpty())
        return {};
    QStringList lines;
    lines.append(Pagora::tr("The same handset more than once:"));
    for (const TSameHandset &group : fSameHandsets)
        lines.append(u"    "_s + ShowEntries(group.Entries, u" = "_s));
    // With 5 recipients and 2 duplicates, 3 are kept and cost 3 × segments; unusable entries still
    // count among the kept.
    const qsizetype kept = fRecipients - Duplicates();
    const QString segments = QString::number(fSegments.Segments);
    lines.append(Pagora::tr("Without the duplicates: %1 × %2 = %3")
                     .arg(QString::number(kept), segments, QString::number(kept * fSegments.Segments)));
    return lines.join(u"\r\n"_s);
}

QString TSendSummary::RecipientsText(const QList<TRecipientAddress> &numbers)
{
    QStringList entries;
    entries.reserve(numbers.size());
    for (const TRecipientAddress &address : numbers)
        entries.append(ShowEntry(address));
    return entries.join(u"; "_s);
}

// Order is kept and the first entry of each key wins; keys are computed again here, not taken from
// a summary.
QList<TRecipientAddress> TSendSummary::WithoutSameHandsets(const QList<TRecipientAddress> &numbers)
{
    QList<TRecipientAddress> kept;
    QSet<QString> keys;
    for (const TRecipientAddress &address : numbers) {
        const QString key = ItemToPhoneNumber(address.Number);
        // Numbers without a key are not one handset: each stays.
        if (!key.isEmpty()) {
            if (keys.contains(key))
                continue;
            keys.insert(key);
        }
        kept.append(address);
    }
    return kept;
}
