#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

// What the browser brought back to the redirect address.
struct TRedirectAnswer
{
    QString Code;
    QString Error; // "access_denied" when the user refused
    QString ErrorDescription;
};

// The redirect target of a sign-in in the user's browser: a listener on
// 127.0.0.1 at a port the system chooses, path "/". It answers every request
// with a short page and accepts exactly one redirect that carries the
// expected state and a code or an error; then it stops listening and calls
// the handler on its own thread. Requests to other paths or with another
// state are turned away and the listener keeps waiting. Connections are read
// side by side: one that says nothing (a browser's spare connection) does
// not hold up the redirect, and is dropped after 5 s.
class TLoopbackRedirectListener
{
public:
    using Handler = std::function<void(const TRedirectAnswer &)>;

    struct TPages
    {
        QByteArray Done;    // the redirect was accepted (HTML)
        QByteArray Refused; // not the answer this sign-in waits for (HTML)
    };

    TLoopbackRedirectListener();
    ~TLoopbackRedirectListener();
    TLoopbackRedirectListener(const TLoopbackRedirectListener &) = delete;
    TLoopbackRedirectListener &operator=(const TLoopbackRedirectListener &) = delete;

    // Binds the socket; false with the reason in error.
    bool Listen(QString &error);
    quint16 Port() const { return fPort; }
    QString RedirectUri() const;

    void Start(const QString &expectedState, const TPages &pages, Handler handler);
    // Closes the listener and waits for its thread; the handler is not
    // called after Stop returns unless it was already running.
    void Stop();

    // A small HTML page with one sentence, escaped.
    static QByteArray Page(const QString &text);

private:
    void Run();
    // Answers the request whose head was read; true when it was the
    // accepted redirect.
    bool Serve(int client, const QByteArray &head);

    int fListener = -1;
    quint16 fPort = 0;
    QString fExpectedState;
    TPages fPages;
    Handler fHandler;
    std::atomic<bool> fStopping = false;
    std::thread fThread;
};
