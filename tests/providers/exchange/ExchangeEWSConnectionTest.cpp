// The Exchange provider against the fake EWS endpoint: the settings check,
// connecting with retries and its error texts, the address books, the prefix
// filter of the search, the mapping to the program's contacts, and sending.

#include "providers/exchange/ExchangeEWSConnection.h"

#include "base/Exception.h"
#include "gateway/MailSMSMessage.h"
#include "providers/ews/EWSContacts.h"
#include "providers/ews/EWSMessages.h"
#include "providers/ews/EWSRequests.h"
#include "settings/ApplicationSettings.h"
#include "support/EwsAnswers.h"
#include "support/EwsMailbox.h"
#include "support/FakeEwsServer.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace Qt::Literals::StringLiterals;

namespace {

using EwsAnswers::Contact;
using EwsAnswers::Folder;
using EwsMailbox::Captured;
using Reply = FakeEwsServer::Reply;
using Request = FakeEwsServer::Request;

// Shared folder fixture: Person sets every contact's ParentId to this folder's Id, and several
// tests add this folder to the fake mailbox under its display name.
const Folder Colleagues{u"AAMkFolderColleagues"_s, u"AQAAAAColleagues"_s, u"Colleagues"_s, 4};

// Builds a mailbox contact with one mobile number. The given name is the text before the first
// space and the surname is everything after it, so "X Y Z" gives "X" and "Y Z". An empty display
// name leaves both empty. The change key is "CK" plus the id, and the e-mail is the lowercased id
// at a fixed domain.
Contact Person(const QString &id, const QString &displayName, const QString &mobile)
{
    Contact contact;
    contact.Id = id;
    contact.ChangeKey = u"CK"_s + id;
    contact.ParentId = Colleagues.Id;
    contact.DisplayName = displayName;
    contact.GivenName = displayName.section(u' ', 0, 0);
    contact.Surname = displayName.section(u' ', 1);
    contact.Email = id.toLower() + u"@velmar.example"_s;
    contact.Phones = {{u"MobilePhone"_s, mobile}};
    return contact;
}

// Keeps the contacts' order, so a comparison checks both which contacts were found and the order
// they came in.
QStringList Names(const QList<TContact> &contacts)
{
    QStringList names;
    for (const TContact &contact : contacts)
        names.append(contact.DisplayName);
    return names;
}

// Each test gets a fresh settings store, fake EWS server, mailbox and connection. Members are
// built in declaration order, so the store exists before the connection and is destroyed after it.
class ExchangeEWSConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fMailbox.Install(fServer);
        // The connection test asks for the inbox; sending opens the drafts.
        fServer.On(u"GetFolder"_s, [this](const Request &request) {
            // The drafts lookup is answered before the refusal counter is read, so refusals apply
            // only to the connection check and never to a send's drafts request.
            if (request.Text().contains(u"Id=\"drafts\""_s))
                return FakeEwsServer::Xml(EwsAnswers::GetFolderDrafts());
            // fetch_sub returns the value before decrementing. With a count of 2, the first two
            // checks see 2 and 1 and are refused, and the third sees 0 and succeeds. After that
            // the counter is negative, so later checks always pass.
            if (fRefusedChecks.fetch_sub(1) > 0)
                return FakeEwsServer::Xml(EwsAnswers::Error(u"GetFolder"_s, u"ErrorInternalServerTransientError"_s,
                                                            u"The server is busy."_s));
            return FakeEwsServer::Xml(EwsAnswers::GetFolderOk(14));
        });
        // Every send is answered as sent unless a test registers another CreateItem answer.
        fServer.On(u"CreateItem"_s, FakeEwsServer::Xml(EwsAnswers::CreateItemSent()));
        // The server must be running before the URL is stored, because Url() carries the port it
        // bound.
        ASSERT_TRUE(fServer.Start()) << qPrintable(fServer.Error());
        ASSERT_TRUE(TApplicationSettings::SetExchangeLogin(u"VELMAR\\anna"_s));
        ASSERT_TRUE(TApplicationSettings::SetExchangePassword(u"secret"_s));
        ASSERT_TRUE(TApplicationSettings::SetExchangeUrl(fServer.Url()));
        // With the proxy off, requests go straight to the loopback fake.
        ASSERT_TRUE(TApplicationSettings::SetProxyEnable(false));
    }

    TempSettingsStore fStore;
    FakeEwsServer fServer;
    EwsMailbox::Mailbox fMailbox;
    std::atomic<int> fRefusedChecks = 0;
    TExchangeEWSConnection fConnection;
};

} // namespace

TEST_F(ExchangeEWSConnectionTest, SettingsAreCheckedInOrderBeforeAnyRequest)
{
    // All three settings are cleared so the checks can be watched failing one at a time, in order:
    // login, then password, then URL.
    ASSERT_TRUE(TApplicationSettings::SetExchangeUrl({}));
    ASSERT_TRUE(TApplicationSettings::SetExchangePassword({}));
    ASSERT_TRUE(TApplicationSettings::SetExchangeLogin({}));
    // Returns the exception text, or a marker string when Connect does not throw, so each step can
    // be compared with one EXPECT_EQ.
    const auto connectMessage = [this] {
        try {
            fConnection.Connect();
        } catch (const Exception &e) {
            return e.Message();
        }
        return u"(connected)"_s;
    };
    EXPECT_EQ(connectMessage(), u"Please fill the Exchange Login in Settings window."_s);
    ASSERT_TRUE(TApplicationSettings::SetExchangeLogin(u"anna"_s));
    EXPECT_EQ(connectMessage(), u"Please fill the Exchange Password in Settings window."_s);
    ASSERT_TRUE(TApplicationSettings::SetExchangePassword(u"secret"_s));
    EXPECT_EQ(connectMessage(), u"Please fill the Exchange URL in Settings window."_s);
    // Every operation connects first and so fails the same way.
    EXPECT_THROW(fConnection.GetAddressBookList(), Exception);
    EXPECT_THROW(fConnection.SendEmail(u"s"_s, u"t"_s, u"sms@gateway.example.com"_s), Exception);
    // No request reached the server while any setting was missing, so the checks run before the
    // first network call.
    EXPECT_TRUE(fServer.Requests().isEmpty());
    EXPECT_FALSE(fConnection.Connected());

    ASSERT_TRUE(TApplicationSettings::SetExchangeUrl(fServer.Url()));
    EXPECT_EQ(connectMessage(), u"(connected)"_s);
}

TEST_F(ExchangeEWSConnectionTest, ConnectTriesThreeTimes)
{
    // Two refusals followed by a success: the third try connects, which gives three GetFolder
    // requests in all.
    fRefusedChecks = 2;
    EXPECT_NO_THROW(fConnection.Connect());
    EXPECT_TRUE(fConnection.Connected());
    EXPECT_EQ(fServer.Requests(u"GetFolder"_s).size(), 3);
    // Connected: no further test.
    fConnection.Connect();
    EXPECT_EQ(fServer.Requests(u"GetFolder"_s).size(), 3);

    // CloseSession clears the connected state, so the next Connect runs the check again.
    fConnection.CloseSession();
    EXPECT_FALSE(fConnection.Connected());
    fServer.ClearRequests();
    // Three refusals use up all three tries. The server's message from the last refusal becomes
    // the exception text, and no fourth request is made.
    fRefusedChecks = 3;
    try {
        fConnection.Connect();
        ADD_FAILURE() << "connected";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"The server is busy."_s);
    }
    EXPECT_FALSE(fConnection.Connected());
    EXPECT_EQ(fServer.Requests(u"GetFolder"_s).size(), 3);
}

TEST_F(ExchangeEWSConnectionTest, AnUnreachableServerFailsAtTheFirstTryWithTheTransportKind)
{
    const QString url = fServer.Url();
    fServer.Stop();
    try {
        fConnection.Connect();
        ADD_FAILURE() << "connected";
    } catch (const Exception &e) {
        // The transport failure is reported without an "Error: " prefix, and the text is not
        // empty.
        EXPECT_FALSE(e.Message().contains(u"Error: "_s)) << qPrintable(e.Message());
        EXPECT_FALSE(e.Message().isEmpty());
    }
    EXPECT_FALSE(fConnection.Connected());
    // The communicator of the failed attempt stays: a changed URL is not read
    // until the session is closed.
    FakeEwsServer other;
    other.On(u"GetFolder"_s, FakeEwsServer::Xml(EwsAnswers::GetFolderOk(14)));
    ASSERT_TRUE(other.Start());
    ASSERT_TRUE(TApplicationSettings::SetExchangeUrl(other.Url()));
    // Connect still fails because the old communicator keeps the stopped server's address.
    EXPECT_THROW(fConnection.Connect(), Exception);
    fConnection.CloseSession();
    // Only after CloseSession is the new URL read, and the connection then succeeds against the
    // second server.
    EXPECT_NO_THROW(fConnection.Connect());
    EXPECT_TRUE(fConnection.Connected());
}

TEST_F(ExchangeEWSConnectionTest, AddressBooksWithTheDirectoryFirst)
{
    // With no contact folders in the mailbox, the list holds only the directory entry, and getting
    // it connects first.
    EXPECT_EQ(fConnection.GetAddressBookList(), (QList<TAddressBook>{{u"Global Address List"_s, 1}}));
    EXPECT_TRUE(fConnection.Connected());

    fMailbox.AddFolder(Colleagues);
    fMailbox.AddFolder({u"AAMkFolderPrivate"_s, u"AQAAAAPrivate"_s, u"Private"_s, 0});
    // Added folders follow the directory entry in the order they were added, whatever values their
    // fixtures carry.
    EXPECT_EQ(fConnection.GetAddressBookList(),
              (QList<TAddressBook>{{u"Global Address List"_s, 1}, {u"Colleagues"_s, 1}, {u"Private"_s, 1}}));
    // The connection is its own address-book interface.
    EXPECT_EQ(fConnection.AddressBooks(), &fConnection);
    EXPECT_TRUE(fConnection.GetFieldDefinitions({u"Colleagues"_s, 1}).isEmpty());
    // A list with one default entry shows that an e-mail search returns false and neither clears
    // nor adds to the caller's list.
    QList<TAddressBookContact> untouched(1);
    EXPECT_FALSE(fConnection.SearchInAddressBooksByEMail(untouched, u"anna@velmar.example"_s));
    EXPECT_EQ(untouched.size(), 1);
}

TEST_F(ExchangeEWSConnectionTest, SearchKeepsNamesThatBeginWithThePattern)
{
    // Of these four names, only the first and third begin with "an" when case is ignored. The
    // second has "An" only at the start of its surname, and the fourth has no match.
    fMailbox.AddFolder(Colleagues, {Person(u"A1"_s, u"Anna Berg"_s, u"+49 171 1111111"_s),
                                    Person(u"A2"_s, u"Joanna Anders"_s, u"+49 171 2222222"_s),
                                    Person(u"A3"_s, u"ANDREAS Kurz"_s, u"+49 171 3333333"_s),
                                    Person(u"A4"_s, u"Bernd Meier"_s, u"+49 171 4444444"_s)});
    // The server finds every name with a word starting with "an"; only the
    // names that begin with it stay.
    const QList<TContact> found = fConnection.SearchInAddressBooks(u"an"_s, {u"Colleagues"_s});
    // Results keep the mailbox order. The match ignores case, so an all-capitals name is kept,
    // while a name with the pattern only at the start of a later word is dropped.
    EXPECT_EQ(Names(found), (QStringList{u"Anna Berg"_s, u"ANDREAS Kurz"_s}));
    // The pattern is sent to the server unchanged as the DisplayName restriction value; the prefix
    // filtering happens afterwards, on the client.
    EXPECT_EQ(Captured(u"contacts:DisplayName\" /><t:Constant Value=\"([^\"]*)\""_s,
                       fServer.Requests(u"FindItem"_s).value(0).Body),
              u"an"_s);
    // An upper-case pattern gives the same result, because the prefix comparison ignores case.
    EXPECT_EQ(Names(fConnection.SearchInAddressBooks(u"AN"_s, {u"Colleagues"_s})), Names(found));
    // An empty pattern returns nothing.
    EXPECT_TRUE(fConnection.SearchInAddressBooks({}, {u"Colleagues"_s}).isEmpty());
}

TEST_F(ExchangeEWSConnectionTest, ABookThatIsGoneIsSkippedAndNamedOnce)
{
    fMailbox.AddFolder(Colleagues, {Person(u"A1"_s, u"Anna Berg"_s, u"+49 171 1111111"_s)});
    // "Nowhere" was renamed or deleted: one folder walk, the other books are
    // still searched, and it is named once a session.
    QList<TContact> found;
    // A missing book does not throw; the search goes on to the books after it.
    ASSERT_NO_THROW(found = fConnection.SearchInAddressBooks(u"an"_s, {u"Nowhere"_s, u"Colleagues"_s}));
    EXPECT_EQ(Names(found), QStringList{u"Anna Berg"_s});
    // The folder walk looks for the missing book by its display name.
    EXPECT_EQ(Captured(u"folder:DisplayName\" /><t:Constant Value=\"([^\"]*)\""_s,
                       fServer.Requests(u"FindFolder"_s).value(0).Body),
              u"Nowhere"_s);
    // Only the book that exists gets an item search.
    EXPECT_EQ(fServer.Requests(u"FindItem"_s).size(), 1);
    // TakeMissingBooks hands over the collected names and clears them, so a second call returns an
    // empty list.
    EXPECT_EQ(fConnection.TakeMissingBooks(), QStringList{u"Nowhere"_s});
    EXPECT_TRUE(fConnection.TakeMissingBooks().isEmpty());

    // The earlier missing book is already reported for this session, so only the newly missing one
    // is collected.
    EXPECT_EQ(Names(fConnection.SearchInAddressBooks(u"an"_s, {u"Colleagues"_s, u"Nowhere"_s, u"Gone"_s})),
              QStringList{u"Anna Berg"_s});
    EXPECT_EQ(fConnection.TakeMissingBooks(), QStringList{u"Gone"_s});

    // Any other refusal still ends the search with the server's message.
    fServer.On(u"FindFolder"_s,
               FakeEwsServer::Xml(EwsAnswers::Error(u"FindFolder"_s, u"ErrorAccessDenied"_s, u"Access is denied."_s)));
    try {
        // An access-denied answer to the folder walk is not treated as a missing book; it ends the
        // search with the server's text.
        fConnection.SearchInAddressBooks(u"an"_s, {u"Other"_s});
        ADD_FAILURE() << "no error";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Access is denied."_s);
    }
}

TEST_F(ExchangeEWSConnectionTest, ContactsOfABookMapToTheProgramsRecord)
{
    // Clearing the display name makes the mapping build it from the given name and surname joined
    // by a space.
    Contact full = Person(u"B1"_s, u"Eva Kurz"_s, u"+49 171 5555555"_s);
    full.DisplayName.clear(); // the name is made of given name and surname
    full.Company = u"Velmar GmbH"_s;
    // One EWS phone key for each TContact phone field. Several keys map to fields with other
    // names: CompanyMainPhone to CompanyPhone, Callback to CallbackPhone, TtyTddPhone to
    // TTYTDDPhone, OtherFax to Fax and BusinessFax to OfficeFax.
    full.Phones = {{u"MobilePhone"_s, u"+49 171 5555555"_s}, {u"BusinessPhone"_s, u"+49 30 1000"_s},
                   {u"BusinessPhone2"_s, u"+49 30 1001"_s},  {u"HomePhone"_s, u"+49 30 2000"_s},
                   {u"HomePhone2"_s, u"+49 30 2001"_s},      {u"CompanyMainPhone"_s, u"+49 30 3000"_s},
                   {u"Callback"_s, u"+49 30 4000"_s},        {u"RadioPhone"_s, u"+49 30 5000"_s},
                   {u"CarPhone"_s, u"+49 30 6000"_s},        {u"OtherTelephone"_s, u"+49 30 7000"_s},
                   {u"Pager"_s, u"+49 30 8000"_s},           {u"AssistantPhone"_s, u"+49 30 9000"_s},
                   {u"TtyTddPhone"_s, u"+49 30 9100"_s},     {u"Telex"_s, u"+49 30 9200"_s},
                   {u"OtherFax"_s, u"+49 30 9300"_s},        {u"BusinessFax"_s, u"+49 30 9400"_s},
                   {u"HomeFax"_s, u"+49 30 9500"_s}};
    // With an empty name, Person also leaves the given name and surname empty; clearing the phones
    // makes a contact with nothing but an id and an e-mail.
    Contact blank = Person(u"B2"_s, {}, {});
    blank.Phones.clear();
    fMailbox.AddFolder(Colleagues, {full, blank});

    // The book name is given in lower case and still finds the "Colleagues" folder, so book names
    // match without regard to case.
    const QList<TContact> contacts = fConnection.GetContactsFromAddressBook(u"colleagues"_s);
    ASSERT_EQ(contacts.size(), 2); // contacts without numbers stay
    const TContact &eva = contacts[0];
    EXPECT_EQ(eva.DisplayName, u"Eva Kurz"_s);
    EXPECT_EQ(eva.FirstName, u"Eva"_s);
    EXPECT_EQ(eva.LastName, u"Kurz"_s);
    EXPECT_EQ(eva.EMailAddress, u"b1@velmar.example"_s);
    // The contact's company field is copied into Department.
    EXPECT_EQ(eva.Department, u"Velmar GmbH"_s);
    // Pointers to members let one loop compare every phone field with the number it expects.
    const QList<std::pair<const QString TContact::*, QString>> phones = {{&TContact::MobilePhone, u"+49 171 5555555"_s},
                                                                         {&TContact::OfficePhone, u"+49 30 1000"_s},
                                                                         {&TContact::OfficePhone2, u"+49 30 1001"_s},
                                                                         {&TContact::HomePhone, u"+49 30 2000"_s},
                                                                         {&TContact::HomePhone2, u"+49 30 2001"_s},
                                                                         {&TContact::CompanyPhone, u"+49 30 3000"_s},
                                                                         {&TContact::CallbackPhone, u"+49 30 4000"_s},
                                                                         {&TContact::RadioPhone, u"+49 30 5000"_s},
                                                                         {&TContact::CarPhone, u"+49 30 6000"_s},
                                                                         {&TContact::OtherPhone, u"+49 30 7000"_s},
                                                                         {&TContact::Pager, u"+49 30 8000"_s},
                                                                         {&TContact::AssistantPhone, u"+49 30 9000"_s},
                                                                         {&TContact::TTYTDDPhone, u"+49 30 9100"_s},
                                                                         {&TContact::Telex, u"+49 30 9200"_s},
                                                                         {&TContact::Fax, u"+49 30 9300"_s},
                                                                         {&TContact::OfficeFax, u"+49 30 9400"_s},
                                                                         {&TContact::HomeFax, u"+49 30 9500"_s}};
    for (const auto &[field, number] : phones)
        EXPECT_EQ(eva.*field, number);
    // None of the EWS keys fills ISDN.
    EXPECT_TRUE(eva.ISDN.isEmpty());
    // No name at all: a single blank, not the address.
    EXPECT_EQ(contacts[1].DisplayName, u" "_s);
    // A contact with an address but no name and no numbers counts as empty, and it is still
    // returned.
    EXPECT_TRUE(contacts[1].IsEmptyContact());
}

TEST_F(ExchangeEWSConnectionTest, SendingCreatesOneMessageWithSendOnly)
{
    // The body holds markup, an ampersand and quotes, so it has to be escaped correctly inside the
    // XML request.
    const QString body = u"<SMS><Number>0171 1234567</Number><Text>A & B \"quoted\"</Text></SMS>"_s;
    EXPECT_TRUE(fConnection.SendEmail(u"SMS"_s, body, u"\"SMS Gateway\" <sms@gateway.example.com>"_s));
    const QList<Request> created = fServer.Requests(u"CreateItem"_s);
    ASSERT_EQ(created.size(), 1);
    // The capture pattern allows no '<', so this match can only succeed when the body's markup is
    // escaped in the request. The captured text equals the original body.
    EXPECT_EQ(Captured(u"<t:Body BodyType=\"Text\">([^<]*)</t:Body>"_s, created[0].Body), body);
    // SendOnly sends the message without keeping a copy.
    EXPECT_TRUE(created[0].Text().contains(u"MessageDisposition=\"SendOnly\""_s));
    EXPECT_TRUE(created[0].Text().contains(u"<t:ItemClass></t:ItemClass>"_s));
    // A quoted display name and an address in angle brackets are split into the Name and
    // EmailAddress elements, and the quotes are dropped.
    EXPECT_TRUE(created[0].Text().contains(
        u"<t:Mailbox><t:Name>SMS Gateway</t:Name><t:EmailAddress>sms@gateway.example.com</t:EmailAddress>"_s));
    // The connection test, the drafts folder, the mail.
    EXPECT_EQ(fServer.Operations(), (QStringList{u"GetFolder"_s, u"GetFolder"_s, u"CreateItem"_s}));

    // The send-as refusal replaces the default CreateItem answer, so the next send is answered
    // with this error.
    fServer.On(u"CreateItem"_s, FakeEwsServer::Xml(EwsAnswers::Error(
                                    u"CreateItem"_s, u"ErrorSendAsDenied"_s,
                                    u"The user account which was used to submit this request does not have the "
                                    u"right to send mail on behalf of the specified sending account."_s)));
    try {
        fConnection.SendEmail(u"SMS"_s, body, u"sms@gateway.example.com"_s);
        ADD_FAILURE() << "sent";
    } catch (const Exception &e) {
        // The exception carries the server's response text.
        EXPECT_TRUE(e.Message().startsWith(u"The user account which was used"_s)) << qPrintable(e.Message());
    }
}

TEST_F(ExchangeEWSConnectionTest, DraftsOutOfReachMakesTheSendFalseWithoutAnError)
{
    // Connecting first means the only request that fails after the server stops is the drafts
    // lookup.
    fConnection.Connect();
    fServer.Stop();
    bool sent = true;
    // A drafts lookup that cannot reach the server returns false and does not throw. A refusal
    // answered by the server does throw, as a later test shows.
    EXPECT_NO_THROW(sent = fConnection.SendEmail(u"SMS"_s, u"text"_s, u"sms@gateway.example.com"_s));
    EXPECT_FALSE(sent);
}

// The request's recipient text as the Exchange provider parses it: whatever
// the recipient is called and however the gateway was written, the mailbox
// carries the gateway's address and the name as typed.
TEST(ExchangeRecipient, TheRequestsRecipientTextGivesTheGatewaysAddress)
{
    // The names cover quotes, backslashes, angle brackets with an address, an ampersand, non-ASCII
    // letters, and no name at all.
    const QStringList names = {
        u"Anna Berg"_s,    u"Robert \"Bob\" Smith"_s,    u"C:\\temp\\"_s, u"Tom <tom@x.example>"_s,
        u"Smith & Sons"_s, u"J\u00fcrgen M\u00fcller"_s, QString()};
    // Setting is the gateway as stored; Address is the bare address that the parsed recipient must
    // carry.
    struct Gateway
    {
        QString Setting;
        QString Address;
    };
    const QList<Gateway> gateways = {
        {u"sms@gw.example"_s, u"sms@gw.example"_s},
        {u"sms+de@gw.example"_s, u"sms+de@gw.example"_s},
        {u"s@gw.example"_s, u"s@gw.example"_s},
        {u"sms@gw.technology"_s, u"sms@gw.technology"_s},
        // Stored before the window kept the address only.
        {u"SMS Gateway <sms@gw.example>"_s, u"sms@gw.example"_s},
        {u"\"SMS Gateway\" <sms@gw.example>"_s, u"sms@gw.example"_s},
    };
    // 6 gateways × 7 names × 2 name flags = 84 recipient texts, each parsed back into a mailbox.
    for (const Gateway &gateway : gateways) {
        for (const QString &name : names) {
            for (const bool addName : {true, false}) {
                const TMailSMSMessage request({.SMSGateway = gateway.Setting,
                                               .recipientName = name,
                                               .phoneNumber = u"+4915112345678"_s,
                                               .addNameToEmail = addName});
                // The recipient text is parsed the same way the sending path parses it, so a name
                // that contains an address or an angle bracket must not take the gateway's place.
                const TMailAddress mailbox = TMailAddress::Create(request.Recipient());
                const QString where = request.Recipient();
                EXPECT_EQ(mailbox.fEmail, gateway.Address) << qPrintable(where);
                // The name is checked only when it is added. The expected name is XML-escaped, and
                // an empty name is replaced by the phone number.
                if (addName) {
                    EXPECT_EQ(mailbox.fName, EscapeXml(name.isEmpty() ? u"+4915112345678"_s : name))
                        << qPrintable(where);
                }
            }
        }
    }
}

TEST_F(ExchangeEWSConnectionTest, ARequestGoesToTheGatewaysAddress)
{
    const TMailSMSMessage request({.SMSGateway = u"SMS Gateway <sms+de@gw.technology>"_s,
                                   .text = u"Hi"_s,
                                   .recipientName = u"Robert \"Bob\" Smith"_s,
                                   .phoneNumber = u"+4915112345678"_s,
                                   .addNameToEmail = true});
    // SendEMail takes the whole outgoing mail built from the request, not separate subject, body
    // and recipient.
    EXPECT_TRUE(fConnection.SendEMail(request.OutgoingMail()));
    const QList<Request> created = fServer.Requests(u"CreateItem"_s);
    ASSERT_EQ(created.size(), 1);
    // The quotes in the name arrive as &quot;, and the address inside the angle brackets of the
    // gateway setting becomes the mailbox address.
    EXPECT_TRUE(created[0].Text().contains(u"<t:ToRecipients><t:Mailbox><t:Name>Robert &quot;Bob&quot; Smith</t:Name>"
                                           u"<t:EmailAddress>sms+de@gw.technology</t:EmailAddress></t:Mailbox>"
                                           u"</t:ToRecipients>"_s))
        << qPrintable(created[0].Text());
}

TEST_F(ExchangeEWSConnectionTest, TheDraftsFolderIsOpenedOnceASessionAndItsRefusalIsExplained)
{
    // Refused: the server's reason reaches the caller.
    fServer.On(u"GetFolder"_s, [](const Request &request) {
        if (request.Text().contains(u"Id=\"drafts\""_s))
            return FakeEwsServer::Xml(EwsAnswers::Error(u"GetFolder"_s, u"ErrorAccessDenied"_s,
                                                        u"Access is denied. Check credentials and try again."_s));
        return FakeEwsServer::Xml(EwsAnswers::GetFolderOk(14));
    });
    try {
        fConnection.SendEmail(u"SMS"_s, u"text"_s, u"sms@gateway.example.com"_s);
        ADD_FAILURE() << "sent";
    } catch (const Exception &e) {
        // The caller gets the server's reason wrapped by DraftsRefusedMessage, and the contains
        // check makes sure the reason itself is still in it.
        EXPECT_EQ(e.Message(), TExchangeEWSConnection::DraftsRefusedMessage(
                                   u"Access is denied. Check credentials and try again."_s));
        EXPECT_TRUE(e.Message().contains(u"Access is denied."_s));
    }
    // When the drafts lookup is refused, no message is created.
    EXPECT_TRUE(fServer.Requests(u"CreateItem"_s).isEmpty());

    // Once open, ten mails are ten requests.
    fServer.On(u"GetFolder"_s, [](const Request &request) {
        return FakeEwsServer::Xml(request.Text().contains(u"Id=\"drafts\""_s) ? EwsAnswers::GetFolderDrafts()
                                                                              : EwsAnswers::GetFolderOk(14));
    });
    fServer.ClearRequests();
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(fConnection.SendEmail(u"SMS"_s, u"text %1"_s.arg(i), u"sms@gateway.example.com"_s));
    // Ten sends cost one GetFolder. The session stayed connected after the refused drafts lookup,
    // and the drafts folder, once found, is reused for every later send.
    EXPECT_EQ(fServer.Requests(u"GetFolder"_s).size(), 1);
    EXPECT_EQ(fServer.Requests(u"CreateItem"_s).size(), 10);

    // A new session opens it again.
    fConnection.CloseSession();
    fServer.ClearRequests();
    EXPECT_TRUE(fConnection.SendEmail(u"SMS"_s, u"text"_s, u"sms@gateway.example.com"_s));
    // After CloseSession the next send runs the connection check, then the drafts lookup, then the
    // mail.
    EXPECT_EQ(fServer.Operations(), (QStringList{u"GetFolder"_s, u"GetFolder"_s, u"CreateItem"_s}));
}

TEST_F(ExchangeEWSConnectionTest, EveryNumberOfADirectoryPersonIsOffered)
{
    // Exchange 2013 answers the directory with personas, whose kinds may hold
    // several values, the same number from more than one source too.
    fServer.On(u"GetFolder"_s, FakeEwsServer::Xml(EwsAnswers::GetFolderOk(15)));
    EwsAnswers::Persona persona;
    persona.Id = u"AAUQAAPersona1=="_s;
    persona.DisplayName = u"Mia Roth"_s;
    persona.Addresses = {{u"SMTP"_s, u"mia@velmar.example"_s}};
    // The same mobile number appears twice, then a second mobile number, then one number of
    // another kind.
    persona.Phones = {{u"MobilePhones"_s, u"+49 171 1000"_s},
                      {u"MobilePhones"_s, u"+49 171 1000"_s},
                      {u"MobilePhones"_s, u"+49 172 2000"_s},
                      {u"HomePhones2"_s, u"+49 30 3000"_s}};
    fServer.On(u"FindPeople"_s, FakeEwsServer::Xml(EwsAnswers::FindPeople({persona})));
    fServer.On(u"GetPersona"_s, FakeEwsServer::Xml(EwsAnswers::GetPersona(persona)));

    const QList<TContact> contacts = fConnection.GetContactsFromAddressBook(u"Global Address List"_s);
    ASSERT_EQ(contacts.size(), 1);
    const TContact &mia = contacts[0];
    // The first mobile number fills MobilePhone, and HomePhones2 fills HomePhone2.
    EXPECT_EQ(mia.MobilePhone, u"+49 171 1000"_s);
    EXPECT_EQ(mia.HomePhone2, u"+49 30 3000"_s);
    // The duplicate is kept once, and the second distinct mobile number is labelled "Mobile 2".
    const TPhoneNumbers expected = {
        {u"Mobile"_s, u"+49 171 1000"_s}, {u"Mobile 2"_s, u"+49 172 2000"_s}, {u"Home 2"_s, u"+49 30 3000"_s}};
    EXPECT_EQ(mia.GetPhoneNumbers(), expected);
    EXPECT_FALSE(mia.IsEmptyContact());
}
