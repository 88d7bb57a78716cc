/*
 * Tests the Gmail provider against a fake Google server (token endpoint, People API and the older
 * GData feed) and a local SMTP server with implicit TLS that accepts XOAUTH2 with the fake's
 * access token. SetUp writes machine-level settings that point every Google URL and the mail
 * server at these fakes, stores the user's login and refresh token, and serves two contact groups.
 * Connecting means a token refresh followed by an XOAUTH2 check on SMTP. Later calls reuse the
 * token until its lifetime runs out, measured on an injectable clock. Static helpers (rounding,
 * lifetime parsing, recipient splitting, prefix search, contact mapping) are tested without the
 * network.
 */
#include "providers/gmail/GMailConnection.h"
#include "app/ContactsCommand.h"
#include "app/SendCommand.h"
#include "session/ProviderRegistry.h"
#include "settings/ApplicationSettings.h"
#include "settings/SettingsBatch.h"
#include "settings/TranslationCatalogue.h"
#include "support/ExtraCaFile.h"
#include "support/FakeGoogleServer.h"
#include "support/LoopbackSockets.h"
#include "support/SmtpTestServer.h"
#include "support/TempSettingsStore.h"
#include "support/TinyProxy.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimeZone>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using S = TApplicationSettings;

namespace {

// Builds a fake HTTP reply with a compact JSON body. The reason phrase is "OK" only for status 200
// and "Error" for every other status.
FakeEwsServer::Reply Json(const QJsonObject &object, int status = 200)
{
    FakeEwsServer::Reply reply;
    reply.Status = status;
    reply.Reason = status == 200 ? "OK" : "Error";
    reply.ContentType = "application/json; charset=UTF-8";
    reply.Body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return reply;
}

// A person of the People API.
QJsonObject Person(const QString &name, const QString &email, const QJsonArray &phones, const QStringList &groups)
{
    // An empty name, e-mail or phone list leaves the member out of the JSON entirely, so the
    // mapping sees a person without it and not an empty value.
    QJsonObject person;
    if (!name.isEmpty())
        person.insert(u"names"_s, QJsonArray{QJsonObject{{u"displayName"_s, name}}});
    if (!email.isEmpty())
        person.insert(u"emailAddresses"_s, QJsonArray{QJsonObject{{u"value"_s, email}}});
    if (!phones.isEmpty())
        person.insert(u"phoneNumbers"_s, phones);
    // The memberships member is always present, even with no groups; group membership decides
    // which book a person belongs to.
    QJsonArray memberships;
    for (const QString &group : groups)
        memberships.append(
            QJsonObject{{u"contactGroupMembership"_s, QJsonObject{{u"contactGroupResourceName"_s, group}}}});
    person.insert(u"memberships"_s, memberships);
    return person;
}

// Without a type the number is untyped. The mapping puts such a number in HomePhone2, and the
// e-mail search gives it an empty label.
QJsonObject Phone(const QString &number, const QString &type = {})
{
    QJsonObject phone{{u"value"_s, number}};
    if (!type.isEmpty())
        phone.insert(u"type"_s, type);
    return phone;
}

// Keeps the order, so comparisons check the sort order of the results.
QStringList Names(const QList<TContact> &contacts)
{
    QStringList names;
    for (const TContact &contact : contacts)
        names.append(contact.DisplayName);
    return names;
}

// A clock the test moves by hand.
struct ManualClock
{
    // Only offsets from this start value are used, through addSecs and addMSecs.
    QDateTime Now = QDateTime(QDate(2026, 12, 13), QTime(12, 0, 0), QTimeZone::utc());
};

// The Google fake (token endpoint, People API) and an SMTP server with
// implicit TLS that accepts XOAUTH2 with the fake's access token.
class GMailTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake.Start());
        // A certificate and key are created in the temporary directory for the TLS server.
        ASSERT_TRUE(SmtpTestServer::MakeCertificate(certDir.path(), &cert, &key));
        // The generated certificate is made trusted while this object lives. An ExtraCaFile built
        // with no certificate makes connections fail on the certificate instead.
        trusted = std::make_unique<ExtraCaFile>(cert);
        // PLAIN and XOAUTH2 are both offered, so the tests can check that the connection chooses
        // XOAUTH2. The token SMTP accepts is copied here, so changing fake.AccessToken later makes
        // SMTP refuse the token that is issued.
        smtp = std::make_unique<SmtpTestServer>(SmtpTestServer::Options{.Auth = {u"PLAIN"_s, u"XOAUTH2"_s},
                                                                        .User = fake.Email,
                                                                        .Password = u"not used"_s,
                                                                        .Token = fake.AccessToken,
                                                                        .ImplicitTls = true,
                                                                        .CertFile = cert,
                                                                        .KeyFile = key});
        ASSERT_TRUE(smtp->Start()) << qPrintable(smtp->Error());

        // Google URLs, client credentials and the mail server are machine-level settings. All
        // three URLs point at the one fake base URL, which serves each path.
        TSettingsBatch machine(RegistryRoot::LocalMachine);
        for (const TSettingKey k :
             {TSettingKey::GoogleAccountsUrl, TSettingKey::GoogleApiUrl, TSettingKey::GooglePeopleUrl})
            machine.SetFromText(k, fake.BaseUrl());
        machine.SetFromText(TSettingKey::GoogleClientId, fake.ClientId);
        machine.SetFromText(TSettingKey::GoogleClientSecret, fake.ClientSecret);
        machine.SetFromText(TSettingKey::GoogleMailServer, u"127.0.0.1:%1"_s.arg(smtp->Port()));
        // The batch takes effect only on Commit.
        ASSERT_TRUE(machine.Commit());
        S::SetGmailLogin(fake.Email);
        S::SetGmailRefreshToken(fake.RefreshToken);

        ServeContacts();
    }

    void ServeContacts()
    {
        // Two user groups, listed in this order; the group list becomes the address-book list in
        // the same order.
        fake.Server().On(
            u"/v1/contactGroups"_s,
            Json({{u"contactGroups"_s, QJsonArray{QJsonObject{{u"resourceName"_s, u"contactGroups/friends"_s},
                                                              {u"groupType"_s, u"USER_CONTACT_GROUP"_s},
                                                              {u"name"_s, u"Friends"_s}},
                                                  QJsonObject{{u"resourceName"_s, u"contactGroups/work"_s},
                                                              {u"groupType"_s, u"USER_CONTACT_GROUP"_s},
                                                              {u"name"_s, u"Work"_s}}}}}));
        // Six people. The first group has five of them, and two of those have no number. One
        // person is in both groups. One person has three numbers: a mobile, an untyped one and a
        // home fax.
        const QJsonArray people{
            Person(u"Bert"_s, u"bert@example.com"_s, {Phone(u"+41 1"_s, u"mobile"_s)}, {u"contactGroups/friends"_s}),
            Person(u"ANNE"_s, u"anne@example.com"_s, {Phone(u"+41 2"_s, u"work"_s)},
                   {u"contactGroups/friends"_s, u"contactGroups/work"_s}),
            Person(u"Zoe"_s, u"zoe@example.com"_s, {}, {u"contactGroups/friends"_s}),
            Person(u"Anna"_s, u"Anna@Example.com"_s,
                   {Phone(u"+41 3"_s, u"mobile"_s), Phone(u"+41 4"_s), Phone(u"+41 5"_s, u"homeFax"_s)},
                   {u"contactGroups/friends"_s}),
            Person(u"Annabel"_s, u"annabel@example.com"_s, {}, {u"contactGroups/friends"_s}),
            Person(u"Otto"_s, u"otto@example.com"_s, {Phone(u"+41 6"_s, u"mobile"_s)}, {u"contactGroups/work"_s}),
        };
        fake.Server().On(u"/v1/people/me/connections"_s, Json({{u"connections"_s, people}}));
    }

    // The token endpoint answers refreshes with this lifetime member (none
    // when `expiresIn` is undefined).
    void TokenLifetime(const QJsonValue &expiresIn)
    {
        // Replaces the fake's default token answer; each refresh returns the same access token, so
        // only the lifetime changes.
        fake.Server().On(u"/o/oauth2/token"_s, [this, expiresIn](const FakeEwsServer::Request &) {
            QJsonObject answer{{u"access_token"_s, fake.AccessToken}, {u"token_type"_s, u"Bearer"_s}};
            // An undefined value leaves expires_in out, to test the default lifetime.
            if (!expiresIn.isUndefined())
                answer.insert(u"expires_in"_s, expiresIn);
            return Json(answer);
        });
    }

    // Returns an empty string on success, so a test asserts success by comparing with QString().
    QString ConnectError(TGMailConnection &connection)
    {
        try {
            connection.Connect();
        } catch (const Exception &e) {
            return e.Message();
        }
        return {};
    }

    // Declared first, so every later member and the connection use the per-test settings store.
    TempSettingsStore store;
    FakeGoogleServer fake;
    QTemporaryDir certDir;
    QString cert;
    QString key;
    std::unique_ptr<ExtraCaFile> trusted;
    // Built in SetUp after the certificate exists, so it is held by pointer.
    std::unique_ptr<SmtpTestServer> smtp;
};

} // namespace

// ------------------------------------------------------------- pure pieces

TEST(GMailPieces, HalvesRoundToTheEvenNumber)
{
    EXPECT_EQ(TGMailConnection::RoundHalfToEven(3589.4), 3589);
    // Exactly half rounds to the even neighbour: 3589.5 gives 3590 and 3590.5 also gives 3590,
    // while 3588.5 gives 3588. Any amount above the half, such as 3588.51, rounds up.
    EXPECT_EQ(TGMailConnection::RoundHalfToEven(3589.5), 3590);
    EXPECT_EQ(TGMailConnection::RoundHalfToEven(3590.5), 3590);
    EXPECT_EQ(TGMailConnection::RoundHalfToEven(3588.5), 3588);
    EXPECT_EQ(TGMailConnection::RoundHalfToEven(3588.51), 3589);
    EXPECT_EQ(TGMailConnection::RoundHalfToEven(0.0), 0);
}

TEST(GMailPieces, LifetimeMissingOrNotANumberIs3600)
{
    // Surrounding blanks are ignored. An empty value, text, or a number with a fraction falls back
    // to 3600.
    EXPECT_EQ(TGMailConnectThread::LifetimeOf(u"3599"_s), 3599);
    EXPECT_EQ(TGMailConnectThread::LifetimeOf(u" 120 "_s), 120);
    EXPECT_EQ(TGMailConnectThread::LifetimeOf(QString()), 3600);
    EXPECT_EQ(TGMailConnectThread::LifetimeOf(u"soon"_s), 3600);
    EXPECT_EQ(TGMailConnectThread::LifetimeOf(u"3599.5"_s), 3600);
}

TEST(GMailPieces, CommasInsideQuotesDoNotSplit)
{
    // SplitRecipients ignores commas inside quotes and keeps the leading blank of later pieces.
    // RecipientWalk then takes the address from the angle brackets and trims it.
    EXPECT_EQ(TGMailConnection::SplitRecipients(u"\"Smith, Ann\" <ann@example.com>, bob@example.com"_s),
              (QStringList{u"\"Smith, Ann\" <ann@example.com>"_s, u" bob@example.com"_s}));
    EXPECT_EQ(TGMailConnection::RecipientWalk(u"\"Smith, Ann\" <ann@example.com>, bob@example.com"_s),
              (QStringList{u"ann@example.com"_s, u"bob@example.com"_s}));
    EXPECT_EQ(TGMailConnection::RecipientWalk(u"gw@example.com"_s), QStringList{u"gw@example.com"_s});
    // An empty piece later sends nothing; an empty first piece ends the walk.
    EXPECT_EQ(TGMailConnection::RecipientWalk(u"a@example.com, ,b@example.com,"_s),
              (QStringList{u"a@example.com"_s, u"b@example.com"_s}));
    // The first piece is blank, so the walk stops at once and the address after it is never
    // reached.
    EXPECT_TRUE(TGMailConnection::RecipientWalk(u" , b@example.com"_s).isEmpty());
    EXPECT_TRUE(TGMailConnection::RecipientWalk(QString()).isEmpty());
}

TEST(GMailPieces, BinarySearchReturnsTheWholeRun)
{
    // The list is sorted without regard to case. FindPrefixRun returns the start index and length
    // of the run whose names begin with the pattern, ignoring case. For "ann" that is index 1,
    // length 4 (Ann, anna, ANNE, Annette).
    const QStringList names{u"Al"_s, u"Ann"_s, u"anna"_s, u"ANNE"_s, u"Annette"_s, u"Bert"_s, u"Carl"_s, u"Dora"_s};
    EXPECT_EQ(TGMailConnection::FindPrefixRun(names, u"ann"_s), (std::pair<qsizetype, qsizetype>{1, 4}));
    EXPECT_EQ(TGMailConnection::FindPrefixRun(names, u"ANNE"_s), (std::pair<qsizetype, qsizetype>{3, 2}));
    EXPECT_EQ(TGMailConnection::FindPrefixRun(names, u"d"_s), (std::pair<qsizetype, qsizetype>{7, 1}));
    EXPECT_EQ(TGMailConnection::FindPrefixRun(names, u"a"_s), (std::pair<qsizetype, qsizetype>{0, 5}));
    // No match, or an empty list, gives start -1 and length 0.
    EXPECT_EQ(TGMailConnection::FindPrefixRun(names, u"x"_s), (std::pair<qsizetype, qsizetype>{-1, 0}));
    EXPECT_EQ(TGMailConnection::FindPrefixRun({}, u"a"_s), (std::pair<qsizetype, qsizetype>{-1, 0}));
    // Every position of a run of one in a longer list is found.
    QStringList many;
    // 26 names, one for each letter, so the binary search has to find a run of one at every
    // position, including both ends.
    for (char c = 'a'; c <= 'z'; ++c)
        many.append(QString(QLatin1Char(c)) + u"name"_s);
    for (qsizetype i = 0; i < many.size(); ++i)
        EXPECT_EQ(TGMailConnection::FindPrefixRun(many, many.at(i).left(1)), (std::pair<qsizetype, qsizetype>{i, 1}));
}

TEST(GMailPieces, ContactMappingAndPhoneKinds)
{
    TGDataContact contact;
    // The address flagged true is chosen over the first one. With no name set, it also becomes the
    // display name.
    contact.Emails = {{u"a@example.com"_s, false}, {u"p@example.com"_s, true}};
    contact.TagOrganization = u"Velmar"_s;
    // Two Mobile numbers: the later one fills MobilePhone. None goes to HomePhone2, Main to
    // OfficePhone2, WorkFax to OfficeFax, Fax to Fax, Isdn to ISDN. WorkPager does not fill Pager,
    // and nothing fills OtherPhone.
    contact.Phones = {{TGDataPhoneKind::None, u"1"_s},        {TGDataPhoneKind::Mobile, u"2"_s},
                      {TGDataPhoneKind::Mobile, u"3"_s},      {TGDataPhoneKind::Work, u"4"_s},
                      {TGDataPhoneKind::Main, u"5"_s},        {TGDataPhoneKind::WorkFax, u"6"_s},
                      {TGDataPhoneKind::Fax, u"7"_s},         {TGDataPhoneKind::CompanyMain, u"8"_s},
                      {TGDataPhoneKind::Isdn, u"9"_s},        {TGDataPhoneKind::TtyTdd, u"10"_s},
                      {TGDataPhoneKind::WorkMobile, u"11"_s}, {TGDataPhoneKind::Unknown, u"12"_s},
                      {TGDataPhoneKind::OtherFax, u"13"_s},   {TGDataPhoneKind::WorkPager, u"14"_s}};
    const TContact mapped = TGMailConnection::ToContact(contact);
    EXPECT_EQ(mapped.DisplayName, u"p@example.com"_s);
    EXPECT_EQ(mapped.EMailAddress, u"p@example.com"_s);
    EXPECT_EQ(mapped.Department, u"Velmar"_s);
    EXPECT_EQ(mapped.HomePhone2, u"1"_s);
    EXPECT_EQ(mapped.MobilePhone, u"3"_s);
    EXPECT_EQ(mapped.OfficePhone, u"4"_s);
    EXPECT_EQ(mapped.OfficePhone2, u"5"_s);
    EXPECT_EQ(mapped.OfficeFax, u"6"_s);
    EXPECT_EQ(mapped.Fax, u"7"_s);
    EXPECT_EQ(mapped.CompanyPhone, u"8"_s);
    EXPECT_EQ(mapped.ISDN, u"9"_s);
    EXPECT_EQ(mapped.TTYTDDPhone, u"10"_s);
    EXPECT_TRUE(mapped.FirstName.isEmpty());
    EXPECT_TRUE(mapped.LastName.isEmpty());
    EXPECT_TRUE(mapped.Title.isEmpty());
    EXPECT_TRUE(mapped.Pager.isEmpty());
    EXPECT_TRUE(mapped.OtherPhone.isEmpty());

    TGDataContact bob;
    // With no e-mail and no name, the nickname's text becomes the display name.
    bob.Nickname = {true, u"Bob"_s, false};
    EXPECT_EQ(TGMailConnection::ToContact(bob).DisplayName, u"Bob"_s);
    // A contact with nothing at all gets a fixed placeholder name.
    EXPECT_EQ(TGMailConnection::ToContact(TGDataContact()).DisplayName, u"NoName Contact"_s);

    EXPECT_EQ(TGMailConnection::PhoneKindLabel(TGDataPhoneKind::Mobile), u"Mobile"_s);
    EXPECT_EQ(TGMailConnection::PhoneKindLabel(TGDataPhoneKind::CompanyMain), u"Company main"_s);
    // Every kind has an English source label (the catalogues translate it).
    for (int k = int(TGDataPhoneKind::None) + 1; k < int(TGDataPhoneKind::Unknown); ++k) {
        const QString label = TGMailConnection::PhoneKindLabel(TGDataPhoneKind(k));
        ASSERT_FALSE(label.isEmpty()) << k;
        for (const QChar c : label)
            EXPECT_LT(c.unicode(), 0x80) << label.toStdString();
    }
    // The catalogues translate these source labels into the interface languages.
    EXPECT_EQ(TTranslationCatalogue::TranslateTo(u"de"_s, "Work mobile"), u"Mobil geschäftlich"_s);
    EXPECT_EQ(TTranslationCatalogue::TranslateTo(u"fr"_s, "Company main"), u"Entreprise (principal)"_s);
    // None and Unknown have no label, which is why untyped numbers show an empty label.
    EXPECT_TRUE(TGMailConnection::PhoneKindLabel(TGDataPhoneKind::None).isEmpty());
    EXPECT_TRUE(TGMailConnection::PhoneKindLabel(TGDataPhoneKind::Unknown).isEmpty());
}

TEST(GMailPieces, RegisteredWithAddressBooksAndSignIn)
{
    // The provider code creates a TGMailConnection through the registry.
    const TMailConnectionPtr connection = TProviderRegistry::Create(static_cast<int>(TProviderCode::Gmail));
    ASSERT_NE(connection, nullptr);
    EXPECT_NE(dynamic_cast<TGMailConnection *>(connection.get()), nullptr);
    EXPECT_EQ(connection->ConnectionName(), u"GMail"_s);
    EXPECT_EQ(connection->ConnectionType(), TProviderCode::Gmail);
    EXPECT_NE(connection->AddressBooks(), nullptr);
    const TProviderCapabilities capabilities = TProviderRegistry::Capabilities(static_cast<int>(TProviderCode::Gmail));
    EXPECT_TRUE(capabilities.HasAddressBooks);
    EXPECT_TRUE(capabilities.NeedsSignIn);
    // The capabilities used elsewhere: address books, a sign-in step, and search by e-mail.
    EXPECT_TRUE(capabilities.SearchesByEMail);
}

// ------------------------------------------------------------- connecting

TEST_F(GMailTest, ConnectRefreshesAndChecksTheTokenWithXoauth2)
{
    TGMailConnection connection;
    EXPECT_EQ(ConnectError(connection), QString());
    EXPECT_TRUE(connection.Connected());
    EXPECT_EQ(connection.AccessToken(), fake.AccessToken);
    // The fake's own answer carries a lifetime of 3599 seconds, and Connect records it.
    EXPECT_EQ(connection.AccessTokenLifetime(), 3599);
    EXPECT_EQ(fake.TokenRequests(), 1);

    // One check, done with XOAUTH2 even though PLAIN is also offered.
    ASSERT_EQ(smtp->AuthAttempts().size(), 1);
    EXPECT_EQ(smtp->AuthAttempts().at(0).Mechanism, u"XOAUTH2"_s);
    EXPECT_TRUE(smtp->AuthAttempts().at(0).Ok);
    // The exact bytes: "user=" address 0x01 "auth=Bearer " token 0x01 0x01.
    const QByteArray expected = "user=" + fake.Email.toUtf8() +
                                "\x01"
                                "auth=Bearer " +
                                fake.AccessToken.toUtf8() + "\x01\x01";
    QByteArray sent;
    const QList<QByteArray> lines = smtp->Lines();
    // The credential can follow "AUTH XOAUTH2" on the same line or come on the next line as a
    // reply to the server's prompt. mid(12) skips the 12 characters of "AUTH XOAUTH2", and an
    // empty remainder means the next line holds it.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        if (line.toUpper().startsWith("AUTH XOAUTH2")) {
            const QByteArray inline_ = line.mid(12).trimmed();
            sent =
                QByteArray::fromBase64(inline_.isEmpty() && i + 1 < lines.size() ? lines.at(i + 1).trimmed() : inline_);
        }
    }
    EXPECT_EQ(sent, expected);
}

TEST_F(GMailTest, TokenIsReusedAt3589SecondsAndRenewedAt3590)
{
    // A lifetime of 3600 makes the renewal point 3590 seconds, measured with half-to-even
    // rounding.
    TokenLifetime(3600);
    ManualClock clock;
    const QDateTime start = clock.Now;
    // The clock is captured by reference, so moving clock.Now changes the time the connection
    // sees.
    TGMailConnection connection([&clock] { return clock.Now; });
    ASSERT_EQ(ConnectError(connection), QString());
    EXPECT_EQ(connection.AccessTokenLifetime(), 3600);
    EXPECT_EQ(fake.TokenRequests(), 1);

    clock.Now = start.addSecs(3589); // 12:59:49
    EXPECT_EQ(connection.GetAddressBookList().size(), 2);
    EXPECT_EQ(fake.TokenRequests(), 1);
    // A reused token is not checked on SMTP again.
    EXPECT_EQ(smtp->AuthAttempts().size(), 1);

    // 3589.499 seconds rounds down to 3589, so the token is still reused.
    clock.Now = start.addMSecs(3589499);
    connection.GetAddressBookList();
    EXPECT_EQ(fake.TokenRequests(), 1);

    clock.Now = start.addSecs(3590); // 12:59:50
    connection.GetAddressBookList();
    EXPECT_EQ(fake.TokenRequests(), 2);
    // The new token is checked on SMTP again.
    EXPECT_EQ(smtp->AuthAttempts().size(), 2);
    EXPECT_TRUE(connection.Connected());

    // Measured from the new token: 3589.5 seconds round to 3590.
    const QDateTime renewed = clock.Now;
    // 3589.5 rounds to the even 3590, so the token is renewed even though less than 3590 seconds
    // have passed.
    clock.Now = renewed.addMSecs(3589500);
    connection.GetAddressBookList();
    EXPECT_EQ(fake.TokenRequests(), 3);

    // CloseSession forgets the token.
    connection.CloseSession();
    EXPECT_FALSE(connection.Connected());
    // After CloseSession, the next address-book call connects again and fetches a new token.
    connection.GetAddressBookList();
    EXPECT_EQ(fake.TokenRequests(), 4);

    // A send renews an expired token first, too.
    clock.Now = clock.Now.addSecs(3590);
    EXPECT_TRUE(connection.SendEmail(u"SMS"_s, u"x"_s, u"gw@example.com"_s));
    EXPECT_EQ(fake.TokenRequests(), 5);
    EXPECT_EQ(smtp->Mails().size(), 1);
}

TEST_F(GMailTest, LifetimeMissingOrNotANumberCounts3600)
{
    // A missing lifetime and a text lifetime both count as 3600. Each round replaces the token
    // handler before a new connection is made.
    for (const QJsonValue &lifetime : {QJsonValue(QJsonValue::Undefined), QJsonValue(u"an hour"_s)}) {
        TokenLifetime(lifetime);
        TGMailConnection connection;
        ASSERT_EQ(ConnectError(connection), QString());
        EXPECT_EQ(connection.AccessTokenLifetime(), 3600);
    }
}

TEST_F(GMailTest, NoRefreshTokenAsksToSignIn)
{
    S::SetGmailRefreshToken(QString());
    TGMailConnection connection;
    EXPECT_EQ(ConnectError(connection), u"Please sign in to Google Services via the Settings window."_s);
    EXPECT_FALSE(connection.Connected());
    // A missing refresh token is detected before any request to the token endpoint.
    EXPECT_EQ(fake.TokenRequests(), 0);
}

TEST_F(GMailTest, NoLogin)
{
    S::SetGmailLogin(QString());
    TGMailConnection connection;
    EXPECT_EQ(ConnectError(connection), u"No GMail login. Please check settings."_s);
    EXPECT_FALSE(connection.Connected());
}

TEST_F(GMailTest, TokenEndpointHttpErrorGivesItsBodyAndAsksToSignIn)
{
    // The fake now expects another refresh token, so the stored one is answered with an HTTP
    // error.
    fake.RefreshToken = u"revoked"_s; // the stored one no longer counts
    TGMailConnection connection;
    const QString message = ConnectError(connection);
    // The message is the endpoint's JSON body, then CRLF, then the sign-in request; section with
    // -2 keeps everything before the last CRLF.
    const QJsonObject body = QJsonDocument::fromJson(message.section(u"\r\n"_s, 0, -2).toUtf8()).object();
    EXPECT_EQ(body.value(u"error"_s).toString(), u"invalid_grant"_s) << qPrintable(message);
    EXPECT_TRUE(message.endsWith(u"\r\nPlease sign in to Google Services via the Settings window."_s))
        << qPrintable(message);
    EXPECT_FALSE(connection.Connected());
}

TEST_F(GMailTest, OtherTokenFailureIsAnAuthorizationError)
{
    FakeEwsServer::Reply notJson;
    notJson.ContentType = "text/html";
    notJson.Body = "<html>maintenance</html>";
    fake.Server().On(u"/o/oauth2/token"_s, notJson);
    TGMailConnection connection;
    const QString message = ConnectError(connection);
    // A non-JSON answer gets its own explanation line, followed by the general authorization
    // error.
    EXPECT_EQ(message, u"The Google token service gave an answer that is not JSON.\r\nGMail authorization error."_s);
    EXPECT_FALSE(connection.Connected());

    // A token endpoint nobody listens on.
    TSettingsBatch machine(RegistryRoot::LocalMachine);
    // Nothing listens on port 1, so the token request fails in transport.
    machine.SetFromText(TSettingKey::GoogleAccountsUrl, u"http://127.0.0.1:1"_s);
    ASSERT_TRUE(machine.Commit());
    const QString unreachable = ConnectError(connection);
    EXPECT_TRUE(unreachable.endsWith(u"\r\nGMail authorization error."_s)) << qPrintable(unreachable);
    // The transport error text comes before the authorization line, so the message is longer than
    // that line alone.
    EXPECT_GT(unreachable.size(), u"\r\nGMail authorization error."_s.size());
}

TEST_F(GMailTest, SmtpRefusingTheTokenIsAnSmtpAuthorizationError)
{
    // SMTP expects the token copied in SetUp; the fake now issues a different one, so the XOAUTH2
    // check is refused.
    fake.AccessToken = u"ya29.not-what-smtp-wants"_s;
    TGMailConnection connection;
    EXPECT_EQ(ConnectError(connection), u"GMail SMTP authorization error."_s);
    EXPECT_FALSE(connection.Connected());
}

// Only a refused XOAUTH2 log-in is an authorization error; a closed port, an
// untrusted certificate or a proxy that will not tunnel is named as such, for
// the address books as well.
TEST_F(GMailTest, SmtpConnectionFailuresAreNamedByTheirCause)
{
    // Repoints the machine-level mail-server setting at another port.
    const auto mailServer = [](quint16 port) {
        TSettingsBatch machine(RegistryRoot::LocalMachine);
        machine.SetFromText(TSettingKey::GoogleMailServer, u"127.0.0.1:%1"_s.arg(port));
        return machine.Commit();
    };
    // A fresh connection each time, because GetAddressBookList connects first and reports the same
    // SMTP failure.
    const auto bookError = [] {
        try {
            TGMailConnection().GetAddressBookList();
        } catch (const Exception &e) {
            return e.Message();
        }
        return QString();
    };

    // A free loopback port that nothing listens on, so the SMTP connection is refused.
    ASSERT_TRUE(mailServer(FreeLoopbackPort()));
    {
        TGMailConnection connection;
        const QString message = ConnectError(connection);
        EXPECT_TRUE(message.contains("refused the connection"_L1)) << qPrintable(message);
        EXPECT_FALSE(message.contains("authorization"_L1)) << qPrintable(message);
        const QString books = bookError();
        EXPECT_TRUE(books.contains("refused the connection"_L1)) << qPrintable(books);
    }
    ASSERT_TRUE(mailServer(smtp->Port()));
    {
        // While this object lives, the generated certificate is no longer trusted, so the TLS
        // handshake fails.
        const ExtraCaFile untrusted({});
        TGMailConnection connection;
        const QString message = ConnectError(connection);
        EXPECT_TRUE(message.contains("certificate"_L1)) << qPrintable(message);
        EXPECT_FALSE(message.contains("authorization"_L1)) << qPrintable(message);
    }
    {
        // The proxy forwards the token request but tunnels to another port only.
        TinyProxy proxy(FreeLoopbackPort());
        ASSERT_TRUE(proxy.Start()) << qPrintable(proxy.Error());
        S::SetProxyEnable(true);
        S::SetProxyDomain(u"127.0.0.1"_s);
        S::SetProxyPort(QString::number(proxy.Port()));
        TGMailConnection connection;
        const QString message = ConnectError(connection);
        EXPECT_TRUE(message.contains("proxy"_L1, Qt::CaseInsensitive)) << qPrintable(message);
        EXPECT_FALSE(message.contains("authorization"_L1)) << qPrintable(message);
        S::SetProxyEnable(false);
    }
}

TEST_F(GMailTest, AddressBookErrorClearsConnectedAndIsRaisedAgain)
{
    TGMailConnection connection;
    ASSERT_EQ(ConnectError(connection), QString());
    // A 403 with a JSON error message. The error ends the connected state and its message reaches
    // the caller.
    fake.Server().On(u"/v1/contactGroups"_s,
                     Json({{u"error"_s, QJsonObject{{u"code"_s, 403}, {u"message"_s, u"No access"_s}}}}, 403));
    try {
        connection.GetAddressBookList();
        ADD_FAILURE() << "no error";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().contains(u"No access"_s)) << qPrintable(e.Message());
    }
    EXPECT_FALSE(connection.Connected());
}

TEST_F(GMailTest, TokenAndSmtpGoThroughTheProxy)
{
    // The proxy asks for these credentials and tunnels to the SMTP port, so both the token request
    // and the XOAUTH2 check go through it.
    TinyProxy proxy(smtp->Port(), u"proxyuser"_s, u"proxy-pass"_s);
    ASSERT_TRUE(proxy.Start()) << qPrintable(proxy.Error());
    S::SetProxyEnable(true);
    S::SetProxyDomain(u"127.0.0.1"_s);
    S::SetProxyPort(QString::number(proxy.Port()));
    S::SetProxyLogin(u"proxyuser"_s);
    S::SetProxyPassword(u"proxy-pass"_s);
    TGMailConnection connection;
    ASSERT_EQ(ConnectError(connection), QString());
    // The proxy log shows a CONNECT tunnel to the SMTP server.
    EXPECT_TRUE(proxy.Log().contains(u"CONNECT 127.0.0.1:%1"_s.arg(smtp->Port()))) << qPrintable(proxy.Log());
    EXPECT_TRUE(connection.SendEmail(u"SMS"_s, u"x"_s, u"gw@example.com"_s));
    EXPECT_EQ(smtp->Mails().size(), 1);

    // A disabled proxy is not used, whatever its values.
    S::SetProxyEnable(false);
    // The proxy port is set to an unusable value; connecting still works because the proxy is
    // disabled.
    S::SetProxyPort(u"1"_s);
    TGMailConnection direct;
    EXPECT_EQ(ConnectError(direct), QString());
}

// ------------------------------------------------------------- sending

TEST_F(GMailTest, SendsToEveryRecipientOfTheCommaWalk)
{
    TGMailConnection connection;
    ASSERT_EQ(ConnectError(connection), QString());
    // The first piece has a comma inside the quoted name; both pieces of the walk become
    // recipients of one mail.
    ASSERT_TRUE(connection.SendEmail(u"SMS"_s, u"<SMS>hello</SMS>"_s,
                                     u"\"Gateway, main\" <gw@example.com>, backup@example.com"_s));
    const QList<SmtpTestServer::Mail> mails = smtp->Mails();
    ASSERT_EQ(mails.size(), 1);
    // The envelope sender is the login address.
    EXPECT_EQ(mails.at(0).From, "ann@example.com");
    EXPECT_EQ(mails.at(0).Recipients, (QList<QByteArray>{"gw@example.com", "backup@example.com"}));
    // The From header can be the first line of the content or follow a CRLF.
    EXPECT_TRUE(mails.at(0).Content.contains("\r\nFrom: ann@example.com\r\n") ||
                mails.at(0).Content.startsWith("From: ann@example.com\r\n"))
        << mails.at(0).Content.toStdString();
    EXPECT_TRUE(mails.at(0).Content.contains("Subject: SMS\r\n"));

    // An empty first piece ends the walk: nothing is sent.
    EXPECT_FALSE(connection.SendEmail(u"SMS"_s, u"x"_s, u" , gw@example.com"_s));
    EXPECT_EQ(smtp->Mails().size(), 1);
}

// The mails of one send go on one SMTP session after the connect's check.
TEST_F(GMailTest, TheMailsOfOneSendShareOneSmtpSession)
{
    TGMailConnection connection;
    ASSERT_EQ(ConnectError(connection), QString());
    // Counted after Connect, because the connect's own check already opened a session.
    const int sessions = smtp->Sessions();
    // BeginSending and EndSending enclose the sends, so the three mails share one new SMTP
    // session.
    connection.BeginSending();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(connection.SendEmail(u"SMS"_s, u"x"_s, u"gw@example.com"_s)) << i;
    connection.EndSending();
    EXPECT_EQ(smtp->Sessions(), sessions + 1);
    EXPECT_EQ(smtp->Mails().size(), 3);
    // The session is closed with QUIT once EndSending has run.
    ASSERT_TRUE(smtp->WaitForClose(sessions + 1));
    EXPECT_EQ(smtp->Lines(sessions + 1).last(), QByteArray("QUIT\r\n"));
}

TEST_F(GMailTest, SendWithoutAWorkingSmtpServerReturnsFalse)
{
    TGMailConnection connection;
    ASSERT_EQ(ConnectError(connection), QString());
    smtp->Stop();
    // A failed send after a good connect returns false and does not throw.
    EXPECT_FALSE(connection.SendEmail(u"SMS"_s, u"x"_s, u"gw@example.com"_s));
}

// ------------------------------------------------------------- address books

TEST_F(GMailTest, GroupsAreTheAddressBooks)
{
    TGMailConnection connection;
    // The contact groups become the address books, in the order the API lists them.
    EXPECT_EQ(connection.GetAddressBookList(),
              (QList<TAddressBook>{TAddressBook{u"Friends"_s, 1}, TAddressBook{u"Work"_s, 1}}));
    EXPECT_TRUE(connection.GetFieldDefinitions(TAddressBook{u"Friends"_s, 1}).isEmpty());
}

TEST_F(GMailTest, ContactsOfAGroupInDisplayNameOrderWithEmptyContacts)
{
    TGMailConnection connection;
    // The book name is given in lower case and still finds the group.
    const QList<TContact> friends = connection.GetContactsFromAddressBook(u"friends"_s);
    // Sorted by display name without regard to case; contacts without numbers stay in the list.
    EXPECT_EQ(Names(friends), (QStringList{u"Anna"_s, u"Annabel"_s, u"ANNE"_s, u"Bert"_s, u"Zoe"_s}));
    ASSERT_EQ(friends.size(), 5);
    EXPECT_TRUE(friends.at(1).IsEmptyContact());
    EXPECT_EQ(friends.at(0).MobilePhone, u"+41 3"_s);
    // The untyped number goes to HomePhone2 and the homeFax number goes to HomeFax.
    EXPECT_EQ(friends.at(0).HomePhone2, u"+41 4"_s);
    EXPECT_EQ(friends.at(0).HomeFax, u"+41 5"_s);
    EXPECT_EQ(Names(connection.GetContactsFromAddressBook(u"Work"_s)), (QStringList{u"ANNE"_s, u"Otto"_s}));
    // An unknown book gives an empty list and does not throw.
    EXPECT_TRUE(connection.GetContactsFromAddressBook(u"Nobody"_s).isEmpty());
}

TEST_F(GMailTest, PrefixSearchOverTheNamedBooks)
{
    TGMailConnection connection;
    // Annabel has no number and is left out.
    EXPECT_EQ(Names(connection.SearchInAddressBooks(u"ann"_s, {u"Friends"_s})), (QStringList{u"Anna"_s, u"ANNE"_s}));
    // A contact of two named books is there twice.
    EXPECT_EQ(Names(connection.SearchInAddressBooks(u"ANN"_s, {u"Friends"_s, u"Work"_s})),
              (QStringList{u"Anna"_s, u"ANNE"_s, u"ANNE"_s}));
    // An unknown book name is skipped, and matching ignores case.
    EXPECT_EQ(Names(connection.SearchInAddressBooks(u"o"_s, {u"Work"_s, u"Unknown"_s})), QStringList{u"Otto"_s});
    // With no books named, nothing is searched.
    EXPECT_TRUE(connection.SearchInAddressBooks(u"ann"_s, {}).isEmpty());
    EXPECT_TRUE(connection.SearchInAddressBooks(u"q"_s, {u"Friends"_s}).isEmpty());
}

TEST_F(GMailTest, EmailSearchWithTheFixedLabels)
{
    TGMailConnection connection;
    QList<TAddressBookContact> found;
    // The e-mail is matched without regard to case. The book name is a fixed label, and each
    // number carries its kind's label.
    EXPECT_TRUE(connection.SearchInAddressBooksByEMail(found, u"ANNA@example.COM"_s));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.at(0).AddressBookName(), u"GMail address book"_s);
    EXPECT_EQ(found.at(0).PhoneNumbers(),
              (TPhoneNumbers{{u"Mobile"_s, u"+41 3"_s}, {QString(), u"+41 4"_s}, {u"Home fax"_s, u"+41 5"_s}}));

    // Present without numbers: true, nothing added.
    found.clear();
    // The contact is known but has no numbers: true is returned and no entry is added.
    EXPECT_TRUE(connection.SearchInAddressBooksByEMail(found, u"zoe@example.com"_s));
    EXPECT_TRUE(found.isEmpty());
    EXPECT_FALSE(connection.SearchInAddressBooksByEMail(found, u"nobody@example.com"_s));
    EXPECT_TRUE(found.isEmpty());
}

TEST_F(GMailTest, NumbersOfACustomTypeAreKeptWithTheirLabel)
{
    // Custom types: one that no kind knows and one that is only a type name. Both are kept as
    // numbers.
    fake.Server().On(
        u"/v1/people/me/connections"_s,
        Json({{u"connections"_s, QJsonArray{Person(u"Cleo"_s, u"cleo@example.com"_s,
                                                   {Phone(u"+41 7"_s, u"Handy"_s), Phone(u"+41 8"_s, u"googleVoice"_s)},
                                                   {u"contactGroups/friends"_s})}}}));
    TGMailConnection connection;
    const QList<TContact> friends = connection.GetContactsFromAddressBook(u"Friends"_s);
    ASSERT_EQ(friends.size(), 1);
    EXPECT_FALSE(friends.at(0).IsEmptyContact());
    EXPECT_EQ(Names(connection.SearchInAddressBooks(u"cl"_s, {u"Friends"_s})), QStringList{u"Cleo"_s});

    QList<TAddressBookContact> found;
    EXPECT_TRUE(connection.SearchInAddressBooksByEMail(found, u"cleo@example.com"_s));
    ASSERT_EQ(found.size(), 1);
    // Each custom type is shown as its own label, unchanged.
    EXPECT_EQ(found.at(0).PhoneNumbers(), (TPhoneNumbers{{u"Handy"_s, u"+41 7"_s}, {u"googleVoice"_s, u"+41 8"_s}}));
}

// ------------------------------------------------------------- command line

TEST_F(GMailTest, CommandLineContactsAndSendGoThroughGmail)
{
    // Selecting Gmail makes the command-line commands create this provider.
    S::SetConnectionType(S::ConnectionGmail);
    S::SetSMSGateway(u"sms@gateway.example"_s);
    {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        EXPECT_EQ(RunContactsCommand({u"books"_s}, outStream, errStream), 0) << qPrintable(err);
        outStream.flush();
        // One book name per line, in API order.
        EXPECT_EQ(out, u"Friends\nWork\n"_s);
    }
    {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        EXPECT_EQ(RunContactsCommand({u"search"_s, u"ann"_s, u"--book"_s, u"Friends"_s}, outStream, errStream), 0)
            << qPrintable(err);
        outStream.flush();
        const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
        // The search prints one tab-separated line per contact with a number, sorted as in the
        // address-book search.
        ASSERT_EQ(lines.size(), 2) << qPrintable(out);
        EXPECT_TRUE(lines.at(0).startsWith(u"Anna\t"_s)) << qPrintable(out);
        EXPECT_TRUE(lines.at(1).startsWith(u"ANNE\t"_s)) << qPrintable(out);
    }
    {
        QString input, out, err;
        QTextStream in(&input), outStream(&out), errStream(&err);
        EXPECT_EQ(RunSendCommand({u"--to"_s, u"0171 1234567"_s, u"--text"_s, u"hi"_s}, in, outStream, errStream), 0)
            << qPrintable(err);
        const QList<SmtpTestServer::Mail> mails = smtp->Mails();
        ASSERT_EQ(mails.size(), 1);
        // The mail goes only to the gateway address, and the envelope sender is the login.
        EXPECT_EQ(mails.at(0).Recipients, QList<QByteArray>{"sms@gateway.example"});
        EXPECT_EQ(mails.at(0).From, "ann@example.com");
    }
}

// ------------------------------------------------------------- GData feed

TEST_F(GMailTest, TheGDataFeedServesTheSameBooks)
{
    S::SetConnectionType(S::ConnectionGmail);
    TSettingsBatch user(RegistryRoot::CurrentUser);
    // A user-level setting switches the contacts source to the GData feed. The feed URL is
    // machine-level, like the other Google URLs.
    user.SetFromText(TSettingKey::GoogleContactsApi, u"gdata"_s);
    ASSERT_TRUE(user.Commit());
    TSettingsBatch machine(RegistryRoot::LocalMachine);
    machine.SetFromText(TSettingKey::GoogleFeedUrl, fake.BaseUrl());
    ASSERT_TRUE(machine.Commit());

    // Wraps the given entries in an Atom feed and sends it with the Atom content type.
    const auto feed = [](const QByteArray &entries) {
        FakeEwsServer::Reply reply = FakeEwsServer::Xml("<?xml version='1.0' encoding='UTF-8'?>"
                                                        "<feed xmlns='http://www.w3.org/2005/Atom' "
                                                        "xmlns:gContact='http://schemas.google.com/contact/2008' "
                                                        "xmlns:gd='http://schemas.google.com/g/2005'>"
                                                        "<openSearch:totalResults>2</openSearch:totalResults>" +
                                                        entries + "</feed>");
        reply.ContentType = "application/atom+xml; charset=UTF-8";
        return reply;
    };
    const QByteArray friends = "http://www.google.com/m8/feeds/groups/ann%40example.com/base/f1";
    fake.Server().On(u"/m8/feeds/groups/ann@example.com/full"_s,
                     feed("<entry><id>" + friends + "</id><title>Friends</title></entry>"));
    // A request with any group other than the friends group gets an empty feed; without a group
    // parameter, both entries are returned.
    fake.Server().On(u"/m8/feeds/contacts/ann@example.com/full"_s, [=](const FakeEwsServer::Request &request) {
        const QString group =
            QUrlQuery(QUrl(QString::fromLatin1(request.Target))).queryItemValue(u"group"_s, QUrl::FullyDecoded);
        if (!group.isEmpty() && group.toLatin1() != friends)
            return feed({});
        return feed("<entry><title>Bert</title><gd:email address='bert@example.com' primary='true'/>"
                    "<gd:phoneNumber rel='http://schemas.google.com/g/2005#mobile'>+41 1</gd:phoneNumber>"
                    "<gContact:groupMembershipInfo deleted='false' href='" +
                    friends +
                    "'/></entry>"
                    "<entry><title>Anna</title>"
                    "<gd:phoneNumber rel='http://schemas.google.com/g/2005#work'>+41 2</gd:phoneNumber>"
                    "<gContact:groupMembershipInfo deleted='false' href='" +
                    friends + "'/></entry>");
    });

    TGMailConnection connection;
    // The group feed gives a single book.
    EXPECT_EQ(connection.GetAddressBookList(), QList<TAddressBook>{(TAddressBook{u"Friends"_s, 1})});
    const QList<TContact> contacts = connection.GetContactsFromAddressBook(u"Friends"_s);
    // Contacts come back sorted by name even though the feed lists them in another order.
    EXPECT_EQ(Names(contacts), (QStringList{u"Anna"_s, u"Bert"_s}));
    ASSERT_EQ(contacts.size(), 2);
    // The feed's work number goes to OfficePhone and its mobile number to MobilePhone.
    EXPECT_EQ(contacts.at(0).OfficePhone, u"+41 2"_s);
    EXPECT_EQ(contacts.at(1).MobilePhone, u"+41 1"_s);
    EXPECT_EQ(Names(connection.SearchInAddressBooks(u"b"_s, {u"Friends"_s})), QStringList{u"Bert"_s});
    QList<TAddressBookContact> found;
    // The e-mail search works on the feed too and ignores case, and the mobile number gets its
    // label.
    EXPECT_TRUE(connection.SearchInAddressBooksByEMail(found, u"BERT@example.com"_s));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.at(0).PhoneNumbers(), (TPhoneNumbers{{u"Mobile"_s, u"+41 1"_s}}));
}
