#include "session/ProviderOperation.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "providers/Cancellation.h"
#include "providers/OperationProgress.h"
#include "providers/TimeLimits.h"

#include <exception>

TProviderOperation::TProviderOperation(TMailConnectionPtr connection, TWork work, QObject *parent)
    : QObject(parent), fConnection(std::move(connection)), fWork(std::move(work))
{
}

void TProviderOperation::Cancel()
{
    fCancelled = true;
}

void TProviderOperation::Run()
{
    if (!fCancelled && fConnection) {
        fRan = true;
        const TCancellation::Scope scope(&fCancelled);
        // However the network behaves, the call ends within its budget.
        const TTimeLimits::CallScope budget(TTimeLimits::CallMs());
        // Posted to the user-interface thread, ahead of the report of the
        // outcome (Done posts after the call returned).
        const TOperationProgress::TSink sink = [this](qint64 done, qint64 total) {
            QMetaObject::invokeMethod(
                this,
                [this, done, total] {
                    if (!fDelivered && !fCancelled)
                        Q_EMIT Progress(done, total);
                },
                Qt::QueuedConnection);
        };
        const TOperationProgress::Scope progress(&sink);
        try {
            fResult = fWork(*fConnection);
            fOk = true;
        } catch (const Exception &e) {
            fError = e.Message();
        } catch (const std::exception &e) {
            fError = QString::fromUtf8(e.what());
        } catch (...) {
            fError = Pagora::tr("Unknown error.");
        }
        try {
            fConnectedAfter = fConnection->Connected();
        } catch (...) {
            fConnectedAfter = false;
        }
    } else if (!fConnection) {
        fError = fNoConnectionError.isEmpty() ? Pagora::tr("Email provider is not available.") : fNoConnectionError;
    }
}

void TProviderOperation::Done()
{
    // Posted before a waiting thread may go on: once it has, it may report
    // and delete this object at any time.
    QMetaObject::invokeMethod(this, &TProviderOperation::Deliver, Qt::QueuedConnection);
    fDone.release();
}

void TProviderOperation::Wait()
{
    fDone.acquire();
    fDone.release();
    Deliver();
}

void TProviderOperation::Deliver()
{
    if (fDelivered)
        return;
    fDelivered = true;
    if (fBeforeReport)
        fBeforeReport(*this);
    if (fCancelled) {
        fStatus = TStatus::Cancelled;
    } else if (fOk) {
        fStatus = TStatus::Succeeded;
        Q_EMIT Succeeded();
    } else {
        fStatus = TStatus::Failed;
        Q_EMIT Failed(fError);
    }
    Q_EMIT Finished();
    deleteLater();
}
