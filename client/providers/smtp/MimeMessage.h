#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The plain-text mail a provider hands to an SMTP server: headers and one
// text/plain part, quoted-printable, UTF-8. Encode() gives the exact bytes of
// the DATA phase with CR LF line ends; dot-stuffing is the transport's job.
//
// Header values never carry control characters from the caller's text: each
// one becomes a blank, so a subject or a recipient cannot add a header line.
class TMimeMessage
{
public:
    QString FromLogin; // address of the From header ("SMS Client <login>")
    QString To;        // as given, display name and all
    QString Subject;
    QString Text;      // split at its line breaks, joined with CR LF
    QDateTime Date;    // no Date header when invalid
    QString MessageId; // without angle brackets; no header when empty
    // The From header is FromLogin alone, without "SMS Client" (Gmail).
    bool FromAddressOnly = false;

    QByteArray Encode() const;

    // The envelope address of a recipient text: the part between the last "<"
    // and the ">" after it, trimmed; the whole text trimmed when it has no
    // such pair. The last "<", because the display names of request
    // recipients are not escaped and may hold a "<" themselves.
    static QString BareAddress(const QString &recipient);
    // Every control character (C0, DEL, C1, line and paragraph separators)
    // replaced by a blank.
    static QString SanitizeHeaderText(const QString &text);
    // A header value as RFC 2047 encoded words (UTF-8, base64) when it holds
    // non-ASCII text, "=?" or would make a line longer than 998 characters;
    // otherwise the text itself. `nameLength` is the length of "Name: ".
    static QByteArray EncodeHeaderText(const QString &text, int nameLength);
    // The To header value: as given, but a non-ASCII display name in front of
    // "<address>" goes out as encoded words.
    static QByteArray EncodeAddressHeader(const QString &recipient, int nameLength);
    // One line of text (no line breaks) as quoted-printable lines of at most
    // 76 characters, joined with soft breaks ("=" CR LF).
    static QByteArray QuotedPrintableLine(const QByteArray &line);
    // The lines of a body: the text split at CR LF, LF or CR; a final line
    // break ends the last line and adds no empty one.
    static QStringList BodyLines(const QString &text);
    // The body: BodyLines, every line quoted-printable and ended with CR LF.
    static QByteArray EncodeBody(const QString &text);
};
