/*
 * Recounts the characters, the SMS parts and the capacity each time the text is set, choosing the
 * Latin or the Unicode limits by the largest code unit in the text.
 */
#include "app/SMSMessage.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kSingleLatin = 160;
constexpr int kPartLatin = 153;
constexpr int kSingleUnicode = 70;
constexpr int kPartUnicode = 67;

} // namespace

TSMSMessage::TSMSMessage(const QString &text)
{
    SetText(text);
}

void TSMSMessage::SetText(const QString &text)
{
    gText = text;
    Count();
}

void TSMSMessage::Count()
{
    // Texts beyond 2^31 code units cannot occur in practice; clamp rather
    // than wrap should one ever arrive.
    const qsizetype size = gText.size();
    gCountChars = static_cast<int>(std::min<qsizetype>(size, std::numeric_limits<int>::max()));

    const bool wide = std::any_of(gText.cbegin(), gText.cend(), [](QChar c) { return c.unicode() > 255; });
    const int single = wide ? kSingleUnicode : kSingleLatin;
    const int part = wide ? kPartUnicode : kPartLatin;

    if (gCountChars <= single) {
        gCountSMS = 1;
        gMaxCharsInMessage = single;
    } else {
        // This is ceiling division: 161 Latin characters give (160 / 153) + 1 = 2 parts and a
        // capacity of 306, while 70 Unicode characters still fit in one SMS.
        gCountSMS = (gCountChars - 1) / part + 1;
        const qint64 max = qint64(part) * gCountSMS;
        gMaxCharsInMessage = static_cast<int>(std::min<qint64>(max, std::numeric_limits<int>::max()));
    }
}
