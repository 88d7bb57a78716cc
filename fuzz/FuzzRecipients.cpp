// The recipient box's text: any text splits into numbers and wrong entries.
#include "FuzzInput.h"

#include "dialplan/DialPlanManager.h"
#include "recipients/ResolveAddressString.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TDialPlanManager plan;
    const TResolveAddressString parsed(FuzzInput(data, size).Text(), plan);
    if (parsed.UniqueAddresses().size() > parsed.AllAddresses().size())
        std::abort();
    parsed.GetWrongAddressAsString(QStringLiteral("\r\n"), 15);
    return 0;
}
