/*
 * Owns the current mail connection and runs every provider call on one worker thread, while the
 * availability state lives on the user-interface thread. Enqueue wraps each call in a
 * TProviderOperation and queues it to a worker object, so calls run one at a time in the order
 * asked. Results return through the operation's Deliver, where fBeforeReport lets the session
 * update fConnected and the connect state before any signal goes out. MakeConnection creates the
 * connection, StartConnect queues its Connect, and ConnectDelivered turns the outcome into a state
 * and one error per run of failures. DisposeConnection and Finish queue Free and the thread's quit
 * behind pending calls.
 */
#include "session/ProviderSession.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "settings/ApplicationSettings.h"

#include <QDeadlineTimer>
#include <QThread>

#include <exception>

using namespace Qt::Literals::StringLiterals;

// The factory throws the unavailability reason for a provider that cannot work here, and returns
// null for an unknown code; MakeConnection handles both cases.
TProviderSession::TProviderSession(QObject *parent)
    : QObject(parent), fFactory([](int code) {
          // A provider that cannot work here is not even made: its reason
          // is what the user reads.
          if (const QString reason = TProviderRegistry::UnavailableReason(code); !reason.isEmpty())
              throw Exception(reason);
          return TProviderRegistry::Create(code);
      })
{
    fReconnectTimer.setObjectName(u"UtmrConnectToMailProvider"_s);
    fReconnectTimer.setInterval(DefaultReconnectInterval);
    // Each tick retries only while the state is NotAvailable.
    connect(&fReconnectTimer, &QTimer::timeout, this, &TProviderSession::UtmrConnectToMailProviderTimer);

    fThread = new QThread(this);
    fThread->setObjectName(u"ProviderSession"_s);
    // The worker has no parent so it can move to the thread. It is deleted on that thread once the
    // thread finishes.
    fWorker = new QObject;
    fWorker->moveToThread(fThread);
    connect(fThread, &QThread::finished, fWorker, &QObject::deleteLater);
    fThread->start();
}

TProviderSession::~TProviderSession()
{
    // -1 waits without limit, so every queued call, Free among them, has run before the members go
    // away.
    Finish(-1);
}

bool TProviderSession::Finish(int milliseconds)
{
    // A second call only waits again; the shutdown and the quit are queued just once.
    if (!fFinishing) {
        Shutdown();
        fFinishing = true;
        // Queued behind the calls already asked for (the connection's Free
        // among them), so the worker ends once they have run.
        QMetaObject::invokeMethod(
            fWorker, [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
    }
    // Returns false when the thread has not ended within the given milliseconds; a negative value
    // waits forever.
    return fThread->wait(milliseconds < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(milliseconds));
}

void TProviderSession::SetState(TProviderState state)
{
    fState = state;
    Q_EMIT StateChanged();
}

void TProviderSession::SetFailed(const QString &reason)
{
    // An empty reason keeps the earlier one, so later messages still have something to say.
    if (!reason.trimmed().isEmpty())
        fLastFailureReason = reason.trimmed();
    SetState(TProviderState::NotAvailable);
}

int TProviderSession::ProviderCode() const
{
    // While a connection exists, its own code counts; otherwise the stored setting does, which may
    // already name another provider.
    return fConnection ? fConnectionCode : TApplicationSettings::GetConnectionType();
}

TProviderCapabilities TProviderSession::Capabilities() const
{
    return TProviderRegistry::Capabilities(ProviderCode());
}

QString TProviderSession::ConnectionName() const
{
    if (fConnection)
        return fConnectionName;
    const int code = TApplicationSettings::GetConnectionType();
    const QString name = TProviderRegistry::Name(code);
    // An empty fixed name, which happens for an unknown code, falls back to the display name
    // "Unknown email provider".
    return name.isEmpty() ? TProviderRegistry::DisplayName(code) : name;
}

TProviderOperation *TProviderSession::Enqueue(TMailConnectionPtr connection, TProviderOperation::TWork work)
{
    // Parented to the session so Shutdown finds it among the direct children, and deleted with the
    // session if still pending.
    auto *operation = new TProviderOperation(std::move(connection), std::move(work), this);
    // What a call without a connection fails with, said now: the worker
    // must not read the session's members.
    operation->fNoConnectionError = NotAvailableMessage();
    // The connection's state as the worker saw it after the call.
    operation->fBeforeReport = [this](TProviderOperation &done) {
        // Only a call that ran on the current connection updates fConnected. A late result from a
        // connection already disposed leaves the state alone.
        if (done.fRan && done.fConnection && done.fConnection == fConnection)
            fConnected = done.fConnectedAfter;
    };
    QMetaObject::invokeMethod(
        fWorker,
        [operation] {
            // On the worker: Run, then Done, after which the worker no longer touches the
            // operation.
            operation->Run();
            operation->Done();
        },
        Qt::QueuedConnection);
    return operation;
}

bool TProviderSession::CheckMailConnection(bool showMessages, bool wait)
{
    // Returns true only when the provider can be used right now.
    if (fState == TProviderState::Available)
        return true;
    if (fState == TProviderState::Connecting) {
        // An attempt is under way: there is nothing to start.
        if (showMessages)
            Q_EMIT WarningRequested(Pagora::tr("Trying to connect to email provider. Please wait."));
        return false;
    }
    // The previous failure is repeated as a warning before a new attempt starts.
    if (showMessages && fState == TProviderState::NotAvailable)
        Q_EMIT WarningRequested(NotAvailableMessage());

    if (!MakeConnection())
        return false;
    // A connection that was still connected after its last call becomes Available without a new
    // connect.
    if (fConnected) {
        SetState(TProviderState::Available);
        return true;
    }
    StartConnect(wait);
    // With wait, StartConnect blocks until the result is delivered, so the state already shows the
    // outcome; without it, the answer is false while the attempt runs.
    return wait && fState == TProviderState::Available;
}

bool TProviderSession::MakeConnection()
{
    if (fConnection)
        return true;
    const int code = TApplicationSettings::GetConnectionType();
    // A connection that cannot even be made (a provider whose client program
    // is missing here) fails the same way every time: told once, later clicks
    // hear it through the warning and the timer stays silent.
    const auto refused = [this](const QString &reason) {
        // For example, a second click that fails with the same reason while already NotAvailable
        // updates the state without a second ErrorRequested.
        const bool told = fState == TProviderState::NotAvailable && fLastFailureReason == reason.trimmed();
        fLastFailureReason = reason.trimmed();
        SetState(TProviderState::NotAvailable);
        if (!told)
            Q_EMIT ErrorRequested(NoConnectionMessage(ConnectionName(), reason));
        return false;
    };
    try {
        // The factory either throws, for an unavailable provider, or returns null, for an unknown
        // code.
        fConnection = fFactory(code);
    } catch (const Exception &e) {
        return refused(e.Message());
    } catch (const std::exception &e) {
        return refused(QString::fromUtf8(e.what()));
    }
    if (!fConnection) {
        // The state is left as it was; only the reason is recorded.
        fLastFailureReason = Pagora::tr("Unknown connection type.");
        // Shown even when the caller asked for no messages: nothing will
        // work until the settings are put right.
        Q_EMIT ErrorRequested(TProviderRegistry::UnknownConnectionTypeMessage());
        return false;
    }
    // Asked once, before the worker ever uses the connection.
    fConnectionCode = static_cast<int>(fConnection->ConnectionType());
    fConnectionName = fConnection->ConnectionName();
    fLogsInWithEverySend = fConnection->LogsInWithEverySend();
    // A new connection counts as not connected until its Connect reports otherwise.
    fConnected = false;
    return true;
}

bool TProviderSession::CheckMailConnectionForSend()
{
    // Applies only to the first send check. A provider that logs in with every send is marked
    // Available without a connect test; every other provider goes through a waiting connect.
    if (fState == TProviderState::Unknown) {
        if (!MakeConnection())
            return false;
        if (fLogsInWithEverySend) {
            SetState(TProviderState::Available);
            // No log-in test to wait for: the worker loads the network
            // libraries while the caller gets its requests ready.
            Enqueue(fConnection, [](IMailConnection &connection) -> std::any {
                // Queued ahead of the send calls the caller queues next, so they find the
                // libraries loaded.
                connection.Prepare();
                return {};
            });
            return true;
        }
    }
    // Silent and waiting, so the send can go ahead as soon as this returns true.
    return CheckMailConnection(false, true);
}

namespace {

// The reason alone: the names of our exception classes mean nothing to the
// user, and an empty reason says nothing.
QString Reason(const QString &message)
{
    const QString text = message.trimmed();
    return text.isEmpty() ? Pagora::tr("Unknown error.") : text;
}

} // namespace

void TProviderSession::StartConnect(bool wait)
{
    // Saved so ConnectDelivered can tell the first failure of a run from a retry.
    fPreviousState = fState;
    SetState(TProviderState::Connecting);
    TProviderOperation *operation = Enqueue(fConnection, [](IMailConnection &connection) -> std::any {
        TConnectResult result;
        try {
            connection.Connect();
            result.Connected = connection.Connected();
            if (!result.Connected)
                result.Detail = connection.FailureReason();
        } catch (const Exception &e) {
            result.Detail = Reason(e.Message());
        } catch (const std::exception &e) {
            result.Detail = Reason(QString::fromUtf8(e.what()));
        } catch (...) {
            result.Detail = Reason({});
        }
        return result;
    });
    // Keeps Enqueue's tracking of fConnected, then lets ConnectDelivered set the state from the
    // connect result.
    operation->fBeforeReport = [this, track = operation->fBeforeReport](TProviderOperation &done) {
        track(done);
        ConnectDelivered(done);
    };
    // Marks the current attempt; DisposeConnection clears this, so a late result from a dropped
    // attempt is ignored.
    fConnectOperation = operation;
    // Wait delivers at once. The Deliver queued by Done later returns early because fDelivered is
    // already set.
    if (wait)
        operation->Wait();
}

void TProviderSession::ConnectDelivered(TProviderOperation &operation)
{
    // A dropped attempt (reconnect, shutdown) reports nothing.
    if (operation.IsCancelled() || fConnectOperation != &operation)
        return;
    fConnectOperation = nullptr;
    const auto result = operation.Result<TConnectResult>();
    fConnected = result.Connected;
    // Kept for the later messages that only say the provider is not there.
    fLastFailureReason = result.Connected ? QString() : result.Detail;
    SetState(result.Connected ? TProviderState::Available : TProviderState::NotAvailable);
    // The reconnect timer retries silently: only the first failure of a run
    // is reported.
    if (fState == TProviderState::NotAvailable && fPreviousState != TProviderState::NotAvailable)
        Q_EMIT ErrorRequested(NoConnectionMessage(fConnectionName, result.Detail));
    // Emitted after every delivered attempt, whatever its outcome.
    Q_EMIT ConnectFinished(result.Connected);
}

void TProviderSession::DisposeConnection()
{
    if (fConnectOperation) {
        fConnectOperation->Cancel();
        fConnectOperation = nullptr;
    }
    if (!fConnection)
        return;
    // Queued behind the call in flight: the connection is freed once nobody
    // uses it any more.
    TMailConnectionPtr connection = std::move(fConnection);
    // fConnection is left empty, so the next MakeConnection builds a fresh connection from the
    // current settings.
    fConnection.reset();
    fConnected = false;
    // Free runs behind any call already queued on the old connection. Shutdown does not cancel it
    // because fDisposal is set.
    TProviderOperation *disposal = Enqueue(std::move(connection), [](IMailConnection &old) -> std::any {
        old.Free();
        return {};
    });
    disposal->fDisposal = true;
}

void TProviderSession::Reconnect()
{
    DisposeConnection();
    // Resetting the previous state makes a failure of this new attempt reported, not treated as a
    // retry.
    fPreviousState = TProviderState::Unknown;
    SetState(TProviderState::Unknown);
    CheckMailConnection(true, false);
}

void TProviderSession::ResumeAfterSettings()
{
    fPreviousState = TProviderState::Unknown;
    // Resetting the previous state above is what lets the running attempt report its failure.
    if (fState == TProviderState::Connecting)
        return; // the attempt reports its failure
    SetState(TProviderState::Unknown);
    CheckMailConnection(true, false);
}

void TProviderSession::Shutdown()
{
    StopReconnectTimer();
    // Every pending call is dropped except the Free of an earlier connection, which must still
    // run.
    for (TProviderOperation *operation : findChildren<TProviderOperation *>(Qt::FindDirectChildrenOnly))
        if (!operation->fDisposal)
            operation->Cancel();
    DisposeConnection();
}

void TProviderSession::UtmrConnectToMailProviderTimer()
{
    // Retries only after a failure, never during an attempt or while the provider is available.
    if (fState != TProviderState::NotAvailable)
        return;
    // Drops the failed connection so the retry starts from a fresh one.
    DisposeConnection();
    CheckMailConnection(false, false);
}

TProviderOperation *TProviderSession::SendEMail(TOutgoingMail request)
{
    // If there is no connection, the operation fails with the not-available message captured in
    // Enqueue.
    return Enqueue(fConnection, [request = std::move(request)](IMailConnection &connection) -> std::any {
        const bool sent = connection.SendEMail(request);
        // A request that found no connection at all fails with the reason.
        if (!sent && !connection.Connected())
            if (const QString reason = connection.FailureReason(); !reason.isEmpty())
                throw Exception(reason);
        return sent;
    });
}

TProviderOperation *TProviderSession::SendEmail(const QString &subject, const QString &text, const QString &recipient)
{
    return Enqueue(fConnection, [subject, text, recipient](IMailConnection &connection) -> std::any {
        return connection.SendEmail(subject, text, recipient);
    });
}

void TProviderSession::BeginSending()
{
    if (fConnection)
        Enqueue(fConnection, [](IMailConnection &connection) -> std::any {
            connection.BeginSending();
            return {};
        });
}

void TProviderSession::EndSending()
{
    if (fConnection)
        Enqueue(fConnection, [](IMailConnection &connection) -> std::any {
            connection.EndSending();
            return {};
        });
}

template <class T> TProviderOperation *TProviderSession::EnqueueBooks(std::function<T(IAddressBooks &)> call)
{
    return Enqueue(fConnection, [call = std::move(call)](IMailConnection &connection) -> std::any {
        IAddressBooks *books = connection.AddressBooks();
        // A provider without address books gives the default value, such as an empty list.
        return books ? call(*books) : T{};
    });
}

TProviderOperation *TProviderSession::SearchInAddressBooks(const QString &searchPattern,
                                                           const QStringList &addressBooks)
{
    // The session outlives the call (its destructor waits for it).
    return EnqueueBooks<QList<TContact>>([this, searchPattern, addressBooks](IAddressBooks &books) {
        QList<TContact> found = books.SearchInAddressBooks(searchPattern, addressBooks);
        // Books that could not be found are reported separately; whatever was found is still
        // returned.
        const QStringList missing = books.TakeMissingBooks();
        if (!missing.isEmpty())
            QMetaObject::invokeMethod(
                this, [this, missing] { Q_EMIT BooksNotFound(missing); }, Qt::QueuedConnection);
        PassNotice(books);
        return found;
    });
}

void TProviderSession::PassNotice(IAddressBooks &books)
{
    const QString notice = books.TakeNotice();
    if (!notice.isEmpty())
        QMetaObject::invokeMethod(
            this, [this, notice] { Q_EMIT BooksNotice(notice); }, Qt::QueuedConnection);
}

TProviderOperation *TProviderSession::SearchInAddressBooksByEMail(const QString &email)
{
    return EnqueueBooks<TEMailSearchResult>([email](IAddressBooks &books) {
        TEMailSearchResult result;
        // Found carries the provider's verdict; Contacts holds what matched the address.
        result.Found = books.SearchInAddressBooksByEMail(result.Contacts, email);
        return result;
    });
}

TProviderOperation *TProviderSession::GetAddressBookList()
{
    return EnqueueBooks<QList<TAddressBook>>([](IAddressBooks &books) { return books.GetAddressBookList(); });
}

TProviderOperation *TProviderSession::GetContactsFromAddressBook(const QString &addressBookName)
{
    return EnqueueBooks<QList<TContact>>([this, addressBookName](IAddressBooks &books) {
        QList<TContact> contacts = books.GetContactsFromAddressBook(addressBookName);
        PassNotice(books);
        return contacts;
    });
}

TProviderOperation *TProviderSession::GetFieldDefinitions(const TAddressBook &book)
{
    return EnqueueBooks<QList<TFieldDefinition>>(
        [book](IAddressBooks &books) { return books.GetFieldDefinitions(book); });
}

QString TProviderSession::NoConnectionMessage(const QString &connectionName, const QString &detail)
{
    // For example, "No connection to SMTP", CR LF, the detail if there is one, CR LF, then the
    // advice line.
    QString text = Pagora::tr("No connection to %1").arg(connectionName) + u"\r\n"_s;
    if (!detail.isEmpty())
        text += detail + u"\r\n"_s;
    return text + Pagora::tr("Please check settings or contact your system administrator.");
}

QString TProviderSession::NotAvailableMessage(const QString &reason)
{
    const QString text = reason.trimmed();
    if (text.isEmpty())
        return Pagora::tr("Email provider is not available.");
    // A non-empty reason adds a pointer to the step-by-step connection check on a second line.
    return Pagora::tr("Email provider is not available: %1").arg(text) + u"\r\n"_s +
           Pagora::tr("Settings → Check connection shows each step.");
}

QString TProviderSession::BooksNotFoundMessage(const QStringList &books)
{
    // Names are joined with ", ", for example "Sales, Staff".
    return Pagora::tr("Address book not found, left out of the search: %1").arg(books.join(u", "_s));
}

QString TProviderSession::StateWord(TProviderState state)
{
    switch (state) {
    case TProviderState::Available:
        return Pagora::tr("available");
    case TProviderState::NotAvailable:
        return Pagora::tr("not available");
    case TProviderState::Connecting:
        return Pagora::tr("trying to connect");
    case TProviderState::Unknown:
        break;
    }
    // Reached for Unknown and for any value outside the enumerators.
    return Pagora::tr("unknown");
}
