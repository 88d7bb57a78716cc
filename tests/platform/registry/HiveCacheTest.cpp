/*
 * Tests the in-memory cache of the per-user hive. A read takes the file again when its inode, size
 * or modification time has changed since the cached read, and otherwise answers from memory.
 * Values written by another process are seen both by ReadRegistryString and by
 * TApplicationSettings. Readers on other threads see only whole values that were written.
 */
#include "registry/Registry.h"
#include "settings/ApplicationSettings.h"
#include "support/TempSettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kKey = u"\\SOFTWARE\\Velmar\\Pagora\\Settings"_s;

// The "<absent>" default tells a missing value apart from an empty one.
QString ReadUser(const QString &name)
{
    return ReadRegistryString(RegistryRoot::CurrentUser, kKey, name, u"<absent>"_s);
}

// Another process writes, as a second Pagora would.
void SetInOtherProcess(const QString &name, const QString &value)
{
    QProcess process;
    // Runs the command-line tool as a separate process and waits up to 30 seconds for it. A
    // nonzero exit fails the test and shows the tool's error output.
    process.start(QStringLiteral(PAGORA_CLI_PATH), {u"config"_s, u"set"_s, name, value});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
}

struct stat StatOf(const QString &path)
{
    struct stat info = {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    return info;
}

void SetModificationTime(const QString &path, const timespec &time)
{
    // UTIME_OMIT leaves the access time alone; only the modification time is set, to exactly the
    // seconds and nanoseconds given.
    const timespec times[2] = {{0, UTIME_OMIT}, time};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

} // namespace

TEST(HiveCache, SeesWhatAnotherProcessWrote)
{
    // Each case changes the value from another process; the cases differ in which parts of the
    // file's stamp still match the cached read.
    const struct
    {
        const char *what;
        QString before;
        QString after;
        bool sameSize;
        bool sameModificationTime;
    } cases[] = {
        {"another size", u"smtp.example"_s, u"mail.smtp.example"_s, false, false},
        {"same size", u"smtp-a.example"_s, u"smtp-b.example"_s, true, false},
        // Only the inode tells this one apart: a write within the same clock tick.
        {"same size and time", u"smtp-c.example"_s, u"smtp-d.example"_s, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempSettingsStore store;
        // Writing and then reading fills the cache with the before value.
        ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, kKey, u"SMTPDomain"_s, c.before));
        EXPECT_EQ(ReadUser(u"SMTPDomain"_s), c.before);
        const struct stat before = StatOf(store.UserHiveFile());

        SetInOtherProcess(u"SMTPDomain"_s, c.after);
        // Puts back the modification time the cache saw after the other process has written, so
        // size and time both match.
        if (c.sameModificationTime)
            SetModificationTime(store.UserHiveFile(), before.st_mtim);
        const struct stat after = StatOf(store.UserHiveFile());
        // Checks that each case is what it claims: the lengths were chosen to match or differ, and
        // the times are equal where they were reset.
        EXPECT_EQ(after.st_size == before.st_size, c.sameSize);
        if (c.sameModificationTime) {
            EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
            EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        }

        EXPECT_EQ(ReadUser(u"SMTPDomain"_s), c.after);
        // TApplicationSettings reads through the same cache and must see the new value too.
        EXPECT_EQ(TApplicationSettings::GetSMTPDomain(), c.after);
    }
}

TEST(HiveCache, ReadsComeFromMemoryWhileTheFileKeepsItsStamp)
{
    TempSettingsStore store;
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, kKey, u"SMTPDomain"_s, u"first.example"_s));
    EXPECT_EQ(ReadUser(u"SMTPDomain"_s), u"first.example"_s);

    // Changed in place behind the cache's back, keeping inode, size and time:
    // nothing tells the change, so the file is not read again.
    const QString path = store.UserHiveFile();
    const struct stat before = StatOf(path);
    {
        // Rewriting through the open handle keeps the inode, and the replacement text has the same
        // length, so the size stays the same too.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray data = file.readAll();
        data.replace("first.example", "other.example");
        ASSERT_TRUE(file.seek(0));
        ASSERT_EQ(file.write(data), data.size());
    }
    SetModificationTime(path, before.st_mtim);
    EXPECT_EQ(ReadUser(u"SMTPDomain"_s), u"first.example"_s);

    // A new modification time is enough to read the file again.
    timespec later = before.st_mtim;
    // Moves the time forward one nanosecond, wrapping within the second. For example, 999999999
    // becomes 0, which still differs from the cached time.
    later.tv_nsec = (later.tv_nsec + 1) % 1000000000;
    SetModificationTime(path, later);
    EXPECT_EQ(ReadUser(u"SMTPDomain"_s), u"other.example"_s);
}

TEST(HiveCache, ReadersOnOtherThreadsSeeOnlyWrittenValues)
{
    TempSettingsStore store;
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, kKey, u"SMTPPort"_s, u"1000"_s));
    // Three reader threads loop until writing is cleared, counting every read that is not a number
    // from 1000 to 1040. A torn or empty read would land outside that range or fail to parse.
    std::atomic<bool> writing = true;
    std::atomic<int> wrong = 0;
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&] {
            while (writing) {
                bool ok = false;
                const int port = ReadUser(u"SMTPPort"_s).toInt(&ok);
                if (!ok || port < 1000 || port > 1040)
                    ++wrong;
            }
        });
    }
    // The writes move the port from 1001 to 1040 in order, so the final read must give 1040.
    for (int i = 1; i <= 40; ++i)
        EXPECT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, kKey, u"SMTPPort"_s, QString::number(1000 + i)));
    writing = false;
    for (std::thread &reader : readers)
        reader.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(ReadUser(u"SMTPPort"_s), u"1040"_s);
}
