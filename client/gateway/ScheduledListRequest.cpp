/*
 * Writes the scheduled-list request with two period bounds from WireDate. An invalid date is sent
 * as "0".
 */
#include "gateway/ScheduledListRequest.h"

#include "gateway/ServiceRequestDates.h"

using namespace Qt::Literals::StringLiterals;

QString TScheduledListRequest::ToXmlString() const
{
    return u"<ScheduledSmsListRequest>\r\n<FromDate>"_s + WireDate(fFromDate) + u"</FromDate>\r\n<ToDate>"_s +
           WireDate(fToDate) + u"</ToDate>\r\n</ScheduledSmsListRequest>"_s;
}
