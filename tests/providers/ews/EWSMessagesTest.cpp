// Sending through Exchange: the recipient parsing, the mailbox text, the
// create request as the fake EWS endpoint receives it, refusals, and opening
// the drafts folder.

#include "providers/ews/EWSMessages.h"
#include "providers/ews/EWSCommunicator.h"
#include "providers/ews/EWSRequests.h"
#include "support/EwsAnswers.h"
#include "support/EwsMailbox.h"
#include "support/FakeEwsServer.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using EwsMailbox::Captured;

TEST(EWSMessages, RecipientParsing)
{
    // An empty Email marks a text that is sent as a name only. An empty Name marks a text whose
    // request carries no name at all.
    struct Case
    {
        QString Text;
        QString Name; // as written into the request
        QString Email;
    };
    // The cases show several rules. Surrounding quotes and their backslash escapes are dropped, so
    // "C:\\temp" becomes C:\temp. Spaces around the name and inside the brackets are trimmed. A
    // trailing newline fails the address pattern and turns the whole text into a name. A non-ASCII
    // letter in the address does the same.
    const QList<Case> cases = {
        {u"\"SMS Gateway\" <sms@gateway.example.com>"_s, u"SMS Gateway"_s, u"sms@gateway.example.com"_s},
        {u"SMS Gateway<sms@gateway.example.com>"_s, u"SMS Gateway"_s, u"sms@gateway.example.com"_s},
        {u"\"Smith & Sons\"  <s.smith@gw-1.example.de>"_s, u"Smith &amp; Sons"_s, u"s.smith@gw-1.example.de"_s},
        {u"<sms@gateway.example.com>"_s, {}, u"sms@gateway.example.com"_s},
        {u"sms_in@gateway.example.com"_s, {}, u"sms_in@gateway.example.com"_s},
        {u"a@b.c"_s, {}, u"a@b.c"_s},
        // Not an address: the server resolves the name.
        {u"SMS Gateway"_s, u"SMS Gateway"_s, {}},
        {u"Tom <tom@example.com> x"_s, u"Tom &lt;tom@example.com&gt; x"_s, {}},
        // What a gateway may be called, and names as a request quotes them.
        {u"\"Robert \\\"Bob\\\" Smith\" <sms@gw.example>"_s, u"Robert &quot;Bob&quot; Smith"_s, u"sms@gw.example"_s},
        {u"\"C:\\\\temp\" <sms@gw.example>"_s, u"C:\\temp"_s, u"sms@gw.example"_s},
        {u"\"A <b> c\" <sms+de@gw.example>"_s, u"A &lt;b&gt; c"_s, u"sms+de@gw.example"_s},
        {u"Anna <s@gw.technology>"_s, u"Anna"_s, u"s@gw.technology"_s},
        {u"  Anna   <  sms@gw.example >  "_s, u"Anna"_s, u"sms@gw.example"_s},
        {u"sms+de@gw.technology"_s, {}, u"sms+de@gw.technology"_s},
        {u"o'brien&co@gw.example"_s, {}, u"o'brien&co@gw.example"_s},
        {u"sms@gateway.example.com\n"_s, u"sms@gateway.example.com\n"_s, {}},
        {u"J\u00fcrgen <j\u00fcrgen@example.com>"_s, u"J\u00fcrgen &lt;j\u00fcrgen@example.com&gt;"_s, {}},
    };
    for (const Case &c : cases) {
        const TMailAddress address = TMailAddress::Create(c.Text);
        EXPECT_EQ(address.fName, c.Name) << qPrintable(c.Text);
        EXPECT_EQ(address.fEmail, c.Email) << qPrintable(c.Text);
        // No parsed text sets a routing type; it is only ever set by hand, as below.
        EXPECT_TRUE(address.fRoutingType.isEmpty());
    }

    // ToString writes a Name element only when the name is non-empty, which is why the
    // bare-address check that follows has no Name element.
    EXPECT_EQ(
        TMailAddress::Create(u"\"SMS Gateway\" <sms@gw.example.com>"_s).ToString(),
        u"<t:Mailbox><t:Name>SMS Gateway</t:Name><t:EmailAddress>sms@gw.example.com</t:EmailAddress></t:Mailbox>"_s);
    EXPECT_EQ(TMailAddress::Create(u"sms@gw.example.com"_s).ToString(),
              u"<t:Mailbox><t:EmailAddress>sms@gw.example.com</t:EmailAddress></t:Mailbox>"_s);
    // The address is escaped for the request; the name was when parsed.
    EXPECT_EQ(TMailAddress::Create(u"\"O'Brien\" <o'brien&co@gw.example>"_s).ToString(),
              u"<t:Mailbox><t:Name>O&#039;Brien</t:Name><t:EmailAddress>o&#039;brien&amp;co@gw.example</t:EmailAddress>"
              u"</t:Mailbox>"_s);
    // Built with an empty name, so no Name element appears. The RoutingType element follows
    // EmailAddress and appears only because fRoutingType is set by hand.
    TMailAddress routed(u"x@y.example"_s, {});
    routed.fRoutingType = u"SMTP"_s;
    EXPECT_EQ(
        routed.ToString(),
        u"<t:Mailbox><t:EmailAddress>x@y.example</t:EmailAddress><t:RoutingType>SMTP</t:RoutingType></t:Mailbox>"_s);
}

namespace {

// Every test gets a fresh fake endpoint that answers GetFolder with the drafts folder and
// CreateItem with a sent answer. A test swaps in another answer by calling On again before the
// call that uses it; the refusal tests show that the later registration is the one used.
class EWSMessagesTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp means gtest does not run the test body, so no test runs against a
    // server that failed to start.
    void SetUp() override
    {
        fServer.On(u"GetFolder"_s, FakeEwsServer::Xml(EwsAnswers::GetFolderDrafts()));
        fServer.On(u"CreateItem"_s, FakeEwsServer::Xml(EwsAnswers::CreateItemSent()));
        ASSERT_TRUE(fServer.Start()) << qPrintable(fServer.Error());
        // Built after Start so that it gets the URL of the running server. The user name and
        // password are only what the fake endpoint is sent.
        fCommunicator = std::make_unique<TEWSCommunicator>(u"anna"_s, u"secret"_s, fServer.Url());
    }

    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros cannot be used in a function
    // that returns a value. Each caller must check the result against nullptr itself.
    std::unique_ptr<TMessagesFolder> OpenDrafts()
    {
        std::unique_ptr<TMessagesFolder> drafts;
        QString message;
        EXPECT_TRUE(fCommunicator->GetMessageFolder(rfdrafts, drafts, message)) << qPrintable(message);
        return drafts;
    }

    // Declared before fCommunicator, so it is destroyed after it, since members are destroyed in
    // reverse order. The communicator therefore never outlives the server it points at.
    FakeEwsServer fServer;
    std::unique_ptr<TEWSCommunicator> fCommunicator;
};

} // namespace

// Opening drafts must send exactly one GetFolder request, equal to the shared builder's text. The
// fragment check also pins the Default base shape and the distinguished id "drafts" independently
// of the builder.
TEST_F(EWSMessagesTest, DraftsFolderOpensByItsDistinguishedId)
{
    const std::unique_ptr<TMessagesFolder> drafts = OpenDrafts();
    ASSERT_NE(drafts, nullptr);
    EXPECT_EQ(drafts->FolderName, u"Drafts"_s);
    EXPECT_EQ(drafts->Id, TItemID(u"AAMkADDrafts"_s, u"AQAAABYAAAB="_s));
    EXPECT_EQ(drafts->UnreadCount, 1);
    EXPECT_TRUE(drafts->IsExist());
    const QList<FakeEwsServer::Request> requests = fServer.Requests(u"GetFolder"_s);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].Text(), EWSRequests::GetDistinguishedFolder(u"drafts"_s));
    EXPECT_TRUE(requests[0].Text().contains(
        u"<FolderShape><t:BaseShape>Default</t:BaseShape></FolderShape><FolderIds><t:DistinguishedFolderId "
        u"Id=\"drafts\"/></FolderIds></GetFolder>"_s));
}

// The body mixes markup, quotes, an already escaped &amp;, CRLF and a euro sign, so any change in
// transport would show up.
TEST_F(EWSMessagesTest, TheTaggedBodyArrivesUnchanged)
{
    const std::unique_ptr<TMessagesFolder> drafts = OpenDrafts();
    ASSERT_NE(drafts, nullptr);
    const std::unique_ptr<TEWSMessage> message = drafts->AddItem();
    const QString body = u"<SMS><Recipient>+49171 \"1234567\"</Recipient><Text>Tom & Jerry's <b>&amp;</b>\r\n"
                         u"Zeile 2 \u20ac</Text></SMS>"_s;
    message->Subject = u"SMS <1> & 'more'"_s;
    message->Body = body;
    message->ToRecipients.append(TMailAddress::Create(u"\"SMS & Co\" <sms@gateway.example.com>"_s));
    message->CcRecipients.append(TMailAddress::Create(u"cc@example.com"_s));
    QString error;
    // Sending here includes a Cc recipient; the last check shows that it never reaches the request
    // text.
    ASSERT_TRUE(message->Send(error)) << qPrintable(error);

    const QList<FakeEwsServer::Request> requests = fServer.Requests(u"CreateItem"_s);
    ASSERT_EQ(requests.size(), 1);
    const QByteArray &request = requests[0].Body;
    // The pattern allows no '<' inside the element, so it matches only if the body and subject
    // went out with their markup escaped. Comparing the capture with the original text then shows
    // that nothing else in them was altered.
    EXPECT_EQ(Captured(u"<t:Body BodyType=\"Text\">([^<]*)</t:Body>"_s, request), body);
    EXPECT_EQ(Captured(u"<t:Subject>([^<]*)</t:Subject>"_s, request), u"SMS <1> & 'more'"_s);
    const QString text = requests[0].Text();
    // The request must send only, save to the distinguished drafts folder, carry an empty
    // ItemClass and close with IsRead false directly after the To recipients.
    EXPECT_TRUE(text.contains(u"<CreateItem MessageDisposition=\"SendOnly\" xmlns=\""_s + EWSNamespace::Messages))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(u"<SavedItemFolderId><t:DistinguishedFolderId Id=\"drafts\"/></SavedItemFolderId>"
                              u"<Items><t:Message><t:ItemClass></t:ItemClass>"_s));
    EXPECT_TRUE(text.contains(u"<t:ToRecipients><t:Mailbox><t:Name>SMS &amp; Co</t:Name><t:EmailAddress>"
                              u"sms@gateway.example.com</t:EmailAddress></t:Mailbox></t:ToRecipients>"
                              u"<t:IsRead>false</t:IsRead></t:Message></Items></CreateItem>"_s));
    EXPECT_FALSE(text.contains(u"cc@example.com"_s));
}

// The refusal's message text must reach the caller unchanged as the error.
TEST_F(EWSMessagesTest, ARefusedSendGivesTheServersMessage)
{
    fServer.On(u"CreateItem"_s, FakeEwsServer::Xml(EwsAnswers::Error(u"CreateItem"_s, u"ErrorQuotaExceeded"_s,
                                                                     u"The mailbox has exceeded its quota."_s)));
    const std::unique_ptr<TMessagesFolder> drafts = OpenDrafts();
    ASSERT_NE(drafts, nullptr);
    const std::unique_ptr<TEWSMessage> message = drafts->AddItem();
    message->ToRecipients.append(TMailAddress::Create(u"sms@gateway.example.com"_s));
    QString error;
    EXPECT_FALSE(message->Send(error));
    EXPECT_EQ(error, u"The mailbox has exceeded its quota."_s);
}

// A refusal gives false together with the server's message. Stopping the server then covers a
// connection failure, which must also give false with a non-empty message and no exception.
TEST_F(EWSMessagesTest, AnUnopenableDraftsFolderIsFalseWithoutAnError)
{
    fServer.On(u"GetFolder"_s,
               FakeEwsServer::Xml(EwsAnswers::Error(u"GetFolder"_s, u"ErrorAccessDenied"_s, u"Access is denied."_s)));
    std::unique_ptr<TMessagesFolder> drafts;
    QString message;
    EXPECT_FALSE(fCommunicator->GetMessageFolder(rfdrafts, drafts, message));
    EXPECT_EQ(message, u"Access is denied."_s);
    EXPECT_NE(drafts, nullptr); // the caller's, also on failure

    fServer.Stop();
    EXPECT_NO_THROW(EXPECT_FALSE(fCommunicator->GetMessageFolder(rfdrafts, drafts, message)));
    EXPECT_FALSE(message.isEmpty());
}

// Only a CreateItem response with class Success and code NoError counts as sent. A Warning class,
// an Error class, a non-NoError code, or a well-formed answer from another operation must all
// fail.
TEST_F(EWSMessagesTest, OnlyTheCreateItemsOwnSuccessCountsAsSent)
{
    const auto createItem = [](const QByteArray &responseClass, const QByteArray &code) {
        return EwsAnswers::Envelope(
            "<m:CreateItemResponse xmlns:m=\"http://schemas.microsoft.com/exchange/services/2006/messages\">"
            "<m:ResponseMessages><m:CreateItemResponseMessage ResponseClass=\"" +
            responseClass + "\"><m:ResponseCode>" + code +
            "</m:ResponseCode></m:CreateItemResponseMessage></m:ResponseMessages></m:CreateItemResponse>");
    };
    // Some other operation's answer, fine in itself.
    const QByteArray otherAnswer = EwsAnswers::Envelope(
        "<m:GetFolderResponse xmlns:m=\"http://schemas.microsoft.com/exchange/services/2006/messages\">"
        "<m:ResponseMessages><m:GetFolderResponseMessage ResponseClass=\"Success\"><m:ResponseCode>NoError"
        "</m:ResponseCode></m:GetFolderResponseMessage></m:ResponseMessages></m:GetFolderResponse>");
    struct Case
    {
        const char *name;
        FakeEwsServer::Reply reply;
        bool wantSent;
    };
    const QList<Case> cases = {
        {"success", FakeEwsServer::Xml(createItem("Success", "NoError")), true},
        {"warning", FakeEwsServer::Xml(createItem("Warning", "NoError")), false},
        {"error with NoError", FakeEwsServer::Xml(createItem("Error", "NoError")), false},
        {"multiple results", FakeEwsServer::Xml(createItem("Success", "ErrorNameResolutionMultipleResults")), false},
        {"another operation", FakeEwsServer::Xml(otherAnswer), false},
    };
    const std::unique_ptr<TMessagesFolder> drafts = OpenDrafts();
    ASSERT_NE(drafts, nullptr);
    for (const Case &c : cases) {
        fServer.On(u"CreateItem"_s, c.reply);
        const std::unique_ptr<TEWSMessage> message = drafts->AddItem();
        message->ToRecipients.append(TMailAddress::Create(u"sms@gateway.example.com"_s));
        QString error;
        EXPECT_EQ(message->Send(error), c.wantSent) << c.name;
        // The error is empty exactly when the send succeeds, so every failure must explain itself.
        EXPECT_EQ(error.isEmpty(), c.wantSent) << c.name << ' ' << qPrintable(error);
    }
}

// A 500 fault with a huge detail section must yield an error that starts with the fault code and
// fault string, is at most 301 characters long and contains no '<'. The detail opens with a script
// tag inside CDATA, so any markup copied from it would fail the last check.
TEST_F(EWSMessagesTest, AHugeFaultIsQuotedShort)
{
    QByteArray detail;
    // Each line is 14 bytes, so the loop stops after 748,983 lines at 10,485,762 bytes, just past
    // 10 MiB.
    while (detail.size() < 10 * 1024 * 1024)
        detail += "trace line  \r\n";
    fServer.On(
        u"CreateItem"_s,
        FakeEwsServer::Xml(EwsAnswers::Envelope("<s:Fault xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                                "<faultcode>s:Server</faultcode><faultstring>Broken</faultstring>"
                                                "<detail><![CDATA[<script>x</script>" +
                                                detail + "]]></detail></s:Fault>"),
                           500));
    const std::unique_ptr<TMessagesFolder> drafts = OpenDrafts();
    ASSERT_NE(drafts, nullptr);
    const std::unique_ptr<TEWSMessage> message = drafts->AddItem();
    message->ToRecipients.append(TMailAddress::Create(u"sms@gateway.example.com"_s));
    QString error;
    EXPECT_FALSE(message->Send(error));
    EXPECT_TRUE(error.startsWith("s:Server Broken"_L1)) << qPrintable(error.left(80));
    EXPECT_LE(error.size(), 301);
    EXPECT_FALSE(error.contains(u'<'));
}
