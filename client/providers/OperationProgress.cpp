/*
 * Keeps a per-thread pointer to the current sink; scopes nest like a stack.
 */
#include "providers/OperationProgress.h"

thread_local const TOperationProgress::TSink *TOperationProgress::tCurrent = nullptr;

void TOperationProgress::Report(qint64 done, qint64 total)
{
    // A null pointer and an empty function both drop the report.
    if (tCurrent != nullptr && *tCurrent)
        (*tCurrent)(done, total);
}

TOperationProgress::Scope::Scope(const TSink *sink) : fPrevious(tCurrent)
{
    tCurrent = sink;
}

TOperationProgress::Scope::~Scope()
{
    tCurrent = fPrevious;
}
