/*
 * Checks the plain SMTP provider step by step from the stored settings. Settings must run first:
 * it fills the host, port, TLS choice, log-in and proxy members that Endpoint and Secrets read. It
 * stops at the first problem (no server, a bad port, a proxy problem) with a failed outcome. Login
 * runs the provider's own connection test only when a login or password is set, and Mailbox is
 * always skipped.
 */
#include "session/SMTPCheck.h"

#include "common/Pagora.h"
#include "providers/smtp/SMTPConnection.h"
#include "settings/ApplicationSettings.h"
#include "settings/SettingsValidation.h"

using namespace Qt::Literals::StringLiterals;

QString TSMTPCheck::ServerMissingMessage()
{
    return Pagora::tr("SMTP server is not set: enter it in Settings");
}

TCheckOutcome TSMTPCheck::Settings()
{
    fHost = TApplicationSettings::GetSMTPDomain().trimmed();
    const QString port = TApplicationSettings::GetSMTPPort().trimmed();
    fUseSSL = TApplicationSettings::GetSMTPUseSSL();
    fLogin = TApplicationSettings::GetSMTPLogin();
    fPassword = TApplicationSettings::GetSMTPPassword();
    fProxy = THttpProxy::FromSettings();
    if (fHost.isEmpty())
        return TCheckOutcome::Failed(ServerMissingMessage());
    // Checked only after the host, so a missing server is reported first; fPort keeps 0 until the
    // port passes.
    if (!TSettingsValidation::IsValidPort(port))
        return TCheckOutcome::Failed(
            Pagora::tr("The SMTP port \"%1\" is not a number from 1 to 65535: correct it in Settings.").arg(port));
    // The message above uses the trimmed text, the endpoint this number.
    fPort = port.toInt();
    if (const auto problem = ProviderCheckTexts::ProxyProblem(fProxy))
        return *problem;
    return TCheckOutcome::Ok(fUseSSL ? Pagora::tr("SMTP server %1 port %2 with SSL.").arg(fHost, port)
                                     : Pagora::tr("SMTP server %1 port %2.").arg(fHost, port));
}

TEndpoint TSMTPCheck::Endpoint() const
{
    TEndpoint endpoint;
    endpoint.Host = fHost;
    endpoint.Port = fPort;
    endpoint.Tls = fUseSSL ? TTlsKind::Smtps : TTlsKind::StartTls;
    endpoint.Proxy = fProxy;
    // A login or a password alone is enough for the session to log in; Login skips its test on the
    // same rule.
    endpoint.LogsIn = !fLogin.isEmpty() || !fPassword.isEmpty();
    return endpoint;
}

TCheckOutcome TSMTPCheck::Login()
{
    if (fLogin.isEmpty() && fPassword.isEmpty())
        return TCheckOutcome::Skipped(Pagora::tr("No SMTP login is set: the server is used without a log-in."));
    // The provider's own log-in test: greeting, EHLO, STARTTLS, AUTH, QUIT.
    TSMTPConnection connection;
    connection.Connect();
    if (connection.Connected())
        return TCheckOutcome::Ok(Pagora::tr("The server accepted the log-in of %1.").arg(fLogin));
    QString detail = connection.FailureReason();
    // The advice about the credentials is added only when the connection reports the log-in as
    // refused.
    if (connection.LogInRefused())
        detail += u' ' + Pagora::tr("Check the login and password in Settings.");
    return TCheckOutcome::Failed(detail);
}

TCheckOutcome TSMTPCheck::Mailbox()
{
    return TCheckOutcome::Skipped(Pagora::tr("SMTP has no mailbox to open: the server takes the mail as it comes."));
}

QStringList TSMTPCheck::Secrets() const
{
    return {fPassword, fProxy.Password};
}
