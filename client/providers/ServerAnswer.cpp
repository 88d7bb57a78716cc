#include "providers/ServerAnswer.h"

#include "common/Pagora.h"

using namespace Qt::Literals::StringLiterals;

Q_LOGGING_CATEGORY(lcServerAnswer, "pagora.server.answer", QtWarningMsg)

namespace {

// Bytes of text gathered before the quote is made: more than the quote can
// hold even when white space folds away. Markup is skipped without decoding,
// so a page of megabytes costs one pass and no copy.
constexpr qsizetype kEnoughText = TServerAnswer::MaxQuoted * 8;

bool IsFolded(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
}

bool StartsWithName(const char *text, qsizetype length, const char *name)
{
    const auto size = static_cast<qsizetype>(qstrlen(name));
    return length >= size && qstrnicmp(text, name, static_cast<uint>(size)) == 0 &&
           (length == size || !QChar::isLetterOrNumber(static_cast<uchar>(text[size])));
}

// Where reading goes on after the element whose content is no text (a
// script, a style) that opened just before `from`.
qsizetype AfterElement(const QByteArray &body, qsizetype from, const char *name)
{
    for (qsizetype close = body.indexOf("</", from); close >= 0; close = body.indexOf("</", close + 2)) {
        if (!StartsWithName(body.constData() + close + 2, body.size() - close - 2, name))
            continue;
        const qsizetype end = body.indexOf('>', close);
        return end < 0 ? body.size() : end + 1;
    }
    return body.size();
}

} // namespace

QString TServerAnswer::QuoteText(const QString &text)
{
    QString quoted;
    bool blank = false;
    for (const QChar c : text) {
        if (IsFolded(c)) {
            blank = !quoted.isEmpty();
            continue;
        }
        if (blank)
            quoted += u' ';
        blank = false;
        if (quoted.size() >= MaxQuoted)
            return quoted.left(MaxQuoted) + u"…"_s;
        quoted += c;
    }
    return quoted;
}

QString TServerAnswer::Quote(const QByteArray &body)
{
    QByteArray plain;
    qsizetype i = 0;
    while (i < body.size() && plain.size() < kEnoughText) {
        if (body.at(i) != '<') {
            plain += body.at(i++);
            continue;
        }
        const qsizetype end = body.indexOf('>', i);
        if (end < 0) {
            i = body.size(); // a tag cut off: nothing readable follows
            break;
        }
        const char *tag = body.constData() + i + 1;
        const qsizetype tagLength = end - i - 1;
        i = end + 1;
        for (const char *hidden : {"script", "style"})
            if (StartsWithName(tag, tagLength, hidden))
                i = AfterElement(body, i, hidden);
        plain += ' ';
    }
    QString quoted = QuoteText(QString::fromUtf8(plain));
    if (i < body.size() && !quoted.endsWith(u"…"_s))
        quoted += u"…"_s;
    return quoted;
}

void TServerAnswer::Log(const char *what, int status, const QByteArray &contentType, const QByteArray &body)
{
    qCDebug(lcServerAnswer, "%s: status %d, %s, %lld bytes:\n%s", what, status, contentType.constData(),
            static_cast<long long>(body.size()), body.constData());
}

QString TServerAnswer::Describe(const char *what, int status, const QByteArray &contentType, const QByteArray &body)
{
    Log(what, status, contentType, body);
    QString description = Pagora::tr("status %1").arg(status);
    const QByteArray type = contentType.trimmed();
    if (!type.isEmpty())
        description += u", "_s + QuoteText(QString::fromLatin1(type));
    const QString quoted = Quote(body);
    if (!quoted.isEmpty())
        description += u": "_s + quoted;
    return description;
}
