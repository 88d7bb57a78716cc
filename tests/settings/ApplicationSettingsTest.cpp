/*
 * Checks, against a throwaway settings store, how the static getters and setters of
 * TApplicationSettings read and write per-user and per-machine values: defaults, presets taken
 * from the machine hive, Boolean, integer and list forms, scrambled secrets, derived paths to the
 * database, data folder and dial plan, proxy parsing and localized document names. Each test
 * builds its own TempSettingsStore first, so every getter sees only what that test wrote. The
 * helpers in the anonymous namespace go around the class to the raw stored text, so a test can
 * plant odd values and also inspect exactly what the class stored.
 */
#include "settings/ApplicationSettings.h"
#include "registry/Registry.h"
#include "settings/SettingsScrambler.h"
#include "support/FileModes.h"
#include "support/TempSettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using S = TApplicationSettings;

namespace {

// Reads the raw user-hive text under the settings key; the "<absent>" default lets a test tell a
// missing value from an empty one, since an empty string is a real stored value.
QString ReadUserRaw(const QString &name)
{
    return ReadRegistryString(RegistryRoot::CurrentUser, S::SettingsKey, name, u"<absent>"_s);
}

void WriteUserRaw(const QString &name, const QString &text)
{
    // ASSERT_TRUE inside a void helper returns only from this helper, not from the calling test,
    // so the test goes on after a failed write and fails later on the value it expected.
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, S::SettingsKey, name, text));
}

void WriteMachineRaw(const QString &name, const QString &text)
{
    // The machine root is the level an administrator presets for every user; the class reads it
    // when the user hive has no value of its own.
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::LocalMachine, S::SettingsKey, name, text));
}

} // namespace

TEST(ApplicationSettings, GatewayFromMachineIsCopiedToUser)
{
    TempSettingsStore store;
    // In an empty store the gateway reads as empty, and that read writes nothing into the user
    // hive.
    EXPECT_EQ(S::GetSMSGateway(), QString());
    EXPECT_EQ(ReadUserRaw(u"SMSGateway"_s), u"<absent>"_s);

    // The first read after a machine value exists copies that value into the user hive, so the
    // user copy is what later reads find.
    WriteMachineRaw(u"SMSGateway"_s, u"sms@gateway.example"_s);
    EXPECT_EQ(S::GetSMSGateway(), u"sms@gateway.example"_s);
    EXPECT_EQ(ReadUserRaw(u"SMSGateway"_s), u"sms@gateway.example"_s);

    // From now on the user's own value wins over the administrator's.
    WriteMachineRaw(u"SMSGateway"_s, u"other@gateway.example"_s);
    EXPECT_EQ(S::GetSMSGateway(), u"sms@gateway.example"_s);
}

// The gateway becomes the envelope recipient: what the settings window would
// refuse is not stored through the program either.
TEST(ApplicationSettings, GatewayTheWindowWouldRefuseIsNotStored)
{
    TempSettingsStore store;
    ASSERT_TRUE(S::SetSMSGateway(u"sms@gw.example.com"_s));
    // A value carrying CR LF and a second RCPT TO is refused, and the earlier stored gateway stays
    // in place.
    EXPECT_FALSE(S::SetSMSGateway(u"sms@gw.example>\r\nRCPT TO:<other@example.org"_s));
    EXPECT_EQ(S::GetSMSGateway(), u"sms@gw.example.com"_s);
    // An empty gateway is accepted, unlike the malformed address above.
    EXPECT_TRUE(S::SetSMSGateway(QString()));
}

TEST(ApplicationSettings, ConnectionTypeDefaultsToGroupWiseOnlyWhenItsClientIsInstalled)
{
    TempSettingsStore store;
    // With no stored value and no client registry key the type reads as ConnectionGmail, and
    // unparsable text falls back to the same default.
    EXPECT_EQ(S::GetConnectionType(), S::ConnectionGmail);
    WriteUserRaw(u"ConnectionType"_s, u"garbage"_s);
    EXPECT_EQ(S::GetConnectionType(), S::ConnectionGmail);

    // Creating the client's Files Locations key is what makes the client count as installed; after
    // that a stored "0" reads as ConnectionGroupWise.
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser,
                                    u"\\Software\\Novell\\GroupWise\\Client\\Files Locations"_s, u"Path"_s,
                                    u"/opt/gw"_s));
    WriteUserRaw(u"ConnectionType"_s, u"0"_s);
    EXPECT_EQ(S::GetConnectionType(), S::ConnectionGroupWise);

    EXPECT_TRUE(S::SetConnectionType(S::ConnectionSMTP));
    EXPECT_EQ(S::GetConnectionType(), S::ConnectionSMTP);
    WriteUserRaw(u"ConnectionType"_s, u"7"_s);
    // A code outside the known enumerators is passed through unchanged rather than replaced by the
    // default.
    EXPECT_EQ(S::GetConnectionType(), 7); // unknown codes are the factory's business
}

// An administrator presets the provider and its hosts for every user; what a
// user sets wins for that user.
TEST(ApplicationSettings, MachinePresetsOfProviderAndHostsUntilTheUserSetsThem)
{
    TempSettingsStore store;
    // Machine presets are written in the forms the program stores: the connection type as its
    // number and the Boolean as "-1".
    WriteMachineRaw(u"ConnectionType"_s, QString::number(S::ConnectionSMTP));
    WriteMachineRaw(u"SMTPDomain"_s, u"mail.example.com"_s);
    WriteMachineRaw(u"SMTPPort"_s, u"587"_s);
    WriteMachineRaw(u"ProxyEnable"_s, u"-1"_s);
    EXPECT_EQ(S::GetConnectionType(), S::ConnectionSMTP);
    EXPECT_EQ(S::GetSMTPDomain(), u"mail.example.com"_s);
    EXPECT_EQ(S::GetSMTPPort(), u"587"_s);
    EXPECT_TRUE(S::GetProxyEnable());

    ASSERT_TRUE(S::SetSMTPDomain(u"smtp.user.example"_s));
    ASSERT_TRUE(S::SetProxyEnable(false));
    EXPECT_EQ(S::GetSMTPDomain(), u"smtp.user.example"_s);
    EXPECT_FALSE(S::GetProxyEnable());
    // The user never set the port, so the machine preset still applies to it; the fallback works
    // value by value, not hive by hive.
    EXPECT_EQ(S::GetSMTPPort(), u"587"_s);
}

TEST(ApplicationSettings, BooleanAndIntegerForms)
{
    TempSettingsStore store;
    // Defaults with nothing stored: AddNameToEmail reads true and SMTPUseSSL reads false.
    EXPECT_TRUE(S::GetAddNameToEmail());
    EXPECT_FALSE(S::GetSMTPUseSSL());

    // Booleans are stored as "0" for false and "-1" for true.
    S::SetAddNameToEmail(false);
    EXPECT_EQ(ReadUserRaw(u"AddNameToEmail"_s), u"0"_s);
    EXPECT_FALSE(S::GetAddNameToEmail());
    S::SetAddNameToEmail(true);
    EXPECT_EQ(ReadUserRaw(u"AddNameToEmail"_s), u"-1"_s);
    EXPECT_TRUE(S::GetAddNameToEmail());

    // The words true and false are matched in any case, any nonzero number is true and zero is
    // false, and text that is none of these, the empty string included, reads as the default true.
    const struct
    {
        QString stored;
        bool expected;
    } booleans[] = {
        {u"TRUE"_s, true}, {u"false"_s, false}, {u"tRuE"_s, true}, {u"5"_s, true},
        {u"0"_s, false},   {u"-1"_s, true},     {u"yes"_s, true},  {u""_s, true},
    };
    for (const auto &c : booleans) {
        WriteUserRaw(u"AddNameToEmail"_s, c.stored); // default true for what is not a Boolean
        EXPECT_EQ(S::GetAddNameToEmail(), c.expected) << qPrintable(c.stored);
    }

    // The integer reads -1 both when it is absent and when the stored text is not a number.
    EXPECT_EQ(S::GetDefaultAddressBookIndex(), -1);
    WriteUserRaw(u"DefaultAddressBookIndex"_s, u"3"_s);
    EXPECT_EQ(S::GetDefaultAddressBookIndex(), 3);
    WriteUserRaw(u"DefaultAddressBookIndex"_s, u"three"_s);
    EXPECT_EQ(S::GetDefaultAddressBookIndex(), -1);

    // String defaults: the port is the text "25", not a number, and the language is "en".
    EXPECT_EQ(S::GetSMTPPort(), u"25"_s);
    EXPECT_EQ(S::GetLanguage(), u"en"_s);
}

TEST(ApplicationSettings, ColumnLists)
{
    TempSettingsStore store;
    // Absent: the default list is stored and returned.
    const QList<bool> defaults = S::GetSelectedContactColumns();
    // The list always has 21 entries, and on first read the default text is also written to the
    // user hive.
    ASSERT_EQ(defaults.size(), 21);
    EXPECT_EQ(ReadUserRaw(u"SelectedContactColumns"_s), S::DefaultColumnList);
    EXPECT_EQ(S::FormatColumnList(defaults), S::DefaultColumnList);

    // Entry 0 reads true even when it is stored as False, and entries past the stored ones are
    // filled with false: one entry stored gives true followed by 20 false.
    WriteUserRaw(u"SelectedGroupColumns"_s, u"False;"_s);
    QList<bool> expected(21, false);
    expected[0] = true;
    EXPECT_EQ(S::GetSelectedGroupColumns(), expected);

    // Thirty entries alternate False, True, and so on; the read keeps the first 21, forces index 0
    // to true, and sets index i to true for each odd i.
    QString thirty;
    for (int i = 0; i < 30; ++i)
        thirty += (i % 2 ? "True;"_L1 : "False;"_L1);
    WriteUserRaw(u"SelectedGroupColumns"_s, thirty + u"True"_s); // text after the last ";" is ignored
    const QList<bool> read = S::GetSelectedGroupColumns();
    ASSERT_EQ(read.size(), 21);
    EXPECT_TRUE(read[0]);
    for (int i = 1; i < 21; ++i)
        EXPECT_EQ(read[i], i % 2 == 1) << i;

    // An unrecognized "junk" reads false and "1" reads true, so the first four are true (forced),
    // false, true, false.
    WriteUserRaw(u"SelectedGroupColumns"_s, u"False;junk;1;"_s);
    EXPECT_EQ(S::GetSelectedGroupColumns().mid(0, 4), (QList<bool>{true, false, true, false}));

    // Writing keeps the list's own length, three entries each ended by ";", with no padding to 21.
    S::SetSelectedGroupColumns({true, false, true});
    EXPECT_EQ(ReadUserRaw(u"SelectedGroupColumns"_s), u"True;False;True;"_s);
}

TEST(ApplicationSettings, NameLists)
{
    TempSettingsStore store;
    EXPECT_TRUE(S::GetAddressBooks().isEmpty());
    // Each name is written followed by ";", the last one included.
    S::SetAddressBooks({u"Contacts"_s, u"Global Address List"_s});
    EXPECT_EQ(ReadUserRaw(u"AddressBooks"_s), u"Contacts;Global Address List;"_s);
    EXPECT_EQ(S::GetAddressBooks(), (QStringList{u"Contacts"_s, u"Global Address List"_s}));

    // Written by hand, the last name may lack its ";".
    const struct
    {
        QString stored;
        QStringList names;
    } cases[] = {
        {u"A;B"_s, {u"A"_s, u"B"_s}},
        {u"A"_s, {u"A"_s}},
        {u"A;B;"_s, {u"A"_s, u"B"_s}},
        {u""_s, {}},
    };
    // Empty text gives an empty list, not a list holding one empty name.
    for (const auto &c : cases) {
        WriteUserRaw(u"AddressBooks"_s, c.stored);
        EXPECT_EQ(S::GetAddressBooks(), c.names) << qPrintable(c.stored);
    }
}

TEST(ApplicationSettings, ScrambledValuesRoundTripAndStayUnreadable)
{
    TempSettingsStore store;
    // An absent password reads as empty, and setting an empty one stores empty text rather than a
    // scrambled form.
    EXPECT_EQ(S::GetSMTPPassword(), QString());
    S::SetSMTPPassword(QString());
    EXPECT_EQ(ReadUserRaw(u"SMTPPassword"_s), QString());

    const QString values[] = {
        u"secret"_s,    u"pässwörd"_s,             // Latin-1: the original two-digit form
        u"pässwörd€"_s, u"Пароль"_s,   u"密码🔑"_s, // beyond Latin-1, surrogate pairs included
    };
    // Each value must read back exactly, while its plain text never appears in the stored form.
    for (const QString &value : values) {
        S::SetSMTPPassword(value);
        const QString stored = ReadUserRaw(u"SMTPPassword"_s);
        EXPECT_FALSE(stored.contains(value)) << qPrintable(stored);
        EXPECT_EQ(S::GetSMTPPassword(), value);
    }

    S::SetProxyLogin(u"pässwörd"_s);
    EXPECT_EQ(ReadUserRaw(u"ProxyLogin"_s).size(), 2 * 8); // two digits per character, as ever

    // The hive file on disk is checked too: the plain text must not show up in it, and neither
    // group nor others may read it.
    QFile hive(store.UserHiveFile());
    ASSERT_TRUE(hive.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QString::fromUtf8(hive.readAll()).contains(u"密码"_s));
    EXPECT_EQ(hive.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
}

TEST(ApplicationSettings, ScrambleReadsValuesStoredInTheTwoDigitForm)
{
    // Values written by the original two-digit encoder must keep reading back.
    const QString stored = ScrambleSettingText(u"abc"_s);
    // Three characters become six, two per character in the Latin-1 range.
    ASSERT_EQ(stored.size(), 6);
    EXPECT_EQ(UnscrambleSettingText(stored), u"abc"_s);
    // An unreadable pair reads as 0 before the XOR; an odd digit at the end still counts.
    EXPECT_EQ(UnscrambleSettingText(u"zz"_s).size(), 1);
    // Seven characters are three pairs plus one leftover digit, which gives four characters.
    EXPECT_EQ(UnscrambleSettingText(stored + u"0"_s).size(), 4);
    // Scrambling with one flag value and then with the other restores the text, even for a
    // character beyond Latin-1.
    EXPECT_EQ(S::ScrambleText(S::ScrambleText(u"x€"_s, false), true), u"x€"_s);
}

TEST(ApplicationSettings, DbPathCopiesTheTemplateOnce)
{
    // Under umask 022 new files would be readable by group and others, so the 0600 check below
    // shows that the mode is set explicitly.
    const ScopedUmask umask(022);
    TempSettingsStore store;
    const QString appDir = store.Root() + "/app"_L1;
    QDir().mkpath(appDir);
    // AppDir in the machine hive tells the class where the installed db template lies.
    WriteMachineRaw(u"AppDir"_s, appDir);
    {
        QFile templ(appDir + "/db"_L1);
        ASSERT_TRUE(templ.open(QIODevice::WriteOnly));
        templ.write("template");
    }
    QFile::setPermissions(appDir + "/db"_L1, QFile::ReadOwner); // installed read-only

    const QString expected = store.UserDataDir() + "/db"_L1;
    // The first read copies the template into the user data folder, stores that path as dbPath,
    // and returns it.
    EXPECT_EQ(S::GetDbPath(), expected);
    EXPECT_EQ(ReadUserRaw(u"dbPath"_s), expected);
    QFile copy(expected);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "template");
    EXPECT_EQ(FileMode(expected), 0600) << "writable, and its owner's only";

    // A stored path wins and is not checked.
    WriteUserRaw(u"dbPath"_s, u"/elsewhere/db"_s);
    EXPECT_EQ(S::GetDbPath(), u"/elsewhere/db"_s);
}

TEST(ApplicationSettings, DbPathWithoutTemplateIsReturnedButNotStored)
{
    TempSettingsStore store;
    // AppDir names a folder that does not exist, so there is no template to copy.
    WriteMachineRaw(u"AppDir"_s, store.Root() + "/empty-app"_L1);
    // The user path is still returned and the data folder is created, but dbPath is not stored.
    EXPECT_EQ(S::GetDbPath(), store.UserDataDir() + "/db"_L1);
    EXPECT_EQ(ReadUserRaw(u"dbPath"_s), u"<absent>"_s);
    EXPECT_TRUE(QFileInfo(store.UserDataDir()).isDir());
}

// The data folder holds the texts and numbers sent: only its owner may look in.
TEST(ApplicationSettings, DataFolderIsCreatedPrivate)
{
    const ScopedUmask umask(022);
    TempSettingsStore store;
    ASSERT_EQ(S::GetUserDataDir(), store.UserDataDir());
    EXPECT_EQ(FileMode(store.UserDataDir()), 0700);
}

TEST(ApplicationSettings, WithoutDocumentsFolderTheProgramFolderIsUsed)
{
    TempSettingsStore store;
    // With the documents folder unusable, the database path falls back to AppDir, the dial plan
    // reads as empty, and neither path is stored.
    store.BreakDocumentsFolder();
    WriteMachineRaw(u"AppDir"_s, u"/opt/pagora"_s);
    EXPECT_EQ(S::GetDbPath(), u"/opt/pagora/db"_s);
    EXPECT_EQ(S::GetDialPlan(), QString());
    EXPECT_EQ(ReadUserRaw(u"dbPath"_s), u"<absent>"_s);
}

TEST(ApplicationSettings, DialPlanPathIsDerivedAndRemembered)
{
    TempSettingsStore store;
    // The dial plan path is derived from the data folder and stored on first read.
    const QString expected = store.UserDataDir() + "/DialPlan.xml"_L1;
    EXPECT_EQ(S::GetDialPlan(), expected);
    EXPECT_EQ(ReadUserRaw(u"DialPlan"_s), expected);
    EXPECT_FALSE(QFileInfo::exists(expected)); // the file itself is not created here

    // A stored path is returned as it is.
    WriteUserRaw(u"DialPlan"_s, u"/srv/shared/DialPlan.xml"_s);
    EXPECT_EQ(S::GetDialPlan(), u"/srv/shared/DialPlan.xml"_s);
}

TEST(ApplicationSettings, SystemProxyParsing)
{
    // The http entry is taken from a per-scheme list, and a list without schemes counts as a
    // single entry; a scheme prefix, credentials before "@" and a trailing path are stripped; a
    // missing or non-numeric port gives 0, and an empty list means the proxy is off.
    const struct
    {
        QString list;
        bool enabled;
        QString server;
        int port;
    } cases[] = {
        {u""_s, false, u""_s, 0},
        {u"proxy:8080"_s, true, u"proxy"_s, 8080},
        {u"http=proxy:8080;https=secure:8443"_s, true, u"proxy"_s, 8080},
        {u"ftp=f:21;http=proxy:3128"_s, true, u"proxy"_s, 3128},
        {u"http://proxy.corp.example:3128/"_s, true, u"proxy.corp.example"_s, 3128},
        {u"http://user:pa:ss@proxy:8080"_s, true, u"proxy"_s, 8080},
        {u"proxy"_s, true, u"proxy"_s, 0},
        {u"proxy:port"_s, true, u"proxy"_s, 0},
    };
    for (const auto &c : cases) {
        const TProxyData data = ParseProxyList(c.list);
        EXPECT_EQ(data.proxyEnabled, c.enabled) << qPrintable(c.list);
        EXPECT_EQ(data.proxyServer, c.server) << qPrintable(c.list);
        EXPECT_EQ(data.proxyPort, c.port) << qPrintable(c.list);
    }

    TempSettingsStore store;
    // GetSystemProxy reads the http_proxy environment variable; it is removed right after the call
    // so that later tests do not see it.
    qputenv("http_proxy", "http://cache.example:8081/");
    const TProxyData fromEnvironment = S::GetSystemProxy();
    qunsetenv("http_proxy");
    EXPECT_TRUE(fromEnvironment.proxyEnabled);
    EXPECT_EQ(fromEnvironment.proxyServer, u"cache.example"_s);
    EXPECT_EQ(fromEnvironment.proxyPort, 8081);
}

TEST(ApplicationSettings, LocalizedDocumentNames)
{
    // The language code goes before the last dot of the file name, or at the end when the name has
    // no dot; a dot in a folder name does not count.
    const struct
    {
        QString name, language, expected;
    } cases[] = {
        {u"Guide.pdf"_s, u"de"_s, u"Guide_de.pdf"_s},
        {u"Pagora Client User Guide.pdf"_s, u"fr"_s, u"Pagora Client User Guide_fr.pdf"_s},
        {u"Guide"_s, u"de"_s, u"Guide_de"_s},
        {u"archive.tar.gz"_s, u"de"_s, u"archive.tar_de.gz"_s},
        {u"docs.v2/Guide"_s, u"fr"_s, u"docs.v2/Guide_fr"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(S::GetDocNameAccordingLanguage(c.name, c.language), c.expected) << qPrintable(c.name);
}

TEST(ApplicationSettings, GroupWiseLanguageAndPresence)
{
    TempSettingsStore store;
    EXPECT_EQ(S::GetGroupWiseLanguage(), u"en"_s);
    EXPECT_FALSE(S::IsGroupWiseInstalled());
    // The Interface Language key's unnamed value sets the language, and the Files Locations key
    // merely existing, even with an empty value, is enough for the client to count as installed.
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, u"\\Software\\Novell\\GroupWise\\Interface Language"_s,
                                    QString(), u"de"_s));
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser,
                                    u"\\Software\\Novell\\GroupWise\\Client\\Files Locations"_s, QString(), QString()));
    EXPECT_EQ(S::GetGroupWiseLanguage(), u"de"_s);
    EXPECT_TRUE(S::IsGroupWiseInstalled());
}

TEST(ApplicationSettings, FileVersionOnlyForPagoraExecutables)
{
    // Only this program's own executable reports a version, equal to the build's version macro;
    // another binary or a missing file gives an empty string.
    EXPECT_EQ(S::GetFileVersion(QCoreApplication::applicationFilePath()), QStringLiteral(PAGORA_VERSION));
    EXPECT_EQ(S::GetFileVersion(u"/bin/sh"_s), QString());
    EXPECT_EQ(S::GetFileVersion(u"/no/such/file"_s), QString());
}
