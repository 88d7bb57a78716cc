#include "providers/MailConnectThread.h"

#include "common/Exception.h"
#include "common/Pagora.h"

#include <QPointer>

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

QPointer<TMailConnectThread> &RunningThread()
{
    static QPointer<TMailConnectThread> thread;
    return thread;
}

}  // namespace

TMailConnectThread::TMailConnectThread(TMailConnectionPtr mailConnection, QObject *parent)
    : QThread(parent), fMailConnection(std::move(mailConnection))
{
    setObjectName(u"MailConnectThread"_s);
    // Queued to this object's thread, so the owner hears of the result on the
    // user-interface thread whatever thread emits finished().
    connect(this, &QThread::finished, this, &TMailConnectThread::OnFinished, Qt::QueuedConnection);
}

TMailConnectThread::~TMailConnectThread()
{
    wait();
}

void TMailConnectThread::SetMailConnection(TMailConnectionPtr mailConnection)
{
    fMailConnection = std::move(mailConnection);
}

void TMailConnectThread::Detach()
{
    disconnect(this, &TMailConnectThread::Completed, nullptr, nullptr);
    fFreeOnTerminate = true;
    // Not started or already ended: nothing will free it later.
    if (!isRunning())
        deleteLater();
}

TMailConnectThread *TMailConnectThread::Running()
{
    return RunningThread().data();
}

void TMailConnectThread::SetRunning(TMailConnectThread *thread)
{
    RunningThread() = thread;
}

void TMailConnectThread::run()
{
    // No COM apartment to set up here: none of our providers needs one.
    fReturnValue = ResultNotConnected;
    fResultString.clear();
    if (!fMailConnection)
        return;
    try {
        fMailConnection->Connect();
        if (fMailConnection->Connected())
            fReturnValue = ResultConnected;
    } catch (const Exception &e) {
        fResultString = u"%1: %2"_s.arg(Exception::KindName(), e.Message());
    } catch (const std::exception &e) {
        fResultString = u"%1: %2"_s.arg(u"Error"_s, QString::fromUtf8(e.what()));
    } catch (...) {
        fResultString = u"%1: %2"_s.arg(u"Error"_s, Pagora::tr("Unknown error."));
    }
}

void TMailConnectThread::OnFinished()
{
    // finished() is emitted just before the worker really ends; wait for it so
    // that a receiver may delete the object safely.
    wait();
    Q_EMIT Completed(this);
    if (fFreeOnTerminate)
        deleteLater();
}
