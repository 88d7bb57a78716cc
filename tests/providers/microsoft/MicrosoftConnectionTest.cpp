/*
 * Drives TMicrosoftConnection against FakeMicrosoftServer, which answers the token endpoint and
 * the Graph paths under /v1.0 and records every request it receives. SetUp writes that server's
 * authority, Graph URL and client id into the machine settings, and stores a login and refresh
 * token for the user. The connection reads the clock through a lambda over now, and its Sleep hook
 * only records seconds into sleeps. This lets the tests check token lifetimes and retry waits
 * without really waiting. Most tests call Connect first, then send, list books or search, and
 * finally inspect the recorded requests.
 */
#include "providers/microsoft/MicrosoftConnection.h"

#include "providers/OperationProgress.h"
#include "providers/TimeLimits.h"
#include "settings/ApplicationSettings.h"
#include "settings/SettingsBatch.h"
#include "support/FakeMicrosoftServer.h"
#include "support/TempSettingsStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using Reply = FakeEwsServer::Reply;
using Request = FakeEwsServer::Request;

// The address and the mobile number are added only when they are non-empty. businessPhones is
// always added, as an empty array by default, so these objects never hold a number unless one is
// passed in.
QJsonObject Contact(const QString &name, const QString &email, const QString &mobile = {},
                    const QJsonArray &business = {})
{
    QJsonObject contact{{u"displayName"_s, name}};
    if (!email.isEmpty())
        contact.insert(u"emailAddresses"_s, QJsonArray{QJsonObject{{u"name"_s, name}, {u"address"_s, email}}});
    if (!mobile.isEmpty())
        contact.insert(u"mobilePhone"_s, mobile);
    contact.insert(u"businessPhones"_s, business);
    return contact;
}

// Names keeps the order in which the connection returned the contacts, so comparing its result
// also checks how the connection sorts.
QStringList Names(const QList<TContact> &contacts)
{
    QStringList names;
    for (const TContact &contact : contacts)
        names.append(contact.DisplayName);
    return names;
}

// The request target is parsed as a relative URL and fully decoded. This way $search and $filter
// are compared as the connection built them, not in their percent-encoded form.
QString QueryItem(const Request &request, const QString &name)
{
    return QUrlQuery(QUrl(QString::fromLatin1(request.Target))).queryItemValue(name, QUrl::FullyDecoded);
}

class MicrosoftConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Start must succeed before the settings point at the server's URLs; otherwise the rest of
        // the test has nothing to talk to.
        ASSERT_TRUE(fake.Start());
        TSettingsBatch machine(RegistryRoot::LocalMachine);
        machine.SetFromText(TSettingKey::MicrosoftAuthority, fake.Authority());
        machine.SetFromText(TSettingKey::MicrosoftGraphUrl, fake.GraphUrl());
        machine.SetFromText(TSettingKey::MicrosoftClientId, fake.ClientId);
        ASSERT_TRUE(machine.Commit());
        TSettingsBatch user;
        user.SetText(TSettingKey::MicrosoftLogin, fake.Email);
        user.SetText(TSettingKey::MicrosoftRefreshToken, fake.RefreshToken);
        ASSERT_TRUE(user.Commit());
        // The hook only records the waits, so Retry-After values can be checked in full and in cut
        // form without the test pausing.
        connection.Sleep = [this](int seconds) { sleeps.append(seconds); };
    }

    // A collection answer under Graph, authorised like the real one.
    void OnCollection(const QString &path, std::function<Reply(const Request &)> answer)
    {
        // Every path gets the /v1.0 prefix, and the answer runs only for a request that carries
        // the access token the server currently accepts. Any other request gets Unauthorized, so
        // collection tests also exercise the token handling.
        fake.Server().On(u"/v1.0"_s + path, [this, answer](const Request &request) {
            return fake.Authorized(request) ? answer(request) : FakeMicrosoftServer::Unauthorized();
        });
    }
    static Reply Page(const QJsonArray &items, const QString &next = {})
    {
        QJsonObject page{{u"value"_s, items}};
        if (!next.isEmpty())
            page.insert(u"@odata.nextLink"_s, next);
        return FakeMicrosoftServer::Json(page);
    }
    // The Retry-After header is added only when a value is given. The 503 case with an empty value
    // therefore has no header at all.
    static Reply Throttled(int status, const QByteArray &retryAfter)
    {
        Reply reply = FakeMicrosoftServer::Json(
            {{u"error"_s, QJsonObject{{u"code"_s, u"TooManyRequests"_s}, {u"message"_s, u"Please retry later."_s}}}},
            status);
        if (!retryAfter.isEmpty())
            reply.Headers.append({QByteArray("Retry-After"), retryAfter});
        return reply;
    }
    QList<Request> Sent() { return fake.Server().Requests(u"/v1.0/me/sendMail"_s); }

    // The members are built in declaration order, so store and fake exist before connection is
    // constructed.
    TempSettingsStore store;
    FakeMicrosoftServer fake;
    QDateTime now = QDateTime(QDate(2026, 12, 13), QTime(12, 0), QTimeZone::utc());
    // The connection gets its time from now, so tests can move the clock forward to reach the end
    // of a token's lifetime.
    TMicrosoftConnection connection{[this] { return now; }};
    QList<int> sleeps;
};

} // namespace

TEST(MicrosoftSendMail, BodyHasTheSmtpProvidersLinesAndOneRecipient)
{
    struct Case
    {
        QString subject, text, recipient;
        QString wantSubject, wantContent, wantAddress, wantName;
    };
    // Line breaks in the text are normalised to CRLF, and a final CRLF is added unless the text is
    // empty. For example, "a\nb\rc\n" becomes "a\r\nb\r\nc\r\n". Each CR and LF in the subject
    // becomes a space, so "two\r\nlines" has two spaces. The recipient is split into display name
    // and address: a quoted name loses its quotes, and spaces around a bare address are trimmed.
    const QList<Case> cases = {
        {u"SMS"_s,
         u"+4917012345\r\nHello"_s,
         u"sms@gw.example"_s,
         u"SMS"_s,
         u"+4917012345\r\nHello\r\n"_s,
         u"sms@gw.example"_s,
         {}},
        {u"S"_s, u"a\nb\rc\n"_s, u"Gateway <sms@gw.example>"_s, u"S"_s, u"a\r\nb\r\nc\r\n"_s, u"sms@gw.example"_s,
         u"Gateway"_s},
        {u"two\r\nlines"_s, u"\n\nx"_s, u"\"Ann <B>\" <sms@gw.example>"_s, u"two  lines"_s, u"\r\n\r\nx\r\n"_s,
         u"sms@gw.example"_s, u"Ann <B>"_s},
        {u"Ünïcode ✓"_s, QString(), u" sms@gw.example "_s, u"Ünïcode ✓"_s, QString(), u"sms@gw.example"_s, {}},
    };
    for (const Case &c : cases) {
        const QJsonObject sent =
            QJsonDocument::fromJson(TMicrosoftConnection::SendMailJson(c.subject, c.text, c.recipient)).object();
        const QJsonObject message = sent.value("message"_L1).toObject();
        EXPECT_EQ(sent.value("saveToSentItems"_L1), QJsonValue(false));
        EXPECT_EQ(message.value("subject"_L1).toString(), c.wantSubject);
        EXPECT_EQ(message.value("body"_L1).toObject().value("contentType"_L1).toString(), u"Text"_s);
        EXPECT_EQ(message.value("body"_L1).toObject().value("content"_L1).toString(), c.wantContent)
            << c.text.toStdString();
        const QJsonArray to = message.value("toRecipients"_L1).toArray();
        ASSERT_EQ(to.size(), 1);
        const QJsonObject address = to.at(0).toObject().value("emailAddress"_L1).toObject();
        EXPECT_EQ(address.value("address"_L1).toString(), c.wantAddress);
        EXPECT_EQ(address.value("name"_L1).toString(), c.wantName);
    }
    // A recipient that is only blanks yields empty JSON bytes, with no message built.
    EXPECT_TRUE(TMicrosoftConnection::SendMailJson(u"s"_s, u"t"_s, u"  "_s).isEmpty());
}

TEST_F(MicrosoftConnectionTest, ConnectsAndSendsThroughSendMail)
{
    connection.Connect();
    EXPECT_TRUE(connection.Connected());
    EXPECT_EQ(connection.ConnectionType(), TProviderCode::Microsoft365);
    EXPECT_EQ(connection.ConnectionName(), u"Microsoft 365"_s);

    // The text here has a bare LF, which SendMailJson turns into CRLF.
    EXPECT_TRUE(connection.SendEmail(u"SMS"_s, u"+4917012345\nHello"_s, u"Gateway <sms@gw.example>"_s));
    const QList<Request> sent = Sent();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].Method, "POST");
    EXPECT_TRUE(sent[0].Header("Content-Type").startsWith("application/json"));
    EXPECT_EQ(sent[0].Header("Authorization"), "Bearer " + fake.AccessToken().toUtf8());
    // The bytes on the wire equal the static builder's output, so the recipient and line-ending
    // cases above also hold for a real send.
    EXPECT_EQ(sent[0].Body,
              TMicrosoftConnection::SendMailJson(u"SMS"_s, u"+4917012345\nHello"_s, u"Gateway <sms@gw.example>"_s));
    // One token for the connect and the send.
    EXPECT_EQ(fake.TokenRequests(u"refresh_token"_s), 1);

    // No address: nothing goes out.
    EXPECT_FALSE(connection.SendEmail(u"SMS"_s, u"x"_s, u"Gateway <>"_s));
    // The count is still 1, so the refused recipient caused no request.
    EXPECT_EQ(Sent().size(), 1);
}

TEST_F(MicrosoftConnectionTest, ConnectFailuresSayWhatToDo)
{
    {
        TSettingsBatch user;
        // The server refuses this refresh token. The exception carries the service's error code,
        // followed by the sign-in advice.
        user.SetText(TSettingKey::MicrosoftRefreshToken, u"0.revoked"_s);
        ASSERT_TRUE(user.Commit());
    }
    try {
        connection.Connect();
        ADD_FAILURE() << "connected with a revoked token";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().contains("AADSTS70000"_L1)) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().endsWith(TMicrosoftConnection::SignInMessage()));
    }
    EXPECT_FALSE(connection.Connected());

    TSettingsBatch user;
    // With an empty refresh token, Connect throws exactly SignInMessage without asking for a
    // token. That is why TokenRequests stays at the 1 from the revoked attempt.
    user.SetText(TSettingKey::MicrosoftRefreshToken, QString());
    ASSERT_TRUE(user.Commit());
    TMicrosoftConnection fresh;
    try {
        fresh.Connect();
        ADD_FAILURE() << "connected without a refresh token";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), TMicrosoftConnection::SignInMessage());
    }
    EXPECT_EQ(fake.TokenRequests(), 1);
}

TEST_F(MicrosoftConnectionTest, ARefusedTokenIsRenewedOnceAndAnOldOneBeforeItsEnd)
{
    connection.Connect();
    ASSERT_EQ(fake.TokenRequests(), 1);

    // The service ends the token early: the send is refused once, the token
    // renewed and the send made again.
    fake.SetAccessToken(u"eyJ0.access-2"_s);
    // The server now accepts a different token, so the held token is refused. The connection
    // renews it and sends again, which makes 2 token requests and 2 sends: the refused one and the
    // retry.
    EXPECT_TRUE(connection.SendEmail(u"s"_s, u"t"_s, u"sms@gw.example"_s));
    EXPECT_EQ(fake.TokenRequests(), 2);
    ASSERT_EQ(Sent().size(), 2);
    EXPECT_EQ(Sent()[1].Header("Authorization"), "Bearer eyJ0.access-2");

    // A renewed token that is refused as well: one renewal, then the error.
    fake.RefuseAllTokens = true;
    // With every token refused, the steps run as follows: send 3 is refused, token request 3
    // renews, and send 4 is refused again. The call then throws with the 401 status instead of
    // renewing a second time.
    try {
        connection.SendEmail(u"s"_s, u"t"_s, u"sms@gw.example"_s);
        ADD_FAILURE() << "sent with a refused token";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().contains("(401)"_L1)) << e.Message().toStdString();
    }
    EXPECT_EQ(fake.TokenRequests(), 3);
    EXPECT_EQ(Sent().size(), 4);
    fake.RefuseAllTokens = false;

    // Ten seconds before the reported lifetime ends the token is renewed
    // before the request, not after a refusal.
    fake.SetAccessToken(u"eyJ0.access-3"_s);
    // The clock moves to 10 s before the 3599 s lifetime the test assumes was reported ends. The
    // connection renews first, giving token request 4, and sends once, giving send 5, with no
    // refused attempt.
    now = now.addSecs(3599 - 10);
    EXPECT_TRUE(connection.SendEmail(u"s"_s, u"t"_s, u"sms@gw.example"_s));
    EXPECT_EQ(fake.TokenRequests(), 4);
    EXPECT_EQ(Sent().size(), 5);
}

TEST_F(MicrosoftConnectionTest, ARotatedRefreshTokenIsStored)
{
    fake.RotatedRefreshToken = u"0.refresh-2"_s;
    connection.Connect();
    // A new refresh token returned by the token endpoint is written back to the user's settings
    // during Connect.
    EXPECT_EQ(TApplicationSettings::ReadText(TSettingKey::MicrosoftRefreshToken), u"0.refresh-2"_s);
}

TEST_F(MicrosoftConnectionTest, DirectorySearchAsksForEventualConsistency)
{
    OnCollection(u"/users"_s, [](const Request &) {
        // The search leaves out Ann Nonumber, which has no number. It orders the rest by name, so
        // "Ann Lee" comes before "Anna Berg" even though the service listed them the other way.
        return Page({Contact(u"Anna Berg"_s, {}, u"+49 170 1"_s),
                     QJsonObject{{u"displayName"_s, u"Ann Lee"_s},
                                 {u"mail"_s, u"ann@contoso.example"_s},
                                 {u"businessPhones"_s, QJsonArray{u"+49 89 2"_s}}},
                     QJsonObject{{u"displayName"_s, u"Ann Nonumber"_s}}});
    });
    connection.Connect();
    const QList<TContact> found =
        connection.SearchInAddressBooks(u"Ann"_s, {TMicrosoftConnection::DirectoryBookName()});
    EXPECT_EQ(Names(found), (QStringList{u"Ann Lee"_s, u"Anna Berg"_s}));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].EMailAddress, u"ann@contoso.example"_s);
    EXPECT_EQ(found[0].OfficePhone, u"+49 89 2"_s);
    EXPECT_EQ(found[1].MobilePhone, u"+49 170 1"_s);

    const QList<Request> asked = fake.Server().Requests(u"/v1.0/users"_s);
    ASSERT_EQ(asked.size(), 1);
    // The directory search sends the ConsistencyLevel header. Its $search value has SearchTerm's
    // quoted form, and its $select asks for mobilePhone.
    EXPECT_EQ(asked[0].Header("ConsistencyLevel"), "eventual");
    EXPECT_EQ(QueryItem(asked[0], u"$search"_s), u"\"displayName:Ann\""_s);
    EXPECT_TRUE(QueryItem(asked[0], u"$select"_s).contains("mobilePhone"_L1));
}

TEST_F(MicrosoftConnectionTest, ADirectoryWithoutAnyNumberIsExplainedOnce)
{
    bool numbers = false;
    OnCollection(u"/users"_s, [&numbers](const Request &) {
        return Page({Contact(u"Anna Berg"_s, u"anna@contoso.example"_s, numbers ? u"+49 170 1"_s : QString()),
                     Contact(u"Ben Ott"_s, u"ben@contoso.example"_s)});
    });
    connection.Connect();
    const QString directory = TMicrosoftConnection::DirectoryBookName();

    numbers = true;
    // While some entry has a number, a load gives no notice.
    EXPECT_EQ(connection.GetContactsFromAddressBook(directory).size(), 2);
    EXPECT_TRUE(connection.TakeNotice().isEmpty());

    numbers = false;
    EXPECT_EQ(connection.GetContactsFromAddressBook(directory).size(), 2);
    // When no directory entry has any number, the notice names the missing scope and the config
    // command that grants it.
    const QString notice = connection.TakeNotice();
    EXPECT_TRUE(notice.contains("User.Read.All"_L1)) << notice.toStdString();
    EXPECT_TRUE(notice.contains("config set --machine MicrosoftDirectoryScope User.Read.All"_L1));
    // TakeNotice empties the notice, so a second call returns nothing.
    EXPECT_TRUE(connection.TakeNotice().isEmpty());
    // Said once: neither another load nor a search says it again.
    connection.GetContactsFromAddressBook(directory);
    // A search keeps only entries with a number, so it finds nothing here, and it adds no second
    // notice.
    EXPECT_TRUE(connection.SearchInAddressBooks(u"A"_s, {directory}).isEmpty());
    EXPECT_TRUE(connection.TakeNotice().isEmpty());
}

TEST_F(MicrosoftConnectionTest, WithTheFullDirectoryScopeNoNumbersAreNotExplained)
{
    TSettingsBatch machine(RegistryRoot::LocalMachine);
    // With the full scope set on the machine, the same numberless directory gives no notice.
    machine.SetFromText(TSettingKey::MicrosoftDirectoryScope, u"User.Read.All"_s);
    ASSERT_TRUE(machine.Commit());
    OnCollection(u"/users"_s, [](const Request &) { return Page({Contact(u"Ben Ott"_s, u"ben@contoso.example"_s)}); });
    connection.Connect();
    EXPECT_EQ(connection.GetContactsFromAddressBook(TMicrosoftConnection::DirectoryBookName()).size(), 1);
    EXPECT_TRUE(connection.TakeNotice().isEmpty());
    // The sign-in asked for it.
    const QList<Request> tokens = fake.Server().Requests(u"/tenant-1/oauth2/v2.0/token"_s);
    ASSERT_FALSE(tokens.isEmpty());
    // The last token request's body asks for the configured scope.
    EXPECT_TRUE(tokens.last().Text().contains("User.Read.All"_L1)) << tokens.last().Text().toStdString();
}

TEST_F(MicrosoftConnectionTest, BooksArePagedAlongTheNextLinkOnTheGraphServerOnly)
{
    OnCollection(u"/me/contactFolders"_s, [](const Request &) {
        return Page({QJsonObject{{u"id"_s, u"AAMk/f1="_s}, {u"displayName"_s, u"Team"_s}},
                     QJsonObject{{u"id"_s, u"AAMk-f2"_s}, {u"displayName"_s, u"Directory"_s}}});
    });
    // The folder id "AAMk/f1=" is percent-encoded in the path, so slash and equals sign cannot
    // change the URL.
    OnCollection(u"/me/contactFolders/AAMk%2Ff1%3D/contacts"_s, [this](const Request &request) {
        // The first request, without $skiptoken, returns Zoe and a next link on the Graph URL. The
        // request that follows that link returns adam and Bea.
        if (QueryItem(request, u"$skiptoken"_s).isEmpty())
            return Page({Contact(u"Zoe"_s, u"zoe@example.com"_s, u"+1 1"_s)},
                        fake.GraphUrl() + u"/me/contactFolders/AAMk%2Ff1%3D/contacts?$skiptoken=p2"_s);
        return Page({Contact(u"adam"_s, u"adam@example.com"_s), Contact(u"Bea"_s, u"bea@example.com"_s)});
    });
    OnCollection(u"/me/contacts"_s, [](const Request &) {
        // This next link points at another host, and following it would send the token there.
        return Page({Contact(u"Mia"_s, u"mia@example.com"_s)}, u"https://elsewhere.example/v1.0/me/contacts?p=2"_s);
    });
    connection.Connect();

    const QList<TAddressBook> books = connection.GetAddressBookList();
    EXPECT_EQ(books, (QList<TAddressBook>{{u"Contacts"_s, 1}, {u"Team"_s, 1}, {u"Directory"_s, 2}}));

    QList<qint64> progress;
    const TOperationProgress::TSink sink = [&progress](qint64 done, qint64) { progress.append(done); };
    const TOperationProgress::Scope scope(&sink);
    // Contacts from both pages are merged and sorted without regard to case. That gives adam, Bea,
    // Zoe, where a case-sensitive order would put adam last.
    EXPECT_EQ(Names(connection.GetContactsFromAddressBook(u"Team"_s)), (QStringList{u"adam"_s, u"Bea"_s, u"Zoe"_s}));
    // Progress reports the running total after each page: 1 after the first page and 3 after the
    // second.
    EXPECT_EQ(progress.mid(progress.size() - 2), (QList<qint64>{1, 3}));
    // An unknown book name gives an empty list, not an exception.
    EXPECT_TRUE(connection.GetContactsFromAddressBook(u"No such book"_s).isEmpty());

    // The token goes with every page: a link to another server is refused.
    try {
        connection.GetContactsFromAddressBook(u"Contacts"_s);
        ADD_FAILURE() << "followed a link to another server";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().contains("elsewhere.example"_L1)) << e.Message().toStdString();
    }
    EXPECT_FALSE(connection.Connected());
}

TEST_F(MicrosoftConnectionTest, ThrottlingWaitsForRetryAfterAtMostThreeTries)
{
    struct Case
    {
        int status;
        QByteArray retryAfter;
        int refusals;
        QList<int> wantSleeps;
        bool wantFound;
    };
    // In the first case, two 429 answers with "7" give two waits of 7 s and then the page. A 503
    // with no header waits 1 s. A Retry-After of 120 is cut to 60 s. With three refusals the third
    // answer is the last try: two waits of 2 s, then the service's message as the error.
    const QList<Case> cases = {
        {429, "7", 2, {7, 7}, true},
        {503, "", 1, {1}, true},
        {429, "120", 1, {60}, true}, // a long wait is cut short
        {429, "2", 3, {2, 2}, false},
    };
    connection.Connect();
    for (const Case &c : cases) {
        // The handler holds the counter through a shared pointer, so every copy of it counts down
        // the same value. fetch_sub returns the old value, so exactly c.refusals requests are
        // refused before a page is served.
        auto refusals = std::make_shared<std::atomic<int>>(c.refusals);
        fake.Server().ClearRequests();
        sleeps.clear();
        OnCollection(u"/users"_s, [c, refusals](const Request &) {
            if (refusals->fetch_sub(1) > 0)
                return Throttled(c.status, c.retryAfter);
            return Page({QJsonObject{
                {u"displayName"_s, u"Ann"_s}, {u"mail"_s, u"ann@contoso.example"_s}, {u"mobilePhone"_s, u"+1"_s}}});
        });
        const auto search = [this] {
            return connection.SearchInAddressBooks(u"A"_s, {TMicrosoftConnection::DirectoryBookName()});
        };
        if (c.wantFound) {
            EXPECT_EQ(search().size(), 1) << c.status;
        } else {
            try {
                search();
                ADD_FAILURE() << "no error after " << c.refusals << " refusals";
            } catch (const Exception &e) {
                EXPECT_TRUE(e.Message().contains("Please retry later."_L1)) << e.Message().toStdString();
            }
        }
        EXPECT_EQ(sleeps, c.wantSleeps) << c.status << ' ' << c.retryAfter.constData();
        // At most three requests are made per call: the refusals plus one, capped at 3.
        EXPECT_EQ(fake.Server().Requests(u"/v1.0/users"_s).size(), std::min(c.refusals + 1, 3));
        // Reconnecting makes each case start from a connected state.
        connection.Connect();
    }
}

TEST_F(MicrosoftConnectionTest, ARetryWaitCountsAgainstTheCallsBudget)
{
    connection.Connect();
    struct Case
    {
        QByteArray retryAfter;
        QList<int> wantSleeps;
        bool wantFound;
    };
    // 30 s left of the call: a wait of 45 s ends it at once with the
    // service's refusal; one of 7 s still fits.
    for (const Case &c : {Case{"45", {}, false}, Case{"7", {7}, true}}) {
        // The call is given a budget of 30000 ms. A 45 s wait would outrun it, so the call throws
        // at once without sleeping. A 7 s wait fits, is slept and is then followed by the retry.
        const TTimeLimits::CallScope budget(30000);
        auto refusals = std::make_shared<std::atomic<int>>(1);
        fake.Server().ClearRequests();
        sleeps.clear();
        OnCollection(u"/users"_s, [c, refusals](const Request &) {
            if (refusals->fetch_sub(1) > 0)
                return Throttled(429, c.retryAfter);
            return Page({QJsonObject{
                {u"displayName"_s, u"Ann"_s}, {u"mail"_s, u"ann@contoso.example"_s}, {u"mobilePhone"_s, u"+1"_s}}});
        });
        QString error;
        qsizetype found = 0;
        try {
            found = connection.SearchInAddressBooks(u"A"_s, {TMicrosoftConnection::DirectoryBookName()}).size();
        } catch (const Exception &e) {
            error = e.Message();
        }
        EXPECT_EQ(found, c.wantFound ? 1 : 0) << c.retryAfter.constData();
        EXPECT_EQ(error.contains("Please retry later."_L1), !c.wantFound) << error.toStdString();
        EXPECT_EQ(sleeps, c.wantSleeps) << c.retryAfter.constData();
        connection.Connect();
    }
}

TEST_F(MicrosoftConnectionTest, ATricklingSendEndsAtTheRequestLimitWhichTheMessageNames)
{
    connection.Connect();
    Reply trickle = FakeMicrosoftServer::Json({}, 202);
    // 4000 bytes at one byte every 50 ms take 200 s to arrive, far beyond any request limit.
    trickle.Body = QByteArray(4000, ' '); // a byte every 50 ms: over three minutes
    trickle.TrickleMs = 50;
    fake.Server().On(u"/v1.0/me/sendMail"_s, trickle);
    // The limit as tests of the whole program shorten it.
    qputenv("PAGORA_REQUEST_LIMIT_MS", "1500");
    QString error;
    try {
        connection.SendEmail(u"SMS"_s, u"Hello"_s, u"sms@gw.example"_s);
    } catch (const Exception &e) {
        error = e.Message();
    }
    // The variable is removed after the call, so later tests run with the usual limit.
    qunsetenv("PAGORA_REQUEST_LIMIT_MS");
    EXPECT_EQ(error, u"no complete answer within 2 s from 127.0.0.1"_s);
    // The timeout does not lead to a second send.
    EXPECT_EQ(Sent().size(), 1);
}

TEST_F(MicrosoftConnectionTest, SearchByEMailLooksInContactsAndTheDirectory)
{
    OnCollection(u"/me/contactFolders"_s, [](const Request &) { return Page({}); });
    // Of the entries returned here and by the directory, only the directory user, which has both
    // the searched address and a number, is returned.
    OnCollection(u"/me/contacts"_s, [](const Request &) {
        // Only the address counts, whatever the service's filter let through.
        return Page(
            {Contact(u"Ann private"_s, u"ANN@contoso.example"_s), Contact(u"Other"_s, u"o@example.com"_s, u"+9"_s)});
    });
    OnCollection(u"/users"_s, [](const Request &) {
        return Page({QJsonObject{{u"displayName"_s, u"Ann Lee"_s},
                                 {u"mail"_s, u"ann@contoso.example"_s},
                                 {u"mobilePhone"_s, u"+49 170 1"_s}}});
    });
    connection.Connect();
    QList<TAddressBookContact> found;
    // The call returns true when something was found and adds each hit with its book name and
    // numbers.
    EXPECT_TRUE(connection.SearchInAddressBooksByEMail(found, u"ann@contoso.example"_s));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].AddressBookName(), u"Directory"_s);
    ASSERT_EQ(found[0].PhoneNumbers().size(), 1);
    EXPECT_EQ(found[0].PhoneNumbers()[0].second, u"+49 170 1"_s);

    const QList<Request> users = fake.Server().Requests(u"/v1.0/users"_s);
    ASSERT_EQ(users.size(), 1);
    // The directory is filtered on mail, and personal contacts on any of their addresses, both
    // using ODataString literals.
    EXPECT_EQ(QueryItem(users[0], u"$filter"_s), u"mail eq 'ann@contoso.example'"_s);
    const QList<Request> contacts = fake.Server().Requests(u"/v1.0/me/contacts"_s);
    ASSERT_EQ(contacts.size(), 1);
    EXPECT_EQ(QueryItem(contacts[0], u"$filter"_s), u"emailAddresses/any(a:a/address eq 'ann@contoso.example')"_s);

    found.clear();
    // An address with an apostrophe finds nothing and returns false. Its literal doubles the
    // apostrophe.
    EXPECT_FALSE(connection.SearchInAddressBooksByEMail(found, u"o'brien@example.com"_s));
    EXPECT_EQ(QueryItem(fake.Server().Requests(u"/v1.0/users"_s).last(), u"$filter"_s),
              u"mail eq 'o''brien@example.com'"_s);
}

namespace {

// A page that is no Graph answer, such as a captive portal or a proxy sends,
// with a script that must never reach a message.
QByteArray HtmlPage(qsizetype size)
{
    // The page grows one paragraph at a time until it reaches at least size bytes. Its double
    // spaces and tab let the tests check that quoted text has its whitespace collapsed, so "Hotel
    // Wi-Fi" is quoted as "Hotel Wi-Fi".
    QByteArray page = "<html><head><script>alert('portal')</script><title>Hotel  Wi-Fi</title></head>\n<body>";
    while (page.size() < size)
        page += "<p>Please   log in\tto continue.</p>\n";
    return page + "</body></html>";
}

Reply Answer(int status, const QByteArray &contentType, const QByteArray &body)
{
    Reply reply;
    reply.Status = status;
    // Only status 200 gets the reason "OK"; every other status gets "Other".
    reply.Reason = status == 200 ? "OK" : "Other";
    reply.ContentType = contentType;
    reply.Body = body;
    return reply;
}

// What an error message may carry of an answer: its text, cut short.
void ExpectQuotedOnly(const QString &message)
{
    // A message with no '<' and no "alert" shows that markup and script were stripped. The
    // 500-character bound shows that the quote was cut short.
    EXPECT_FALSE(message.contains(u'<')) << message.toStdString();
    EXPECT_FALSE(message.contains("alert"_L1)) << message.toStdString();
    EXPECT_LE(message.size(), 500) << message.left(600).toStdString();
}

} // namespace

TEST_F(MicrosoftConnectionTest, OnlyGraphsAcceptanceCountsAsSent)
{
    Reply cutOff;
    // The headers promise 100 bytes, but only six arrive, so the answer ends before its body is
    // complete.
    cutOff.Raw = "HTTP/1.1 202 Accepted\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n{\"id\":";
    struct Case
    {
        const char *name;
        Reply reply;
        QStringList wantInMessage; // empty: sent
    };
    // Only a 202 with an empty body counts as sent. Every other answer throws with its status, its
    // content type and the start of its text. This includes a 200, a 204, a 202 with a body, and a
    // 10 MB error page that is quoted short.
    const QList<Case> cases = {
        {"202 without a body", Answer(202, {}, {}), {}},
        {"200 with a portal page",
         Answer(200, "text/html; charset=utf-8", HtmlPage(2000)),
         {u"200"_s, u"text/html"_s, u"Hotel Wi-Fi Please log in to continue."_s}},
        {"200 with broken JSON",
         Answer(200, "application/json", "{\"value\": [ {\"id\":"),
         {u"200"_s, u"application/json"_s, u"{\"value\": [ {\"id\":"_s}},
        {"204 without a body", Answer(204, {}, {}), {u"204"_s}},
        {"202 with a body", Answer(202, "text/plain", "queued"), {u"202"_s, u"text/plain"_s, u"queued"_s}},
        {"202 cut off", cutOff, {}},
        {"500 with 10 MB of HTML",
         Answer(500, "text/html", HtmlPage(10 * 1024 * 1024)),
         {u"500"_s, u"Hotel Wi-Fi Please log in"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fake.Server().ClearRequests();
        fake.Server().On(u"/v1.0/me/sendMail"_s, c.reply);
        // The cut-off case names no expected text but still has to throw, because its Raw reply is
        // not empty.
        const bool wantSent = c.wantInMessage.isEmpty() && c.reply.Raw.isEmpty();
        try {
            EXPECT_TRUE(connection.SendEmail(u"SMS"_s, u"+4917012345\nHello"_s, u"sms@gw.example"_s));
            EXPECT_TRUE(wantSent) << "reported as sent";
        } catch (const Exception &e) {
            EXPECT_FALSE(wantSent) << e.Message().toStdString();
            for (const QString &part : c.wantInMessage)
                EXPECT_TRUE(e.Message().contains(part)) << part.toStdString() << " in " << e.Message().toStdString();
            ExpectQuotedOnly(e.Message());
        }
        // Each answer, good or bad, comes from exactly one request, so no case is retried.
        EXPECT_EQ(Sent().size(), 1);
    }
}

TEST_F(MicrosoftConnectionTest, AnAccessTokenThatIsNoBearerTokenIsNeverSent)
{
    for (const QString &token :
         {u"tok\r\nX-Injected: yes"_s, u"tok\nX-Injected: yes"_s, u"tok en"_s, u"tök"_s, u"tok\u0000en"_s}) {
        SCOPED_TRACE(token.toStdString());
        fake.Server().ClearRequests();
        fake.SetAccessToken(token);
        // fresh has not connected, so SendEmail first asks the token endpoint for a token. It must
        // then reject the token before any Graph request.
        TMicrosoftConnection fresh{[this] { return now; }};
        try {
            fresh.SendEmail(u"SMS"_s, u"x"_s, u"sms@gw.example"_s);
            ADD_FAILURE() << "sent with the token";
        } catch (const Exception &e) {
            EXPECT_TRUE(e.Message().contains("access token"_L1)) << e.Message().toStdString();
        }
        // Only token requests may have been made. None reached /v1.0, and no request carried the
        // header the token tried to add.
        for (const Request &request : fake.Server().Requests()) {
            EXPECT_FALSE(request.Target.startsWith("/v1.0")) << request.Target.constData();
            EXPECT_FALSE(request.HasHeader("X-Injected"));
        }
    }
}

TEST_F(MicrosoftConnectionTest, TokenServiceErrorPagesAreQuotedShort)
{
    // A 10 MB HTML error from the token endpoint yields a short quote of the page's text.
    fake.Server().On(u"/tenant-1/oauth2/v2.0/token"_s, Answer(500, "text/html", HtmlPage(10 * 1024 * 1024)));
    try {
        connection.Connect();
        ADD_FAILURE() << "connected";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().contains("Hotel Wi-Fi"_L1)) << e.Message().left(600).toStdString();
        ExpectQuotedOnly(e.Message());
    }
    // Graph's own error message is quoted the same way.
    fake.Server().On(u"/tenant-1/oauth2/v2.0/token"_s, FakeMicrosoftServer::Json({{u"access_token"_s, u"a-1"_s}}));
    fake.SetAccessToken(u"a-1"_s);
    // The service's error message carries markup and 5000 extra characters. The thrown message
    // keeps the 400 status but stays within 500 characters.
    const QString longMessage = u"<b>Quota</b> "_s + QString(5000, u'x');
    fake.Server().On(u"/v1.0/me/sendMail"_s,
                     FakeMicrosoftServer::Json(
                         {{u"error"_s, QJsonObject{{u"code"_s, u"Quota"_s}, {u"message"_s, longMessage}}}}, 400));
    try {
        connection.SendEmail(u"SMS"_s, u"x"_s, u"sms@gw.example"_s);
        ADD_FAILURE() << "sent";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().contains("(400)"_L1)) << e.Message().toStdString();
        EXPECT_LE(e.Message().size(), 500);
    }
}

TEST_F(MicrosoftConnectionTest, APortalInGraphsPlaceIsNoConnection)
{
    // Connect asks /v1.0/me for the signed-in user. An HTML page with status 200 in its place
    // makes Connect throw and leaves the connection disconnected.
    fake.Server().On(u"/v1.0/me"_s, Answer(200, "text/html", HtmlPage(500)));
    EXPECT_THROW(connection.Connect(), Exception);
    EXPECT_FALSE(connection.Connected());
}
