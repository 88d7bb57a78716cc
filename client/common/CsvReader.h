#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Reads character-separated values as TCsvWriter writes them and as people
// write them by hand. A field that starts with a double quote runs to the
// next lone double quote: separators and line breaks inside it belong to the
// field and a doubled quote stands for one; what follows the closing quote up
// to the separator is kept as it stands. Blanks never split and are kept.
// Records end with CR LF, LF or CR; blank lines are no records. A separator
// at the end of a line gives a last, empty field.
class TCsvReader
{
public:
    explicit TCsvReader(QStringView text, QChar separator = u',') : fText(text), fSeparator(separator) {}

    // The next record into `fields`; false at the end of the text.
    bool ReadRecord(QStringList &fields);
    // The line the last record started on, from 1.
    int RecordLine() const { return fRecordLine; }

    // Every record of `text`.
    static QList<QStringList> ReadAll(QStringView text, QChar separator = u',');

private:
    QStringView fText;
    QChar fSeparator;
    qsizetype fPos = 0;
    int fLine = 1;
    int fRecordLine = 0;
};
