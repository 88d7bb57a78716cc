// pagora-cli history: the rows of the store's history, as lines for scripts.

#include "history/HistoryCommand.h"
#include "registry/Registry.h"
#include "settings/ApplicationSettings.h"
#include "store/DBConnection.h"
#include "support/DamagedStoreFile.h"
#include "support/ScopedTimeZone.h"
#include "support/TempSettingsStore.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The exit code and what RunHistoryCommand wrote to each stream.
struct Outcome
{
    int code;
    QString out;
    QString err;
};

class HistoryCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(settings.UserDataDir()));
        QDateTime now;
        // The store's clock returns now, which is set before each save, so the rows get fixed UTC
        // times.
        TDBConnection store(TApplicationSettings::GetDbPath(), [&now] { return now; });
        const struct
        {
            QDateTime utc;
            QString recipients;
            QString text;
        } sent[] = {
            {QDateTime(QDate(2026, 12, 1), QTime(7, 0), Qt::UTC), u"Team <0049171/1234567>"_s,
             u"Room change\tto 3.14\nat ten"_s},
            {QDateTime(QDate(2026, 12, 5), QTime(12, 0), Qt::UTC), u"+49 160 5550000"_s, u"Lunch?"_s},
        };
        for (const auto &message : sent) {
            now = message.utc;
            QString guid;
            // true is the delivery report flag; JSON shows it as deliveryReport.
            const qint64 id = store.SaveHistory(message.text, message.recipients, true, guid);
            ASSERT_GT(id, 0);
            guids.append(guid);
            // The second was refused by the provider.
            ASSERT_TRUE(id == 1 ? store.SetHistoryState(id, TDBSms::TState::Sent)
                                : store.SetHistoryState(id, TDBSms::TState::Failed, u"550 relay\tdenied"_s));
        }
    }

    // Runs the command with strings as its streams, so the output and exit code are checked in
    // process.
    Outcome Run(const QStringList &arguments)
    {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const int code = RunHistoryCommand(arguments, outStream, errStream);
        return {code, out, err};
    }

    // Berlin is UTC+1 in December, so 07:00 UTC is listed as 08:00 and 12:00 UTC as 13:00.
    ScopedTimeZone zone{"Europe/Berlin"};
    TempSettingsStore settings;
    QStringList guids;
};

} // namespace

TEST_F(HistoryCommand, TabSeparatedRowsNewestFirstWithFiltersApplied)
{
    const Outcome all = Run({});
    // Rows come newest first. Tabs and newlines inside fields are written as \t and \n, so each
    // row stays on one line. The columns run id, local time, flag, recipients, text, GUID, state
    // and reason, then an empty field and 0.
    EXPECT_EQ(all.code, 0) << all.err.toStdString();
    // The state and the reason follow the columns of before.
    EXPECT_EQ(all.out, u"2\t2026-12-05 13:00:00\t1\t+49 160 5550000\tLunch?\t"_s + guids[1] +
                           u"\tfailed\t550 relay\\tdenied\t\t0"
                           u"\n1\t2026-12-01 08:00:00\t1\tTeam <0049171/1234567>\tRoom change\\tto 3.14\\nat ten\t"_s +
                           guids[0] + u"\tsent\t\t\t0\n"_s);

    // A search finds the number written another way (+49 with spaces against 0049 with a slash)
    // and text in any case. Both date bounds are inclusive of the whole day.
    const struct
    {
        QStringList arguments;
        QStringList ids; // first field of each line
    } cases[] = {
        {{u"--search"_s, u"+49 171 1234567"_s}, {u"1"_s}},
        {{u"--search"_s, u"LUNCH"_s}, {u"2"_s}},
        {{u"--from"_s, u"2026-12-02"_s}, {u"2"_s}},
        {{u"--to"_s, u"2026-12-01"_s}, {u"1"_s}},
        {{u"--from"_s, u"2026-12-01"_s, u"--to"_s, u"2026-12-05"_s, u"--search"_s, u"room"_s}, {u"1"_s}},
        {{u"--search"_s, u"nobody"_s}, {}},
    };
    for (const auto &c : cases) {
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.code, 0) << c.arguments.join(u' ').toStdString();
        QStringList ids;
        // Only each line's first field, the id, is compared.
        for (const QString &line : outcome.out.split(u'\n', Qt::SkipEmptyParts))
            ids.append(line.section(u'\t', 0, 0));
        EXPECT_EQ(ids, c.ids) << c.arguments.join(u' ').toStdString();
    }
}

TEST_F(HistoryCommand, JsonLinesCarryTheWholeRow)
{
    const Outcome outcome = Run({u"--json"_s, u"--search"_s, u"room"_s});
    ASSERT_EQ(outcome.code, 0) << outcome.err.toStdString();
    const QStringList lines = outcome.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1);
    QJsonParseError error{};
    const QJsonObject row = QJsonDocument::fromJson(lines[0].toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(row.value(u"id"_s).toInteger(), 1);
    // In JSON the time is local with its offset.
    EXPECT_EQ(row.value(u"time"_s).toString(), u"2026-12-01T08:00:00+01:00"_s);
    EXPECT_EQ(row.value(u"recipients"_s).toString(), u"Team <0049171/1234567>"_s);
    EXPECT_EQ(row.value(u"text"_s).toString(), u"Room change\tto 3.14\nat ten"_s);
    EXPECT_TRUE(row.value(u"deliveryReport"_s).toBool());
    EXPECT_EQ(row.value(u"guid"_s).toString(), guids[0]);
    EXPECT_EQ(row.value(u"status"_s).toString(), u"sent"_s);
    // A sent row has no reason key at all.
    EXPECT_FALSE(row.contains(u"reason"_s));

    const Outcome failed = Run({u"--json"_s, u"--search"_s, u"lunch"_s});
    const QJsonObject refused = QJsonDocument::fromJson(failed.out.trimmed().toUtf8()).object();
    EXPECT_EQ(refused.value(u"id"_s).toInteger(), 2);
    EXPECT_EQ(refused.value(u"status"_s).toString(), u"failed"_s);
    // In JSON the reason keeps its real tab.
    EXPECT_EQ(refused.value(u"reason"_s).toString(), u"550 relay\tdenied"_s);
}

TEST_F(HistoryCommand, BadInputIsRefusedWithExitCodeTwo)
{
    // A missing value, a wrong date format, an impossible date, From after To and an unknown
    // option must each exit with 2, write nothing to stdout and explain on stderr.
    const QList<QStringList> cases = {
        {u"--from"_s},
        {u"--from"_s, u"1.12.2026"_s},
        {u"--to"_s, u"2026-02-30"_s},
        {u"--from"_s, u"2026-12-05"_s, u"--to"_s, u"2026-12-01"_s},
        {u"--verbose"_s},
    };
    for (const QStringList &arguments : cases) {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.code, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(outcome.out.isEmpty());
        EXPECT_FALSE(outcome.err.trimmed().isEmpty()) << arguments.join(u' ').toStdString();
    }
}

TEST_F(HistoryCommand, StoreThatCannotBeOpenedGivesExitCodeOne)
{
    // Points the database at a folder that does not exist, so opening fails with exit 1.
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, TApplicationSettings::SettingsKey, u"dbPath"_s,
                                    settings.Root() + u"/no/such/folder/db"_s));
    const Outcome outcome = Run({});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_TRUE(outcome.err.contains(u"Failed to open database"_s)) << outcome.err.toStdString();
}

// A damaged file is no empty history.
TEST_F(HistoryCommand, ADamagedStoreGivesExitCodeOneAndStaysAsItWas)
{
    // Runs once for each kind of damaged file that WriteDamagedStore writes.
    for (const bool withHeader : {false, true}) {
        const QString path = TApplicationSettings::GetDbPath();
        // The companion files left by SetUp's store or the previous round are removed, so only the
        // damaged file is read.
        QFile::remove(path + "-wal"_L1);
        QFile::remove(path + "-shm"_L1);
        ASSERT_TRUE(WriteDamagedStore(path, withHeader));
        const Outcome outcome = Run({});
        EXPECT_EQ(outcome.code, 1);
        EXPECT_TRUE(outcome.out.isEmpty());
        EXPECT_TRUE(outcome.err.startsWith(u"The local database %1 cannot be read: "_s.arg(path)))
            << outcome.err.toStdString();
        // The file must stay byte for byte as written; the failed read neither rewrites nor
        // replaces it.
        EXPECT_EQ(FileBytes(path), DamagedStoreBytes(withHeader));
    }
}
