#pragma once

#include "providers/MailConnection.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class TMailConnectThread;

// The composition window's view of its mail provider: owns the current
// connection, runs connect attempts on a TMailConnectThread, keeps the
// provider state and retries from "not available" on a timer. It decides;
// the window shows: state changes and messages are signals, delivered
// synchronously, so a message box is answered before the controller goes on.
class TMailConnectionController : public QObject
{
    Q_OBJECT

public:
    // Provider states; 2 and 3 are also the connect thread's return values.
    static constexpr quint8 StateUnknown = 1;
    static constexpr quint8 StateAvailable = 2;
    static constexpr quint8 StateNotAvailable = 3;
    static constexpr quint8 StateConnecting = 4;

    static constexpr int DefaultReconnectInterval = 10000;

    // Makes the connection for a ConnectionType; nullptr for an unknown type.
    using ConnectionFactory = std::function<TMailConnectionPtr(int connectionType)>;

    explicit TMailConnectionController(QObject *parent = nullptr);
    ~TMailConnectionController() override;

    quint8 State() const { return fMailConnectionState; }
    void SetState(quint8 state);
    quint8 PreviousState() const { return fMailConnectionStatePrevious; }

    const TMailConnectionPtr &MailConnection() const { return fMailConnection; }
    // Takes over a connection made elsewhere (the settings window connected
    // anew); the state goes back to unknown.
    void TakeOverConnection(TMailConnectionPtr connection);

    // True if the provider is available now, or, with `wait`, once the connect
    // attempt this call starts has succeeded. Without `wait` a new attempt
    // runs in the background and the answer is false.
    bool CheckMailConnection(bool showMessages, bool wait);

    // Free() the connection and drop it; errors are ignored. A connection the
    // running connect thread is still connecting is only dropped: two threads
    // never use one connection at a time.
    void DisposeConnection();
    // The settings asked for a new connection: forget the running attempt,
    // dispose of the connection, state unknown, connect again (with messages).
    void Reconnect();
    // The window closes: stop listening to the running attempt and dispose of
    // the connection.
    void Shutdown();

    // The reconnect timer: while running it retries from "not available".
    void StartReconnectTimer();
    void StopReconnectTimer();
    bool ReconnectTimerActive() const { return fReconnectTimer.isActive(); }
    void SetReconnectInterval(int milliseconds) { fReconnectTimer.setInterval(milliseconds); }
    int ReconnectInterval() const { return fReconnectTimer.interval(); }

    // How connections are made; CreateMailConnection by default.
    void SetConnectionFactory(ConnectionFactory factory) { fFactory = std::move(factory); }

    // Completion of a connect attempt; runs on the user-interface thread. The
    // settings window routes the running thread here again after it closes.
    void MailConnectThreadTerminate(TMailConnectThread *thread);
    // One tick of the reconnect timer.
    void UtmrConnectToMailProviderTimer();

    // "No connection to NAME", the detail (if any), and the advice line.
    static QString NoConnectionMessage(const QString &connectionName, const QString &detail);
    // The translated status-bar words.
    static QString StateWord(int state);
    static QString ProviderName(int connectionType);

Q_SIGNALS:
    void StateChanged();
    void WarningRequested(const QString &text);
    void ErrorRequested(const QString &text);

private:
    QString ConfiguredConnectionName() const;
    bool RunningThreadUses(const TMailConnectionPtr &connection) const;

    TMailConnectionPtr fMailConnection;
    quint8 fMailConnectionState = StateUnknown;
    quint8 fMailConnectionStatePrevious = StateUnknown;
    QTimer fReconnectTimer;
    ConnectionFactory fFactory;
};
