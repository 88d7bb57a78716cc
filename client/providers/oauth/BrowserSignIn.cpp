/*
 * Runs the shared browser sign-in. Start checks the registration, opens the loopback listener,
 * makes the PKCE verifier, the state and the consent address, then starts the listener's thread.
 * The redirect answer comes back into Complete on that thread, which exchanges the code and
 * reports the result both to Finished and to Wait, through a mutex and a condition variable.
 * Cancel sets a flag that suppresses the report, stops the listener and wakes any waiter.
 */
#include "providers/oauth/BrowserSignIn.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "providers/Cancellation.h"
#include "providers/ServerAnswer.h"
#include "providers/oauth/HttpClient.h"
#include "providers/oauth/OAuthPkce.h"

#include <chrono>

using namespace Qt::Literals::StringLiterals;

TBrowserSignIn::~TBrowserSignIn()
{
    Cancel();
}

bool TBrowserSignIn::Start(const OpenBrowser &openBrowser, Finished finished)
{
    RequireRegistration();
    QString error;
    // The listener must be bound before the consent address is made, because the redirect address
    // carries the port it got.
    if (!fListener.Listen(error))
        throw Exception(Pagora::tr("Pagora cannot wait for the browser's answer: %1").arg(error));
    fFinished = std::move(finished);
    fVerifier = TOAuthPkce::NewVerifier();
    fState = TOAuthPkce::NewState();
    fRedirectUri = fListener.RedirectUri();
    fConsentUrl = MakeConsentUrl(fRedirectUri, fVerifier, fState);

    // The pages are made here, in the caller's thread and language.
    TLoopbackRedirectListener::TPages pages;
    pages.Done = TLoopbackRedirectListener::Page(Pagora::tr("You can close this tab and return to Pagora"));
    pages.Refused = TLoopbackRedirectListener::Page(
        Pagora::tr("This is not the sign-in answer Pagora is waiting for. Please start the sign-in again."));
    fListener.Start(fState, pages, [this](const TRedirectAnswer &answer) { Complete(answer); });
    // With no browser function the result is false, just as when the browser could not be opened;
    // the listener keeps waiting either way.
    return openBrowser ? openBrowser(fConsentUrl) : false;
}

QString TBrowserSignIn::RefusedMessage(const QString &error, const QString &description)
{
    const QString reason = description.isEmpty() ? error : u"%1: %2"_s.arg(error, description);
    return Pagora::tr("The sign-in was refused in the browser (%1).").arg(reason);
}

void TBrowserSignIn::Complete(const TRedirectAnswer &answer)
{
    // Cancel stops the exchange's requests.
    const TCancellation::Scope scope(&fCancelled);
    TSignInResult result;
    if (!answer.Error.isEmpty()) {
        result.Error = RefusedMessage(answer.Error, answer.ErrorDescription);
    } else {
        try {
            result = Exchange(answer.Code, fRedirectUri, fVerifier);
            result.Ok = true;
        } catch (const EOAuthHttpError &e) {
            TServerAnswer::Log("Sign-in", e.Status(), e.ContentType(), e.Body());
            // The service's own answer body is preferred as the message; the exception's message
            // is used only when the body quotes to nothing.
            result.Error = TServerAnswer::Quote(e.Body());
            if (result.Error.isEmpty())
                result.Error = e.Message();
        } catch (const Exception &e) {
            result.Error = e.Message();
        }
    }
    // A cancelled sign-in reports nothing and stores no result.
    if (fCancelled)
        return;
    if (fFinished)
        fFinished(result);
    {
        const std::lock_guard lock(fMutex);
        fResult = result;
    }
    fDone.notify_all();
}

void TBrowserSignIn::Cancel()
{
    fCancelled = true;
    fListener.Stop();
    fDone.notify_all();
}

std::optional<TSignInResult> TBrowserSignIn::Wait(int timeoutMs)
{
    std::unique_lock lock(fMutex);
    // Wakes on a stored result, on Cancel or when the time runs out. It returns whatever result is
    // stored, which is none unless Complete got that far.
    fDone.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return fResult.has_value() || fCancelled; });
    return fResult;
}
