// TDBConnection: the local groups and their members.
#include "store/DBConnection.h"

#include "store/DBStatement.h"

namespace {

// Lower-cases ASCII letters only, as SQLite's own lower() does, so that
// group names differing in other letters stay distinct.
QString AsciiLower(QString text)
{
    // Each UTF-16 unit of the copy is checked, and only 'A' to 'Z' move down by the fixed distance
    // to lower case, so "ÄBC" becomes "Äbc" and does not collide with "äbc".
    for (QChar &c : text) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return text;
}

} // namespace

// The result is what ExecQuietly reports for the insert, so false means the row was not stored and
// Groups is left as it was.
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

// The name must match exactly; when several groups share it, the first row the select yields
// receives the contact.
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
    // The block has already ended the lookup statement, so the insert helper starts with no other
    // statement of this object still stepping.
    AddContactToGroup(groupId, Displayname, PhoneNumber);
}

// Any false from the lambda rolls the whole batch back: if the third member's insert fails, the
// first two go too. An existing group with an empty Members list commits and returns true.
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

// Only the member rows go; the group row stays and can take new members.
void TDBConnection::ClearGroup(qint64 ID)
{
    TStatement statement = Statement("delete from Contacts where group_id=:group_id");
    statement.Bind(":group_id", ID);
    ExecQuietly(statement);
}

// The match is made in C++ by scanning every group and lower-casing both sides with AsciiLower.
// "Team" finds a stored "TEAM"; the first match in table order wins. -1 means no match, and also a
// failed query.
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

// The group row and then its members are removed by two statements, each with its error swallowed.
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
        // This runs only after the members were removed, so it deletes exactly the ids the
        // subquery above selected.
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

// Every group loses this number, compared as exact text.
void TDBConnection::DeleteContact(const QString &PhoneNumber)
{
    TStatement statement = Statement("delete from Contacts where phone_number=:phone_number");
    statement.Bind(":phone_number", PhoneNumber);
    ExecQuietly(statement);
}

// True whenever the statement ran, even if no row matched, since only ExecQuietly's result is
// checked.
bool TDBConnection::DeleteContactFromGroup(const QString &GroupName, const QString &PhoneNumber)
{
    TStatement statement = Statement("delete from Contacts where phone_number=:phone_number "
                                     "and group_id in (select id from Groups where name=:group_name)");
    statement.Bind(":phone_number", PhoneNumber);
    statement.Bind(":group_name", GroupName);
    return ExecQuietly(statement);
}

// Every group named exactly OldName is renamed; the result is true when the update ran, even if
// nothing matched.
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

// Column 0 is taken as the display name and column 1 as the number, so each query passed here must
// select them in that order.
QList<TDBContact> TDBConnection::ReadContacts(TStatement &statement)
{
    QList<TDBContact> contacts;
    while (statement.Next())
        contacts.append(TDBContact(statement.Text(0), statement.Text(1)));
    return contacts;
}

// While the outer select is still stepping, each group gets its own members query. The id is
// handed to TDBGroup as decimal text, so group 12 gets "12".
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
        // If a members query fails, the loop stops and returns the groups gathered so far, so no
        // group is listed with a partial member list.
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

// The members are matched by id alone, with no join, so a group id with no row in Groups still
// returns its orphaned members.
QList<TDBContact> TDBConnection::GetGroupContacts(qint64 ID)
{
    TStatement statement = Statement("select displayname, phone_number from Contacts where group_id=:group_id");
    statement.Bind(":group_id", ID);
    return ReadContacts(statement);
}

// The join returns the members of every group whose name matches exactly, merged into one list.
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
    // A first row means at least one member matches both the number and the exact, case-sensitive
    // group name, unlike IsGroupExist.
    return statement.Next();
}
