/*
 * Tests TSettingsDraft, which keeps the values of several providers while the settings window
 * shows one: Remember takes the shown fields for a provider, Layout gives the controls and values
 * to show for another, and Save writes everything through TApplicationSettings. Drafts are built
 * with RegistryFields, so provider fields come from TProviderRegistry, and each test calls
 * LoadFromSettings after seeding the store and before using the draft. FileReplacements watches
 * the hive's folder with inotify to count how often Save puts the user hive file in place.
 * LanguageIndex and LanguageCode map language codes to list positions and back.
 */
#include "settings/SettingsDraft.h"

#include "registry/Registry.h"
#include "session/ProviderRegistry.h"
#include "settings/ApplicationSettings.h"
#include "support/TempSettingsStore.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using S = TApplicationSettings;
using D = TSettingsDraft;

namespace {

// The password is the login plus "-pw", so a later check can tell whose password was saved; port,
// SSL and proxy values are fixed.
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

// Counts how often a file is put in place in its folder: created, or renamed
// over the old one. The kernel queues the events as the calls happen, so a
// count taken after a call is complete without waiting.
class FileReplacements
{
public:
    // The watch is on the folder, since creating and renaming a file are events of its folder;
    // Count keeps only events carrying this file's name.
    explicit FileReplacements(const QString &filePath)
        : fName(QFileInfo(filePath).fileName().toLocal8Bit()), fFd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        const QByteArray dir = QFileInfo(filePath).absolutePath().toLocal8Bit();
        // False if inotify_init1 or the watch failed; the test asserts it before relying on Count.
        fWatching = fFd >= 0 && inotify_add_watch(fFd, dir.constData(), IN_CREATE | IN_MOVED_TO) >= 0;
    }
    ~FileReplacements()
    {
        if (fFd >= 0)
            close(fFd);
    }
    FileReplacements(const FileReplacements &) = delete;
    FileReplacements &operator=(const FileReplacements &) = delete;

    bool Watching() const { return fWatching; }

    int Count()
    {
        // The alignment lets the start of the buffer, and each record in it, be read as an
        // inotify_event.
        alignas(inotify_event) char buffer[4096];
        ssize_t length;
        // The descriptor is non-blocking, so read returns -1 once the queue is empty and the loop
        // ends instead of waiting; fCount keeps adding up across calls.
        while ((length = read(fFd, buffer, sizeof buffer)) > 0) {
            for (ssize_t offset = 0; offset < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
                // Events without a name have len 0 and are skipped; the name is padded with zero
                // bytes, and comparing with a QByteArray stops at the first of them.
                if (event->len > 0 && fName == event->name)
                    ++fCount;
                // Each record is a fixed header followed by len bytes of name, so this steps to
                // the next record.
                offset += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return fCount;
    }

private:
    QByteArray fName;
    int fFd;
    bool fWatching = false;
    int fCount = 0;
};

// The fields the program's providers declare.
TProviderFields RegistryFields(int code)
{
    // An unknown code gives empty fields instead of dereferencing a null pointer.
    const TProviderInfo *provider = TProviderRegistry::Find(code);
    return provider ? provider->Fields : TProviderFields{};
}

} // namespace

TEST(SettingsDraft, EachProviderKeepsItsOwnValues)
{
    TempSettingsStore store;
    S::SetExchangeUrl(u"https://ex.example.com/EWS/Exchange.asmx"_s);
    TSettingsDraft draft(&RegistryFields);
    draft.LoadFromSettings();

    // Only SMTP's values are remembered; Gmail's layout then shows its own empty domain but the
    // shared proxy.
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

    // Exchange shows its URL in the domain field with the port disabled; the URL is the one loaded
    // from the settings.
    const TProviderLayout exchange = draft.Layout(S::ConnectionExchange);
    EXPECT_TRUE(exchange.DomainIsUrl);
    EXPECT_FALSE(exchange.PortEnabled);
    EXPECT_EQ(exchange.Values.Domain, u"https://ex.example.com/EWS/Exchange.asmx"_s);

    // GroupWise shows nothing and takes nothing, not even the proxy.
    const TProviderLayout groupWise = draft.Layout(S::ConnectionGroupWise);
    EXPECT_FALSE(groupWise.ProxySwitchEnabled);
    EXPECT_TRUE(groupWise.Values.ProxyDomain.isEmpty());
    // Remembering GroupWise's empty values leaves the draft's proxy as it was, since GroupWise
    // takes no proxy.
    draft.Remember(S::ConnectionGroupWise, TShownProviderValues{});
    EXPECT_EQ(draft.ProxyDomain, u"proxy"_s);
}

TEST(SettingsDraft, SaveStoresTheShownProviderAndKeepsTheOthers)
{
    TempSettingsStore store;
    S::SetSMTPDomain(u"old-smtp"_s);
    S::SetExchangeLogin(u"exchange-user"_s);
    S::SetProxyDomain(u"stored-proxy"_s);
    TSettingsDraft draft(&RegistryFields);
    draft.LoadFromSettings();

    TSettingsInput input;
    input.Language = u"de"_s;
    input.Gateway = u"sms@gw.example.com"_s;
    input.AddressBooks = {u"A"_s, u"B"_s};
    input.ConnectionType = S::ConnectionSMTP;
    input.Shown = Shown(u"user"_s, u"smtp.example.com"_s, u"proxy.example.com"_s);
    input.AddNameToEmail = false;
    // Save writes the shown fields as SMTP's and as the shared proxy, and leaves the Exchange
    // login stored earlier as it was.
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
    // Empty shown values for GroupWise: after this save the proxy and SMTP domain stored by the
    // first save remain.
    input.Shown = TShownProviderValues{};
    draft.Save(input);
    EXPECT_EQ(S::GetConnectionType(), S::ConnectionGroupWise);
    EXPECT_EQ(S::GetProxyDomain(), u"proxy.example.com"_s);
    EXPECT_EQ(S::GetSMTPDomain(), u"smtp.example.com"_s);
}

TEST(SettingsDraft, SaveReplacesTheHiveOnceAndEveryValueLands)
{
    TempSettingsStore store;
    // Writing first makes the user hive file exist before the watch starts.
    ASSERT_TRUE(S::SetExchangeUrl(u"https://ex.example.com/EWS/Exchange.asmx"_s)); // the hive exists
    TSettingsDraft draft(&RegistryFields);
    draft.LoadFromSettings();
    draft.Remember(S::ConnectionSMTP, Shown(u"smtp-user"_s, u"smtp.example.com"_s, u"proxy.example.com"_s));
    draft.GmailRefreshToken = u"refresh-token"_s;
    draft.ExchangeLogin = u"exchange-user"_s;
    draft.ExchangePassword = u"exchange-pw"_s;

    TSettingsInput input;
    input.Language = u"fr"_s;
    input.Gateway = u"sms@gw.example.com"_s;
    input.AddressBooks = {u"Contacts"_s};
    input.ConnectionType = 0; // none chosen: the default provider (Gmail here) takes the shown values
    input.Shown = Shown(u"someone@gmail.example"_s, QString(), u"proxy2.example.com"_s);
    input.AddNameToEmail = false;

    // Watching starts after the draft is filled, so only what Save does to the file is counted.
    FileReplacements replacements(store.UserHiveFile());
    ASSERT_TRUE(replacements.Watching());
    draft.Save(input);
    // Exactly one replacement: every value of the save reaches the hive in a single write, not one
    // per setting.
    EXPECT_EQ(replacements.Count(), 1);

    EXPECT_EQ(draft.GmailLogin, u"someone@gmail.example"_s);
    EXPECT_EQ(draft.ProxyDomain, u"proxy2.example.com"_s);
    // The hive keeps the raw "0" while the getter reports Gmail for it.
    EXPECT_EQ(ReadRegistryString(RegistryRoot::CurrentUser, S::SettingsKey, u"ConnectionType"_s, {}), u"0"_s);
    EXPECT_EQ(S::GetConnectionType(), S::ConnectionGmail);
    EXPECT_EQ(S::GetLanguage(), u"fr"_s);
    EXPECT_EQ(S::GetSMSGateway(), u"sms@gw.example.com"_s);
    EXPECT_EQ(S::GetAddressBooks(), QStringList{u"Contacts"_s});

    // A second draft loaded from the saved store must match the first field by field; the member
    // pointers let one loop compare all text fields.
    TSettingsDraft saved(&RegistryFields);
    saved.LoadFromSettings();
    const QString D::*texts[] = {&D::GmailLogin,       &D::GmailPassword, &D::GmailRefreshToken, &D::SMTPLogin,
                                 &D::SMTPPassword,     &D::SMTPDomain,    &D::SMTPPort,          &D::ProxyLogin,
                                 &D::ProxyPassword,    &D::ProxyDomain,   &D::ProxyPort,         &D::ExchangeLogin,
                                 &D::ExchangePassword, &D::ExchangeUrl};
    for (const QString D::*text : texts)
        EXPECT_EQ(saved.*text, draft.*text) << qPrintable(draft.*text);
    EXPECT_EQ(saved.SMTPUseSSL, draft.SMTPUseSSL);
    EXPECT_EQ(saved.ProxyEnabled, draft.ProxyEnabled);
    EXPECT_FALSE(saved.AddNameToEmail);
}

// Codes are trimmed and compared without case; unknown and empty codes give 0, the position of
// "en", and LanguageCode(-1) also gives "en".
TEST(SettingsDraft, LanguageIndex)
{
    const struct
    {
        QString code;
        int index;
    } cases[] = {{u"en"_s, 0}, {u"de"_s, 1}, {u" FR "_s, 2}, {u"De"_s, 1}, {u"it"_s, 0}, {QString(), 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(TSettingsDraft::LanguageIndex(c.code), c.index) << c.code.toStdString();
        // Index 0 is skipped because "en", "it" and the empty code all map there, so it cannot
        // give each of them back.
        if (c.index > 0) {
            EXPECT_EQ(TSettingsDraft::LanguageCode(c.index), c.code.trimmed().toLower());
        }
    }
    EXPECT_EQ(TSettingsDraft::LanguageCode(-1), u"en"_s);
}
