/*
 * Maps phone kinds between the feed's "rel" names, the People API's type names and
 * TGDataPhoneKind, and derives a contact's display name, primary address and address lookup. Each
 * mapping is a linear scan over one of two constant tables. Names are compared by
 * EqualsAsciiIgnoringCase, which folds only A to Z, so the tables can stay in lower or camel case
 * while the service's letter case varies.
 */
#include "providers/google/GDataCommon.h"

#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

using K = TGDataPhoneKind;

// Holds one entry for each kind except None and Unknown, and is read in both directions. So
// PhoneKindName gives empty text for those two kinds, and PhoneKindFromRel never yields None.
constexpr std::array<std::pair<K, QLatin1StringView>, 20> kFeedNames{{
    {K::Assistant, "assistant"_L1},
    {K::Callback, "callback"_L1},
    {K::Car, "car"_L1},
    {K::CompanyMain, "company_main"_L1},
    {K::Fax, "fax"_L1},
    {K::Home, "home"_L1},
    {K::HomeFax, "home_fax"_L1},
    {K::Isdn, "isdn"_L1},
    {K::Main, "main"_L1},
    {K::Mobile, "mobile"_L1},
    {K::Other, "other"_L1},
    {K::OtherFax, "other_fax"_L1},
    {K::Pager, "pager"_L1},
    {K::Radio, "radio"_L1},
    {K::Telex, "telex"_L1},
    {K::TtyTdd, "tty_tdd"_L1},
    {K::Work, "work"_L1},
    {K::WorkFax, "work_fax"_L1},
    {K::WorkMobile, "work_mobile"_L1},
    {K::WorkPager, "work_pager"_L1},
}};

// The People API's documented phone types; anything else is a label the
// user typed.
constexpr std::array<std::pair<QLatin1StringView, K>, 11> kPeopleTypes{{
    {"home"_L1, K::Home},
    {"work"_L1, K::Work},
    {"mobile"_L1, K::Mobile},
    {"homeFax"_L1, K::HomeFax},
    {"workFax"_L1, K::WorkFax},
    {"otherFax"_L1, K::OtherFax},
    {"pager"_L1, K::Pager},
    {"workMobile"_L1, K::WorkMobile},
    {"workPager"_L1, K::WorkPager},
    {"main"_L1, K::Main},
    {"other"_L1, K::Other},
}};

// The size check comes first because the loop indexes b at a's positions. Only A to Z are folded,
// so "MOBILE" matches "mobile" but two accented letters that differ only in case do not match.
bool EqualsAsciiIgnoringCase(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a.at(i).unicode();
        const char16_t y = b.at(i).unicode();
        // Adding 32 moves 'A' (65) to 'a' (97); every other code unit is left as it is.
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        if (lower(x) != lower(y))
            return false;
    }
    return true;
}

} // namespace

TGDataPhoneKind PhoneKindFromRel(const QString &rel)
{
    // Takes the text after the last '#': a rel ending in "#work_fax" gives "work_fax", which maps
    // to WorkFax. A rel without '#' is looked up whole.
    const qsizetype hash = rel.lastIndexOf(u'#');
    const QString name = hash >= 0 ? rel.mid(hash + 1) : rel;
    for (const auto &[kind, feedName] : kFeedNames)
        if (EqualsAsciiIgnoringCase(name, feedName))
            return kind;
    return K::Unknown;
}

TGDataPhoneKind PhoneKindFromPeopleType(const QString &type)
{
    // The empty type is handled before the table, so it is None rather than Unknown. Feed
    // spellings such as "home_fax" are not in this table and come out as Unknown; "HOMEFAX" gives
    // HomeFax.
    if (type.isEmpty())
        return K::None;
    for (const auto &[peopleName, kind] : kPeopleTypes)
        if (EqualsAsciiIgnoringCase(type, peopleName))
            return kind;
    return K::Unknown;
}

QString PhoneKindName(TGDataPhoneKind kind)
{
    for (const auto &[k, feedName] : kFeedNames)
        if (k == kind)
            return feedName;
    return {};
}

bool TGDataText::CountsAsEmpty() const
{
    // A title of three spaces with no attributes counts as empty. The same blank title with an
    // attribute does not, and its blank text is then used as the name.
    return !Present || (Text.trimmed().isEmpty() && !HasAttributes);
}

QString TGDataContact::ContactName() const
{
    // The title text is returned untrimmed, so a blank title that carries attributes wins over the
    // e-mail address.
    if (!Title.CountsAsEmpty())
        return Title.Text;
    const QString email = PrimaryEmail();
    if (!email.isEmpty())
        return email;
    if (!Nickname.CountsAsEmpty())
        return Nickname.Text;
    return u"NoName Contact"_s;
}

QString TGDataContact::PrimaryEmail() const
{
    // A primary flag on a later address beats an earlier address without one. With no addresses
    // the result is a null QString.
    for (const TGDataEmail &email : Emails)
        if (email.Primary)
            return email.Address;
    return Emails.isEmpty() ? QString() : Emails.first().Address;
}

const TGDataEmail *TGDataContact::FindEmail(const QString &address) const
{
    // The returned pointer points into Emails and is valid only while that list is left unchanged.
    for (const TGDataEmail &email : Emails)
        if (EqualsAsciiIgnoringCase(email.Address, address))
            return &email;
    return nullptr;
}
