#pragma once

#include "contacts/Contact.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The nineteen phone kinds the client knows. A phone field is identified
// everywhere (providers, local store, priority editor) by the MAPI property tag
// of its string property (low word 0x001E).
struct TPhoneKind
{
    int Index;                     // 0..18
    qint32 Tag;                    // MAPI property tag
    const char *Name;              // English display name; translate with Pagora::tr
    QString TContact::*Field;      // nullptr for "Phone", which has no contact field
    bool Listed;                   // offered by TContact::GetPhoneNumbers()
    bool Counts;                   // makes a contact non-empty (TContact::IsEmptyContact())
    int DefaultRank;               // default priority, 1 = highest; 0 = none
};

namespace PhoneFieldTag {
inline constexpr qint32 Callback = 0x3A02001E;
inline constexpr qint32 Office = 0x3A08001E;
inline constexpr qint32 Home = 0x3A09001E;
inline constexpr qint32 Phone = 0x3A1A001E;
inline constexpr qint32 Office2 = 0x3A1B001E;
inline constexpr qint32 Mobile = 0x3A1C001E;
inline constexpr qint32 Radio = 0x3A1D001E;
inline constexpr qint32 Car = 0x3A1E001E;
inline constexpr qint32 Other = 0x3A1F001E;
inline constexpr qint32 Pager = 0x3A21001E;
inline constexpr qint32 Fax = 0x3A23001E;
inline constexpr qint32 OfficeFax = 0x3A24001E;
inline constexpr qint32 HomeFax = 0x3A25001E;
inline constexpr qint32 Telex = 0x3A2C001E;
inline constexpr qint32 ISDN = 0x3A2D001E;
inline constexpr qint32 Assistant = 0x3A2E001E;
inline constexpr qint32 Home2 = 0x3A2F001E;
inline constexpr qint32 TTYTDD = 0x3A4B001E;
inline constexpr qint32 Company = 0x3A57001E;
}  // namespace PhoneFieldTag

inline constexpr int PhoneKindCount = 19;

// In index order. The names are marked for the translation catalogue where
// they are defined (PhoneFields.cpp keeps the lupdate markers).
extern const std::array<TPhoneKind, PhoneKindCount> PhoneKinds;

// The eighteen kinds that have a default priority, highest first (every
// kind but "Phone"); the local store seeds its default priorities from it.
QList<qint32> DefaultPhoneFieldPriorities();

// The translated display name of the kind with that index (0..18); any other
// index leaves `name` untouched and returns false.
bool GetPhoneFieldName(int index, QString &name);
// Clears `name`; on the first kind whose tag equals `id` puts its translated
// display name into `name` and returns true, otherwise returns false.
bool TryGetPhoneFieldNameByID(qint32 id, QString &name);
