/*
 * Tests TSMTPConnection, the SMTP provider, against a local SmtpTestServer, with settings kept in
 * a TempSettingsStore. The connection reads host, port, login, password, sender and proxy from
 * TApplicationSettings when Connect or a send runs, not when the connection is created. Each send
 * outside BeginSending and EndSending is its own session ending in QUIT. Between those two calls,
 * the mails share one session and one read of the settings. Mails are checked with the
 * MailDecoding helpers, and the registry and TProviderSession are checked for the state they
 * report.
 */
#include "providers/smtp/SMTPConnection.h"

#include "gateway/MailSMSMessage.h"
#include "providers/smtp/MailDecoding.h"
#include "session/ProviderRegistry.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "support/LoopbackSockets.h"
#include "support/SmtpTestServer.h"
#include "support/TempSettingsStore.h"
#include "support/TinyProxy.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace MailDecoding;

namespace {

const QString Login = u"sms.user@example.com"_s;
const QString Password = u"p\u00e4ss word"_s;

// Stores a plain-text SMTP setup that points at the test server on loopback. An ASSERT_TRUE in
// this void helper returns only from the helper, so a caller continues after a failed store.
void StoreSmtpSettings(quint16 port, const QString &login = Login, const QString &password = Password)
{
    ASSERT_TRUE(TApplicationSettings::SetConnectionType(static_cast<int>(TProviderCode::SMTP)));
    ASSERT_TRUE(TApplicationSettings::SetSMTPDomain(u"127.0.0.1"_s));
    ASSERT_TRUE(TApplicationSettings::SetSMTPPort(QString::number(port)));
    ASSERT_TRUE(TApplicationSettings::SetSMTPUseSSL(false));
    ASSERT_TRUE(TApplicationSettings::SetSMTPLogin(login));
    ASSERT_TRUE(TApplicationSettings::SetSMTPPassword(password));
}

// Server options that accept exactly Login and Password.
SmtpTestServer::Options Accepting()
{
    return {.User = Login, .Password = Password};
}

} // namespace

TEST(SMTPConnection, ConnectIsALogInTestWithTheSettingsOfThatMoment)
{
    TempSettingsStore store;
    SmtpTestServer server(Accepting());
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());

    // Created before the settings exist: Connect reads them when it runs.
    TSMTPConnection connection;
    StoreSmtpSettings(server.Port());
    EXPECT_FALSE(connection.Connected());
    EXPECT_NO_THROW(connection.Connect());
    EXPECT_TRUE(connection.Connected()) << qPrintable(connection.LastError());
    // Lines(1) is the first session. The log-in test ends it with QUIT.
    EXPECT_EQ(server.Lines(1).last(), QByteArray("QUIT\r\n"));

    // A refused password is no error, only not connected.
    ASSERT_TRUE(TApplicationSettings::SetSMTPPassword(u"wrong"_s));
    EXPECT_NO_THROW(connection.Connect());
    EXPECT_FALSE(connection.Connected());

    ASSERT_TRUE(TApplicationSettings::SetSMTPPassword(Password));
    connection.Connect();
    EXPECT_TRUE(connection.Connected());
    // Free clears the connected state. None of the log-in tests left a mail on the server.
    connection.Free();
    EXPECT_FALSE(connection.Connected());
    EXPECT_TRUE(server.Mails().isEmpty());
}

TEST(SMTPConnection, SendsARequestAsTheGatewayReadsIt)
{
    TempSettingsStore store;
    SmtpTestServer server(Accepting());
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
    StoreSmtpSettings(server.Port());
    // With this setting on, To carries the recipient name before the gateway address, as checked
    // below.
    ASSERT_TRUE(TApplicationSettings::SetAddNameToEmail(true));

    // A two-line text with non-ASCII letters, a line with a leading dot and
    // a line that is a lone dot (which would end the mail if not doubled).
    const QString text = u"\u041f\u0440\u0438\u0432\u0435\u0442 \u20ac\r\n.\r\n..hidden\r\nZ\u00fcrich"_s;
    // The mail is compared with request.Subject() and BodyText() rather than with fixed texts, so
    // the test does not depend on how the request builds them.
    const TMailSMSMessage request({.SMSGateway = u"sms-gateway@example.com"_s,
                                   .text = text,
                                   .id = 7,
                                   .guid = u"{6F9619FF-8B86-D011-B42D-00C04FC964FF}"_s,
                                   .mailsCount = 1,
                                   .isDelivery = true,
                                   .recipientName = u"\u0418\u0432\u0430\u043d <boss>"_s,
                                   .phoneNumber = u"+491715551234"_s});
    TSMTPConnection connection;
    // SendEMail takes the packed request. After a successful send the connection counts as
    // Connected.
    ASSERT_TRUE(connection.SendEMail(request.OutgoingMail())) << qPrintable(connection.LastError());
    EXPECT_TRUE(connection.Connected());

    ASSERT_EQ(server.Mails().size(), 1);
    const SmtpTestServer::Mail mail = server.Mails().first();
    EXPECT_EQ(mail.From, Login.toUtf8());
    EXPECT_EQ(mail.Recipients, QList<QByteArray>{"sms-gateway@example.com"});
    // SIZE is the size of the encoded mail.
    QByteArray body;
    HeaderLines(mail.Content, &body);
    // The SIZE parameter must equal the byte count of the received content. The body taken above
    // is used only for the quoted-printable check.
    EXPECT_EQ(mail.Options, QStringList{u"SIZE=%1"_s.arg(mail.Content.size())});

    EXPECT_EQ(Header(mail.Content, "From"), "SMS Client <" + Login.toUtf8() + ">");
    // The display name travels as encoded words, without its quotes.
    EXPECT_EQ(DecodeWords(Header(mail.Content, "To")), u"\u0418\u0432\u0430\u043d <boss> <sms-gateway@example.com>"_s);
    EXPECT_EQ(DecodeWords(Header(mail.Content, "Subject")), request.Subject());
    EXPECT_EQ(Header(mail.Content, "Content-Type"), "text/plain; charset=UTF-8");
    EXPECT_EQ(Header(mail.Content, "Content-Transfer-Encoding"), "quoted-printable");
    EXPECT_EQ(Header(mail.Content, "Content-Description"), "Message text");
    EXPECT_EQ(Header(mail.Content, "Content-Disposition"), "inline");
    // The encoder ends the body with CR LF, so the decoded body is the text plus one CR LF.
    EXPECT_EQ(QString::fromUtf8(DecodeQuotedPrintable(body)), request.BodyText() + u"\r\n"_s);

    // On the wire the leading dots were doubled.
    const QList<QByteArray> lines = server.Lines();
    // A lone dot goes out on the wire as two dots, and "..hidden" goes out as "...hidden".
    EXPECT_TRUE(lines.contains("..\r\n"));
    EXPECT_TRUE(lines.contains("...hidden\r\n"));

    // The same texts through SendEmail make the same mail.
    ASSERT_TRUE(connection.SendEmail(request.Subject(), request.BodyText(), request.Recipient()));
    ASSERT_EQ(server.Mails().size(), 2);
    const auto withoutIdentity = [](const QByteArray &content) {
        QList<QByteArray> headers = HeaderLines(content);
        headers.removeIf([](const QByteArray &h) { return h.startsWith("Date:") || h.startsWith("Message-ID:"); });
        return headers;
    };
    EXPECT_EQ(withoutIdentity(server.Mails()[1].Content), withoutIdentity(mail.Content));
}

TEST(SMTPConnection, EverySendLogsInAfresh)
{
    TempSettingsStore store;
    SmtpTestServer server(Accepting());
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
    StoreSmtpSettings(server.Port());
    TSMTPConnection connection;
    connection.Connect();
    ASSERT_TRUE(connection.Connected());

    // Each send logs in on a session of its own, after the one Connect opened. That makes three
    // sessions, each closed with QUIT.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(connection.SendEmail(u"s"_s, u"t"_s, u"\"Name\" <gw@example.com>"_s));
    EXPECT_EQ(server.Sessions(), 3);
    for (int session = 1; session <= 3; ++session) {
        ASSERT_TRUE(server.WaitForClose(session));
        EXPECT_EQ(server.Lines(session).last(), QByteArray("QUIT\r\n")) << session;
    }
    // The envelope recipient is the bare address, without "Name".
    EXPECT_EQ(server.Mails().last().Recipients, QList<QByteArray>{"gw@example.com"});

    // The settings of the moment of the send: a changed password is refused.
    ASSERT_TRUE(TApplicationSettings::SetSMTPPassword(u"changed"_s));
    // The password is read at the send, so the changed one is refused and Connected becomes false.
    EXPECT_FALSE(connection.SendEmail(u"s"_s, u"t"_s, u"gw@example.com"_s));
    EXPECT_FALSE(connection.Connected());
    EXPECT_EQ(server.Mails().size(), 2);

    // No recipient: nothing goes out, no connection is made.
    const int sessions = server.Sessions();
    // A blank recipient is refused before any connection is made, so the session count does not
    // change.
    EXPECT_FALSE(connection.SendEmail(u"s"_s, u"t"_s, u" "_s));
    EXPECT_EQ(server.Sessions(), sessions);
}

// Between BeginSending and EndSending the mails share one session and the
// settings read for the first; EndSending ends the session with QUIT.
TEST(SMTPConnection, TheMailsOfOneSendShareOneSessionAndOneReadOfTheSettings)
{
    TempSettingsStore store;
    SmtpTestServer server(Accepting());
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
    StoreSmtpSettings(server.Port());
    TSMTPConnection connection;

    // BeginSending makes the three sends below share one session.
    connection.BeginSending();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(connection.SendEmail(u"s"_s, u"t %1"_s.arg(i), u"gw@example.com"_s))
            << i << qPrintable(connection.LastError());
        EXPECT_TRUE(connection.Connected());
        // Stored while the send runs: the next send reads it.
        ASSERT_TRUE(TApplicationSettings::SetSMTPPassword(u"changed"_s));
    }
    EXPECT_EQ(server.Sessions(), 1);
    // Only one AUTH attempt was made: the changed password was never read while the session
    // lasted.
    EXPECT_EQ(server.AuthAttempts().size(), 1);
    connection.EndSending();
    ASSERT_TRUE(server.WaitForClose(1));
    EXPECT_EQ(server.Lines(1).last(), QByteArray("QUIT\r\n"));
    EXPECT_EQ(server.Mails().size(), 3);

    // A new BeginSending reads the settings again and gets the changed password, which the server
    // refuses.
    connection.BeginSending();
    EXPECT_FALSE(connection.SendEmail(u"s"_s, u"t"_s, u"gw@example.com"_s));
    EXPECT_FALSE(connection.Connected());
    connection.EndSending();
    EXPECT_EQ(server.Mails().size(), 3);
}

TEST(SMTPConnection, EmptyCredentialsSendWithoutAuth)
{
    TempSettingsStore store;
    SmtpTestServer server(SmtpTestServer::Options{});
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
    // With an empty login and password, no AUTH is sent and the envelope sender is empty: MAIL
    // FROM:<>.
    StoreSmtpSettings(server.Port(), QString(), QString());
    TSMTPConnection connection;
    ASSERT_TRUE(connection.SendEmail(u"s"_s, u"t"_s, u"gw@example.com"_s)) << qPrintable(connection.LastError());
    EXPECT_TRUE(server.AuthAttempts().isEmpty());
    EXPECT_TRUE(server.Lines().contains(
        "MAIL FROM:<> SIZE=" + QByteArray::number(server.Mails().first().Content.size()) + "\r\n"));
    // From then shows the display name with empty angle brackets.
    EXPECT_EQ(Header(server.Mails().first().Content, "From"), "SMS Client <>");

    // A sender address of its own is the envelope sender and the From, with
    // or without a login.
    ASSERT_TRUE(TApplicationSettings::SetSMTPSender(u"SMS Office <office@velmar.example>"_s));
    // The bare address of the configured sender becomes the envelope sender. From keeps the fixed
    // display name rather than the one in the setting.
    ASSERT_TRUE(connection.SendEmail(u"s"_s, u"t"_s, u"gw@example.com"_s)) << qPrintable(connection.LastError());
    ASSERT_EQ(server.Mails().size(), 2);
    EXPECT_EQ(server.Mails().last().From, QByteArray("office@velmar.example"));
    EXPECT_EQ(Header(server.Mails().last().Content, "From"), "SMS Client <office@velmar.example>");
}

TEST(SMTPConnection, UsesTheProxyOnlyWhenEnabled)
{
    TempSettingsStore store;
    SmtpTestServer server(Accepting());
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
    // The proxy forwards to the SMTP server and requires its own login, pu with password pp.
    TinyProxy proxy(server.Port(), u"pu"_s, u"pp"_s);
    ASSERT_TRUE(proxy.Start()) << qPrintable(proxy.Error());
    StoreSmtpSettings(server.Port());
    ASSERT_TRUE(TApplicationSettings::SetProxyDomain(u"127.0.0.1"_s));
    ASSERT_TRUE(TApplicationSettings::SetProxyPort(QString::number(proxy.Port())));
    ASSERT_TRUE(TApplicationSettings::SetProxyLogin(u"pu"_s));
    ASSERT_TRUE(TApplicationSettings::SetProxyPassword(u"pp"_s));
    // This is the CONNECT line the proxy logs for a tunnel to the server.
    const QString tunnel = u"CONNECT 127.0.0.1:%1"_s.arg(server.Port());

    TSMTPConnection connection;
    ASSERT_TRUE(TApplicationSettings::SetProxyEnable(false));
    EXPECT_TRUE(connection.SendEmail(u"s"_s, u"t"_s, u"gw@example.com"_s));
    // With the proxy disabled, the stored proxy settings are ignored and no tunnel is opened.
    EXPECT_EQ(proxy.Log().count(tunnel), 0);

    ASSERT_TRUE(TApplicationSettings::SetProxyEnable(true));
    EXPECT_TRUE(connection.SendEmail(u"s"_s, u"t"_s, u"gw@example.com"_s)) << qPrintable(connection.LastError());
    // One tunnel, after at most one CONNECT that learns the proxy's scheme.
    EXPECT_GE(proxy.Log().count(tunnel), 1);
    EXPECT_LE(proxy.Log().count(tunnel), 2);
    // Both sends reached the server: the first directly, the second through the tunnel.
    EXPECT_EQ(server.Mails().size(), 2);
}

TEST(SMTPConnection, HasNoAddressBooks)
{
    TSMTPConnection connection;
    EXPECT_EQ(connection.ConnectionType(), TProviderCode::SMTP);
    EXPECT_EQ(connection.ConnectionName(), u"SMTP"_s);
    // Callers must handle a null AddressBooks for this provider.
    EXPECT_EQ(connection.AddressBooks(), nullptr);
}

// The registry makes the SMTP provider for code 3, and the session reports it
// available or not (with no error text: nothing is raised).
TEST(SMTPConnection, RegistryAndSession)
{
    TempSettingsStore store;
    SmtpTestServer server(Accepting());
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
    StoreSmtpSettings(server.Port());
    // The object the registry returns lives until the end of this statement, which is long enough
    // for the type check.
    ASSERT_NE(dynamic_cast<TSMTPConnection *>(TProviderRegistry::Create(3).get()), nullptr);

    QStringList errors;
    {
        // The first session is destroyed at the end of this block, before errors is read.
        TProviderSession session;
        QObject::connect(&session, &TProviderSession::ErrorRequested,
                         [&errors](const QString &text) { errors.append(text); });
        // Against the accepting server the check succeeds and no ErrorRequested is emitted.
        EXPECT_TRUE(session.CheckMailConnection(false, true));
        EXPECT_EQ(session.State(), TProviderState::Available);
    }
    EXPECT_TRUE(errors.isEmpty());

    // A loopback port with no listener, so the connection is refused.
    const int refusingPort = FreeLoopbackPort();
    ASSERT_TRUE(TApplicationSettings::SetSMTPPort(QString::number(refusingPort)));
    TProviderSession session;
    QObject::connect(&session, &TProviderSession::ErrorRequested,
                     [&errors](const QString &text) { errors.append(text); });
    EXPECT_FALSE(session.CheckMailConnection(false, true));
    EXPECT_EQ(session.State(), TProviderState::NotAvailable);
    // Exactly one error text is emitted. It joins a title line, the provider's reason and the
    // advice with CR LF.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].toStdString(),
              u"No connection to SMTP\r\nThe server 127.0.0.1 refused the connection on port %1.\r\n"
              u"Please check settings or contact your system administrator."_s.arg(refusingPort)
                  .toStdString());
}
