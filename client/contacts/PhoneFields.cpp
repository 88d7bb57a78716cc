/*
 * Holds the table of the nineteen phone kinds and three lookups over it: the default priority
 * order built from each kind's rank, a display name by table index, and a display name by property
 * tag. Names are stored as English source text and translated on each lookup.
 */
#include "contacts/PhoneFields.h"

#include "common/Pagora.h"

#include <algorithm>

// clang-format off
const std::array<TPhoneKind, PhoneKindCount> PhoneKinds = {{
    {0,  PhoneFieldTag::Callback,  QT_TRANSLATE_NOOP("Pagora", "Callback"),   &TContact::CallbackPhone,  true,  true,  7},
    {1,  PhoneFieldTag::Office,    QT_TRANSLATE_NOOP("Pagora", "Office"),     &TContact::OfficePhone,    true,  true,  2},
    {2,  PhoneFieldTag::Home,      QT_TRANSLATE_NOOP("Pagora", "Home"),       &TContact::HomePhone,      true,  true,  8},
    {3,  PhoneFieldTag::Phone,     QT_TRANSLATE_NOOP("Pagora", "Phone"),      nullptr,                   false, false, 0},
    {4,  PhoneFieldTag::Office2,   QT_TRANSLATE_NOOP("Pagora", "Office 2"),   &TContact::OfficePhone2,   true,  true,  3},
    {5,  PhoneFieldTag::Mobile,    QT_TRANSLATE_NOOP("Pagora", "Mobile"),     &TContact::MobilePhone,    true,  true,  1},
    {6,  PhoneFieldTag::Radio,     QT_TRANSLATE_NOOP("Pagora", "Radio"),      &TContact::RadioPhone,     true,  true,  6},
    {7,  PhoneFieldTag::Car,       QT_TRANSLATE_NOOP("Pagora", "Car"),        &TContact::CarPhone,       true,  true,  5},
    {8,  PhoneFieldTag::Other,     QT_TRANSLATE_NOOP("Pagora", "Other"),      &TContact::OtherPhone,     true,  true,  4},
    {9,  PhoneFieldTag::Pager,     QT_TRANSLATE_NOOP("Pagora", "Pager"),      &TContact::Pager,          true,  true,  9},
    {10, PhoneFieldTag::Fax,       QT_TRANSLATE_NOOP("Pagora", "Fax"),        &TContact::Fax,            false, true,  10},
    {11, PhoneFieldTag::OfficeFax, QT_TRANSLATE_NOOP("Pagora", "Office fax"), &TContact::OfficeFax,      false, true,  11},
    {12, PhoneFieldTag::HomeFax,   QT_TRANSLATE_NOOP("Pagora", "Home fax"),   &TContact::HomeFax,        false, true,  12},
    {13, PhoneFieldTag::Telex,     QT_TRANSLATE_NOOP("Pagora", "Telex"),      &TContact::Telex,          false, true,  13},
    {14, PhoneFieldTag::ISDN,      QT_TRANSLATE_NOOP("Pagora", "ISDN"),       &TContact::ISDN,           false, false, 14},
    {15, PhoneFieldTag::Assistant, QT_TRANSLATE_NOOP("Pagora", "Assistant"),  &TContact::AssistantPhone, true,  true,  15},
    {16, PhoneFieldTag::Home2,     QT_TRANSLATE_NOOP("Pagora", "Home 2"),     &TContact::HomePhone2,     true,  true,  16},
    {17, PhoneFieldTag::TTYTDD,    QT_TRANSLATE_NOOP("Pagora", "TTY/TDD"),    &TContact::TTYTDDPhone,    false, true,  17},
    {18, PhoneFieldTag::Company,   QT_TRANSLATE_NOOP("Pagora", "Company"),    &TContact::CompanyPhone,   true,  true,  18},
}};
// clang-format on

QList<qint32> DefaultPhoneFieldPriorities()
{
    // Pointers into the static table are collected, not copies. Kinds with rank 0 are skipped; in
    // this table only "Phone" has rank 0, so 18 of the 19 come out.
    QList<const TPhoneKind *> ranked;
    for (const TPhoneKind &kind : PhoneKinds) {
        if (kind.DefaultRank > 0)
            ranked.append(&kind);
    }
    // Ascending rank, so rank 1 comes first: Mobile (1), Office (2), Office 2 (3), Other (4), Car
    // (5) and so on. No two kinds in the table share a rank, so the order is fully fixed even
    // though std::sort is not stable.
    std::sort(ranked.begin(), ranked.end(),
              [](const TPhoneKind *a, const TPhoneKind *b) { return a->DefaultRank < b->DefaultRank; });
    // Only the tags leave the function, in the rank order just sorted.
    QList<qint32> tags;
    for (const TPhoneKind *kind : ranked)
        tags.append(kind->Tag);
    return tags;
}

bool GetPhoneFieldName(int index, QString &name)
{
    // An index outside 0..18 returns before `name` is touched, so a caller's earlier value
    // survives.
    if (index < 0 || index >= PhoneKindCount)
        return false;
    // The table keeps the untranslated text; translation happens here, with whatever translator is
    // installed at the time of the call.
    name = Pagora::tr(PhoneKinds[index].Name);
    return true;
}

bool TryGetPhoneFieldNameByID(qint32 id, QString &name)
{
    // Cleared first, so a tag that is not in the table yields an empty name along with false.
    name.clear();
    for (const TPhoneKind &kind : PhoneKinds) {
        // Linear scan over 19 entries. The tags are all different, so the first match is the only
        // one.
        if (kind.Tag == id) {
            name = Pagora::tr(kind.Name);
            return true;
        }
    }
    return false;
}
