/*
 * Encodes records as CSV text. Field decides whether a field is quoted and doubles its inner
 * quotes; WriteRecord joins the encoded fields with the separator, ends the record with CR LF and
 * appends it to fText.
 */
#include "common/CsvWriter.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

QString TCsvWriter::Field(const QString &field, QChar separator, TQuoting quoting)
{
    // With BlanksAndControls, any code unit from 1 to 32 (space, tab, other controls) also forces
    // quotes; NUL does not.
    const bool quoted =
        field.contains(separator) || field.contains(u'"') || field.contains(u'\r') || field.contains(u'\n') ||
        (quoting == TQuoting::BlanksAndControls &&
         std::any_of(field.cbegin(), field.cend(), [](QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; }));
    if (!quoted)
        return field;
    QString text = field;
    // For example, a"b is written as "a""b".
    text.replace(u"\""_s, u"\"\""_s);
    return u'"' + text + u'"';
}

void TCsvWriter::WriteRecord(const QStringList &fields)
{
    // A record of one empty field would be a blank line, which readers skip.
    if (fields.size() == 1 && fields.first().isEmpty()) {
        fText += u"\"\"\r\n"_s;
        return;
    }
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            fText += fSeparator;
        fText += Field(fields.at(i), fSeparator, fQuoting);
    }
    fText += u"\r\n"_s;
}
