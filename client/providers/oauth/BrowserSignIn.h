#pragma once

#include "providers/oauth/LoopbackRedirectListener.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

struct TSignInResult
{
    bool Ok = false;
    QString RefreshToken;
    QString Email;
    // Why it failed: the token or user-information endpoint's answer body for
    // an HTTP error, else a readable message.
    QString Error;
};

// One sign-in in the user's browser with the authorization code flow: listens
// on the loopback redirect address, opens the consent page through the
// caller's browser function, and once the browser comes back hands the code
// with its PKCE verifier to the service's exchange. The exchange runs on the
// listener's thread; Finished is called there, once, unless the sign-in was
// cancelled first. The services differ only in their consent address and
// exchange; the window, the command line and the tests only in how they open
// the browser and wait.
//
// A subclass calls Cancel() in its own destructor: the listener's thread may
// still be inside Exchange, which uses the subclass's members.
class TBrowserSignIn
{
public:
    using OpenBrowser = std::function<bool(const QString &url)>;
    using Finished = std::function<void(const TSignInResult &)>;

    virtual ~TBrowserSignIn();
    TBrowserSignIn(const TBrowserSignIn &) = delete;
    TBrowserSignIn &operator=(const TBrowserSignIn &) = delete;

    // Starts listening and opens the browser. Throws Exception when the
    // service cannot be asked (client registration missing) or the listener
    // cannot be opened. False when the browser could not be opened: the
    // sign-in still waits, and the user may open ConsentUrl by hand.
    bool Start(const OpenBrowser &openBrowser, Finished finished = {});
    const QString &ConsentUrl() const { return fConsentUrl; }
    const QString &RedirectUri() const { return fRedirectUri; }

    // Stops waiting; no result is reported afterwards.
    void Cancel();
    // Waits for the result; none when the time ran out or the sign-in was
    // cancelled.
    std::optional<TSignInResult> Wait(int timeoutMs);

    // What makes the refused-in-the-browser message; translated.
    static QString RefusedMessage(const QString &error, const QString &description);

protected:
    TBrowserSignIn() = default;

    // Throws Exception with the reason when the sign-in cannot start.
    virtual void RequireRegistration() const = 0;
    virtual QString MakeConsentUrl(const QString &redirectUri, const QString &verifier, const QString &state) const = 0;
    // The code to the refresh token and the account's address; throws on
    // failure (EOAuthHttpError for a refusal of the service).
    virtual TSignInResult Exchange(const QString &code, const QString &redirectUri, const QString &verifier) = 0;

private:
    void Complete(const TRedirectAnswer &answer);

    QString fVerifier;
    QString fState;
    QString fConsentUrl;
    QString fRedirectUri;
    Finished fFinished;
    std::atomic<bool> fCancelled = false;
    std::mutex fMutex;
    std::condition_variable fDone;
    std::optional<TSignInResult> fResult;
    TLoopbackRedirectListener fListener;
};
