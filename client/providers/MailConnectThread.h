#pragma once

#include "providers/MailConnection.h"

#include <QString>
#include <QThread>

// Connects a provider without blocking the user interface. Run() calls the
// connection's Connect on its own thread; Completed is then emitted on the
// thread that owns this object (the user-interface thread), after the worker
// has ended. The thread keeps its reference to the connection until it is
// destroyed.
//
// Typical use:
//   auto *thread = new TMailConnectThread(connection);
//   thread->SetFreeOnTerminate(true);
//   connect(thread, &TMailConnectThread::Completed, this, &Window::ConnectDone);
//   TMailConnectThread::SetRunning(thread);
//   thread->start();
class TMailConnectThread : public QThread
{
    Q_OBJECT

public:
    // The thread's return value.
    static constexpr int ResultConnected = 2;      // the provider is available
    static constexpr int ResultNotConnected = 3;   // it is not

    explicit TMailConnectThread(TMailConnectionPtr mailConnection, QObject *parent = nullptr);
    ~TMailConnectThread() override;

    TMailConnectionPtr MailConnection() const { return fMailConnection; }
    void SetMailConnection(TMailConnectionPtr mailConnection);
    // Empty, or "<kind>: <message>" of the error the attempt raised.
    QString ResultString() const { return fResultString; }
    // 2 when the connection ended up connected, 3 otherwise (also before the run).
    int ReturnValue() const { return fReturnValue; }

    // Delete this object (deleteLater) once Completed was delivered.
    bool FreeOnTerminate() const { return fFreeOnTerminate; }
    void SetFreeOnTerminate(bool value) { fFreeOnTerminate = value; }
    // Drops every receiver of Completed and frees the thread when it ends:
    // an owner that no longer waits for the result (closing, reconnecting).
    void Detach();

    // The one connect thread of the process that is running, if any; its owner
    // sets it, and it clears itself when the thread object goes. User-interface
    // thread only.
    static TMailConnectThread *Running();
    static void SetRunning(TMailConnectThread *thread);

Q_SIGNALS:
    // On the user-interface thread, after the worker ended.
    void Completed(TMailConnectThread *thread);

protected:
    void run() override;

private:
    void OnFinished();

    TMailConnectionPtr fMailConnection;
    QString fResultString;
    int fReturnValue = ResultNotConnected;
    bool fFreeOnTerminate = false;
};
