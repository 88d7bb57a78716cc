/*
 * Checks mail addresses and splits "Name <address>" texts. IsMailboxAddress splits the text at its
 * last @, checks the local part with IsDotString or IsQuotedString, and checks the rest with
 * IsDomain. SplitNamedAddress takes the bracketed tail, validates it with IsMailboxAddress and
 * unescapes a quoted name. AddressOnly uses that address, or else the trimmed text. Every check
 * accepts ASCII only.
 */
#include "common/MailboxAddress.h"

namespace {

// Lengths are counted in UTF-16 code units; only ASCII passes, so each unit is one character.
constexpr qsizetype kMaxLocalPart = 64;
constexpr qsizetype kMaxDomain = 255;
constexpr qsizetype kMaxLabel = 63;

bool IsAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// atext: what an unquoted local part is made of between its dots.
bool IsAtomCharacter(char16_t c)
{
    if (IsAsciiLetter(c) || IsAsciiDigit(c))
        return true;
    switch (c) {
    case u'!':
    case u'#':
    case u'$':
    case u'%':
    case u'&':
    case u'\'':
    case u'*':
    case u'+':
    case u'-':
    case u'/':
    case u'=':
    case u'?':
    case u'^':
    case u'_':
    case u'`':
    case u'{':
    case u'|':
    case u'}':
    case u'~':
        return true;
    default:
        return false;
    }
}

bool IsDotString(QStringView local)
{
    // Because the first character is never a dot, local[i - 1] below is always in range.
    if (local.isEmpty() || local.front() == u'.' || local.back() == u'.')
        return false;
    for (qsizetype i = 0; i < local.size(); ++i) {
        const char16_t c = local[i].unicode();
        if (c == u'.') {
            // Two dots in a row, as in a..b, reject the local part.
            if (local[i - 1] == u'.')
                return false;
        } else if (!IsAtomCharacter(c)) {
            return false;
        }
    }
    return true;
}

// "..." with printable ASCII inside, a backslash quoting the next one.
bool IsQuotedString(QStringView local)
{
    // The two quotes alone, "", are accepted as an empty quoted local part.
    if (local.size() < 2 || local.front() != u'"' || local.back() != u'"')
        return false;
    for (qsizetype i = 1; i < local.size() - 1; ++i) {
        const char16_t c = local[i].unicode();
        if (c < 32 || c > 126)
            return false;
        if (c == u'\\') {
            ++i;
            // The escaped character must be printable and must not be the closing quote: in "a\"
            // the backslash would swallow that quote, so the text is rejected.
            if (i >= local.size() - 1 || local[i].unicode() < 32 || local[i].unicode() > 126)
                return false;
        } else if (c == u'"') {
            // An unescaped quote inside the string rejects it.
            return false;
        }
    }
    return true;
}

bool IsDomain(QStringView domain)
{
    if (domain.isEmpty() || domain.size() > kMaxDomain)
        return false;
    qsizetype labels = 0;
    bool lastLabelHasLetter = false;
    qsizetype start = 0;
    // The <= makes a trailing dot give an empty last label, which fails. For example, example.com
    // gives two labels, and com has a letter.
    while (start <= domain.size()) {
        qsizetype end = domain.indexOf(u'.', start);
        if (end < 0)
            end = domain.size();
        const QStringView label = domain.mid(start, end - start);
        if (label.isEmpty() || label.size() > kMaxLabel || label.front() == u'-' || label.back() == u'-')
            return false;
        // The flag is reset for each label, so only the last label's value reaches the final test.
        lastLabelHasLetter = false;
        for (const QChar c : label) {
            const char16_t u = c.unicode();
            if (IsAsciiLetter(u))
                lastLabelHasLetter = true;
            else if (!IsAsciiDigit(u) && u != u'-')
                return false;
        }
        ++labels;
        start = end + 1;
    }
    // A dotless name or a bare IPv4 number is no mail domain on the way out.
    return labels >= 2 && lastLabelHasLetter;
}

} // namespace

bool IsMailboxAddress(const QString &text)
{
    // Splitting at the last @ lets a quoted local part hold an @, as in "a@b"@example.com.
    const qsizetype at = text.lastIndexOf(u'@');
    // This rejects both a missing @ and an empty part before it.
    if (at <= 0)
        return false;
    const QStringView local = QStringView(text).left(at);
    if (local.size() > kMaxLocalPart)
        return false;
    if (!IsDotString(local) && !IsQuotedString(local))
        return false;
    return IsDomain(QStringView(text).mid(at + 1));
}

std::optional<TNamedAddress> SplitNamedAddress(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.endsWith(u'>'))
        return std::nullopt;
    // The last '<' is taken, so the name itself may contain '<'.
    const qsizetype open = trimmed.lastIndexOf(u'<');
    if (open < 0)
        return std::nullopt;
    TNamedAddress result;
    result.Address = trimmed.mid(open + 1, trimmed.size() - open - 2).trimmed();
    if (!IsMailboxAddress(result.Address))
        return std::nullopt;
    const QString name = trimmed.left(open).trimmed();
    if (name.size() >= 2 && name.front() == u'"' && name.back() == u'"') {
        // The quoted form a request's recipient text uses: \" and \\ inside.
        result.Name.reserve(name.size() - 2);
        for (qsizetype i = 1; i < name.size() - 1; ++i) {
            // A backslash is dropped and the character after it is kept, so \" gives ". A
            // backslash just before the closing quote stays.
            if (name.at(i) == u'\\' && i + 1 < name.size() - 1)
                ++i;
            result.Name += name.at(i);
        }
    } else {
        result.Name = name;
    }
    return result;
}

QString AddressOnly(const QString &text)
{
    if (const std::optional<TNamedAddress> named = SplitNamedAddress(text))
        return named->Address;
    // With no valid bracketed address, the text itself stands, even if it is no address.
    return text.trimmed();
}
