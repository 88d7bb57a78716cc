/*
 * Maps the fields of a groupware address-book entry onto TContact members through two tables. The
 * first is keyed by numeric field identifier and searched by the static FieldByID. The second is
 * keyed by English field name; the constructor translates it into the groupware's language once
 * and upper-cases it, so FieldByName needs only a plain string comparison. The three name getters
 * translate the search-filter field names on each call instead of keeping them.
 */
#include "providers/groupwise/GroupWiseFields.h"

#include "contacts/PhoneFields.h"
#include "settings/TranslationCatalogue.h"

#include <array>

namespace {

// One row of the identifier table: an identifier and the TContact member its value goes to.
struct IdField
{
    qint32 Id;
    TGroupWiseFieldMap::TField Field;
};

// Searched front to back by FieldByID, so an identifier listed twice would go to its earlier row.
// The name and department rows use literal identifiers, the rest use the PhoneFieldTag constants.
const std::array<IdField, 21> kFieldsById = {{
    {PhoneFieldTag::Callback, &TContact::CallbackPhone},
    {0x3A06001E, &TContact::FirstName},
    {PhoneFieldTag::Office, &TContact::OfficePhone},
    {PhoneFieldTag::Home, &TContact::HomePhone},
    {0x3A11001E, &TContact::LastName},
    {0x3A18001E, &TContact::Department},
    {PhoneFieldTag::Office2, &TContact::OfficePhone2},
    {PhoneFieldTag::Mobile, &TContact::MobilePhone},
    {PhoneFieldTag::Radio, &TContact::RadioPhone},
    {PhoneFieldTag::Car, &TContact::CarPhone},
    {PhoneFieldTag::Other, &TContact::OtherPhone},
    {PhoneFieldTag::Pager, &TContact::Pager},
    {PhoneFieldTag::Fax, &TContact::Fax},
    {PhoneFieldTag::OfficeFax, &TContact::OfficeFax},
    {PhoneFieldTag::HomeFax, &TContact::HomeFax},
    {PhoneFieldTag::Telex, &TContact::Telex},
    {PhoneFieldTag::ISDN, &TContact::ISDN},
    {PhoneFieldTag::Assistant, &TContact::AssistantPhone},
    {PhoneFieldTag::Home2, &TContact::HomePhone2},
    {PhoneFieldTag::TTYTDD, &TContact::TTYTDDPhone},
    {PhoneFieldTag::Company, &TContact::CompanyPhone},
}};

// Kept apart from the name table so the search-filter field names come from the same source texts
// as the name lookup.
const char *const kFirstNameFieldName = QT_TRANSLATE_NOOP("Pagora", "First Name");
const char *const kLastNameFieldName = QT_TRANSLATE_NOOP("Pagora", "Last Name");
const char *const kEMailFieldName = QT_TRANSLATE_NOOP("Pagora", "E-Mail Address");

// One row of the name table: the untranslated source text and the TContact member.
struct NamedField
{
    const char *Name;
    TGroupWiseFieldMap::TField Field;
};

// In the order the names are tried; the first equal name decides.
const std::array<NamedField, 21> kFieldsByName = {{
    {QT_TRANSLATE_NOOP("Pagora", "Callback Phone Number"), &TContact::CallbackPhone},
    {QT_TRANSLATE_NOOP("Pagora", "Office Phone Number"), &TContact::OfficePhone},
    {QT_TRANSLATE_NOOP("Pagora", "Home Phone Number"), &TContact::HomePhone},
    {QT_TRANSLATE_NOOP("Pagora", "Office Phone Number (Alt)"), &TContact::OfficePhone2},
    {QT_TRANSLATE_NOOP("Pagora", "Cellular Phone Number"), &TContact::MobilePhone},
    {QT_TRANSLATE_NOOP("Pagora", "Radio Phone Number"), &TContact::RadioPhone},
    {QT_TRANSLATE_NOOP("Pagora", "Car Phone Number"), &TContact::CarPhone},
    {QT_TRANSLATE_NOOP("Pagora", "Other Phone Number"), &TContact::OtherPhone},
    {QT_TRANSLATE_NOOP("Pagora", "Pager Number"), &TContact::Pager},
    {QT_TRANSLATE_NOOP("Pagora", "Fax Number"), &TContact::Fax},
    {QT_TRANSLATE_NOOP("Pagora", "Office Fax Number"), &TContact::OfficeFax},
    {QT_TRANSLATE_NOOP("Pagora", "Home Fax Number"), &TContact::HomeFax},
    {QT_TRANSLATE_NOOP("Pagora", "Telex Number"), &TContact::Telex},
    {QT_TRANSLATE_NOOP("Pagora", "ISDN Number"), &TContact::ISDN},
    {QT_TRANSLATE_NOOP("Pagora", "Assistant's Phone Number"), &TContact::AssistantPhone},
    {QT_TRANSLATE_NOOP("Pagora", "Home Phone Number (Alt)"), &TContact::HomePhone2},
    {QT_TRANSLATE_NOOP("Pagora", "TTY/TDD Phone Number"), &TContact::TTYTDDPhone},
    {QT_TRANSLATE_NOOP("Pagora", "Company Phone Number"), &TContact::CompanyPhone},
    {kFirstNameFieldName, &TContact::FirstName},
    {kLastNameFieldName, &TContact::LastName},
    {QT_TRANSLATE_NOOP("Pagora", "Department"), &TContact::Department},
}};

// The groupware ignores ASCII letter case in field names, nothing more.
QString AsciiUpper(const QString &text)
{
    // Only a to z change; every other character stays as it is, accented letters included, so "é"
    // never matches "É".
    QString upper = text;
    for (QChar &c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return upper;
}

} // namespace

TGroupWiseFieldMap::TGroupWiseFieldMap(const QString &language)
{
    // Each name is translated into `language`, upper-cased and stored in table order, so
    // FieldByName does no translating per call and the first equal name wins.
    fNames.reserve(static_cast<qsizetype>(kFieldsByName.size()));
    for (const NamedField &field : kFieldsByName)
        fNames.append({AsciiUpper(TTranslationCatalogue::TranslateTo(language, field.Name)), field.Field});
}

TGroupWiseFieldMap::TField TGroupWiseFieldMap::FieldByID(qint32 id)
{
    // A linear scan over the 21 rows; an identifier that is not in the table gives null.
    for (const IdField &field : kFieldsById) {
        if (field.Id == id)
            return field.Field;
    }
    return nullptr;
}

TGroupWiseFieldMap::TField TGroupWiseFieldMap::FieldByName(const QString &name) const
{
    // The looked-up name is upper-cased the same way, so "home phone number" and "Home Phone
    // Number" reach the same row.
    const QString upper = AsciiUpper(name);
    for (const auto &[translated, field] : fNames) {
        if (translated == upper)
            return field;
    }
    return nullptr;
}

QString TGroupWiseFieldMap::FirstNameFieldName(const QString &language)
{
    // Translated anew on each call from the same source text the name table uses.
    return TTranslationCatalogue::TranslateTo(language, kFirstNameFieldName);
}

QString TGroupWiseFieldMap::LastNameFieldName(const QString &language)
{
    return TTranslationCatalogue::TranslateTo(language, kLastNameFieldName);
}

QString TGroupWiseFieldMap::EMailFieldName(const QString &language)
{
    return TTranslationCatalogue::TranslateTo(language, kEMailFieldName);
}
