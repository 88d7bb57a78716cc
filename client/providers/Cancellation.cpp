/*
 * A thread-local pointer names the running call's flag; each Scope sets it and restores the
 * previous one, so an inner scope gives the outer flag back.
 */
#include "providers/Cancellation.h"

#include "base/Exception.h"
#include "common/Pagora.h"

#include <chrono>
#include <thread>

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

void TCancellation::SleepUnlessCancelled(int seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The flag is checked every 50 ms, and a zero or negative wait returns at once without
    // checking.
    while (std::chrono::steady_clock::now() < end) {
        if (Requested())
            throw Exception(Pagora::tr("The operation was cancelled."));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}
