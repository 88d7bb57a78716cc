#include "common/CsvReader.h"

bool TCsvReader::ReadRecord(QStringList &fields)
{
    fields.clear();
    const qsizetype size = fText.size();
    // Plain code units: the loop stays cheap in unoptimised builds too.
    const char16_t *data = fText.utf16();
    const char16_t separator = fSeparator.unicode();

    // Blank lines carry no record.
    while (fPos < size && (data[fPos] == u'\r' || data[fPos] == u'\n')) {
        if (data[fPos] == u'\n' || fPos + 1 >= size || data[fPos + 1] != u'\n')
            ++fLine;
        ++fPos;
    }
    if (fPos >= size)
        return false;
    fRecordLine = fLine;

    for (;;) {
        QString field;
        if (data[fPos] == u'"') {
            // Quoted: runs to the next quote that is not doubled.
            ++fPos;
            qsizetype start = fPos;
            for (;;) {
                if (fPos >= size) {
                    field += fText.sliced(start, fPos - start);
                    break;
                }
                const char16_t c = data[fPos];
                if (c == u'"') {
                    field += fText.sliced(start, fPos - start);
                    ++fPos;
                    if (fPos < size && data[fPos] == u'"') {
                        field += u'"';
                        start = ++fPos;
                        continue;
                    }
                    break;
                }
                if (c == u'\n' || (c == u'\r' && (fPos + 1 >= size || data[fPos + 1] != u'\n')))
                    ++fLine;
                ++fPos;
            }
        }
        // Unquoted, or the rest after a closing quote: up to the separator or the line's end.
        const qsizetype start = fPos;
        while (fPos < size && data[fPos] != separator && data[fPos] != u'\r' && data[fPos] != u'\n')
            ++fPos;
        if (field.isEmpty())
            field = fText.sliced(start, fPos - start).toString();
        else
            field += fText.sliced(start, fPos - start);
        fields.append(field);

        if (fPos < size && data[fPos] == separator) {
            ++fPos;
            if (fPos >= size || data[fPos] == u'\r' || data[fPos] == u'\n') {
                fields.append(QString());
                break;
            }
            continue;
        }
        break;
    }
    // The line break that ends the record.
    if (fPos < size && data[fPos] == u'\r')
        ++fPos;
    if (fPos < size && data[fPos] == u'\n')
        ++fPos;
    ++fLine;
    return true;
}

QList<QStringList> TCsvReader::ReadAll(QStringView text, QChar separator)
{
    TCsvReader reader(text, separator);
    QList<QStringList> records;
    QStringList fields;
    while (reader.ReadRecord(fields))
        records.append(fields);
    return records;
}
