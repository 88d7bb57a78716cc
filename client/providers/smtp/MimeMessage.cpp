/*
 * Turns a TMimeMessage into the bytes of an SMTP DATA phase. Every header value first has its
 * control characters replaced by blanks. It then goes out either as ASCII text or as RFC 2047
 * base64 encoded words, folded onto continuation lines. The body is split into lines, and each
 * line is encoded as quoted-printable and ended with CR LF. Encode writes the headers in a fixed
 * order and appends the body after the blank line that ends them.
 */
#include "providers/smtp/MimeMessage.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// RFC 5322 line limit without the CR LF.
constexpr int MaxLineLength = 998;
// An encoded word is at most 75 characters: "=?UTF-8?B?" + base64 + "?=", so
// 45 bytes of text (60 base64 characters) per word.
constexpr int MaxWordBytes = 45;

bool IsControl(char32_t c)
{
    // Called with single UTF-16 units, so surrogate halves lie above every range tested here and
    // are kept.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

bool IsPlainAscii(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() > 0x7E)
            return false;
    }
    return true;
}

// The text as encoded words, folded onto continuation lines. Words are cut
// between code points, never inside one.
QByteArray EncodedWords(const QString &text)
{
    QByteArray out;
    QByteArray chunk;
    auto flush = [&] {
        if (chunk.isEmpty())
            return;
        // Each word after the first starts a continuation line, CR LF followed by a blank, which
        // folds the header.
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken as one step of two units, so the pair's UTF-8 bytes are never
        // split between two words.
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QByteArray bytes = text.mid(i, length).toUtf8();
        i += length;
        // Example: with 44 bytes in the chunk, a 2-byte character such as é would make 46, so the
        // chunk is flushed and é starts the next word. A code point is at most 4 bytes, so no word
        // goes past 45.
        if (chunk.size() + bytes.size() > MaxWordBytes)
            flush();
        chunk += bytes;
    }
    flush();
    return out;
}

QString Unquote(const QString &display)
{
    // Only a display name wrapped in double quotes is unquoted. A backslash keeps the character
    // after it, so a\"b becomes a"b, and a backslash at the very end is kept as it is.
    if (display.size() < 2 || !display.startsWith(u'"') || !display.endsWith(u'"'))
        return display;
    QString inner;
    const QString body = display.mid(1, display.size() - 2);
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body[i] == u'\\' && i + 1 < body.size())
            ++i;
        inner += body[i];
    }
    return inner;
}

} // namespace

QString TMimeMessage::BareAddress(const QString &recipient)
{
    // Example: "Ann <a@b" has no ">" after the "<", so the whole text comes back trimmed.
    const qsizetype open = recipient.lastIndexOf(u'<');
    if (open >= 0) {
        const qsizetype close = recipient.indexOf(u'>', open + 1);
        if (close > open)
            return recipient.mid(open + 1, close - open - 1).trimmed();
    }
    return recipient.trimmed();
}

QString TMimeMessage::SanitizeHeaderText(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (IsControl(c.unicode()))
            c = u' ';
    }
    return out;
}

QByteArray TMimeMessage::EncodeHeaderText(const QString &text, int nameLength)
{
    const QString clean = SanitizeHeaderText(text);
    // With nameLength 9 ("Subject: "), 989 ASCII characters still fit on the line and 990 go out
    // as encoded words. The "=?" test keeps literal text that looks like an encoded word from
    // being read as one.
    if (IsPlainAscii(clean) && !clean.contains(u"=?"_s) && nameLength + clean.size() <= MaxLineLength)
        return clean.toLatin1();
    return EncodedWords(clean);
}

QByteArray TMimeMessage::EncodeAddressHeader(const QString &recipient, int nameLength)
{
    const QString clean = SanitizeHeaderText(recipient);
    // Plain ASCII that fits on the line goes out as it is, display name included. Otherwise only
    // the display name is encoded.
    if (IsPlainAscii(clean) && nameLength + clean.size() <= MaxLineLength)
        return clean.toLatin1();
    const qsizetype open = clean.lastIndexOf(u'<');
    // Without a "<" that has a ">" after it there is no display name to separate, so the text goes
    // out as raw UTF-8.
    if (open < 0 || clean.indexOf(u'>', open + 1) < 0)
        return clean.toUtf8();
    const QString display = Unquote(clean.left(open).trimmed());
    const QString address = clean.mid(open).trimmed();
    if (display.isEmpty())
        return address.toUtf8();
    // Example: "Zoë" <address> is unquoted to Zoë, encoded, and followed by a blank and <address>.
    return EncodedWords(display) + ' ' + address.toUtf8();
}

QByteArray TMimeMessage::QuotedPrintableLine(const QByteArray &line)
{
    static const char Hex[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(line.size() * 3 / 2 + 8);
    int lineLength = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        const bool last = i == line.size() - 1;
        char token[3];
        int tokenLength = 1;
        // Blanks stay literal except at the end of a line, where transports
        // may strip them.
        if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last)) {
            token[0] = static_cast<char>(c);
        } else {
            token[0] = '=';
            token[1] = Hex[c >> 4];
            token[2] = Hex[c & 0x0F];
            tokenLength = 3;
        }
        // A line may be 76 characters long; a line that goes on needs room for
        // its soft break "=".
        if (lineLength + tokenLength > (last ? 76 : 75)) {
            out += "=\r\n";
            lineLength = 0;
        }
        out.append(token, tokenLength);
        lineLength += tokenLength;
    }
    return out;
}

QStringList TMimeMessage::BodyLines(const QString &text)
{
    QString normalised = text;
    // CR LF is replaced first, so one CR LF pair makes one line break and not two.
    normalised.replace(u"\r\n"_s, u"\n"_s);
    normalised.replace(u'\r', u'\n');
    QStringList lines = normalised.split(u'\n');
    // Example: "a\nb\n" splits into a, b and an empty item, and the empty item is dropped. An
    // empty text gives one empty item, which is dropped too, so the body is empty.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray TMimeMessage::EncodeBody(const QString &text)
{
    QByteArray body;
    for (const QString &line : BodyLines(text))
        body += QuotedPrintableLine(line.toUtf8()) + "\r\n";
    return body;
}

QByteArray TMimeMessage::Encode() const
{
    QByteArray mail;
    // The numbers are the lengths of "From: ", "To: " and "Subject: ", which the line limit counts
    // against the value.
    mail +=
        "From: " + EncodeAddressHeader(FromAddressOnly ? FromLogin : u"SMS Client <%1>"_s.arg(FromLogin), 6) + "\r\n";
    mail += "To: " + EncodeAddressHeader(To, 4) + "\r\n";
    mail += "Subject: " + EncodeHeaderText(Subject, 9) + "\r\n";
    if (Date.isValid())
        mail += "Date: " + Date.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    if (!MessageId.isEmpty())
        mail += "Message-ID: <" + SanitizeHeaderText(MessageId).toUtf8() + ">\r\n";
    mail += "MIME-Version: 1.0\r\n"
            "Content-Type: text/plain; charset=UTF-8\r\n"
            "Content-Transfer-Encoding: quoted-printable\r\n"
            "Content-Description: Message text\r\n"
            "Content-Disposition: inline\r\n"
            "\r\n";
    mail += EncodeBody(Text);
    return mail;
}
