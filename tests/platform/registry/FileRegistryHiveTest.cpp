/*
 * Tests the file-backed registry through its read, write, key-exists, bulk-write and delete
 * functions, each test in a fresh TempSettingsStore that supplies the per-user and machine hive
 * files. Values round-trip whatever characters they hold, key and value names ignore letter case,
 * and a hand-written file in the .reg text format is read. An unreadable hive reads as empty and
 * is set aside on the first write. Writers in several threads or in separate runs of the
 * command-line tool lose no value. Lock, marker and temporary files of ended writers neither block
 * the next write nor outlast it, and each write leaves the per-user hive private.
 */
#include "registry/FileRegistryHive.h"
#include "registry/Registry.h"
#include "support/FileModes.h"
#include "support/TempSettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The key most tests write under, given with a leading backslash. Reads below also find it without
// that backslash and in lower case.
const QString kKey = u"\\SOFTWARE\\Velmar\\Pagora\\Settings"_s;

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString &path, const QByteArray &data)
{
    // Creates the parent directories first, since the registry directory may not exist yet in a
    // fresh store.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Makes a file look as if it was last written `age` ago.
void Age(const QString &path, std::chrono::seconds age)
{
    // encodeName gives the file name in the local 8-bit encoding, which is how the operating
    // system sees the path.
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - age);
}

// The id of a process that has ended.
qint64 DeadProcessId()
{
    // Starts the true command, which exits at once, and returns its process id after it has
    // finished. The id names a process that no longer runs, unless the system has reused it.
    QProcess process;
    process.start(u"true"_s, {});
    EXPECT_TRUE(process.waitForStarted());
    const qint64 pid = process.processId();
    EXPECT_TRUE(process.waitForFinished());
    return pid;
}

} // namespace

TEST(FileRegistryHive, ValuesRoundTripWhateverTheyHold)
{
    TempSettingsStore store;
    // Each text holds something the file format must escape or could misread: quotes, backslashes,
    // line breaks, control characters, non-ASCII text, outer spaces, and text that looks like a
    // key header or a name=value line.
    const QString texts[] = {
        u"plain"_s,
        u""_s,
        u"quote \" and backslash \\ and \\\" both"_s,
        u"line\r\nbreak\ttab"_s,
        u"bell\u0007 and del\u007f"_s,
        u"ünïcödé € 密码 🔑"_s,
        u"  leading and trailing  "_s,
        u"[not a key]"_s,
        u"\"name\"=\"value\""_s,
    };
    int n = 0;
    for (const QString &text : texts) {
        const QString name = u"Value%1"_s.arg(n++);
        // Each text is written under its own name and read back at once.
        ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, kKey, name, text));
        EXPECT_EQ(ReadRegistryString(RegistryRoot::CurrentUser, kKey, name, u"<absent>"_s), text);
    }
    // Every value survives later writes of other values.
    n = 0;
    for (const QString &text : texts)
        EXPECT_EQ(ReadRegistryString(RegistryRoot::CurrentUser, kKey, u"Value%1"_s.arg(n++), {}), text);

    // The unnamed value, case-insensitive names and keys, defaults.
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, u"\\Software\\Other Key"_s, {}, u"default"_s));
    // A key written with a leading backslash is found without it, with a trailing backslash added,
    // and in other letter case.
    EXPECT_EQ(ReadRegistryString(RegistryRoot::CurrentUser, u"SOFTWARE\\other key\\"_s, {}, {}), u"default"_s);
    EXPECT_EQ(ReadRegistryString(RegistryRoot::CurrentUser, kKey.toLower(), u"VALUE0"_s, {}), u"plain"_s);
    EXPECT_EQ(ReadRegistryString(RegistryRoot::CurrentUser, kKey, u"Missing"_s, u"fallback"_s), u"fallback"_s);
    // The machine hive is separate from the user's, so a value written for the user is not found
    // there and the default comes back.
    EXPECT_EQ(ReadRegistryString(RegistryRoot::LocalMachine, kKey, u"Value0"_s, u"fallback"_s), u"fallback"_s);
}

TEST(FileRegistryHive, KeysExistWithTheirParents)
{
    TempSettingsStore store;
    EXPECT_FALSE(RegistryKeyExists(RegistryRoot::CurrentUser, u"\\Software\\Novell"_s));
    // Writing a deep key makes each of its ancestors exist. A prefix that is not a whole path
    // component, such as "Nov", does not exist.
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser,
                                    u"\\Software\\Novell\\GroupWise\\Client\\Files Locations"_s, u"x"_s, u"y"_s));
    EXPECT_TRUE(
        RegistryKeyExists(RegistryRoot::CurrentUser, u"\\Software\\Novell\\GroupWise\\Client\\Files Locations"_s));
    EXPECT_TRUE(RegistryKeyExists(RegistryRoot::CurrentUser, u"\\software\\novell"_s));
    EXPECT_FALSE(RegistryKeyExists(RegistryRoot::CurrentUser, u"\\Software\\Nov"_s));
    EXPECT_FALSE(RegistryKeyExists(RegistryRoot::LocalMachine, u"\\Software\\Novell"_s));
}

TEST(FileRegistryHive, AdministratorsCanWriteTheFileByHand)
{
    TempSettingsStore store;
    // The file is written by hand with a leading comment line, CRLF line ends, and spaces before
    // the name and around the equals sign; reading must accept all of these.
    WriteFile(store.MachineHiveFile(), "\xef\xbb\xbf; preset by the installer\r\n"
                                       "Windows Registry Editor Version 5.00\r\n\r\n"
                                       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmar\\Pagora\\Settings]\r\n"
                                       "  \"AppDir\" = \"/opt/pagora\"\r\n"
                                       "\"SMSGateway\"=\"sms@gateway.example\"\r\n");
    EXPECT_EQ(ReadRegistryString(RegistryRoot::LocalMachine, kKey, u"AppDir"_s, {}), u"/opt/pagora"_s);
    EXPECT_EQ(ReadRegistryString(RegistryRoot::LocalMachine, kKey, u"SMSGateway"_s, {}), u"sms@gateway.example"_s);
}

TEST(FileRegistryHive, UnreadableFileReadsEmptyAndIsKeptAsideBeforeTheFirstWrite)
{
    // In every entry the whole file reads as empty, not just the faulty line. Even the well-formed
    // key headers count for nothing, as the RegistryKeyExists check on SOFTWARE shows. The fourth
    // entry fails on its dword value.
    const QByteArray broken[] = {
        "[HKEY_CURRENT_USER\\SOFTWARE\\Velmar\\Pagora\\Settings]\n\"SMTPDomain\"=\"smtp.example\n", // open quote
        "\"SMTPDomain\"=\"smtp.example\"\n",                                                        // no key
        "[HKEY_LOCAL_MACHINE\\SOFTWARE]\n",                                                         // other hive
        "[HKEY_CURRENT_USER\\SOFTWARE\\Velmar\\Pagora\\Settings]\n\"SMTPDomain\"=dword:00000001\n",
        "[HKEY_CURRENT_USER\\SOFTWARE]\n\"a\"=\"\xff\xfe\"\n", // not UTF-8
    };
    for (const QByteArray &data : broken) {
        TempSettingsStore store;
        WriteFile(store.UserHiveFile(), data);
        EXPECT_EQ(ReadRegistryString(RegistryRoot::CurrentUser, kKey, u"SMTPDomain"_s, u"<default>"_s), u"<default>"_s);
        // No key survives from the broken file, not even one whose header was well formed.
        EXPECT_FALSE(RegistryKeyExists(RegistryRoot::CurrentUser, u"\\SOFTWARE"_s));

        // The first write starts from an empty hive instead of failing. Before writing, it moves
        // the unreadable file aside, so exactly one *.unreadable-* file is left and it holds the
        // broken content byte for byte.
        ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, kKey, u"SMTPPort"_s, u"587"_s));
        EXPECT_EQ(ReadRegistryString(RegistryRoot::CurrentUser, kKey, u"SMTPPort"_s, {}), u"587"_s);

        const QStringList aside = QDir(store.RegistryDir()).entryList({u"*.unreadable-*"_s}, QDir::Files);
        ASSERT_EQ(aside.size(), 1) << data.constData();
        EXPECT_EQ(ReadFile(QDir(store.RegistryDir()).filePath(aside.first())), data);
    }
}

// Four threads each write 40 distinct names into the same key, and all 160 values must be there
// afterwards, so no write may replace the hive with a copy that lacks another thread's value.
TEST(FileRegistryHive, ConcurrentWritersInOneProcessLoseNothing)
{
    TempSettingsStore store;
    constexpr int kThreads = 4;
    constexpr int kWrites = 40;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kWrites; ++i)
                WriteRegistryString(RegistryRoot::CurrentUser, kKey,
                                    u"T%1-%2"_s.arg(QString::number(t), QString::number(i)), u"v%1"_s.arg(i));
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kWrites; ++i)
            EXPECT_EQ(ReadRegistryString(RegistryRoot::CurrentUser, kKey,
                                         u"T%1-%2"_s.arg(QString::number(t), QString::number(i)), {}),
                      u"v%1"_s.arg(i));
}

// Eight runs of the command-line tool each set one value at the same time, and all eight values
// must be in the hive afterwards, so writes from separate processes do not overwrite each other.
TEST(FileRegistryHive, ConcurrentPagoraProcessesLoseNothing)
{
    TempSettingsStore store;
    const QStringList names = {u"SMTPDomain"_s, u"ExchangeUrl"_s, u"ProxyDomain"_s, u"SMSGateway"_s,
                               u"ProxyPort"_s,  u"SMTPPort"_s,    u"Language"_s,    u"ConnectionType"_s};
    const QStringList values = {u"smtp.example"_s, u"https://ex/EWS/Exchange.asmx"_s,
                                u"proxy"_s,        u"sms@gw.example"_s,
                                u"3128"_s,         u"587"_s,
                                u"de"_s,           u"3"_s};
    std::vector<std::unique_ptr<QProcess>> processes;
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto process = std::make_unique<QProcess>();
        // The tool's path comes from a build-time macro.
        process->start(QStringLiteral(PAGORA_CLI_PATH), {u"config"_s, u"set"_s, names[i], values[i]});
        processes.push_back(std::move(process));
    }
    for (auto &process : processes) {
        ASSERT_TRUE(process->waitForFinished(30000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().constData();
    }
    for (qsizetype i = 0; i < names.size(); ++i)
        EXPECT_EQ(ReadRegistryString(RegistryRoot::CurrentUser, kKey, names[i], {}), values[i]);
}

// A writer killed between creating the lock file and writing its id into it
// leaves the lock empty; one killed while writing leaves it unreadable.
TEST(FileRegistryHive, AnEmptyOrUnreadableOldLockDoesNotBlockWrites)
{
    for (const QByteArray &lock : {QByteArray(), QByteArray("\x01\x02 not a lock")}) {
        TempSettingsStore store;
        WriteFile(store.UserHiveFile() + u".lock"_s, lock);
        // The lock is aged by 8 seconds, as a lock of an ended writer would be. The write must
        // then take the lock over and leave no lock file behind.
        Age(store.UserHiveFile() + u".lock"_s, std::chrono::seconds(8));
        EXPECT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, kKey, u"SMTPPort"_s, u"587"_s)) << lock.constData();
        EXPECT_EQ(ReadRegistryString(RegistryRoot::CurrentUser, kKey, u"SMTPPort"_s, {}), u"587"_s);
        EXPECT_FALSE(QFile::exists(store.UserHiveFile() + u".lock"_s));
    }
}

// A writer killed while QLockFile removed a stale lock leaves the lock of a
// dead process and a removal marker beside it, empty, half-written or whole.
// The owner is gone, so the next write takes the lock at once.
TEST(FileRegistryHive, ALockOfADeadWriterWithItsRemovalMarkerDoesNotBlockWrites)
{
    const QByteArray dead = QByteArray::number(DeadProcessId());
    // Builds lock content as QLockFile lays it out: process id, application name and host name,
    // one per line, here naming a process that has ended.
    const QByteArray lockOfDead = dead + "\npagora-cli\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    for (const QByteArray &marker : {QByteArray(), dead, lockOfDead}) {
        TempSettingsStore store;
        const QString lock = store.UserHiveFile() + u".lock"_s;
        // No age is set here, so the ended owner alone must free the lock. After the write,
        // neither the lock nor its marker is left.
        WriteFile(lock, lockOfDead);
        WriteFile(lock + u".rmlock"_s, marker);
        ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, kKey, u"SMTPPort"_s, u"587"_s))
            << marker.constData();
        EXPECT_EQ(ReadRegistryString(RegistryRoot::CurrentUser, kKey, u"SMTPPort"_s, {}), u"587"_s);
        EXPECT_FALSE(QFile::exists(lock));
        EXPECT_FALSE(QFile::exists(lock + u".rmlock"_s));
    }
}

// The per-user hive holds (scrambled) credentials: it is private whatever
// mode it was given by hand or by an older version, and the machine's hive
// keeps the mode it has.
TEST(FileRegistryHive, EachWriteLeavesThePerUserHivePrivate)
{
    // Under umask 022 a newly created file would get 0644, so the 0600 below shows the hive sets
    // its mode itself rather than taking the default.
    const ScopedUmask umask(022);
    TempSettingsStore store;
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, kKey, u"SMTPPort"_s, u"25"_s));
    EXPECT_EQ(FileMode(store.UserHiveFile()), 0600);

    // Widens the mode to 0644 by hand; the next write must narrow it back to 0600.
    ASSERT_TRUE(QFile::setPermissions(store.UserHiveFile(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, kKey, u"SMTPPort"_s, u"587"_s));
    EXPECT_EQ(FileMode(store.UserHiveFile()), 0600);

    // The machine hive is created as 0644 under this umask. After it is narrowed to 0600 by hand
    // it stays 0600, so writes keep whatever mode it has.
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::LocalMachine, kKey, u"AppDir"_s, u"/opt/pagora"_s));
    EXPECT_EQ(FileMode(store.MachineHiveFile()), 0644);
    ASSERT_TRUE(QFile::setPermissions(store.MachineHiveFile(), QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::LocalMachine, kKey, u"AppDir"_s, u"/opt/pagora2"_s));
    EXPECT_EQ(FileMode(store.MachineHiveFile()), 0600);
}

// What killed writers leave next to the hive goes with the next write; what
// a running writer or the user keeps there stays.
TEST(FileRegistryHive, TheNextWriteRemovesLeftoversOfDeadWriters)
{
    // The first write creates the hive, so the leftovers below sit beside an existing file.
    TempSettingsStore store;
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, kKey, u"SMTPPort"_s, u"25"_s));
    const QString hive = store.UserHiveFile();
    const QString dead = QString::number(DeadProcessId());
    const QString alive = QString::number(QCoreApplication::applicationPid());
    const QByteArray lockOfDead = dead.toUtf8() + "\npagora-cli\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    const QByteArray lockOfAlive = alive.toUtf8() + "\npagora-cli\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    // Each leftover's name is the hive's path plus a suffix. The files that must go are a
    // temporary file named with the ended process's id and removal markers down to three levels,
    // one of them empty. The files that must stay are a temporary file named with this process's
    // id, a marker holding a live process's lock, and an unrelated backup.
    const struct
    {
        QString suffix;
        QByteArray data;
        bool stays;
    } files[] = {
        {u".tmp-"_s + dead + u"-Ab3dE9"_s, "[HKEY_CURRENT_USER]\n\"SMTPPassword\"=\"scrambled\"\n", false},
        {u".lock.rmlock"_s, lockOfDead, false},
        {u".lock.rmlock.rmlock"_s, lockOfDead, false},
        {u".lock.rmlock.rmlock.rmlock"_s, QByteArray(), false},
        {u".tmp-"_s + alive + u"-Zz9yX8"_s, "being written", true},
        {u".lock.rmlock.rmlock.rmlock.rmlock"_s, lockOfAlive, true},
        {u".backup"_s, "the user's copy", true},
    };
    for (const auto &file : files) {
        WriteFile(hive + file.suffix, file.data);
        // Every file is aged 60 seconds, so the ones that stay are kept for their owner or their
        // name, not for being recent.
        Age(hive + file.suffix, std::chrono::seconds(60));
    }

    ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, kKey, u"SMTPPort"_s, u"587"_s));
    for (const auto &file : files)
        EXPECT_EQ(QFile::exists(hive + file.suffix), file.stays) << qPrintable(file.suffix);
    EXPECT_EQ(ReadRegistryString(RegistryRoot::CurrentUser, kKey, u"SMTPPort"_s, {}), u"587"_s);
}

// Writes five keys in one call: B with a value, an empty C, D below C holding only the unnamed
// value, a sibling BC that shares B's prefix, and an unrelated X.
TEST(FileRegistryHive, DeletingAKeyTakesItsSubkeysAndNothingElse)
{
    TempSettingsStore store;
    const auto root = RegistryRoot::LocalMachine;
    ASSERT_TRUE(WriteRegistryKeys(root, {{u"A\\B"_s, {{u"v"_s, u"1"_s}}},
                                         {u"A\\B\\C"_s, {}},
                                         {u"A\\B\\C\\D"_s, {{QString(), u"deep"_s}}},
                                         {u"A\\BC"_s, {{u"v"_s, u"sibling"_s}}},
                                         {u"A\\X"_s, {{u"v"_s, u"other"_s}}}}));
    EXPECT_TRUE(RegistryKeyExists(root, u"a\\b\\c"_s)); // an empty key exists too

    // Deletion accepts a key in any letter case and with a leading backslash. A missing key or an
    // empty name in the list does not make the call fail.
    ASSERT_TRUE(DeleteRegistryKeys(root, {u"\\a\\b"_s, u"A\\Missing"_s, QString()}));
    EXPECT_FALSE(RegistryKeyExists(root, u"A\\B"_s));
    EXPECT_FALSE(RegistryKeyExists(root, u"A\\B\\C\\D"_s));
    // BC survives, so deletion matches whole path components rather than a name prefix.
    EXPECT_EQ(ReadRegistryString(root, u"A\\BC"_s, u"v"_s, QString()), u"sibling"_s);
    EXPECT_EQ(ReadRegistryString(root, u"A\\X"_s, u"v"_s, QString()), u"other"_s);
}
