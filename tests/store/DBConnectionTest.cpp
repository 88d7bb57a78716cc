/*
 * Tests the local SQLite store behind TDBConnection. They cover how the first start picks and
 * fills the per-user file, how new files get owner-only permissions, and how unreadable or foreign
 * files are refused and set aside. They also cover how older History layouts are upgraded in
 * place, and how history rows, send state, phone field priorities and groups are written and read.
 * RawDb, a second raw connection, builds old layouts and inspects what the store wrote.
 * Time-sensitive tests pin the time zone and give TDBConnection a clock function, so stored UTC
 * strings and local read-back can be checked exactly.
 */
#include "store/DBConnection.h"
#include "base/Exception.h"
#include "contacts/PhoneFields.h"
#include "registry/Registry.h"
#include "settings/ApplicationSettings.h"
#include "store/DamagedStore.h"
#include "support/DamagedStoreFile.h"
#include "support/FileModes.h"
#include "support/ScopedTimeZone.h"
#include "support/TempSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// A second, raw connection to the same file: sets up old layouts and looks
// at what the store wrote without going through it.
class RawDb
{
public:
    // With sqlite3_open's default flags a missing file is created, which is how tests lay down old
    // layouts before TDBConnection sees the path.
    explicit RawDb(const QString &path) { sqlite3_open(path.toUtf8().constData(), &fDb); }
    ~RawDb() { sqlite3_close(fDb); }
    RawDb(const RawDb &) = delete;
    RawDb &operator=(const RawDb &) = delete;

    void Exec(const char *sql)
    {
        char *error = nullptr;
        // ASSERT_EQ in a void helper returns from Exec only, so the calling test carries on after
        // a failure. The message shows the SQL and SQLite's error text.
        ASSERT_EQ(sqlite3_exec(fDb, sql, nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << error;
    }
    qint64 Integer(const char *sql)
    {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(fDb, sql, -1, &statement, nullptr);
        // Takes the first column of the first row. -999 marks "no row", a value no count or page
        // number checked here can take, so a mismatch stands out.
        const qint64 value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -999;
        sqlite3_finalize(statement);
        return value;
    }
    QString Text(const char *sql)
    {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(fDb, sql, -1, &statement, nullptr);
        QString value;
        // With no row the result stays an empty QString, the same as an empty column.
        if (sqlite3_step(statement) == SQLITE_ROW)
            value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return value;
    }

private:
    sqlite3 *fDb = nullptr;
};

class DBConnectionTest : public ::testing::Test
{
protected:
    // Each test gets a fresh file named db in its own temporary directory, which is removed with
    // the fixture.
    QString Path() const { return fDir.filePath(u"db"_s); }
    QTemporaryDir fDir;
};

// Matches the braced, upper-case GUID form, e.g. {12345678-9ABC-DEF0-1234-56789ABCDEF0}. It checks
// the GUID that SaveHistory hands back through its reference argument.
const QRegularExpression kGuidForm(u"^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"_s);

} // namespace

TEST(DBConnectionStart, FirstStartWithAndWithoutPerUserFile)
{
    // Runs the whole first start twice: once with an empty per-user folder, and once where an
    // earlier connection already created the file and a group in it.
    for (const bool userFileExists : {false, true}) {
        SCOPED_TRACE(userFileExists ? "per-user file exists" : "no per-user file");
        TempSettingsStore store;
        QTemporaryDir appDir;
        // The template installed beside the program, read-only as installers leave it.
        const QString templatePath = appDir.filePath(u"db"_s);
        ASSERT_TRUE(QFile::copy(QStringLiteral(PAGORA_DB_TEMPLATE), templatePath));
        // Owner-read only, so any attempt to write the template would fail rather than change it.
        QFile::setPermissions(templatePath, QFileDevice::ReadOwner);
        // Registers the temporary folder as the program folder, so the settings look for the
        // template there.
        ASSERT_TRUE(WriteRegistryString(RegistryRoot::LocalMachine, TApplicationSettings::SettingsKey, u"AppDir"_s,
                                        appDir.path()));
        const QString userPath = store.UserDataDir() + "/db"_L1;
        if (userFileExists) {
            ASSERT_TRUE(QDir().mkpath(store.UserDataDir()));
            TDBConnection earlier(userPath);
            earlier.CreateGroup(u"Family"_s);
        }

        // In both cases the path must be the per-user one, never the template beside the program.
        const QString path = TApplicationSettings::GetDbPath();
        ASSERT_EQ(path, userPath);
        {
            TDBConnection db(path);
            EXPECT_EQ(db.GetNamesOfGroups(), userFileExists ? QStringList{u"Family"_s} : QStringList{});
            // 18 default phone priorities are present whether the file was new or made earlier, so
            // seeding happens on open.
            EXPECT_EQ(db.GetPhonePriorities({}, {}).size(), 18);
            db.CreateGroup(u"Work"_s);
            QString guid;
            // SaveHistory returns the new row id, which is positive when the row was saved.
            EXPECT_GT(db.SaveHistory(u"Hello"_s, u"+49 170 1"_s, false, guid), 0);
        }
        // The chosen path is remembered for the current user, so the next start finds it without
        // searching.
        EXPECT_EQ(ReadRegistryString(RegistryRoot::CurrentUser, TApplicationSettings::SettingsKey, u"dbPath"_s, {}),
                  userPath);
        // A size of 0 means the copied template is empty, and it staying 0 shows nothing was
        // written into it.
        EXPECT_EQ(QFileInfo(templatePath).size(), 0) << "the template must stay untouched";

        // The next start uses the stored path and finds what was saved.
        TDBConnection again(TApplicationSettings::GetDbPath());
        EXPECT_TRUE(again.IsGroupExist(u"Work"_s));
    }
}

// Without a template the store starts as a new file: it holds texts and
// numbers, so nobody but its owner may read it, nor its journal.
TEST_F(DBConnectionTest, ANewStoreIsPrivate)
{
    // With umask 022 a new file would normally get mode 0644. Getting 0600 shows the store sets
    // owner-only mode itself.
    const ScopedUmask umask(022);
    {
        TDBConnection db(Path());
        EXPECT_EQ(FileMode(Path()), 0600);
    }
    // Checked again after the connection closes, so closing, and the journal cleanup with it, must
    // not widen the mode.
    EXPECT_EQ(FileMode(Path()), 0600);
}

TEST_F(DBConnectionTest, OpenFailureRaisesReadableError)
{
    const QString path = fDir.filePath(u"missing-folder/db"_s);
    try {
        TDBConnection db(path);
        FAIL() << "opened a file in a missing folder";
    } catch (const Exception &error) {
        // The message is the path in quotes followed by SQLite's own reason.
        EXPECT_EQ(error.Message(), "Failed to open database \""_L1 + path + "\" : unable to open database file"_L1);
    }
}

// A file that is there but is no store of ours is refused with its path and
// SQLite's reason, and left exactly as it was found.
TEST_F(DBConnectionTest, ADamagedFileIsRefusedAndLeftAsItWas)
{
    QTemporaryDir other;
    const QString otherDb = other.filePath(u"other"_s);
    {
        RawDb raw(otherDb);
        // A valid SQLite file holding only a foreign table, used as the third case.
        raw.Exec("CREATE TABLE Notes (id INTEGER PRIMARY KEY, text TEXT); INSERT INTO Notes (text) VALUES ('x')");
    }
    // The first two cases fail SQLite's header check. The third opens as a database but holds none
    // of the store's tables. Each case expects its own reason in the message.
    const struct
    {
        const char *name;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"random bytes", DamagedStoreBytes(false), u"file is not a database"_s},
        {"header and junk", DamagedStoreBytes(true), u"file is not a database"_s},
        {"another program's database", FileBytes(otherDb), u"it holds none of the program's tables"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(Path());
        // Truncate, so bytes from a longer earlier case cannot linger past the new content.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        try {
            TDBConnection db(Path());
            ADD_FAILURE() << "opened";
        } catch (const TDamagedStore &error) {
            EXPECT_EQ(error.Path(), Path());
            EXPECT_EQ(error.Message(), u"The local database %1 cannot be read: %2"_s.arg(Path(), c.reason));
        }
        // Byte-for-byte equal: refusing the file must not repair, upgrade or shorten it.
        EXPECT_EQ(FileBytes(Path()), c.bytes);
        // No -wal file either, so the refused open did not switch the file to write-ahead logging.
        EXPECT_FALSE(QFile::exists(Path() + "-wal"_L1));
    }
}

// A history table whose pages were overwritten behind an intact table of
// tables is found on the first read.
TEST_F(DBConnectionTest, ADamagedTableIsRefused)
{
    {
        // Opened as on a network share, so rows go straight into the main file rather than a -wal
        // log, and the page overwritten below really holds them.
        TDBConnection db(Path(), {}, TDBConnection::TFileSystem::Network);
        QString guid;
        db.SaveHistory(u"text"_s, u"+491"_s, false, guid);
    }
    qint64 page = 0, pageSize = 0;
    {
        RawDb raw(Path());
        // rootpage is the 1-based number of the first page of the History table.
        page = raw.Integer("select rootpage from sqlite_master where name = 'History'");
        pageSize = raw.Integer("PRAGMA page_size");
    }
    // Page 1 holds the table of tables. The History page must lie beyond it so the schema stays
    // intact and only the table is damaged.
    ASSERT_GT(page, 1);
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Pages count from 1, so page p starts at byte (p-1)*pageSize. For example, page 2 with
    // 4096-byte pages starts at byte 4096.
    ASSERT_TRUE(file.seek((page - 1) * pageSize));
    file.write(DamagedStoreBytes(false).left(pageSize));
    file.close();
    // The constructor must detect the damage itself, so opening has to read the table and not just
    // the schema.
    EXPECT_THROW(TDBConnection db(Path()), TDamagedStore);
}

// Set aside, the damaged file keeps its bytes and its log under a new name
// and a new store starts where it was.
TEST_F(DBConnectionTest, ADamagedFileSetAsideMakesRoomForANewStore)
{
    ASSERT_TRUE(WriteDamagedStore(Path()));
    {
        QFile wal(Path() + "-wal"_L1);
        ASSERT_TRUE(wal.open(QIODevice::WriteOnly));
        wal.write("its log");
    }
    // A fixed moment makes the suffix predictable: the date as eight digits, then 16:05:09 as
    // 160509.
    const QDateTime now(QDate(2026, 12, 13), QTime(16, 5, 9));
    const QString aside = TDamagedStore::SetAside(Path(), now);
    EXPECT_EQ(aside, Path() + ".damaged-20261213-160509"_L1);
    EXPECT_EQ(FileBytes(aside), DamagedStoreBytes(true));
    // The log moves with the file under the same suffix, so the next open at the old path cannot
    // replay it into the new store.
    EXPECT_EQ(FileBytes(aside + "-wal"_L1), "its log");
    EXPECT_FALSE(QFile::exists(Path() + "-wal"_L1));
    {
        TDBConnection db(Path());
        EXPECT_TRUE(db.CreateGroup(u"Family"_s));
    }
    // A second one in the same second gets a name of its own.
    ASSERT_TRUE(WriteDamagedStore(Path()));
    // The first name is already taken in the same second, so -2 is appended rather than
    // overwriting the earlier file.
    EXPECT_EQ(TDamagedStore::SetAside(Path(), now), Path() + ".damaged-20261213-160509-2"_L1);
}

TEST_F(DBConnectionTest, OldHistoryTableGainsGuidAndRowsReadBack)
{
    // In UTC the stored strings and the read-back wall times are the same, which keeps the checks
    // simple.
    ScopedTimeZone utc("UTC");
    {
        RawDb raw(Path());
        // The oldest layout: History with no guid column and no index.
        raw.Exec("CREATE TABLE History (id INTEGER PRIMARY KEY, date_time DATETIME, recipients TEXT, sms_text TEXT, "
                 "with_delivery_report INTEGER)");
        raw.Exec("insert into History (date_time, recipients, sms_text, with_delivery_report) "
                 "values('2024-03-10 08:00:00', '+491;+492', 'old one', 1)");
    }
    const QDateTime later(QDate(2024, 3, 10), QTime(9, 15, 30), Qt::UTC);
    TDBConnection db(Path(), [&] { return later; });
    RawDb raw(Path());
    // Opening upgraded the table in place by adding the guid column.
    EXPECT_TRUE(raw.Text("select sql from sqlite_master where name='History'").contains(u"guid"_s));
    // It also created exactly one index on History.
    EXPECT_EQ(raw.Integer("select count(*) from sqlite_master where type='index' and tbl_name='History'"), 1);

    QString guid;
    const qint64 id = db.SaveHistory(u"new one"_s, u"Ann <+493>"_s, false, guid);
    // Id 2 shows the old row was kept rather than the table being recreated.
    EXPECT_EQ(id, 2);
    EXPECT_TRUE(kGuidForm.match(guid).hasMatch()) << guid.toStdString();
    // The clock function passed to the constructor decides the stored time, written as yyyy-MM-dd
    // HH:mm:ss.
    EXPECT_EQ(raw.Text("select date_time from History where id=2"), u"2024-03-10 09:15:30"_s);

    const QList<TDBSms> rows = db.GetHistoryForPeriod(QDate(2024, 3, 10), QDate(2024, 3, 11));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].Id(), 2); // newest first
    EXPECT_EQ(rows[0].GUID(), guid);
    EXPECT_EQ(rows[0].Text(), u"new one"_s);
    EXPECT_EQ(rows[0].Recipients(), u"Ann <+493>"_s);
    EXPECT_FALSE(rows[0].WithDeliveryReport());
    EXPECT_EQ(rows[0].DateTime(), later);
    EXPECT_EQ(rows[1].Text(), u"old one"_s);
    // A row from before the upgrade reads back with an empty GUID in the added column.
    EXPECT_TRUE(rows[1].GUID().isEmpty());
    EXPECT_TRUE(rows[1].WithDeliveryReport());
}

// A store written by the version that kept no send state: its rows were
// all taken as sent, and read back unchanged as sent.
TEST_F(DBConnectionTest, StoreWithoutSendStateReadsBackAsSent)
{
    ScopedTimeZone utc("UTC");
    {
        RawDb raw(Path());
        // The layout with guid, but before the send_state and failure_reason columns.
        raw.Exec("CREATE TABLE History (id INTEGER PRIMARY KEY, date_time DATETIME, recipients TEXT, sms_text TEXT, "
                 "with_delivery_report INTEGER, guid TEXT)");
        raw.Exec("CREATE INDEX HistoryDateTime ON History (date_time)");
        raw.Exec("insert into History (date_time, recipients, sms_text, with_delivery_report, guid) values"
                 "('2024-03-10 08:00:00', 'Ann <+491>;+492', 'first', 1, '{00000000-0000-0000-0000-000000000001}'),"
                 "('2024-03-10 09:00:00', '+493', 'second', 0, '')");
    }
    {
        TDBConnection db(Path());
        const QList<TDBSms> rows = db.GetHistoryForPeriod(QDate(2024, 3, 10), QDate(2024, 3, 11));
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[1].Id(), 1);
        EXPECT_EQ(rows[1].Text(), u"first"_s);
        EXPECT_EQ(rows[1].Recipients(), u"Ann <+491>;+492"_s);
        EXPECT_TRUE(rows[1].WithDeliveryReport());
        EXPECT_EQ(rows[1].GUID(), u"{00000000-0000-0000-0000-000000000001}"_s);
        EXPECT_EQ(rows[1].DateTime(), QDateTime(QDate(2024, 3, 10), QTime(8, 0), Qt::UTC));
        for (const TDBSms &row : rows) {
            // With no state column in the old file, every upgraded row reads as Sent with no
            // reason.
            EXPECT_EQ(row.State(), TDBSms::TState::Sent) << row.Text().toStdString();
            EXPECT_TRUE(row.FailureReason().isEmpty());
        }
    }
    // The old columns keep their values; an older copy of the program that
    // still writes rows without a state writes sent ones, as it always did.
    RawDb raw(Path());
    // One concatenated value checks all four old columns at once, proving the upgrade did not
    // rewrite them.
    EXPECT_EQ(raw.Text("select sms_text || '|' || recipients || '|' || with_delivery_report || '|' || guid "
                       "from History where id=1"),
              u"first|Ann <+491>;+492|1|{00000000-0000-0000-0000-000000000001}"_s);
    // Names only the old columns, as an older program would. The state column's default must make
    // the row Sent.
    raw.Exec("insert into History (date_time, recipients, sms_text, with_delivery_report, guid) "
             "values('2024-03-10 10:00:00', '+494', 'old writer', 0, '')");
    TDBConnection again(Path());
    const QList<TDBSms> rows = again.GetHistoryForPeriod(QDate(2024, 3, 10), QDate(2024, 3, 11));
    ASSERT_EQ(rows.size(), 3);
    // Newest first, so the 10:00 row written by the old writer is at index 0.
    EXPECT_EQ(rows[0].Text(), u"old writer"_s);
    EXPECT_EQ(rows[0].State(), TDBSms::TState::Sent);
}

// The previous version's store: its rows asked for no send time or hold;
// rows written now keep theirs, and a command noted on a row changes them.
TEST_F(DBConnectionTest, ThePreviousStoreGainsSendTimeAndHold)
{
    // Berlin, where summer time adds an hour, so the offset kept with a scheduled time can be
    // checked.
    ScopedTimeZone berlin("Europe/Berlin");
    {
        RawDb raw(Path());
        // The previous layout: send state and failure reason, but no scheduling, hold or command
        // columns.
        raw.Exec("CREATE TABLE History (id INTEGER PRIMARY KEY, date_time DATETIME, recipients TEXT, sms_text TEXT, "
                 "with_delivery_report INTEGER, guid TEXT, send_state TEXT NOT NULL DEFAULT 'sent', "
                 "failure_reason TEXT)");
        raw.Exec("insert into History (date_time, recipients, sms_text, with_delivery_report, guid, send_state) values"
                 "('2024-03-10 08:00:00', '+491', 'old', 0, '{00000000-0000-0000-0000-000000000001}', 'sent')");
    }
    TDBConnection db(Path());
    const std::optional<TDBSms> old = db.GetHistoryRow(1);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->Text(), u"old"_s);
    // Upgraded rows have no send time and are not held.
    EXPECT_FALSE(old->ScheduledFor().isValid());
    EXPECT_FALSE(old->OnHold());
    EXPECT_FALSE(old->IsScheduledOrHeld());
    EXPECT_TRUE(old->LastCommand().isEmpty());

    // Summer time began in Berlin the day before.
    const QDateTime at(QDate(2024, 4, 1), QTime(9, 0));
    QString guid;
    // The trailing arguments are a time to send at and, on the next line, an empty time with hold
    // set.
    const qint64 scheduled = db.SaveHistory(u"scheduled"_s, u"+492"_s, false, guid, at);
    const qint64 held = db.SaveHistory(u"held"_s, u"+493"_s, false, guid, {}, true);
    const qint64 unsent = db.SaveHistory(u"unsent"_s, u"+494"_s, false, guid, at);
    // Scheduled and held rows marked Sent still count as waiting. The row marked Failed below must
    // not.
    for (const qint64 id : {scheduled, held})
        ASSERT_TRUE(db.SetHistoryState(id, TDBSms::TState::Sent));
    ASSERT_TRUE(db.SetHistoryState(unsent, TDBSms::TState::Failed, u"refused"_s));

    QStringList waiting;
    // "held" was saved after "scheduled", so newest-first order lists it first. The failed row has
    // a send time but is left out.
    for (const TDBSms &row : db.GetScheduledHistory())
        waiting.append(row.Text());
    EXPECT_EQ(waiting, (QStringList{u"held"_s, u"scheduled"_s})) << "sent ones only, newest first";
    const TDBSms row = *db.GetHistoryRow(scheduled);
    EXPECT_EQ(row.ScheduledFor(), at);
    // 7200 seconds is UTC+2, so the read-back time keeps the summer offset for its own day.
    EXPECT_EQ(row.ScheduledFor().offsetFromUtc(), 7200) << "summer time on that day";
    EXPECT_TRUE(row.IsScheduledOrHeld());

    // Noting a release clears the hold and stamps the command time on the row.
    ASSERT_TRUE(db.NoteScheduledCommand(held, u"release"_s, {}, false));
    const TDBSms released = *db.GetHistoryRow(held);
    EXPECT_EQ(released.LastCommand(), u"release"_s);
    EXPECT_TRUE(released.LastCommandAt().isValid());
    EXPECT_FALSE(released.OnHold());
    EXPECT_FALSE(db.NoteScheduledCommand(999, u"release"_s, {}, false)) << "no such row";
    // For an id with no row, GetHistoryRow returns an empty optional.
    EXPECT_FALSE(db.GetHistoryRow(999));

    // An older copy of the program still writes rows without the new columns.
    RawDb raw(Path());
    raw.Exec("insert into History (date_time, recipients, sms_text, with_delivery_report, guid) "
             "values('2024-03-10 10:00:00', '+495', 'old writer', 0, '')");
    // The rows saved above carry the current date, so only the two rows on the fixed day come
    // back.
    const QList<TDBSms> rows = db.GetHistoryForPeriod(QDate(2024, 3, 10), QDate(2024, 3, 11));
    ASSERT_EQ(rows.size(), 2);
    // The newest row, written without the new columns, must not count as scheduled or held.
    EXPECT_FALSE(rows[0].IsScheduledOrHeld());
}

// A row is written before its requests go: until the answer is recorded it
// is not sent, so a send cut short never shows as one.
TEST_F(DBConnectionTest, HistoryRowStateFollowsTheSend)
{
    TDBConnection db(Path());
    const QDate today = QDate::currentDate();
    QString guid;
    // All four rows start Pending. Each is then driven to a different end.
    const qint64 sent = db.SaveHistory(u"goes"_s, u"+491"_s, false, guid);
    const qint64 refused = db.SaveHistory(u"refused"_s, u"+492"_s, false, guid);
    const qint64 cutShort = db.SaveHistory(u"cut short"_s, u"+493"_s, false, guid);
    const qint64 givenUp = db.SaveHistory(u"given up"_s, u"+494"_s, false, guid);
    ASSERT_GT(givenUp, 0);

    EXPECT_TRUE(db.SetHistoryState(sent, TDBSms::TState::Sent));
    EXPECT_TRUE(db.SetHistoryState(refused, TDBSms::TState::Failed, u"550 relay denied"_s));
    // Discarding deletes a row that is still Pending. Afterwards the row is gone entirely.
    EXPECT_TRUE(db.DiscardPendingHistory(givenUp));
    EXPECT_FALSE(db.DiscardPendingHistory(sent)) << "only a row whose send never began may go";
    EXPECT_FALSE(db.DiscardPendingHistory(refused));
    EXPECT_FALSE(db.SetHistoryState(givenUp, TDBSms::TState::Sent)) << "no row to update";

    QMap<QString, std::pair<TDBSms::TState, QString>> states;
    // The default clock stamps rows with the current time, so today to tomorrow covers all of
    // them.
    for (const TDBSms &row : db.GetHistoryForPeriod(today, today.addDays(1)))
        states.insert(row.Text(), {row.State(), row.FailureReason()});
    const QMap<QString, std::pair<TDBSms::TState, QString>> expected{
        {u"goes"_s, {TDBSms::TState::Sent, {}}},
        {u"refused"_s, {TDBSms::TState::Failed, u"550 relay denied"_s}},
        {u"cut short"_s, {TDBSms::TState::Pending, {}}},
    };
    // The discarded row is absent, and the untouched row stays Pending with no reason.
    EXPECT_EQ(states, expected);
    EXPECT_GT(cutShort, 0);
}

TEST(DBConnectionSchema, DefaultPrioritiesSeededOnce)
{
    struct Case
    {
        const char *name;
        const char *setUp; // run on the file before the store opens it
        qint64 fields;
        qint64 priorities;
    };
    // Seeding follows missing tables: two existing empty tables stay empty (0, 0). If either table
    // is missing, both end with 18 rows, even when the other already held some.
    const Case cases[] = {
        {"empty file", "", 18, 18},
        {"both tables there, empty",
         "CREATE TABLE GWPhoneFields (id INTEGER PRIMARY KEY);"
         "CREATE TABLE GWFieldPriorities (id INTEGER PRIMARY KEY, book_id INTEGER, field_id INTEGER, "
         "user_id INTEGER, priority INTEGER);",
         0, 0},
        {"priorities missing",
         "CREATE TABLE GWPhoneFields (id INTEGER PRIMARY KEY); insert into GWPhoneFields values(974913566);", 18, 18},
        {"phone fields missing, defaults there",
         "CREATE TABLE GWFieldPriorities (id INTEGER PRIMARY KEY, book_id INTEGER, field_id INTEGER, "
         "user_id INTEGER, priority INTEGER);"
         "insert into GWFieldPriorities (book_id, field_id, user_id, priority) values(-1, 974913566, -1, 1);"
         "insert into GWFieldPriorities (book_id, field_id, user_id, priority) values(-1, 973602846, -1, 2);",
         18, 18},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"db"_s);
        // An empty setUp skips RawDb entirely, so no file exists before the store opens the path.
        if (*c.setUp) {
            RawDb raw(path);
            raw.Exec(c.setUp);
        }
        for (int start = 0; start < 2; ++start) { // a second start seeds nothing more
            TDBConnection db(path);
            RawDb raw(path);
            // Counted through a second connection while the store's connection is still open.
            EXPECT_EQ(raw.Integer("select count(*) from GWPhoneFields"), c.fields);
            EXPECT_EQ(raw.Integer("select count(*) from GWFieldPriorities"), c.priorities);
        }
        // Only the seeded cases are checked for the default order.
        if (c.priorities == 18) {
            TDBConnection db(path);
            const QList<qint32> defaults = db.GetPhonePriorities({}, {});
            // The seeded order equals DefaultPhoneFieldPriorities: Mobile first, Office second,
            // Company last of 18.
            EXPECT_EQ(defaults, DefaultPhoneFieldPriorities());
            ASSERT_EQ(defaults.size(), 18);
            EXPECT_EQ(defaults[0], PhoneFieldTag::Mobile);
            EXPECT_EQ(defaults[1], PhoneFieldTag::Office);
            EXPECT_EQ(defaults[17], PhoneFieldTag::Company);
        }
    }
}

TEST_F(DBConnectionTest, PriorityFallbackOrder)
{
    using namespace PhoneFieldTag;
    TDBConnection db(Path());
    const QList<qint32> defaults = db.GetPhonePriorities({}, {});
    ASSERT_EQ(defaults.size(), 18);

    // A list for an empty book name is refused.
    EXPECT_FALSE(db.SavePhonePrioritiesForBook({}, {Office}));
    ASSERT_TRUE(db.SavePhonePrioritiesForBook(u"Book"_s, {Pager, Home, Car}));
    // Saving again replaces the book's whole list, so three entries become two.
    ASSERT_TRUE(db.SavePhonePrioritiesForBook(u"Book"_s, {Office, Mobile})); // replaces, shorter
    RawDb raw(Path());
    // Per-user rows are written by administrators only, never by the program.
    raw.Exec("insert into GWUsers (id, email) values(7, 'ann@example.org'), (8, 'bob@example.org');"
             "insert into GWFieldPriorities (book_id, field_id, user_id, priority) "
             "select id, 973668382, 7, 1 from GWPhoneBooks where name='Book';");

    struct Case
    {
        const char *book;
        const char *email;
        QList<qint32> expected;
    };
    // Lookup goes from a row for this book and user, to the book's own list, to the defaults. Ann
    // gets her single override only in Book. Bob, unknown and empty emails get Book's list. Any
    // other or empty book gets the defaults.
    const Case cases[] = {
        {"Book", "ann@example.org", {Home}},
        {"Book", "bob@example.org", {Office, Mobile}},
        {"Book", "nobody@example.org", {Office, Mobile}},
        {"Book", "", {Office, Mobile}},
        {"Other", "ann@example.org", defaults},
        {"Other", "", defaults},
        {"", "", defaults},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.book) + " / " + c.email);
        EXPECT_EQ(db.GetPhonePriorities(QString::fromUtf8(c.book), QString::fromUtf8(c.email)), c.expected);
    }

    // Mobile is among the seeded phone fields, while the tag below is not.
    EXPECT_TRUE(db.IsPhoneField(Mobile));
    EXPECT_FALSE(db.IsPhoneField(0x3A06001E)); // given name

    // Without even the defaults the fallback ends with nothing.
    raw.Exec("delete from GWFieldPriorities where book_id=-1 and user_id=-1");
    // With the default rows deleted, nothing is left to fall back on, and the result is an empty
    // list rather than a built-in order.
    EXPECT_TRUE(db.GetPhonePriorities(u"Other"_s, u"ann@example.org"_s).isEmpty());
    EXPECT_TRUE(db.GetPhonePriorities({}, {}).isEmpty());
}

TEST_F(DBConnectionTest, GroupOperations)
{
    TDBConnection db(Path());
    db.CreateGroup(u"Family"_s);
    db.CreateGroup(u"Work"_s);
    // Group names compare without regard to case.
    EXPECT_TRUE(db.IsGroupExist(u"family"_s));
    EXPECT_TRUE(db.IsGroupExist(u"FAMILY"_s));
    EXPECT_FALSE(db.IsGroupExist(u"Friends"_s));

    const TDBContact ann(u"Ann"_s, u"+49 170 1"_s);
    const TDBContact bob(u"Bob"_s, u"+49 170 2"_s);
    db.AddContactToGroup(u"Family"_s, ann.Dispalayname(), ann.PhoneNumber());
    db.AddContactToGroup(u"Family"_s, bob.Dispalayname(), bob.PhoneNumber());
    db.AddContactToGroup(u"Work"_s, ann.Dispalayname(), ann.PhoneNumber());
    db.AddContactToGroup(u"Nowhere"_s, u"Eve"_s, u"3"_s); // no such group: nothing

    const QList<TDBGroup> groups = db.GetGroups();
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].Name(), u"Family"_s);
    EXPECT_EQ(groups[0].Contacts(), (QList<TDBContact>{ann, bob}));
    EXPECT_EQ(groups[1].Name(), u"Work"_s);
    // ID() is converted to an integer for the id overload of GetGroupContacts.
    EXPECT_EQ(db.GetGroupContacts(groups[1].ID().toLongLong()), QList<TDBContact>{ann});
    EXPECT_TRUE(db.IsContactExistInGroup(u"Work"_s, ann.PhoneNumber()));
    EXPECT_FALSE(db.IsContactExistInGroup(u"Work"_s, bob.PhoneNumber()));

    // The groups editor removes a member from the group on screen only...
    db.DeleteContactFromGroup(u"Family"_s, ann.PhoneNumber());
    EXPECT_EQ(db.GetGroupContacts(u"Family"_s), QList<TDBContact>{bob});
    EXPECT_EQ(db.GetGroupContacts(u"Work"_s), QList<TDBContact>{ann});
    // ...while the plain form removes the number everywhere.
    db.AddContactToGroup(u"Family"_s, ann.Dispalayname(), ann.PhoneNumber());
    db.DeleteContact(ann.PhoneNumber());
    EXPECT_EQ(db.GetGroupContacts(u"Family"_s), QList<TDBContact>{bob});
    EXPECT_TRUE(db.GetGroupContacts(u"Work"_s).isEmpty());

    db.RenameGroup(u"Work"_s, u"Office"_s);
    EXPECT_EQ(db.GetNamesOfGroups(), (QStringList{u"Family"_s, u"Office"_s}));

    // ClearGroup accepts the name in any case and removes only the members, keeping the group.
    db.ClearGroup(u"FAMILY"_s);
    EXPECT_TRUE(db.GetGroupContacts(u"Family"_s).isEmpty());

    db.AddContactToGroup(u"Office"_s, bob.Dispalayname(), bob.PhoneNumber());
    db.AddContactToGroup(u"Family"_s, ann.Dispalayname(), ann.PhoneNumber());
    // Deleting Office must also delete Bob's membership row, leaving only Ann's row in Family in
    // Contacts.
    db.DeleteGroup(u"Office"_s);
    EXPECT_EQ(db.GetNamesOfGroups(), QStringList{u"Family"_s});
    RawDb raw(Path());
    EXPECT_EQ(raw.Integer("select count(*) from Contacts"), 1) << "the deleted group's members must go with it";
    EXPECT_EQ(db.GetGroupContacts(u"Family"_s), QList<TDBContact>{ann});
}

TEST_F(DBConnectionTest, GroupWritesAreAllOrNothing)
{
    TDBConnection db(Path());
    ASSERT_TRUE(db.CreateGroup(u"Family"_s));
    const TDBContact ann(u"Ann"_s, u"111"_s);
    const TDBContact bob(u"Bob"_s, u"222"_s);
    ASSERT_TRUE(db.AddContactsToGroup(u"Family"_s, {ann, bob}));
    // An unknown group gives false, and nothing is written.
    EXPECT_FALSE(db.AddContactsToGroup(u"Nowhere"_s, {ann}));
    {
        // The file refuses one particular number and any removal of groups.
        RawDb raw(Path());
        // The triggers make SQLite abort particular writes, so the store's rollback can be
        // observed.
        raw.Exec("CREATE TRIGGER NoBad BEFORE INSERT ON Contacts WHEN NEW.phone_number = 'bad' "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                 "CREATE TRIGGER KeepGroups BEFORE DELETE ON Groups BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    }
    // Cy's row goes in before Dan's number aborts. The false result and the check below show the
    // whole batch was rolled back.
    EXPECT_FALSE(db.AddContactsToGroup(u"Family"_s, {TDBContact(u"Cy"_s, u"333"_s), TDBContact(u"Dan"_s, u"bad"_s)}));
    EXPECT_EQ(db.GetGroupContacts(u"Family"_s), (QList<TDBContact>{ann, bob})) << "the first member must not stay";

    // The group's delete aborts on its trigger, so any removal of its members in the same write
    // must be undone too.
    EXPECT_FALSE(db.DeleteGroup(u"Family"_s));
    EXPECT_EQ(db.GetGroupContacts(u"Family"_s), (QList<TDBContact>{ann, bob})) << "members kept with their group";

    // Renames and single removals are not blocked by the triggers and still succeed.
    EXPECT_TRUE(db.RenameGroup(u"Family"_s, u"Home"_s));
    EXPECT_EQ(db.GetNamesOfGroups(), QStringList{u"Home"_s});
    EXPECT_TRUE(db.DeleteContactFromGroup(u"Home"_s, u"111"_s));
    EXPECT_EQ(db.GetGroupContacts(u"Home"_s), QList<TDBContact>{bob});
}

TEST(DBConnectionHistory, PeriodFollowsLocalDaysOutsideUtc)
{
    struct Case
    {
        const char *zone;
        QDate localDay;
        QTime localTime;
        const char *storedUtc;
    };
    // Each case saves one row at a local time near midnight, with the UTC string the store must
    // write. 23:30 at UTC-5 is 04:30 the next day. 00:30 at UTC+9 is 15:30 the day before.
    // Midnight in Berlin summer (UTC+2) is 22:00 the day before.
    const Case cases[] = {
        {"America/New_York", QDate(2024, 1, 15), QTime(23, 30), "2024-01-16 04:30:00"}, // late evening, west
        {"Asia/Tokyo", QDate(2024, 1, 16), QTime(0, 30), "2024-01-15 15:30:00"},        // just after midnight, east
        {"Europe/Berlin", QDate(2024, 7, 1), QTime(0, 0), "2024-06-30 22:00:00"},       // midnight exactly, summer
        {"Europe/Berlin", QDate(2024, 6, 30), QTime(23, 59, 59), "2024-06-30 21:59:59"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.localDay.toString(Qt::ISODate).toStdString());
        ScopedTimeZone zone(c.zone);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"db"_s);
        // Qt::LocalTime under the zone set above, so the clock hands back that zone's wall time.
        const QDateTime sent(c.localDay, c.localTime, Qt::LocalTime);
        TDBConnection db(path, [&] { return sent; });
        QString guid;
        ASSERT_GT(db.SaveHistory(u"late"_s, u"+491"_s, true, guid), 0);
        RawDb raw(path);
        // Stored in UTC, so the date in the file can differ from the local day.
        EXPECT_EQ(raw.Text("select date_time from History"), QString::fromLatin1(c.storedUtc));

        // As the journal asks: "to" plus one day.
        const QList<TDBSms> day = db.GetHistoryForPeriod(c.localDay, c.localDay.addDays(1));
        ASSERT_EQ(day.size(), 1);
        EXPECT_EQ(day[0].DateTime(), sent);
        EXPECT_EQ(day[0].DateTime().time(), c.localTime); // shown as the local wall clock
        EXPECT_EQ(day[0].DateTime().date(), c.localDay);
        // The neighbouring local days are empty, so the period is matched against local midnights,
        // not UTC ones.
        EXPECT_TRUE(db.GetHistoryForPeriod(c.localDay.addDays(-1), c.localDay).isEmpty());
        EXPECT_TRUE(db.GetHistoryForPeriod(c.localDay.addDays(1), c.localDay.addDays(2)).isEmpty());
    }
}

TEST(DBConnectionHistory, LocalTimesFollowDaylightSavingWithinOnePeriod)
{
    ScopedTimeZone zone("Europe/Berlin");
    QTemporaryDir dir;
    QDateTime now;
    // now is captured by reference, so each assignment in the loop changes what the next save
    // records.
    TDBConnection db(dir.filePath(u"db"_s), [&] { return now; });
    // Either side of the spring change (01:00 UTC) and, months later, of the autumn one.
    const QDateTime moments[] = {
        QDateTime(QDate(2024, 3, 31), QTime(0, 30), Qt::UTC), QDateTime(QDate(2024, 3, 31), QTime(1, 30), Qt::UTC),
        QDateTime(QDate(2024, 10, 27), QTime(0, 30), Qt::UTC), QDateTime(QDate(2024, 10, 27), QTime(1, 30), Qt::UTC)};
    for (const QDateTime &moment : moments) {
        now = moment;
        QString guid;
        ASSERT_GT(db.SaveHistory(u"x"_s, u"+491"_s, false, guid), 0);
    }
    const QList<TDBSms> rows = db.GetHistoryForPeriod(QDate(2024, 3, 1), QDate(2024, 11, 1));
    ASSERT_EQ(rows.size(), 4);
    // Each row takes the offset of its own moment, not one offset for the whole period. The autumn
    // rows both show 02:30, at UTC+2 and UTC+1. The spring rows show 03:30 at UTC+2 and 01:30 at
    // UTC+1.
    const QTime expected[] = {QTime(2, 30), QTime(2, 30), QTime(3, 30), QTime(1, 30)}; // newest first
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].DateTime(), moments[3 - i]);
        EXPECT_EQ(rows[i].DateTime().time(), expected[i]) << i;
    }
}

TEST_F(DBConnectionTest, FailuresAreSwallowed)
{
    TDBConnection db(Path());
    db.CreateGroup(u"Family"_s);
    {
        RawDb raw(Path());
        // Dropping the tables under the open connection makes every later statement on them fail.
        raw.Exec("DROP TABLE History; DROP TABLE Groups;");
    }
    QString guid;
    // -1 marks an unsaved row, and no exception escapes.
    EXPECT_EQ(db.SaveHistory(u"text"_s, u"+491"_s, false, guid), -1);
    EXPECT_TRUE(kGuidForm.match(guid).hasMatch()) << "the GUID is returned even when the row is not saved";
    EXPECT_TRUE(db.GetHistoryForPeriod(QDate(2000, 1, 1), QDate(2100, 1, 1)).isEmpty());
    // These writes must return without throwing even though their table is gone.
    db.CreateGroup(u"Work"_s);
    db.RenameGroup(u"Family"_s, u"Home"_s);
    db.DeleteGroup(u"Family"_s);
    // Readers report nothing rather than an error.
    EXPECT_FALSE(db.IsGroupExist(u"Family"_s));
    EXPECT_TRUE(db.GetNamesOfGroups().isEmpty());
    EXPECT_TRUE(db.GetGroups().isEmpty());
}

TEST_F(DBConnectionTest, TwoConnectionsWriteAtOnce)
{
    {
        // Creates the file and its tables before the raw connection takes the write lock.
        TDBConnection setUp(Path());
    }
    RawDb other(Path());
    other.Exec("BEGIN IMMEDIATE"); // another copy of the program is writing

    constexpr int kRowsEach = 20;
    // Atomic because both writer threads may increment it.
    std::atomic<int> failures = 0;
    std::vector<std::thread> writers;
    for (int w = 0; w < 2; ++w) {
        writers.emplace_back([&, w] {
            // Each thread opens its own connection. Its writes must wait out the held lock, since
            // any SaveHistory below 1 counts as a failure.
            TDBConnection db(Path());
            for (int i = 0; i < kRowsEach; ++i) {
                QString guid;
                if (db.SaveHistory(u"writer %1"_s.arg(w), u"+49"_s, false, guid) < 1)
                    ++failures;
            }
        });
    }
    // Let the writers run into the lock before it is released.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Releasing the lock after the sleep. Every waiting write must then go through.
    other.Exec("COMMIT");
    for (std::thread &writer : writers)
        writer.join();

    EXPECT_EQ(failures, 0);
    // Both threads' 20 rows each, 40 in all, are in the file.
    EXPECT_EQ(other.Integer("select count(*) from History"), 2 * kRowsEach);
}

TEST_F(DBConnectionTest, JournalFollowsTheFileSystem)
{
    {
        TDBConnection local(Path()); // detected: the temporary folder is local
    }
    {
        RawDb raw(Path());
        // A local file uses write-ahead logging, a mode SQLite records in the file itself.
        EXPECT_EQ(raw.Text("PRAGMA journal_mode"), u"wal"_s);
    }
    {
        TDBConnection local(Path(), {}, TDBConnection::TFileSystem::Local);
        QString guid;
        EXPECT_GE(local.SaveHistory(u"kept"_s, u"+49"_s, false, guid), 1);
        // After a write on a local file, the -wal log exists beside it.
        EXPECT_TRUE(QFile::exists(Path() + u"-wal"_s));
    }
    // The same store found on a network share: back to the rollback
    // journal, with the rows written under the log.
    TDBConnection network(Path(), {}, TDBConnection::TFileSystem::Network);
    QString guid;
    EXPECT_GE(network.SaveHistory(u"on the share"_s, u"+49"_s, false, guid), 1);
    // Switching back to the rollback journal folded the log into the main file and removed it.
    EXPECT_FALSE(QFile::exists(Path() + u"-wal"_s));
    RawDb raw(Path());
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), u"delete"_s);
    // Both rows are in the file, including the one written through the log.
    EXPECT_EQ(raw.Integer("select count(*) from History"), 2);
}

// A program killed in the middle of its history writes: the next open
// replays the log; every row whose write returned is there and the file is
// sound.
TEST_F(DBConnectionTest, KilledWriterLosesNoReturnedRow)
{
    // The test waits for this many reported rows before killing the writer.
    constexpr int kRowsBeforeKill = 200;
    QProcess writer;
    // A helper program, whose path is set at build time, saves rows to the given file in a loop.
    // It prints each returned id on its own line.
    writer.start(QString::fromUtf8(PAGORA_HISTORY_WRITE_LOOP), {Path()});
    ASSERT_TRUE(writer.waitForStarted(10000));
    QList<qint64> returned;
    QByteArray pending;
    while (returned.size() < kRowsBeforeKill && writer.state() == QProcess::Running) {
        if (!writer.waitForReadyRead(10000))
            break;
        // Output can arrive in pieces, so pending holds a partial line until its newline comes.
        pending += writer.readAllStandardOutput();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            returned.append(pending.left(end).toLongLong());
            pending.remove(0, end + 1);
        }
    }
    // The writer must still be running so the kill lands mid-write. If it stopped, its error
    // output is shown.
    ASSERT_EQ(writer.state(), QProcess::Running) << writer.readAllStandardError().constData();
    writer.kill(); // SIGKILL: no destructor, no checkpoint
    ASSERT_TRUE(writer.waitForFinished(10000));
    ASSERT_GE(returned.size(), kRowsBeforeKill);
    ASSERT_TRUE(QFile::exists(Path() + u"-wal"_s)) << "the writes went to the log";

    // Opening through the store replays the log before the raw checks below.
    TDBConnection reopened(Path());
    RawDb raw(Path());
    EXPECT_EQ(raw.Text("PRAGMA integrity_check"), u"ok"_s);
    // Each printed id came from a SaveHistory call that returned, so each must exist exactly once.
    for (const qint64 id : std::as_const(returned)) {
        const QByteArray sql = "select count(*) from History where id = " + QByteArray::number(id);
        ASSERT_EQ(raw.Integer(sql.constData()), 1) << id;
    }
    // Rows written after the last printed id may be there too, so the total is at least the number
    // printed.
    EXPECT_GE(raw.Integer("select count(*) from History"), returned.size());
}
