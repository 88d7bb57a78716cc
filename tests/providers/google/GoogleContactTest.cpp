/*
 * Tests a reader of Atom group and contact feeds against a fake HTTP server that answers by
 * request path. The helpers build feed, group and member XML. The fixture gives each test a reader
 * aimed at that server, with a fixed account and the token "tok". Each test registers its routes
 * and then starts the server. The tests check paging through "next" links, the headers sent,
 * case-insensitive group lookup, and how contacts accumulate across reads. They also check that
 * refused, unreadable, unreachable or cross-host answers raise errors and add no contacts.
 */
#include "providers/google/GoogleContact.h"
#include "support/FakeEwsServer.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The account goes both into every feed path, /m8/feeds/<kind>/<account>/full, and into the
// reader, so the reader's requests land on the routes the tests register.
constexpr auto kAccount = "ann@example.com";

// With routing by path, "?page=2" and "?group=..." requests all reach the one handler registered
// for the bare path, and the handler then reads the query itself.
FakeEwsServer::Options ByPath()
{
    FakeEwsServer::Options options;
    options.RouteByPath = true;
    return options;
}

// Wraps an XML reply and sets the Atom content type the reader is served in practice; the status
// defaults to 200.
FakeEwsServer::Reply Atom(const QByteArray &body, int status = 200)
{
    FakeEwsServer::Reply reply = FakeEwsServer::Xml(body, status);
    reply.ContentType = "application/atom+xml; charset=UTF-8";
    return reply;
}

// The optional totalResults element matters because a groups answer without it is an error, while
// contact feeds here are built without it. The "self" link points nowhere on purpose: only
// rel='next' may be followed, which is why the page counts below come out as they do.
QByteArray Feed(const QByteArray &entries, const QByteArray &next, bool counted = true)
{
    return "<?xml version='1.0' encoding='UTF-8'?>"
           // The reader takes the elements by their prefixes as the feed writes
           // them; the paging prefix needs no declaration for that.
           "<feed xmlns='http://www.w3.org/2005/Atom' "
           "xmlns:gContact='http://schemas.google.com/contact/2008' xmlns:gd='http://schemas.google.com/g/2005'>" +
           (counted ? QByteArray("<openSearch:totalResults>9</openSearch:totalResults>") : QByteArray()) +
           (next.isEmpty() ? QByteArray() : "<link rel='next' type='application/atom+xml' href='" + next + "'/>") +
           "<link rel='self' href='http://ignored'/>" + entries + "</feed>";
}

QByteArray Group(const QByteArray &id, const QByteArray &title)
{
    return "<entry><id>" + id + "</id><title>" + title + "</title></entry>";
}

// The title becomes the contact's name, and the membership href is the group id that
// GetContactsByGroup later matches against.
QByteArray Member(const QByteArray &name, const QByteArray &groupId)
{
    return "<entry><title>" + name + "</title><gContact:groupMembershipInfo deleted='false' href='" + groupId +
           "'/></entry>";
}

class GDataTest : public ::testing::Test
{
protected:
    QString Base() const { return server.BaseUrl(); }
    // The token "tok" shows up as "Bearer tok" in every request.
    TGoogleContact Reader() { return TGoogleContact(Base(), {}, QString::fromLatin1(kAccount), u"tok"_s); }

    FakeEwsServer server{ByPath()};
};

} // namespace

TEST_F(GDataTest, GroupsFeedOfThreePagesInOrder)
{
    const QString groups = u"/m8/feeds/groups/%1/full"_s.arg(QString::fromLatin1(kAccount));
    // Picks the page by its "page" query item. With no item it serves two groups and a link to
    // page 2; "2" serves one group and a link to page 3; anything else serves the last group with
    // no next link, which ends the read.
    server.On(groups, [this](const FakeEwsServer::Request &request) {
        const QByteArray page =
            QUrlQuery(QUrl(QString::fromLatin1(request.Target))).queryItemValue(u"page"_s).toLatin1();
        // The next links are absolute addresses on the same fake server, so the reader follows
        // them; a link to another host is refused.
        const QByteArray self = Base().toLatin1() + "/m8/feeds/groups/" + kAccount + "/full";
        if (page.isEmpty())
            return Atom(Feed(Group("g1", "System Group: My Contacts") + Group("g2", "Choir"), self + "?page=2"));
        if (page == "2")
            return Atom(Feed(Group("g3", "Team"), self + "?page=3"));
        return Atom(Feed(Group("g4", "Family"), {}));
    });
    ASSERT_TRUE(server.Start());
    TGoogleContact reader = Reader();
    reader.RetriveGroups();
    // Titles keep feed order across pages: 2 + 1 + 1 = 4 groups.
    EXPECT_EQ(reader.GroupsNames(), (QStringList{u"System Group: My Contacts"_s, u"Choir"_s, u"Team"_s, u"Family"_s}));
    const auto requests = server.Requests(groups);
    // One request per page. The self link is never requested.
    ASSERT_EQ(requests.size(), 3);
    for (const auto &request : requests) {
        EXPECT_EQ(request.Header("GData-Version"), "3.0");
        EXPECT_EQ(request.Header("Authorization"), "Bearer tok");
    }
    // Read afresh, not appended.
    reader.RetriveGroups();
    // 4, not 8: a second read replaces the groups list.
    EXPECT_EQ(reader.Groups().size(), 4);
}

TEST_F(GDataTest, ContactsOfTwoGroupsAccumulate)
{
    const QString groups = u"/m8/feeds/groups/%1/full"_s.arg(QString::fromLatin1(kAccount));
    const QString contacts = u"/m8/feeds/contacts/%1/full"_s.arg(QString::fromLatin1(kAccount));
    server.On(groups, Atom(Feed(Group("http://g/1", "Choir") + Group("http://g/2", "Team"), {})));
    server.On(contacts, [this](const FakeEwsServer::Request &request) {
        // The group id arrives percent-encoded, so it is decoded before comparing with the ids the
        // groups feed gave.
        const QString group =
            QUrlQuery(QUrl(QString::fromLatin1(request.Target))).queryItemValue(u"group"_s, QUrl::FullyDecoded);
        if (group == "http://g/1"_L1)
            return Atom(Feed(Member("Ann", "http://g/1") + Member("Bob", "http://g/1"), {}, false));
        if (group == "http://g/2"_L1) {
            // The second page of the "Team" group is told apart by its extra p=2 item; the first
            // page links to it.
            const QByteArray next = Base().toLatin1() + "/m8/feeds/contacts/" + kAccount + "/full?group=http://g/2&p=2";
            if (request.Target.contains("p=2"))
                return Atom(Feed(Member("Dan", "http://g/2"), {}, false));
            return Atom(Feed(Member("Cid", "http://g/2"), next, false));
        }
        return Atom(Feed({}, {}, false));
    });
    ASSERT_TRUE(server.Start());
    TGoogleContact reader = Reader();
    // The contact reads below name groups by title, and the group= ids sent come from this groups
    // feed, so the groups must be read first.
    reader.RetriveGroups();
    // A title that differs in case finds the group.
    reader.RetriveContacts(u"CHOIR"_s);
    // A second read adds to the first: the two Choir members, then the Team members from both of
    // its pages.
    reader.RetriveContacts(u"team"_s);
    QStringList names;
    for (const TGDataContact &contact : reader.Contacts())
        names.append(contact.ContactName());
    EXPECT_EQ(names, (QStringList{u"Ann"_s, u"Bob"_s, u"Cid"_s, u"Dan"_s}));
    // Lookup by title ignores case as well: "choir" finds the two members of "Choir", and an
    // unknown title gives an empty list.
    EXPECT_EQ(reader.GetContactsByGroup(u"Team"_s).size(), 2);
    EXPECT_EQ(reader.GetContactsByGroup(u"choir"_s).size(), 2);
    EXPECT_TRUE(reader.GetContactsByGroup(u"Nobody"_s).isEmpty());
    const auto requests = server.Requests(contacts);
    // Three requests: one page for Choir and two for Team.
    ASSERT_EQ(requests.size(), 3);
    // The group's id is the feed's value: it goes into the address encoded.
    EXPECT_EQ(requests[0].Target, "/m8/feeds/contacts/ann@example.com/full?group=http%3A%2F%2Fg%2F1");
}

TEST(GDataParseTest, EntryFieldsAsTheFeedWritesThem)
{
    const QByteArray entry =
        "<entry><title type='text'> </title>"
        "<gContact:nickname>Annie</gContact:nickname>"
        "<gd:email rel='http://schemas.google.com/g/2005#work' address='w@example.com'/>"
        "<gd:email rel='http://schemas.google.com/g/2005#home' address='ann@example.com' primary='true'/>"
        "<gd:phoneNumber rel='http://schemas.google.com/g/2005#Mobile'>+41 79 1</gd:phoneNumber>"
        "<gd:phoneNumber>+41 44 2</gd:phoneNumber>"
        "<gd:phoneNumber rel='http://schemas.google.com/g/2005#satellite'>3</gd:phoneNumber>"
        "<gd:organization rel='http://schemas.google.com/g/2005#work'><gd:orgName>Velmar</gd:orgName>"
        "</gd:organization></entry>";
    QString next;
    // Parsing is static. The second argument comes back with the next link, or stays empty when
    // the feed has none.
    const QList<TGDataContact> contacts = TGoogleContact::ParseContacts(Feed(entry, {}, false), next);
    ASSERT_EQ(contacts.size(), 1);
    const TGDataContact &contact = contacts[0];
    // A blank title with an attribute still counts.
    EXPECT_EQ(contact.ContactName(), u" "_s);
    EXPECT_EQ(contact.Nickname.Text, u"Annie"_s);
    // The address marked primary='true' wins, even though the work address comes first.
    EXPECT_EQ(contact.PrimaryEmail(), u"ann@example.com"_s);
    EXPECT_EQ(contact.TagOrganization, u"Velmar"_s);
    ASSERT_EQ(contact.Phones.size(), 3);
    // The rel fragment is matched by kind: "#Mobile" maps to Mobile, a missing rel to None, and an
    // unrecognised "#satellite" to Unknown; the entries keep feed order.
    EXPECT_EQ(contact.Phones[0].Rel, TGDataPhoneKind::Mobile);
    EXPECT_EQ(contact.Phones[0].Text, u"+41 79 1"_s);
    EXPECT_EQ(contact.Phones[1].Rel, TGDataPhoneKind::None);
    EXPECT_EQ(contact.Phones[2].Rel, TGDataPhoneKind::Unknown);
    EXPECT_TRUE(next.isEmpty());
}

TEST(GDataParseTest, GroupsAnswerWithoutCountIsAnError)
{
    struct Case
    {
        const char *what;
        QByteArray answer;
        QString message;
    };
    // HTML pages in either case give their title as the message, plain text gives itself, and a
    // proper feed that only lacks totalResults gives a message of its own.
    const Case cases[] = {
        {"html page", "<HTML>\n<HEAD>\n<TITLE>Token invalid - AuthSub token has wrong scope</TITLE>\n</HEAD></HTML>",
         u"Token invalid - AuthSub token has wrong scope"_s},
        {"lower-case page", "<html>\n<head>\n<title>Unauthorized</title>\n</head>\n<body>401</body></html>",
         u"Unauthorized"_s},
        {"feed without count", Feed(Group("g", "x"), {}, false), QString()},
        {"plain text", "Service unavailable", u"Service unavailable"_s},
    };
    for (const Case &c : cases) {
        QString next;
        try {
            TGoogleContact::ParseGroups(c.answer, next);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const Exception &e) {
            // The text is checked exactly only where a case fixes it; every case must at least
            // give a non-empty message.
            if (!c.message.isEmpty()) {
                EXPECT_EQ(e.Message(), c.message) << c.what;
            }
            EXPECT_FALSE(e.Message().isEmpty()) << c.what;
        }
    }
}

TEST_F(GDataTest, RefusedAndGarbageAnswersRaiseAndAddNothing)
{
    const QString groups = u"/m8/feeds/groups/%1/full"_s.arg(QString::fromLatin1(kAccount));
    const QString contacts = u"/m8/feeds/contacts/%1/full"_s.arg(QString::fromLatin1(kAccount));
    FakeEwsServer::Reply page;
    // A 401 HTML page: the message is its title.
    page.Status = 401;
    page.ContentType = "text/html";
    page.Body = "<HTML>\n<HEAD>\n<TITLE>Token invalid</TITLE>\n</HEAD>\n<BODY></BODY></HTML>";
    server.On(groups, page);
    // Served with the Atom content type, but the body is not XML; the error must say so.
    server.On(contacts, Atom("\x01\x02 this is no feed"));
    ASSERT_TRUE(server.Start());
    TGoogleContact reader = Reader();
    try {
        reader.RetriveGroups();
        FAIL() << "a refused groups read must throw";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Token invalid"_s);
    }
    try {
        reader.RetriveContacts();
        FAIL() << "a garbage contacts answer must throw";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().contains("not XML"_L1)) << e.Message().toStdString();
    }
    // The failed read leaves the contact list empty.
    EXPECT_TRUE(reader.Contacts().isEmpty());

    // Without a token nothing is sent.
    TGoogleContact anonymous(Base(), {}, QString::fromLatin1(kAccount), {});
    anonymous.RetriveGroups();
    anonymous.RetriveContacts();
    EXPECT_TRUE(anonymous.Contacts().isEmpty());
    EXPECT_EQ(server.Requests().size(), 2);
}

TEST_F(GDataTest, UnreachableServerIsAnErrorNotAnEmptyList)
{
    ASSERT_TRUE(server.Start());
    const QString base = Base();
    // Stopping after Start leaves an address with nothing listening. The read must throw rather
    // than pass off the failure as an empty list.
    server.Stop();
    TGoogleContact reader(base, {}, QString::fromLatin1(kAccount), u"tok"_s);
    EXPECT_THROW(reader.RetriveContacts(), Exception);
}

TEST_F(GDataTest, NextLinkToAnotherServerIsNotFollowed)
{
    const QString contacts = u"/m8/feeds/contacts/%1/full"_s.arg(QString::fromLatin1(kAccount));
    // The next link names another host; the error must name that host.
    server.On(contacts, Atom(Feed(Member("Ann", "g"), "http://other.example/m8/feeds/contacts/x/full?p=2", false)));
    ASSERT_TRUE(server.Start());
    TGoogleContact reader = Reader();
    try {
        reader.RetriveContacts();
        FAIL() << "a next link to another server must not be followed";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().contains("other.example"_L1)) << e.Message().toStdString();
    }
    // Even the contact on the first page is dropped, and only that first page was requested.
    EXPECT_TRUE(reader.Contacts().isEmpty());
    EXPECT_EQ(server.Requests().size(), 1);
}
