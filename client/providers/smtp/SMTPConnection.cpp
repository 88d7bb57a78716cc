#include "providers/smtp/SMTPConnection.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "providers/CurlLibrary.h"
#include "providers/smtp/MimeMessage.h"
#include "providers/smtp/SMTPServerNotes.h"
#include "settings/ApplicationSettings.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace {

// The right-hand side of our message identifiers: the domain of the login
// when it is a plain DNS name.
QString MessageIdDomain(const QString &login)
{
    static const QRegularExpression Plain(u"^[A-Za-z0-9.-]+$"_s);
    const QString domain = login.section(u'@', -1);
    return login.contains(u'@') && Plain.match(domain).hasMatch() ? domain : u"localhost"_s;
}

} // namespace

TSMTPConnection::~TSMTPConnection()
{
    CloseSession();
}

void TSMTPConnection::Free()
{
    CloseSession();
}

void TSMTPConnection::CloseSession()
{
    // Only a send keeps a session open past an operation.
    EndSending();
    fConnected = false;
}

void TSMTPConnection::Prepare()
{
    TCurlLibrary::Initialise();
}

void TSMTPConnection::BeginSending()
{
    fSending = true;
    fSettingsRead = false;
    fSMTP.SetKeepConnection(true);
}

void TSMTPConnection::EndSending()
{
    fSending = false;
    fSettingsRead = false;
    fSMTP.SetKeepConnection(false);
}

TProviderCode TSMTPConnection::ConnectionType() const
{
    return TProviderCode::SMTP;
}

QString TSMTPConnection::ConnectionName() const
{
    return u"SMTP"_s;
}

void TSMTPConnection::ReadSettings()
{
    fLogin = TApplicationSettings::GetSMTPLogin();
    fSender = TMimeMessage::BareAddress(TApplicationSettings::GetSMTPSender().trimmed());
    fPassword = TApplicationSettings::GetSMTPPassword();
    fDomain = TApplicationSettings::GetSMTPDomain();
    fPort = TApplicationSettings::GetSMTPPort();
    fUseSSL = TApplicationSettings::GetSMTPUseSSL();
    fUseProxy = TApplicationSettings::GetProxyEnable();
    if (fUseProxy) {
        fProxyDomain = TApplicationSettings::GetProxyDomain();
        fProxyPort = TApplicationSettings::GetProxyPort();
        fProxyLogin = TApplicationSettings::GetProxyLogin();
        fProxyPassword = TApplicationSettings::GetProxyPassword();
    } else {
        fProxyDomain.clear();
        fProxyPort.clear();
        fProxyLogin.clear();
        fProxyPassword.clear();
    }

    TSMTPSessionSettings settings;
    settings.Host = fDomain;
    settings.Port = fPort;
    settings.UseSSL = fUseSSL;
    settings.Login = fLogin;
    settings.Password = fPassword;
    // XOAUTH2 is tried like any other offered mechanism, with no token.
    settings.Proxy = {fProxyDomain, fProxyPort, fProxyLogin, fProxyPassword};
    fSMTP.SetSettings(std::move(settings));
}

QString TSMTPConnection::ClearTextLogInWarning()
{
    if (TApplicationSettings::GetSMTPUseSSL())
        return {};
    const QString host = TApplicationSettings::GetSMTPDomain().trimmed();
    if (TSMTPServerNotes::LogInInClear(host, TApplicationSettings::GetSMTPPort()) != true)
        return {};
    if (TApplicationSettings::GetSMTPLogin().isEmpty() && TApplicationSettings::GetSMTPPassword().isEmpty())
        return {};
    return Pagora::tr("Warning: the SMTP server %1 offers no STARTTLS, so the log-in goes over the network "
                      "unencrypted.")
        .arg(host);
}

void TSMTPConnection::Connect()
{
    fConnected = false;
    ReadSettings();
    fConnected = fSMTP.LogIn();
}

QString TSMTPConnection::FailureReason()
{
    return fSMTP.FailureReason();
}

bool TSMTPConnection::SendEmail(const QString &subject, const QString &text, const QString &recipient)
{
    // The settings as stored now, or as the send under way read them.
    if (!fSettingsRead)
        ReadSettings();
    fSettingsRead = fSending;

    const QString address = TMimeMessage::BareAddress(recipient);
    // The chosen sender, or the login; a server may refuse the null sender
    // an empty login would give.
    const QString sender = fSender.isEmpty() ? fLogin : fSender;
    if (address.isEmpty() || !TSMTPSession::IsSafeEnvelopeAddress(address) ||
        !TSMTPSession::IsSafeEnvelopeAddress(sender))
        return false;

    TMimeMessage message;
    message.FromLogin = sender;
    message.To = recipient;
    message.Subject = subject;
    message.Text = text;
    message.Date = QDateTime::currentDateTime();
    message.MessageId = QUuid::createUuid().toString(QUuid::WithoutBraces) + u'@' + MessageIdDomain(sender);

    const bool sent = fSMTP.Send(sender, address, message.Encode());
    fConnected = fSMTP.LoggedIn();
    // Logged in, and the server refused the mail or gave no answer to it:
    // its answer goes with the refusal.
    if (!sent && fConnected)
        throw Exception(fSMTP.FailureReason());
    return sent;
}
