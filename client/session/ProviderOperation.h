#pragma once

#include "providers/MailConnection.h"

#include <QObject>
#include <QSemaphore>
#include <QString>

#include <any>
#include <atomic>
#include <functional>

class TProviderSession;

// One call of the provider, run by the provider session on its worker
// thread. Lives on the user-interface thread and reports there: Succeeded or
// Failed, then Finished. A cancelled operation reports only Finished, once the
// worker is done with it. The session deletes the object after Finished; keep
// a QPointer to it.
class TProviderOperation : public QObject
{
    Q_OBJECT

public:
    enum class TStatus { Pending, Succeeded, Failed, Cancelled };

    TStatus Status() const { return fStatus; }
    // The provider's error after Failed.
    const QString &Error() const { return fError; }
    // The result after Succeeded; a default value of T when it holds none.
    template <class T> T Result() const
    {
        const T *value = std::any_cast<T>(&fResult);
        return value ? *value : T{};
    }

    // No Succeeded or Failed follows. A call that has not started never
    // reaches the connection; one in flight is asked to stop and its result
    // is dropped.
    void Cancel();
    bool IsCancelled() const { return fCancelled.load(); }

    // Blocks the calling (user-interface) thread until the worker is done
    // with this operation, and reports at once. For the few places that must
    // wait (filling the window from the command line).
    void Wait();

Q_SIGNALS:
    // What the provider reported while the call runs (TOperationProgress):
    // entries read so far and the total the server announced (negative when
    // unknown). Only before Succeeded or Failed, never after a cancel.
    void Progress(qint64 done, qint64 total);
    void Succeeded();
    void Failed(const QString &error);
    // The worker is done with the operation, whatever the outcome.
    void Finished();

private:
    friend class TProviderSession;
    using TWork = std::function<std::any(IMailConnection &)>;
    using THook = std::function<void(TProviderOperation &)>;

    TProviderOperation(TMailConnectionPtr connection, TWork work, QObject *parent);

    // On the worker thread: the call, then Done() to report it (the last
    // touch of this object there).
    void Run();
    void Done();
    // On the user-interface thread; reports once.
    void Deliver();

    TMailConnectionPtr fConnection;
    TWork fWork;
    THook fBeforeReport;        // the session takes the outcome in before anyone hears of it
    bool fDisposal = false;     // frees a connection: runs even when the session shuts down
    QString fNoConnectionError; // the error of a call made without a connection
    std::atomic<bool> fCancelled = false;
    QSemaphore fDone;
    bool fDelivered = false;
    TStatus fStatus = TStatus::Pending;

    // Written by the worker before fDone is released.
    bool fRan = false;
    bool fOk = false;
    bool fConnectedAfter = false;
    std::any fResult;
    QString fError;
};
