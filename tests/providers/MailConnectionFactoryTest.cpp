/*
 * Tests the factory that turns a numeric connection type into a mail connection. Unknown codes
 * give nullptr, and codes 1, 2 and 4 give connections that report their code and name. The
 * no-argument CreateMailConnection reads the code from TApplicationSettings, which
 * TempSettingsStore confines to the test. The last test runs such a connection through
 * TMailConnectThread and checks that a refused connect comes back as code 3 with an "Exception: "
 * result.
 */
#include "providers/MailConnectionFactory.h"

#include "common/Exception.h"
#include "providers/MailConnectThread.h"
#include "settings/ApplicationSettings.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

TEST(MailConnectionFactory, UnknownCodesCreateNothing)
{
    // Zero, a code in the gaps, a negative and 257 all give nullptr.
    for (const int code : {0, 5, -1, 256 + 1})
        EXPECT_EQ(CreateMailConnection(code), nullptr) << code;

    TempSettingsStore store;
    // The setting accepts 5 even though the factory has no connection for it, so the factory, not
    // the settings, rejects unknown codes.
    ASSERT_TRUE(TApplicationSettings::SetConnectionType(5));
    EXPECT_EQ(CreateMailConnection(), nullptr);

    EXPECT_EQ(UnknownConnectionTypeMessage(),
              u"Unknown connection type.\r\nPlease check settings or contact your system administrator."_s);
}

// Until the providers exist each code gets a stand-in that names itself and
// refuses to connect with a readable message (SMTP: SMTPConnectionTest).
TEST(MailConnectionFactory, KnownCodesCreateTheirConnection)
{
    // Each code is paired with its name; MailConnectionName must agree with the name of the
    // created connection.
    const QList<std::pair<int, QString>> codes = {
        {1, u"GroupWise"_s}, {2, u"GMail"_s}, {4, u"Exchange"_s}};
    for (const auto &[code, name] : codes) {
        const TMailConnectionPtr connection = CreateMailConnection(code);
        ASSERT_NE(connection, nullptr) << code;
        EXPECT_EQ(connection->ConnectionType(), code);
        EXPECT_EQ(connection->ConnectionName(), name);
        EXPECT_EQ(MailConnectionName(code), name);
        EXPECT_FALSE(connection->Connected());
        // Connect must throw the program's Exception, and its message must contain the
        // connection's name.
        try {
            connection->Connect();
            ADD_FAILURE() << "no error for " << code;
        } catch (const Exception &e) {
            EXPECT_TRUE(e.Message().contains(name)) << qPrintable(e.Message());
        }
        // After the refused connect, sending and the address book fail quietly: false and an empty
        // list, with no throw.
        EXPECT_FALSE(connection->SendEmail(u"s"_s, u"t"_s, u"r@example.com"_s));
        EXPECT_TRUE(connection->GetAddressBookList().isEmpty());
        connection->Free();
    }
}

TEST(MailConnectionFactory, SettingChoosesTheConnection)
{
    TempSettingsStore store;
    ASSERT_TRUE(TApplicationSettings::SetConnectionType(4));
    const TMailConnectionPtr connection = CreateMailConnection();
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->ConnectionType(), 4);

    // The thread shares the factory's pointer, so the connection outlives the thread.
    TMailConnectThread thread(connection);
    QEventLoop loop;
    QObject::connect(&thread, &TMailConnectThread::Completed, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    thread.start();
    loop.exec();
    // 3 is the thread's failure code; the refused connect surfaces as an "Exception: " result.
    EXPECT_EQ(thread.ReturnValue(), 3);
    EXPECT_TRUE(thread.ResultString().startsWith(u"Exception: "_s));
}
