#include "settings/SettingsScrambler.h"

#include <array>

namespace {

constexpr std::array<char16_t, 9> kKey = {0x5a, 0x3c, 0xa7, 0x19, 0xe2, 0x6d, 0xb4, 0x2f, 0xc8};
constexpr QChar kWideMarker = u'~';

char16_t KeyAt(qsizetype index)
{
    return kKey[size_t(index % qsizetype(kKey.size()))];
}

QString Unscramble(QStringView digits, int width)
{
    QString out;
    out.reserve(digits.size() / width + 1);
    qsizetype index = 0;
    for (qsizetype pos = 0; pos < digits.size(); pos += width, ++index) {
        bool ok = false;
        const uint code = digits.mid(pos, width).toUInt(&ok, 16);
        out += QChar(char16_t((ok ? code : 0u) ^ KeyAt(index)));
    }
    return out;
}

} // namespace

QString ScrambleSettingText(const QString &text)
{
    bool wide = false;
    for (qsizetype i = 0; i < text.size() && !wide; ++i)
        wide = (text[i].unicode() ^ KeyAt(i)) > 0xff;

    const int width = wide ? 4 : 2;
    QString out;
    out.reserve(text.size() * width + 1);
    if (wide)
        out += kWideMarker;
    for (qsizetype i = 0; i < text.size(); ++i)
        out += QString::number(text[i].unicode() ^ KeyAt(i), 16).rightJustified(width, u'0');
    return out;
}

QString UnscrambleSettingText(const QString &stored)
{
    if (stored.startsWith(kWideMarker))
        return Unscramble(QStringView(stored).mid(1), 4);
    return Unscramble(stored, 2);
}
