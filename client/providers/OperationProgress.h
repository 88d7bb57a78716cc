#pragma once

#include <QtGlobal>

#include <functional>

// Progress of the provider operation running on the current thread, beside
// TCancellation: whoever runs a provider call may open a scope with a sink;
// a provider that reads in steps (a paged read of an address book) reports
// how many entries it has read so far and how many the server announced.
// Without a scope a report goes nowhere. The sink runs on the reporting
// thread, inside the provider call.
class TOperationProgress
{
public:
    TOperationProgress() = delete;

    // `done` entries read so far; `total` the number the server announced, or
    // a negative number when it announced none.
    using TSink = std::function<void(qint64 done, qint64 total)>;

    static void Report(qint64 done, qint64 total);

    class Scope
    {
    public:
        explicit Scope(const TSink *sink);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        const TSink *fPrevious;
    };

private:
    static thread_local const TSink *tCurrent;
};
