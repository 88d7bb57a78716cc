#pragma once

#include <atomic>

// Cancellation of the provider operation running on the current thread. The
// provider session's worker opens a scope around each call; a provider that
// makes several requests for one call (a paged read) asks Requested() between
// them and stops early. A call that cannot stop simply runs to its end: the
// session drops its result.
class TCancellation
{
public:
    TCancellation() = delete;

    static bool Requested();
    // Waits `seconds` in short slices (a wait between tries or polls);
    // throws Exception "The operation was cancelled." once cancellation is
    // requested.
    static void SleepUnlessCancelled(int seconds);

    class Scope
    {
    public:
        explicit Scope(const std::atomic<bool> *flag);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        const std::atomic<bool> *fPrevious;
    };

private:
    static thread_local const std::atomic<bool> *tCurrent;
};
