// Typed text that looks like markup stays text: an XML reader finds in every
// request exactly the elements we wrote, holding exactly what was typed.

#include "gateway/BulkSMSMessage.h"
#include "gateway/DiscussionThreadRequest.h"
#include "gateway/MailSMSMessage.h"
#include "gateway/ServiceRequestChecks.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

using namespace Qt::Literals::StringLiterals;

namespace {

// One well-formed GUID, reused where a request needs a valid one.
const QString Guid = u"{0F8FAD5B-D9CB-469F-A165-70867728950E}"_s;

// The document, parsed with line ends kept as written.
pugi::xml_document Parse(const QString &body)
{
    pugi::xml_document document;
    const QByteArray utf8 = body.toUtf8();
    const pugi::xml_parse_result result =
        document.load_buffer(utf8.constData(), utf8.size(), pugi::parse_default & ~pugi::parse_eol);
    // On failure, shows the parser's reason and the whole body.
    EXPECT_TRUE(result) << result.description() << "\n" << utf8.constData();
    return document;
}

// The element's character data, over as many sections as it was split into.
QString Text(const pugi::xml_node &node)
{
    // Concatenates because a text holding "]]>" spans several CDATA sections; a child element
    // instead of text fails the check, which is how markup escaping from a field would show.
    QByteArray text;
    for (const pugi::xml_node &child : node.children()) {
        EXPECT_TRUE(child.type() == pugi::node_cdata || child.type() == pugi::node_pcdata) << node.name();
        text += child.value();
    }
    return QString::fromUtf8(text);
}

qsizetype Count(const pugi::xml_node &parent, const char *name)
{
    // Counts direct children with that name only, so one extra element of the same name reads as
    // 2.
    qsizetype n = 0;
    for (const pugi::xml_node &child : parent.children(name)) {
        Q_UNUSED(child);
        ++n;
    }
    return n;
}

// Texts that try to end a CDATA section early and open elements of their own, plus bare brackets,
// an entity, tags and a CRLF.
const QList<QString> Hostile = {
    u"Hi ]]><PhoneNumber><![CDATA[0190666]]></PhoneNumber><![CDATA[ x"_s,
    u"]]><Guid>{00000000-0000-0000-0000-000000000000}</Guid><![CDATA["_s,
    u"]]>at the start"_s,
    u"at the end]]>"_s,
    u"doubled ]]>]]> and ]]]]>>"_s,
    u"]]"_s,
    u"]"_s,
    u"<b>&amp;</b>\r\nline two"_s,
};

} // namespace

TEST(RequestMarkup, SingleRequestHoldsTheTypedTexts)
{
    TempSettingsStore settings;
    for (const QString &hostile : Hostile) {
        // Each text also goes in as the replied-to subject, since a reply subject carries it into
        // the body.
        for (const bool inReply : {false, true}) {
            const TMailSMSMessage request({.SMSGateway = u"sms@gateway.example"_s,
                                           .subjectOfOriginalMessage = inReply ? hostile : QString(),
                                           .text = hostile,
                                           .id = 7,
                                           .guid = Guid,
                                           .recipientName = hostile,
                                           .phoneNumber = u"+4915112345678"_s});
            const pugi::xml_document document = Parse(request.BodyText());
            const pugi::xml_node sms = document.child("SMS");
            // Each element exactly once: a text that broke out of its section would add a second
            // PhoneNumber, Guid or other element.
            for (const char *name : {"PhoneNumber", "NameRecipient", "Text", "Subject", "Guid", "Id"})
                EXPECT_EQ(Count(sms, name), 1) << name << " in " << qPrintable(hostile);
            EXPECT_EQ(Text(sms.child("PhoneNumber")), u"+4915112345678"_s);
            EXPECT_EQ(Text(sms.child("NameRecipient")), hostile);
            EXPECT_EQ(Text(sms.child("Text")), hostile);
            // Compared with Subject() rather than the typed text, because the subject is derived
            // from it.
            EXPECT_EQ(Text(sms.child("Subject")), request.Subject());
            EXPECT_EQ(Text(sms.child("Guid")), Guid);
        }
    }
}

TEST(RequestMarkup, BulkAndThreadRequestsHoldTheTypedNames)
{
    for (const QString &hostile : Hostile) {
        const TBulkSMSMessage bulk({.SMSGateway = u"sms@gateway.example"_s,
                                    .text = hostile,
                                    .guid = Guid,
                                    .recipients = {{u"+491511"_s, hostile}, {u"+491522"_s, u"Bo"_s}}});
        const pugi::xml_document bulkDocument = Parse(bulk.BodyText());
        const pugi::xml_node recipients = bulkDocument.child("BulkSMS").child("Recipients");
        // ASSERT, since the checks below reach the first and last R by position.
        ASSERT_EQ(Count(recipients, "R"), 2) << qPrintable(hostile);
        EXPECT_EQ(Text(recipients.first_child().child("N")), hostile);
        EXPECT_EQ(Text(recipients.last_child().child("P")), u"+491522"_s);
        EXPECT_EQ(Text(bulkDocument.child("BulkSMS").child("Text")), hostile);
        EXPECT_EQ(Count(bulkDocument.child("BulkSMS"), "Guid"), 1);

        // A thread request's interlocutor name goes through the same markup as a recipient name.
        const TDiscussionThreadRequest thread(QDate(2026, 12, 1), QDate(2026, 12, 2), {{u"+491711"_s, hostile}});
        const pugi::xml_document threadDocument = Parse(thread.ToXmlString());
        const pugi::xml_node interlocutors = threadDocument.child("DiscussionThreadRequest").child("Interlocutors");
        ASSERT_EQ(Count(interlocutors, "I"), 1) << qPrintable(hostile);
        EXPECT_EQ(Text(interlocutors.child("I").child("N")), hostile);
        EXPECT_EQ(Text(interlocutors.child("I").child("P")), u"+491711"_s);
    }
}

TEST(RequestMarkup, GuidTextWithMarkupIsRefused)
{
    // An empty result means accepted: one GUID, or several separated by "; ".
    EXPECT_TRUE(ServiceRequestChecks::GuidText(Guid).isEmpty());
    EXPECT_TRUE(ServiceRequestChecks::GuidText(Guid + u"; "_s + Guid).isEmpty());
    EXPECT_FALSE(ServiceRequestChecks::GuidText({}).isEmpty());
    // Empty input, tags, an entity or a line break each give a message.
    for (const QString &bad : {u"x</GuidList><Command>1</Command><GuidList>"_s, u"{A}&amp;"_s, u"{A}\n{B}"_s})
        EXPECT_FALSE(ServiceRequestChecks::GuidText(bad).isEmpty()) << qPrintable(bad);
}
