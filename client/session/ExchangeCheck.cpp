/*
 * Checks the Exchange provider step by step. Settings reads the login, password, EWS URL and proxy
 * into the fields that Endpoint, Login and Secrets use, so it has to run first. Login builds the
 * EWS communicator and keeps it, and Mailbox opens the drafts folder through that same
 * communicator.
 */
#include "session/ExchangeCheck.h"

#include "common/Pagora.h"
#include "providers/ews/EWSCommunicator.h"
#include "providers/ews/EWSMessages.h"
#include "providers/exchange/ExchangeEWSConnection.h"
#include "settings/ApplicationSettings.h"

#include <QUrl>

using namespace Qt::Literals::StringLiterals;

TExchangeCheck::TExchangeCheck() = default;
TExchangeCheck::~TExchangeCheck() = default;

TCheckOutcome TExchangeCheck::Settings()
{
    fLogin = TApplicationSettings::GetExchangeLogin();
    fPassword = TApplicationSettings::GetExchangePassword();
    fUrl = TApplicationSettings::GetExchangeUrl().trimmed();
    fProxy = THttpProxy::FromSettings();
    // All fields are filled before any test, so Secrets returns them even when a check below
    // fails.
    if (fLogin.isEmpty())
        return TCheckOutcome::Failed(TExchangeEWSConnection::LoginMissingMessage());
    if (fPassword.isEmpty())
        return TCheckOutcome::Failed(TExchangeEWSConnection::PasswordMissingMessage());
    if (fUrl.isEmpty())
        return TCheckOutcome::Failed(TExchangeEWSConnection::UrlMissingMessage());
    // Only an http or https URL with a host passes: "server/EWS" without a scheme parses with an
    // empty host and fails.
    const QUrl url(fUrl, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "https"_L1 && scheme != "http"_L1))
        return TCheckOutcome::Failed(Pagora::tr("The Exchange URL \"%1\" is not a web address: enter it in Settings as "
                                                "https://server/EWS/Exchange.asmx.")
                                         .arg(fUrl));
    if (const auto problem = ProviderCheckTexts::ProxyProblem(fProxy))
        return *problem;
    return TCheckOutcome::Ok(Pagora::tr("Exchange at %1 as %2.").arg(fUrl, fLogin));
}

TEndpoint TExchangeCheck::Endpoint() const
{
    return ProviderCheckTexts::WebEndpoint(fUrl, fProxy);
}

TCheckOutcome TExchangeCheck::Login()
{
    try {
        // Kept in fCommunicator for Mailbox; if construction throws, fCommunicator stays empty.
        fCommunicator = std::make_unique<TEWSCommunicator>(fLogin, fPassword, fUrl, fProxy.Host, fProxy.Port,
                                                           fProxy.Login, fProxy.Password);
        QString message;
        if (fCommunicator->CheckConnection(message))
            return TCheckOutcome::Ok(Pagora::tr("Exchange accepted the log-in of %1.").arg(fLogin));
        return TCheckOutcome::Failed(message);
    } catch (const Exception &error) {
        // The transport names the status: 401 is the refused log-in.
        if (error.Message().contains("(401)"_L1))
            return TCheckOutcome::Failed(Pagora::tr("Exchange refused the log-in of %1 (HTTP 401): check the login "
                                                    "and password in Settings.")
                                             .arg(fLogin));
        // Any other exception gives the transport's message unchanged.
        return TCheckOutcome::Failed(error.Message());
    }
}

TCheckOutcome TExchangeCheck::Mailbox()
{
    // Without a communicator from Login, there is nothing to open; the step is skipped with no
    // detail.
    if (!fCommunicator)
        return TCheckOutcome::Skipped({});
    try {
        std::unique_ptr<TMessagesFolder> drafts;
        QString message;
        if (fCommunicator->GetMessageFolder(rfdrafts, drafts, message))
            return TCheckOutcome::Ok(Pagora::tr("The drafts folder, where the SMS mails are made, opened."));
        // A refusal returned by the call and one thrown as an exception are both worded by
        // DraftsRefusedMessage, with the server's text.
        return TCheckOutcome::Failed(TExchangeEWSConnection::DraftsRefusedMessage(message));
    } catch (const Exception &error) {
        return TCheckOutcome::Failed(TExchangeEWSConnection::DraftsRefusedMessage(error.Message()));
    }
}

QStringList TExchangeCheck::Secrets() const
{
    return {fPassword, fProxy.Password};
}
