/*
 * Checks how TCommandLine::Parse turns argument lists into its five fields and what the parsed
 * object derives from them. A table of cases drives the parsing checks. Option names match
 * regardless of case but only as whole words, and each takes the next argument as its value. A
 * missing value clears the field, and the last repeat wins. Separate tests cover the fill
 * decisions, underscores read as spaces, and sms: links as a desktop passes them, which are
 * percent-decoded and split into recipients and body.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sets every one of the five compared fields, in the order the tests compare them: phone, text,
// reply e-mail, reply name, subject.
TCommandLine Make(const QString &phone, const QString &text, const QString &email, const QString &name,
                  const QString &subject)
{
    TCommandLine line;
    line.Phone = phone;
    line.Text = text;
    line.ReplyEmail = email;
    line.ReplyName = name;
    line.Subject = subject;
    return line;
}

// One row of the parse table. The name becomes the SCOPED_TRACE label, so a failure shows which
// row broke.
struct ParseCase
{
    const char *name;
    QStringList arguments;
    TCommandLine expected;
};

} // namespace

TEST(CommandLine, ParsesOptionsAndValues)
{
    // Arguments are given as the program receives them, without the program name. In "no prefix
    // match", "-phone" is not taken for "-ph" and the bare "ph" is no option, so both values are
    // skipped and every field stays empty.
    const ParseCase cases[] = {
        {"none", {}, {}},
        {"phone and text",
         {u"-ph"_s, u"0171_123"_s, u"-t"_s, u"hello_world"_s},
         Make(u"0171_123"_s, u"hello_world"_s, {}, {}, {})},
        {"capitals",
         {u"-PH"_s, u"1"_s, u"-T"_s, u"x"_s, u"-Re"_s, u"a@b"_s, u"-RN"_s, u"Ann"_s, u"-S"_s, u"Re"_s},
         Make(u"1"_s, u"x"_s, u"a@b"_s, u"Ann"_s, u"Re"_s)},
        {"reply as the add-in writes it",
         {u"-re"_s, u"ann@example.com"_s, u"-rn"_s, u"Ann Lee"_s, u"-s"_s, u"Lunch?"_s},
         Make({}, {}, u"ann@example.com"_s, u"Ann Lee"_s, u"Lunch?"_s)},
        {"option last has an empty value", {u"-t"_s, u"x"_s, u"-ph"_s}, Make({}, u"x"_s, {}, {}, {})},
        {"repeated option overwrites", {u"-ph"_s, u"1"_s, u"-ph"_s, u"2"_s}, Make(u"2"_s, {}, {}, {}, {})},
        {"repeat with empty value clears", {u"-ph"_s, u"1"_s, u"-ph"_s}, Make({}, {}, {}, {}, {})},
        {"unknown arguments are skipped alone",
         {u"foo"_s, u"-x"_s, u"-ph"_s, u"1"_s, u"bar"_s},
         Make(u"1"_s, {}, {}, {}, {})},
        {"the value is taken even if it looks like an option",
         {u"-ph"_s, u"-t"_s, u"x"_s},
         Make(u"-t"_s, {}, {}, {}, {})},
        {"no prefix match", {u"-phone"_s, u"1"_s, u"ph"_s, u"2"_s}, {}},
    };
    // Fields are compared one by one, so a failure names the field that differs.
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TCommandLine line = TCommandLine::Parse(c.arguments);
        EXPECT_EQ(line.Phone, c.expected.Phone);
        EXPECT_EQ(line.Text, c.expected.Text);
        EXPECT_EQ(line.ReplyEmail, c.expected.ReplyEmail);
        EXPECT_EQ(line.ReplyName, c.expected.ReplyName);
        EXPECT_EQ(line.Subject, c.expected.Subject);
    }
}

TEST(CommandLine, FillDecisionsAndUnderscores)
{
    // Underscores stand for spaces one for one: "0171_123__4" becomes "0171 123  4" with two
    // spaces, and a trailing underscore leaves a trailing space.
    const TCommandLine phone = TCommandLine::Parse({u"-ph"_s, u"0171_123__4"_s, u"-t"_s, u"hello_world_"_s});
    EXPECT_TRUE(phone.FillsFromPhone());
    EXPECT_FALSE(phone.FillsFromReply());
    EXPECT_EQ(phone.RecipientsText(), u"0171 123  4"_s);
    EXPECT_EQ(phone.MessageText(), u"hello world "_s);

    // A text without recipients fills nothing.
    const TCommandLine textOnly = TCommandLine::Parse({u"-t"_s, u"hello"_s});
    EXPECT_FALSE(textOnly.FillsFromPhone());
    EXPECT_FALSE(textOnly.FillsFromReply());

    // A reply address alone is enough to fill from the reply.
    EXPECT_TRUE(TCommandLine::Parse({u"-re"_s, u"a@b"_s}).FillsFromReply());
}

TEST(CommandLine, SmsLinksAsADesktopHandsThemOver)
{
    struct LinkCase
    {
        const char *name;
        QStringList arguments;
        QString recipients;
        QString text;
    };
    // Recipients from a link are joined with "; ". Only the body parameter becomes text. The query
    // is split on "&" before decoding, so "%26" and "%3D" end up as literal characters, and "+"
    // stays a plus rather than a space. The expected texts show underscores kept in a link body on
    // its own, but turned into spaces once a -ph option follows the link.
    const LinkCase cases[] = {
        {"numbers and body",
         {u"sms:+4917112345,+4917154321?body=Hello%20my_friend"_s},
         u"+4917112345; +4917154321"_s,
         u"Hello my_friend"_s},
        {"scheme in capitals, no body", {u"SMS:0171%20123"_s}, u"0171 123"_s, {}},
        {"plus and ampersand in the text", {u"sms:1?subject=x&body=a+b%26c%3Dd"_s}, u"1"_s, u"a+b&c=d"_s},
        {"UTF-8 text", {u"sms:1?body=%C3%A9t%C3%A9"_s}, u"1"_s, u"été"_s},
        {"empty entries skipped", {u"sms:,1,,?body="_s}, u"1"_s, {}},
        {"an option after the link wins", {u"sms:1?body=x_y"_s, u"-ph"_s, u"2_3"_s}, u"2 3"_s, u"x y"_s},
    };
    for (const LinkCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TCommandLine line = TCommandLine::Parse(c.arguments);
        EXPECT_EQ(line.RecipientsText(), c.recipients);
        EXPECT_EQ(line.MessageText(), c.text);
    }
}
