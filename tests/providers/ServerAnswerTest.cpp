/*
 * Tests TServerAnswer, which turns a raw server reply into a short single-line quote for error
 * messages. Quote drops tags, the contents of script and style elements and control characters,
 * and collapses whitespace. QuoteText cuts the text at MaxQuoted characters and appends an
 * ellipsis. Describe adds the status and content type in front of the quote.
 */
#include "providers/ServerAnswer.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(ServerAnswer, QuotesTheTextOfAnAnswerShort)
{
    struct Case
    {
        QByteArray body;
        QString want;
    };
    // Script and style contents go in any letter case, title and body text stay, and entities such
    // as &nbsp; are left as they are. A tag that merely begins with "script" is treated as an
    // ordinary tag. An unclosed tag drops everything after it, and the trailing space is trimmed.
    const QList<Case> cases = {
        {"", u""_s},
        {"  \r\n\t ", u""_s},
        {"{\"error\": \"invalid_grant\"}", u"{\"error\": \"invalid_grant\"}"_s},
        {"Bad\r\n\r\n  gateway\x01\tnow", u"Bad gateway now"_s},
        {"<html><HEAD><Script type=\"x\">var a = '<b>';</SCRIPT><style>p{}</style><title>502 Bad</title></head>"
         "<body><h1>Proxy&nbsp;error</h1></body></html>",
         u"502 Bad Proxy&nbsp;error"_s},
        {"<scripted>kept</scripted>", u"kept"_s},
        {"text <unclosed tag and more", u"text"_s},
        {"Ünïcode ✓", u"Ünïcode ✓"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TServerAnswer::Quote(c.body), c.want) << c.body.constData();
}

TEST(ServerAnswer, AHugePageIsCutAtTheLimit)
{
    // A 1 MiB script followed by paragraphs up to 10 MiB. The script must not fill the quote, so
    // the quote starts with the paragraph words.
    QByteArray page = "<html><script>" + QByteArray(1024 * 1024, 'j') + "</script><body>";
    while (page.size() < 10 * 1024 * 1024)
        page += "<p>word</p>";
    const QString quoted = TServerAnswer::Quote(page);
    // MaxQuoted characters plus the one ellipsis character; the 300-character cases below pin
    // MaxQuoted at 300.
    EXPECT_EQ(quoted.size(), TServerAnswer::MaxQuoted + 1);
    EXPECT_TRUE(quoted.startsWith("word word"_L1)) << quoted.left(40).toStdString();
    EXPECT_TRUE(quoted.endsWith(u"…"_s));

    // Exactly at the limit nothing is cut; one more and the mark shows.
    EXPECT_EQ(TServerAnswer::QuoteText(QString(300, u'a')), QString(300, u'a'));
    // 301 characters are cut to 300 and the ellipsis is added, giving 301 characters in all.
    EXPECT_EQ(TServerAnswer::QuoteText(QString(301, u'a')), QString(300, u'a') + u"…"_s);
    // A page of nothing but a script has nothing to quote.
    EXPECT_EQ(TServerAnswer::Quote("<script>" + QByteArray(200 * 1024, 'j')), u""_s);
}

TEST(ServerAnswer, DescribeNamesStatusAndContentType)
{
    EXPECT_EQ(TServerAnswer::Describe("test", 200, "text/html; charset=utf-8", "<p>Log in</p>"),
              u"status 200, text/html; charset=utf-8: Log in"_s);
    // With no content type and no body, only the status is given.
    EXPECT_EQ(TServerAnswer::Describe("test", 204, {}, {}), u"status 204"_s);
    // The CR LF inside the content type becomes a space, so the description stays on one line.
    EXPECT_EQ(TServerAnswer::Describe("test", 500, "text/plain\r\nX: y", "oops"),
              u"status 500, text/plain X: y: oops"_s);
}
