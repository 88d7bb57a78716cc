#include "settings/SettingsDraft.h"
#include "settings/ApplicationSettings.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using S = TApplicationSettings;

namespace {

TShownProviderValues Shown(const QString &login, const QString &domain, const QString &proxyDomain)
{
    TShownProviderValues shown;
    shown.Login = login;
    shown.Password = login + u"-pw"_s;
    shown.Domain = domain;
    shown.Port = u"587"_s;
    shown.UseSSL = true;
    shown.ProxyDomain = proxyDomain;
    shown.ProxyPort = u"3128"_s;
    shown.ProxyEnabled = true;
    return shown;
}

} // namespace

TEST(SettingsDraft, EachProviderKeepsItsOwnValues)
{
    TempSettingsStore store;
    S::SetExchangeUrl(u"https://ex.example.com/EWS/Exchange.asmx"_s);
    TSettingsDraft draft;
    draft.LoadFromSettings();

    draft.Remember(S::ConnectionSMTP, Shown(u"smtp-user"_s, u"smtp.example.com"_s, u"proxy"_s));
    const TProviderLayout gmail = draft.Layout(S::ConnectionGmail);
    EXPECT_TRUE(gmail.LoginReadOnly);
    EXPECT_TRUE(gmail.SignInVisible);
    EXPECT_FALSE(gmail.DomainEnabled);
    EXPECT_TRUE(gmail.Values.Domain.isEmpty());
    EXPECT_EQ(gmail.Values.ProxyDomain, u"proxy"_s); // the proxy is shared

    const TProviderLayout smtp = draft.Layout(S::ConnectionSMTP);
    EXPECT_EQ(smtp.Values.Login, u"smtp-user"_s);
    EXPECT_EQ(smtp.Values.Domain, u"smtp.example.com"_s);
    EXPECT_EQ(smtp.Values.Port, u"587"_s);
    EXPECT_TRUE(smtp.Values.UseSSL);
    EXPECT_TRUE(smtp.PortEnabled);

    const TProviderLayout exchange = draft.Layout(S::ConnectionExchange);
    EXPECT_TRUE(exchange.DomainIsUrl);
    EXPECT_FALSE(exchange.PortEnabled);
    EXPECT_EQ(exchange.Values.Domain, u"https://ex.example.com/EWS/Exchange.asmx"_s);

    // GroupWise shows nothing and takes nothing, not even the proxy.
    const TProviderLayout groupWise = draft.Layout(S::ConnectionGroupWise);
    EXPECT_FALSE(groupWise.ProxySwitchEnabled);
    EXPECT_TRUE(groupWise.Values.ProxyDomain.isEmpty());
    draft.Remember(S::ConnectionGroupWise, TShownProviderValues{});
    EXPECT_EQ(draft.ProxyDomain, u"proxy"_s);
}

TEST(SettingsDraft, SaveStoresTheShownProviderAndKeepsTheOthers)
{
    TempSettingsStore store;
    S::SetSMTPDomain(u"old-smtp"_s);
    S::SetExchangeLogin(u"exchange-user"_s);
    S::SetProxyDomain(u"stored-proxy"_s);
    TSettingsDraft draft;
    draft.LoadFromSettings();

    TSettingsInput input;
    input.Language = u"de"_s;
    input.Gateway = u"sms@gw.example.com"_s;
    input.AddressBooks = {u"A"_s, u"B"_s};
    input.ConnectionType = S::ConnectionSMTP;
    input.Shown = Shown(u"user"_s, u"smtp.example.com"_s, u"proxy.example.com"_s);
    input.AddNameToEmail = false;
    draft.Save(input);

    EXPECT_EQ(S::GetLanguage(), u"de"_s);
    EXPECT_EQ(S::GetSMSGateway(), u"sms@gw.example.com"_s);
    EXPECT_EQ(S::GetAddressBooks(), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(S::GetConnectionType(), S::ConnectionSMTP);
    EXPECT_EQ(S::GetSMTPLogin(), u"user"_s);
    EXPECT_EQ(S::GetSMTPPassword(), u"user-pw"_s);
    EXPECT_EQ(S::GetSMTPDomain(), u"smtp.example.com"_s);
    EXPECT_EQ(S::GetSMTPPort(), u"587"_s);
    EXPECT_TRUE(S::GetSMTPUseSSL());
    EXPECT_EQ(S::GetExchangeLogin(), u"exchange-user"_s);
    EXPECT_EQ(S::GetProxyDomain(), u"proxy.example.com"_s);
    EXPECT_EQ(S::GetProxyPort(), u"3128"_s);
    EXPECT_TRUE(S::GetProxyEnable());
    EXPECT_FALSE(S::GetAddNameToEmail());

    // With GroupWise the proxy controls are empty and disabled; the stored
    // proxy stays.
    input.ConnectionType = S::ConnectionGroupWise;
    input.Shown = TShownProviderValues{};
    draft.Save(input);
    EXPECT_EQ(S::GetConnectionType(), S::ConnectionGroupWise);
    EXPECT_EQ(S::GetProxyDomain(), u"proxy.example.com"_s);
    EXPECT_EQ(S::GetSMTPDomain(), u"smtp.example.com"_s);
}

TEST(SettingsDraft, LanguageIndex)
{
    const struct
    {
        QString code;
        int index;
    } cases[] = {{u"en"_s, 0}, {u"de"_s, 1}, {u" FR "_s, 2}, {u"De"_s, 1}, {u"it"_s, 0}, {QString(), 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(TSettingsDraft::LanguageIndex(c.code), c.index) << c.code.toStdString();
        if (c.index > 0) {
            EXPECT_EQ(TSettingsDraft::LanguageCode(c.index), c.code.trimmed().toLower());
        }
    }
    EXPECT_EQ(TSettingsDraft::LanguageCode(-1), u"en"_s);
}
