// The communicator against the fake EWS endpoint: contact
// folders and their cache, contact paging with the details request,
// cancellation between requests, progress, and the directory through
// ResolveNames (Exchange 2010) or FindPeople and GetPersona (Exchange 2013).

#include "providers/ews/EWSCommunicator.h"
#include "providers/Cancellation.h"
#include "providers/OperationProgress.h"
#include "providers/ews/EWSRequests.h"
#include "support/EwsAnswers.h"
#include "support/EwsMailbox.h"
#include "support/FakeEwsServer.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>

#include <atomic>
#include <memory>
#include <mutex>

using namespace Qt::Literals::StringLiterals;

namespace {

using Reply = FakeEwsServer::Reply;
using Request = FakeEwsServer::Request;
using EwsAnswers::Contact;
using EwsAnswers::Folder;
using EwsAnswers::Persona;
using EwsMailbox::Captured;
using Mailbox = EwsMailbox::Mailbox;

// Numbers from 1, so the names run "Contact 001", "Contact 002" and so on, as NumberedContact
// builds them.
QList<Contact> NumberedContacts(int count, const QString &folderId)
{
    QList<Contact> contacts;
    for (int i = 1; i <= count; ++i)
        contacts.append(EwsAnswers::NumberedContact(i, folderId));
    return contacts;
}

// Display names in list order, so comparisons also check the order.
QStringList Names(const TEWSContactList &contacts)
{
    QStringList names;
    for (const std::unique_ptr<TEWSContact> &contact : contacts)
        names.append(contact->DisplayName());
    return names;
}

QStringList Names(const TContactsFolderList &folders)
{
    QStringList names;
    for (const std::unique_ptr<TContactsFolder> &folder : folders)
        names.append(folder->DisplayName);
    return names;
}

// Id, change key, display name and the total item count announced for the folder.
const Folder Contacts{u"AAMkFolderContacts"_s, u"AQAAAAContacts"_s, u"Contacts"_s, 250};
// The ampersand in the name checks that requests escape names.
const Folder Customers{u"AAMkFolderCustomers"_s, u"AQAAAACustomers"_s, u"Kunden & Partner"_s, 3};
// A folder with no items.
const Folder Empty{u"AAMkFolderEmpty"_s, u"AQAAAAEmpty"_s, u"Empty"_s, 0};

class EWSCommunicatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The mailbox's handlers are installed before Start; the tests add folders and contacts to
        // it afterwards.
        fMailbox.Install(fServer);
        // Answers the connection test with major version 14 by default; tests that need version 15
        // or 0 override this.
        fServer.On(u"GetFolder"_s, FakeEwsServer::Xml(EwsAnswers::GetFolderOk(14)));
        ASSERT_TRUE(fServer.Start()) << qPrintable(fServer.Error());
        // Created after Start, once the server's URL is known.
        fCommunicator = std::make_unique<TEWSCommunicator>(u"VELMAR\\anna"_s, u"secret"_s, fServer.Url());
    }

    FakeEwsServer fServer;
    Mailbox fMailbox;
    std::unique_ptr<TEWSCommunicator> fCommunicator;
};

} // namespace

TEST_F(EWSCommunicatorTest, ContactFoldersWithTheDirectoryFirst)
{
    // Three folders with a page size of 2 need two FindFolder pages.
    fMailbox.FolderPageSize = 2;
    fMailbox.AddFolder(Contacts);
    fMailbox.AddFolder(Customers);
    fMailbox.AddFolder(Empty);
    TContactsFolderList folders;
    QString message;
    ASSERT_TRUE(fCommunicator->GetContactFolders(folders, message)) << qPrintable(message);
    // The directory entry comes first, then the mailbox folders in server order.
    EXPECT_EQ(Names(folders),
              (QStringList{u"Global Address List"_s, u"Contacts"_s, u"Kunden & Partner"_s, u"Empty"_s}));
    // The directory has an empty Id, which tells it apart from real folders.
    EXPECT_TRUE(folders.front()->Id.IsEmpty());
    EXPECT_EQ(folders[1]->Id, TItemID(Contacts.Id, Contacts.ChangeKey));
    EXPECT_EQ(folders[1]->FolderClass, u"IPF.Contact"_s);
    EXPECT_EQ(folders[1]->TotalCount, 250);
    EXPECT_EQ(folders[1]->ParentFolderID.ID, u"AAMkADRoot"_s);
    EXPECT_TRUE(folders[1]->IsExist());
    // The cache holds the folders of the mailbox, without the directory.
    EXPECT_EQ(Names(fCommunicator->CachedContactFolders()),
              (QStringList{u"Contacts"_s, u"Kunden & Partner"_s, u"Empty"_s}));

    // Two pages: offsets 0 and 2, each the exact folder search.
    const QList<Request> requests = fServer.Requests(u"FindFolder"_s);
    ASSERT_EQ(requests.size(), 2);
    // Bodies are compared byte for byte with the EWSRequests builders; the second offset is 2, one
    // page size on.
    EXPECT_EQ(requests[0].Body, EWSRequests::FindFolder(0).toUtf8());
    EXPECT_EQ(requests[1].Body, EWSRequests::FindFolder(2).toUtf8());
    // No GetFolder: listing folders does not run the connection test.
    EXPECT_EQ(fServer.Operations(), (QStringList{u"FindFolder"_s, u"FindFolder"_s}));
}

TEST_F(EWSCommunicatorTest, NoContactFoldersGivesTheDirectoryAlone)
{
    TContactsFolderList folders;
    QString message;
    ASSERT_TRUE(fCommunicator->GetContactFolders(folders, message));
    // With no folders in the mailbox, the call still succeeds with the directory alone.
    EXPECT_EQ(Names(folders), QStringList{u"Global Address List"_s});
}

TEST_F(EWSCommunicatorTest, RefusedFolderSearch)
{
    fServer.On(u"FindFolder"_s,
               FakeEwsServer::Xml(EwsAnswers::Error(u"FindFolder"_s, u"ErrorAccessDenied"_s, u"Access is denied."_s)));
    TContactsFolderList folders;
    QString message;
    EXPECT_FALSE(fCommunicator->GetContactFolders(folders, message));
    EXPECT_EQ(message, u"Access is denied."_s);
    // On a refused search the list stays empty, without even the directory.
    EXPECT_TRUE(folders.empty());
}

TEST_F(EWSCommunicatorTest, FolderLookupByCacheAndByServer)
{
    fMailbox.AddFolder(Contacts, NumberedContacts(2, Contacts.Id));
    fMailbox.AddFolder(Customers, {EwsAnswers::NumberedContact(3, Customers.Id)});
    QString message;
    std::unique_ptr<TContactsFolder> folder;

    // Empty cache: the server is searched with the escaped name.
    ASSERT_TRUE(fCommunicator->GetContactFolder(u"kunden & partner"_s, folder, message)) << qPrintable(message);
    EXPECT_EQ(folder->DisplayName, u"Kunden & Partner"_s);
    ASSERT_EQ(fServer.Requests(u"FindFolder"_s).size(), 1);
    EXPECT_EQ(fServer.Requests(u"FindFolder"_s).first().Body,
              EWSRequests::FindFolder(0, EWSRequests::FolderNameCondition(u"kunden &amp; partner"_s)).toUtf8());
    // Found this way, it does not enter the cache.
    EXPECT_TRUE(fCommunicator->CachedContactFolders().empty());

    // After the folder list: found in the cache, ASCII letter case ignored, without a request.
    TContactsFolderList folders;
    ASSERT_TRUE(fCommunicator->GetContactFolders(folders, message));
    fServer.ClearRequests();
    // Matched in the cache built by GetContactFolders above.
    ASSERT_TRUE(fCommunicator->GetContactFolder(u"CONTACTS"_s, folder, message));
    EXPECT_EQ(folder->Id.ID, Contacts.Id);
    EXPECT_TRUE(fServer.Requests().isEmpty());
    TEWSContactList contacts;
    // GetContacts resolves the folder name through the same cache, so no FindFolder is sent.
    ASSERT_TRUE(fCommunicator->GetContacts(u"contacts"_s, contacts, message)) << qPrintable(message);
    EXPECT_EQ(contacts.size(), 2u);
    EXPECT_EQ(fServer.Operations(), (QStringList{u"FindItem"_s, u"GetItem"_s}));

    // The directory is no folder; nor is a name the mailbox does not have.
    fServer.ClearRequests();
    // The directory is rejected locally: no request is sent for it.
    EXPECT_FALSE(fCommunicator->GetContactFolder(u"global ADDRESS list"_s, folder, message));
    EXPECT_EQ(message, u"Folder doesn't found."_s);
    EXPECT_TRUE(fServer.Requests().isEmpty());
    // An unknown name misses the cache and costs one FindFolder before the failure.
    EXPECT_FALSE(fCommunicator->GetContacts(u"Lieferanten"_s, contacts, message));
    EXPECT_EQ(message, u"Folder doesn't found."_s);
    EXPECT_EQ(fServer.Operations(), QStringList{u"FindFolder"_s});
}

TEST_F(EWSCommunicatorTest, TwoHundredFiftyContactsInThreePages)
{
    fMailbox.AddFolder(Contacts, NumberedContacts(250, Contacts.Id));
    TContactsFolderList folders;
    QString message;
    ASSERT_TRUE(fCommunicator->GetContactFolders(folders, message));
    fServer.ClearRequests();

    QList<std::pair<qint64, qint64>> reports;
    // The sink receives (done, total) pairs while the scope object lives.
    const TOperationProgress::TSink sink = [&reports](qint64 done, qint64 total) { reports.append({done, total}); };
    const TOperationProgress::Scope scope(&sink);
    QList<int> percents;
    TEWSContactList contacts;
    ASSERT_TRUE(fCommunicator->GetContacts(u"Contacts"_s, contacts, message,
                                           [&percents](const QString &folder, int percent) {
                                               EXPECT_EQ(folder, u"Contacts"_s);
                                               percents.append(percent);
                                           }))
        << qPrintable(message);

    ASSERT_EQ(contacts.size(), 250u);
    for (int i = 0; i < 250; ++i) {
        const auto &contact = contacts[static_cast<size_t>(i)];
        const Contact expected = EwsAnswers::NumberedContact(i + 1, Contacts.Id);
        ASSERT_EQ(contact->DisplayName(), expected.DisplayName);
        EXPECT_EQ(contact->Email, expected.Email);
        // NumberedContact puts the mobile number second in Phones.
        EXPECT_EQ(contact->MobilePhone, expected.Phones[1].second);
        EXPECT_FALSE(contact->ReadOnly());
    }
    // FindItem and GetItem alternate, so each page's details are read before the next page is
    // searched.
    EXPECT_EQ(fServer.Operations(),
              (QStringList{u"FindItem"_s, u"GetItem"_s, u"FindItem"_s, u"GetItem"_s, u"FindItem"_s, u"GetItem"_s}));
    const QList<Request> searches = fServer.Requests(u"FindItem"_s);
    const QString folderId = TItemID(Contacts.Id, Contacts.ChangeKey).ToString();
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(searches[page].Body, EWSRequests::FindItem(page * 100, {}, folderId).toUtf8()) << page;
    const QList<Request> details = fServer.Requests(u"GetItem"_s);
    QString ids;
    // The last details request names contacts 201 to 250 in order, with the item elements joined
    // without separators.
    for (int i = 201; i <= 250; ++i) {
        const Contact contact = EwsAnswers::NumberedContact(i, Contacts.Id);
        ids += u"<t:ItemId Id=\"%1\" ChangeKey=\"%2\"/>"_s.arg(contact.Id, contact.ChangeKey);
    }
    EXPECT_EQ(details[2].Body, EWSRequests::ContactDetails(ids).toUtf8());
    EXPECT_EQ(EwsAnswers::RequestedItemIds(details[0].Body).size(), 100);
    EXPECT_EQ(EwsAnswers::RequestedItemIds(details[1].Body).size(), 100);

    // Contacts read so far against the total the server announced.
    EXPECT_EQ(reports,
              (QList<std::pair<qint64, qint64>>{{0, 250}, {100, 250}, {100, 250}, {200, 250}, {200, 250}, {250, 250}}));
    ASSERT_FALSE(percents.isEmpty());
    EXPECT_EQ(percents.first(), 0);
    EXPECT_EQ(percents.last(), 100);
    // Percents start at 0, end at 100 and never go back.
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
}

TEST_F(EWSCommunicatorTest, AnEmptyPageSendsNoDetailsRequest)
{
    // Nothing here lists the folders first, so every lookup below costs a FindFolder.
    fMailbox.AddFolder(Empty);
    fMailbox.AddFolder(Contacts, NumberedContacts(2, Contacts.Id));
    TEWSContactList contacts;
    QString message;
    ASSERT_TRUE(fCommunicator->GetContacts(u"Empty"_s, contacts, message)) << qPrintable(message);
    EXPECT_TRUE(contacts.empty());
    // The empty first page is also the last, and no GetItem is sent for it.
    EXPECT_EQ(fServer.Operations(), (QStringList{u"FindFolder"_s, u"FindItem"_s}));

    // A middle page without contacts (the server's paging, not ours).
    fServer.ClearRequests();
    // Offset 0 gives contact 1, offset 100 gives nothing, and offset 200 gives contact 2 and is
    // marked last, with a total of 3.
    fServer.On(u"FindItem"_s, [](const Request &request) {
        const int offset = EwsAnswers::RequestedOffset(request.Body);
        const QList<Contact> page =
            offset == 0 ? QList<Contact>{EwsAnswers::NumberedContact(1)}
                        : (offset == 100 ? QList<Contact>{} : QList<Contact>{EwsAnswers::NumberedContact(2)});
        return FakeEwsServer::Xml(EwsAnswers::FindItemPage(page, offset + 100, 3, offset == 200));
    });
    ASSERT_TRUE(fCommunicator->GetContacts(u"Empty"_s, contacts, message)) << qPrintable(message);
    EXPECT_EQ(Names(contacts), (QStringList{u"Contact 001"_s, u"Contact 002"_s}));
    // The folder is looked up again because a server lookup does not fill the cache. The empty
    // middle page has a FindItem and no GetItem.
    EXPECT_EQ(fServer.Operations(),
              (QStringList{u"FindFolder"_s, u"FindItem"_s, u"GetItem"_s, u"FindItem"_s, u"FindItem"_s, u"GetItem"_s}));
}

TEST_F(EWSCommunicatorTest, PagesWithoutOffsetContinueAt100AndAStuckServerStops)
{
    fMailbox.AddFolder(Empty);
    fMailbox.AddFolder(Contacts, NumberedContacts(5, Contacts.Id));
    std::atomic<int> calls = 0;
    // Every answer holds one new contact, is never marked last, and has its offset attribute
    // removed.
    fServer.On(u"FindItem"_s, [&calls](const Request &) {
        ++calls;
        QByteArray page = EwsAnswers::FindItemPage({EwsAnswers::NumberedContact(calls)}, 0, 1000, false);
        page.replace("IndexedPagingOffset=\"0\" ", "");
        return FakeEwsServer::Xml(page);
    });
    TEWSContactList contacts;
    QString message;
    EXPECT_FALSE(fCommunicator->GetContacts(u"Empty"_s, contacts, message));
    // A missing offset reads as 100 (see the paging test). After the search at 100 the next offset
    // is still 100, which the communicator reports as pages that do not advance.
    EXPECT_EQ(message, u"The Exchange server's answer pages do not advance."_s);
    const QList<Request> searches = fServer.Requests(u"FindItem"_s);
    ASSERT_EQ(searches.size(), 2);
    EXPECT_EQ(EwsAnswers::RequestedOffset(searches[0].Body), 0);
    EXPECT_EQ(EwsAnswers::RequestedOffset(searches[1].Body), 100);
    // What the pages delivered stays.
    EXPECT_EQ(contacts.size(), 2u);
}

TEST_F(EWSCommunicatorTest, CancellationStopsAtTheNextPage)
{
    fMailbox.AddFolder(Contacts, NumberedContacts(250, Contacts.Id));
    std::atomic<bool> cancel = false;
    // Makes the flag visible to the communicator while the scope lives.
    const TCancellation::Scope cancellation(&cancel);
    // The user cancels once the first page is read.
    const TOperationProgress::TSink sink = [&cancel](qint64 done, qint64) {
        if (done >= 100)
            cancel = true;
    };
    const TOperationProgress::Scope progress(&sink);
    TEWSContactList contacts;
    QString message;
    // The flag is set once 100 contacts are read and is checked before the next search, so one
    // FindItem and one GetItem are sent.
    EXPECT_FALSE(fCommunicator->GetContacts(u"Contacts"_s, contacts, message));
    EXPECT_EQ(message, u"The operation was cancelled."_s);
    // Contacts read before the cancel are kept.
    EXPECT_EQ(contacts.size(), 100u);
    EXPECT_EQ(fServer.Operations(), (QStringList{u"FindFolder"_s, u"FindItem"_s, u"GetItem"_s}));
}

TEST_F(EWSCommunicatorTest, SearchInAFolder)
{
    QList<Contact> people = NumberedContacts(3, Customers.Id);
    people[0].DisplayName = u"Anna Berg"_s;
    people[1].DisplayName = u"Joanna Kurz"_s;
    people[2].DisplayName = u"Berg Anatol"_s;
    fMailbox.AddFolder(Customers, people);
    TEWSContactList contacts;
    QString message;
    ASSERT_TRUE(fCommunicator->SearchContactsByName(u"an"_s, u"Kunden & Partner"_s, contacts, message))
        << qPrintable(message);
    EXPECT_EQ(Names(contacts), (QStringList{u"Anna Berg"_s, u"Berg Anatol"_s}));
    const QList<Request> searches = fServer.Requests(u"FindItem"_s);
    ASSERT_EQ(searches.size(), 1);
    // One FindItem with a prefix condition on the pattern, in the folder given by its full ID.
    EXPECT_EQ(searches[0].Body, EWSRequests::FindItem(0, EWSRequests::PrefixCondition(u"an"_s),
                                                      TItemID(Customers.Id, Customers.ChangeKey).ToString())
                                    .toUtf8());

    // The pattern is escaped once.
    fServer.ClearRequests();
    ASSERT_TRUE(fCommunicator->SearchContactsByName(u"O'Neil <&>"_s, u"Kunden & Partner"_s, contacts, message));
    // The apostrophe and the < & > characters are each escaped exactly once, with no &amp;amp;.
    EXPECT_TRUE(
        fServer.Requests(u"FindItem"_s).first().Body.contains("<t:Constant Value=\"O&#039;Neil &lt;&amp;&gt;\" />"));
}

TEST_F(EWSCommunicatorTest, AddressesOfContacts)
{
    QList<Contact> people = NumberedContacts(3, Customers.Id);
    // The first address has the "SMTP:" prefix, the second is a distinguished name, and the third
    // is empty.
    people[0].Email = u"SMTP:anna.berg@example.com"_s;
    people[1].Email = u"/o=Velmar/ou=Exchange Administrative Group (FYDIBOHF23SPDLT)/cn=Recipients/cn=jkurz"_s;
    people[2].Email.clear();
    fMailbox.AddFolder(Customers, people);
    Contact resolved = EwsAnswers::NumberedContact(9);
    resolved.Email = u"SMTP:joanna.kurz@example.com"_s;
    // Answers the distinguished name with an SMTP address.
    fServer.On(u"ResolveNames"_s, FakeEwsServer::Xml(EwsAnswers::ResolveNames({resolved})));

    TEWSContactList contacts;
    QString message;
    ASSERT_TRUE(fCommunicator->GetContacts(u"Kunden & Partner"_s, contacts, message)) << qPrintable(message);
    ASSERT_EQ(contacts.size(), 3u);
    EXPECT_EQ(contacts[0]->Email, u"anna.berg@example.com"_s);
    EXPECT_EQ(contacts[1]->Email, u"joanna.kurz@example.com"_s);
    // An empty address stays empty and needs no request.
    EXPECT_EQ(contacts[2]->Email, QString());
    // One name resolution, for the distinguished name, escaped.
    const QList<Request> resolutions = fServer.Requests(u"ResolveNames"_s);
    ASSERT_EQ(resolutions.size(), 1);
    // The distinguished name is escaped before it is sent.
    EXPECT_EQ(resolutions[0].Body, EWSRequests::ResolveNames(EscapeXml(people[1].Email)).toUtf8());
}

TEST_F(EWSCommunicatorTest, DetailsRefusedKeepsEarlierPages)
{
    // 150 contacts make two pages; the second details request is refused.
    fMailbox.AddFolder(Contacts, NumberedContacts(150, Contacts.Id));
    std::atomic<int> details = 0;
    fServer.On(u"GetItem"_s, [&details](const Request &request) {
        if (++details == 2)
            return FakeEwsServer::Xml(EwsAnswers::Error(u"GetItem"_s, u"ErrorServerBusy"_s,
                                                        u"The server cannot service this request right now."_s));
        QList<Contact> found;
        for (const QString &id : EwsAnswers::RequestedItemIds(request.Body)) {
            // Rebuilds the requested contacts from their ids, so the first details answer matches
            // its request.
            Contact contact = EwsAnswers::NumberedContact(id.mid(13, 3).toInt(), Contacts.Id);
            found.append(contact);
        }
        return FakeEwsServer::Xml(EwsAnswers::GetItemContacts(found));
    });
    TEWSContactList contacts;
    QString message;
    EXPECT_FALSE(fCommunicator->GetContacts(u"Contacts"_s, contacts, message));
    // The server's text is passed on as the message.
    EXPECT_EQ(message, u"The server cannot service this request right now."_s);
    // The first page's 100 contacts are kept after the failure.
    EXPECT_EQ(contacts.size(), 100u);
}

TEST_F(EWSCommunicatorTest, DirectoryOnExchange2010)
{
    // Directory entries belong to no folder.
    QList<Contact> entries = NumberedContacts(2, {});
    entries[0].Email = u"SMTP:contact001@example.com"_s;
    fServer.On(u"ResolveNames"_s, FakeEwsServer::Xml(EwsAnswers::ResolveNames(entries)));
    TEWSContactList contacts;
    QString message;
    ASSERT_TRUE(fCommunicator->GetContacts(u"Global Address List"_s, contacts, message)) << qPrintable(message);
    EXPECT_EQ(Names(contacts), (QStringList{u"Contact 001"_s, u"Contact 002"_s}));
    EXPECT_EQ(contacts[0]->Email, u"contact001@example.com"_s);
    EXPECT_EQ(contacts[1]->MobilePhone, entries[1].Phones[1].second);
    // Directory entries are read-only.
    EXPECT_TRUE(contacts[0]->ReadOnly());
    // The connection test (for the version), then one name resolution of SMTP.
    EXPECT_EQ(fServer.Operations(), (QStringList{u"GetFolder"_s, u"ResolveNames"_s}));
    // The whole directory is fetched as one name resolution of the text "SMTP".
    EXPECT_EQ(fServer.Requests(u"ResolveNames"_s).first().Body, EWSRequests::ResolveNames(u"SMTP"_s).toUtf8());

    // A search resolves the escaped text; the version is known now.
    fServer.ClearRequests();
    ASSERT_TRUE(fCommunicator->SearchContactsByName(u"Jö & Co"_s, u"global address list"_s, contacts, message));
    EXPECT_EQ(fServer.Operations(), QStringList{u"ResolveNames"_s});
    // The "ö" is sent as it is; only the ampersand is escaped.
    EXPECT_EQ(fServer.Requests(u"ResolveNames"_s).first().Body, EWSRequests::ResolveNames(u"Jö &amp; Co"_s).toUtf8());

    // No match: the server's error.
    fServer.On(u"ResolveNames"_s,
               FakeEwsServer::Xml(EwsAnswers::Error(u"ResolveNames"_s, u"ErrorNameResolutionNoResults"_s,
                                                    u"No results were found."_s)));
    EXPECT_FALSE(fCommunicator->SearchContactsByName(u"zz"_s, u"Global Address List"_s, contacts, message));
    // No results, unlike multiple results, is a failure carrying the server's text.
    EXPECT_EQ(message, u"No results were found."_s);
}

TEST_F(EWSCommunicatorTest, DirectoryOnExchange2013)
{
    // Version 15 switches the directory to FindPeople and GetPersona.
    fServer.On(u"GetFolder"_s, FakeEwsServer::Xml(EwsAnswers::GetFolderOk(15)));
    QList<Persona> personas;
    for (int i = 1; i <= 3; ++i) {
        Persona persona;
        persona.Id = u"AAUQAAPersona%1=="_s.arg(i);
        persona.DisplayName = u"Person %1"_s.arg(i);
        persona.Addresses = {{u"SMTP"_s, u"person%1@example.com"_s.arg(i)}, {u"SMTP"_s, u"p%1@example.com"_s.arg(i)}};
        persona.Phones = {{u"MobilePhones"_s, u"+49 171 %1"_s.arg(i)}};
        personas.append(persona);
    }
    fServer.On(u"FindPeople"_s, FakeEwsServer::Xml(EwsAnswers::FindPeople(personas)));
    // Persona 2 was deleted meanwhile; persona 3 fails once, then answers.
    auto busyOnce = std::make_shared<std::atomic<bool>>(true);
    fServer.On(u"GetPersona"_s, [personas, busyOnce](const Request &request) {
        const QString id = EwsAnswers::RequestedPersonaId(request.Body);
        const bool transient = id.contains(u'3') && busyOnce->exchange(false);
        for (const Persona &persona : personas) {
            // Persona 2 never answers, and persona 3 answers once the flag is spent.
            if (persona.Id == id && !id.contains(u'2') && !transient)
                return FakeEwsServer::Xml(EwsAnswers::GetPersona(persona));
        }
        // Failures come back in the unprefixed namespace form.
        return FakeEwsServer::Xml(EwsAnswers::Envelope(
            "<GetPersonaResponseMessage ResponseClass=\"Error\" "
            "xmlns=\"http://schemas.microsoft.com/exchange/services/2006/messages\"><MessageText>The specified "
            "object was not found in the store.</MessageText><ResponseCode>ErrorItemNotFound"
            "</ResponseCode></GetPersonaResponseMessage>",
            15));
    });

    QList<std::pair<qint64, qint64>> reports;
    const TOperationProgress::TSink sink = [&reports](qint64 done, qint64 total) { reports.append({done, total}); };
    const TOperationProgress::Scope scope(&sink);
    QList<int> percents;
    TEWSContactList contacts;
    QString message;
    ASSERT_TRUE(fCommunicator->GetContacts(u"Global Address List"_s, contacts, message,
                                           [&percents](const QString &, int percent) { percents.append(percent); }))
        << qPrintable(message);
    // The second persona's details failed every time: it is missing; the
    // third came on its second try. Only the failed requests were repeated.
    EXPECT_EQ(Names(contacts), (QStringList{u"Person 1"_s, u"Person 3"_s}));
    EXPECT_EQ(contacts[0]->Email, u"person1@example.com"_s);
    EXPECT_EQ(contacts[1]->MobilePhone, u"+49 171 3"_s);
    EXPECT_TRUE(contacts[0]->ReadOnly());
    // After the connection test and the people search come six GetPersona requests: persona 2 is
    // tried three times and then skipped, and persona 3 succeeds on its second try.
    EXPECT_EQ(fServer.Operations(), (QStringList{u"GetFolder"_s, u"FindPeople"_s, u"GetPersona"_s, u"GetPersona"_s,
                                                 u"GetPersona"_s, u"GetPersona"_s, u"GetPersona"_s, u"GetPersona"_s}));
    EXPECT_EQ(fServer.Requests(u"FindPeople"_s).first().Body, EWSRequests::FindPeople(u"SMTP"_s).toUtf8());
    QStringList asked;
    for (const Request &request : fServer.Requests(u"GetPersona"_s))
        asked.append(EwsAnswers::RequestedPersonaId(request.Body).mid(13, 1));
    EXPECT_EQ(asked, (QStringList{u"1"_s, u"2"_s, u"2"_s, u"2"_s, u"3"_s, u"3"_s}));
    // Progress counts personas handled, the skipped one included, so it reaches 3 of 3 with only
    // two contacts.
    EXPECT_EQ(reports, (QList<std::pair<qint64, qint64>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    // The values fit 20 for the people search and 80 spread over three personas: 20 + 80·1/3 ≈ 47,
    // 20 + 80·2/3 ≈ 73, then 100, and a final 100 at the end.
    EXPECT_EQ(percents, (QList<int>{0, 20, 47, 73, 100, 100}));

    // A failed entry as the last one does not fail the whole list either.
    fServer.ClearRequests();
    // Persona 2, which always fails, is now the last entry.
    fServer.On(u"FindPeople"_s, FakeEwsServer::Xml(EwsAnswers::FindPeople({personas[0], personas[1]})));
    EXPECT_TRUE(fCommunicator->SearchContactsByName(u"Person"_s, u"Global Address List"_s, contacts, message))
        << qPrintable(message);
    EXPECT_EQ(Names(contacts), QStringList{u"Person 1"_s});
    // The search text takes the place of "SMTP" in the people search.
    EXPECT_EQ(fServer.Requests(u"FindPeople"_s).first().Body, EWSRequests::FindPeople(u"Person"_s).toUtf8());

    // A refused people search: the server's message, not the envelope.
    fServer.On(u"FindPeople"_s,
               FakeEwsServer::Xml(EwsAnswers::Envelope(
                   "<FindPeopleResponse ResponseClass=\"Error\" "
                   "xmlns=\"http://schemas.microsoft.com/exchange/services/2006/messages\"><MessageText>The mailbox "
                   "is not available.</MessageText><ResponseCode>ErrorMailboxStoreUnavailable</ResponseCode>"
                   "</FindPeopleResponse>",
                   15)));
    EXPECT_FALSE(fCommunicator->SearchContactsByName(u"Person"_s, u"Global Address List"_s, contacts, message));
    EXPECT_EQ(message, u"The mailbox is not available."_s);

    // Nobody found: the people search's result.
    fServer.On(u"FindPeople"_s, FakeEwsServer::Xml(EwsAnswers::FindPeople({})));
    EXPECT_TRUE(fCommunicator->SearchContactsByName(u"zz"_s, u"Global Address List"_s, contacts, message));
    // The list ends empty, although it held a contact before the failed search.
    EXPECT_TRUE(contacts.empty());
}

TEST_F(EWSCommunicatorTest, DirectoryWithoutAKnownVersion)
{
    // A version of 0 reads as unknown.
    fServer.On(u"GetFolder"_s, FakeEwsServer::Xml(EwsAnswers::GetFolderOk(0)));
    TEWSContactList contacts;
    QString message = u"x"_s;
    // With an unknown version no directory request is sent, and the call fails with an empty
    // message.
    EXPECT_FALSE(fCommunicator->GetContacts(u"Global Address List"_s, contacts, message));
    EXPECT_EQ(message, QString());
    EXPECT_EQ(fServer.Operations(), QStringList{u"GetFolder"_s});
}

TEST_F(EWSCommunicatorTest, CancellationBetweenPersonas)
{
    fServer.On(u"GetFolder"_s, FakeEwsServer::Xml(EwsAnswers::GetFolderOk(15)));
    QList<Persona> personas;
    for (int i = 1; i <= 5; ++i) {
        Persona persona;
        persona.Id = u"AAUQ%1"_s.arg(i);
        persona.DisplayName = u"Person %1"_s.arg(i);
        personas.append(persona);
    }
    fServer.On(u"FindPeople"_s, FakeEwsServer::Xml(EwsAnswers::FindPeople(personas)));
    // Echoes the requested id as the display name.
    fServer.On(u"GetPersona"_s, [personas](const Request &request) {
        Persona persona;
        persona.Id = EwsAnswers::RequestedPersonaId(request.Body);
        persona.DisplayName = persona.Id;
        return FakeEwsServer::Xml(EwsAnswers::GetPersona(persona));
    });
    std::atomic<bool> cancel = false;
    const TCancellation::Scope cancellation(&cancel);
    const TOperationProgress::TSink sink = [&cancel](qint64 done, qint64) {
        if (done == 2)
            cancel = true;
    };
    const TOperationProgress::Scope progress(&sink);
    TEWSContactList contacts;
    QString message;
    EXPECT_FALSE(fCommunicator->GetContacts(u"Global Address List"_s, contacts, message));
    EXPECT_EQ(message, u"The operation was cancelled."_s);
    // The flag is set after the second persona and checked before the third request.
    EXPECT_EQ(fServer.Requests(u"GetPersona"_s).size(), 2);
}

TEST(EWSCommunicatorWithoutConnection, EveryOperationFails)
{
    // A communicator without a connection; no server is involved.
    TEWSCommunicator communicator(nullptr);
    const QString expected = u"EWS Connection wasn't set properly."_s;
    QString message;
    EXPECT_FALSE(communicator.CheckConnection(message));
    EXPECT_EQ(message, expected);
    TContactsFolderList folders;
    EXPECT_FALSE(communicator.GetContactFolders(folders, message));
    EXPECT_EQ(message, expected);
    std::unique_ptr<TContactsFolder> folder;
    EXPECT_FALSE(communicator.GetContactFolder(u"Contacts"_s, folder, message));
    EXPECT_EQ(message, expected);
    TEWSContactList contacts;
    EXPECT_FALSE(communicator.GetContacts(u"Contacts"_s, contacts, message));
    EXPECT_EQ(message, expected);
    EXPECT_FALSE(communicator.SearchContactsByName(u"a"_s, u"Global Address List"_s, contacts, message));
    EXPECT_EQ(message, expected);
    QString resolved;
    EXPECT_FALSE(communicator.ResolveEmail(u"a@example.com"_s, resolved, message));
    EXPECT_EQ(message, expected);
}

TEST_F(EWSCommunicatorTest, ContactsFolderAddItemAndSave)
{
    fMailbox.AddFolder(Contacts);
    std::unique_ptr<TContactsFolder> folder;
    QString message;
    ASSERT_TRUE(fCommunicator->GetContactFolder(u"Contacts"_s, folder, message));
    // A new item takes the folder's ID as its parent and has no ID of its own.
    const std::unique_ptr<TLocalContact> contact = folder->AddItem();
    EXPECT_EQ(contact->ParentFolderID, folder->Id);
    EXPECT_TRUE(contact->ID.IsEmpty());
    // Without an ID it is read-only, so Save refuses it.
    EXPECT_TRUE(contact->ReadOnly());
    EXPECT_FALSE(contact->Save(message));
    EXPECT_EQ(message, u"This contact is readonly."_s);
}
