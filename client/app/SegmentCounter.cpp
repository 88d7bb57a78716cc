#include "app/SegmentCounter.h"

#include "common/Pagora.h"

#include <QSet>

#include <array>
#include <bitset>
#include <cstdint>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype kGsmSingle = 160;
constexpr qsizetype kGsmPart = 153;
constexpr qsizetype kUcsSingle = 70;
constexpr qsizetype kUcsPart = 67;
// Culprits named in the status bar; the rest are counted.
constexpr qsizetype kCulpritsShown = 10;

// Septets per character below 256: 0 outside the alphabet, 1 in the basic
// table, 2 in the extension table (escape + code).
constexpr std::array<std::uint8_t, 256> MakeLatinCosts()
{
    std::array<std::uint8_t, 256> costs{};
    for (char16_t c = 0x20; c < 0x7F; ++c)
        costs[c] = 1;
    costs[u'`'] = 0;
    for (char16_t c : u"^{}\\[~]|")
        if (c != 0)
            costs[c] = 2;
    costs[u'\n'] = 1;
    costs[u'\r'] = 1;
    costs[0x0C] = 2; // form feed, in the extension table
    for (char16_t c : u"£¥èéùìòÇØøÅåÆæßÉ¤¡ÄÖÑÜ§¿äöñüà")
        if (c != 0)
            costs[c] = 1;
    return costs;
}

constexpr std::array<std::uint8_t, 256> kLatinCosts = MakeLatinCosts();

inline int GsmCost(char16_t c)
{
    if (c < 256)
        return kLatinCosts[c];
    switch (c) {
    case 0x0394: // Δ
    case 0x03A6: // Φ
    case 0x0393: // Γ
    case 0x039B: // Λ
    case 0x03A9: // Ω
    case 0x03A0: // Π
    case 0x03A8: // Ψ
    case 0x03A3: // Σ
    case 0x0398: // Θ
    case 0x039E: // Ξ
        return 1;
    case 0x20AC: // €
        return 2;
    default:
        return 0;
    }
}

// The GSM form of a typographic character; null when it has none here.
const char16_t *GsmReplacement(char16_t c)
{
    switch (c) {
    case 0x2018: // ‘ ’ ‚ ‛ ‹ ›
    case 0x2019:
    case 0x201A:
    case 0x201B:
    case 0x2039:
    case 0x203A:
        return u"'";
    case 0x201C: // “ ” „ ‟ « »
    case 0x201D:
    case 0x201E:
    case 0x201F:
    case 0x00AB:
    case 0x00BB:
        return u"\"";
    case 0x2010: // hyphen, non-breaking hyphen, figure dash, en dash, em dash, bar, minus
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2015:
    case 0x2212:
        return u"-";
    case 0x2026: // …
        return u"...";
    case 0x00A0: // no-break, figure and narrow no-break spaces
    case 0x2007:
    case 0x202F:
        return u" ";
    default:
        return nullptr;
    }
}

// Parts of a long text when a character may not straddle two parts: a
// character that does not fit whole starts the next part. `width` gives each
// character's units and how many code units it spans.
template <typename Width> qsizetype GreedyParts(QStringView text, qsizetype part, Width width)
{
    qsizetype parts = 1;
    qsizetype fill = 0;
    for (qsizetype i = 0; i < text.size();) {
        const auto [units, span] = width(text, i);
        if (fill + units > part) {
            ++parts;
            fill = 0;
        }
        fill += units;
        i += span;
    }
    return parts;
}

qsizetype PartsOf(qsizetype units, qsizetype part)
{
    return (units + part - 1) / part;
}

bool IsPair(QStringView text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
}

} // namespace

TSegmentCount TSegmentCounter::Count(QStringView text)
{
    // One light pass for the common case; the greedy packing runs only for
    // a long text that has escape pairs (GSM-7) or surrogate pairs (UCS-2).
    const char16_t *data = text.utf16();
    const qsizetype size = text.size();
    qsizetype septets = 0;
    bool pairs = false;
    QStringList culprits;
    std::bitset<0x10000> seen; // BMP culprits already named
    QSet<char32_t> seenBeyond; // and those beyond the BMP

    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i];
        // Most text is Latin: one table look-up; the rest takes the long way.
        if (c < 256 && kLatinCosts[c] != 0) [[likely]] {
            septets += kLatinCosts[c];
            continue;
        }
        if (const int cost = GsmCost(c); cost != 0) {
            septets += cost;
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(data[i + 1])) {
            pairs = true;
            const char32_t code = QChar::surrogateToUcs4(c, data[i + 1]);
            if (!seenBeyond.contains(code)) {
                seenBeyond.insert(code);
                culprits.append(QString(reinterpret_cast<const QChar *>(data + i), 2));
            }
            ++i;
            continue;
        }
        // A lone surrogate is one unit like any other code unit.
        if (!seen.test(c)) {
            seen.set(c);
            culprits.append(QString(QChar(c)));
        }
    }

    TSegmentCount count;
    if (culprits.isEmpty()) {
        count.Encoding = TSmsEncoding::Gsm7;
        count.Units = septets;
        if (septets <= kGsmSingle)
            count.Segments = 1;
        else if (septets == size) // no escape pairs: every character one septet
            count.Segments = PartsOf(septets, kGsmPart);
        else
            count.Segments = GreedyParts(text, kGsmPart, [](QStringView t, qsizetype i) {
                return std::pair<qsizetype, qsizetype>(GsmCost(t[i].unicode()), 1);
            });
    } else {
        count.Encoding = TSmsEncoding::Ucs2;
        count.Units = size;
        if (size <= kUcsSingle)
            count.Segments = 1;
        else if (!pairs)
            count.Segments = PartsOf(size, kUcsPart);
        else
            count.Segments = GreedyParts(text, kUcsPart, [](QStringView t, qsizetype i) {
                const qsizetype units = IsPair(t, i) ? 2 : 1;
                return std::pair<qsizetype, qsizetype>(units, units);
            });
        count.Culprits = std::move(culprits);
    }
    return count;
}

QString TSegmentCounter::ToGsm(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (const char16_t *replacement = GsmReplacement(c.unicode()))
            result.append(QStringView(replacement));
        else
            result.append(c);
    }
    return result;
}

bool TSegmentCounter::HasGsmReplacements(QStringView text)
{
    for (const QChar c : text) {
        if (GsmReplacement(c.unicode()))
            return true;
    }
    return false;
}

QString TSegmentCounter::EncodingName(TSmsEncoding encoding)
{
    return encoding == TSmsEncoding::Gsm7 ? u"GSM-7"_s : u"UCS-2"_s;
}

QString TSegmentCounter::ShowCulprit(const QString &culprit)
{
    if (culprit.isEmpty())
        return culprit;
    const char32_t code =
        culprit.size() == 2 ? QChar::surrogateToUcs4(culprit[0], culprit[1]) : culprit.at(0).unicode();
    if (culprit.size() == 1 && (culprit[0].isSpace() || !culprit[0].isPrint() || culprit[0].isSurrogate()))
        return u"U+%1"_s.arg(uint(code), 4, 16, QChar(u'0')).toUpper();
    return culprit;
}

QString TSegmentCounter::Describe(const TSegmentCount &count)
{
    QString encoding = EncodingName(count.Encoding);
    if (!count.Culprits.isEmpty()) {
        QStringList shown;
        for (qsizetype i = 0; i < count.Culprits.size() && i < kCulpritsShown; ++i)
            shown.append(ShowCulprit(count.Culprits[i]));
        QString culprits = shown.join(u' ');
        if (count.Culprits.size() > kCulpritsShown)
            culprits += u" +%1"_s.arg(count.Culprits.size() - kCulpritsShown);
        encoding = Pagora::tr("UCS-2 because of: %1").arg(culprits);
    }
    return Pagora::tr("Segments: %1, %2").arg(QString::number(count.Segments), encoding);
}
