#pragma once

#include "providers/microsoft/MicrosoftEndpoints.h"
#include "providers/oauth/BrowserSignIn.h"
#include "providers/oauth/HttpClient.h"

// The sign-in to Microsoft 365 in the user's browser: the tenant's consent
// page, the code exchange with the PKCE verifier, and the account's address
// from Graph.
class TMicrosoftSignIn final : public TBrowserSignIn
{
public:
    TMicrosoftSignIn(const TMicrosoftEndpoints &endpoints, const THttpProxy &proxy);
    ~TMicrosoftSignIn() override;

protected:
    void RequireRegistration() const override;
    QString MakeConsentUrl(const QString &redirectUri, const QString &verifier, const QString &state) const override;
    TSignInResult Exchange(const QString &code, const QString &redirectUri, const QString &verifier) override;

private:
    TMicrosoftEndpoints fEndpoints;
    THttpProxy fProxy;
};
