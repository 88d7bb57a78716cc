/*
 * Carries out the two steps of the browser sign-in: MakeConsentUrl gives the address the user
 * opens, and Exchange trades the returned code for a refresh token and the account's address. Each
 * step builds its own TMicrosoftOAuth, so no token is kept between the steps.
 */
#include "providers/microsoft/MicrosoftSignIn.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "providers/microsoft/MicrosoftOAuth.h"

TMicrosoftSignIn::TMicrosoftSignIn(const TMicrosoftEndpoints &endpoints, const THttpProxy &proxy)
    : fEndpoints(endpoints), fProxy(proxy)
{
}

TMicrosoftSignIn::~TMicrosoftSignIn()
{
    Cancel();
}

void TMicrosoftSignIn::RequireRegistration() const
{
    if (!fEndpoints.HasRegistration())
        throw Exception(TMicrosoftEndpoints::MissingRegistrationMessage());
}

QString TMicrosoftSignIn::MakeConsentUrl(const QString &redirectUri, const QString &verifier,
                                         const QString &state) const
{
    return TMicrosoftOAuth(fEndpoints, fProxy).ConsentUrl(redirectUri, verifier, state);
}

TSignInResult TMicrosoftSignIn::Exchange(const QString &code, const QString &redirectUri, const QString &verifier)
{
    TMicrosoftOAuth oauth(fEndpoints, fProxy);
    const TMicrosoftTokens tokens = oauth.ExchangeCode(code, redirectUri, verifier);
    // As in the device-code flow, tokens that lack a refresh token count as a failure.
    if (tokens.RefreshToken.isEmpty())
        throw Exception(Pagora::tr("Microsoft 365 gave no refresh token."));
    TSignInResult result;
    result.Email = oauth.UserAddress(tokens.AccessToken);
    result.RefreshToken = tokens.RefreshToken;
    return result;
}
