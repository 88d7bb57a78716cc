#include "settings/SettingsDraft.h"

#include "settings/ApplicationSettings.h"

using namespace Qt::Literals::StringLiterals;

void TSettingsDraft::LoadFromSettings()
{
    GmailLogin = TApplicationSettings::GetGmailLogin();
    GmailPassword = TApplicationSettings::GetGmailPassword();
    GmailRefreshToken = TApplicationSettings::GetGmailRefreshToken();
    SMTPLogin = TApplicationSettings::GetSMTPLogin();
    SMTPPassword = TApplicationSettings::GetSMTPPassword();
    SMTPDomain = TApplicationSettings::GetSMTPDomain();
    SMTPPort = TApplicationSettings::GetSMTPPort();
    SMTPUseSSL = TApplicationSettings::GetSMTPUseSSL();
    ProxyLogin = TApplicationSettings::GetProxyLogin();
    ProxyPassword = TApplicationSettings::GetProxyPassword();
    ProxyDomain = TApplicationSettings::GetProxyDomain();
    ProxyPort = TApplicationSettings::GetProxyPort();
    ProxyEnabled = TApplicationSettings::GetProxyEnable();
    AddNameToEmail = TApplicationSettings::GetAddNameToEmail();
    ExchangeLogin = TApplicationSettings::GetExchangeLogin();
    ExchangePassword = TApplicationSettings::GetExchangePassword();
    ExchangeUrl = TApplicationSettings::GetExchangeUrl();
}

TProviderLayout TSettingsDraft::Layout(int connectionType) const
{
    TProviderLayout layout;
    TShownProviderValues &values = layout.Values;
    switch (connectionType) {
    case TApplicationSettings::ConnectionGmail:
        layout.LoginEnabled = true;
        layout.LoginReadOnly = true;
        layout.PasswordEnabled = true;
        layout.LoginLabelsEnabled = true;
        layout.SignInVisible = true;
        values.Login = GmailLogin;
        values.Password = GmailPassword;
        break;
    case TApplicationSettings::ConnectionSMTP:
        layout.LoginEnabled = true;
        layout.PasswordEnabled = true;
        layout.DomainEnabled = true;
        layout.PortEnabled = true;
        layout.UseSSLEnabled = true;
        layout.LoginLabelsEnabled = true;
        layout.DomainLabelEnabled = true;
        layout.PortLabelEnabled = true;
        values.Login = SMTPLogin;
        values.Password = SMTPPassword;
        values.Domain = SMTPDomain;
        values.Port = SMTPPort;
        values.UseSSL = SMTPUseSSL;
        break;
    case TApplicationSettings::ConnectionExchange:
        layout.LoginEnabled = true;
        layout.PasswordEnabled = true;
        layout.DomainEnabled = true;
        layout.DomainIsUrl = true;
        layout.LoginLabelsEnabled = true;
        layout.DomainLabelEnabled = true;
        values.Login = ExchangeLogin;
        values.Password = ExchangePassword;
        values.Domain = ExchangeUrl;
        break;
    default:
        // GroupWise: everything comes from the GroupWise client, no proxy.
        return layout;
    }
    values.ProxyDomain = ProxyDomain;
    values.ProxyPort = ProxyPort;
    values.ProxyLogin = ProxyLogin;
    values.ProxyPassword = ProxyPassword;
    values.ProxyEnabled = ProxyEnabled;
    layout.ProxySwitchEnabled = true;
    layout.ProxyControlsEnabled = ProxyEnabled;
    return layout;
}

void TSettingsDraft::Remember(int connectionType, const TShownProviderValues &shown)
{
    switch (connectionType) {
    case TApplicationSettings::ConnectionGmail:
        GmailLogin = shown.Login;
        GmailPassword = shown.Password;
        break;
    case TApplicationSettings::ConnectionSMTP:
        SMTPLogin = shown.Login;
        SMTPPassword = shown.Password;
        SMTPDomain = shown.Domain;
        SMTPPort = shown.Port;
        SMTPUseSSL = shown.UseSSL;
        break;
    case TApplicationSettings::ConnectionExchange:
        ExchangeLogin = shown.Login;
        ExchangePassword = shown.Password;
        ExchangeUrl = shown.Domain;
        break;
    default:
        break;
    }
    if (connectionType != TApplicationSettings::ConnectionGroupWise) {
        ProxyDomain = shown.ProxyDomain;
        ProxyPort = shown.ProxyPort;
        ProxyLogin = shown.ProxyLogin;
        ProxyPassword = shown.ProxyPassword;
        ProxyEnabled = shown.ProxyEnabled;
    }
}

void TSettingsDraft::Save(const TSettingsInput &input)
{
    TApplicationSettings::SetLanguage(input.Language);
    TApplicationSettings::SetSMSGateway(input.Gateway);
    TApplicationSettings::SetAddressBooks(input.AddressBooks);

    TApplicationSettings::SetConnectionType(input.ConnectionType);
    // Read back: "none chosen" (0) reads as the default provider, whose values
    // are then the ones shown.
    const int connectionType = TApplicationSettings::GetConnectionType();
    Remember(connectionType, input.Shown);
    AddNameToEmail = input.AddNameToEmail;

    TApplicationSettings::SetGmailLogin(GmailLogin);
    TApplicationSettings::SetGmailPassword(GmailPassword);
    TApplicationSettings::SetGmailRefreshToken(GmailRefreshToken);
    TApplicationSettings::SetSMTPLogin(SMTPLogin);
    TApplicationSettings::SetSMTPPassword(SMTPPassword);
    TApplicationSettings::SetSMTPDomain(SMTPDomain);
    TApplicationSettings::SetSMTPPort(SMTPPort);
    TApplicationSettings::SetSMTPUseSSL(SMTPUseSSL);

    TApplicationSettings::SetProxyDomain(ProxyDomain);
    TApplicationSettings::SetProxyPort(ProxyPort);
    TApplicationSettings::SetProxyLogin(ProxyLogin);
    TApplicationSettings::SetProxyPassword(ProxyPassword);
    TApplicationSettings::SetProxyEnable(ProxyEnabled);
    TApplicationSettings::SetAddNameToEmail(AddNameToEmail);
    TApplicationSettings::SetExchangeLogin(ExchangeLogin);
    TApplicationSettings::SetExchangePassword(ExchangePassword);
    TApplicationSettings::SetExchangeUrl(ExchangeUrl);
}

int TSettingsDraft::LanguageIndex(const QString &language)
{
    const QString code = language.simplified().remove(u' ').toLower();
    if (code == "de"_L1)
        return 1;
    if (code == "fr"_L1)
        return 2;
    return 0;
}

QString TSettingsDraft::LanguageCode(int index)
{
    switch (index) {
    case 1:
        return u"de"_s;
    case 2:
        return u"fr"_s;
    default:
        return u"en"_s;
    }
}
