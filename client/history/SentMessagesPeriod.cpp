/*
 * Maps a period choice to its first and last local day, counting today as one of them.
 */
#include "history/SentMessagesPeriod.h"

TPeriodDays PeriodDays(TSentMessagesPeriod period, const QDate &today, const TPeriodDays &custom)
{
    switch (period) {
    case TSentMessagesPeriod::Today:
        return {today, today};
    case TSentMessagesPeriod::Last7Days:
        // addDays(-6) plus today gives seven days in all; Last30Days works the same way.
        return {today.addDays(-6), today};
    case TSentMessagesPeriod::Last30Days:
        return {today.addDays(-29), today};
    case TSentMessagesPeriod::All:
        return {QDate(1900, 1, 1), QDate(9000, 12, 31)};
    case TSentMessagesPeriod::Custom:
        break;
    }
    return custom;
}
