#pragma once

#include <QDate>

// The periods of the sent-messages list, in the order of its period picker.
enum class TSentMessagesPeriod { Today, Last7Days, Last30Days, All, Custom };

// A period as local days, both included.
struct TPeriodDays
{
    QDate First;
    QDate Last;

    // The store's period: from the start of First up to the start of the day after Last.
    QDate EndExclusive() const { return Last.addDays(1); }
    bool IsValid() const { return First.isValid() && Last.isValid() && First <= Last; }
    friend bool operator==(const TPeriodDays &, const TPeriodDays &) = default;
};

// The days of a preset period that ends today ("7 days" is today and the six
// before). All reaches from long before the first SMS to far after today, so
// that a row stamped by a clock set ahead still shows. Custom gives `custom`.
TPeriodDays PeriodDays(TSentMessagesPeriod period, const QDate &today, const TPeriodDays &custom = {});
