/*
 * Checks the exact XML body of a bulk request with two recipients, and that its recipient is the
 * gateway alone even with AddNameToEmail on.
 */
#include "gateway/BulkSMSMessage.h"

#include "settings/ApplicationSettings.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(BulkSMSMessage, BodyWithTwoRecipients)
{
    TempSettingsStore store;
    ASSERT_TRUE(TApplicationSettings::SetAddNameToEmail(true));

    const TBulkSMSMessage request({.SMSGateway = u"sms@gateway.example"_s,
                                   .subjectOfOriginalMessage = u"Offer"_s,
                                   .text = u"See you"_s,
                                   .id = 7,
                                   .guid = u"{0F8FAD5B-D9CB-469F-A165-70867728950E}"_s,
                                   .mailsCount = 2,
                                   .isDelivery = false,
                                   .putOnHold = false,
                                   .recipients = {{u"+4915112345678"_s, u"Anna Berg"_s}, {u"+4930123"_s, u""_s}}});
    // Each line ends in CRLF except the closing tag; a nameless recipient still gets an empty N
    // section; the subject is "SMS: " plus the replied-to subject; SendDate 0 means no date was
    // given.
    EXPECT_EQ(request.BodyText(), u"<BulkSMS>\r\n"
                                  "<Recipients>\r\n"
                                  "<R><P><![CDATA[+4915112345678]]></P><N><![CDATA[Anna Berg]]></N></R>\r\n"
                                  "<R><P><![CDATA[+4930123]]></P><N><![CDATA[]]></N></R>\r\n"
                                  "</Recipients>\r\n"
                                  "<Text><![CDATA[See you]]></Text>\r\n"
                                  "<Subject><![CDATA[SMS: Offer]]></Subject>\r\n"
                                  "<IsDelivery>0</IsDelivery>\r\n"
                                  "<Id>7</Id>\r\n"
                                  "<Count>2</Count>\r\n"
                                  "<AutoJournal>1</AutoJournal>\r\n"
                                  "<Guid>{0F8FAD5B-D9CB-469F-A165-70867728950E}</Guid>\r\n"
                                  "<SendDate>0</SendDate>\r\n"
                                  "<OnHold>0</OnHold>\r\n"
                                  "</BulkSMS>"_s);
    // The gateway alone, whatever AddNameToEmail says.
    EXPECT_EQ(request.Recipient(), u"sms@gateway.example"_s);
}
