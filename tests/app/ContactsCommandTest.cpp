// "pagora-cli contacts" through the configured provider: the Exchange
// provider against the fake EWS endpoint, a refusal, a provider without
// books, and sending through Exchange.

#include "app/ContactsCommand.h"
#include "app/SendCommand.h"
#include "common/ProviderCode.h"
#include "settings/ApplicationSettings.h"
#include "support/EwsAnswers.h"
#include "support/EwsMailbox.h"
#include "support/FakeEwsServer.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using EwsAnswers::Contact;
using EwsAnswers::Folder;

// What one run of the command gave: exit code, plus everything written to standard output and
// standard error.
struct Outcome
{
    int code;
    QString out;
    QString err;
};

Contact Person(const QString &id, const QString &name, const QList<std::pair<QString, QString>> &phones)
{
    Contact contact;
    contact.Id = id;
    contact.ChangeKey = u"CK"_s + id;
    contact.ParentId = u"AAMkTeam"_s;
    contact.DisplayName = name;
    contact.Email = id.toLower() + u"@velmar.example"_s;
    contact.Phones = phones;
    return contact;
}

// Each test gets its own settings store, fake EWS server and mailbox, and SetUp points the
// Exchange settings at that server.
class ContactsCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fMailbox.Install(fServer);
        // Team holds three contacts: one with a mobile number, one with office and mobile numbers
        // given office first and a tab inside the name, and one with only a fax number.
        fMailbox.AddFolder(Folder{u"AAMkTeam"_s, u"CKTeam"_s, u"Team"_s, 3},
                           {Person(u"T1"_s, u"Anna Berg"_s, {{u"MobilePhone"_s, u"0171 1111111"_s}}),
                            Person(u"T2"_s, u"Andreas\tKurz"_s,
                                   {{u"BusinessPhone"_s, u"030 1000"_s}, {u"MobilePhone"_s, u"0171 2222222"_s}}),
                            Person(u"T3"_s, u"Bernd Meier"_s, {{u"BusinessFax"_s, u"030 9999"_s}})});
        // GetFolder requests naming the drafts folder get the drafts answer; any other gets the
        // ordinary folder answer.
        fServer.On(u"GetFolder"_s, [](const FakeEwsServer::Request &request) {
            return FakeEwsServer::Xml(request.Text().contains(u"Id=\"drafts\""_s) ? EwsAnswers::GetFolderDrafts()
                                                                                  : EwsAnswers::GetFolderOk(14));
        });
        // Every CreateItem is answered as sent.
        fServer.On(u"CreateItem"_s, FakeEwsServer::Xml(EwsAnswers::CreateItemSent()));
        ASSERT_TRUE(fServer.Start()) << qPrintable(fServer.Error());
        // Exchange becomes the provider, with login, password and the fake's URL, and each setter
        // must report success.
        ASSERT_TRUE(TApplicationSettings::SetConnectionType(static_cast<int>(TProviderCode::Exchange)));
        ASSERT_TRUE(TApplicationSettings::SetExchangeLogin(u"anna"_s));
        ASSERT_TRUE(TApplicationSettings::SetExchangePassword(u"secret"_s));
        ASSERT_TRUE(TApplicationSettings::SetExchangeUrl(fServer.Url()));
    }

    // Runs the command with its output going into strings, so the tests compare exact text.
    static Outcome Run(const QStringList &arguments)
    {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const int code = RunContactsCommand(arguments, outStream, errStream);
        return {code, out, err};
    }

    TempSettingsStore fStore;
    FakeEwsServer fServer;
    EwsMailbox::Mailbox fMailbox;
};

} // namespace

TEST_F(ContactsCommand, BooksListAndSearch)
{
    // Books are listed one per line, the Global Address List first.
    const Outcome books = Run({u"books"_s});
    EXPECT_EQ(books.code, 0) << qPrintable(books.err);
    EXPECT_EQ(books.out, u"Global Address List\nTeam\n"_s) << qPrintable(books.out);

    // Andreas Kurz's office number was given first but is printed after the mobile one, and Bernd
    // Meier's fax leaves him with only his address.
    const Outcome list = Run({u"list"_s, u"Team"_s});
    EXPECT_EQ(list.code, 0) << qPrintable(list.err);
    // Numbers that can receive an SMS, in the program's kind order; a tab in
    // a name does not split the line.
    EXPECT_EQ(list.out, u"Anna Berg\tt1@velmar.example\tMobile=0171 1111111\n"
                        u"Andreas Kurz\tt2@velmar.example\tMobile=0171 2222222\tOffice=030 1000\n"
                        u"Bernd Meier\tt3@velmar.example\n"_s)
        << qPrintable(list.out);

    // Without --book: the AddressBooks setting.
    ASSERT_TRUE(TApplicationSettings::SetAddressBooks({u"Team"_s}));
    // "an" matches Anna Berg and Andreas Kurz but not Bernd Meier, giving two lines with Anna
    // first.
    const Outcome search = Run({u"search"_s, u"an"_s});
    EXPECT_EQ(search.code, 0) << qPrintable(search.err);
    EXPECT_EQ(search.out.count(u'\n'), 2);
    EXPECT_TRUE(search.out.startsWith(u"Anna Berg\t"_s));
    // --book names the book directly.
    const Outcome named = Run({u"search"_s, u"be"_s, u"--book"_s, u"Team"_s});
    EXPECT_TRUE(named.out.startsWith(u"Bernd Meier\t"_s)) << qPrintable(named.out);
}

TEST_F(ContactsCommand, FailuresAndUsage)
{
    // Exit code 1 means the request itself failed, with the message on standard error and nothing
    // on standard output.
    const Outcome unknown = Run({u"list"_s, u"Nowhere"_s});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_EQ(unknown.err, u"Folder doesn't found.\n"_s);
    EXPECT_TRUE(unknown.out.isEmpty());

    // An empty Exchange password is reported as a setting to fill in.
    ASSERT_TRUE(TApplicationSettings::SetExchangePassword({}));
    const Outcome unconfigured = Run({u"books"_s});
    EXPECT_EQ(unconfigured.code, 1);
    EXPECT_TRUE(unconfigured.err.contains(u"Please fill the Exchange Password in Settings window."_s))
        << qPrintable(unconfigured.err);

    // The SMTP provider has no address books, and the error names it.
    ASSERT_TRUE(TApplicationSettings::SetConnectionType(static_cast<int>(TProviderCode::SMTP)));
    const Outcome smtp = Run({u"books"_s});
    EXPECT_EQ(smtp.code, 1);
    EXPECT_TRUE(smtp.err.contains(u"SMTP"_s)) << qPrintable(smtp.err);

    // Exit code 2 is a usage error: no subcommand, a surplus argument, list without a book, --book
    // without a value, an option search does not take, and an unknown subcommand.
    for (const QStringList &arguments : QList<QStringList>{{},
                                                           {u"books"_s, u"extra"_s},
                                                           {u"list"_s},
                                                           {u"search"_s, u"an"_s, u"--book"_s},
                                                           {u"search"_s, u"an"_s, u"--limit"_s, u"3"_s},
                                                           {u"remove"_s, u"x"_s}})
        EXPECT_EQ(Run(arguments).code, 2) << qPrintable(arguments.join(u' '));
}

TEST_F(ContactsCommand, SendGoesThroughExchange)
{
    // The send command uses the same Exchange settings, so its mail goes out as a CreateItem
    // addressed to the gateway.
    ASSERT_TRUE(TApplicationSettings::SetSMSGateway(u"sms@gateway.example.com"_s));
    QString input, out, err;
    QTextStream in(&input), outStream(&out), errStream(&err);
    EXPECT_EQ(RunSendCommand({u"--to"_s, u"0171 1234567"_s, u"--text"_s, u"Hello & bye"_s, u"--yes"_s}, in,
                             outStream, errStream),
              0)
        << qPrintable(err);
    const QList<FakeEwsServer::Request> created = fServer.Requests(u"CreateItem"_s);
    ASSERT_EQ(created.size(), 1);
    // The recipient is the gateway, and the text is XML-escaped, with & becoming &amp;.
    EXPECT_TRUE(created[0].Text().contains(u"<t:EmailAddress>sms@gateway.example.com</t:EmailAddress>"_s));
    EXPECT_TRUE(created[0].Text().contains(u"Hello &amp; bye"_s)) << qPrintable(created[0].Text());
}
