// The dial plan file: any content loads or is refused, and a loaded plan
// converts numbers (a bad pattern raises the program's Exception) and saves.
#include "FuzzInput.h"

#include "base/Exception.h"
#include "dialplan/DialPlanManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TDialPlanManager plan;
    if (!plan.LoadFromXmlText(FuzzInput(data, size).Bytes()))
        return 0;
    try {
        for (const char *number : {"01711234567", "+49 30 1234", "", "0049(0)30-12 34"})
            plan.ConvertNumber(QString::fromLatin1(number));
    } catch (const Exception &) {
    }
    TDialPlanManager reloaded;
    reloaded.LoadFromXmlText(plan.ToXmlText());
    return 0;
}
