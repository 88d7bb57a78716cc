// The groupware provider driving an in-process stand-in for the groupware
// client's object model: log-in, sending with its message class and clean-up
// on failure, the name and e-mail searches with field names in the client's
// language, reading books, the book list and field definitions.

#include "providers/groupwise/GroupWiseConnection.h"

#include "GroupWareStandIn.h"
#include "automation/AutomationError.h"
#include "automation/AutomationRegistry.h"
#include "base/Exception.h"
#include "common/Pagora.h"
#include "contacts/PhoneFields.h"
#include "providers/Cancellation.h"
#include "providers/OperationProgress.h"
#include "registry/Registry.h"
#include "session/ProviderOperation.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "settings/TranslationCatalogue.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace Qt::Literals::StringLiterals;
namespace SI = GroupWareStandIn;

namespace {

// Its presence tells the provider the client is installed; SetUp writes it empty for every fixture
// test.
const QString kInstalledKey = u"\\Software\\Novell\\GroupWise\\Client\\Files Locations"_s;
// Holds the client's interface language, which the provider reads when it is constructed to choose
// the field names it puts into filters.
const QString kLanguageKey = u"\\Software\\Novell\\GroupWise\\Interface Language"_s;

// A field outside the identifier table, known to the provider by name only.
constexpr qint32 kUnlistedId = 0x7F01001E;

// Turns a call into the text of its Exception, or "(no error)" when it returns, so a test can
// compare messages directly.
QString MessageOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const Exception &e) {
        return e.Message();
    }
    return u"(no error)"_s;
}

QStringList DisplayNames(const QList<TContact> &contacts)
{
    QStringList names;
    for (const TContact &contact : contacts)
        names.append(contact.DisplayName);
    return names;
}

TEST(GroupWiseConnectionWithoutClient, ConnectSaysWhatIsMissing)
{
    TempSettingsStore store;
    TGroupWiseConnection connection;
    // Without the installed key, Connect throws the installation message and leaves the provider
    // unconnected.
    EXPECT_EQ(MessageOf([&] { connection.Connect(); }),
              u"Please install GroupWise Client in order to use Pagora Client, or choose another provider."_s);
    EXPECT_FALSE(connection.Connected());

    // Installed, but nothing provides its objects on this computer.
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, kInstalledKey, QString(), QString()));
    // With the key but no factory registered for the program identifier, the automation layer's
    // class-not-registered message comes through unchanged.
    EXPECT_EQ(MessageOf([&] { connection.Connect(); }),
              EAutomationError::ClassNotRegisteredMessage(u"NovellGroupWareSession"_s));
    EXPECT_FALSE(connection.Connected());

    // Not connected: nothing is sent, the books are empty, nothing throws.
    EXPECT_FALSE(connection.SendEmail(u"SMS"_s, u"text"_s, u"sms@gateway.example"_s));
    EXPECT_TRUE(connection.GetAddressBookList().isEmpty());
    EXPECT_TRUE(connection.GetContactsFromAddressBook(u"Team"_s).isEmpty());
    EXPECT_TRUE(connection.SearchInAddressBooks(u"sm"_s, {u"Team"_s}).isEmpty());
    EXPECT_TRUE(connection.GetFieldDefinitions(TAddressBook{u"Team"_s, 1}).isEmpty());
    // Free on a provider that never connected must not throw.
    connection.Free();
}

TEST(GroupWiseConnectionWithoutClient, TheSessionShowsTheInstallationMessage)
{
    TempSettingsStore store;
    ASSERT_TRUE(TApplicationSettings::SetConnectionType(TApplicationSettings::ConnectionGroupWise));
    TProviderSession session;
    QStringList errors;
    QObject::connect(&session, &TProviderSession::ErrorRequested,
                     [&errors](const QString &text) { errors.append(text); });
    // The session reports the failure through one ErrorRequested text: a heading, the explanation
    // and a closing line, joined by CRLF.
    EXPECT_FALSE(session.CheckMailConnection(true, true));
    EXPECT_EQ(errors, QStringList{u"No connection to GroupWise\r\n"
                                  u"GroupWise works through the GroupWise client program, which is not "
                                  u"installed on this computer (there is none for Linux). Choose another "
                                  u"provider in the Settings.\r\n"
                                  u"Please check settings or contact your system administrator."_s});
}

class GroupWiseConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Marks the client installed for every fixture test. The system book's name matters later,
        // as the contact book name for an account without books of its own.
        ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, kInstalledKey, QString(), QString()));
        fModel.SystemBook.Name = u"Velmar"_s;
    }

    // The client runs in German: its field names are German.
    void UseGermanClient()
    {
        // The registry language and the Model's field names change together, so only a provider
        // that read "de" builds filters the Model accepts.
        ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, kLanguageKey, QString(), u"de"_s));
        fModel.FirstNameField = u"Vorname"_s;
        fModel.LastNameField = u"Nachname"_s;
        fModel.EMailField = u"E-Mail-Adresse"_s;
    }

    // A connected provider, made after the client's language is set.
    std::unique_ptr<TGroupWiseConnection> Connected()
    {
        auto connection = std::make_unique<TGroupWiseConnection>();
        connection->Connect();
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(connection->Connected());
        return connection;
    }

    TempSettingsStore fStore;
    SI::Model fModel;
    TAutomationRegistration fRegistration{TGroupWiseConnection::ProgramId(), [this] { return fModel.CreateSession(); }};
};

TEST_F(GroupWiseConnectionTest, LogsInOnceAndQuitsOnFree)
{
    TGroupWiseConnection connection;
    EXPECT_FALSE(connection.Connected());
    connection.Connect();
    EXPECT_TRUE(connection.Connected());
    // One Connect makes one session and logs in once.
    EXPECT_EQ(fModel.Sessions, 1);
    EXPECT_EQ(fModel.Logins, 1);
    EXPECT_EQ(connection.ConnectionType(), TProviderCode::GroupWise);
    EXPECT_EQ(connection.ConnectionName(), u"GroupWise"_s);

    connection.Free();
    EXPECT_FALSE(connection.Connected());
    EXPECT_EQ(fModel.Quits, 1);
    connection.Free(); // the session is gone: nothing to quit
    // A second Free finds no session and quits nothing.
    EXPECT_EQ(fModel.Quits, 1);
    // After Free, sending fails quietly instead of throwing.
    EXPECT_FALSE(connection.SendEmail(u"SMS"_s, u"text"_s, u"sms@gateway.example"_s));
}

TEST_F(GroupWiseConnectionTest, ALogInWithoutAnAccountIsNoConnectionAndNoError)
{
    // A login that gives no account leaves the provider unconnected without an error.
    fModel.LoginGivesAccount = false;
    TGroupWiseConnection connection;
    EXPECT_NO_THROW(connection.Connect());
    EXPECT_FALSE(connection.Connected());
    EXPECT_EQ(fModel.Logins, 1);
}

TEST_F(GroupWiseConnectionTest, SendsWithTheMessageClassOfTheClientVersion)
{
    // Versions 6 and 7 get the plain mail class, and versions 8 and 18 get the suffixed one; the
    // split falls between 7 and 8.
    const QList<std::pair<qint64, QString>> rows = {
        {6, u"GW.MESSAGE.MAIL"_s},
        {7, u"GW.MESSAGE.MAIL"_s},
        {8, u"GW.MESSAGE.MAIL.Pagora"_s},
        {18, u"GW.MESSAGE.MAIL.Pagora"_s},
    };
    const QString body = u"<SMS>\r\n<Text>Hello</Text>\r\n</SMS>"_s;
    const QString recipient = u"SMS Gateway <sms@gateway.example>"_s;
    for (const auto &[version, messageClass] : rows) {
        SCOPED_TRACE(version);
        fModel.MajorVersion = version;
        // Cleared for each row so that the one message checked belongs to this row's send.
        fModel.Messages.clear();
        // A new connection for each row, so each one reads that row's MajorVersion.
        const auto connection = Connected();
        EXPECT_TRUE(connection->SendEmail(u"SMS 0041791234567"_s, body, recipient));
        ASSERT_EQ(fModel.Messages.size(), 1);
        const SI::Message &sent = *fModel.Messages.first();
        EXPECT_EQ(sent.MessageClass, messageClass);
        EXPECT_EQ(sent.Subject, u"SMS 0041791234567"_s);
        EXPECT_EQ(sent.BodyText, body);
        EXPECT_EQ(sent.Recipients, QStringList{recipient});
        // The recipient was resolved and the message sent, so nothing was deleted.
        EXPECT_TRUE(sent.Resolved);
        EXPECT_TRUE(sent.Sent);
        EXPECT_FALSE(sent.Deleted);
    }
}

TEST_F(GroupWiseConnectionTest, AFailedSendDeletesTheUnsentMessage)
{
    const auto connection = Connected();
    // Whether Add, Resolve or Send fails, the message was already created; it stays unsent and the
    // provider deletes it.
    for (const QString &step : {u"Add"_s, u"Resolve"_s, u"Send"_s}) {
        SCOPED_TRACE(qPrintable(step));
        fModel.FailingSteps = {step};
        fModel.Messages.clear();
        EXPECT_FALSE(connection->SendEmail(u"SMS"_s, u"text"_s, u"nobody"_s));
        ASSERT_EQ(fModel.Messages.size(), 1);
        EXPECT_FALSE(fModel.Messages.first()->Sent);
        EXPECT_TRUE(fModel.Messages.first()->Deleted);
    }

    // No message to delete, or deleting fails too: still just false.
    fModel.FailingSteps = {u"Messages.Add"_s};
    fModel.Messages.clear();
    // When the folder cannot create a message there is nothing to delete, and the send just
    // returns false.
    EXPECT_FALSE(connection->SendEmail(u"SMS"_s, u"text"_s, u"nobody"_s));
    EXPECT_TRUE(fModel.Messages.isEmpty());
    fModel.FailingSteps = {u"Send"_s, u"Delete"_s};
    // Even with the clean-up delete failing too, SendEmail returns false instead of throwing.
    EXPECT_FALSE(connection->SendEmail(u"SMS"_s, u"text"_s, u"nobody"_s));
    EXPECT_TRUE(connection->Connected()) << "a failed send does not end the session";
}

TEST_F(GroupWiseConnectionTest, DisplayNameStartsWithTheNameThatBeginsWithThePattern)
{
    struct Row
    {
        QString first, last, pattern, expected;
    };
    // The first name leads only when it begins with the pattern, with ASCII letters folded;
    // otherwise the last name leads, whether or not it matches. An empty pattern lets the first
    // name lead, and "Ärni" with "är" does not fold, so the result is "Berg Ärni".
    const QList<Row> rows = {
        {u"Anna"_s, u"Smith"_s, u"sm"_s, u"Smith Anna"_s},
        {u"Smilla"_s, u"Berg"_s, u"sm"_s, u"Smilla Berg"_s},
        {u"smilla"_s, u"Berg"_s, u"SM"_s, u"smilla Berg"_s},
        {u"Sam"_s, u"Smith"_s, u"sm"_s, u"Smith Sam"_s},
        {QString(), QString(), u"sm"_s, u" "_s},
        {QString(), u"Smith"_s, u"sm"_s, u"Smith "_s},
        {u"Anna"_s, u"Smith"_s, QString(), u"Anna Smith"_s},
        // Only ASCII letters fold.
        {u"Ärni"_s, u"Berg"_s, u"är"_s, u"Berg Ärni"_s},
    };
    for (const Row &row : rows)
        EXPECT_EQ(TGroupWiseConnection::SearchDisplayName(row.first, row.last, row.pattern), row.expected)
            << qPrintable(row.first + u'/' + row.last + u'/' + row.pattern);
}

TEST_F(GroupWiseConnectionTest, NameSearchUsesTheFieldNamesOfTheClientsLanguage)
{
    UseGermanClient();
    // Anna's mobile and department are known only by German field names, and the name match
    // ignores case. Her English-named field is ignored. Sam Smart has only an ISDN number, and
    // Rosa Weiss does not match "sm".
    fModel.SystemBook.Entries = {
        SI::Person(u"Anna"_s, u"Smith"_s,
                   {{kUnlistedId, u"mobiltelefonnummer"_s, u"+41 79 111 11 11"_s},
                    {kUnlistedId + 0x10000, u"Abteilung"_s, u"Sales"_s},
                    {kUnlistedId + 0x20000, u"Cellular Phone Number"_s, u"ignored: English name"_s}}),
        SI::Person(u"Smilla"_s, u"Berg"_s, {{PhoneFieldTag::Office, u"Büro"_s, u"+41 44 222 22 22"_s}}),
        SI::Person(u"Sam"_s, u"Smart"_s, {{PhoneFieldTag::ISDN, u"ISDN-Nummer"_s, u"+41 44 333 33 33"_s}}),
        SI::Person(u"Rosa"_s, u"Weiss"_s, {{PhoneFieldTag::Mobile, u"Mobil"_s, u"+41 79 444 44 44"_s}}),
    };
    const auto connection = Connected();
    const QList<TContact> found = connection->SearchInAddressBooks(u"sm"_s, {});

    // One search of the system book, with German field names and the pattern followed by *.
    EXPECT_EQ(fModel.Filters, QStringList{u"(<Vorname> CONTAINS \"sm*\") OR (<Nachname> CONTAINS \"sm*\")"_s});
    // Sam Smart has only an ISDN number: an empty contact for SMS.
    EXPECT_EQ(DisplayNames(found), (QStringList{u"Smith Anna"_s, u"Smilla Berg"_s}));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].FirstName, u"Anna"_s);
    EXPECT_EQ(found[0].LastName, u"Smith"_s);
    EXPECT_EQ(found[0].MobilePhone, u"+41 79 111 11 11"_s);
    EXPECT_EQ(found[0].Department, u"Sales"_s);
    // The entry has no address, so the contact's address stays empty.
    EXPECT_TRUE(found[0].EMailAddress.isEmpty());
    EXPECT_EQ(found[1].OfficePhone, u"+41 44 222 22 22"_s);

    // The program's own language stayed as it was.
    EXPECT_EQ(TTranslationCatalogue::CurrentLanguage(), u"en"_s);
    // The program's translation of "Department" is unchanged by the client running in German.
    EXPECT_EQ(Pagora::tr("Department"), u"Department"_s);
}

TEST_F(GroupWiseConnectionTest, TheClientsLanguageIsReadWhenTheProviderIsMade)
{
    // Made for an English client, the filter names fields a German client
    // does not have: the client refuses it and the search finds nothing.
    const auto english = Connected();
    UseGermanClient();
    fModel.SystemBook.Entries = {SI::Person(u"Anna"_s, u"Smith"_s, {{PhoneFieldTag::Mobile, {}, u"+41"_s}})};
    EXPECT_TRUE(english->SearchInAddressBooks(u"sm"_s, {}).isEmpty());
    // A provider made after the switch reads "de" and finds Anna.
    EXPECT_EQ(Connected()->SearchInAddressBooks(u"sm"_s, {}).size(), 1);
}

TEST_F(GroupWiseConnectionTest, NameSearchRunsTheNamedBooksInOrder)
{
    const QList<SI::Field> mobile = {{PhoneFieldTag::Mobile, u"Mobile"_s, u"+41 79 000 00 00"_s}};
    fModel.SystemBook.Entries = {SI::Person(u"Sven"_s, u"System"_s, mobile)};
    // Three named books; Broken refuses every Find, and Private lists Anna Smith again after
    // Smilla Berg.
    fModel.Books = {
        {u"Team"_s, 1, {SI::Person(u"Anna"_s, u"Smith"_s, mobile)}, {}, false},
        {u"Private"_s,
         2,
         {SI::Person(u"Smilla"_s, u"Berg"_s, mobile), SI::Person(u"Anna"_s, u"Smith"_s, mobile)},
         {},
         false},
        {u"Broken"_s, 1, {SI::Person(u"Sina"_s, u"Broken"_s, mobile)}, {}, true},
    };
    const auto connection = Connected();

    // Books run in the order given and are matched by name ignoring case ("team"). "Missing" is
    // skipped, and Broken's refused Find adds nothing without ending the search. Anna appears once
    // from Private and once from Team, since duplicates are kept.
    EXPECT_EQ(
        DisplayNames(connection->SearchInAddressBooks(u"s"_s, {u"Private"_s, u"Missing"_s, u"Broken"_s, u"team"_s})),
        (QStringList{u"Smilla Berg"_s, u"Smith Anna"_s, u"Smith Anna"_s}));
    // Missing was never searched, so three filters were sent, not four.
    EXPECT_EQ(fModel.Filters.size(), 3) << "Private, Broken and Team were searched";

    // No book names: the system address book alone.
    EXPECT_EQ(DisplayNames(connection->SearchInAddressBooks(u"s"_s, {})), QStringList{u"Sven System"_s});
    // A pattern that matches no name gives an empty list.
    EXPECT_TRUE(connection->SearchInAddressBooks(u"x"_s, {}).isEmpty());
}

TEST_F(GroupWiseConnectionTest, NameSearchWithoutSessionFailsOnlyForTheSystemBook)
{
    TGroupWiseConnection connection;
    // Without a session, named books yield nothing, but a search of the system book alone throws.
    EXPECT_TRUE(connection.SearchInAddressBooks(u"sm"_s, {u"Team"_s}).isEmpty());
    EXPECT_THROW(connection.SearchInAddressBooks(u"sm"_s, {}), EAutomationError);
}

TEST_F(GroupWiseConnectionTest, EMailSearchCollectsThePhoneNumbersPerBook)
{
    UseGermanClient();
    // Team's Anna has a mobile and an ISDN number by identifier, plus a mobile field known only by
    // its German name.
    SI::Entry anna = SI::Person(u"Anna"_s, u"Smith"_s,
                                {{PhoneFieldTag::Mobile, u"Mobil"_s, u"+41 79 111 11 11"_s},
                                 {PhoneFieldTag::ISDN, u"ISDN"_s, u"+41 44 999 99 99"_s},
                                 {kUnlistedId, u"Mobiltelefonnummer"_s, u"by name only"_s}});
    anna.EmailAddress = u"anna@velmar.example"_s;
    // A blank phone field is no number.
    SI::Entry annaWithoutPhones = SI::Person(u"Anna"_s, u"Smith"_s, {{PhoneFieldTag::Mobile, u"Mobil"_s, u" "_s}});
    annaWithoutPhones.EmailAddress = u"ANNA@velmar.example"_s;
    SI::Entry annaAtHome = SI::Person(u"Anna"_s, u"Smith"_s, {{PhoneFieldTag::Home, u"Privat"_s, u"+41 44 555"_s}});
    annaAtHome.EmailAddress = u"anna@velmar.example"_s;
    // Private's Anna has the same address in other letter case and a blank mobile; Team's Anna has
    // the numbers.
    fModel.Books = {{u"Private"_s, 2, {annaWithoutPhones}, {}, false}, {u"Team"_s, 1, {anna}, {}, false}};
    fModel.SystemBook.Entries = {annaAtHome};
    const auto connection = Connected();
    // A contact already in the list stays first; the search appends to the list.
    const TAddressBookContact earlier(u"Earlier"_s, {{u"Mobile"_s, u"1"_s}});

    // The books of the setting that the account has, in the setting's order.
    ASSERT_TRUE(TApplicationSettings::SetAddressBooks({u"Private"_s, u"Missing"_s, u"Team"_s}));
    QList<TAddressBookContact> contacts{earlier};
    // True because a book with numbers was found; Private's match has no number and adds no entry.
    EXPECT_TRUE(connection->SearchInAddressBooksByEMail(contacts, u"anna@velmar.example"_s));
    // An email search uses the client's German email field name and the address as typed, without
    // wildcards.
    EXPECT_EQ(fModel.Filters.first(), u"(<E-Mail-Adresse> MATCHES \"anna@velmar.example\")"_s);
    // Kind names in the program's language; found in Private without numbers.
    EXPECT_EQ(contacts, (QList<TAddressBookContact>{
                            earlier, TAddressBookContact(u"Team"_s, {{u"Mobile"_s, u"+41 79 111 11 11"_s},
                                                                     {u"ISDN"_s, u"+41 44 999 99 99"_s}})}));

    contacts.clear();
    // No match returns false and adds nothing.
    EXPECT_FALSE(connection->SearchInAddressBooksByEMail(contacts, u"nobody@velmar.example"_s));
    EXPECT_TRUE(contacts.isEmpty());

    // The account has books but the setting names none: nothing is searched.
    ASSERT_TRUE(TApplicationSettings::SetAddressBooks({}));
    fModel.Filters.clear();
    // Books exist but the setting names none: no filter is sent and the result is false.
    EXPECT_FALSE(connection->SearchInAddressBooksByEMail(contacts, u"anna@velmar.example"_s));
    EXPECT_TRUE(fModel.Filters.isEmpty());

    // An account without books: the system address book under its own name.
    fModel.Books.clear();
    // With no books on the account, the system book is searched and its number is listed under the
    // book's own name.
    EXPECT_TRUE(connection->SearchInAddressBooksByEMail(contacts, u"anna@velmar.example"_s));
    EXPECT_EQ(contacts, (QList<TAddressBookContact>{TAddressBookContact(u"Velmar"_s, {{u"Home"_s, u"+41 44 555"_s}})}));
}

TEST_F(GroupWiseConnectionTest, ReadingABookTakesItsPeopleOnly)
{
    UseGermanClient();
    // The upper-case German field name is still recognized as the mobile field.
    SI::Entry anna = SI::Person(u"Anna"_s, u"Smith"_s, {{kUnlistedId, u"MOBILTELEFONNUMMER"_s, u"+41 79 111"_s}});
    anna.DisplayName = u"Smith, Anna"_s;
    anna.EmailAddress = u"anna@velmar.example"_s;
    SI::Entry group = SI::Person(u"Sales"_s, {}, {{PhoneFieldTag::Mobile, u"Mobil"_s, u"+41 79 222"_s}});
    // An entry of ObjType 2 is not a person and is left out.
    group.ObjType = 2;
    SI::Entry isdnOnly = SI::Person(u"Sam"_s, u"Smart"_s, {{PhoneFieldTag::ISDN, u"ISDN"_s, u"+41 44 333"_s}});
    fModel.Books = {{u"Team"_s, 1, {anna, group, isdnOnly}, {}, false}};
    const auto connection = Connected();

    const QList<TContact> contacts = connection->GetContactsFromAddressBook(u"Team"_s);
    // The entry's own DisplayName is used, and the ISDN-only contact is kept when a book is read.
    EXPECT_EQ(DisplayNames(contacts), (QStringList{u"Smith, Anna"_s, u"Sam Smart"_s}));
    ASSERT_EQ(contacts.size(), 2);
    EXPECT_EQ(contacts[0].EMailAddress, u"anna@velmar.example"_s);
    EXPECT_EQ(contacts[0].MobilePhone, u"+41 79 111"_s);
    EXPECT_EQ(contacts[1].ISDN, u"+41 44 333"_s) << "empty contacts are listed here";

    // An unknown book name gives an empty list.
    EXPECT_TRUE(connection->GetContactsFromAddressBook(u"Missing"_s).isEmpty());
}

TEST_F(GroupWiseConnectionTest, ReadingABookReportsProgressAndStopsWhenCancelled)
{
    SI::Book team{u"Team"_s, 1, {}, {}, false};
    for (int i = 1; i <= 5; ++i)
        team.Entries.append(SI::Person(u"Person"_s, QString::number(i)));
    fModel.Books = {team};
    const auto connection = Connected();

    std::atomic<bool> cancelled = false;
    QList<std::pair<qint64, qint64>> reports;
    // Records every progress report and sets the cancellation flag once three entries are done.
    const TOperationProgress::TSink sink = [&](qint64 done, qint64 total) {
        reports.append({done, total});
        if (done == 3)
            cancelled = true;
    };
    const TOperationProgress::Scope progress(&sink);
    const TCancellation::Scope cancellation(&cancelled);
    // Progress starts at 0 of 5 and rises by one per entry. The flag set at 3 stops the read, so
    // three contacts come back instead of an error.
    EXPECT_EQ(connection->GetContactsFromAddressBook(u"Team"_s).size(), 3);
    EXPECT_EQ(reports, (QList<std::pair<qint64, qint64>>{{0, 5}, {1, 5}, {2, 5}, {3, 5}}));
}

TEST_F(GroupWiseConnectionTest, ListsTheBooksAndTheirFieldDefinitions)
{
    // Only the second book has field definitions, listed in its own order.
    fModel.Books = {
        {u"Velmar"_s, 1, {}, {}, false},
        {u"Frequent Contacts"_s, 2, {}, {{0x3A06001E, u"First Name"_s}, {PhoneFieldTag::Mobile, u"Mobile"_s}}, false},
    };
    const auto connection = Connected();
    // Books are listed with their ObjType, in account order.
    EXPECT_EQ(connection->GetAddressBookList(), (QList<TAddressBook>{{u"Velmar"_s, 1}, {u"Frequent Contacts"_s, 2}}));
    EXPECT_EQ(connection->GetFieldDefinitions(TAddressBook{u"Frequent Contacts"_s, 2}),
              (QList<TFieldDefinition>{{0x3A06001E, u"First Name"_s}, {PhoneFieldTag::Mobile, u"Mobile"_s}}));
    // A book without definitions and a book the account lacks both give an empty list.
    EXPECT_TRUE(connection->GetFieldDefinitions(TAddressBook{u"Velmar"_s, 1}).isEmpty());
    EXPECT_TRUE(connection->GetFieldDefinitions(TAddressBook{u"Missing"_s, 1}).isEmpty());
}

TEST_F(GroupWiseConnectionTest, ATypedDoubleQuoteCannotChangeTheFilter)
{
    SI::Entry anna = SI::Person(u"Anna"_s, u"Smith"_s, {{PhoneFieldTag::Mobile, u"Mobile"_s, u"+41 79 111"_s}});
    anna.EmailAddress = u"anna@velmar.example"_s;
    fModel.SystemBook.Entries = {anna};
    const auto connection = Connected();

    // Unquoted, this would widen the search to every surname.
    EXPECT_TRUE(connection->SearchInAddressBooks(u"x\") OR (<Last Name> CONTAINS \""_s, {}).isEmpty());
    QList<TAddressBookContact> contacts;
    // An email containing a quote is rejected before any Find, returning false and adding nothing.
    EXPECT_FALSE(connection->SearchInAddressBooksByEMail(contacts, u"x\") OR (<E-Mail Address> MATCHES \"*"_s));
    EXPECT_TRUE(contacts.isEmpty());
    EXPECT_TRUE(fModel.Filters.isEmpty()) << "nothing reached the client";
    // An ordinary search on the same connection still reaches the client and finds Anna.
    EXPECT_EQ(connection->SearchInAddressBooks(u"sm"_s, {}).size(), 1);
}

TEST_F(GroupWiseConnectionTest, TheSessionConnectsItFromTheRegistryOnItsWorker)
{
    ASSERT_TRUE(TApplicationSettings::SetConnectionType(TApplicationSettings::ConnectionGroupWise));
    fModel.Books = {{u"Velmar"_s, 1, {}, {}, false}, {u"Frequent Contacts"_s, 2, {}, {}, false}};
    TProviderSession session;
    QStringList errors;
    QObject::connect(&session, &TProviderSession::ErrorRequested,
                     [&errors](const QString &text) { errors.append(text); });
    // The session builds the provider from the connection-type setting and connects it without
    // reporting an error.
    ASSERT_TRUE(session.CheckMailConnection(true, true));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(session.ConnectionName(), u"GroupWise"_s);
    EXPECT_TRUE(session.Capabilities().BooksAsRecipients);

    TProviderOperation *list = session.GetAddressBookList();
    // The book list runs as an operation on the session's worker; Wait blocks until it finishes.
    list->Wait();
    EXPECT_EQ(list->Status(), TProviderOperation::TStatus::Succeeded);
    EXPECT_EQ(list->Result<QList<TAddressBook>>(),
              (QList<TAddressBook>{{u"Velmar"_s, 1}, {u"Frequent Contacts"_s, 2}}));
    // The operation reused the session's connection: there was still only one login.
    EXPECT_EQ(fModel.Logins, 1);
}

} // namespace
