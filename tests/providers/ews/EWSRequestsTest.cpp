// The request texts, written out here in full as the server expects them,
// against what the builders produce; and the escaping.

#include "providers/ews/EWSRequests.h"
#include "providers/ews/EWSBaseClasses.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

// Only the Exchange 2007 requests are expected to start with this declaration. Open2013M carries
// its own upper-case UTF-8 declaration, so the 2013 expectations do not prepend this one.
const QString Declaration = u"<?xml version=\"1.0\" encoding=\"utf-8\"?>"_s;
// The envelope declares only the t prefix. The operations used with it take their default
// namespace from Defaults, written on the operation element itself.
const QString Open2007 = u"<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                         "xmlns:t=\"http://schemas.microsoft.com/exchange/services/2006/types\">"
                         "<soap:Header><t:RequestServerVersion Version=\"Exchange2007_SP1\" /></soap:Header>"
                         "<soap:Body>"_s;
// Also declares the m prefix, for requests whose operation elements are written as m: elements.
const QString Open2007M = u"<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                          "xmlns:t=\"http://schemas.microsoft.com/exchange/services/2006/types\" "
                          "xmlns:m=\"http://schemas.microsoft.com/exchange/services/2006/messages\">"
                          "<soap:Header><t:RequestServerVersion Version=\"Exchange2007_SP1\" /></soap:Header>"
                          "<soap:Body>"_s;
const QString Open2013M = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                          "xmlns:t=\"http://schemas.microsoft.com/exchange/services/2006/types\" "
                          "xmlns:m=\"http://schemas.microsoft.com/exchange/services/2006/messages\">"
                          "<soap:Header><t:RequestServerVersion Version=\"Exchange2013\" /></soap:Header>"
                          "<soap:Body>"_s;
const QString Close = u"</soap:Body></soap:Envelope>"_s;
// Attribute text that the expectations place inside the operation's start tag. It gives unprefixed
// elements the messages namespace and repeats the t prefix there.
const QString Defaults = u"xmlns=\"http://schemas.microsoft.com/exchange/services/2006/messages\" "
                         "xmlns:t=\"http://schemas.microsoft.com/exchange/services/2006/types\""_s;

// Attribute text in the form TItemID::ToString produces. The builders copy it unchanged into
// FolderId and ItemId elements.
const QString FolderId = u"Id=\"AAMkADFolder==\" ChangeKey=\"AQAAABYA\""_s;

} // namespace

// The connection test asks only for the inbox's id.
TEST(EWSRequests, ConnectionTest)
{
    EXPECT_EQ(EWSRequests::ConnectionTest(),
              Declaration + Open2007 + u"<GetFolder "_s + Defaults +
                  u"><FolderShape><t:BaseShape>IdOnly</t:BaseShape></FolderShape><FolderIds>"
                  "<t:DistinguishedFolderId Id=\"inbox\"/></FolderIds></GetFolder>"_s +
                  Close);
}

// The same id text goes into three builders. DeleteItem moves the item to Deleted Items rather
// than deleting it outright.
TEST(EWSRequests, ExistenceAndDelete)
{
    EXPECT_EQ(EWSRequests::FolderExistence(FolderId),
              Declaration + Open2007 + u"<GetFolder "_s + Defaults +
                  u"><FolderShape><t:BaseShape>IdOnly</t:BaseShape></FolderShape><FolderIds>"
                  "<t:FolderId Id=\"AAMkADFolder==\" ChangeKey=\"AQAAABYA\"/></FolderIds></GetFolder>"_s +
                  Close);
    EXPECT_EQ(EWSRequests::ItemExistence(FolderId),
              Declaration + Open2007 + u"<GetItem "_s + Defaults +
                  u"><ItemShape><t:BaseShape>IdOnly</t:BaseShape></ItemShape><ItemIds>"
                  "<t:ItemId Id=\"AAMkADFolder==\" ChangeKey=\"AQAAABYA\"/></ItemIds></GetItem>"_s +
                  Close);
    EXPECT_EQ(EWSRequests::DeleteItem(FolderId),
              Declaration + Open2007 + u"<DeleteItem DeleteType=\"MoveToDeletedItems\" "_s + Defaults +
                  u"><ItemIds><t:ItemId Id=\"AAMkADFolder==\" ChangeKey=\"AQAAABYA\"/></ItemIds></DeleteItem>"_s +
                  Close);
}

// The builder escapes nothing itself; the caller passes EscapeXml's result, and the expected text
// shows it escaped exactly once.
TEST(EWSRequests, ResolveNames)
{
    EXPECT_EQ(EWSRequests::ResolveNames(EscapeXml(u"Müller & <Söhne>"_s)),
              Declaration + Open2007M +
                  u"<m:ResolveNames ReturnFullContactData=\"true\" SearchScope=\"ActiveDirectory\">"
                  "<m:UnresolvedEntry>Müller &amp; &lt;Söhne&gt;</m:UnresolvedEntry></m:ResolveNames>"_s +
                  Close);
}

// FindFolder always restricts to IPF.Contact folders inside an And, searching deep from
// msgfolderroot with a page of 100 at the given offset. An optional condition is placed inside the
// same And, after the class test.
TEST(EWSRequests, FolderSearch)
{
    const QString head = u"<m:FindFolder Traversal=\"Deep\"><m:FolderShape><t:BaseShape>AllProperties</t:BaseShape>"
                         "</m:FolderShape><m:IndexedPageFolderView MaxEntriesReturned=\"100\" Offset=\"200\" "
                         "BasePoint=\"Beginning\" /><m:Restriction><t:And><t:Contains ContainmentMode=\"FullString\" "
                         "ContainmentComparison=\"IgnoreCase\"><t:FieldURI FieldURI=\"folder:FolderClass\" />"
                         "<t:Constant Value=\"IPF.Contact\" /></t:Contains>"_s;
    const QString tail = u"</t:And></m:Restriction><m:ParentFolderIds><t:DistinguishedFolderId Id=\"msgfolderroot\" />"
                         "</m:ParentFolderIds></m:FindFolder>"_s;
    EXPECT_EQ(EWSRequests::FindFolder(200), Declaration + Open2007M + head + tail + Close);
    EXPECT_EQ(EWSRequests::FindFolder(200, EWSRequests::FolderNameCondition(EscapeXml(u"Kunden \"A\""_s))),
              Declaration + Open2007M + head +
                  u"<t:Contains ContainmentMode=\"FullString\" ContainmentComparison=\"IgnoreCase\">"
                  "<t:FieldURI FieldURI=\"folder:DisplayName\" /><t:Constant Value=\"Kunden &quot;A&quot;\" />"
                  "</t:Contains>"_s +
                  tail + Close);
}

// With an empty condition, FindItem writes no Restriction element at all. A given condition is
// wrapped in Restriction, before the parent folder ids.
TEST(EWSRequests, ItemSearch)
{
    const QString head = u"<m:FindItem Traversal=\"Shallow\"><m:ItemShape><t:BaseShape>IdOnly</t:BaseShape>"
                         "</m:ItemShape><m:IndexedPageItemView MaxEntriesReturned=\"100\" Offset=\"100\" "
                         "BasePoint=\"Beginning\" />"_s;
    const QString tail = u"<m:ParentFolderIds><t:FolderId Id=\"AAMkADFolder==\" ChangeKey=\"AQAAABYA\"/>"
                         "</m:ParentFolderIds></m:FindItem>"_s;
    EXPECT_EQ(EWSRequests::FindItem(100, {}, FolderId), Declaration + Open2007M + head + tail + Close);
    // The apostrophe comes out as the numeric entity &#039;, as EscapeXml writes it.
    EXPECT_EQ(EWSRequests::FindItem(100, EWSRequests::PrefixCondition(EscapeXml(u"O'Neil"_s)), FolderId),
              Declaration + Open2007M + head +
                  u"<m:Restriction><t:Contains ContainmentMode=\"PrefixOnWords\" ContainmentComparison=\"IgnoreCase\">"
                  "<t:FieldURI FieldURI=\"contacts:DisplayName\" /><t:Constant Value=\"O&#039;Neil\" />"
                  "</t:Contains></m:Restriction>"_s +
                  tail + Close);
}

// The expected property list is the six fixed fields followed by 17 phone-number indices, in
// exactly this order. A change in the builder's order fails the comparison.
TEST(EWSRequests, ContactDetails)
{
    QString properties = u"<t:FieldURI FieldURI=\"item:ParentFolderId\" />"
                         "<t:FieldURI FieldURI=\"contacts:CompanyName\" />"
                         "<t:FieldURI FieldURI=\"contacts:DisplayName\" />"
                         "<t:IndexedFieldURI FieldURI=\"contacts:EmailAddress\" FieldIndex=\"EmailAddress1\"/>"
                         "<t:FieldURI FieldURI=\"contacts:GivenName\" />"
                         "<t:FieldURI FieldURI=\"contacts:Surname\" />"_s;
    for (const QString &index :
         {u"BusinessFax"_s, u"BusinessPhone"_s, u"HomeFax"_s, u"MobilePhone"_s, u"OtherFax"_s, u"HomePhone"_s,
          u"OtherTelephone"_s, u"RadioPhone"_s, u"Callback"_s, u"AssistantPhone"_s, u"Telex"_s, u"TtyTddPhone"_s,
          u"Pager"_s, u"CarPhone"_s, u"BusinessPhone2"_s, u"HomePhone2"_s, u"CompanyMainPhone"_s})
        properties += u"<t:IndexedFieldURI FieldURI=\"contacts:PhoneNumber\" FieldIndex=\""_s + index + u"\"/>"_s;
    // The ids are passed as finished text and must appear in ItemIds unchanged.
    const QString ids = u"<t:ItemId Id=\"A1\" ChangeKey=\"C1\"/><t:ItemId Id=\"A2\" ChangeKey=\"C2\"/>"_s;
    EXPECT_EQ(EWSRequests::ContactDetails(ids),
              Declaration + Open2007 + u"<GetItem "_s + Defaults +
                  u"><ItemShape><t:BaseShape>IdOnly</t:BaseShape><t:AdditionalProperties>"_s + properties +
                  u"</t:AdditionalProperties></ItemShape><ItemIds>"_s + ids + u"</ItemIds></GetItem>"_s + Close);
    // The property set id is copied as given. The name arrives already escaped, and the property
    // type is always String.
    EXPECT_EQ(EWSRequests::ExtendedFieldURI(u"{00062004-0000-0000-C000-000000000046}"_s, EscapeXml(u"A&B"_s)),
              u"<t:ExtendedFieldURI PropertySetId=\"{00062004-0000-0000-C000-000000000046}\" PropertyName=\"A&amp;B\" "
              "PropertyType=\"String\" />"_s);
}

// These use the Exchange 2013 envelope. FindPeople searches the directory with one page of 10000
// from offset 0, and the persona id is copied unchanged, including its '+' and '='.
TEST(EWSRequests, PeopleSearchAndPersona)
{
    EXPECT_EQ(EWSRequests::FindPeople(u"SMTP"_s),
              Open2013M +
                  u"<m:FindPeople><m:PersonaShape><t:BaseShape>IdOnly</t:BaseShape></m:PersonaShape>"
                  "<m:IndexedPageItemView MaxEntriesReturned=\"10000\" Offset=\"0\" BasePoint=\"Beginning\"/>"
                  "<m:ParentFolderId><t:DistinguishedFolderId Id=\"directory\"/></m:ParentFolderId>"
                  "<m:QueryString>SMTP</m:QueryString></m:FindPeople>"_s +
                  Close);
    EXPECT_EQ(EWSRequests::GetPersona(u"AAUQAAB+persona=="_s),
              Open2013M + u"<m:GetPersona><m:PersonaId Id=\"AAUQAAB+persona==\" /></m:GetPersona>"_s + Close);
}

// Exactly five characters are replaced, each by a fixed entity.
TEST(EWSRequests, EscapeXmlTable)
{
    EXPECT_EQ(EscapeXml(u"&"_s), u"&amp;"_s);
    EXPECT_EQ(EscapeXml(u"\""_s), u"&quot;"_s);
    EXPECT_EQ(EscapeXml(u"'"_s), u"&#039;"_s);
    EXPECT_EQ(EscapeXml(u"<"_s), u"&lt;"_s);
    EXPECT_EQ(EscapeXml(u">"_s), u"&gt;"_s);
    // Each of the five once, each replaced exactly once.
    EXPECT_EQ(EscapeXml(u"a&b\"c'd<e>f"_s), u"a&amp;b&quot;c&#039;d&lt;e&gt;f"_s);
    // An entity already there has its ampersand escaped again.
    EXPECT_EQ(EscapeXml(u"&lt;"_s), u"&amp;lt;"_s);
    // Everything else stays: guillemets, Cyrillic, line breaks, tabs.
    EXPECT_EQ(EscapeXml(u"«Жанна»\r\n\t%1 %s"_s), u"«Жанна»\r\n\t%1 %s"_s);
    // QString's equality treats a null and an empty string as equal, so this check does not tell
    // which one is returned.
    EXPECT_EQ(EscapeXml(QString()), QString());
}

TEST(EWSRequests, EmailAddressPattern)
{
    struct Case
    {
        QString Text;
        bool Address;
    };
    // The boundary pairs fix the limits: a 64-character local part passes and 65 fails; a
    // 63-character label passes and 64 fails. Raw non-ASCII, a missing dot in the domain and an
    // all-digit final label are rejected, while a punycode label is accepted.
    const QList<Case> cases = {
        {u"anna.berg@example.com"_s, true},
        {u"a_b-c@mail-1.sub.example.museum"_s, true},
        // What a mail server takes: plus signs, one letter, long top-level
        // domains, the other atom characters, a quoted local part.
        {u"sms+de@gw.example"_s, true},
        {u"s@gw.example"_s, true},
        {u"sms@gw.technology"_s, true},
        {u"a@example.c"_s, true},
        {u"o'brien&co{1}@gw.example"_s, true},
        {u"\"sms gate\"@gw.example"_s, true},
        {u"x@xn--bcher-kva.example"_s, true},
        {u"/o=First Organization/ou=Exchange Administrative Group/cn=Recipients/cn=anna"_s, false},
        {u"SMTP:anna@example.com"_s, false},
        {u"anna@exämple.com"_s, false},
        {u"anna@example.com "_s, false},
        {u"anna@localhost"_s, false},
        {u"anna@10.0.0.1"_s, false},
        {u"a..b@example.com"_s, false},
        {u".a@example.com"_s, false},
        {u"a.@example.com"_s, false},
        {u"a b@example.com"_s, false},
        {u"a@-gw.example"_s, false},
        {u"a@gw-.example"_s, false},
        {u"a@gw..example"_s, false},
        {u"a@gw_x.example"_s, false},
        {u"@gw.example"_s, false},
        {u"\"a\"b\"@gw.example"_s, false},
        {QString(64, u'a') + u"@gw.example"_s, true},
        {QString(65, u'a') + u"@gw.example"_s, false},
        {u"a@"_s + QString(63, u'b') + u".example"_s, true},
        {u"a@"_s + QString(64, u'b') + u".example"_s, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsEmailAddress(c.Text), c.Address) << qPrintable(c.Text);
}

// The hand-written matcher against a regular expression of the same rule
// for unquoted local parts (short texts, so no length limit applies).
TEST(EWSRequests, EmailAddressPatternAgreesWithTheRegularExpression)
{
    const QString atom = u"[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+"_s;
    const QString label = u"[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?"_s;
    const QRegularExpression pattern(u"^%1(?:\\.%1)*@(?:%2\\.)+(?=[A-Za-z0-9-]*[A-Za-z])%2$"_s.arg(atom, label));
    ASSERT_TRUE(pattern.isValid()) << qPrintable(pattern.errorString());
    // The alphabet mixes accepted and rejected characters, including dot, '@', hyphen, underscore,
    // 'é', space, '+' and an apostrophe. It has no double quote, so quoted local parts never come
    // up, and texts of at most 15 characters never reach a length limit.
    const QString alphabet = u"aZ09_.-@x.comé +'"_s;
    // A fixed seed makes every run draw the same texts, so a failure can be reproduced.
    QRandomGenerator random(20240614);
    int matches = 0;
    for (int i = 0; i < 200000; ++i) {
        QString text;
        // bounded(1, 16) excludes the upper bound, so lengths run from 1 to 15.
        const int length = static_cast<int>(random.bounded(1, 16));
        for (int j = 0; j < length; ++j)
            text += alphabet.at(static_cast<qsizetype>(random.bounded(static_cast<int>(alphabet.size()))));
        const bool expected = pattern.match(text).hasMatch();
        matches += expected ? 1 : 0;
        // ASSERT stops at the first disagreement instead of reporting thousands of them.
        ASSERT_EQ(IsEmailAddress(text), expected) << qPrintable(text);
    }
    // Guards against a draw so skewed that almost no text matches, which would leave the
    // comparison proving little.
    EXPECT_GT(matches, 50);
}

// ToString writes both attributes even when they are empty. FromNode on an empty pugi node yields
// an empty ID rather than failing.
TEST(EWSRequests, ItemIdText)
{
    const TItemID id(u"AAMk+/=="_s, u"CQAAAB"_s);
    EXPECT_EQ(id.ToString(), u"Id=\"AAMk+/==\" ChangeKey=\"CQAAAB\""_s);
    EXPECT_FALSE(id.IsEmpty());
    EXPECT_TRUE(TItemID().IsEmpty());
    EXPECT_TRUE(TItemID::FromNode(pugi::xml_node()).ID.isEmpty());
    EXPECT_EQ(TItemID().ToString(), u"Id=\"\" ChangeKey=\"\""_s);
}
