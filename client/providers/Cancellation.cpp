#include "providers/Cancellation.h"

thread_local const std::atomic<bool> *TCancellation::tCurrent = nullptr;

bool TCancellation::Requested()
{
    return tCurrent && tCurrent->load();
}

TCancellation::Scope::Scope(const std::atomic<bool> *flag) : fPrevious(tCurrent)
{
    tCurrent = flag;
}

TCancellation::Scope::~Scope()
{
    tCurrent = fPrevious;
}
