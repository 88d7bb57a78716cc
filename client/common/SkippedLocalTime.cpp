/*
 * Builds the translated warning for a local time that the summer-time change skips, quoting the
 * time as shown.
 */
#include "common/SkippedLocalTime.h"

#include "common/Pagora.h"

QString SkippedLocalTimeMessage(const QString &shown)
{
    return Pagora::tr("\"%1\" does not exist as a local time: the clock skips it when summer time begins. Please "
                      "choose a time after the change.")
        .arg(shown);
}
