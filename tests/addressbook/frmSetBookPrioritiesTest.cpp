/*
 * Tests the dialog that orders the phone fields of each address book, backed by a fake mail
 * connection with three books and a store in a temporary folder. The fixture hands that fake
 * connection to a provider session, starts the session and waits until it is available, then at
 * teardown waits for the session to finish. The window loads its books asynchronously, so each
 * test waits for Loading() to turn false before touching the lists. The tests cover which books
 * and fields are offered and how Up, Add, Remove, Cancel and OK edit and save the priority list.
 * They also check that the window stays responsive while another book load occupies the session.
 */
#include "addressbook/ui/frmSetBookPriorities.h"

#include "addressbook/ui/IconsComboBox.h"
#include "contacts/PhoneFields.h"
#include "session/ProviderSession.h"
#include "store/DBConnection.h"
#include "support/FakeMailConnection.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace PhoneFieldTag;

namespace {

// Three phone fields plus one field that is not a phone field; the expected lists show that the
// last one appears in neither list.
const QList<TFieldDefinition> kStaffFields{
    {Mobile, u"Mobile"_s}, {Office, u"Business"_s}, {Home, u"Home"_s}, {0x3001001E, u"Display name"_s}};

class SetBookPrioritiesTest : public ::testing::Test
{
protected:
    SetBookPrioritiesTest()
    {
        // The number after the book name is its type; the book of type 0 is expected to be missing
        // from the book list.
        connection->AddBook({{u"Staff"_s, 1}, {}, kStaffFields});
        connection->AddBook({{u"Hidden"_s, 0}, {}, kStaffFields});
        connection->AddBook({{u"Partners"_s, 2}, {}, {{Pager, u"Pager"_s}}});
        // Every connection request gets the same fake whatever the int argument, so the tests can
        // steer that fake after setup.
        session.SetConnectionFactory([this](int) { return connection; });
        session.CheckMailConnection(false, false);
        // Allows up to 30 s for the session to become Available; the tests assume a working
        // connection from here on.
        EXPECT_TRUE(QTest::qWaitFor([this] { return session.State() == TProviderState::Available; }, 30000));
    }
    // Waits for the session to finish before the members it uses are destroyed.
    ~SetBookPrioritiesTest() override { EXPECT_TRUE(session.Finish(30000)); }

    static QStringList Texts(const QListWidget *list)
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts.append(list->item(row)->text());
        return texts;
    }
    // Finds a named child and records a failure naming it when it is missing.
    template <class T> static T *Find(const QWidget &window, const QString &name)
    {
        T *child = window.findChild<T *>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }

    TempSettingsStore settings;
    QTemporaryDir dir;
    // Declared after dir because members are built in declaration order, so the folder exists when
    // the store opens its file.
    TDBConnection store{dir.filePath(u"db"_s)};
    std::shared_ptr<FakeMailConnection> connection = std::make_shared<FakeMailConnection>(TProviderCode::GroupWise);
    // Declared last so it is destroyed first, before the connection and store it works with.
    TProviderSession session;
};

} // namespace

TEST_F(SetBookPrioritiesTest, ShowsTheOfferedPhoneFieldsOfTheChosenBook)
{
    TfrmSetBookPriorities window(nullptr, session, store, u"Partners"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Loading(); }));
    auto *books = Find<TIconsComboBox>(window, u"UcbbBooks"_s);
    ASSERT_EQ(books->count(), 2); // the book of type 0 is not offered
    EXPECT_EQ(books->currentText(), u"Partners"_s);
    // The image index of the first entry, Staff, equals that book's type value of 1.
    EXPECT_EQ(books->ImageIndex(0), 1);
    EXPECT_EQ(Texts(Find<QListWidget>(window, u"UlstPriority"_s)), QStringList{u"Pager"_s});

    // Switching to Staff refills both lists from that book's fields.
    books->setCurrentIndex(0);
    // Only phone fields; available ones sorted, priorities in the default order.
    EXPECT_EQ(Texts(Find<QListWidget>(window, u"UlstFields"_s)), (QStringList{u"Business"_s, u"Home"_s, u"Mobile"_s}));
    EXPECT_EQ(Texts(Find<QListWidget>(window, u"UlstPriority"_s)),
              (QStringList{u"Mobile"_s, u"Business"_s, u"Home"_s}));
}

TEST_F(SetBookPrioritiesTest, EditsRoundTripThroughTheStoreOnOkOnly)
{
    // What a book returns with nothing saved for it; used to show that Cancel saves nothing and to
    // build the expected list after OK.
    const QList<qint32> defaults = store.GetPhonePriorities(u"Staff"_s, QString());
    {
        TfrmSetBookPriorities window(nullptr, session, store, u"Staff"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Loading(); }));
        auto *priority = Find<QListWidget>(window, u"UlstPriority"_s);
        auto *fields = Find<QListWidget>(window, u"UlstFields"_s);

        // Up on the first entry and Add of a listed field change nothing.
        priority->setCurrentRow(0);
        // Up on row 0 has nothing to move.
        Find<QPushButton>(window, u"UbtnUp"_s)->click();
        fields->setCurrentRow(1); // Home
        // Home is already in the priority list, so Add leaves the list as it is and only selects
        // Home there.
        Find<QPushButton>(window, u"UbtnAddPhoneNumbers"_s)->click();
        EXPECT_EQ(Texts(priority), (QStringList{u"Mobile"_s, u"Business"_s, u"Home"_s}));
        EXPECT_EQ(priority->currentItem()->text(), u"Home"_s);

        // Two Ups move Home from row 2 to row 0.
        Find<QPushButton>(window, u"UbtnUp"_s)->click();
        Find<QPushButton>(window, u"UbtnUp"_s)->click();
        EXPECT_EQ(Texts(priority), (QStringList{u"Home"_s, u"Mobile"_s, u"Business"_s}));
        priority->setCurrentRow(1);
        // Removing Mobile at row 1 leaves the selection on row 0.
        Find<QPushButton>(window, u"UbtnRemove"_s)->click();
        EXPECT_EQ(Texts(priority), (QStringList{u"Home"_s, u"Business"_s}));
        EXPECT_EQ(priority->currentRow(), 0);
        // Cancel drops every edit above, as the store check after this scope shows.
        Find<QPushButton>(window, u"UbtnCancel"_s)->click();
    }
    EXPECT_EQ(store.GetPhonePriorities(u"Staff"_s, QString()), defaults);

    {
        TfrmSetBookPriorities window(nullptr, session, store, u"Staff"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Loading(); }));
        auto *priority = Find<QListWidget>(window, u"UlstPriority"_s);
        // Home, at row 2, reaches the top after two Ups.
        priority->setCurrentRow(2);
        Find<QPushButton>(window, u"UbtnUp"_s)->click();
        Find<QPushButton>(window, u"UbtnUp"_s)->click();
        // OK writes the edited order for this book to the store.
        Find<QPushButton>(window, u"UbtnOk"_s)->click();
    }
    // The offered fields first; the identifiers the book does not offer keep
    // their order behind them.
    QList<qint32> expected{Home, Mobile, Office};
    // For defaults beginning Mobile, Office, Home, expected becomes Home, Mobile, Office, followed
    // by the remaining default identifiers in their order.
    for (const qint32 id : defaults) {
        if (!expected.contains(id))
            expected.append(id);
    }
    EXPECT_EQ(store.GetPhonePriorities(u"Staff"_s, QString()), expected);
    // The other book was not changed, so nothing was saved for it.
    EXPECT_EQ(store.GetPhonePriorities(u"Partners"_s, QString()), defaults);

    // A new window reads the saved order back, showing Office under the book's own field name,
    // Business.
    TfrmSetBookPriorities again(nullptr, session, store, u"Staff"_s);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !again.Loading(); }));
    EXPECT_EQ(Texts(Find<QListWidget>(again, u"UlstPriority"_s)), (QStringList{u"Home"_s, u"Mobile"_s, u"Business"_s}));
}

TEST_F(SetBookPrioritiesTest, OpensAtOnceAndFillsInWhenTheProviderIsFree)
{
    // A slow book load holds the session's queue.
    connection->SetBookPageSize(1);
    // Each page holds one contact and waits for ReleaseBookPage, so loading the two-contact book
    // keeps the session busy.
    connection->HoldBookLoad();
    connection->AddBook(
        {{u"Slow"_s, 1}, {TContact(u"A"_s, u"a@example.com"_s), TContact(u"B"_s, u"b@example.com"_s)}, {}});
    // Queues the slow load ahead of the window's own book request.
    TProviderOperation *load = session.GetContactsFromAddressBook(u"Slow"_s);
    ASSERT_NE(load, nullptr);

    TfrmSetBookPriorities window(nullptr, session, store, u"Staff"_s);
    window.show();
    // The window answers while the provider is busy.
    bool ticked = false;
    // A zero-delay timer firing shows the event loop still runs while the load is held.
    QTimer::singleShot(0, &window, [&] { ticked = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticked; }));
    EXPECT_TRUE(window.Loading());
    EXPECT_EQ(Find<QLabel>(window, u"UlState"_s)->text(), u"Loading books..."_s);
    EXPECT_FALSE(Find<QPushButton>(window, u"UbtnOk"_s)->isEnabled());

    // One release per page of the two-contact book lets the held load finish, after which the
    // window's request runs.
    connection->ReleaseBookPage();
    connection->ReleaseBookPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Loading(); }));
    EXPECT_EQ(Find<TIconsComboBox>(window, u"UcbbBooks"_s)->currentText(), u"Staff"_s);
    EXPECT_EQ(Texts(Find<QListWidget>(window, u"UlstPriority"_s)),
              (QStringList{u"Mobile"_s, u"Business"_s, u"Home"_s}));
    EXPECT_TRUE(Find<QPushButton>(window, u"UbtnOk"_s)->isEnabled());
}
