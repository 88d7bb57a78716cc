/*
 * Checks the Microsoft 365 provider. Settings reads the endpoints, login, refresh token and proxy,
 * and Login refreshes the token and keeps the access token. Mailbox asks Graph for the user's
 * address with that token. When the service issues a new refresh token, Login also writes it to
 * the settings.
 */
#include "session/MicrosoftCheck.h"

#include "common/Pagora.h"
#include "providers/ServerAnswer.h"
#include "providers/microsoft/MicrosoftConnection.h"
#include "providers/microsoft/MicrosoftOAuth.h"
#include "settings/ApplicationSettings.h"
#include "settings/SettingsBatch.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace {

// Graph's own words from {"error": {"code": ..., "message": ...}}.
QString GraphErrorText(const QByteArray &body)
{
    // A body that is not JSON or has no "error" object gives an empty code and message, so the raw
    // body is quoted; code "InvalidAuthenticationToken" with message "Token expired" gives
    // "InvalidAuthenticationToken: Token expired".
    const QJsonObject error = QJsonDocument::fromJson(body).object().value("error"_L1).toObject();
    const QString message = error.value("message"_L1).toString();
    const QString code = error.value("code"_L1).toString();
    if (!message.isEmpty() || !code.isEmpty())
        return TServerAnswer::QuoteText(code.isEmpty() ? message : code + u": "_s + message);
    return TServerAnswer::Quote(body);
}

} // namespace

TCheckOutcome TMicrosoftCheck::Settings()
{
    fEndpoints = TMicrosoftEndpoints::FromSettings();
    fLogin = TApplicationSettings::ReadText(TSettingKey::MicrosoftLogin);
    fRefreshToken = TApplicationSettings::ReadText(TSettingKey::MicrosoftRefreshToken);
    fProxy = THttpProxy::FromSettings();
    // An empty Graph URL counts as a missing registration.
    if (!fEndpoints.HasRegistration() || fEndpoints.GraphUrl.trimmed().isEmpty())
        return TCheckOutcome::Failed(TMicrosoftEndpoints::MissingRegistrationMessage());
    if (fRefreshToken.isEmpty())
        return TCheckOutcome::Failed(TMicrosoftConnection::SignInMessage());
    if (fLogin.isEmpty())
        return TCheckOutcome::Failed(TMicrosoftConnection::NoLoginMessage());
    if (const auto problem = ProviderCheckTexts::ProxyProblem(fProxy))
        return *problem;
    return TCheckOutcome::Ok(Pagora::tr("Signed in as %1.").arg(fLogin));
}

TEndpoint TMicrosoftCheck::Endpoint() const
{
    return ProviderCheckTexts::WebEndpoint(fEndpoints.Authority, fProxy);
}

TCheckOutcome TMicrosoftCheck::Login()
{
    TMicrosoftTokens tokens;
    try {
        tokens = TMicrosoftOAuth(fEndpoints, fProxy).Refresh(fRefreshToken);
    } catch (const EOAuthHttpError &error) {
        // An HTTP error from the sign-in service is worded with the service's own error text, plus
        // the advice to sign in again.
        return TCheckOutcome::Failed(Pagora::tr("The sign-in service refused the stored sign-in: %1")
                                         .arg(TMicrosoftOAuth::ErrorText(error.Body())) +
                                     u' ' + TMicrosoftConnection::SignInMessage());
    } catch (const Exception &error) {
        return TCheckOutcome::Failed(error.Message());
    }
    // Kept for Mailbox, which calls Graph with it.
    fAccessToken = tokens.AccessToken;
    // As the provider does: the newest refresh token is the one kept.
    if (!tokens.RefreshToken.isEmpty() && tokens.RefreshToken != fRefreshToken) {
        // The batch writes the new token at Commit; an empty or unchanged refresh token leaves the
        // settings as they are.
        TSettingsBatch batch;
        batch.SetText(TSettingKey::MicrosoftRefreshToken, tokens.RefreshToken);
        batch.Commit();
    }
    return TCheckOutcome::Ok(Pagora::tr("The sign-in service issued an access token."));
}

TCheckOutcome TMicrosoftCheck::Mailbox()
{
    try {
        const QString address = TMicrosoftOAuth(fEndpoints, fProxy).UserAddress(fAccessToken);
        return TCheckOutcome::Ok(Pagora::tr("Microsoft Graph answered for %1.").arg(address));
    } catch (const EOAuthHttpError &error) {
        // Graph's HTTP status and its code and message make up the detail, followed by the sign-in
        // advice.
        return TCheckOutcome::Failed(Pagora::tr("Microsoft Graph refused the access (HTTP %1): %2")
                                         .arg(QString::number(error.Status()), GraphErrorText(error.Body())) +
                                     u' ' + TMicrosoftConnection::SignInMessage());
    } catch (const Exception &error) {
        return TCheckOutcome::Failed(error.Message());
    }
}

QStringList TMicrosoftCheck::Secrets() const
{
    return {fRefreshToken, fAccessToken, fProxy.Password};
}
