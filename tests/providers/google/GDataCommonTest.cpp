/*
 * Checks how TGDataContact picks a display name and looks up e-mail addresses, and how phone kinds
 * are read from feed rel URIs and People API type strings and turned back into names. Each
 * table-driven test labels its cases so a failure names the rule that broke.
 */
#include "providers/google/GDataCommon.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Wraps a string as a TGDataText with its first flag set and the attributes flag as given.
TGDataText Text(const QString &text, bool attributes = false)
{
    return {true, text, attributes};
}

} // namespace

TEST(GDataContactTest, NameRules)
{
    struct Case
    {
        const char *what;
        TGDataText title;
        QList<TGDataEmail> emails;
        TGDataText nickname;
        QString expected;
    };
    // Rows follow the precedence: title first, then the primary e-mail over the first one, then
    // the nickname, then the fixed "NoName Contact" fallback.
    const Case cases[] = {
        {"title wins", Text(u"Ann Smith"_s), {{u"ann@example.com"_s, false}}, Text(u"Annie"_s), u"Ann Smith"_s},
        {"blank title without attributes is empty", Text(u"  "_s), {{u"a@x.example"_s, false}}, {}, u"a@x.example"_s},
        {"blank title with attributes is kept", Text(u" "_s, true), {{u"a@x.example"_s, false}}, {}, u" "_s},
        {"primary e-mail before the first",
         {},
         {{u"first@x.example"_s, false}, {u"main@x.example"_s, true}},
         {},
         u"main@x.example"_s},
        {"nickname when nothing else", {}, {}, Text(u"Bob"_s), u"Bob"_s},
        {"blank nickname", {}, {}, Text(u""_s), u"NoName Contact"_s},
        {"nothing at all", {}, {}, {}, u"NoName Contact"_s},
    };
    for (const Case &c : cases) {
        TGDataContact contact;
        contact.Title = c.title;
        contact.Emails = c.emails;
        contact.Nickname = c.nickname;
        // The case label is streamed so a failure names the rule that broke.
        EXPECT_EQ(contact.ContactName(), c.expected) << c.what;
    }
}

TEST(GDataContactTest, FindEmailIgnoresAsciiCaseOnly)
{
    TGDataContact contact;
    // The second address starts with a non-ASCII capital and is the one marked primary.
    contact.Emails = {{u"Ann@Example.com"_s, false}, {u"\u00c9va@example.com"_s, true}};
    ASSERT_NE(contact.FindEmail(u"ann@EXAMPLE.COM"_s), nullptr);
    EXPECT_EQ(contact.FindEmail(u"ann@EXAMPLE.COM"_s)->Address, u"Ann@Example.com"_s);
    // The same letter in lowercase finds nothing, so case folding covers ASCII letters only.
    EXPECT_EQ(contact.FindEmail(u"\u00e9va@example.com"_s), nullptr);
    EXPECT_EQ(contact.FindEmail(u"bob@example.com"_s), nullptr);
    EXPECT_EQ(contact.PrimaryEmail(), u"\u00c9va@example.com"_s);
    // A contact with no addresses yields an empty primary e-mail.
    EXPECT_TRUE(TGDataContact().PrimaryEmail().isEmpty());
}

TEST(GDataPhoneKindTest, FeedRelsAndPeopleTypes)
{
    using K = TGDataPhoneKind;
    // Only the fragment after '#' matters, matched without regard to case; an unlisted or empty
    // fragment gives Unknown.
    const std::pair<const char *, K> rels[] = {
        {"http://schemas.google.com/g/2005#mobile", K::Mobile},
        {"http://schemas.google.com/g/2005#WORK_FAX", K::WorkFax},
        {"http://schemas.google.com/g/2005#company_main", K::CompanyMain},
        {"http://schemas.google.com/g/2005#tty_tdd", K::TtyTdd},
        {"http://schemas.google.com/g/2005#satellite", K::Unknown},
        {"http://schemas.google.com/g/2005#", K::Unknown},
    };
    for (const auto &[rel, kind] : rels)
        EXPECT_EQ(PhoneKindFromRel(QString::fromLatin1(rel)), kind) << rel;

    // Matching ignores case ("MOBILE"), but snake_case spellings fail; an empty type gives None
    // rather than Unknown.
    const std::pair<const char *, K> types[] = {
        {"home", K::Home},           {"work", K::Work},         {"mobile", K::Mobile},    {"homeFax", K::HomeFax},
        {"workFax", K::WorkFax},     {"otherFax", K::OtherFax}, {"pager", K::Pager},      {"workMobile", K::WorkMobile},
        {"workPager", K::WorkPager}, {"main", K::Main},         {"other", K::Other},      {"MOBILE", K::Mobile},
        {"googleVoice", K::Unknown}, {"Boat", K::Unknown},      {"home_fax", K::Unknown}, {"", K::None},
    };
    for (const auto &[type, kind] : types)
        EXPECT_EQ(PhoneKindFromPeopleType(QString::fromLatin1(type)), kind) << type;

    // Names come back in snake_case, and Unknown has no name.
    EXPECT_EQ(PhoneKindName(K::WorkMobile), u"work_mobile"_s);
    EXPECT_TRUE(PhoneKindName(K::Unknown).isEmpty());
}
