#pragma once

#include "store/DBConnection.h"

#include <QByteArrayView>
#include <QString>

#include <sqlite3.h>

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
