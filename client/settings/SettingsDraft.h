#pragma once

#include "settings/ProviderFields.h"

#include <QString>
#include <QStringList>

#include <functional>

// What the settings window's shared provider controls and its proxy controls
// show at one moment.
struct TShownProviderValues
{
    QString Login;
    QString Password;
    QString Domain; // SMTP server, or the Exchange address
    QString Port;
    QString Sender; // the SMTP sender address; empty: the login
    bool UseSSL = false;

    QString ProxyDomain;
    QString ProxyPort;
    QString ProxyLogin;
    QString ProxyPassword;
    bool ProxyEnabled = false;
};

// How the shared provider controls look for one provider; Values are what
// they show (empty where a control is emptied).
struct TProviderLayout
{
    TShownProviderValues Values;
    bool LoginEnabled = false;
    bool LoginReadOnly = false; // Gmail: the signed-in address, not typed
    bool PasswordEnabled = false;
    bool DomainEnabled = false;
    bool DomainIsUrl = false; // Exchange: label "URL", wide edit
    bool PortEnabled = false;
    bool UseSSLEnabled = false;
    bool LoginLabelsEnabled = false; // "Login" and "Password"
    bool DomainLabelEnabled = false;
    bool PortLabelEnabled = false;
    bool ProxySwitchEnabled = false; // "Enable proxy"
    bool ProxyControlsEnabled = false;
    bool SignInVisible = false;
    bool SenderEnabled = false; // shown only where the provider has one
};

// Everything the settings window saves, read from its controls.
struct TSettingsInput
{
    QString Language; // "en", "de" or "fr"
    QString Gateway;
    QStringList AddressBooks;
    int ConnectionType = 0; // 1..4; 0 when no provider is chosen
    TShownProviderValues Shown;
    bool AddNameToEmail = true;
};

// The settings window's values while they are edited. The provider controls
// are shared by all providers, so the values of the providers not shown are
// kept here: switching the provider back and forth keeps what was typed.
// Which values a provider's controls edit comes from the provider itself
// (its TProviderFields), never from a list of codes here.
class TSettingsDraft
{
public:
    // The fields of a provider code; empty fields for a code without any.
    using TFieldsOf = std::function<TProviderFields(int connectionType)>;

    explicit TSettingsDraft(TFieldsOf fieldsOf) : fFieldsOf(std::move(fieldsOf)) {}

    QString GmailLogin;
    QString GmailPassword;
    QString GmailRefreshToken;
    QString SMTPLogin;
    QString SMTPPassword;
    QString SMTPDomain;
    QString SMTPPort;
    bool SMTPUseSSL = false;
    QString SMTPSender;
    QString ProxyLogin;
    QString ProxyPassword;
    QString ProxyDomain;
    QString ProxyPort;
    bool ProxyEnabled = false;
    bool AddNameToEmail = true;
    QString ExchangeLogin;
    QString ExchangePassword;
    QString ExchangeUrl;
    QString MicrosoftLogin;
    QString MicrosoftRefreshToken;

    // Reads every field from the settings as stored now.
    void LoadFromSettings();

    // The controls of a provider code: the values its fields name, the proxy
    // when it uses one. A provider without fields (the groupware client, an
    // unknown code) leaves every control disabled.
    TProviderLayout Layout(int connectionType) const;

    // Keeps what the controls show for the provider shown: the values its
    // fields name, and the proxy values when it uses a proxy.
    void Remember(int connectionType, const TShownProviderValues &shown);

    // Writes the settings with one replacement of the hive file, in the
    // window's order: language, gateway, address books; the provider, whose
    // shown values are then taken over (none chosen, 0, stands for the default
    // provider); the Gmail and SMTP values; the proxy values and the rest.
    void Save(const TSettingsInput &input);

    // "en" 0, "de" 1, "fr" 2 (ignoring case and blanks), anything else 0.
    static int LanguageIndex(const QString &language);
    static QString LanguageCode(int index);

private:
    QString *Text(const QString &name);
    const QString *Text(const QString &name) const;
    bool *Flag(const QString &name);
    const bool *Flag(const QString &name) const;

    TFieldsOf fFieldsOf;
};
