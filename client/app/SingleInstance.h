#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

class QSocketNotifier;

// One running program per user and settings store. A second start hands its
// command line to the running program (which opens a composition window for
// it) and ends, as mail programs do with "compose" links.
//
// The rendezvous is a Unix domain socket in the abstract namespace: it
// vanishes with the process, so a crash leaves nothing stale behind, and the
// peer's user id is checked because that namespace is shared by all users.
class TSingleInstance : public QObject
{
    Q_OBJECT

public:
    // The rendezvous name for the current user and settings store; a private
    // settings store (PAGORA_REGISTRY_DIR) gets its own.
    static QByteArray DefaultName();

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
    QSocketNotifier *fNotifier = nullptr;
};
