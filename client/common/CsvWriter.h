#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes comma-separated values: one record a line, lines ended by CR LF.
// A field holding the separator, a double quote, CR or LF is enclosed in
// double quotes with its inner quotes doubled; other fields stand as they
// are, so a reader that splits plain lines still reads simple files.
// The text is collected in memory and handed out as UTF-8.
class TCsvWriter
{
public:
    enum class TQuoting {
        WhereNeeded,
        // Also fields with blanks or control characters, so that readers
        // which trim or split at blanks get them whole.
        BlanksAndControls,
    };

    explicit TCsvWriter(QChar separator = u',', TQuoting quoting = TQuoting::WhereNeeded)
        : fSeparator(separator), fQuoting(quoting)
    {
    }

    // A record of a single empty field is written as "" so that it is not a blank line.
    void WriteRecord(const QStringList &fields);

    // The records so far; UTF-8 without a byte-order mark.
    const QString &Text() const { return fText; }
    QByteArray ToUtf8() const { return fText.toUtf8(); }

    // One field as it is written with this separator.
    static QString Field(const QString &field, QChar separator = u',', TQuoting quoting = TQuoting::WhereNeeded);

private:
    QChar fSeparator;
    TQuoting fQuoting;
    QString fText;
};
