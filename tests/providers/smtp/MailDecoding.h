#pragma once

// Independent decoders for what the SMTP provider writes, so tests can read a
// received mail back: header lines, RFC 2047 encoded words, quoted-printable.

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>

namespace MailDecoding {

// The header block split into logical headers (continuation lines joined
// with their CR LF kept), and the body after the blank line.
inline QList<QByteArray> HeaderLines(const QByteArray &mail, QByteArray *body = nullptr)
{
    const qsizetype end = mail.indexOf("\r\n\r\n");
    if (body != nullptr)
        *body = end < 0 ? QByteArray() : mail.mid(end + 4);
    QList<QByteArray> headers;
    for (const QByteArray &line : mail.left(end < 0 ? mail.size() : end).split('\n')) {
        QByteArray text = line;
        if (text.endsWith('\r'))
            text.chop(1);
        if ((text.startsWith(' ') || text.startsWith('\t')) && !headers.isEmpty())
            headers.last() += "\r\n" + text;
        else
            headers.append(text);
    }
    return headers;
}

// The value of the first header of that name ("Subject"), unfolded raw.
inline QByteArray Header(const QByteArray &mail, const QByteArray &name)
{
    for (const QByteArray &header : HeaderLines(mail)) {
        if (header.startsWith(QByteArray(name + ": ")))
            return header.mid(name.size() + 2);
    }
    return {};
}

// Decodes =?UTF-8?B?...?= words; blanks and folds between two words vanish.
inline QString DecodeWords(const QByteArray &value)
{
    static const QRegularExpression Word(QStringLiteral(R"(=\?UTF-8\?B\?([A-Za-z0-9+/=]*)\?=)"));
    const QString text = QString::fromLatin1(value);
    QByteArray out;
    qsizetype position = 0;
    bool previousWasWord = false;
    for (auto it = Word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString between = text.mid(position, match.capturedStart() - position);
        if (!(previousWasWord && between.trimmed().isEmpty()))
            out += between.toUtf8();
        out += QByteArray::fromBase64(match.captured(1).toLatin1());
        position = match.capturedEnd();
        previousWasWord = true;
    }
    out += text.mid(position).toUtf8();
    return QString::fromUtf8(out);
}

inline QByteArray DecodeQuotedPrintable(const QByteArray &encoded)
{
    QByteArray out;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c != '=') {
            out += c;
        } else if (encoded.mid(i + 1, 2) == "\r\n") {
            i += 2; // soft break
        } else {
            out += static_cast<char>(encoded.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        }
    }
    return out;
}

} // namespace MailDecoding
