/*
 * Tool tips show at once: the wake-up delay hint answers zero, and every other hint goes to the
 * base style.
 */
#include "app/ui/ToolTipTimingStyle.h"

int TToolTipTimingStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                   QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
