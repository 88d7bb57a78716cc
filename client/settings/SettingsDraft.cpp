#include "settings/SettingsDraft.h"

#include "settings/ApplicationSettings.h"
#include "settings/SettingsBatch.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Key = TSettingKey;
using D = TSettingsDraft;

// The draft's fields and the keys they are stored under, in the order the
// window has always saved them. Each field is text or a flag.
struct Field
{
    TSettingKey Key;
    QString D::*Text = nullptr;
    bool D::*Flag = nullptr;
};

constexpr Field kFields[] = {
    {Key::GmailLogin, &D::GmailLogin},
    {Key::GmailPassword, &D::GmailPassword},
    {Key::GmailRefreshToken, &D::GmailRefreshToken},
    {Key::SMTPLogin, &D::SMTPLogin},
    {Key::SMTPPassword, &D::SMTPPassword},
    {Key::SMTPDomain, &D::SMTPDomain},
    {Key::SMTPPort, &D::SMTPPort},
    {Key::SMTPUseSSL, nullptr, &D::SMTPUseSSL},
    {Key::ProxyDomain, &D::ProxyDomain},
    {Key::ProxyPort, &D::ProxyPort},
    {Key::ProxyLogin, &D::ProxyLogin},
    {Key::ProxyPassword, &D::ProxyPassword},
    {Key::ProxyEnable, nullptr, &D::ProxyEnabled},
    {Key::AddNameToEmail, nullptr, &D::AddNameToEmail},
    {Key::ExchangeLogin, &D::ExchangeLogin},
    {Key::ExchangePassword, &D::ExchangePassword},
    {Key::ExchangeUrl, &D::ExchangeUrl},
};

} // namespace

void TSettingsDraft::LoadFromSettings()
{
    for (const Field &field : kFields) {
        if (field.Text)
            this->*field.Text = TApplicationSettings::ReadText(field.Key);
        else
            this->*field.Flag = TApplicationSettings::ReadBoolean(field.Key);
    }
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
    TSettingsBatch batch;
    batch.SetText(Key::Language, input.Language);
    batch.SetText(Key::SMSGateway, input.Gateway);
    batch.SetNameList(Key::AddressBooks, input.AddressBooks);
    batch.SetInteger(Key::ConnectionType, input.ConnectionType);
    // "None chosen" (0) is stored as such and reads as the default provider,
    // whose values are then the ones shown.
    Remember(TApplicationSettings::ResolveConnectionType(input.ConnectionType), input.Shown);
    AddNameToEmail = input.AddNameToEmail;

    for (const Field &field : kFields) {
        if (field.Text)
            batch.SetText(field.Key, this->*field.Text);
        else
            batch.SetBoolean(field.Key, this->*field.Flag);
    }
    batch.Commit();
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
