#include "recipients/ui/frmWaitSearch.h"

#include "common/Exception.h"
#include "support/FakeMailConnection.h"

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

// Shows the window and waits (bounded) until it closed by itself.
int RunWindow(TfrmWaitSearch &window)
{
    window.open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
    return window.result();
}

} // namespace

TEST(frmWaitSearch, ClosesWithTheResultOfTheSearch)
{
    auto connection = std::make_shared<SlowSearchConnection>();
    connection->SetEMailSearchResult(u"anna@example.com"_s, true, kHits);

    TfrmWaitSearch window(nullptr, connection);
    window.SetContactEmail(u"Anna@Example.com"_s);
    EXPECT_EQ(window.windowTitle(), u"Please wait..."_s);
    EXPECT_FALSE(window.findChild<QPushButton *>(u"UCancelButton"_s)->isVisibleTo(&window));
    EXPECT_EQ(RunWindow(window), QDialog::Accepted);
    EXPECT_TRUE(window.FoundContact());
    EXPECT_EQ(window.Result(), kHits);
}

TEST(frmWaitSearch, ErrorOfTheProviderReadsAsNotFound)
{
    auto connection = std::make_shared<SlowSearchConnection>();
    connection->SetEMailSearchResult(u"anna@example.com"_s, true, kHits);
    connection->fail = true;

    TfrmWaitSearch window(nullptr, connection);
    window.SetContactEmail(u"anna@example.com"_s);
    EXPECT_EQ(RunWindow(window), QDialog::Accepted);
    EXPECT_FALSE(window.FoundContact());
    EXPECT_TRUE(window.Result().isEmpty());
}

// Cancelling closes at once; the search finishes alone, frees itself and
// its late result goes nowhere.
TEST(frmWaitSearch, CancelClosesWithoutWaitingForTheSearch)
{
    auto connection = std::make_shared<SlowSearchConnection>();
    connection->SetEMailSearchResult(u"anna@example.com"_s, true, kHits);
    connection->hold = true;
    {
        TfrmWaitSearch window(nullptr, connection);
        window.SetContactEmail(u"anna@example.com"_s);
        window.open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return connection->started.load(); }));
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.result(), QDialog::Rejected);
        EXPECT_FALSE(window.FoundContact());
        connection->gate.release();
        // The thread lets go of the connection once it has freed itself (the
        // window and the test hold the other references); its result, which
        // came first, changed nothing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return connection.use_count() == 2; }));
        EXPECT_FALSE(window.FoundContact());
        EXPECT_TRUE(window.Result().isEmpty());
    }
}
