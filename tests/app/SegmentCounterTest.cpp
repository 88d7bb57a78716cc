/*
 * Checks TSegmentCounter: Count picks GSM-7 when every character is in the basic or extension
 * table and UCS-2 otherwise, counts septets, extension characters taking two, or UTF-16 units, and
 * splits them into parts of 160 or 153 septets, 70 or 67 units, never splitting an escape pair or
 * a surrogate pair. Culprits lists the characters that force UCS-2, each once; ShowCulprit and
 * Describe turn them into text for a user, and ToGsm replaces typographic characters with GSM
 * ones.
 */
#include "app/SegmentCounter.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Readable failure output.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units

QString A(int n)
{
    return QString(n, u'a');
}

// Expected encoding, parts, and units in that encoding.
struct SegmentCase
{
    const char *name;
    QString text;
    TSmsEncoding encoding;
    qsizetype segments;
    qsizetype units;
};

} // namespace

TEST(SegmentCounter, CountsSegmentsAsAHandsetDoes)
{
    const auto G = TSmsEncoding::Gsm7;
    const auto U = TSmsEncoding::Ucs2;
    const SegmentCase cases[] = {
        {"empty", QString(), G, 1, 0},
        {"160", A(160), G, 1, 160},
        {"161", A(161), G, 2, 161},
        {"153x2", A(306), G, 2, 306},
        {"153x2+1", A(307), G, 3, 307},
        {"extension counts two", A(158) + u"€"_s, G, 1, 160},
        {"extension over 160", A(159) + u"{"_s, G, 2, 161},
        // 152 + escape pair does not fit 153: the pair opens the second part,
        // which then overflows into a third although 306 septets fit two.
        {"escape pair not split", A(152) + u"€"_s + A(152), G, 3, 306},
        {"basic table beyond ASCII", u"@£$¥èéùìòÇØøÅåÆæßÉ¤¡ÄÖÑÜ§¿äöñüàΔΦΓΛΩΠΨΣΘΞ_"_s, G, 1, 42},
        {"every extension character", u"^{}\\[~]|€\f"_s, G, 1, 20},
        {"CR LF counts two", u"a\r\nb"_s, G, 1, 4},
        {"backquote is not GSM", u"`"_s, U, 1, 1},
        {"c cedilla is not GSM", u"ç"_s, U, 1, 1},
        {"no-break space is not GSM", u"a\u00A0b"_s, U, 1, 3},
        {"70 UCS-2", A(69) + u"“"_s, U, 1, 70},
        {"71 UCS-2", A(70) + u"“"_s, U, 2, 71},
        {"67x2", A(133) + u"“"_s, U, 2, 134},
        {"67x2+1", A(134) + u"“"_s, U, 3, 135},
        {"emoji counts two", A(68) + kEmoji, U, 1, 70},
        {"emoji over 70", A(69) + kEmoji, U, 2, 71},
        // The pair would straddle the first boundary: it opens the second part.
        {"surrogate pair not split", A(66) + kEmoji + A(66), U, 3, 134},
        {"lone surrogate is one unit", A(69) + QChar(0xD800), U, 1, 70},
    };
    // For "extension counts two", 158 + 2 = 160 septets fill one part exactly, while 159 + 2 = 161
    // in the next case need two.
    for (const SegmentCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TSegmentCount count = TSegmentCounter::Count(c.text);
        EXPECT_EQ(count.Encoding, c.encoding);
        EXPECT_EQ(count.Segments, c.segments);
        EXPECT_EQ(count.Units, c.units);
    }
}

TEST(SegmentCounter, NamesEachCharacterThatForcesUcs2Once)
{
    EXPECT_TRUE(TSegmentCounter::Count(u"Plain {text} €"_s).Culprits.isEmpty());
    // Listed in first-seen order, each once: the second “ and the second emoji add nothing.
    EXPECT_EQ(TSegmentCounter::Count(QString(u"“Hi” … “again”"_s + kEmoji + kEmoji)).Culprits,
              (QStringList{u"“"_s, u"”"_s, u"…"_s, kEmoji}));

    EXPECT_EQ(TSegmentCounter::ShowCulprit(u"“"_s), u"“"_s);
    EXPECT_EQ(TSegmentCounter::ShowCulprit(kEmoji), kEmoji);
    // A character that would not show, like a lone surrogate, is given as its code point; empty
    // stays empty.
    EXPECT_EQ(TSegmentCounter::ShowCulprit(u"\u00A0"_s), u"U+00A0"_s);
    EXPECT_EQ(TSegmentCounter::ShowCulprit(QString(QChar(0xDC00))), u"U+DC00"_s);
    EXPECT_EQ(TSegmentCounter::ShowCulprit(QString()), QString());

    EXPECT_EQ(TSegmentCounter::Describe(TSegmentCounter::Count(A(161))), u"Segments: 2, GSM-7"_s);
    EXPECT_EQ(TSegmentCounter::Describe(TSegmentCounter::Count(u"“a”\u00A0…"_s)),
              u"Segments: 1, UCS-2 because of: “ ” U+00A0 …"_s);
    // Ten are named, the rest counted.
    QString many;
    // Twelve characters U+4E00 to U+4E0B: the description names the first ten, ending with U+4E09,
    // and adds +2.
    for (char16_t c = 0x4E00; c < 0x4E0C; ++c)
        many.append(QChar(c));
    EXPECT_TRUE(TSegmentCounter::Describe(TSegmentCounter::Count(many)).endsWith(u"\u4E09 +2"_s));
}

TEST(SegmentCounter, ReplacesTypographicCharactersWithTheirGsmForms)
{
    // ToGsm maps typographic quotes, dashes, minus, ellipsis and special spaces to GSM characters
    // and leaves the rest alone, emoji included; HasGsmReplacements is true exactly when that
    // changes the text.
    const struct
    {
        QString text;
        QString gsm;
    } cases[] = {
        {u"“Hi” „da“ «oui» ‘x’ ‚y‛ ‹z›"_s, u"\"Hi\" \"da\" \"oui\" 'x' 'y' 'z'"_s},
        {u"a‐b‑c‒d–e—f―g−h"_s, u"a-b-c-d-e-f-g-h"_s},
        {u"Wait…"_s, u"Wait..."_s},
        {u"10\u00A0km 5\u202F% 1\u20070"_s, u"10 km 5 % 1 0"_s},
        {u"Keeps é, € and \r\n"_s + kEmoji, u"Keeps é, € and \r\n"_s + kEmoji},
        {QString(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.text));
        EXPECT_EQ(TSegmentCounter::ToGsm(c.text), c.gsm);
        EXPECT_EQ(TSegmentCounter::HasGsmReplacements(c.text), c.gsm != c.text);
    }
    // A typographic text becomes one GSM-7 SMS.
    const TSegmentCount count = TSegmentCounter::Count(TSegmentCounter::ToGsm(u"“Meeting” – 10\u00A0min…"_s));
    EXPECT_EQ(count.Encoding, TSmsEncoding::Gsm7);
    EXPECT_EQ(count.Units, 21);
}
