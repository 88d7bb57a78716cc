#pragma once

#include "providers/MailConnection.h"
#include "session/ProviderOperation.h"
#include "session/ProviderRegistry.h"
#include "session/ProviderState.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QThread;

// What a search by e-mail address found.
struct TEMailSearchResult
{
    bool Found = false;                  // the person exists, even without numbers
    QList<TAddressBookContact> Contacts; // one entry per book with numbers
};

// The program's one provider session, owned by the application: the current
// connection, the worker thread that makes every call on it, the provider
// state with its reconnect timer, and disposal. Windows watch its signals and
// ask it for work; they never hold or hand on a connection.
//
// Every call of the provider runs on the worker, one at a time and in the
// order asked, so a connection is used by one thread at a time by
// construction; a send asked for while a search runs waits for the search.
// All member functions are for the user-interface thread.
class TProviderSession : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultReconnectInterval = 10000;

    // Makes the connection for a ConnectionType; nullptr for an unknown code.
    using TConnectionFactory = std::function<TMailConnectionPtr(int connectionType)>;

    explicit TProviderSession(QObject *parent = nullptr);
    // Disposes of the connection and waits for the call in flight, if any.
    ~TProviderSession() override;

    TProviderState State() const { return fState; }
    TProviderState PreviousState() const { return fPreviousState; }
    // A window found the provider broken (a refused send, a failed search).
    void SetState(TProviderState state);
    // A window's call failed with `reason`: not available, and the reason is
    // what later messages name.
    void SetFailed(const QString &reason);

    // The provider code of the connection, or of the ConnectionType setting
    // when there is none.
    int ProviderCode() const;
    TProviderCapabilities Capabilities() const;
    // The fixed name of the connection (or the configured provider) for messages.
    QString ConnectionName() const;
    bool HasConnection() const { return fConnection != nullptr; }
    // The connection's Connected() as its latest call left it.
    bool Connected() const { return fConnection != nullptr && fConnected; }
    // Why the latest connect attempt (or the making of the connection)
    // failed, as its error box said; empty after a success or before any
    // failure.
    const QString &LastFailureReason() const { return fLastFailureReason; }

    // True if the provider is available now, or, with `wait`, once the connect
    // attempt this call starts has succeeded. Without `wait` a new attempt
    // runs in the background and the answer is false.
    bool CheckMailConnection(bool showMessages, bool wait);
    // CheckMailConnection(false, true) for a send without a window, except
    // that a provider that logs in with every send is taken as available
    // without a log-in test: its first send tells (see Connected()).
    bool CheckMailConnectionForSend();
    // The settings changed: drop the connection (a running attempt's result
    // is dropped), state unknown, connect again and report a failure.
    void Reconnect();
    // The settings window closed after connecting anew: the state goes back
    // to unknown and the provider is checked again with messages; an attempt
    // still running reports its failure.
    void ResumeAfterSettings();
    // The program ends: no timer, no connection; pending calls are cancelled.
    void Shutdown();
    // Shutdown, then lets the worker end once the call in flight has
    // returned and the connection is freed; false when that took longer than
    // `milliseconds` (a provider stuck on the network). The destructor waits
    // without a limit.
    bool Finish(int milliseconds);

    void StartReconnectTimer() { fReconnectTimer.start(); }
    void StopReconnectTimer() { fReconnectTimer.stop(); }
    bool ReconnectTimerActive() const { return fReconnectTimer.isActive(); }
    void SetReconnectInterval(int milliseconds) { fReconnectTimer.setInterval(milliseconds); }
    int ReconnectInterval() const { return fReconnectTimer.interval(); }
    // One tick of the reconnect timer: from "not available", a new connection
    // and a silent attempt.
    void UtmrConnectToMailProviderTimer();

    // How connections are made; the provider registry by default, which
    // raises with the reason for a provider that cannot work here.
    void SetConnectionFactory(TConnectionFactory factory) { fFactory = std::move(factory); }

    // Provider calls, queued to the worker. Each needs a connection (one that
    // CheckMailConnection made); without one the operation fails.
    TProviderOperation *SendEMail(TOutgoingMail request); // bool: accepted
    TProviderOperation *SendEmail(const QString &subject, const QString &text, const QString &recipient); // bool
    // The requests of one send go between these two (queued like the calls;
    // nothing without a connection).
    void BeginSending();
    void EndSending();
    // A provider without address books answers the book calls with nothing.
    TProviderOperation *SearchInAddressBooks(const QString &searchPattern,
                                             const QStringList &addressBooks);      // QList<TContact>
    TProviderOperation *SearchInAddressBooksByEMail(const QString &email);          // TEMailSearchResult
    TProviderOperation *GetAddressBookList();                                       // QList<TAddressBook>
    TProviderOperation *GetContactsFromAddressBook(const QString &addressBookName); // QList<TContact>
    TProviderOperation *GetFieldDefinitions(const TAddressBook &book);              // QList<TFieldDefinition>

    // "No connection to NAME", the detail (if any), and the advice line.
    static QString NoConnectionMessage(const QString &connectionName, const QString &detail);
    // "Email provider is not available: REASON" and the line that points to
    // the connection check; the plain sentence when there is no reason.
    static QString NotAvailableMessage(const QString &reason);
    // NotAvailableMessage with the last failure's reason.
    QString NotAvailableMessage() const { return NotAvailableMessage(fLastFailureReason); }
    // What BooksNotFound tells the user.
    static QString BooksNotFoundMessage(const QStringList &books);
    // The translated status-bar word of a state.
    static QString StateWord(TProviderState state);

Q_SIGNALS:
    void StateChanged();
    void WarningRequested(const QString &text);
    void ErrorRequested(const QString &text);
    // A search skipped configured books the provider does not have (any
    // more); each is named once a connection.
    void BooksNotFound(const QStringList &books);
    // The provider has something to say about what its books returned (a
    // search or a whole book), translated.
    void BooksNotice(const QString &text);
    // A connect attempt ended (not one whose result was dropped).
    void ConnectFinished(bool connected);

private:
    struct TConnectResult
    {
        bool Connected = false;
        QString Detail; // the reason of the error the attempt raised, as the user reads it
    };

    TProviderOperation *Enqueue(TMailConnectionPtr connection, TProviderOperation::TWork work);
    template <class T> TProviderOperation *EnqueueBooks(std::function<T(IAddressBooks &)> call);
    // Emits BooksNotice with what the provider has to say; on the worker.
    void PassNotice(IAddressBooks &books);
    // Makes the connection when there is none; false (reported) when it
    // cannot be made.
    bool MakeConnection();
    void StartConnect(bool wait);
    void ConnectDelivered(TProviderOperation &operation);
    void DisposeConnection();

    TConnectionFactory fFactory;
    TMailConnectionPtr fConnection;
    int fConnectionCode = 0;
    QString fConnectionName;
    bool fLogsInWithEverySend = false;
    bool fConnected = false; // the connection's Connected() after its latest call
    QString fLastFailureReason;
    QPointer<TProviderOperation> fConnectOperation;
    TProviderState fState = TProviderState::Unknown;
    TProviderState fPreviousState = TProviderState::Unknown;
    QTimer fReconnectTimer;
    QThread *fThread = nullptr;
    QObject *fWorker = nullptr; // lives on fThread
    bool fFinishing = false;
};
