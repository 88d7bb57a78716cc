#include "recipients/ui/frmWaitSearch.h"

#include "base/Exception.h"
#include "session/ProviderSession.h"
#include "support/FakeMailConnection.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <atomic>
#include <semaphore>

using namespace Qt::Literals::StringLiterals;

namespace {

// A provider whose search by e-mail address can fail or wait for the test.
class SlowSearchConnection : public FakeMailConnection
{
public:
    bool SearchInAddressBooksByEMail(QList<TAddressBookContact> &contacts, const QString &email) override
    {
        started = true;
        if (hold)
            gate.acquire();
        if (fail)
            throw Exception(u"The directory is not reachable."_s);
        return FakeMailConnection::SearchInAddressBooksByEMail(contacts, email);
    }

    std::atomic<bool> started = false;
    bool hold = false;
    bool fail = false;
    std::binary_semaphore gate{0};
};

const QList<TAddressBookContact> kHits{{u"Staff"_s, {{u"Mobile"_s, u"+49 171 1"_s}}}};

// The window against a session whose provider is a SlowSearchConnection,
// connected before the window opens (as the composer makes sure it is).
class WaitSearchWindowTest : public ::testing::Test
{
protected:
    WaitSearchWindowTest()
    {
        connection->SetEMailSearchResult(u"anna@example.com"_s, true, kHits);
        session.SetConnectionFactory([this](int) { return connection; });
        session.CheckMailConnection(false, false);
        EXPECT_TRUE(QTest::qWaitFor([this] { return session.State() == TProviderState::Available; }, 30000));
    }

    ~WaitSearchWindowTest() override
    {
        // A test that stopped early leaves no search waiting.
        if (connection->hold)
            connection->gate.release();
        EXPECT_TRUE(session.Finish(30000));
    }

    // Shows the window and waits (bounded) until it closed by itself.
    static int RunWindow(TfrmWaitSearch &window)
    {
        window.open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
        return window.result();
    }

    TempSettingsStore store;
    std::shared_ptr<SlowSearchConnection> connection = std::make_shared<SlowSearchConnection>();
    TProviderSession session;
};

} // namespace

TEST_F(WaitSearchWindowTest, ClosesWithTheResultOfTheSearch)
{
    TfrmWaitSearch window(nullptr, session);
    window.SetContactEmail(u"Anna@Example.com"_s);
    EXPECT_EQ(window.windowTitle(), u"Please wait..."_s);
    EXPECT_FALSE(window.findChild<QPushButton *>(u"UCancelButton"_s)->isVisibleTo(&window));
    EXPECT_EQ(RunWindow(window), QDialog::Accepted);
    EXPECT_TRUE(window.FoundContact());
    EXPECT_EQ(window.Result(), kHits);
    // The search ran on the session's worker, not on the window's thread.
    EXPECT_EQ(connection->Calls(), (QStringList{u"Connect"_s, u"SearchByEMail Anna@Example.com"_s}));
    EXPECT_FALSE(connection->CalledFromMainThread());
}

TEST_F(WaitSearchWindowTest, ErrorOfTheProviderReadsAsNotFound)
{
    connection->fail = true;
    TfrmWaitSearch window(nullptr, session);
    window.SetContactEmail(u"anna@example.com"_s);
    EXPECT_EQ(RunWindow(window), QDialog::Accepted);
    EXPECT_FALSE(window.FoundContact());
    EXPECT_TRUE(window.Result().isEmpty());
}

// Cancelling closes at once; the search finishes alone and its late result
// goes nowhere.
TEST_F(WaitSearchWindowTest, CancelClosesWithoutWaitingForTheSearch)
{
    connection->hold = true;
    TfrmWaitSearch window(nullptr, session);
    window.SetContactEmail(u"anna@example.com"_s);
    window.open();
    ASSERT_TRUE(QTest::qWaitFor([this] { return connection->started.load(); }));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_FALSE(window.FoundContact());

    connection->hold = false;
    connection->gate.release();
    // A call asked for afterwards ends after the search: by then the search's
    // result has come back, and it changed nothing.
    bool later = false;
    QObject::connect(session.GetAddressBookList(), &TProviderOperation::Finished, [&later] { later = true; });
    ASSERT_TRUE(QTest::qWaitFor([&later] { return later; }));
    EXPECT_FALSE(window.FoundContact());
    EXPECT_TRUE(window.Result().isEmpty());
    EXPECT_EQ(window.result(), QDialog::Rejected);
}
