// TDBConnection: the phone-field priorities of the address books.
#include "store/DBConnection.h"

#include "store/DBStatement.h"

// Returns the row id, or -1 when the name is absent or the lookup fails, since Next is false in
// both cases.
qint64 TDBConnection::FindPhoneBookId(const QString &bookName)
{
    // An empty name gives -1 without a query; GetPhonePriorities relies on this, because clearing
    // a key there turns it into the -1 that marks book-wide or default rows.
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

// Trace: the user has id 4 and the book id 5; rows are looked up for (5, 4), then (5, -1), then
// (-1, -1).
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
            // The inner block ends this use of the statement, so it is reset and its read lock
            // dropped before the next round's lookups.
            TStatement statement = Statement("select priority, field_id from GWFieldPriorities "
                                             "where book_id=:book_id and user_id=:user_id order by priority ASC");
            statement.Bind(":book_id", bookId);
            statement.Bind(":user_id", userId);
            // Column 1 is the field id; the priority column serves only the ordering.
            while (statement.Next())
                fields.append(qint32(statement.Integer(1)));
        }
        if (!fields.isEmpty())
            return fields;
        if (bookId == -1 && userId == -1)
            return fields; // not even the defaults exist
        // A missing user means this round already asked for any user of the book, so the book is
        // dropped as well: an unknown email with book 5 asks (5, -1) and then (-1, -1).
        if (userId == -1)
            book.clear();
        email.clear();
    }
}

// False both when no such field exists and when the query fails.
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

    // Rows for a new book are inserted directly; an existing book first loses its book-wide rows,
    // while per-user rows stay.
    qint64 bookId = FindPhoneBookId(bookName);
    if (bookId == -1) {
        TStatement statement = Statement("insert into GWPhoneBooks (name) values(:book_name)");
        statement.Bind(":book_name", bookName);
        ExecQuietly(statement);
        // The insert's result is not checked; looking the name up again is what tells whether the
        // book now exists.
        bookId = FindPhoneBookId(bookName);
        if (bookId == -1)
            return false;
    } else {
        TStatement statement = Statement("delete from GWFieldPriorities where book_id=:book_id and user_id=-1");
        statement.Bind(":book_id", bookId);
        ExecQuietly(statement);
    }

    // Priorities are numbered from 1 in list order: {7, 3} gives field 7 priority 1 and field 3
    // priority 2.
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
