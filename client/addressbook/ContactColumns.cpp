/*
 * Holds the fixed table of contact-list columns. Each entry pairs a caption marked for translation
 * with a member pointer into TContact, so code can read any column's text from a contact through
 * contact.*Field.
 */
#include "addressbook/ContactColumns.h"

#include <QtGlobal>

// The entry order is the column order. std::array accepts fewer initialisers than
// ContactColumnCount and value-initialises the rest, leaving a null Caption and Field; more
// entries than that will not compile. QT_TRANSLATE_NOOP only marks a caption for extraction and
// yields it unchanged.
const std::array<TContactColumn, ContactColumnCount> ContactColumns{{
    {QT_TRANSLATE_NOOP("Pagora", "Display name"), &TContact::DisplayName},
    {QT_TRANSLATE_NOOP("Pagora", "E-mail address"), &TContact::EMailAddress},
    {QT_TRANSLATE_NOOP("Pagora", "Department"), &TContact::Department},
    {QT_TRANSLATE_NOOP("Pagora", "Mobile phone"), &TContact::MobilePhone},
    {QT_TRANSLATE_NOOP("Pagora", "Office phone"), &TContact::OfficePhone},
    {QT_TRANSLATE_NOOP("Pagora", "Home phone"), &TContact::HomePhone},
    {QT_TRANSLATE_NOOP("Pagora", "Company phone"), &TContact::CompanyPhone},
    {QT_TRANSLATE_NOOP("Pagora", "Assistant phone"), &TContact::AssistantPhone},
    {QT_TRANSLATE_NOOP("Pagora", "Other phone"), &TContact::OtherPhone},
    {QT_TRANSLATE_NOOP("Pagora", "Office phone 2"), &TContact::OfficePhone2},
    {QT_TRANSLATE_NOOP("Pagora", "Radio phone"), &TContact::RadioPhone},
    {QT_TRANSLATE_NOOP("Pagora", "Home phone 2"), &TContact::HomePhone2},
    {QT_TRANSLATE_NOOP("Pagora", "Callback phone"), &TContact::CallbackPhone},
    {QT_TRANSLATE_NOOP("Pagora", "Car phone"), &TContact::CarPhone},
    {QT_TRANSLATE_NOOP("Pagora", "Fax"), &TContact::Fax},
    {QT_TRANSLATE_NOOP("Pagora", "Office fax"), &TContact::OfficeFax},
    {QT_TRANSLATE_NOOP("Pagora", "Home fax"), &TContact::HomeFax},
    {QT_TRANSLATE_NOOP("Pagora", "ISDN phone"), &TContact::ISDN},
    {QT_TRANSLATE_NOOP("Pagora", "TTY/TDD"), &TContact::TTYTDDPhone},
    {QT_TRANSLATE_NOOP("Pagora", "Telex"), &TContact::Telex},
    {QT_TRANSLATE_NOOP("Pagora", "Pager number"), &TContact::Pager},
}};
