/*
 * Checks the exact XML body of a single SMS request and how its recipient address is formed.
 * Request fixes every field but the name, send date and hold flag, which the tests vary. With
 * AddNameToEmail on, the address quotes the name, or the phone number when the name is empty, with
 * quotes and backslashes escaped and line breaks turned into spaces, so the name stays one quoted
 * display name.
 */
#include "gateway/MailSMSMessage.h"

#include "settings/ApplicationSettings.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Gateway = u"sms@gateway.example"_s;
const QString Guid = u"{0F8FAD5B-D9CB-469F-A165-70867728950E}"_s;

// Sets autoJournal to false and isDelivery to true, so the bodies show AutoJournal 0 and
// IsDelivery 1.
TMailSMSMessage Request(const QString &name, const QDateTime &sendDate = {}, bool putOnHold = false)
{
    return TMailSMSMessage({.SMSGateway = Gateway,
                            .text = u"Hello\r\nworld"_s,
                            .id = 42,
                            .guid = Guid,
                            .mailsCount = 2,
                            .isDelivery = true,
                            .sendDate = sendDate,
                            .putOnHold = putOnHold,
                            .recipientName = name,
                            .phoneNumber = u"+4915112345678"_s,
                            .autoJournal = false});
}

} // namespace

TEST(MailSMSMessage, BodyWithName)
{
    // Text keeps its CRLF inside CDATA while Subject joins it into one line; the empty send date
    // gives 0.
    EXPECT_EQ(Request(u"Anna Berg"_s).BodyText(), u"<SMS>\r\n"
                                                  "<PhoneNumber><![CDATA[+4915112345678]]></PhoneNumber>\r\n"
                                                  "<NameRecipient><![CDATA[Anna Berg]]></NameRecipient>\r\n"
                                                  "<Text><![CDATA[Hello\r\nworld]]></Text>\r\n"
                                                  "<Subject><![CDATA[Hello world]]></Subject>\r\n"
                                                  "<IsDelivery>1</IsDelivery>\r\n"
                                                  "<Id>42</Id>\r\n"
                                                  "<Count>2</Count>\r\n"
                                                  "<AutoJournal>0</AutoJournal>\r\n"
                                                  "<Guid>{0F8FAD5B-D9CB-469F-A165-70867728950E}</Guid>\r\n"
                                                  "<SendDate>0</SendDate>\r\n"
                                                  "<OnHold>0</OnHold>\r\n"
                                                  "</SMS>"_s);
}

TEST(MailSMSMessage, BodyWithoutNameScheduledAndOnHold)
{
    const QDateTime when(QDate(2024, 12, 31), QTime(23, 59, 59));
    // %1 stands for the hold flag, so one template serves both cases; SendDate shows minutes, the
    // seconds dropped.
    const QString expected = u"<SMS>\r\n"
                             "<PhoneNumber><![CDATA[+4915112345678]]></PhoneNumber>\r\n"
                             "<NameRecipient><![CDATA[]]></NameRecipient>\r\n"
                             "<Text><![CDATA[Hello\r\nworld]]></Text>\r\n"
                             "<Subject><![CDATA[Hello world]]></Subject>\r\n"
                             "<IsDelivery>1</IsDelivery>\r\n"
                             "<Id>42</Id>\r\n"
                             "<Count>2</Count>\r\n"
                             "<AutoJournal>0</AutoJournal>\r\n"
                             "<Guid>{0F8FAD5B-D9CB-469F-A165-70867728950E}</Guid>\r\n"
                             "<SendDate>2024-12-31 23:59</SendDate>\r\n"
                             "<OnHold>%1</OnHold>\r\n"
                             "</SMS>"_s;
    EXPECT_EQ(Request({}, when, false).BodyText(), expected.arg(u"0"_s));
    EXPECT_EQ(Request({}, when, true).BodyText(), expected.arg(u"1"_s));
}

TEST(MailSMSMessage, RecipientFollowsAddNameToEmail)
{
    TempSettingsStore store;
    ASSERT_TRUE(TApplicationSettings::SetAddNameToEmail(true));
    EXPECT_EQ(Request(u"Anna Berg"_s).Recipient(), u"\"Anna Berg\" <sms@gateway.example>"_s);
    // An empty name falls back to the phone number as display name.
    EXPECT_EQ(Request({}).Recipient(), u"\"+4915112345678\" <sms@gateway.example>"_s);
    // A name cannot close the quotes early and smuggle in another address.
    EXPECT_EQ(Request(u"x\" <evil@example.com>, \"y\\"_s).Recipient(),
              u"\"x\\\" <evil@example.com>, \\\"y\\\\\" <sms@gateway.example>"_s);
    // CR and LF each become a space, leaving two spaces and a single line.
    EXPECT_EQ(Request(u"Anna\r\nBcc: evil@example.com"_s).Recipient(),
              u"\"Anna  Bcc: evil@example.com\" <sms@gateway.example>"_s);

    ASSERT_TRUE(TApplicationSettings::SetAddNameToEmail(false));
    // With the setting off, the bare gateway is the whole address.
    EXPECT_EQ(Request(u"Anna Berg"_s).Recipient(), Gateway);
}
