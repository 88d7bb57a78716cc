#pragma once

#include "providers/google/GoogleEndpoints.h"
#include "providers/google/GoogleHttp.h"
#include "providers/google/LoopbackRedirectListener.h"

#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

struct TGoogleSignInResult
{
    bool Ok = false;
    QString RefreshToken;
    QString Email;
    // Why it failed: the token or user-information endpoint's answer body for
    // an HTTP error, else a readable message.
    QString Error;
};

// One sign-in in the user's browser: listens on the loopback redirect
// address, opens the consent page through the caller's browser function,
// and once the browser comes back exchanges the code (with the PKCE
// verifier) for tokens and reads the account's address. The exchange runs on
// the listener's thread; Finished is called there, once, unless the sign-in
// was cancelled first. The window, the command line and the tests differ
// only in how they open the browser and wait.
class TGoogleSignIn
{
public:
    using OpenBrowser = std::function<bool(const QString &url)>;
    using Finished = std::function<void(const TGoogleSignInResult &)>;

    TGoogleSignIn(const TGoogleEndpoints &endpoints, const THttpProxy &proxy);
    ~TGoogleSignIn();
    TGoogleSignIn(const TGoogleSignIn &) = delete;
    TGoogleSignIn &operator=(const TGoogleSignIn &) = delete;

    // Starts listening and opens the browser. Throws Exception when the
    // client credentials are missing or the listener cannot be opened. False
    // when the browser could not be opened: the sign-in still waits, and the
    // user may open ConsentUrl by hand.
    bool Start(const OpenBrowser &openBrowser, Finished finished = {});
    const QString &ConsentUrl() const { return fConsentUrl; }
    const QString &RedirectUri() const { return fRedirectUri; }

    // Stops waiting; no result is reported afterwards.
    void Cancel();
    // Waits for the result; none when the time ran out or the sign-in was
    // cancelled.
    std::optional<TGoogleSignInResult> Wait(int timeoutMs);

    // What makes the refused-in-the-browser message; translated.
    static QString RefusedMessage(const QString &error, const QString &description);

private:
    void Complete(const TRedirectAnswer &answer);

    TGoogleEndpoints fEndpoints;
    THttpProxy fProxy;
    QString fVerifier;
    QString fState;
    QString fConsentUrl;
    QString fRedirectUri;
    Finished fFinished;
    std::atomic<bool> fCancelled = false;
    std::mutex fMutex;
    std::condition_variable fDone;
    std::optional<TGoogleSignInResult> fResult;
    TLoopbackRedirectListener fListener;
};
