/*
 * Defines Notify as a method that ignores its arguments and returns an empty value.
 */
#include "EventMonitor.h"

using namespace Qt::Literals::StringLiterals;

EventMonitor::EventMonitor()
{
    DefineMethod(u"Notify"_s, [](const TAutomationArgs &) { return TAutomationValue(); });
}
