/*
 * Tests the People API contacts reader against a loopback HTTP server that routes by path. The
 * cases cover paging through connections, reading contact groups and their members, mapping one
 * person's JSON to a contact, waiting out rate limits, and failures that leave the contact list
 * unchanged. Serve() installs handlers for the connections and contactGroups paths. The
 * connections handler checks the Bearer token and treats the page token as the start index of the
 * page. Reader() builds a reader for that server and replaces its Sleep with a recorder, so
 * retries never wait and the requested delays can be asserted.
 */
#include "providers/google/PeopleContactsReader.h"
#include "providers/TimeLimits.h"
#include "support/FakeEwsServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <atomic>

using namespace Qt::Literals::StringLiterals;

namespace {

// The token the reader is built with and the connections handler demands in its Authorization
// header.
constexpr auto kToken = "ya29.people";

// Routing by path gives each API path its own handler and lets tests count the requests per path.
FakeEwsServer::Options ByPath()
{
    FakeEwsServer::Options options;
    options.RouteByPath = true;
    return options;
}

// Wraps a JSON object as a compact UTF-8 JSON reply; any status other than 200 gets the reason
// "Error".
FakeEwsServer::Reply Json(const QJsonObject &object, int status = 200)
{
    FakeEwsServer::Reply reply;
    reply.Status = status;
    reply.Reason = status == 200 ? "OK" : "Error";
    reply.ContentType = "application/json; charset=UTF-8";
    reply.Body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return reply;
}

// Person i belongs to myContacts; even i also belong to group 1a2b. For ten people (0..9), that
// puts five (0, 2, 4, 6, 8) in the second group. Resource name, display name, email and phone all
// carry i, so every person is distinct.
QJsonObject Person(int i)
{
    QJsonArray memberships{QJsonObject{
        {u"contactGroupMembership"_s, QJsonObject{{u"contactGroupResourceName"_s, u"contactGroups/myContacts"_s}}}}};
    if (i % 2 == 0)
        memberships.append(QJsonObject{
            {u"contactGroupMembership"_s, QJsonObject{{u"contactGroupResourceName"_s, u"contactGroups/1a2b"_s}}}});
    return {
        {u"resourceName"_s, u"people/c%1"_s.arg(i)},
        {u"names"_s, QJsonArray{QJsonObject{{u"displayName"_s, u"Person %1"_s.arg(i)}}}},
        {u"emailAddresses"_s, QJsonArray{QJsonObject{{u"value"_s, u"p%1@example.com"_s.arg(i)}}}},
        {u"phoneNumbers"_s, QJsonArray{QJsonObject{{u"value"_s, u"+41 44 %1"_s.arg(i)}, {u"type"_s, u"mobile"_s}}}},
        {u"memberships"_s, memberships},
    };
}

// The People API on loopback: `count` connections in pages of `pageSize`,
// two groups, each request wanting the Bearer token.
class PeopleTest : public ::testing::Test
{
protected:
    void Serve(int count, int pageSize)
    {
        server.On(u"/v1/people/me/connections"_s, [count, pageSize](const FakeEwsServer::Request &request) {
            // A missing or wrong Bearer header gets a 401 error body carrying a message.
            if (request.Header("Authorization") != QByteArray("Bearer ") + kToken)
                return Json({{u"error"_s, QJsonObject{{u"code"_s, 401}, {u"message"_s, u"Bad token"_s}}}}, 401);
            const QUrlQuery query(QUrl(QString::fromLatin1(request.Target)));
            // The page token is read back as the start index that the previous page handed out.
            const int start = query.queryItemValue(u"pageToken"_s).toInt();
            QJsonArray people;
            // With count 257 and pageSize 100, start 200 serves persons 200 to 256, and the min()
            // keeps the last page short.
            for (int i = start; i < std::min(count, start + pageSize); ++i)
                people.append(Person(i));
            QJsonObject page{{u"connections"_s, people}, {u"totalItems"_s, count}};
            // nextPageToken is sent only while people remain. For 257 in pages of 100 the tokens
            // are 100 and then 200, followed by none, which makes three requests.
            if (start + pageSize < count)
                page.insert(u"nextPageToken"_s, QString::number(start + pageSize));
            return Json(page);
        });
        // One system group whose formattedName differs from the name the reader reports, and one
        // user group called Choir, whose resource name matches the even persons' second
        // membership.
        server.On(u"/v1/contactGroups"_s,
                  Json({{u"contactGroups"_s, QJsonArray{QJsonObject{{u"resourceName"_s, u"contactGroups/myContacts"_s},
                                                                    {u"groupType"_s, u"SYSTEM_CONTACT_GROUP"_s},
                                                                    {u"name"_s, u"myContacts"_s},
                                                                    {u"formattedName"_s, u"Meine Kontakte"_s}},
                                                        QJsonObject{{u"resourceName"_s, u"contactGroups/1a2b"_s},
                                                                    {u"groupType"_s, u"USER_CONTACT_GROUP"_s},
                                                                    {u"name"_s, u"Choir"_s},
                                                                    {u"formattedName"_s, u"Choir"_s}}}}}));
        ASSERT_TRUE(server.Start());
    }

    std::unique_ptr<TPeopleContactsReader> Reader()
    {
        auto reader =
            std::make_unique<TPeopleContactsReader>(server.BaseUrl(), THttpProxy{}, QString::fromLatin1(kToken));
        // Replaced so retries return at once, while the requested seconds are kept for assertions.
        reader->Sleep = [this](int seconds) { sleeps.append(seconds); };
        return reader;
    }

    FakeEwsServer server{ByPath()};
    QList<int> sleeps;
};

} // namespace

TEST_F(PeopleTest, PagesOverAllConnectionsEachOnce)
{
    Serve(257, 100);
    auto reader = Reader();
    reader->RetriveContacts();
    // 257 contacts with 257 distinct names: each connection was read exactly once across the three
    // pages.
    ASSERT_EQ(reader->Contacts().size(), 257);
    QSet<QString> names;
    for (const TGDataContact &contact : reader->Contacts())
        names.insert(contact.ContactName());
    EXPECT_EQ(names.size(), 257);

    const auto requests = server.Requests(u"/v1/people/me/connections"_s);
    ASSERT_EQ(requests.size(), 3);
    const QUrlQuery first(QUrl(QString::fromLatin1(requests[0].Target)));
    // The first request asks for exactly these person fields and carries no page token; the third
    // carries the token 200 from the second page.
    EXPECT_EQ(first.queryItemValue(u"personFields"_s, QUrl::FullyDecoded),
              u"names,nicknames,emailAddresses,phoneNumbers,organizations,memberships"_s);
    EXPECT_FALSE(first.hasQueryItem(u"pageToken"_s));
    EXPECT_EQ(QUrlQuery(QUrl(QString::fromLatin1(requests[2].Target))).queryItemValue(u"pageToken"_s), u"200"_s);
}

TEST_F(PeopleTest, GroupsAndTheirMembers)
{
    Serve(10, 4);
    auto reader = Reader();
    reader->RetriveGroups();
    // The system group is listed as "My Contacts", not under its formattedName, and GroupIdOf
    // ignores letter case.
    EXPECT_EQ(reader->GroupsNames(), (QStringList{u"My Contacts"_s, u"Choir"_s}));
    EXPECT_EQ(reader->GroupIdOf(u"my contacts"_s), u"contactGroups/myContacts"_s);

    // Two groups one after another: both stay in the list.
    reader->RetriveContacts(u"CHOIR"_s);
    // Choir, named here in upper case, holds the even persons 0, 2, 4, 6 and 8: five contacts.
    EXPECT_EQ(reader->Contacts().size(), 5);
    reader->RetriveContacts(u"My Contacts"_s);
    // All ten members of My Contacts are added to the five already held, giving 15; a group read
    // appends to the list and does not replace it.
    EXPECT_EQ(reader->Contacts().size(), 15);
    EXPECT_EQ(reader->GetContactsByGroup(u"choir"_s).size(), 10); // each even person twice
    EXPECT_TRUE(reader->GetContactsByGroup(u"Nobody"_s).isEmpty());

    // An unknown group name reads nothing and does not throw, so the list stays at 15.
    reader->RetriveContacts(u"Nobody"_s);
    EXPECT_EQ(reader->Contacts().size(), 15);
}

TEST(PeopleContactTest, PersonToContact)
{
    // The primary name and the primary email win over earlier entries. The phone types include a
    // known one, none, a custom one and mobile.
    const QJsonObject person = QJsonDocument::fromJson(R"({
        "names": [{"displayName": "Second", "metadata": {"primary": false}},
                  {"displayName": "Ann Smith", "metadata": {"primary": true}}],
        "nicknames": [{"value": "Annie"}],
        "emailAddresses": [{"value": "work@example.com"},
                           {"value": "ann@example.com", "metadata": {"primary": true}}],
        "organizations": [{"name": "Velmar"}],
        "phoneNumbers": [{"value": "1", "type": "workFax"}, {"value": "2"},
                         {"value": "3", "type": "Boat"}, {"value": "4", "type": "mobile"}]
    })")
                                   .object();
    const TGDataContact contact = TPeopleContactsReader::ContactOf(person);
    EXPECT_EQ(contact.ContactName(), u"Ann Smith"_s);
    EXPECT_EQ(contact.Nickname.Text, u"Annie"_s);
    EXPECT_EQ(contact.PrimaryEmail(), u"ann@example.com"_s);
    EXPECT_EQ(contact.TagOrganization, u"Velmar"_s);
    ASSERT_EQ(contact.Phones.size(), 4);
    // workFax maps to its kind; a number with no type gets None and an empty label.
    EXPECT_EQ(contact.Phones[0].Rel, TGDataPhoneKind::WorkFax);
    EXPECT_EQ(contact.Phones[1].Rel, TGDataPhoneKind::None);
    // A type of the user's own is kept as a number without a kind, with
    // its label.
    EXPECT_EQ(contact.Phones[2].Rel, TGDataPhoneKind::None);
    EXPECT_EQ(contact.Phones[2].Label, u"Boat"_s);
    EXPECT_EQ(contact.Phones[2].Text, u"3"_s);
    EXPECT_TRUE(contact.Phones[1].Label.isEmpty());
    EXPECT_EQ(contact.Phones[3].Rel, TGDataPhoneKind::Mobile);
    EXPECT_TRUE(contact.Phones[3].Label.isEmpty());
    EXPECT_EQ(contact.Phones[3].Text, u"4"_s);

    const TGDataContact nameless =
        TPeopleContactsReader::ContactOf(QJsonDocument::fromJson(R"({"nicknames": [{"value": "Bob"}]})").object());
    // Without names the nickname becomes the contact name; an empty person gets the fixed "NoName
    // Contact".
    EXPECT_EQ(nameless.ContactName(), u"Bob"_s);
    EXPECT_EQ(TPeopleContactsReader::ContactOf({}).ContactName(), u"NoName Contact"_s);
}

TEST_F(PeopleTest, RateLimitIsWaitedOutThenRead)
{
    std::atomic<int> calls = 0;
    // The first call is throttled with Retry-After 7, the second fails with 503 and no header, and
    // the third returns one group.
    server.On(u"/v1/contactGroups"_s, [&calls](const FakeEwsServer::Request &) {
        if (++calls == 1) {
            FakeEwsServer::Reply reply = Json({{u"error"_s, QJsonObject{{u"code"_s, 429}}}}, 429);
            reply.Headers.append({QByteArray("Retry-After"), QByteArray("7")});
            return reply;
        }
        if (calls == 2)
            return Json({}, 503);
        return Json({{u"contactGroups"_s,
                      QJsonArray{QJsonObject{{u"resourceName"_s, u"contactGroups/x"_s}, {u"name"_s, u"Team"_s}}}}});
    });
    ASSERT_TRUE(server.Start());
    auto reader = Reader();
    reader->RetriveGroups();
    EXPECT_EQ(reader->GroupsNames(), QStringList{u"Team"_s});
    // The reader slept the 7 seconds that Retry-After asked for, then 2 seconds after the 503, and
    // the third request succeeded.
    EXPECT_EQ(sleeps, (QList<int>{7, 2}));
}

TEST_F(PeopleTest, ARetryWaitTheCallHasNoTimeForEndsTheRead)
{
    FakeEwsServer::Reply limited =
        Json({{u"error"_s, QJsonObject{{u"code"_s, 429}, {u"message"_s, u"Slow down"_s}}}}, 429);
    limited.Headers.append({QByteArray("Retry-After"), QByteArray("7")});
    server.On(u"/v1/contactGroups"_s, limited);
    ASSERT_TRUE(server.Start());
    auto reader = Reader();
    // A call budget of 5000 that cannot cover the 7-second wait: the reader gives up at once and
    // reports the server's message.
    const TTimeLimits::CallScope budget(5000);
    QString error;
    try {
        reader->RetriveGroups();
    } catch (const Exception &e) {
        error = e.Message();
    }
    EXPECT_TRUE(error.contains("Slow down"_L1)) << error.toStdString();
    EXPECT_TRUE(sleeps.isEmpty());
    // One request and no sleep: the reader never retried.
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(PeopleTest, FailuresAddNothing)
{
    struct Case
    {
        const char *what;
        int status;
        QByteArray body;
        const char *message; // part of the error
        int requests;
    };
    // Only the repeated 500 is retried, for three requests in all; a refused token and unreadable
    // bodies fail on the first request. The message column is a fragment that the exception text
    // must contain.
    const Case cases[] = {
        {"server errors three times", 500, "{}", "500", 3},
        {"token refused", 401, R"({"error":{"code":401,"message":"Request had invalid authentication"}})",
         "Request had invalid authentication", 1},
        {"not JSON", 200, "<html><title>Proxy</title></html>", "not JSON", 1},
        {"truncated JSON", 200, R"({"connections":[{"names":)", "not JSON", 1},
        {"connections not a list", 200, R"({"connections":{"a":1}})", "cannot read", 1},
    };
    for (const Case &c : cases) {
        // A fresh server for each case keeps each case's request count separate.
        FakeEwsServer fake(ByPath());
        FakeEwsServer::Reply reply;
        reply.Status = c.status;
        reply.ContentType = "application/json";
        reply.Body = c.body;
        fake.On(u"/v1/people/me/connections"_s, reply);
        ASSERT_TRUE(fake.Start());
        TPeopleContactsReader reader(fake.BaseUrl(), {}, u"t"_s);
        // A no-op Sleep lets the retries of the 500 case run without waiting.
        reader.Sleep = [](int) {};
        try {
            reader.RetriveContacts();
            // Reached only if RetriveContacts returned normally.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const Exception &e) {
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.message)))
                << c.what << ": " << e.Message().toStdString();
        }
        // No case leaves a partial or empty-placeholder contact behind.
        EXPECT_TRUE(reader.Contacts().isEmpty()) << c.what;
        EXPECT_EQ(fake.Requests().size(), c.requests) << c.what;
    }
}

TEST_F(PeopleTest, SecondPageFailingLeavesTheListAsItWas)
{
    std::atomic<int> calls = 0;
    // The first page holds one person and points to page "p2"; every later request is refused with
    // 403.
    server.On(u"/v1/people/me/connections"_s, [&calls](const FakeEwsServer::Request &) {
        if (++calls == 1)
            return Json({{u"connections"_s, QJsonArray{Person(1)}}, {u"nextPageToken"_s, u"p2"_s}});
        return Json({}, 403);
    });
    ASSERT_TRUE(server.Start());
    auto reader = Reader();
    EXPECT_THROW(reader->RetriveContacts(), Exception);
    // The person already read from the first page is not kept once a later page fails.
    EXPECT_TRUE(reader->Contacts().isEmpty());
}

TEST_F(PeopleTest, RepeatedPageTokenStopsTheRead)
{
    // Every page hands back the same token, so following tokens would never end.
    server.On(u"/v1/contactGroups"_s, Json({{u"contactGroups"_s, QJsonArray{}}, {u"nextPageToken"_s, u"same"_s}}));
    ASSERT_TRUE(server.Start());
    auto reader = Reader();
    EXPECT_THROW(reader->RetriveGroups(), Exception);
    // The reader stops on the second request, when the token repeats, and throws rather than
    // looping.
    EXPECT_EQ(server.Requests().size(), 2);
}
