#pragma once

#include <QtGlobal>

// The provider's state as the composition window shows it. The numbers are
// the ones the connect attempt's result has always used (2 and 3).
enum class TProviderState : quint8 {
    Unknown = 1,
    Available = 2,
    NotAvailable = 3,
    Connecting = 4,
};
