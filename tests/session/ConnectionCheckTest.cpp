/*
 * Tests TConnectionCheck. It runs a list of steps for the configured provider, such as settings,
 * dns, tcp, tls, login, mailbox and gateway. The first failed step is followed only by Skipped
 * steps. Each test starts local fake servers (SMTP, EWS, Microsoft, Google, a proxy) with
 * generated certificates and writes the settings into a temporary store. It then asserts which
 * step failed and what its detail says. It also asserts that no password or token appears in any
 * detail and that nothing is sent or created.
 */
#include "session/ConnectionCheck.h"

#include "common/ProviderCode.h"
#include "registry/Registry.h"
#include "settings/ApplicationSettings.h"
#include "settings/SettingsBatch.h"
#include "support/EwsAnswers.h"
#include "support/ExtraCaFile.h"
#include "support/FakeEwsServer.h"
#include "support/FakeGoogleServer.h"
#include "support/FakeMicrosoftServer.h"
#include "support/SmtpTestServer.h"
#include "support/TempSettingsStore.h"
#include "support/TinyProxy.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

using namespace Qt::Literals::StringLiterals;
using S = TApplicationSettings;

// Lets gtest show QString values as quoted text in failure output.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The one password both the fake servers and the settings use; each test checks it never appears
// in any detail.
const QString kPassword = u"s3cret-pass"_s;

// "id:status" per step, and every detail, for a failure message.
QString Summary(const QList<TCheckStep> &steps)
{
    // Used only to explain a failed expectation, one line per step.
    QStringList parts;
    for (const TCheckStep &step : steps)
        parts.append(step.Id + u':' + TConnectionCheck::StatusName(step.Status) + u" (" + step.Detail + u')');
    return parts.join(u"\n"_s);
}

// Returns a pointer into steps, valid only while that list lives, or null when no step has the id;
// several callers dereference it directly, relying on the id existing.
const TCheckStep *Step(const QList<TCheckStep> &steps, const QString &id)
{
    for (const TCheckStep &step : steps)
        if (step.Id == id)
            return &step;
    return nullptr;
}

// The first step that failed ("" when none) and that every step after it
// was skipped.
QString FirstFailure(const QList<TCheckStep> &steps)
{
    // Steps before the failure are not checked. With no failure the result is an empty QString,
    // which equals the empty failure in the case tables.
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (steps[i].Status != TCheckStatus::Failed)
            continue;
        // Each call thus also asserts that the check stops at its first failure.
        for (qsizetype j = i + 1; j < steps.size(); ++j)
            EXPECT_EQ(steps[j].Status, TCheckStatus::Skipped) << qPrintable(steps[j].Id);
        return steps[i].Id;
    }
    return {};
}

class ConnectionCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Two certificates: the default one and, in a subfolder, one made out for other.example,
        // which lets a case serve a name that is not 127.0.0.1.
        ASSERT_TRUE(SmtpTestServer::MakeCertificate(certDir.path(), &cert, &key));
        ASSERT_TRUE(QDir().mkpath(certDir.path() + u"/other"_s));
        ASSERT_TRUE(SmtpTestServer::MakeCertificate(certDir.path() + u"/other"_s, &otherCert, &otherKey,
                                                    u"DNS:other.example"_s));
        // A valid gateway address, so the gateway step passes unless a case changes it.
        S::SetSMSGateway(u"sms@gateway.example"_s);
    }

    void UseSmtp(quint16 port, bool ssl = false, const QString &password = kPassword)
    {
        S::SetConnectionType(static_cast<int>(TProviderCode::SMTP));
        S::SetSMTPDomain(u"127.0.0.1"_s);
        S::SetSMTPPort(QString::number(port));
        S::SetSMTPUseSSL(ssl);
        S::SetSMTPLogin(u"ann"_s);
        S::SetSMTPPassword(password);
    }

    TempSettingsStore store;
    QTemporaryDir certDir;
    QString cert, key, otherCert, otherKey;
};

} // namespace

TEST_F(ConnectionCheckTest, SmtpStopsAtTheFailingStepAndNeverSendsMail)
{
    const SmtpTestServer::Options startTls{.Auth = {u"PLAIN"_s},
                                           .User = u"ann"_s,
                                           .Password = kPassword,
                                           .StartTls = true,
                                           .CertFile = cert,
                                           .KeyFile = key};
    // The variants are copies of the STARTTLS options: implicit TLS, no TLS at all, and the
    // certificate made out for another name.
    SmtpTestServer::Options implicitTls = startTls;
    implicitTls.StartTls = false;
    implicitTls.ImplicitTls = true;
    SmtpTestServer::Options clear = startTls;
    clear.StartTls = false;
    SmtpTestServer::Options otherName = startTls;
    otherName.CertFile = otherCert;
    otherName.KeyFile = otherKey;

    const struct
    {
        const char *name;
        SmtpTestServer::Options server;
        bool trusted;
        bool ssl;
        QString password;
        // Run after UseSmtp and the gateway reset, so it overrides them for one case only.
        std::function<void()> change; // settings changed after the defaults
        QString failure;              // the failed step; empty: all passed
        QStringList words;            // in the failed step's detail (or tls's when all passed)
    } cases[] = {
        {"all good with STARTTLS", startTls, true, false, kPassword, {}, {}, {u"valid and trusted"_s}},
        {"all good with implicit TLS", implicitTls, true, true, kPassword, {}, {}, {u"valid and trusted"_s}},
        {"no STARTTLS: the log-in would go in clear",
         clear,
         true,
         false,
         kPassword,
         {},
         {},
         {u"offers no STARTTLS"_s, u"unencrypted"_s}},
        {"missing server",
         startTls,
         true,
         false,
         kPassword,
         [] { S::SetSMTPDomain({}); },
         u"settings"_s,
         {u"SMTP server is not set: enter it in Settings"_s}},
        {"invalid port",
         startTls,
         true,
         false,
         kPassword,
         [] { S::SetSMTPPort(u"70000"_s); },
         u"settings"_s,
         {u"70000"_s}},
        {"a server name that is none",
         startTls,
         true,
         false,
         kPassword,
         [] { S::SetSMTPDomain(u"mail server/x"_s); },
         u"dns"_s,
         {u"\"mail server/x\" is not a server name: correct it in Settings."_s}},
        {"closed port",
         startTls,
         true,
         false,
         kPassword,
         [] { S::SetSMTPPort(u"1"_s); },
         u"tcp"_s,
         {u"refused the connection"_s}},
        {"untrusted certificate",
         startTls,
         false,
         false,
         kPassword,
         {},
         u"tls"_s,
         {u"was refused"_s, u"localhost"_s, u"It is made out for 127.0.0.1"_s, u"valid from"_s,
          u"Trusted: the system's certificates."_s}},
        {"certificate for another host",
         otherName,
         true,
         false,
         kPassword,
         {},
         u"tls"_s,
         {u"It is not made out for 127.0.0.1"_s}},
        {"wrong password",
         startTls,
         true,
         false,
         u"wrong-password"_s,
         {},
         u"login"_s,
         {u"refused the log-in"_s, u"Check the login and password in Settings."_s}},
        {"gateway without a domain",
         startTls,
         true,
         false,
         kPassword,
         [] {
             // Only a hand-edited hive holds such a value: the setters refuse it.
             WriteRegistryString(RegistryRoot::CurrentUser, S::SettingsKey, u"SMSGateway"_s, u"sms@"_s);
         },
         u"gateway"_s,
         {u"\"sms@\" is not an e-mail address: the part after @ is missing"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts its own server, so its port and options do not carry over.
        SmtpTestServer server(c.server);
        ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
        // With an empty path no extra certificate is trusted, which yields the "untrusted
        // certificate" failure.
        const ExtraCaFile trust(c.trusted ? cert : QString());
        // Both certificates are trusted where the case trusts any.
        UseSmtp(server.Port(), c.ssl, c.password);
        // The gateway case writes a bad value straight into the registry, and the store persists
        // across cases, so the valid gateway is set again before each change.
        S::SetSMSGateway(u"sms@gateway.example"_s);
        if (c.change)
            c.change();
        QList<TCheckStep> reported;
        // A null cancel flag means the run cannot be cancelled; the callback records each step as
        // it is reported.
        const QList<TCheckStep> steps =
            TConnectionCheck().Run(nullptr, [&](const TCheckStep &step) { reported.append(step); });

        EXPECT_EQ(FirstFailure(steps), c.failure) << qPrintable(Summary(steps));
        // Every step, including those skipped, reaches the callback exactly once.
        EXPECT_EQ(reported.size(), steps.size());
        // When every step passed, the tls step's detail is the one the words must appear in.
        const TCheckStep *shown = Step(steps, c.failure.isEmpty() ? u"tls"_s : c.failure);
        ASSERT_NE(shown, nullptr);
        for (const QString &word : c.words)
            EXPECT_TRUE(shown->Detail.contains(word)) << qPrintable(shown->Detail) << " lacks " << qPrintable(word);
        // An SMTP setup passes with login Ok while mailbox is Skipped, so Skipped never counts as
        // a failure.
        if (c.failure.isEmpty()) {
            EXPECT_EQ(Step(steps, u"login"_s)->Status, TCheckStatus::Ok);
            EXPECT_EQ(Step(steps, u"mailbox"_s)->Status, TCheckStatus::Skipped);
        }
        // In the wrong-password case it is the wrong password that must not appear.
        for (const TCheckStep &step : steps)
            EXPECT_FALSE(step.Detail.contains(c.password)) << qPrintable(step.Detail);
        // No case, passing or failing, delivers mail to the server.
        EXPECT_TRUE(server.Mails().isEmpty());
    }
}

TEST_F(ConnectionCheckTest, SmtpWithoutLoginSkipsTheLogInAsNotApplicable)
{
    // The server offers no log-in mechanism, and login and password are emptied, so the check
    // should not try to log in.
    SmtpTestServer server(SmtpTestServer::Options{.Auth = {}});
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
    UseSmtp(server.Port());
    S::SetSMTPLogin({});
    S::SetSMTPPassword({});
    const QList<TCheckStep> steps = TConnectionCheck().Run();
    // Passed still holds with the login step Skipped; the tls detail says no log-in was made.
    EXPECT_TRUE(TConnectionCheck::Passed(steps)) << qPrintable(Summary(steps));
    EXPECT_EQ(Step(steps, u"login"_s)->Status, TCheckStatus::Skipped);
    EXPECT_TRUE(Step(steps, u"tls"_s)->Detail.contains(u"no log-in"_s)) << qPrintable(Step(steps, u"tls"_s)->Detail);
    EXPECT_TRUE(server.Mails().isEmpty());
}

TEST_F(ConnectionCheckTest, SmtpThroughTheProxyNamesTheProxysRefusals)
{
    SmtpTestServer server(SmtpTestServer::Options{.Auth = {u"PLAIN"_s}, .User = u"ann"_s, .Password = kPassword});
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
    const struct
    {
        const char *name;
        quint16 tunnelPort; // the one port the proxy lets through; 0: the server's
        QString proxyPassword;
        QString failure;
        QString words;
    } cases[] = {
        {"all good", 0, u"proxy-pass"_s, {}, u"through the proxy 127.0.0.1"_s},
        {"the proxy does not let the port through", 1, u"proxy-pass"_s, u"tcp"_s, u"The proxy refused"_s},
        {"wrong proxy password", 0, u"wrong-proxy-pass"_s, u"tcp"_s, u"check the proxy login and password"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The proxy tunnels to just one port and takes only proxy-user with proxy-pass; a tunnel
        // port of 1 makes it refuse the server's port.
        TinyProxy proxy(c.tunnelPort == 0 ? server.Port() : c.tunnelPort, u"proxy-user"_s, u"proxy-pass"_s);
        ASSERT_TRUE(proxy.Start()) << qPrintable(proxy.Error());
        UseSmtp(server.Port());
        // Proxy refusals show up at the tcp step, with a detail naming the proxy rather than the
        // server.
        S::SetProxyEnable(true);
        S::SetProxyDomain(u"127.0.0.1"_s);
        S::SetProxyPort(QString::number(proxy.Port()));
        S::SetProxyLogin(u"proxy-user"_s);
        S::SetProxyPassword(c.proxyPassword);

        const QList<TCheckStep> steps = TConnectionCheck().Run();
        EXPECT_EQ(FirstFailure(steps), c.failure) << qPrintable(Summary(steps));
        // On success the tcp detail says the connection went through the proxy at 127.0.0.1.
        EXPECT_TRUE(Step(steps, c.failure.isEmpty() ? u"tcp"_s : c.failure)->Detail.contains(c.words))
            << qPrintable(Summary(steps));
        // Neither the right nor the wrong proxy password may appear in a detail.
        for (const TCheckStep &step : steps)
            EXPECT_FALSE(step.Detail.contains(c.proxyPassword)) << qPrintable(step.Detail);
        EXPECT_TRUE(server.Mails().isEmpty());
    }
}

TEST_F(ConnectionCheckTest, CancelStopsAServerThatNeverAnswers)
{
    // The silent server accepts the connection but never answers, so tcp passes and the check then
    // waits in tls.
    SmtpTestServer server(SmtpTestServer::Options{.Silent = true});
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
    UseSmtp(server.Port());
    std::atomic<bool> cancel = false;
    std::thread canceller;
    // As soon as tcp is reported, another thread sets the flag, so the check must notice the
    // cancel while it waits on the server.
    const QList<TCheckStep> steps = TConnectionCheck().Run(&cancel, [&](const TCheckStep &step) {
        if (step.Id == "tcp"_L1)
            canceller = std::thread([&cancel] { cancel = true; });
    });
    // The thread is joined after Run returns, so it has ended before cancel and steps go out of
    // scope.
    canceller.join();
    // Cancelling is reported as a tls failure with a fixed detail, and every later step is
    // skipped.
    EXPECT_EQ(FirstFailure(steps), u"tls"_s) << qPrintable(Summary(steps));
    EXPECT_EQ(Step(steps, u"tls"_s)->Detail, u"The operation was cancelled."_s);
}

TEST_F(ConnectionCheckTest, ExchangeChecksTheLogInAndTheDraftsFolder)
{
    const struct
    {
        const char *name;
        QString password;
        bool draftsRefused;
        // A blank URL counts as missing, and an ftp URL is rejected as no web address; both fail
        // at settings.
        QString url; // empty: the fake's
        QString failure;
        QString words;
    } cases[] = {
        {"all good", kPassword, false, {}, {}, {}},
        {"wrong password", u"wrong-password"_s, false, {}, u"login"_s, u"(HTTP 401)"_s},
        {"drafts refused", kPassword, true, {}, u"mailbox"_s, u"drafts folder: Access is denied."_s},
        {"missing address", kPassword, false, u" "_s, u"settings"_s, u"Exchange URL"_s},
        {"not a web address", kPassword, false, u"ftp://exchange.example/EWS"_s, u"settings"_s,
         u"is not a web address"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Fake EWS over TLS with the generated certificate, taking only ann with kPassword.
        FakeEwsServer server({.Tls = true, .CertFile = cert, .KeyFile = key, .User = u"ann"_s, .Password = kPassword});
        // The counter is fresh for each case because each case builds a new server.
        int getFolders = 0;
        const bool refuse = c.draftsRefused;
        server.On(u"GetFolder"_s, [&getFolders, refuse](const FakeEwsServer::Request &) {
            // The connection test opens the inbox first, then the check opens the drafts.
            if (++getFolders > 1)
                return FakeEwsServer::Xml(
                    refuse ? EwsAnswers::Error(u"GetFolder"_s, u"ErrorAccessDenied"_s, u"Access is denied."_s)
                           : EwsAnswers::GetFolderDrafts());
            return FakeEwsServer::Xml(EwsAnswers::GetFolderOk());
        });
        ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
        // Trusts the generated certificate for the whole case, so TLS to the fake succeeds.
        const ExtraCaFile trust(cert);
        S::SetConnectionType(static_cast<int>(TProviderCode::Exchange));
        S::SetExchangeLogin(u"ann"_s);
        S::SetExchangePassword(c.password);
        S::SetExchangeUrl(c.url.isEmpty() ? server.Url() : c.url);

        const QList<TCheckStep> steps = TConnectionCheck().Run();
        EXPECT_EQ(FirstFailure(steps), c.failure) << qPrintable(Summary(steps));
        if (!c.failure.isEmpty()) {
            EXPECT_TRUE(Step(steps, c.failure)->Detail.contains(c.words)) << qPrintable(Summary(steps));
        } else {
            EXPECT_EQ(Step(steps, u"tls"_s)->Status, TCheckStatus::Ok);
        }
        for (const TCheckStep &step : steps)
            EXPECT_FALSE(step.Detail.contains(c.password)) << qPrintable(step.Detail);
        // The check must create no item in the mailbox.
        EXPECT_TRUE(server.Requests(u"CreateItem"_s).isEmpty());
    }
}

TEST_F(ConnectionCheckTest, MicrosoftChecksTheTokenRefreshAndGraph)
{
    const struct
    {
        const char *name;
        bool registered;
        QString refreshToken; // empty: the fake's
        bool graphRefuses;
        QString failure;
        QString words;
    } cases[] = {
        {"all good", true, {}, false, {}, {}},
        {"no registration on this machine", false, {}, false, u"settings"_s, u"config set --machine"_s},
        {"refused refresh token", true, u"0.revoked"_s, false, u"login"_s, u"refused the stored sign-in"_s},
        {"Graph refuses the token", true, {}, true, u"mailbox"_s, u"(HTTP 401)"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeMicrosoftServer fake;
        ASSERT_TRUE(fake.Start());
        // When the fake refuses every token, Graph answers HTTP 401, so the token refresh succeeds
        // and the failure appears at mailbox.
        fake.RefuseAllTokens = c.graphRefuses;
        // The authority, Graph URL and client id are machine-wide settings; an empty authority and
        // client id mean the app is not registered, which fails at settings with a hint to set
        // them machine-wide.
        TSettingsBatch machine(RegistryRoot::LocalMachine);
        machine.SetFromText(TSettingKey::MicrosoftAuthority, c.registered ? fake.Authority() : QString());
        machine.SetFromText(TSettingKey::MicrosoftGraphUrl, fake.GraphUrl());
        machine.SetFromText(TSettingKey::MicrosoftClientId, c.registered ? fake.ClientId : QString());
        ASSERT_TRUE(machine.Commit());
        // The refresh-token case stores a token the fake refuses, so the login step fails.
        const QString refreshToken = c.refreshToken.isEmpty() ? fake.RefreshToken : c.refreshToken;
        TSettingsBatch user;
        user.SetText(TSettingKey::MicrosoftLogin, fake.Email);
        user.SetText(TSettingKey::MicrosoftRefreshToken, refreshToken);
        ASSERT_TRUE(user.Commit());
        S::SetConnectionType(static_cast<int>(TProviderCode::Microsoft365));

        const QList<TCheckStep> steps = TConnectionCheck().Run();
        EXPECT_EQ(FirstFailure(steps), c.failure) << qPrintable(Summary(steps));
        if (!c.failure.isEmpty()) {
            EXPECT_TRUE(Step(steps, c.failure)->Detail.contains(c.words)) << qPrintable(Summary(steps));
        } else {
            // On success the mailbox detail names the signed-in address.
            EXPECT_TRUE(Step(steps, u"mailbox"_s)->Detail.contains(fake.Email));
        }
        // Neither the stored refresh token nor the access token the fake hands out may appear in a
        // detail.
        for (const TCheckStep &step : steps) {
            EXPECT_FALSE(step.Detail.contains(refreshToken)) << qPrintable(step.Detail);
            EXPECT_FALSE(step.Detail.contains(fake.AccessToken())) << qPrintable(step.Detail);
        }
        // The check must never call Graph's sendMail.
        EXPECT_TRUE(fake.Server().Requests(u"/v1.0/me/sendMail"_s).isEmpty());
    }
}

TEST_F(ConnectionCheckTest, GmailChecksTheTokenRefreshAndTheSmtpLogInWithIt)
{
    const struct
    {
        const char *name;
        bool credentials;
        QString smtpToken; // the token the SMTP server takes; empty: the fake's
        QString failure;
        QString words;
    } cases[] = {
        {"all good", true, {}, {}, {}},
        {"no client credentials on this machine", false, {}, u"settings"_s, u"config set --machine"_s},
        {"SMTP refuses the token", true, u"ya29.other"_s, u"mailbox"_s, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeGoogleServer fake;
        ASSERT_TRUE(fake.Start());
        const ExtraCaFile trust(cert);
        // The SMTP server takes only XOAUTH2 over implicit TLS for the fake's address with one
        // token; another token there makes it refuse the log-in, which is reported at mailbox.
        SmtpTestServer smtp(SmtpTestServer::Options{.Auth = {u"XOAUTH2"_s},
                                                    .User = fake.Email,
                                                    .Token = c.smtpToken.isEmpty() ? fake.AccessToken : c.smtpToken,
                                                    .ImplicitTls = true,
                                                    .CertFile = cert,
                                                    .KeyFile = key});
        ASSERT_TRUE(smtp.Start()) << qPrintable(smtp.Error());
        TSettingsBatch machine(RegistryRoot::LocalMachine);
        // All three Google base URLs point at the one fake.
        for (const TSettingKey k :
             {TSettingKey::GoogleAccountsUrl, TSettingKey::GoogleApiUrl, TSettingKey::GooglePeopleUrl})
            machine.SetFromText(k, fake.BaseUrl());
        // Empty client id and secret mean no client credentials, which fail at settings.
        machine.SetFromText(TSettingKey::GoogleClientId, c.credentials ? fake.ClientId : QString());
        machine.SetFromText(TSettingKey::GoogleClientSecret, c.credentials ? fake.ClientSecret : QString());
        // The mail server setting holds host and port, here the local SMTP server.
        machine.SetFromText(TSettingKey::GoogleMailServer, u"127.0.0.1:%1"_s.arg(smtp.Port()));
        ASSERT_TRUE(machine.Commit());
        S::SetGmailLogin(fake.Email);
        S::SetGmailRefreshToken(fake.RefreshToken);
        S::SetConnectionType(static_cast<int>(TProviderCode::Gmail));

        const QList<TCheckStep> steps = TConnectionCheck().Run();
        EXPECT_EQ(FirstFailure(steps), c.failure) << qPrintable(Summary(steps));
        if (!c.failure.isEmpty()) {
            // The mailbox case gives no words, and an empty string is contained in any detail, so
            // only the step id is checked there.
            EXPECT_TRUE(Step(steps, c.failure)->Detail.contains(c.words)) << qPrintable(Summary(steps));
        }
        // The refresh token, the access token and the client secret must all stay out of the
        // details.
        for (const TCheckStep &step : steps) {
            EXPECT_FALSE(step.Detail.contains(fake.RefreshToken)) << qPrintable(step.Detail);
            EXPECT_FALSE(step.Detail.contains(fake.AccessToken)) << qPrintable(step.Detail);
            EXPECT_FALSE(step.Detail.contains(fake.ClientSecret)) << qPrintable(step.Detail);
        }
        EXPECT_TRUE(smtp.Mails().isEmpty());
    }
}

TEST_F(ConnectionCheckTest, GroupWareAndUnknownProvidersFailAtTheSettings)
{
    for (const int code : {static_cast<int>(TProviderCode::GroupWise), 99}) {
        // The unknown code 99 and GroupWise both fail at settings, and the full list of steps is
        // still returned, the rest skipped.
        const QList<TCheckStep> steps = TConnectionCheck(code).Run();
        EXPECT_EQ(FirstFailure(steps), u"settings"_s) << qPrintable(Summary(steps));
        EXPECT_EQ(steps.size(), TConnectionCheck::StepIds().size());
    }
    // GroupWise's settings detail says the provider cannot be used on this platform.
    EXPECT_TRUE(TConnectionCheck(static_cast<int>(TProviderCode::GroupWise))
                    .Run()
                    .first()
                    .Detail.contains(u"not available on this platform"_s));
}

// Before the user chose a provider the check says so, not what the default
// reading (Gmail) lacks; an administrator's Google preset makes Gmail the
// provider meant.
TEST_F(ConnectionCheckTest, NothingChosenYetIsSaidAtTheSettings)
{
    // A fresh store holds no chosen provider, so the first step fails with that explanation.
    const QList<TCheckStep> steps = TConnectionCheck().Run();
    EXPECT_EQ(FirstFailure(steps), u"settings"_s) << qPrintable(Summary(steps));
    EXPECT_TRUE(steps.first().Detail.startsWith(u"No provider is chosen yet"_s)) << qPrintable(steps.first().Detail);

    TSettingsBatch machine(RegistryRoot::LocalMachine);
    machine.SetFromText(TSettingKey::GoogleClientId, u"id.apps.example"_s);
    machine.SetFromText(TSettingKey::GoogleClientSecret, u"secret"_s);
    ASSERT_TRUE(machine.Commit());
    // A new check built after the commit sees the preset and reports Gmail, though no connection
    // type was set.
    EXPECT_EQ(TConnectionCheck().ProviderCode(), static_cast<int>(TProviderCode::Gmail));
}

TEST_F(ConnectionCheckTest, ReportNamesVersionProviderAndEveryStep)
{
    // Report is built from given steps without running a check.
    const QList<TCheckStep> steps{{u"settings"_s, u"Settings"_s, TCheckStatus::Ok, u"SMTP server x port 25."_s},
                                  {u"dns"_s, u"Server name"_s, TCheckStatus::Failed, u"x cannot be resolved"_s}};
    const QString report = TConnectionCheck::Report(static_cast<int>(TProviderCode::SMTP), steps);
    EXPECT_TRUE(report.contains(QStringLiteral(PAGORA_VERSION))) << qPrintable(report);
    EXPECT_TRUE(report.contains(u"Provider: SMTP"_s)) << qPrintable(report);
    // Each step becomes one line: id, lower-case status name and detail, separated by tabs; the
    // report also holds the version and the provider's name.
    EXPECT_TRUE(report.contains(u"settings\tok\tSMTP server x port 25.\n"_s)) << qPrintable(report);
    EXPECT_TRUE(report.contains(u"dns\tfailed\tx cannot be resolved\n"_s)) << qPrintable(report);
}
