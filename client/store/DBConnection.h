#pragma once

#include "store/DBContact.h"
#include "store/DBGroup.h"
#include "store/DBSms.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// The per-user local store: local groups, the history of sent SMS requests and
// the phone-field priorities of the address books, in one SQLite file.
//
// Only opening can fail loudly. Every other operation swallows its errors:
// changes then leave the file as it was, queries give what they gathered (an
// empty list, false, -1), so a damaged or locked file never stops a send.
// An object is used by one thread at a time; several objects (or processes)
// may share a file.
class TDBConnection
{
public:
    // Supplies "now" for history stamps; tests pass a fixed moment.
    using TClock = std::function<QDateTime()>;

    // How long a statement waits for another connection's write to finish.
    static constexpr int BusyTimeoutMs = 5000;

    // Where the file lies decides its journal: a local file system gets the
    // write-ahead log (one sync per committed write), a network one the
    // classic rollback journal, since the log's shared-memory index does not
    // work across machines. Detect asks the file system at open.
    enum class TFileSystem { Detect, Local, Network };

    // Opens (creating when missing) the database at DBPath and brings its
    // schema up to date. Throws Exception "Failed to open database ..." when
    // SQLite cannot open or create the file, TDamagedStore when the file is
    // there but cannot be read as a store (left untouched then).
    explicit TDBConnection(const QString &DBPath, TClock clock = {}, TFileSystem fileSystem = TFileSystem::Detect);
    ~TDBConnection();
    TDBConnection(const TDBConnection &) = delete;
    TDBConnection &operator=(const TDBConnection &) = delete;

    // Groups. Names are kept as typed; lookups by name are exact except
    // IsGroupExist and ClearGroup by name, which ignore ASCII letter case.
    // The writes that return bool say whether the change reached the file;
    // each is one transaction, so false leaves the groups as they were.
    bool CreateGroup(const QString &Name);
    void AddContactToGroup(qint64 GroupID, const QString &Displayname, const QString &PhoneNumber);
    // Does nothing when no group has exactly that name.
    void AddContactToGroup(const QString &GroupName, const QString &Displayname, const QString &PhoneNumber);
    // Adds every member to the group named exactly GroupName, all or none;
    // false (nothing added) when there is no such group.
    bool AddContactsToGroup(const QString &GroupName, const QList<TDBContact> &Members);
    void ClearGroup(qint64 ID);
    void ClearGroup(const QString &Name);
    void DeleteGroup(qint64 ID);
    // Removes the members of the group(s) named exactly Name, then the groups.
    bool DeleteGroup(const QString &Name);
    void DeleteContact(qint64 ID);
    // Removes the number from every group that holds it.
    void DeleteContact(const QString &PhoneNumber);
    // Removes the number from the group named exactly GroupName only.
    bool DeleteContactFromGroup(const QString &GroupName, const QString &PhoneNumber);
    bool RenameGroup(const QString &OldName, const QString &NewName);
    void RenameGroup(qint64 ID, const QString &NewName);

    // Groups in the table's order, each with its members.
    QList<TDBGroup> GetGroups();
    QStringList GetNamesOfGroups();
    QList<TDBContact> GetGroupContacts(qint64 ID);
    QList<TDBContact> GetGroupContacts(const QString &Name);
    bool IsGroupExist(const QString &Name);
    bool IsContactExistInGroup(const QString &GroupName, const QString &PhoneNumber);

    // Runs `work` in one transaction (or in the caller's, when one is open);
    // commits when it returns true, rolls back otherwise, so that a check and
    // the changes it allows, or several changes, are one. The writes above
    // join it.
    bool InTransaction(const std::function<bool()> &work);

    // History. Stores one request about to be sent, stamped with the current
    // UTC time and a new GUID in braced upper-case form ("{8-4-4-4-12}", 38
    // characters), which is returned in smsGUID (empty if none could be made)
    // whether or not the row was saved. The row is Pending until
    // SetHistoryState records the provider's answer. Returns the new row id,
    // or -1 when the insert failed.
    // `scheduledFor` (invalid: at once) and `onHold` are what the request asks
    // of the gateway.
    qint64 SaveHistory(const QString &text, const QString &recipients, bool withDeliveryReport, QString &smsGUID,
                       const QDateTime &scheduledFor = {}, bool onHold = false);
    // Records what became of the send of row `id` (Sent or Failed, with the
    // reason the user was told); false when it did not reach the file.
    bool SetHistoryState(qint64 id, TDBSms::TState state, const QString &failureReason = {});
    // Removes row `id` while it is still Pending: its send was given up before
    // any request went. False when nothing was removed.
    bool DiscardPendingHistory(qint64 id);
    // A new request identifier in that form; empty if none could be made.
    static QString NewSmsGuid();
    // Rows saved from the start of the local day periodBegin up to, but not
    // including, the start of the local day periodEnd; newest first. The
    // journal passes its "to" date plus one day as periodEnd.
    QList<TDBSms> GetHistoryForPeriod(const QDate &periodBegin, const QDate &periodEnd);
    // The sent rows that asked for a send time or a hold, of any age, newest
    // first.
    QList<TDBSms> GetScheduledHistory();
    // Row `id`; nothing when there is none (or the store cannot be read).
    std::optional<TDBSms> GetHistoryRow(qint64 id);
    // A command on scheduled SMS was accepted for row `id`: records its fixed
    // name ("release", "hold", "delete", "move") and the current time, and
    // what the gateway now keeps of the SMS (`scheduledFor` invalid: no send
    // time). False when it did not reach the file.
    bool NoteScheduledCommand(qint64 id, const QString &command, const QDateTime &scheduledFor, bool onHold);

    // Phone-field priorities (field ids are the MAPI tags of the phone kinds).
    // The order for this user in this book, else for any user in this book,
    // else the defaults; empty when not even the defaults exist.
    QList<qint32> GetPhonePriorities(const QString &bookName, const QString &userEmail);
    bool IsPhoneField(qint32 fieldID);
    // Replaces the book's any-user order; false when bookName is empty or the
    // book cannot be recorded.
    bool SavePhonePrioritiesForBook(const QString &bookName, const QList<qint32> &priorities);

private:
    class TStatement;
    struct TDatabaseCloser
    {
        void operator()(sqlite3 *db) const noexcept;
    };
    struct TStatementFinalizer
    {
        void operator()(sqlite3_stmt *statement) const noexcept;
    };
    using TStatementPtr = std::unique_ptr<sqlite3_stmt, TStatementFinalizer>;
    struct TPreparedStatement
    {
        TStatementPtr statement;
        bool inUse = false; // a nested use of the same text gets its own copy
    };

    void SetUpJournal(const QString &DBPath, TFileSystem fileSystem);
    void SetUpSchema();
    bool TableExists(const char *lowerName);
    bool ColumnExists(const char *lowerTable, const char *lowerColumn);
    void SeedDefaultPriorities();

    TStatement Statement(std::string_view sql);
    // Runs a statement, swallowing any error; true when it completed.
    bool ExecQuietly(TStatement &statement);
    qint64 FindPhoneBookId(const QString &bookName);
    qint64 FindUserId(const QString &userEmail);
    qint64 FindGroupIdIgnoringCase(const QString &name);
    QList<TDBContact> ReadContacts(TStatement &statement);
    QList<TDBSms> ReadHistory(TStatement &statement);

    std::unique_ptr<sqlite3, TDatabaseCloser> fDatabase;
    // Prepared once per statement text; destroyed before the database closes.
    std::map<std::string_view, TPreparedStatement, std::less<>> fStatements;
    TClock fClock;
};
