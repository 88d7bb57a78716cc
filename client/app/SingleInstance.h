#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

class QSocketNotifier;

// One running program per user and settings store. A second start hands its
// command line to the running program (which opens a composition window for
// it) and ends, as mail programs do with "compose" links.
//
// The rendezvous is a Unix domain socket file in the user's private runtime
// folder, where no other user can take the name first or answer in the
// program's place; both ends still check the peer's user id. A file left by
// a crash is replaced by the next program that listens.
class TSingleInstance : public QObject
{
    Q_OBJECT

public:
    // The rendezvous (the socket file's path) for the current user and
    // settings store; a private settings store (PAGORA_REGISTRY_DIR) gets its
    // own. Empty when there is no private folder: the program runs alone.
    static QByteArray DefaultName();

    // $XDG_RUNTIME_DIR when it is the user's own and nobody else's to enter,
    // else "pagora-<uid>" in the temporary folder, made with mode 0700 when
    // missing. Empty when neither is such a folder.
    static QString PrivateRuntimeDir();

    // Hands `arguments` to a running program of `name`. True when it took
    // them; false when none runs or it did not answer within `timeoutMs`.
    static bool HandOff(const QByteArray &name, const QStringList &arguments, int timeoutMs = 5000);

    explicit TSingleInstance(QObject *parent = nullptr);
    ~TSingleInstance() override;

    // Starts answering hand-offs. False when another program already does
    // (or the socket cannot be made): this one then runs on its own.
    bool Listen(const QByteArray &name);

Q_SIGNALS:
    void ArgumentsReceived(const QStringList &arguments);

private:
    void Accept();

    int fListener = -1;
    QByteArray fPath; // the socket file this program made
    QSocketNotifier *fNotifier = nullptr;
};
