/*
 * Keeps one mail-provider connection and a state over it for the composition window.
 * CheckMailConnection makes the connection through the factory when needed and, if it is not yet
 * connected, hands it to a TMailConnectThread. It then either waits or lets the thread report back
 * through MailConnectThreadTerminate, which sets available or not available. The reconnect timer
 * steps in only from not available, after disposing of the old connection.
 * fMailConnectionStatePrevious, set just before each attempt, lets the completion report a failure
 * once per run of failures instead of on every retry.
 */
#include "app/MailConnectionController.h"

#include "common/Exception.h"
#include "providers/MailConnectThread.h"
#include "providers/MailConnectionFactory.h"
#include "settings/ApplicationSettings.h"
#include "common/Pagora.h"

#include <exception>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// The default factory wraps CreateMailConnection; SetConnectionFactory replaces it.
TMailConnectionController::TMailConnectionController(QObject *parent)
    : QObject(parent), fFactory([](int connectionType) { return CreateMailConnection(connectionType); })
{
    fReconnectTimer.setInterval(DefaultReconnectInterval);
    connect(&fReconnectTimer, &QTimer::timeout, this, &TMailConnectionController::UtmrConnectToMailProviderTimer);
}

// Destruction goes through Shutdown, so the timer stops and the running attempt is detached before
// this object goes away.
TMailConnectionController::~TMailConnectionController()
{
    Shutdown();
}

// Every call emits StateChanged, even when the state does not change.
void TMailConnectionController::SetState(quint8 state)
{
    fMailConnectionState = state;
    Q_EMIT StateChanged();
}

void TMailConnectionController::TakeOverConnection(TMailConnectionPtr connection)
{
    fMailConnection = std::move(connection);
    SetState(StateUnknown);
}

bool TMailConnectionController::CheckMailConnection(bool showMessages, bool wait)
{
    if (fMailConnectionState == StateAvailable)
        return true;
    if (fMailConnectionState == StateConnecting) {
        // An attempt is under way; a second thread must not connect the same
        // connection at the same time, so there is nothing to start.
        if (showMessages)
            Q_EMIT WarningRequested(Pagora::tr("Trying to connect to email provider. Please wait."));
        return false;
    }
    // A known failure is warned about, but a fresh attempt is still made below.
    if (showMessages && fMailConnectionState == StateNotAvailable)
        Q_EMIT WarningRequested(Pagora::tr("Email provider is not available."));

    try {
        if (!fMailConnection) {
            // The connection is made only when none is held, so a changed connection type takes
            // effect once DisposeConnection has cleared the old one.
            fMailConnection = fFactory(TApplicationSettings::GetConnectionType());
            if (!fMailConnection) {
                // Shown even when the caller asked for no messages: nothing
                // will work until the settings are put right.
                Q_EMIT ErrorRequested(UnknownConnectionTypeMessage());
                return false;
            }
        }
        if (fMailConnection->Connected()) {
            SetState(StateAvailable);
            return true;
        }

        // The state before the attempt is kept so the completion can tell a first failure from a
        // repeated one.
        fMailConnectionStatePrevious = fMailConnectionState;
        SetState(StateConnecting);
        auto thread = std::make_unique<TMailConnectThread>(fMailConnection);
        if (!wait) {
            // In the background case the thread is marked to free itself, release() gives up
            // ownership, the completion arrives through Completed, and the call answers false
            // because no result is known yet.
            thread->SetFreeOnTerminate(true);
            connect(thread.get(), &TMailConnectThread::Completed, this,
                    &TMailConnectionController::MailConnectThreadTerminate);
            TMailConnectThread::SetRunning(thread.get());
            thread.release()->start();
            return false;
        }

        // Waiting is for filling the window from the command line before the
        // user works with it; the completion runs here, not from the queue.
        TMailConnectThread::SetRunning(thread.get());
        thread->start();
        thread->wait();
        // With wait no Completed connection was made, so the completion is called here; the
        // running marker is cleared only if it still names this thread.
        MailConnectThreadTerminate(thread.get());
        if (TMailConnectThread::Running() == thread.get())
            TMailConnectThread::SetRunning(nullptr);
        return thread->ReturnValue() == TMailConnectThread::ResultConnected;
    } catch (const Exception &e) {
        SetState(StateNotAvailable);
        Q_EMIT ErrorRequested(NoConnectionMessage(
            fMailConnection ? fMailConnection->ConnectionName() : ConfiguredConnectionName(), e.Message()));
    } catch (const std::exception &e) {
        SetState(StateNotAvailable);
        Q_EMIT ErrorRequested(NoConnectionMessage(
            fMailConnection ? fMailConnection->ConnectionName() : ConfiguredConnectionName(),
            QString::fromUtf8(e.what())));
    }
    return false;
}

void TMailConnectionController::MailConnectThreadTerminate(TMailConnectThread *thread)
{
    if (!thread)
        return;
    // The controller takes the connection back from the thread, whatever the outcome.
    fMailConnection = thread->MailConnection();
    const QString resultString = thread->ResultString();

    bool connected = false;
    // Connected() is asked again instead of trusting the thread's result; any exception from it
    // counts as not connected.
    try {
        connected = fMailConnection && fMailConnection->Connected();
    } catch (...) {
        connected = false;
    }
    SetState(connected ? StateAvailable : StateNotAvailable);

    // The reconnect timer retries silently: only the first failure of a run
    // is reported.
    if (fMailConnectionState == StateNotAvailable && fMailConnectionStatePrevious != StateNotAvailable) {
        const QString name = fMailConnection ? fMailConnection->ConnectionName() : ConfiguredConnectionName();
        Q_EMIT ErrorRequested(NoConnectionMessage(name, resultString));
    }
}

void TMailConnectionController::UtmrConnectToMailProviderTimer()
{
    // Ticks do nothing while the state is available, connecting or unknown, so a retry never
    // overlaps an attempt under way.
    if (fMailConnectionState != StateNotAvailable)
        return;
    // The failed connection is dropped so that the check below builds a new one through the
    // factory.
    DisposeConnection();
    CheckMailConnection(false, false);
}

bool TMailConnectionController::RunningThreadUses(const TMailConnectionPtr &connection) const
{
    const TMailConnectThread *thread = TMailConnectThread::Running();
    // This is true only while the registered thread is still running with this very connection
    // object.
    return connection && thread && thread->isRunning() && thread->MailConnection() == connection;
}

void TMailConnectionController::DisposeConnection()
{
    TMailConnectionPtr connection = std::move(fMailConnection);
    fMailConnection.reset();
    if (!connection || RunningThreadUses(connection))
        return;
    try {
        // Free() runs only when no running thread uses the connection, and its exceptions are
        // swallowed, so Shutdown and the destructor never throw from here.
        connection->Free();
    } catch (...) {
        // Disposing never fails for the owner.
    }
}

void TMailConnectionController::Reconnect()
{
    if (TMailConnectThread *thread = TMailConnectThread::Running())
        thread->Detach();
    DisposeConnection();
    // Resetting to unknown matters: if the state were still connecting, CheckMailConnection would
    // return early and start nothing.
    SetState(StateUnknown);
    CheckMailConnection(true, false);
}

void TMailConnectionController::Shutdown()
{
    StopReconnectTimer();
    if (TMailConnectThread *thread = TMailConnectThread::Running()) {
        // Interruption is requested as well, since the window is closing and the attempt's result
        // is no longer wanted.
        thread->requestInterruption();
        thread->Detach();
    }
    DisposeConnection();
}

void TMailConnectionController::StartReconnectTimer()
{
    fReconnectTimer.start();
}

void TMailConnectionController::StopReconnectTimer()
{
    fReconnectTimer.stop();
}

QString TMailConnectionController::ConfiguredConnectionName() const
{
    const int type = TApplicationSettings::GetConnectionType();
    const QString name = MailConnectionName(type);
    // A type with no connection name falls back to the provider's generic name, such as "SMTP".
    return name.isEmpty() ? ProviderName(type) : name;
}

QString TMailConnectionController::NoConnectionMessage(const QString &connectionName, const QString &detail)
{
    // The lines are joined with CR LF, and an empty detail adds no blank line.
    QString text = Pagora::tr("No connection to %1").arg(connectionName) + u"\r\n"_s;
    if (!detail.isEmpty())
        text += detail + u"\r\n"_s;
    return text + Pagora::tr("Please check settings or contact your system administrator.");
}

QString TMailConnectionController::StateWord(int state)
{
    // Any other value, StateUnknown included, reads as "unknown".
    switch (state) {
    case StateAvailable:
        return Pagora::tr("available");
    case StateNotAvailable:
        return Pagora::tr("not available");
    case StateConnecting:
        return Pagora::tr("trying to connect");
    default:
        return Pagora::tr("unknown");
    }
}

QString TMailConnectionController::ProviderName(int connectionType)
{
    switch (connectionType) {
    case TApplicationSettings::ConnectionGroupWise:
        return Pagora::tr("GroupWise");
    case TApplicationSettings::ConnectionGmail:
        return Pagora::tr("GMail");
    case TApplicationSettings::ConnectionSMTP:
        return Pagora::tr("SMTP");
    case TApplicationSettings::ConnectionExchange:
        return Pagora::tr("Exchange");
    default:
        return Pagora::tr("Unknown email provider");
    }
}
