/*
 * Tests TRecipientAutocomplete: which typed texts start a search, how the delayed search waits for
 * availability and focus, stepping through found contacts, dropping stale or failed searches, and
 * offering local groups beside address book contacts. The fixture builds a TProviderSession whose
 * connection factory hands out a FakeMailConnection while `reachable` is set and a connection that
 * stays disconnected after LoseProvider. Host callables read the fixture's fields at each call, so
 * a test can change availability, focus, text or groups between steps. Each search follows
 * BoxChanged, then USearchTimerTimer, then a wait for the answer.
 */
#include "recipients/RecipientAutocomplete.h"

#include "base/Exception.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "support/FakeMailConnection.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

TContact Person(const QString &name, const QString &mobile, const QString &office = {})
{
    TContact contact(name, name.section(u' ', 0, 0).toLower() + u"@example.com"_s);
    contact.MobilePhone = mobile;
    contact.OfficePhone = office;
    return contact;
}

// A provider whose autocomplete search fails.
class FailingSearchConnection : public FakeMailConnection
{
public:
    // Every autocomplete search throws, so the only way out of a search is the error path.
    QList<TContact> SearchInAddressBooks(const QString &, const QStringList &) override
    {
        throw Exception(u"The address book cannot be read."_s);
    }
};

class RecipientAutocompleteTest : public ::testing::Test
{
protected:
    // Connects once while `reachable` is true; the factory's int argument is ignored.
    RecipientAutocompleteTest()
    {
        // Once LoseProvider clears `reachable`, any reconnect gets this connection, which never
        // comes up.
        unreachable->SetConnectOutcome(FakeMailConnection::ConnectOutcome::StayDisconnected);
        session.SetConnectionFactory([this](int) -> TMailConnectionPtr {
            return reachable ? TMailConnectionPtr(connection) : TMailConnectionPtr(unreachable);
        });
        EXPECT_TRUE(session.CheckMailConnection(false, true));
    }

    void SetUp() override
    {
        // Only "Staff" is chosen. "Private" also holds a "Jo" name, Jonas Other, so searching it
        // would make a fourth match where the tests expect three.
        TApplicationSettings::SetAddressBooks({u"Staff"_s});
        connection->AddBook(
            {{u"Staff"_s, 1},
             {Person(u"John Smith"_s, u"+49 171 1"_s), Person(u"Johanna Berg"_s, u"+49 171 2"_s, u"030 2"_s),
              Person(u"Joe Miller"_s, u"+49 171 3"_s)},
             {}});
        connection->AddBook({{u"Private"_s, 1}, {Person(u"Jonas Other"_s, u"+49 171 9"_s)}, {}});
    }

    TRecipientAutocomplete::THost Host()
    {
        // The order is availability, focus, typed text, groups; capturing `this` makes each call
        // see the field's current value.
        return {
            [this] { return available; },
            [this] { return focused; },
            [this] { return text; },
            [this] { return groups; },
        };
    }

    // The provider cannot be reached any more.
    void LoseProvider()
    {
        // Cleared before the shutdown, so a reconnect attempt gets the unreachable connection.
        reachable = false;
        session.Shutdown();
        session.SetState(TProviderState::Unknown);
    }

    // Types `typed`, lets the pause run out and waits for the search's answer.
    void TypeAndSearch(TRecipientAutocomplete &autocomplete, const QString &typed)
    {
        text = typed;
        // The text must be set first, since BoxChanged reads it through the host.
        autocomplete.BoxChanged();
        // Firing the timer by hand skips the 1500 ms pause.
        autocomplete.USearchTimerTimer();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !autocomplete.SearchRunning(); }));
    }

    TempSettingsStore store;
    std::shared_ptr<FakeMailConnection> connection =
        std::make_shared<FakeMailConnection>(TProviderCode::GroupWise, u"GroupWise"_s);
    std::shared_ptr<FakeMailConnection> unreachable = std::make_shared<FakeMailConnection>();
    TProviderSession session;
    bool available = true;
    bool focused = true;
    bool reachable = true;
    QString text;
    TRecipientGroups groups;
};

} // namespace

TEST(RecipientAutocompleteConditions, TextsThatAreNotSearched)
{
    // Each row gives the typed text, the last searched text, whether that search found nothing,
    // and whether a search is expected.
    const struct
    {
        QString text;
        QString lastSearchText;
        bool lastFoundNothing;
        bool search;
    } cases[] = {
        {u"Jo"_s, QString(), true, true},
        {QString(), QString(), true, false},
        {u"+"_s, QString(), true, false},
        {u"+4"_s, QString(), true, true},
        {u"John <123>"_s, QString(), true, false},
        {u"John <"_s, QString(), true, false},
        {u"Jo*"_s, QString(), true, false},
        {u"J?"_s, QString(), true, false},
        {u"\"Jo"_s, QString(), true, false},
        // Extending a text that found nothing finds nothing either ...
        {u"Jox"_s, u"Jo"_s, true, false},
        {u"JOX"_s, u"jo"_s, true, false},
        // ... unless the last search found something, the text got shorter,
        // or it is another name altogether.
        {u"Jox"_s, u"Jo"_s, false, true},
        {u"Jo"_s, u"Jox"_s, true, true},
        {u"Mary"_s, u"Jo"_s, true, true},
    };
    // The stream output names the text and the previous text of any failing row.
    for (const auto &c : cases) {
        EXPECT_EQ(TRecipientAutocomplete::ShouldSearch(c.text, c.lastSearchText, c.lastFoundNothing), c.search)
            << c.text.toStdString() << " after " << c.lastSearchText.toStdString();
    }
}

// The pause waits (and keeps waiting) until the provider is available and
// the box has the focus; then the chosen books are searched and the first
// contact is shown with the rest of its name as the suggestion.
TEST_F(RecipientAutocompleteTest, SearchesChosenBooksOnceAvailableAndFocused)
{
    TRecipientAutocomplete autocomplete(Host(), session);
    EXPECT_EQ(autocomplete.TimerInterval(), 1500);
    // With a 5 ms interval, the still pending search retries on its own once focus returns, which
    // the qWaitFor below relies on.
    autocomplete.SetTimerInterval(5);
    QSignalSpy shown(&autocomplete, &TRecipientAutocomplete::ShowContact);
    QSignalSpy hidden(&autocomplete, &TRecipientAutocomplete::HidePhoneList);

    available = false;
    text = u"Jo"_s;
    autocomplete.BoxChanged();
    // Typing hides the phone list at once, even though no search can run yet.
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_TRUE(autocomplete.SearchPending());
    // Ticks while unavailable, and then while unfocused, keep the search pending without reaching
    // the provider.
    autocomplete.USearchTimerTimer();
    available = true;
    focused = false;
    autocomplete.USearchTimerTimer();
    EXPECT_TRUE(autocomplete.SearchPending());
    EXPECT_TRUE(connection->Searches().isEmpty());

    focused = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.count() == 1; }));
    EXPECT_FALSE(autocomplete.SearchPending());
    ASSERT_EQ(connection->Searches().size(), 1);
    EXPECT_EQ(connection->Searches().first(), std::make_pair(u"Jo"_s, QStringList{u"Staff"_s}));
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.first().at(0).toString(), u"John Smith"_s);
    // Only non-empty numbers are passed; John Smith has no office number, so only "Mobile"
    // appears.
    EXPECT_EQ(shown.first().at(1).value<TPhoneNumbers>(), (TPhoneNumbers{{u"Mobile"_s, u"+49 171 1"_s}}));
    // The suggestion starts after the two typed characters of "Jo".
    EXPECT_EQ(shown.first().at(2).toInt(), 2);
    EXPECT_EQ(autocomplete.ContactList().size(), 3);
}

TEST_F(RecipientAutocompleteTest, ArrowsStepThroughFoundContactsWrapping)
{
    TRecipientAutocomplete autocomplete(Host(), session);
    QSignalSpy shown(&autocomplete, &TRecipientAutocomplete::ShowContact);
    TypeAndSearch(autocomplete, u"Jo"_s);
    ASSERT_EQ(autocomplete.ContactList().size(), 3);

    // The first contact was already shown by the search, so the spy sees John, then two steps
    // down, a wrap to John, and a wrap up to Joe.
    autocomplete.ArrowDown();
    autocomplete.ArrowDown();
    autocomplete.ArrowDown(); // wraps to the first
    autocomplete.ArrowUp();   // wraps to the last
    QStringList names;
    for (const QList<QVariant> &args : std::as_const(shown))
        names.append(args.at(0).toString());
    EXPECT_EQ(names,
              (QStringList{u"John Smith"_s, u"Johanna Berg"_s, u"Joe Miller"_s, u"John Smith"_s, u"Joe Miller"_s}));
    EXPECT_EQ(autocomplete.ContactListIdx(), 2);

    // One contact: nothing to step through.
    TypeAndSearch(autocomplete, u"Johanna"_s);
    ASSERT_EQ(autocomplete.ContactList().size(), 1);
    shown.clear();
    autocomplete.ArrowDown();
    autocomplete.ArrowUp();
    EXPECT_EQ(shown.count(), 0);
}

// "111; John" leaves " John" once 111 is committed: the name is looked up
// without the blank, and the suggestion starts after what was typed.
TEST_F(RecipientAutocompleteTest, LeadingBlanksAreNotPartOfTheName)
{
    TRecipientAutocomplete autocomplete(Host(), session);
    QSignalSpy shown(&autocomplete, &TRecipientAutocomplete::ShowContact);
    TypeAndSearch(autocomplete, u" Johanna"_s);
    ASSERT_EQ(connection->Searches().size(), 1);
    EXPECT_EQ(connection->Searches().first().first, u"Johanna"_s);
    ASSERT_EQ(shown.count(), 1);
    // 7 is the length of "Johanna" without the leading blank.
    EXPECT_EQ(shown.first().at(2).toInt(), 7);
}

TEST_F(RecipientAutocompleteTest, NoSearchWithoutBooksConnectionOrAfterAFruitlessPrefix)
{
    TRecipientAutocomplete autocomplete(Host(), session);
    QSignalSpy cleared(&autocomplete, &TRecipientAutocomplete::ClearPhoneList);

    // "Xav" extends "Xa", which found nothing, so ShouldSearch refuses it.
    TypeAndSearch(autocomplete, u"Xa"_s);  // searched, found nothing
    TypeAndSearch(autocomplete, u"Xav"_s); // extends it: not searched
    EXPECT_EQ(connection->Searches().size(), 1);
    EXPECT_EQ(cleared.count(), 2); // the shown contact's numbers go in every case

    // "Joe" is another name and would pass ShouldSearch, but with no chosen books nothing is
    // searched.
    TApplicationSettings::SetAddressBooks({});
    TypeAndSearch(autocomplete, u"Joe"_s);
    TApplicationSettings::SetAddressBooks({u"Staff"_s});
    // "Jo" is shorter than "Joe" and would pass ShouldSearch too, so the count staying at one
    // comes from the lost provider.
    LoseProvider();
    TypeAndSearch(autocomplete, u"Jo"_s);
    EXPECT_EQ(connection->Searches().size(), 1);
    EXPECT_TRUE(autocomplete.ContactList().isEmpty());
}

TEST_F(RecipientAutocompleteTest, TypingAgainDropsTheSearchStillRunning)
{
    TRecipientAutocomplete autocomplete(Host(), session);
    QSignalSpy shown(&autocomplete, &TRecipientAutocomplete::ShowContact);
    QSignalSpy busy(&autocomplete, &TRecipientAutocomplete::SearchBusy);
    // The fake answers no search until ReleaseSearch.
    connection->HoldSearch();
    text = u"Jo"_s;
    autocomplete.BoxChanged();
    autocomplete.USearchTimerTimer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return connection->Searches().size() == 1; }));
    EXPECT_TRUE(autocomplete.SearchRunning());

    // The user types on: the answer for "Jo" is stale and never shown.
    text = u"Joh"_s;
    autocomplete.BoxChanged();
    // Changing the text drops the running search at once, before its answer arrives.
    EXPECT_FALSE(autocomplete.SearchRunning());
    connection->ReleaseSearch();
    // Calls answer in order: once a later one has, the dropped search has too.
    QSignalSpy later(session.GetAddressBookList(), &TProviderOperation::Finished);
    ASSERT_TRUE(later.wait(30000));
    EXPECT_EQ(shown.count(), 0);
    // Busy went on for the "Jo" search and off again when it was dropped.
    ASSERT_EQ(busy.count(), 2);
    EXPECT_FALSE(busy.last().at(0).toBool());

    autocomplete.USearchTimerTimer();
    // The hold is released again, because the "Joh" search is held just like the first one.
    connection->ReleaseSearch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.count() == 1; }));
    EXPECT_EQ(shown.first().at(0).toString(), u"John Smith"_s);
}

TEST(RecipientAutocompleteFailure, SearchErrorReportsAndLeavesNothingFound)
{
    TempSettingsStore store;
    TApplicationSettings::SetAddressBooks({u"Staff"_s});
    auto connection = std::make_shared<FailingSearchConnection>();
    TProviderSession session;
    session.SetConnectionFactory([&](int) { return TMailConnectionPtr(connection); });
    ASSERT_TRUE(session.CheckMailConnection(false, true));
    // The host's groups member is left empty; the other three report available, focused and "Jo".
    TRecipientAutocomplete autocomplete({[] { return true; }, [] { return true; }, [] { return u"Jo"_s; }, {}},
                                        session);
    QSignalSpy failed(&autocomplete, &TRecipientAutocomplete::SearchFailed);
    QSignalSpy running(&autocomplete, &TRecipientAutocomplete::SearchBusy);
    QSignalSpy shown(&autocomplete, &TRecipientAutocomplete::ShowContact);

    autocomplete.BoxChanged();
    autocomplete.USearchTimerTimer();
    // The answer is asynchronous, so the test waits on the failure signal.
    ASSERT_TRUE(failed.wait(30000));
    EXPECT_EQ(failed.first().at(0).toString(), u"The address book cannot be read."_s);
    ASSERT_EQ(running.count(), 2);
    // Busy is reported on when the search starts and off after the error, so a waiting indicator
    // does not stay on.
    EXPECT_TRUE(running.at(0).at(0).toBool());
    EXPECT_FALSE(running.at(1).at(0).toBool());
    EXPECT_EQ(shown.count(), 0);
    EXPECT_TRUE(autocomplete.ContactList().isEmpty());
}

// The local groups whose name begins with the typed text come first, in the
// store's order and without numbers, the books' contacts after them; without
// books (a provider that has none) the groups are offered all the same, even
// while the provider is not available.
TEST_F(RecipientAutocompleteTest, GroupsAreOfferedBesideTheContacts)
{
    // Only "JOURNALISTS" begins with "jo" when case is ignored, so the list is that group plus the
    // three Staff contacts.
    groups = TRecipientGroups({TDBGroup(u"Field team"_s, u"1"_s, {TDBContact(u"Ann"_s, u"0171 1"_s)}),
                               TDBGroup(u"Office"_s, u"2"_s, {}), TDBGroup(u"JOURNALISTS"_s, u"3"_s, {})});
    TRecipientAutocomplete autocomplete(Host(), session);
    QSignalSpy shown(&autocomplete, &TRecipientAutocomplete::ShowContact);
    TypeAndSearch(autocomplete, u"jo"_s);
    ASSERT_EQ(autocomplete.ContactList().size(), 4);
    EXPECT_EQ(autocomplete.ContactList().at(0).DisplayName, u"JOURNALISTS"_s);
    EXPECT_EQ(autocomplete.ContactList().at(1).DisplayName, u"John Smith"_s);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.first().at(0).toString(), u"JOURNALISTS"_s);
    EXPECT_TRUE(shown.first().at(1).value<TPhoneNumbers>().isEmpty());
    // The suggestion still starts after the two typed characters, even though the group's name is
    // in capitals.
    EXPECT_EQ(shown.first().at(2).toInt(), 2);
    autocomplete.ArrowDown();
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown.last().at(0).toString(), u"John Smith"_s);

    TApplicationSettings::SetAddressBooks({});
    available = false;
    shown.clear();
    // With no books and no availability, "Fi" is answered from the groups alone and leaves nothing
    // pending.
    TypeAndSearch(autocomplete, u"Fi"_s);
    EXPECT_FALSE(autocomplete.SearchPending());
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.first().at(0).toString(), u"Field team"_s);
    EXPECT_EQ(autocomplete.ContactList().size(), 1);
    // The count is still the single "jo" search, so the provider was not asked for "Fi".
    EXPECT_EQ(connection->Searches().size(), 1);

    // Nothing begins so: nothing is offered.
    TypeAndSearch(autocomplete, u"Zed"_s);
    EXPECT_TRUE(autocomplete.ContactList().isEmpty());
}
