/*
 * Holds the provider fields the settings window edits and moves them between stored settings, the
 * window's controls and a saved batch. A table pairs each stored key with a pointer to one text or
 * flag member, so loading, lookup by key name and saving all walk the same list. Layout asks the
 * fFieldsOf callback which field names a connection type uses and turns them into enabled controls
 * and shown values; Remember copies shown values back into those fields; Save writes them, with
 * the window's other values, in one batch.
 */
#include "settings/SettingsDraft.h"

#include "common/MailboxAddress.h"
#include "settings/ApplicationSettings.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsBatch.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

using Key = TSettingKey;
using D = TSettingsDraft;

// The draft's fields and the keys they are stored under, in the order the
// window has always saved them. Each field is text or a flag.
struct Field
{
    TSettingKey Key;
    // Each entry sets exactly one of these two member pointers; the other stays null.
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
    {Key::SMTPSender, &D::SMTPSender},
    {Key::ProxyDomain, &D::ProxyDomain},
    {Key::ProxyPort, &D::ProxyPort},
    {Key::ProxyLogin, &D::ProxyLogin},
    {Key::ProxyPassword, &D::ProxyPassword},
    {Key::ProxyEnable, nullptr, &D::ProxyEnabled},
    {Key::AddNameToEmail, nullptr, &D::AddNameToEmail},
    {Key::ExchangeLogin, &D::ExchangeLogin},
    {Key::ExchangePassword, &D::ExchangePassword},
    {Key::ExchangeUrl, &D::ExchangeUrl},
    {Key::MicrosoftLogin, &D::MicrosoftLogin},
    {Key::MicrosoftRefreshToken, &D::MicrosoftRefreshToken},
};

} // namespace

void TSettingsDraft::LoadFromSettings()
{
    // Each field reads its own key through TApplicationSettings, as text or Boolean as its entry
    // says.
    for (const Field &field : kFields) {
        if (field.Text)
            this->*field.Text = TApplicationSettings::ReadText(field.Key);
        else
            this->*field.Flag = TApplicationSettings::ReadBoolean(field.Key);
    }
}

const QString *TSettingsDraft::Text(const QString &name) const
{
    // Names match exactly, case included; a name no entry carries, or one that names a flag, gives
    // null.
    for (const Field &field : kFields)
        if (field.Text && TSettingKeys::Name(field.Key) == name)
            return &(this->*field.Text);
    return nullptr;
}

QString *TSettingsDraft::Text(const QString &name)
{
    // The writable overload reuses the const lookup and drops const from a pointer into this
    // draft.
    return const_cast<QString *>(std::as_const(*this).Text(name));
}

const bool *TSettingsDraft::Flag(const QString &name) const
{
    for (const Field &field : kFields)
        if (field.Flag && TSettingKeys::Name(field.Key) == name)
            return &(this->*field.Flag);
    return nullptr;
}

bool *TSettingsDraft::Flag(const QString &name)
{
    return const_cast<bool *>(std::as_const(*this).Flag(name));
}

TProviderLayout TSettingsDraft::Layout(int connectionType) const
{
    // Without a callback every provider gets default-constructed fields.
    const TProviderFields fields = fFieldsOf ? fFieldsOf(connectionType) : TProviderFields{};
    TProviderLayout layout;
    TShownProviderValues &values = layout.Values;
    auto text = [this](const QString &name) {
        const QString *value = Text(name);
        return value ? *value : QString();
    };
    const bool *useSSL = Flag(fields.UseSSL);

    // A control is enabled only when the provider names a draft field of that type; a name
    // matching nothing disables it and shows empty text.
    layout.LoginEnabled = Text(fields.Login) != nullptr;
    layout.LoginReadOnly = fields.LoginReadOnly;
    layout.PasswordEnabled = Text(fields.Password) != nullptr;
    layout.DomainEnabled = Text(fields.Domain) != nullptr;
    layout.DomainIsUrl = fields.DomainIsUrl;
    layout.PortEnabled = Text(fields.Port) != nullptr;
    layout.UseSSLEnabled = useSSL != nullptr;
    layout.LoginLabelsEnabled = layout.LoginEnabled || layout.PasswordEnabled;
    // The port has its own label; a provider with a URL has no port.
    layout.DomainLabelEnabled = layout.DomainEnabled;
    layout.PortLabelEnabled = layout.PortEnabled;
    layout.SignInVisible = fields.SignIn;
    layout.SenderEnabled = Text(fields.Sender) != nullptr;
    values.Sender = text(fields.Sender);
    values.Login = text(fields.Login);
    values.Password = text(fields.Password);
    values.Domain = text(fields.Domain);
    values.Port = text(fields.Port);
    // A missing SSL flag shows as off.
    values.UseSSL = useSSL && *useSSL;

    // Providers that use no proxy leave the proxy values and the proxy switch at their defaults.
    if (!fields.UsesProxy)
        return layout;
    values.ProxyDomain = ProxyDomain;
    values.ProxyPort = ProxyPort;
    values.ProxyLogin = ProxyLogin;
    values.ProxyPassword = ProxyPassword;
    values.ProxyEnabled = ProxyEnabled;
    layout.ProxySwitchEnabled = true;
    // The proxy controls follow the switch, so with the proxy off they are disabled.
    layout.ProxyControlsEnabled = ProxyEnabled;
    return layout;
}

void TSettingsDraft::Remember(int connectionType, const TShownProviderValues &shown)
{
    const TProviderFields fields = fFieldsOf ? fFieldsOf(connectionType) : TProviderFields{};
    const std::pair<const QString &, const QString &> texts[] = {
        {fields.Login, shown.Login}, {fields.Password, shown.Password}, {fields.Domain, shown.Domain},
        {fields.Port, shown.Port},   {fields.Sender, shown.Sender},
    };
    // A value is kept only where the provider names a field; other shown values are dropped.
    for (const auto &[name, value] : texts)
        if (QString *field = Text(name))
            *field = value;
    if (bool *useSSL = Flag(fields.UseSSL))
        *useSSL = shown.UseSSL;
    if (fields.UsesProxy) {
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
    // The gateway holds an address; a display name would nest inside the
    // recipient text of every request.
    batch.SetText(Key::SMSGateway, AddressOnly(input.Gateway));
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
    // Spaces are removed and case folded, so " D e " becomes "de" and gives 1; any other code
    // gives 0, English.
    const QString code = language.simplified().remove(u' ').toLower();
    if (code == "de"_L1)
        return 1;
    if (code == "fr"_L1)
        return 2;
    return 0;
}

QString TSettingsDraft::LanguageCode(int index)
{
    // Unknown indexes fall back to "en", matching LanguageIndex's default.
    switch (index) {
    case 1:
        return u"de"_s;
    case 2:
        return u"fr"_s;
    default:
        return u"en"_s;
    }
}
