#pragma once

#include <QtGlobal>

// The provider codes as the ConnectionType setting stores them.
enum class TProviderCode : quint8 {
    GroupWise = 1,
    Gmail = 2,
    SMTP = 3,
    Exchange = 4,
    Microsoft365 = 5,
};
