/*
 * Formats a date the way the gateway reads it: a fixed year-month-day form, or "0" when the date
 * is invalid.
 */
#include "gateway/ServiceRequestDates.h"

using namespace Qt::Literals::StringLiterals;

QString WireDate(const QDate &date)
{
    return date.isValid() ? date.toString(u"yyyy-MM-dd"_s) : u"0"_s;
}
