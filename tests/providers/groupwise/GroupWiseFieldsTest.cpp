// The two field tables: identifiers first, then names in the groupware's
// language, without regard to ASCII letter case.

#include "providers/groupwise/GroupWiseFields.h"

#include "contacts/PhoneFields.h"
#include "settings/TranslationCatalogue.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using TField = TGroupWiseFieldMap::TField;

struct NamedField
{
    const char *Name;
    TField Field;
};

// The names as the groupware writes them in English.
const QList<NamedField> kNames = {
    {"Callback Phone Number", &TContact::CallbackPhone},
    {"Office Phone Number", &TContact::OfficePhone},
    {"Home Phone Number", &TContact::HomePhone},
    {"Office Phone Number (Alt)", &TContact::OfficePhone2},
    {"Cellular Phone Number", &TContact::MobilePhone},
    {"Radio Phone Number", &TContact::RadioPhone},
    {"Car Phone Number", &TContact::CarPhone},
    {"Other Phone Number", &TContact::OtherPhone},
    {"Pager Number", &TContact::Pager},
    {"Fax Number", &TContact::Fax},
    {"Office Fax Number", &TContact::OfficeFax},
    {"Home Fax Number", &TContact::HomeFax},
    {"Telex Number", &TContact::Telex},
    {"ISDN Number", &TContact::ISDN},
    {"Assistant's Phone Number", &TContact::AssistantPhone},
    {"Home Phone Number (Alt)", &TContact::HomePhone2},
    {"TTY/TDD Phone Number", &TContact::TTYTDDPhone},
    {"Company Phone Number", &TContact::CompanyPhone},
    {"First Name", &TContact::FirstName},
    {"Last Name", &TContact::LastName},
    {"Department", &TContact::Department},
};

TEST(GroupWiseFields, EveryNameFindsItsOwnFieldInEveryLanguage)
{
    // A translation shared by two names would send one of them to the wrong
    // field; a missing one would lose the field in that language.
    for (const QString &language : TTranslationCatalogue::Languages()) {
        const TGroupWiseFieldMap map(language);
        for (const NamedField &named : kNames) {
            const QString name = TTranslationCatalogue::TranslateTo(language, named.Name);
            SCOPED_TRACE(qPrintable(language + u": "_s + name));
            if (language != u"en"_s) {
                EXPECT_NE(name, QString::fromUtf8(named.Name)) << "untranslated";
            }
            EXPECT_EQ(map.FieldByName(name), named.Field);
            EXPECT_EQ(map.FieldByName(name.toLower()), named.Field);
        }
    }
}

TEST(GroupWiseFields, NamesAreComparedInTheGivenLanguageOnly)
{
    const TGroupWiseFieldMap german(u"de"_s);
    EXPECT_EQ(german.FieldByName(u"MOBILTELEFONNUMMER"_s), &TContact::MobilePhone);
    EXPECT_EQ(german.FieldByName(u"Cellular Phone Number"_s), nullptr) << "English name in a German client";
    EXPECT_EQ(german.FieldByName(u"Mobiltelefonnummer "_s), nullptr);
    EXPECT_EQ(german.FieldByName(QString()), nullptr);

    const TGroupWiseFieldMap english(u"en"_s);
    EXPECT_EQ(english.FieldByName(u"e-mail address"_s), nullptr) << "the address is no contact field";
    EXPECT_EQ(english.FieldByName(u"Mobile"_s), nullptr);
}

TEST(GroupWiseFields, IdentifiersCoverThePhoneKindsAndTheNames)
{
    const QList<std::pair<qint32, TField>> rows = {
        {0x3A06001E, &TContact::FirstName},
        {0x3A11001E, &TContact::LastName},
        {0x3A18001E, &TContact::Department},
        {PhoneFieldTag::Mobile, &TContact::MobilePhone},
        {PhoneFieldTag::ISDN, &TContact::ISDN},
        {PhoneFieldTag::Company, &TContact::CompanyPhone},
        // "Phone" has no contact field, and other tags are not fields at all.
        {PhoneFieldTag::Phone, nullptr},
        {0x3A1C0003, nullptr},
        {0, nullptr},
    };
    for (const auto &[id, field] : rows)
        EXPECT_EQ(TGroupWiseFieldMap::FieldByID(id), field) << std::hex << id;
    // Every phone kind with a contact field is in the table under its tag.
    for (const TPhoneKind &kind : PhoneKinds)
        EXPECT_EQ(TGroupWiseFieldMap::FieldByID(kind.Tag), kind.Field) << kind.Name;

    EXPECT_EQ(TGroupWiseFieldMap::FirstNameFieldName(u"de"_s), u"Vorname"_s);
    EXPECT_EQ(TGroupWiseFieldMap::LastNameFieldName(u"fr"_s), u"Nom"_s);
    EXPECT_EQ(TGroupWiseFieldMap::EMailFieldName(u"en"_s), u"E-Mail Address"_s);
}

} // namespace
