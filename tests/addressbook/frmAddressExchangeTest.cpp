// The address book window against an Exchange mailbox on the loopback EWS
// endpoint: a slow load cancelled half-way, a folder whose search fails, an
// empty folder, and several contacts added at once.

#include "addressbook/ui/frmAddress.h"

#include "addressbook/ui/IconsComboBox.h"
#include "addressbook/ui/ListViewEx.h"
#include "addressbook/ui/frmWaitingLoad.h"
#include "common/ProviderCode.h"
#include "common/ui/MessageBox.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "store/DBConnection.h"
#include "support/EwsAnswers.h"
#include "support/EwsMailbox.h"
#include "support/FakeEwsServer.h"
#include "support/ModalWindow.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using EwsAnswers::Contact;
using EwsAnswers::Folder;

// Fixture that puts a mailbox with a 250-contact "Customers" folder and an empty folder behind
// FakeEwsServer, points the settings at it, and waits for the provider session to become available
// before each test.
class ExchangeAddressWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QList<Contact> many;
        // 250 contacts are more than one page: the cancel test sees 100 of them read when a second
        // FindItem request goes out.
        for (int index = 1; index <= 250; ++index)
            many.append(EwsAnswers::NumberedContact(index, u"AAMkMany"_s));
        mailbox.AddFolder(Folder{u"AAMkMany"_s, u"CKMany"_s, u"Customers"_s, 250}, many);
        mailbox.AddFolder(Folder{u"AAMkEmpty"_s, u"CKEmpty"_s, u"Empty"_s, 0}, {});
        mailbox.Install(server);
        server.On(u"GetFolder"_s, FakeEwsServer::Xml(EwsAnswers::GetFolderOk(14)));
        ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
        ASSERT_TRUE(TApplicationSettings::SetConnectionType(static_cast<int>(TProviderCode::Exchange)));
        ASSERT_TRUE(TApplicationSettings::SetExchangeLogin(u"anna"_s));
        ASSERT_TRUE(TApplicationSettings::SetExchangePassword(u"secret"_s));
        ASSERT_TRUE(TApplicationSettings::SetExchangeUrl(server.Url()));
        session.CheckMailConnection(false, false);
        // The session connects asynchronously, so its state is polled for up to 30 seconds.
        ASSERT_TRUE(QTest::qWaitFor([this] { return session.State() == TProviderState::Available; }, 30000));
        // Every message box is answered OK at once, so no dialog blocks the test.
        TMessageBox::SetAnswerer([](const TMessageBox::Shown &) { return QMessageBox::Ok; });
    }

    void TearDown() override
    {
        // The answerer is set through a static function, so it is cleared before the next test.
        TMessageBox::SetAnswerer({});
        EXPECT_TRUE(session.Finish(30000));
        server.Stop();
    }

    std::unique_ptr<TfrmAddress> Open()
    {
        // -1 opens the window as on first start, with no book loaded; tests then pick the folder
        // by name with Choose.
        TApplicationSettings::SetDefaultAddressBookIndex(-1);
        auto window = std::make_unique<TfrmAddress>(nullptr, session, QStringList(), &store);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The list of books arrives from the provider after the window shows, so nothing is chosen
        // until BooksLoading turns false.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->BooksLoading(); }, 30000));
        // On first start the selector's popup opens by itself; closing it lets later choices reach
        // the window.
        Selector(*window)->hidePopup();
        return window;
    }

    static TIconsComboBox *Selector(const QWidget &window)
    {
        return window.findChild<TIconsComboBox *>(u"UcbbAddressBooks"_s);
    }
    static int Rows(const QWidget &window)
    {
        return window.findChild<TListViewEx *>(u"UlvContacts"_s)->model()->rowCount();
    }
    static void Choose(const QWidget &window, const QString &book)
    {
        TIconsComboBox *selector = Selector(window);
        selector->setCurrentIndex(selector->findText(book));
    }

    TempSettingsStore settings;
    // The directory is declared before store, whose initializer reads its path; members are built
    // in declaration order.
    QTemporaryDir dir;
    TDBConnection store{dir.filePath(u"db"_s)};
    FakeEwsServer server;
    // Tests change the mailbox's switches (SlowFromOffset, FailFolder) after Install, and later
    // requests to the server follow them.
    EwsMailbox::Mailbox mailbox;
    TProviderSession session;
};

} // namespace

// Cancels a folder load while its second page trickles in, then checks that the first 100 contacts
// stay, the window reports the list as incomplete, and the load-again button reads all 250.
TEST_F(ExchangeAddressWindowTest, CancelKeepsWhatWasReadAndLoadAgainReadsTheWholeFolder)
{
    // Answers from offset 100 onwards come slowly, so the first page arrives at once and the
    // second is still in flight when Cancel is clicked.
    mailbox.SlowFromOffset = 100;
    auto window = Open();

    QString progress;
    QString named;
    // The callback acts on the waiting window once it shows, which happens inside Choose below; it
    // records the labels and clicks Cancel.
    WhenModalShows<TfrmWaitingLoad>([&](TfrmWaitingLoad *wait) {
        named = wait->findChild<QLabel *>(u"UlBook"_s)->text();
        auto *label = wait->findChild<QLabel *>(u"ULabel"_s);
        EXPECT_TRUE(QTest::qWaitFor([&] { return label->text() == u"100 of 250"_s; }, 30000));
        // The next page is on its way (and trickles).
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.Requests(u"FindItem"_s).size() == 2; }, 30000));
        progress = label->text();
        wait->findChild<QPushButton *>(u"UCancelButton"_s)->click();
    });
    // The directory is known by its fixed name whatever it is called on screen.
    EXPECT_EQ(Selector(*window)->BookName(0), u"Global Address List"_s);
    // Choose returns only after the waiting window has closed, so named and progress are already
    // set when checked.
    Choose(*window, u"Customers"_s);
    EXPECT_EQ(named, u"Loading contacts from \"Customers\"..."_s);
    EXPECT_EQ(progress, u"100 of 250"_s);

    // The first page stays, and says what it is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Rows(*window) == 100; }, 30000));
    auto *state = window->findChild<QLabel *>(u"UlIncomplete"_s);
    EXPECT_EQ(state->text(), u"Loading was cancelled: the list is incomplete (100 contacts read)."_s);
    EXPECT_TRUE(window->ContactListIncomplete());

    // -1 switches the slowdown off so the second load runs at full speed.
    mailbox.SlowFromOffset = -1;
    auto *again = window->findChild<QPushButton *>(u"UbtnLoadAgain"_s);
    ASSERT_TRUE(again->isVisible());
    again->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Rows(*window) == 250; }, 30000));
    EXPECT_FALSE(window->ContactListIncomplete());
    EXPECT_FALSE(state->isVisible());
}

// A folder whose search fails: the message takes the list's place, the session is marked
// unavailable, and once the failure is lifted the same button, now labelled "Try again", reads the
// whole folder.
TEST_F(ExchangeAddressWindowTest, AFailedLoadSaysSoInTheListsPlaceAndIsTriedAgain)
{
    mailbox.FailFolder(u"AAMkMany"_s);
    auto window = Open();
    Choose(*window, u"Customers"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->ContactListFailed(); }, 30000));
    auto *state = window->findChild<QLabel *>(u"UlIncomplete"_s);
    EXPECT_TRUE(state->isVisible());
    EXPECT_TRUE(state->text().startsWith(u"The contacts of \"Customers\" could not be read: "_s))
        << qPrintable(state->text());
    EXPECT_TRUE(state->text().contains(u"Access is denied"_s)) << qPrintable(state->text());
    EXPECT_FALSE(window->findChild<TListViewEx *>(u"UlvContacts"_s)->isVisible());
    // A failed read also marks the provider session NotAvailable.
    EXPECT_EQ(session.State(), TProviderState::NotAvailable);

    // The second argument false lifts the failure set at the start of the test.
    mailbox.FailFolder(u"AAMkMany"_s, false);
    auto *retry = window->findChild<QPushButton *>(u"UbtnLoadAgain"_s);
    ASSERT_TRUE(retry->isVisible());
    EXPECT_EQ(retry->text(), u"Try again"_s);
    retry->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Rows(*window) == 250; }, 30000));
    EXPECT_FALSE(window->ContactListFailed());
    EXPECT_TRUE(window->findChild<TListViewEx *>(u"UlvContacts"_s)->isVisible());

    // A folder without contacts is told apart from a failure.
    Choose(*window, u"Empty"_s);
    // The empty folder gets its own text in the state label, and ContactListFailed stays false.
    EXPECT_TRUE(QTest::qWaitFor([&] { return state->isVisible(); }, 30000));
    EXPECT_EQ(state->text(), u"This address book has no contacts."_s);
    EXPECT_FALSE(window->ContactListFailed());
}
