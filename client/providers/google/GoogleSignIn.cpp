/*
 * Google's half of the browser sign-in, with each step building a fresh TOAuth from the stored
 * endpoints and proxy and filling in only the fields that step needs. MakeConsentUrl lets TOAuth
 * form the consent address. Exchange trades the code for tokens and then reads the account's
 * address with the new access token.
 */
#include "providers/google/GoogleSignIn.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "providers/google/GoogleOAuth.h"

TGoogleSignIn::TGoogleSignIn(const TGoogleEndpoints &endpoints, const THttpProxy &proxy)
    : fEndpoints(endpoints), fProxy(proxy)
{
}

TGoogleSignIn::~TGoogleSignIn()
{
    Cancel();
}

void TGoogleSignIn::RequireRegistration() const
{
    if (!fEndpoints.HasCredentials())
        throw Exception(TGoogleEndpoints::MissingCredentialsMessage());
}

QString TGoogleSignIn::MakeConsentUrl(const QString &redirectUri, const QString &verifier, const QString &state) const
{
    TOAuth oauth(fEndpoints, fProxy);
    oauth.RedirectUri = redirectUri;
    oauth.CodeVerifier = verifier;
    oauth.State = state;
    return oauth.GetAccessURL();
}

TSignInResult TGoogleSignIn::Exchange(const QString &code, const QString &redirectUri, const QString &verifier)
{
    TOAuth oauth(fEndpoints, fProxy);
    oauth.RedirectUri = redirectUri;
    oauth.CodeVerifier = verifier;
    oauth.Response_code = code;
    oauth.GetAccessToken();
    // The result's RefreshToken comes only from here, so an exchange that returns tokens but no
    // refresh token fails, and the user information is not requested.
    if (oauth.Refresh_token.isEmpty())
        throw Exception(Pagora::tr("Google gave no refresh token."));
    TSignInResult result;
    result.Email = oauth.GetUserEmail();
    result.RefreshToken = oauth.Refresh_token;
    return result;
}
