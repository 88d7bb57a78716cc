#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// How a handset encodes a text: the GSM 03.38 default alphabet (7-bit, with
// its extension table) when every character is in it, otherwise UCS-2.
enum class TSmsEncoding {
    Gsm7,
    Ucs2,
};

struct TSegmentCount
{
    TSmsEncoding Encoding = TSmsEncoding::Gsm7;
    // SMS parts the handset sends; an empty text is one.
    qsizetype Segments = 1;
    // Septets (an extension character counts two) for GSM-7, UTF-16 code
    // units for UCS-2.
    qsizetype Units = 0;
    // The distinct characters outside the GSM alphabet, in the order of their
    // first appearance; a character beyond the basic plane is one entry.
    QStringList Culprits;
};

// Counts SMS segments exactly as a handset does: 160 septets in one SMS, 153
// in each part of a longer one, where an escape pair never straddles two
// parts; 70 and 67 UTF-16 units for UCS-2, where a surrogate pair never
// straddles two parts. Line breaks count as the characters they are (CR LF
// is two). Pure functions on text.
class TSegmentCounter
{
public:
    TSegmentCounter() = delete;

    static TSegmentCount Count(QStringView text);

    // The text with typographic quotes, dashes, the ellipsis and
    // non-breaking spaces replaced by their GSM forms; everything else as it
    // was.
    static QString ToGsm(QStringView text);
    // True when ToGsm would change the text.
    static bool HasGsmReplacements(QStringView text);

    // "GSM-7" or "UCS-2" (names, not translated).
    static QString EncodingName(TSmsEncoding encoding);
    // The status bar's words for a count: "Segments: 2, GSM-7", or for UCS-2
    // the characters that force it ("Segments: 1, UCS-2 because of: “ ” …").
    static QString Describe(const TSegmentCount &count);
    // A culprit as a reader can see it: the character itself, or "U+00A0"
    // for a blank or invisible one.
    static QString ShowCulprit(const QString &culprit);
};
