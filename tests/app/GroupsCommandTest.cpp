// "pagora-cli groups" on a private store: each command's output and exit code,
// the editor's name rules, and changes that leave the store as it was when
// they fail.

#include "app/GroupsCommand.h"
#include "registry/Registry.h"
#include "settings/ApplicationSettings.h"
#include "store/DBConnection.h"
#include "support/TempSettingsStore.h"

#include <QDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

// Failures show the text, not its code units.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Exit code of one run and all it wrote to standard output and standard error.
struct Outcome
{
    int code;
    QString out;
    QString err;
};

using Members = QList<std::pair<QString, QString>>;

class GroupsCommand : public ::testing::Test
{
protected:
    // Seeds Field team (Ann, Bob) and an empty Office in that order, which is the order "list" is
    // expected to print; a failed ASSERT here stops the test before its body runs.
    void SetUp() override
    {
        TDBConnection store(TApplicationSettings::GetDbPath());
        ASSERT_TRUE(store.CreateGroup(u"Field team"_s));
        ASSERT_TRUE(store.AddContactsToGroup(
            u"Field team"_s, {TDBContact(u"Ann"_s, u"0171 111"_s), TDBContact(u"Bob"_s, u"+49 172 222"_s)}));
        ASSERT_TRUE(store.CreateGroup(u"Office"_s));
    }

    // Both streams write into strings, so output can be compared exactly.
    static Outcome Run(const QStringList &arguments)
    {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const int code = RunGroupsCommand(arguments, outStream, errStream);
        return {code, out, err};
    }

    // A fresh connection per call reads what the command stored, in stored order; Stored below
    // does the same for members.
    static QStringList Names() { return TDBConnection(TApplicationSettings::GetDbPath()).GetNamesOfGroups(); }

    static Members Stored(const QString &group)
    {
        Members members;
        for (const TDBContact &member : TDBConnection(TApplicationSettings::GetDbPath()).GetGroupContacts(group))
            members.append({member.Dispalayname(), member.PhoneNumber()});
        return members;
    }

    // Reaches the database file through the sqlite3 C API, bypassing TDBConnection; sqlite3_exec
    // runs each statement of the string in turn, and an ASSERT failing here returns from this
    // helper only.
    static void RawExec(const char *sql)
    {
        sqlite3 *raw = nullptr;
        ASSERT_EQ(sqlite3_open(TApplicationSettings::GetDbPath().toUtf8().constData(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }

    // Built before SetUp runs and destroyed after the test; the last test places a folder under
    // its Root().
    TempSettingsStore fStore;
};

} // namespace

// Names match regardless of case, members print as name, tab, number, an empty group prints
// nothing and an unknown name exits with 2; missing or extra arguments and an unknown command also
// exit with 2 and print usage.
TEST_F(GroupsCommand, ListsAndShowsGroupsFoundAsSendingFindsThem)
{
    const struct
    {
        QStringList arguments;
        int code;
        QString out;
        QString err;
    } cases[] = {
        {{u"list"_s}, 0, u"Field team\nOffice\n"_s, {}},
        {{u"show"_s, u"FIELD team"_s}, 0, u"Ann\t0171 111\nBob\t+49 172 222\n"_s, {}},
        {{u"show"_s, u"Office"_s}, 0, {}, {}},
        {{u"show"_s, u"Feld team"_s}, 2, {}, u"There is no group \"Feld team\".\n"_s},
        {{}, 2, {}, u"Usage: pagora-cli groups list\n"_s},
        {{u"list"_s, u"extra"_s}, 2, {}, u"Usage: pagora-cli groups list\n"_s},
        {{u"add"_s, u"Office"_s}, 2, {}, u"Usage: pagora-cli groups list\n"_s},
        {{u"rename"_s, u"Office"_s}, 2, {}, u"Usage: pagora-cli groups list\n"_s},
        {{u"purge"_s, u"Office"_s}, 2, {}, u"Usage: pagora-cli groups list\n"_s},
    };
    for (const auto &c : cases) {
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.code, c.code) << qPrintable(c.arguments.join(u' '));
        EXPECT_EQ(outcome.out, c.out) << qPrintable(c.arguments.join(u' '));
        // Standard error is compared by its start, since usage text runs past its first line; an
        // empty expectation requires no error text at all.
        EXPECT_TRUE(c.err.isEmpty() ? outcome.err.isEmpty() : outcome.err.startsWith(c.err)) << qPrintable(outcome.err);
    }
    EXPECT_TRUE(Run({u"--help"_s}).out.contains(u"groups remove NAME ENTRY..."_s));
}

// Each change with its message and exit code; refused ones change nothing.
TEST_F(GroupsCommand, ChangesFollowTheEditorsRules)
{
    // Created names lose surrounding spaces and go after the existing groups, and a rename keeps
    // the group's place. Clashes are found regardless of case and reported with the name as typed,
    // even against the group being renamed, while renaming to the identical name succeeds and
    // changes nothing.
    const struct
    {
        QStringList arguments;
        int code;
        QString err;
        QStringList names; // the groups afterwards
    } cases[] = {
        {{u"create"_s, u"  Drivers "_s}, 0, {}, {u"Field team"_s, u"Office"_s, u"Drivers"_s}},
        {{u"create"_s, u"office"_s}, 2, u"office group already exists.\n"_s, {u"Field team"_s, u"Office"_s}},
        {{u"create"_s, u"  "_s}, 2, u"A group needs a name.\n"_s, {u"Field team"_s, u"Office"_s}},
        {{u"rename"_s, u"office"_s, u"Back office"_s}, 0, {}, {u"Field team"_s, u"Back office"_s}},
        {{u"rename"_s, u"Office"_s, u"Office"_s}, 0, {}, {u"Field team"_s, u"Office"_s}},
        {{u"rename"_s, u"Office"_s, u"FIELD TEAM"_s},
         2,
         u"FIELD TEAM group already exists.\n"_s,
         {u"Field team"_s, u"Office"_s}},
        {{u"rename"_s, u"Office"_s, u"OFFICE"_s},
         2,
         u"OFFICE group already exists.\n"_s,
         {u"Field team"_s, u"Office"_s}},
        {{u"rename"_s, u"Depot"_s, u"Store"_s}, 2, u"There is no group \"Depot\".\n"_s, {u"Field team"_s, u"Office"_s}},
        {{u"delete"_s, u"field team"_s}, 0, {}, {u"Office"_s}},
        {{u"delete"_s, u"Depot"_s}, 2, u"There is no group \"Depot\".\n"_s, {u"Field team"_s, u"Office"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.err, c.err);
        // No case here prints to standard output.
        EXPECT_EQ(outcome.out, QString());
        EXPECT_EQ(Names(), c.names);
        // Back to the two groups of the fixture.
        TDBConnection store(TApplicationSettings::GetDbPath());
        // Deleting all groups and recreating the two in order restores the state each case's
        // expected list assumes; the return values are not checked.
        for (const QString &name : store.GetNamesOfGroups())
            store.DeleteGroup(name);
        store.CreateGroup(u"Field team"_s);
        store.AddContactsToGroup(u"Field team"_s,
                                 {TDBContact(u"Ann"_s, u"0171 111"_s), TDBContact(u"Bob"_s, u"+49 172 222"_s)});
        store.CreateGroup(u"Office"_s);
    }

    // The members go with their group; the last group deleted leaves an
    // empty "Default", as the editor shows it.
    EXPECT_EQ(Run({u"delete"_s, u"Field team"_s}).code, 0);
    EXPECT_EQ(Stored(u"Field team"_s), Members());
    EXPECT_EQ(Run({u"delete"_s, u"Office"_s}).code, 0);
    EXPECT_EQ(Names(), QStringList{u"Default"_s});
    // Deleting the lone "Default" still exits with 0, and a "Default" remains.
    EXPECT_EQ(Run({u"delete"_s, u"Default"_s}).code, 0);
    EXPECT_EQ(Names(), QStringList{u"Default"_s});
}

// Entries as the To box takes them, checked as for sending; numbers already
// in the group (by their digits) are named and left out.
TEST_F(GroupsCommand, AddsEntriesCheckedAsForSending)
{
    // ';' splits one argument into entries; "Name <number>" stores both parts, a bare number gets
    // an empty name, and numbers keep their spaces, dashes, plus and parentheses.
    const Outcome added = Run({u"add"_s, u"office"_s, u"Cy <0173 333>; 0174-444"_s, u"Di <+49 (175) 5>"_s});
    EXPECT_EQ(added.code, 0) << qPrintable(added.err);
    EXPECT_EQ(added.err, QString());
    EXPECT_EQ(Stored(u"Office"_s),
              (Members{{u"Cy"_s, u"0173 333"_s}, {QString(), u"0174-444"_s}, {u"Di"_s, u"+49 (175) 5"_s}}));

    // Duplicates are judged by digits: "0173/333" gives 0173333 like "0173 333", and "01766"
    // matches "0176 6", added earlier in this same call. Skipped numbers are listed as typed, the
    // exit code stays 0, and only "0176 6" is added, making 4.
    const Outcome again = Run({u"add"_s, u"Office"_s, u"Cy again <0173/333>"_s, u"0176 6"_s, u"01766"_s});
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(again.err, u"The following phone numbers are already in the phone number list: \n0173/333\n01766\n"_s);
    EXPECT_EQ(Stored(u"Office"_s).size(), 4);
    EXPECT_EQ(Stored(u"Office"_s).last(), std::make_pair(QString(), u"0176 6"_s));

    // One wrong entry: nothing of the call is added.
    const Outcome wrong = Run({u"add"_s, u"Field team"_s, u"0177 7"_s, u"Eve <12a4>"_s, u"Fay <0178"_s});
    EXPECT_EQ(wrong.code, 2);
    EXPECT_EQ(wrong.err, u"Phone number list contains wrong phone number(s) (only numerals are allowed): \n"
                         u"\"Eve <12a4>\"\n\"Fay <0178\"\n"_s);
    EXPECT_EQ(Run({u"add"_s, u"Depot"_s, u"0177 7"_s}).code, 2);
    EXPECT_EQ(Stored(u"Field team"_s), (Members{{u"Ann"_s, u"0171 111"_s}, {u"Bob"_s, u"+49 172 222"_s}}));
}

TEST_F(GroupsCommand, RemovesMembersByTheirNumbersDigits)
{
    // The entry's name is ignored, and "0049 172 222" finds "+49 172 222", so a leading 00 and a
    // plus count as the same.
    const Outcome removed = Run({u"remove"_s, u"Field team"_s, u"Someone <0049 172 222>"_s});
    EXPECT_EQ(removed.code, 0) << qPrintable(removed.err);
    EXPECT_EQ(Stored(u"Field team"_s), (Members{{u"Ann"_s, u"0171 111"_s}}));

    // An entry that is no member: nothing of the call is removed.
    const Outcome missing = Run({u"remove"_s, u"Field team"_s, u"0171111"_s, u"0999"_s});
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.err, u"\"0999\" is not in the group \"Field team\".\n"_s);
    EXPECT_EQ(Stored(u"Field team"_s), (Members{{u"Ann"_s, u"0171 111"_s}}));
}

// A store that refuses part of a change keeps none of it: exit code 1.
TEST_F(GroupsCommand, AStoreFailureLeavesTheGroupAsItWas)
{
    // The triggers make the database refuse what the command accepts: inserting a contact numbered
    // 0999 and deleting the group row named Office. The add fails on its second entry, so finding
    // only Ann and Bob afterwards shows the first insert was undone.
    RawExec("CREATE TRIGGER NoNines BEFORE INSERT ON Contacts WHEN NEW.phone_number = '0999' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
            "CREATE TRIGGER KeepOffice BEFORE DELETE ON Groups WHEN OLD.name = 'Office' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const QString message = u"The local database did not take the change; the group is as it was.\n"_s;
    // Exit code 1 marks a store failure, against 2 for refused input.
    const Outcome add = Run({u"add"_s, u"Field team"_s, u"0177 7"_s, u"0999"_s});
    EXPECT_EQ(add.code, 1);
    EXPECT_EQ(add.err, message);
    EXPECT_EQ(Stored(u"Field team"_s), (Members{{u"Ann"_s, u"0171 111"_s}, {u"Bob"_s, u"+49 172 222"_s}}));

    // The last group cannot go: it stays, and no "Default" comes beside it.
    ASSERT_EQ(Run({u"delete"_s, u"Field team"_s}).code, 0);
    // Office is the last group, so deleting it would bring a Default; with the delete refused, no
    // Default appears either.
    const Outcome last = Run({u"delete"_s, u"Office"_s});
    EXPECT_EQ(last.code, 1);
    EXPECT_EQ(Names(), QStringList{u"Office"_s});

    // A store that cannot be opened at all.
    const QString blocked = fStore.Root() + u"/blocked-db"_s;
    // dbPath now names a directory, not a database file, so even "list" fails with 1.
    QDir().mkpath(blocked);
    ASSERT_TRUE(
        WriteRegistryString(RegistryRoot::CurrentUser, TApplicationSettings::SettingsKey, u"dbPath"_s, blocked));
    const Outcome unopened = Run({u"list"_s});
    EXPECT_EQ(unopened.code, 1);
    EXPECT_FALSE(unopened.err.isEmpty());
}
