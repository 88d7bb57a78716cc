/*
 * Checks the provider registry's table of the five mail providers against expected names,
 * capabilities, login keys and settings keys, and that each code creates a connection of its own
 * type that starts disconnected. A second test shows that codes outside the table find nothing and
 * create nothing, and that they fall back to an empty name, a generic display name and default
 * capabilities. A third builds the groupware provider and shows that Connect raises an Exception
 * naming the connection, that sends fail and that the address book list is empty.
 */
#include "session/ProviderRegistry.h"

#include "base/Exception.h"
#include "settings/ApplicationSettings.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(ProviderRegistry, ListsTheFiveProvidersWithTheirCapabilities)
{
    // One expected registry entry: the code, the name, the three capability flags checked directly
    // and the settings key holding the login, which is empty when the provider has none.
    struct Row
    {
        TProviderCode code;
        QString name;
        bool books;
        bool signIn;
        bool byEMail;
        QString loginKey;
    };
    const QList<Row> rows = {
        {TProviderCode::GroupWise, u"GroupWise"_s, true, false, true, {}},
        {TProviderCode::Gmail, u"GMail"_s, true, true, true, u"GmailLogin"_s},
        {TProviderCode::SMTP, u"SMTP"_s, false, false, false, u"SMTPLogin"_s},
        {TProviderCode::Exchange, u"Exchange"_s, true, false, false, u"ExchangeLogin"_s},
        {TProviderCode::Microsoft365, u"Microsoft 365"_s, true, true, true, u"MicrosoftLogin"_s},
    };
    // Checking the size first makes the loop below cover the whole registry, so a sixth entry
    // fails here instead of going untested.
    ASSERT_EQ(TProviderRegistry::All().size(), rows.size());
    for (const Row &row : rows) {
        const int code = static_cast<int>(row.code);
        const TProviderInfo *info = TProviderRegistry::Find(code);
        ASSERT_NE(info, nullptr) << code;
        EXPECT_EQ(info->Name, row.name);
        EXPECT_EQ(TProviderRegistry::Name(code), row.name);
        EXPECT_EQ(TProviderRegistry::DisplayName(code), row.name); // English catalogue
        EXPECT_EQ(info->Capabilities.HasAddressBooks, row.books) << code;
        EXPECT_EQ(info->Capabilities.NeedsSignIn, row.signIn) << code;
        EXPECT_EQ(info->Capabilities.SearchesByEMail, row.byEMail) << code;
        // Only the groupware's books go whole to the recipients.
        EXPECT_EQ(info->Capabilities.BooksAsRecipients, row.code == TProviderCode::GroupWise) << code;
        EXPECT_EQ(info->Fields.Login, row.loginKey) << code;
        // Every key a provider reads is one the settings window can edit or the proxy's.
        if (!row.loginKey.isEmpty()) {
            // Skipped for GroupWise, whose empty login key names no setting to look for.
            EXPECT_TRUE(info->SettingsKeys.contains(row.loginKey)) << code;
        }

        // Create gives a fresh connection whose type and name must match its registry row, and
        // which must not connect by itself.
        const TMailConnectionPtr connection = TProviderRegistry::Create(code);
        ASSERT_NE(connection, nullptr) << code;
        EXPECT_EQ(connection->ConnectionType(), row.code);
        EXPECT_EQ(connection->ConnectionName(), row.name);
        EXPECT_FALSE(connection->Connected());
    }
}

TEST(ProviderRegistry, UnknownCodesHaveNothing)
{
    // None of these values is a known provider code, including the negative one.
    for (const int code : {0, 6, -1, 256 + 1}) {
        EXPECT_EQ(TProviderRegistry::Find(code), nullptr) << code;
        EXPECT_EQ(TProviderRegistry::Create(code), nullptr) << code;
        // Name is empty for an unknown code, while DisplayName still returns a readable sentence.
        EXPECT_TRUE(TProviderRegistry::Name(code).isEmpty()) << code;
        EXPECT_EQ(TProviderRegistry::DisplayName(code), u"Unknown email provider"_s) << code;
        EXPECT_EQ(TProviderRegistry::Capabilities(code), TProviderCapabilities{}) << code;
    }
    // The two sentences are joined by CRLF, in the same way as the session's error texts.
    EXPECT_EQ(TProviderRegistry::UnknownConnectionTypeMessage(),
              u"Unknown connection type.\r\nPlease check settings or contact your system administrator."_s);
}

// Every provider is built now. Without the groupware client (as on every
// computer without it), the groupware provider refuses to connect with a
// readable message naming the client, and sends nothing.
TEST(ProviderRegistry, GroupWiseWithoutItsClientSaysWhatIsMissing)
{
    TempSettingsStore store;
    const TMailConnectionPtr connection = TProviderRegistry::Create(static_cast<int>(TProviderCode::GroupWise));
    ASSERT_NE(connection, nullptr);
    try {
        connection->Connect();
        ADD_FAILURE() << "no error without the groupware client";
    } catch (const Exception &e) {
        // Only the connection's name must appear in the message; the rest of the wording is not
        // checked.
        EXPECT_TRUE(e.Message().contains(connection->ConnectionName())) << qPrintable(e.Message());
    }
    EXPECT_FALSE(connection->Connected());
    // A failed send is reported through the false return value; a throw here would fail the test.
    EXPECT_FALSE(connection->SendEmail(u"s"_s, u"t"_s, u"r@example.com"_s));
    // AddressBooks still returns an object after the failed connect, and its list is empty.
    ASSERT_NE(connection->AddressBooks(), nullptr);
    EXPECT_TRUE(connection->AddressBooks()->GetAddressBookList().isEmpty());
    // The test frees the connection itself before the shared pointer is dropped.
    connection->Free();
}
