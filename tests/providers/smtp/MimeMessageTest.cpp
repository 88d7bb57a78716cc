/*
 * Tests how TMimeMessage turns a sender, recipient, subject and text into a mail, byte by byte,
 * and tests its static helpers. EncodeBody produces quoted-printable text with CR LF lines.
 * SanitizeHeaderText cleans header text, EncodeHeaderText and EncodeAddressHeader use RFC 2047
 * encoded words where needed, and BareAddress extracts an address. Results are read back with the
 * separate decoders of MailDecoding, so each encoding is checked by decoding it rather than by
 * repeating the encoder's logic.
 */
#include "providers/smtp/MimeMessage.h"

#include "providers/smtp/MailDecoding.h"

#include <gtest/gtest.h>

#include <QTimeZone>

using namespace Qt::Literals::StringLiterals;
using namespace MailDecoding;

namespace {

// Builds a message with a fixed sender login. Tests that need a fixed Date or MessageId set them
// afterwards.
TMimeMessage Message(const QString &to, const QString &subject, const QString &text)
{
    TMimeMessage message;
    message.FromLogin = u"sender@example.com"_s;
    message.To = to;
    message.Subject = subject;
    message.Text = text;
    return message;
}

} // namespace

TEST(MimeMessage, EncodesTheWholeMailByteForByte)
{
    // The text starts with a dot and ends with a non-ASCII letter. The dot stays single in the
    // encoded mail, and the letter becomes its two UTF-8 bytes, =C3=BC.
    TMimeMessage message = Message(u"gw@example.com"_s, u"Hello"_s, u".first\r\nsecond \u00fc"_s);
    message.Date = QDateTime(QDate(2026, 12, 12), QTime(13, 36, 34), QTimeZone::utc());
    message.MessageId = u"id1@example.com"_s;

    // The header order, the blank line and the body are all compared exactly. From puts a fixed
    // display name before the login in angle brackets.
    EXPECT_EQ(message.Encode().toStdString(),
              std::string("From: SMS Client <sender@example.com>\r\n"
                          "To: gw@example.com\r\n"
                          "Subject: Hello\r\n"
                          "Date: 12 Dec 2026 13:36:34 +0000\r\n"
                          "Message-ID: <id1@example.com>\r\n"
                          "MIME-Version: 1.0\r\n"
                          "Content-Type: text/plain; charset=UTF-8\r\n"
                          "Content-Transfer-Encoding: quoted-printable\r\n"
                          "Content-Description: Message text\r\n"
                          "Content-Disposition: inline\r\n"
                          "\r\n"
                          ".first\r\n" // the transport doubles the dot
                          "second =C3=BC\r\n"));
}

// The Gmail provider writes its login alone into From.
TEST(MimeMessage, FromCanBeTheAddressAlone)
{
    TMimeMessage message = Message(u"gw@example.com"_s, u"Hello"_s, u"x"_s);
    // FromAddressOnly drops the display name and the angle brackets.
    message.FromAddressOnly = true;
    EXPECT_TRUE(message.Encode().startsWith("From: sender@example.com\r\nTo: gw@example.com\r\n"))
        << message.Encode().toStdString();
}

TEST(MimeMessage, BodyKeepsEveryCharacterAndLine)
{
    // Line breaks of every kind become CR LF; a final break adds no line.
    const QList<std::pair<QString, QByteArray>> cases = {
        {u"a\nb\r\nc\rd"_s, "a\r\nb\r\nc\r\nd\r\n"},
        {u"one\r\n"_s, "one\r\n"},
        {u"one\r\n\r\n"_s, "one\r\n\r\n"},
        {u""_s, ""},
        {u"trailing blank \ttab\t"_s, "trailing blank \ttab=09\r\n"},
        {u"a=b"_s, "a=3Db\r\n"},
    };
    // Worked cases: CR, LF and CR LF each become CR LF. A space inside a line stays as it is, but
    // a tab at the end of a line becomes =09, and = always becomes =3D.
    for (const auto &[text, body] : cases)
        EXPECT_EQ(TMimeMessage::EncodeBody(text), body) << qPrintable(text);

    // Text outside any 8-bit code page survives: Cyrillic, Greek, the euro, an emoji.
    const QString text = u"\u041f\u0440\u0438\u0432\u0435\u0442 \u03b1\u03b2\u03b3 \u20ac 5 \U0001F600\r\n"_s +
                         QString(200, u'x') + u"\u00e4"_s + QString(100, u'=');
    // The run of 200 letters and the 100 equals signs force soft breaks. Each = takes three bytes
    // as =3D, and no encoded line may grow past 76 characters.
    const QByteArray encoded = TMimeMessage::EncodeBody(text);
    for (const QByteArray &line : encoded.split('\n'))
        EXPECT_LE(line.size(), 77) << line.constData(); // 76 plus the CR
    // Decoding gives back the text plus the one CR LF that the encoder adds at the end.
    EXPECT_EQ(QString::fromUtf8(DecodeQuotedPrintable(encoded)), text + u"\r\n"_s);
}

TEST(MimeMessage, HeadersCarryNoControlCharacters)
{
    // A subject or recipient must not be able to add a header line.
    const QString injected = u"x\r\nBcc: victim@example.com\nX-A: 1\rX-B: 2\u2028X-C\u0000\u0085\t."_s;
    // One text with CR, LF, CR LF, a Unicode line separator, NUL, NEL and a tab goes into To,
    // Subject, From and Message-ID.
    TMimeMessage message = Message(u"gw@example.com"_s + injected, injected, u"body"_s);
    message.FromLogin = u"me@example.com"_s + injected;
    message.MessageId = u"id"_s + injected;
    const QList<QByteArray> headers = HeaderLines(message.Encode());

    const QList<QByteArray> names = {"From",
                                     "To",
                                     "Subject",
                                     "Message-ID",
                                     "MIME-Version",
                                     "Content-Type",
                                     "Content-Transfer-Encoding",
                                     "Content-Description",
                                     "Content-Disposition"};
    // There is one header per expected name, in order, so none of the breaks opened a new header
    // line. No Date header appears because this message sets no Date.
    ASSERT_EQ(headers.size(), names.size());
    for (qsizetype i = 0; i < headers.size(); ++i) {
        EXPECT_TRUE(headers[i].startsWith(QByteArray(names[i] + ": "))) << headers[i].constData();
        // A local: replace() returns a reference into the temporary that mid()
        // made, which a range-for would outlive.
        const QByteArray unfolded = headers[i].mid(names[i].size() + 2).replace("\r\n ", "");
        for (const char c : unfolded)
            EXPECT_GE(static_cast<unsigned char>(c), 0x20) << headers[i].constData();
    }
    // Each control character or line break became one space, so CR LF gives two spaces and NUL,
    // NEL and tab give three.
    EXPECT_EQ(Header(message.Encode(), "Subject"), QByteArray("x  Bcc: victim@example.com X-A: 1 X-B: 2 X-C   ."));
    // DEL and the paragraph separator are replaced by spaces too.
    EXPECT_EQ(TMimeMessage::SanitizeHeaderText(u"a\r\nb\u007f\u2029c"_s), u"a  b  c"_s);
}

TEST(MimeMessage, NonAsciiHeadersBecomeEncodedWords)
{
    const QList<QString> subjects = {
        u"Gr\u00fc\u00dfe"_s,
        u"\u0421\u043e\u043e\u0431\u0449\u0435\u043d\u0438\u0435 "_s.repeated(12) + u"\U0001F600\U0001F600"_s,
        u"plain text with =?UTF-8?B?QQ==?= inside"_s,
        QString(1200, u'a'),
    };
    // The subjects are non-ASCII letters, a long non-ASCII run ending in characters outside the
    // 16-bit range, ASCII text that looks like an encoded word, and 1200 plain letters. All four
    // must come out as encoded words.
    for (const QString &subject : subjects) {
        // Every line of the value is checked against 9 + 76 characters, where 9 is the length of
        // the header name and colon before it.
        const QByteArray value = TMimeMessage::EncodeHeaderText(subject, 9);
        EXPECT_TRUE(value.startsWith("=?UTF-8?B?")) << value.constData();
        for (const QByteArray &line : value.split('\n'))
            EXPECT_LE(line.size(), 9 + 76);
        EXPECT_EQ(DecodeWords(value), subject);
    }
    // Short ASCII text stays as written, colons included.
    EXPECT_EQ(TMimeMessage::EncodeHeaderText(u"SMS: Re: hello"_s, 9), QByteArray("SMS: Re: hello"));

    // To: the display name is encoded, the address stays readable.
    const QByteArray to =
        TMimeMessage::EncodeAddressHeader(u"\"J\u00fcrgen \\\"J\\\" Gro\u00df\" <gw@example.com>"_s, 4);
    // The quoted display name is unquoted and unescaped, then encoded. The address after it stays
    // plain, and only the part before " <" is decoded.
    EXPECT_TRUE(to.endsWith(" <gw@example.com>")) << to.constData();
    EXPECT_EQ(DecodeWords(to.left(to.indexOf(" <"))), u"J\u00fcrgen \"J\" Gro\u00df"_s);
    // An ASCII display name keeps its quotes unchanged.
    EXPECT_EQ(TMimeMessage::EncodeAddressHeader(u"\"0171 555\" <gw@example.com>"_s, 4),
              QByteArray("\"0171 555\" <gw@example.com>"));
}

TEST(MimeMessage, BareAddressOfARecipient)
{
    // The result is the text inside the last angle-bracket pair, trimmed. Without a closing
    // bracket, or for empty input, the text comes back unchanged.
    const QList<std::pair<QString, QString>> cases = {
        {u"gw@example.com"_s, u"gw@example.com"_s},
        {u"  gw@example.com  "_s, u"gw@example.com"_s},
        {u"\"Jane Doe\" <gw@example.com>"_s, u"gw@example.com"_s},
        {u"Jane < gw@example.com >"_s, u"gw@example.com"_s},
        // Display names of requests are not escaped: only the last pair counts.
        {u"\"a<b>c\" <gw@example.com>"_s, u"gw@example.com"_s},
        {u"\"x <y\" <gw@example.com>"_s, u"gw@example.com"_s},
        {u"broken <gw@example.com"_s, u"broken <gw@example.com"_s},
        {u""_s, u""_s},
    };
    for (const auto &[recipient, address] : cases)
        EXPECT_EQ(TMimeMessage::BareAddress(recipient), address) << qPrintable(recipient);
}
