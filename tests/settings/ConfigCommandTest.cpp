/*
 * Runs the config command's entry point, RunConfigCommand, in process against a throwaway settings
 * store, with its output and error streams captured into strings. The tests check that "set"
 * stores values in the same forms TApplicationSettings uses: scrambled secrets, "-1" Booleans,
 * lists ended by ";" and bare gateway addresses. They also check that "get" and "list" show what
 * the program would read, with secrets masked in "list", and that bad input or the wrong hive
 * level exits with 2 and an error and writes nothing. A final test checks that "get" and "list"
 * leave both hive files unchanged in bytes and in inode.
 */
#include "settings/ConfigCommand.h"
#include "registry/Registry.h"
#include "settings/ApplicationSettings.h"
#include "support/TempSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <utility>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Holds the exit code together with everything the command wrote to each stream.
struct Result
{
    int code;
    QString out;
    QString err;
};

Result RunConfig(const QStringList &arguments)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int code = RunConfigCommand(arguments, outStream, errStream);
    return {code, out, err};
}

// Returns "<no file>" when the file cannot be opened, so a before-and-after comparison also
// catches a hive that appears or disappears.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// The inode number shows whether a hive file was replaced, for example by a rename over it, even
// when its bytes are the same; it is 0 when stat fails.
ino_t InodeOf(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

TEST(ConfigCommand, SecretsAreStoredScrambledAndReadBack)
{
    TempSettingsStore store;
    const QString password = u"pässwörd€"_s;
    // Set is given the name in its stored case, while get finds it case-insensitively.
    EXPECT_EQ(RunConfig({u"set"_s, u"SMTPPassword"_s, password}).code, 0);
    EXPECT_EQ(RunConfig({u"get"_s, u"smtppassword"_s}).out, password + u'\n');
    EXPECT_EQ(TApplicationSettings::GetSMTPPassword(), password);

    // Neither the whole password nor a prefix of it may appear in the hive file.
    QFile hive(store.UserHiveFile());
    ASSERT_TRUE(hive.open(QIODevice::ReadOnly));
    const QString contents = QString::fromUtf8(hive.readAll());
    EXPECT_FALSE(contents.contains(password));
    EXPECT_FALSE(contents.contains(u"pässw"_s));

    // The list output shows the secret as eight asterisks, never its value.
    const Result list = RunConfig({u"list"_s});
    EXPECT_EQ(list.code, 0);
    EXPECT_TRUE(list.out.contains(u"SMTPPassword=********\n"_s));
    EXPECT_FALSE(list.out.contains(password));
}

TEST(ConfigCommand, GoogleSettingsWithDefaultsAndAMaskedSecret)
{
    TempSettingsStore store;
    // Before anything is set, the list shows the built-in defaults, and the client id as an empty
    // value.
    const Result defaults = RunConfig({u"list"_s});
    EXPECT_TRUE(defaults.out.contains(u"GoogleAccountsUrl=https://accounts.google.com\n"_s))
        << qPrintable(defaults.out);
    EXPECT_TRUE(defaults.out.contains(u"GoogleApiUrl=https://www.googleapis.com\n"_s));
    EXPECT_TRUE(defaults.out.contains(u"GooglePeopleUrl=https://people.googleapis.com\n"_s));
    EXPECT_TRUE(defaults.out.contains(u"GoogleFeedUrl=https://www.google.com\n"_s));
    EXPECT_TRUE(defaults.out.contains(u"GoogleMailServer=smtp.gmail.com:465\n"_s));
    EXPECT_TRUE(defaults.out.contains(u"GoogleContactsApi=people\n"_s));
    EXPECT_TRUE(defaults.out.contains(u"GoogleClientId=\n"_s));

    const QString secret = u"GOCSPX-abc+/="_s;
    // The client secret, the client id and the URLs are set with --machine, while the contacts API
    // choice is set per user.
    EXPECT_EQ(RunConfig({u"set"_s, u"--machine"_s, u"GoogleClientSecret"_s, secret}).code, 0);
    EXPECT_EQ(RunConfig({u"set"_s, u"--machine"_s, u"GoogleClientId"_s, u"1234.apps.example"_s}).code, 0);
    EXPECT_EQ(RunConfig({u"set"_s, u"--machine"_s, u"GoogleAccountsUrl"_s, u"http://127.0.0.1:8080/"_s}).code, 0);
    EXPECT_EQ(RunConfig({u"set"_s, u"GoogleContactsApi"_s, u"gdata"_s}).code, 0);
    EXPECT_EQ(RunConfig({u"set"_s, u"--machine"_s, u"GoogleMailServer"_s, u"127.0.0.1:4650"_s}).code, 0);
    EXPECT_EQ(RunConfig({u"get"_s, u"GoogleClientSecret"_s}).out, secret + u'\n');
    // The secret is scrambled in the machine hive as well.
    EXPECT_FALSE(ReadFile(store.MachineHiveFile()).contains(secret.toUtf8()));
    const Result list = RunConfig({u"list"_s});
    EXPECT_TRUE(list.out.contains(u"GoogleClientSecret=********\n"_s)) << qPrintable(list.out);
    EXPECT_FALSE(list.out.contains(secret));
    EXPECT_TRUE(list.out.contains(u"GoogleClientId=1234.apps.example\n"_s));
    EXPECT_TRUE(list.out.contains(u"GoogleContactsApi=gdata\n"_s));
    EXPECT_TRUE(list.out.contains(u"GoogleMailServer=127.0.0.1:4650\n"_s));
}

TEST(ConfigCommand, ValuesAreStoredAsTheProgramStoresThem)
{
    TempSettingsStore store;
    // The command accepts "true" but stores "-1", and get prints "True", matching the forms the
    // program uses.
    EXPECT_EQ(RunConfig({u"set"_s, u"SMTPUseSSL"_s, u"true"_s}).code, 0);
    EXPECT_EQ(ReadRegistryString(RegistryRoot::CurrentUser, TApplicationSettings::SettingsKey, u"SMTPUseSSL"_s, {}),
              u"-1"_s);
    EXPECT_EQ(RunConfig({u"get"_s, u"SMTPUseSSL"_s}).out, u"True\n"_s);

    EXPECT_EQ(RunConfig({u"set"_s, u"AddressBooks"_s, u"Contacts;Global Address List;"_s}).code, 0);
    EXPECT_EQ(TApplicationSettings::GetAddressBooks(), (QStringList{u"Contacts"_s, u"Global Address List"_s}));
    // The last name counts without its ";" too, and is stored with it.
    for (const auto &[given, stored] :
         {std::pair{u"Contacts"_s, u"Contacts;"_s}, std::pair{u"Work;Friends"_s, u"Work;Friends;"_s}}) {
        EXPECT_EQ(RunConfig({u"set"_s, u"AddressBooks"_s, given}).code, 0);
        EXPECT_EQ(
            ReadRegistryString(RegistryRoot::CurrentUser, TApplicationSettings::SettingsKey, u"AddressBooks"_s, {}),
            stored);
        EXPECT_EQ(RunConfig({u"get"_s, u"AddressBooks"_s}).out, stored + u'\n');
    }

    // A dial plan path is stored as given, and the program's getter returns it.
    EXPECT_EQ(RunConfig({u"set"_s, u"DialPlan"_s, u"/srv/shared/DialPlan.xml"_s}).code, 0);
    EXPECT_EQ(TApplicationSettings::GetDialPlan(), u"/srv/shared/DialPlan.xml"_s);

    // Per-machine values; "get" shows the administrator's gateway without
    // copying it into the user's hive as the program's getter does.
    EXPECT_EQ(RunConfig({u"set"_s, u"--machine"_s, u"SMSGateway"_s, u"sms@gateway.example"_s}).code, 0);
    EXPECT_EQ(RunConfig({u"get"_s, u"SMSGateway"_s}).out, u"sms@gateway.example\n"_s);
    EXPECT_EQ(ReadRegistryString(RegistryRoot::CurrentUser, TApplicationSettings::SettingsKey, u"SMSGateway"_s,
                                 u"<absent>"_s),
              u"<absent>"_s);
    // AppDir is accepted with --machine, and the class's getter reads it back.
    EXPECT_EQ(RunConfig({u"set"_s, u"--machine"_s, u"AppDir"_s, u"/opt/pagora"_s}).code, 0);
    EXPECT_EQ(TApplicationSettings::GetAppDir(), u"/opt/pagora"_s);
}

TEST(ConfigCommand, TheGatewayKeepsItsAddressOnlyAndSaysSo)
{
    TempSettingsStore store;
    // A value with a display name is cut down to the address inside the angle brackets, saved, and
    // reported on stdout, with exit code 0.
    const Result named = RunConfig({u"set"_s, u"SMSGateway"_s, u"SMS Gateway <sms+de@gw.technology>"_s});
    EXPECT_EQ(named.code, 0) << qPrintable(named.err);
    EXPECT_EQ(named.out, u"SMSGateway holds an address only: \"sms+de@gw.technology\" is saved.\n"_s);
    EXPECT_EQ(RunConfig({u"get"_s, u"SMSGateway"_s}).out, u"sms+de@gw.technology\n"_s);

    // A quoted display name is handled the same way, here written to the machine hive.
    const Result quoted = RunConfig({u"set"_s, u"--machine"_s, u"SMSGateway"_s, u"\"Gateway\" <s@gw.example>"_s});
    EXPECT_EQ(quoted.code, 0) << qPrintable(quoted.err);
    EXPECT_TRUE(quoted.out.contains(u"\"s@gw.example\""_s)) << qPrintable(quoted.out);
    EXPECT_EQ(ReadRegistryString(RegistryRoot::LocalMachine, TApplicationSettings::SettingsKey, u"SMSGateway"_s, {}),
              u"s@gw.example"_s);

    // A bare address is stored as given, without a word.
    const Result bare = RunConfig({u"set"_s, u"SMSGateway"_s, u"s@gw.example"_s});
    EXPECT_EQ(bare.code, 0);
    EXPECT_TRUE(bare.out.isEmpty()) << qPrintable(bare.out);
}

TEST(ConfigCommand, RefusesWhatDoesNotFit)
{
    TempSettingsStore store;
    // Each case must exit with 2 and print an error: an unknown name or verb, a value that does
    // not fit the setting's type, range or format, a setting at the wrong level, a missing value,
    // or no arguments at all.
    const QStringList refused[] = {
        {u"get"_s, u"NoSuchSetting"_s},
        {u"set"_s, u"NoSuchSetting"_s, u"x"_s},
        {u"set"_s, u"SMTPUseSSL"_s, u"maybe"_s},
        {u"set"_s, u"ConnectionType"_s, u"9"_s},
        {u"set"_s, u"DefaultAddressBookIndex"_s, u"first"_s},
        {u"set"_s, u"SMTPPort"_s, u"70000"_s},
        {u"set"_s, u"Language"_s, u"es"_s},
        {u"set"_s, u"SelectedContactColumns"_s, u"True;Maybe;"_s},
        {u"set"_s, u"AppDir"_s, u"/opt/pagora"_s},            // per-machine only
        {u"set"_s, u"--machine"_s, u"SMTPLogin"_s, u"ann"_s}, // per-user only
        {u"set"_s, u"SMTPDomain"_s},
        {u"set"_s, u"SMSGateway"_s, u"sms@gw.example>\r\nRCPT TO:<other@example.org"_s},
        {u"set"_s, u"--machine"_s, u"SMSGateway"_s, u"not an address"_s},
        {u"set"_s, u"--machine"_s, u"GoogleAccountsUrl"_s, u"accounts.google.com"_s}, // no scheme
        {u"set"_s, u"--machine"_s, u"GoogleApiUrl"_s, u"ftp://www.googleapis.com"_s},
        {u"set"_s, u"--machine"_s, u"GooglePeopleUrl"_s, u"https://host.example/?x=1"_s},
        {u"set"_s, u"GoogleClientId"_s, u"id"_s}, // per-machine only
        {u"set"_s, u"GoogleContactsApi"_s, u"carddav"_s},
        {u"set"_s, u"--machine"_s, u"GoogleMailServer"_s, u"smtp.gmail.com"_s}, // no port
        {u"set"_s, u"--machine"_s, u"GoogleMailServer"_s, u"smtp.gmail.com:99999"_s},
        {u"set"_s, u"--machine"_s, u"MicrosoftDirectoryScope"_s, u"User.ReadWrite.All"_s},
        {u"set"_s, u"--machine"_s, u"MicrosoftDirectoryScope"_s, u"User.Read.All Mail.ReadWrite"_s},
        {u"set"_s, u"MicrosoftDirectoryScope"_s, u"User.Read.All"_s}, // per-machine only
        {u"frobnicate"_s},
        {},
    };
    for (const QStringList &arguments : refused) {
        const Result result = RunConfig(arguments);
        EXPECT_EQ(result.code, 2) << qPrintable(arguments.join(u' '));
        EXPECT_FALSE(result.err.isEmpty()) << qPrintable(arguments.join(u' '));
    }
    // A refused gateway says what is wrong with it.
    EXPECT_TRUE(
        RunConfig({u"set"_s, u"SMSGateway"_s, u"sms@localhost"_s}).err.contains(u"(no dot in the part after @)"_s));
    // Nothing was written by the refused commands.
    EXPECT_FALSE(QFile::exists(store.UserHiveFile()));
    EXPECT_FALSE(QFile::exists(store.MachineHiveFile()));
}

TEST(ConfigCommand, GetAndListShowWhatTheProgramReadsWithoutWritingAnything)
{
    using S = TApplicationSettings;
    // Without a user hive, and with one that lacks every value whose getter
    // stores something on first use.
    for (const bool userHiveExists : {false, true}) {
        // SCOPED_TRACE marks each failure with the pass it came from.
        SCOPED_TRACE(userHiveExists ? "user hive" : "no user hive");
        TempSettingsStore store;
        const QString appDir = store.Root() + "/app"_L1;
        ASSERT_TRUE(QDir().mkpath(appDir));
        {
            QFile templ(appDir + "/db"_L1);
            ASSERT_TRUE(templ.open(QIODevice::WriteOnly));
            templ.write("template");
        }
        // The command itself writes the machine values, so the machine hive exists before the
        // snapshot; the user hive exists only in the second pass.
        ASSERT_EQ(RunConfig({u"set"_s, u"--machine"_s, u"AppDir"_s, appDir}).code, 0);
        ASSERT_EQ(RunConfig({u"set"_s, u"--machine"_s, u"SMSGateway"_s, u"sms@gateway.example"_s}).code, 0);
        if (userHiveExists) {
            ASSERT_TRUE(S::SetSMTPPassword(u"secret"_s));
        }
        // Bytes and inodes of both hives are taken as a snapshot; with no user hive they are "<no
        // file>" and 0.
        const QByteArray userBefore = ReadFile(store.UserHiveFile());
        const QByteArray machineBefore = ReadFile(store.MachineHiveFile());
        const ino_t userInode = InodeOf(store.UserHiveFile());
        const ino_t machineInode = InodeOf(store.MachineHiveFile());

        // Each of these values is copied, derived or defaulted by its getter and stored on first
        // read; get and list must show that same value without storing it.
        const struct
        {
            QString name;
            QString shown;
        } derived[] = {
            {u"SMSGateway"_s, u"sms@gateway.example"_s},
            {u"dbPath"_s, store.UserDataDir() + "/db"_L1},
            {u"DialPlan"_s, store.UserDataDir() + "/DialPlan.xml"_L1},
            {u"SelectedContactColumns"_s, S::DefaultColumnList},
            {u"SelectedGroupColumns"_s, S::DefaultColumnList},
        };
        const Result list = RunConfig({u"list"_s});
        EXPECT_EQ(list.code, 0);
        for (const auto &c : derived) {
            EXPECT_EQ(RunConfig({u"get"_s, c.name}).out, c.shown + u'\n') << qPrintable(c.name);
            EXPECT_TRUE(list.out.contains(c.name + u'=' + c.shown + u'\n')) << qPrintable(c.name);
        }

        EXPECT_EQ(ReadFile(store.UserHiveFile()), userBefore);
        EXPECT_EQ(InodeOf(store.UserHiveFile()), userInode);
        EXPECT_EQ(ReadFile(store.MachineHiveFile()), machineBefore);
        EXPECT_EQ(InodeOf(store.MachineHiveFile()), machineInode);
        EXPECT_FALSE(QFileInfo::exists(store.UserDataDir())); // no folder, no copy of the database

        // What was shown is what the program then reads.
        EXPECT_EQ(S::GetSMSGateway(), derived[0].shown);
        EXPECT_EQ(S::GetDbPath(), derived[1].shown);
        // Only this call through the program's getter copies the template into the data folder.
        EXPECT_EQ(ReadFile(derived[1].shown), "template");
        EXPECT_EQ(S::GetDialPlan(), derived[2].shown);
        EXPECT_EQ(S::FormatColumnList(S::GetSelectedContactColumns()), derived[3].shown);
    }
}
