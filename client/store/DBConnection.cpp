#include "store/DBConnection.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "contacts/PhoneFields.h"
#include "store/DamagedStore.h"
#include "store/FileSystemKind.h"

#include <QTimeZone>
#include <QUuid>

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <limits>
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
                "failure_reason TEXT)"},
    {"gwphonebooks", "CREATE TABLE GWPhoneBooks (id INTEGER PRIMARY KEY, name TEXT)"},
    {"gwusers", "CREATE TABLE GWUsers (id INTEGER PRIMARY KEY, book_id INTEGER, display_name TEXT, email TEXT)"},
    {"gwphonefields", "CREATE TABLE GWPhoneFields (id INTEGER PRIMARY KEY)"},
    {"gwfieldpriorities",
     "CREATE TABLE GWFieldPriorities (id INTEGER PRIMARY KEY, book_id INTEGER, field_id INTEGER, user_id INTEGER, "
     "priority INTEGER)"},
}};

// The stored forms of a send's state.
QString StateText(TDBSms::TState state)
{
    switch (state) {
    case TDBSms::TState::Sent:
        return u"sent"_s;
    case TDBSms::TState::Failed:
        return u"failed"_s;
    case TDBSms::TState::Pending:
        break;
    }
    return u"pending"_s;
}

// Anything but the two outcomes (a value some later version writes) is not
// taken for sent.
TDBSms::TState StateFromText(QByteArrayView text)
{
    if (text == "sent")
        return TDBSms::TState::Sent;
    if (text == "failed")
        return TDBSms::TState::Failed;
    return TDBSms::TState::Pending;
}

// Lower-cases ASCII letters only, as SQLite's own lower() does, so that
// group names differing in other letters stay distinct.
QString AsciiLower(QString text)
{
    for (QChar &c : text) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return text;
}

// The stored stamp form: UTC, "YYYY-MM-DD HH:MM:SS", as SQLite's DateTime('now').
QString UtcStampText(const QDateTime &moment)
{
    const QDateTime utc = moment.toUTC();
    const QDate date = utc.date();
    const QTime time = utc.time();
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", date.year(), date.month(), date.day(), time.hour(),
                             time.minute(), time.second());
}

bool ReadNumber(const unsigned char *text, int count, int &value)
{
    value = 0;
    for (int i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// Turns stored UTC stamps into the local wall clock. Asking the zone costs
// far more than reading a row, so each answer is kept for the span between
// the zone's transitions around it; a week of history then asks once or twice.
class TLocalClock
{
public:
    TLocalClock() : fZone(QTimeZone::systemTimeZone()) {}

    // The stamp with the local offset of that moment; invalid when the text
    // is not a stamp.
    QDateTime FromUtcStamp(const unsigned char *text, int size)
    {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        if (!text || size < 19 || text[4] != '-' || text[7] != '-' || (text[10] != ' ' && text[10] != 'T') ||
            text[13] != ':' || text[16] != ':' || !ReadNumber(text, 4, year) || !ReadNumber(text + 5, 2, month) ||
            !ReadNumber(text + 8, 2, day) || !ReadNumber(text + 11, 2, hour) || !ReadNumber(text + 14, 2, minute) ||
            !ReadNumber(text + 17, 2, second)) {
            return {};
        }
        const QDate date(year, month, day);
        if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
            return {};
        constexpr qint64 kUnixEpochJulianDay = 2440588;
        const qint64 msecs =
            ((date.toJulianDay() - kUnixEpochJulianDay) * 86400 + hour * 3600 + minute * 60 + second) * 1000;
        if (!fZone.isValid())
            return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).toLocalTime();
        if (msecs < fValidFrom || msecs >= fValidTo)
            LearnOffsetAt(msecs);
        return QDateTime::fromMSecsSinceEpoch(msecs, Qt::OffsetFromUTC, fOffset);
    }

private:
    void LearnOffsetAt(qint64 msecs)
    {
        const QDateTime moment = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
        fOffset = fZone.offsetFromUtc(moment);
        if (moment.toLocalTime().offsetFromUtc() != fOffset) {
            // The zone's table and the C library disagree: ask the latter for every row.
            fZone = QTimeZone();
            return;
        }
        fValidFrom = std::numeric_limits<qint64>::min();
        fValidTo = std::numeric_limits<qint64>::max();
        if (!fZone.hasTransitions())
            return;
        const QTimeZone::OffsetData previous = fZone.previousTransition(moment.addMSecs(1));
        const QTimeZone::OffsetData next = fZone.nextTransition(moment);
        // No transition on one side: the offset holds for ever on that side.
        if (previous.atUtc.isValid())
            fValidFrom = previous.atUtc.toMSecsSinceEpoch();
        if (next.atUtc.isValid())
            fValidTo = next.atUtc.toMSecsSinceEpoch();
    }

    QTimeZone fZone;
    int fOffset = 0;
    qint64 fValidFrom = 0;
    qint64 fValidTo = 0; // empty span: the first stamp asks the zone
};

} // namespace

// One use of a prepared statement. Parameters are cleared before binding; when
// the use ends the statement is reset and its parameters cleared, so that no
// read lock outlives the call and blocks another process's write.
class TDBConnection::TStatement
{
public:
    TStatement(sqlite3_stmt *statement, TStatementPtr owned = {}, bool *inUse = nullptr)
        : fOwned(std::move(owned)), fStatement(statement), fInUse(inUse)
    {
        if (fStatement)
            sqlite3_clear_bindings(fStatement);
        if (fInUse)
            *fInUse = true;
    }
    ~TStatement()
    {
        if (fStatement) {
            sqlite3_reset(fStatement);
            sqlite3_clear_bindings(fStatement);
        }
        if (fInUse)
            *fInUse = false;
    }
    TStatement(const TStatement &) = delete;
    TStatement &operator=(const TStatement &) = delete;

    bool Failed() const { return !fStatement || fFailed; }

    void Bind(const char *name, const QString &value)
    {
        const int index = ParameterIndex(name);
        if (index == 0)
            return;
        const QByteArray utf8 = value.toUtf8();
        if (sqlite3_bind_text(fStatement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            fFailed = true;
    }

    void Bind(const char *name, qint64 value)
    {
        const int index = ParameterIndex(name);
        if (index != 0 && sqlite3_bind_int64(fStatement, index, value) != SQLITE_OK)
            fFailed = true;
    }

    // Steps to the next row; false at the end and on any error.
    bool Next()
    {
        if (Failed())
            return false;
        const int rc = sqlite3_step(fStatement);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            fFailed = true;
        return false;
    }

    // Runs a statement that returns no rows; true when it completed.
    bool Run()
    {
        while (Next()) {
        }
        return !Failed();
    }

    QString Text(int column) const
    {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(fStatement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(fStatement, column));
    }
    const unsigned char *RawText(int column) const { return sqlite3_column_text(fStatement, column); }
    int Bytes(int column) const { return sqlite3_column_bytes(fStatement, column); }
    qint64 Integer(int column) const { return sqlite3_column_int64(fStatement, column); }
    // Whether the value's text is exactly "1". Integers are compared as
    // integers: asking for their text would make SQLite allocate a copy.
    bool IsTextOne(int column) const
    {
        if (sqlite3_column_type(fStatement, column) == SQLITE_INTEGER)
            return sqlite3_column_int64(fStatement, column) == 1;
        return QByteArrayView(RawText(column), Bytes(column)) == "1";
    }

private:
    int ParameterIndex(const char *name)
    {
        if (Failed())
            return 0;
        const int index = sqlite3_bind_parameter_index(fStatement, name);
        if (index == 0)
            fFailed = true;
        return index;
    }

    TStatementPtr fOwned;
    sqlite3_stmt *fStatement;
    bool *fInUse;
    bool fFailed = false;
};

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

// ---- Groups ---------------------------------------------------------------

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

bool TDBConnection::CreateGroup(const QString &Name)
{
    TStatement statement = Statement("insert into Groups (name) values(:name)");
    statement.Bind(":name", Name);
    return ExecQuietly(statement);
}

void TDBConnection::AddContactToGroup(qint64 GroupID, const QString &Displayname, const QString &PhoneNumber)
{
    TStatement statement = Statement("insert into Contacts (group_id, displayname, phone_number) "
                                     "values(:group_id, :displayname, :phone_number)");
    statement.Bind(":group_id", GroupID);
    statement.Bind(":displayname", Displayname);
    statement.Bind(":phone_number", PhoneNumber);
    ExecQuietly(statement);
}

void TDBConnection::AddContactToGroup(const QString &GroupName, const QString &Displayname, const QString &PhoneNumber)
{
    qint64 groupId = -1;
    {
        TStatement statement = Statement("select id from Groups where name=:group_name");
        statement.Bind(":group_name", GroupName);
        if (!statement.Next())
            return;
        groupId = statement.Integer(0);
    }
    AddContactToGroup(groupId, Displayname, PhoneNumber);
}

bool TDBConnection::AddContactsToGroup(const QString &GroupName, const QList<TDBContact> &Members)
{
    return InTransaction([&] {
        qint64 groupId = -1;
        {
            TStatement statement = Statement("select id from Groups where name=:group_name");
            statement.Bind(":group_name", GroupName);
            if (!statement.Next())
                return false;
            groupId = statement.Integer(0);
        }
        for (const TDBContact &member : Members) {
            TStatement statement = Statement("insert into Contacts (group_id, displayname, phone_number) "
                                             "values(:group_id, :displayname, :phone_number)");
            statement.Bind(":group_id", groupId);
            statement.Bind(":displayname", member.Dispalayname());
            statement.Bind(":phone_number", member.PhoneNumber());
            if (!ExecQuietly(statement))
                return false;
        }
        return true;
    });
}

void TDBConnection::ClearGroup(qint64 ID)
{
    TStatement statement = Statement("delete from Contacts where group_id=:group_id");
    statement.Bind(":group_id", ID);
    ExecQuietly(statement);
}

qint64 TDBConnection::FindGroupIdIgnoringCase(const QString &name)
{
    const QString wanted = AsciiLower(name);
    TStatement statement = Statement("select id, name from Groups");
    while (statement.Next()) {
        if (AsciiLower(statement.Text(1)) == wanted)
            return statement.Integer(0);
    }
    return -1;
}

void TDBConnection::ClearGroup(const QString &Name)
{
    const qint64 id = FindGroupIdIgnoringCase(Name);
    if (id != -1)
        ClearGroup(id);
}

void TDBConnection::DeleteGroup(qint64 ID)
{
    TStatement statement = Statement("delete from Groups where id=:id");
    statement.Bind(":id", ID);
    ExecQuietly(statement);
    ClearGroup(ID);
}

bool TDBConnection::DeleteGroup(const QString &Name)
{
    // The members of exactly the groups that go, so that no other group loses
    // its members and no member is left without its group.
    return InTransaction([&] {
        {
            TStatement statement =
                Statement("delete from Contacts where group_id in (select id from Groups where name=:group_name)");
            statement.Bind(":group_name", Name);
            if (!ExecQuietly(statement))
                return false;
        }
        TStatement statement = Statement("delete from Groups where name=:group_name");
        statement.Bind(":group_name", Name);
        return ExecQuietly(statement);
    });
}

void TDBConnection::DeleteContact(qint64 ID)
{
    TStatement statement = Statement("delete from Contacts where id=:id");
    statement.Bind(":id", ID);
    ExecQuietly(statement);
}

void TDBConnection::DeleteContact(const QString &PhoneNumber)
{
    TStatement statement = Statement("delete from Contacts where phone_number=:phone_number");
    statement.Bind(":phone_number", PhoneNumber);
    ExecQuietly(statement);
}

bool TDBConnection::DeleteContactFromGroup(const QString &GroupName, const QString &PhoneNumber)
{
    TStatement statement = Statement("delete from Contacts where phone_number=:phone_number "
                                     "and group_id in (select id from Groups where name=:group_name)");
    statement.Bind(":phone_number", PhoneNumber);
    statement.Bind(":group_name", GroupName);
    return ExecQuietly(statement);
}

bool TDBConnection::RenameGroup(const QString &OldName, const QString &NewName)
{
    TStatement statement = Statement("update Groups set name=:new_name where name=:old_name");
    statement.Bind(":new_name", NewName);
    statement.Bind(":old_name", OldName);
    return ExecQuietly(statement);
}

void TDBConnection::RenameGroup(qint64 ID, const QString &NewName)
{
    TStatement statement = Statement("update Groups set name=:new_name where id=:id");
    statement.Bind(":new_name", NewName);
    statement.Bind(":id", ID);
    ExecQuietly(statement);
}

QList<TDBContact> TDBConnection::ReadContacts(TStatement &statement)
{
    QList<TDBContact> contacts;
    while (statement.Next())
        contacts.append(TDBContact(statement.Text(0), statement.Text(1)));
    return contacts;
}

QList<TDBGroup> TDBConnection::GetGroups()
{
    QList<TDBGroup> groups;
    TStatement statement = Statement("select id, name from Groups");
    while (statement.Next()) {
        const qint64 id = statement.Integer(0);
        TStatement members = Statement("select Contacts.displayname, Contacts.phone_number from Contacts "
                                       "left join Groups where Groups.id=Contacts.group_id and Groups.id=:group_id");
        members.Bind(":group_id", id);
        QList<TDBContact> contacts = ReadContacts(members);
        if (members.Failed())
            break;
        groups.append(TDBGroup(statement.Text(1), QString::number(id), std::move(contacts)));
    }
    return groups;
}

QStringList TDBConnection::GetNamesOfGroups()
{
    QStringList names;
    TStatement statement = Statement("select name from Groups");
    while (statement.Next())
        names.append(statement.Text(0));
    return names;
}

QList<TDBContact> TDBConnection::GetGroupContacts(qint64 ID)
{
    TStatement statement = Statement("select displayname, phone_number from Contacts where group_id=:group_id");
    statement.Bind(":group_id", ID);
    return ReadContacts(statement);
}

QList<TDBContact> TDBConnection::GetGroupContacts(const QString &Name)
{
    TStatement statement = Statement("select Contacts.displayname, Contacts.phone_number from Contacts "
                                     "left join Groups where Groups.id=Contacts.group_id and Groups.name=:group_name");
    statement.Bind(":group_name", Name);
    return ReadContacts(statement);
}

bool TDBConnection::IsGroupExist(const QString &Name)
{
    return FindGroupIdIgnoringCase(Name) != -1;
}

bool TDBConnection::IsContactExistInGroup(const QString &GroupName, const QString &PhoneNumber)
{
    TStatement statement =
        Statement("select Contacts.id from Contacts left join Groups where Groups.id=Contacts.group_id "
                  "and Contacts.phone_number=:phone_number and Groups.Name=:group_name");
    statement.Bind(":phone_number", PhoneNumber);
    statement.Bind(":group_name", GroupName);
    return statement.Next();
}

// ---- History --------------------------------------------------------------

QString TDBConnection::NewSmsGuid()
{
    const QUuid guid = QUuid::createUuid();
    return guid.isNull() ? QString() : guid.toString(QUuid::WithBraces).toUpper();
}

qint64 TDBConnection::SaveHistory(const QString &text, const QString &recipients, bool withDeliveryReport,
                                  QString &smsGUID)
{
    smsGUID = NewSmsGuid();

    QDateTime now = fClock ? fClock() : QDateTime();
    if (!now.isValid())
        now = QDateTime::currentDateTimeUtc();

    // Pending, not the column's default: a send cut short must not read as sent.
    TStatement statement =
        Statement("insert into History (sms_text, recipients, with_delivery_report, date_time, guid, send_state) "
                  "values(:sms_text, :recipients, :with_delivery_report, :date_time, :guid, 'pending')");
    statement.Bind(":sms_text", text);
    statement.Bind(":recipients", recipients);
    statement.Bind(":with_delivery_report", qint64(withDeliveryReport ? 1 : 0));
    statement.Bind(":date_time", UtcStampText(now));
    statement.Bind(":guid", smsGUID);
    if (!ExecQuietly(statement))
        return -1;
    return sqlite3_last_insert_rowid(fDatabase.get());
}

bool TDBConnection::SetHistoryState(qint64 id, TDBSms::TState state, const QString &failureReason)
{
    TStatement statement =
        Statement("update History set send_state=:send_state, failure_reason=:failure_reason where id=:id");
    statement.Bind(":send_state", StateText(state));
    statement.Bind(":failure_reason", state == TDBSms::TState::Failed ? failureReason : QString());
    statement.Bind(":id", id);
    return ExecQuietly(statement) && sqlite3_changes(fDatabase.get()) == 1;
}

bool TDBConnection::DiscardPendingHistory(qint64 id)
{
    TStatement statement = Statement("delete from History where id=:id and send_state='pending'");
    statement.Bind(":id", id);
    return ExecQuietly(statement) && sqlite3_changes(fDatabase.get()) == 1;
}

QList<TDBSms> TDBConnection::GetHistoryForPeriod(const QDate &periodBegin, const QDate &periodEnd)
{
    QList<TDBSms> rows;
    if (!periodBegin.isValid() || !periodEnd.isValid())
        return rows;

    // Stamps are UTC; the period is in local days. Comparing the stored texts
    // with UTC texts of the local day starts keeps a message sent near
    // midnight on the day the user saw.
    TStatement statement =
        Statement("select id, sms_text, recipients, date_time, with_delivery_report, guid, send_state, "
                  "failure_reason from History "
                  "where date_time >= :period_begin and date_time < :period_end order by date_time DESC");
    statement.Bind(":period_begin", UtcStampText(periodBegin.startOfDay()));
    statement.Bind(":period_end", UtcStampText(periodEnd.startOfDay()));
    TLocalClock localClock;
    while (statement.Next()) {
        rows.emplaceBack(statement.Integer(0), statement.Text(1), statement.Text(2),
                         localClock.FromUtcStamp(statement.RawText(3), statement.Bytes(3)), statement.IsTextOne(4),
                         statement.Text(5), StateFromText(QByteArrayView(statement.RawText(6), statement.Bytes(6))),
                         statement.Text(7));
    }
    return rows;
}

// ---- Phone-field priorities -------------------------------------------------

qint64 TDBConnection::FindPhoneBookId(const QString &bookName)
{
    if (bookName.isEmpty())
        return -1;
    TStatement statement = Statement("select id from GWPhoneBooks where name=:book_name");
    statement.Bind(":book_name", bookName);
    return statement.Next() ? statement.Integer(0) : -1;
}

qint64 TDBConnection::FindUserId(const QString &userEmail)
{
    if (userEmail.isEmpty())
        return -1;
    TStatement statement = Statement("select id from GWUsers where email=:user_email");
    statement.Bind(":user_email", userEmail);
    return statement.Next() ? statement.Integer(0) : -1;
}

QList<qint32> TDBConnection::GetPhonePriorities(const QString &bookName, const QString &userEmail)
{
    QString book = bookName;
    QString email = userEmail;
    // This user in this book, then any user in this book, then the defaults
    // (book -1, user -1); at most three rounds, since each drops a key.
    for (;;) {
        const qint64 userId = FindUserId(email);
        const qint64 bookId = FindPhoneBookId(book);

        QList<qint32> fields;
        {
            TStatement statement = Statement("select priority, field_id from GWFieldPriorities "
                                             "where book_id=:book_id and user_id=:user_id order by priority ASC");
            statement.Bind(":book_id", bookId);
            statement.Bind(":user_id", userId);
            while (statement.Next())
                fields.append(qint32(statement.Integer(1)));
        }
        if (!fields.isEmpty())
            return fields;
        if (bookId == -1 && userId == -1)
            return fields; // not even the defaults exist
        if (userId == -1)
            book.clear();
        email.clear();
    }
}

bool TDBConnection::IsPhoneField(qint32 fieldID)
{
    TStatement statement = Statement("select id from GWPhoneFields where id=:fieldID");
    statement.Bind(":fieldID", qint64(fieldID));
    return statement.Next();
}

bool TDBConnection::SavePhonePrioritiesForBook(const QString &bookName, const QList<qint32> &priorities)
{
    if (bookName.isEmpty())
        return false;

    qint64 bookId = FindPhoneBookId(bookName);
    if (bookId == -1) {
        TStatement statement = Statement("insert into GWPhoneBooks (name) values(:book_name)");
        statement.Bind(":book_name", bookName);
        ExecQuietly(statement);
        bookId = FindPhoneBookId(bookName);
        if (bookId == -1)
            return false;
    } else {
        TStatement statement = Statement("delete from GWFieldPriorities where book_id=:book_id and user_id=-1");
        statement.Bind(":book_id", bookId);
        ExecQuietly(statement);
    }

    qint64 priority = 1;
    for (const qint32 fieldId : priorities) {
        TStatement statement = Statement("insert into GWFieldPriorities (book_id, field_id, user_id, priority) "
                                         "values(:book_id, :field_id, -1, :priority)");
        statement.Bind(":book_id", bookId);
        statement.Bind(":field_id", qint64(fieldId));
        statement.Bind(":priority", priority++);
        ExecQuietly(statement);
    }
    return true;
}
