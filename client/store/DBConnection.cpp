#include "store/DBConnection.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "contacts/PhoneFields.h"
#include "store/DBStatement.h"
#include "store/DamagedStore.h"
#include "store/FileSystemKind.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

struct TTableDefinition
{
    const char *lowerName;
    const char *createStatement;
};

// In creation order; the existence test compares lower-cased names.
constexpr std::array<TTableDefinition, 7> kTables{{
    {"groups", "CREATE TABLE Groups (id INTEGER PRIMARY KEY, name TEXT)"},
    {"contacts",
     "CREATE TABLE Contacts (id INTEGER PRIMARY KEY, group_id NUMERIC, displayname TEXT, phone_number TEXT)"},
    {"history", "CREATE TABLE History (id INTEGER PRIMARY KEY, date_time DATETIME, recipients TEXT, sms_text TEXT, "
                "with_delivery_report INTEGER, guid TEXT, send_state TEXT NOT NULL DEFAULT 'sent', "
                "failure_reason TEXT, scheduled_for TEXT, on_hold INTEGER NOT NULL DEFAULT 0, last_command TEXT, "
                "last_command_at TEXT)"},
    {"gwphonebooks", "CREATE TABLE GWPhoneBooks (id INTEGER PRIMARY KEY, name TEXT)"},
    {"gwusers", "CREATE TABLE GWUsers (id INTEGER PRIMARY KEY, book_id INTEGER, display_name TEXT, email TEXT)"},
    {"gwphonefields", "CREATE TABLE GWPhoneFields (id INTEGER PRIMARY KEY)"},
    {"gwfieldpriorities",
     "CREATE TABLE GWFieldPriorities (id INTEGER PRIMARY KEY, book_id INTEGER, field_id INTEGER, user_id INTEGER, "
     "priority INTEGER)"},
}};

} // namespace

void TDBConnection::TDatabaseCloser::operator()(sqlite3 *db) const noexcept
{
    sqlite3_close_v2(db);
}

void TDBConnection::TStatementFinalizer::operator()(sqlite3_stmt *statement) const noexcept
{
    sqlite3_finalize(statement);
}

TDBConnection::TDBConnection(const QString &DBPath, TClock clock, TFileSystem fileSystem) : fClock(std::move(clock))
{
    // SQLite would create a new store with the umask's mode (0644); it holds
    // texts and numbers, so it starts as its owner's only, and its journals
    // follow its mode.
    if (!DBPath.isEmpty() && !DBPath.startsWith(u':') && !DBPath.startsWith("file:"_L1)) {
        const int fd = ::open(DBPath.toUtf8().constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
    }

    sqlite3 *db = nullptr;
    // One thread uses a connection at a time, so SQLite's own locking of it
    // is not needed.
    const int rc = sqlite3_open_v2(DBPath.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    fDatabase.reset(db);
    if (rc != SQLITE_OK) {
        const char *message = db ? sqlite3_errmsg(db) : nullptr;
        const QString reason = message && *message ? QString::fromUtf8(message) : Pagora::tr("Unknown error");
        fDatabase.reset();
        throw Exception(Pagora::tr("Failed to open database \"%1\" : %2").arg(DBPath, reason));
    }
    // Two copies of the program may run at once (one per message): a write
    // waits for the other's instead of failing.
    sqlite3_busy_timeout(fDatabase.get(), BusyTimeoutMs);
    // Before anything is written: a damaged file stays as it was found.
    QStringList tableNames;
    for (const TTableDefinition &table : kTables)
        tableNames.append(QLatin1StringView(table.lowerName));
    TDamagedStore::Check(fDatabase.get(), DBPath, tableNames);
    // Room for the pages of a few weeks of history, so that the journal
    // re-reads its period from memory when the user changes the dates.
    sqlite3_exec(fDatabase.get(), "PRAGMA cache_size = -8192", nullptr, nullptr, nullptr);
    SetUpJournal(DBPath, fileSystem);
    SetUpSchema();
}

void TDBConnection::SetUpJournal(const QString &DBPath, TFileSystem fileSystem)
{
    const bool inMemory = DBPath.isEmpty() || DBPath.startsWith(u':') || DBPath.startsWith("file:"_L1);
    if (fileSystem == TFileSystem::Detect) {
        if (inMemory)
            return;
        fileSystem = TFileSystemKind::IsNetwork(DBPath) ? TFileSystem::Network : TFileSystem::Local;
    }
    // The rollback journal syncs the journal twice, the database and the
    // folder for every write; the log syncs itself once per commit (and the
    // database at its checkpoints). The mode stays in the file: a store
    // moved to a network share goes back to the journal at its next open.
    // Either may fail while another connection holds the file; it then stays
    // as it is, which is safe.
    sqlite3_exec(fDatabase.get(),
                 fileSystem == TFileSystem::Network ? "PRAGMA journal_mode = DELETE" : "PRAGMA journal_mode = WAL",
                 nullptr, nullptr, nullptr);
    // Every committed row survives a crash of the machine, not only of the
    // program.
    sqlite3_exec(fDatabase.get(), "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    // The log stays when the last connection closes instead of being copied
    // into the database and deleted (two more syncs and, for the next
    // process, a new log and a folder sync): pagora-cli writes one row per
    // run. The next open reads it; the automatic checkpoint empties it as it
    // grows.
    if (fileSystem == TFileSystem::Local)
        sqlite3_db_config(fDatabase.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

TDBConnection::~TDBConnection()
{
    fStatements.clear(); // statements go before the database closes
}

TDBConnection::TStatement TDBConnection::Statement(std::string_view sql)
{
    auto prepare = [this, sql]() {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v3(fDatabase.get(), sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                               nullptr) != SQLITE_OK) {
            sqlite3_finalize(statement);
            statement = nullptr;
        }
        return TStatementPtr(statement);
    };

    auto it = fStatements.find(sql);
    if (it != fStatements.end() && it->second.inUse) {
        TStatementPtr copy = prepare();
        sqlite3_stmt *raw = copy.get();
        return TStatement(raw, std::move(copy));
    }
    if (it == fStatements.end()) {
        TStatementPtr statement = prepare();
        if (!statement)
            return TStatement(nullptr); // not kept: the table may exist next time
        it = fStatements.emplace(sql, TPreparedStatement{std::move(statement), false}).first;
    }
    return TStatement(it->second.statement.get(), {}, &it->second.inUse);
}

bool TDBConnection::ExecQuietly(TStatement &statement)
{
    return statement.Run();
}

// ---- Schema ---------------------------------------------------------------

bool TDBConnection::TableExists(const char *lowerName)
{
    const std::string sql =
        std::string("select [sql] from sqlite_master where [type] = 'table' and lower(name) = '") + lowerName + "' ";
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(fDatabase.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return false;
    }
    TStatement statement(raw, TStatementPtr(raw));
    return statement.Next();
}

bool TDBConnection::ColumnExists(const char *lowerTable, const char *lowerColumn)
{
    const std::string sql =
        std::string("select [sql] from sqlite_master where [type] = 'table' and lower(name) = '") + lowerTable + "' ";
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(fDatabase.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return false;
    }
    TStatement statement(raw, TStatementPtr(raw));
    // A substring test of the table's CREATE text, not a parse.
    return statement.Next() && statement.Text(0).toLower().contains(QLatin1StringView(lowerColumn));
}

void TDBConnection::SetUpSchema()
{
    auto exec = [this](const char *sql) {
        return sqlite3_exec(fDatabase.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    };

    // One transaction: a first start cut short leaves no tables without their
    // defaults, and a second copy starting at the same moment waits for it.
    const bool inTransaction = exec("BEGIN IMMEDIATE");

    bool seedDefaults = false;
    for (const TTableDefinition &table : kTables) {
        const std::string_view name(table.lowerName);
        if (!TableExists(table.lowerName)) {
            exec(table.createStatement);
            seedDefaults = seedDefaults || name == "gwphonefields" || name == "gwfieldpriorities";
        } else if (name == "history") {
            if (!ColumnExists("history", "guid"))
                exec("ALTER TABLE History ADD guid TEXT");
            // Rows from before the state was kept were written by a version
            // that recorded only what it took as sent, and that version
            // (still running elsewhere on a shared file) writes no state:
            // both read as sent.
            if (!ColumnExists("history", "send_state"))
                exec("ALTER TABLE History ADD send_state TEXT NOT NULL DEFAULT 'sent'");
            if (!ColumnExists("history", "failure_reason"))
                exec("ALTER TABLE History ADD failure_reason TEXT");
            // Older rows never asked for a send time or a hold.
            if (!ColumnExists("history", "scheduled_for"))
                exec("ALTER TABLE History ADD scheduled_for TEXT");
            if (!ColumnExists("history", "on_hold"))
                exec("ALTER TABLE History ADD on_hold INTEGER NOT NULL DEFAULT 0");
            if (!ColumnExists("history", "last_command"))
                exec("ALTER TABLE History ADD last_command TEXT");
            if (!ColumnExists("history", "last_command_at"))
                exec("ALTER TABLE History ADD last_command_at TEXT");
        }
    }
    // The journal reads History by period; keep that fast on a long history.
    exec("CREATE INDEX IF NOT EXISTS HistoryDateTime ON History (date_time)");
    if (seedDefaults)
        SeedDefaultPriorities();

    if (inTransaction && !exec("COMMIT"))
        exec("ROLLBACK");
}

void TDBConnection::SeedDefaultPriorities()
{
    // The phone kinds that have a default rank, highest first.
    const QList<qint32> fields = DefaultPhoneFieldPriorities();
    for (const qint32 fieldId : fields) {
        TStatement statement = Statement("insert into GWPhoneFields (id) values(:field_id)");
        statement.Bind(":field_id", fieldId);
        ExecQuietly(statement); // fails quietly when the id is there already
    }
    // Default rows already present are kept as they are, never doubled.
    qint64 priority = 1;
    for (const qint32 fieldId : fields) {
        TStatement statement =
            Statement("insert into GWFieldPriorities (book_id, field_id, user_id, priority) "
                      "select -1, :field_id, -1, :priority where not exists "
                      "(select 1 from GWFieldPriorities where book_id=-1 and user_id=-1 and field_id=:field_id)");
        statement.Bind(":field_id", fieldId);
        statement.Bind(":priority", priority++);
        ExecQuietly(statement);
    }
}

bool TDBConnection::InTransaction(const std::function<bool()> &work)
{
    if (!sqlite3_get_autocommit(fDatabase.get()))
        return work();
    if (sqlite3_exec(fDatabase.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    if (work() && sqlite3_exec(fDatabase.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    sqlite3_exec(fDatabase.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}
