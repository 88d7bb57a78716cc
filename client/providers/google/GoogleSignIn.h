#pragma once

#include "providers/google/GoogleEndpoints.h"
#include "providers/oauth/BrowserSignIn.h"
#include "providers/oauth/HttpClient.h"

using TGoogleSignInResult = TSignInResult;

// The sign-in to Google in the user's browser: the consent page of the
// accounts service, then the code exchange (with the PKCE verifier) and the
// account's address from the user information.
class TGoogleSignIn final : public TBrowserSignIn
{
public:
    TGoogleSignIn(const TGoogleEndpoints &endpoints, const THttpProxy &proxy);
    ~TGoogleSignIn() override;

protected:
    void RequireRegistration() const override;
    QString MakeConsentUrl(const QString &redirectUri, const QString &verifier, const QString &state) const override;
    TSignInResult Exchange(const QString &code, const QString &redirectUri, const QString &verifier) override;

private:
    TGoogleEndpoints fEndpoints;
    THttpProxy fProxy;
};
