#pragma once

#include "contacts/Contact.h"

#include <array>

// The columns of a contact list, in order. Column 0 is the display name; the
// column settings hold one flag for each of these 21 columns.
struct TContactColumn
{
    const char *Caption; // translate with Pagora::tr
    QString TContact::*Field;
};

inline constexpr int ContactColumnCount = 21;

extern const std::array<TContactColumn, ContactColumnCount> ContactColumns;
