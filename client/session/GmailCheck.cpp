/*
 * Checks the Gmail provider. Settings reads the Google endpoints, login, refresh token and proxy,
 * and Login trades the refresh token for an access token. Mailbox logs in to Google's SMTP server
 * with that token, so each step relies on the fields the step before it set.
 */
#include "session/GmailCheck.h"

#include "common/Pagora.h"
#include "providers/gmail/GMailConnection.h"
#include "providers/smtp/SMTPSession.h"
#include "settings/ApplicationSettings.h"

using namespace Qt::Literals::StringLiterals;

TCheckOutcome TGmailCheck::Settings()
{
    fEndpoints = TGoogleEndpoints::FromSettings();
    fLogin = TApplicationSettings::GetGmailLogin();
    fRefreshToken = TApplicationSettings::GetGmailRefreshToken();
    fProxy = THttpProxy::FromSettings();
    // The order decides which message shows: client credentials first, then the stored sign-in,
    // then the login.
    if (!fEndpoints.HasCredentials())
        return TCheckOutcome::Failed(TGoogleEndpoints::MissingCredentialsMessage());
    if (fRefreshToken.isEmpty())
        return TCheckOutcome::Failed(TGMailConnection::SignInMessage());
    if (fLogin.isEmpty())
        return TCheckOutcome::Failed(TGMailConnection::NoLoginMessage());
    if (const auto problem = ProviderCheckTexts::ProxyProblem(fProxy))
        return *problem;
    return TCheckOutcome::Ok(Pagora::tr("Signed in as %1.").arg(fLogin));
}

TEndpoint TGmailCheck::Endpoint() const
{
    return ProviderCheckTexts::WebEndpoint(fEndpoints.AccountsUrl, fProxy);
}

TCheckOutcome TGmailCheck::Login()
{
    TGMailConnectThread tokenStep(fEndpoints, fLogin, fRefreshToken, fProxy);
    tokenStep.Execute();
    if (!tokenStep.Connected())
        return TCheckOutcome::Failed(tokenStep.ErrorMessage());
    // Kept for Mailbox, which logs in with it.
    fAccessToken = tokenStep.AccessToken();
    return TCheckOutcome::Ok(Pagora::tr("Google issued an access token."));
}

TCheckOutcome TGmailCheck::Mailbox()
{
    TSMTPSessionSettings smtp;
    TGMailConnection::MailServer(smtp.Host, smtp.Port);
    // TLS from the first byte to the provider's mail server; the bearer token takes the place of a
    // password.
    smtp.UseSSL = true;
    smtp.Login = fLogin;
    smtp.BearerToken = fAccessToken;
    smtp.Proxy = {fProxy.Host, fProxy.Port, fProxy.Login, fProxy.Password};
    TSMTPSession session(smtp);
    if (session.LogIn())
        return TCheckOutcome::Ok(Pagora::tr("%1 accepted the log-in with the token.").arg(smtp.Host));
    // LogInRefused tells a refused token apart from a network or server failure, which keeps the
    // session's own reason.
    return TCheckOutcome::Failed(session.LogInRefused() ? TGMailConnection::SmtpAuthorizationErrorMessage()
                                                        : session.FailureReason());
}

QStringList TGmailCheck::Secrets() const
{
    return {fRefreshToken, fAccessToken, fEndpoints.ClientSecret, fProxy.Password};
}
