#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The kinds a contact's phone number can have; None when the service gave
// no kind, Unknown for one that is not in this list.
enum class TGDataPhoneKind {
    None,
    Assistant,
    Callback,
    Car,
    CompanyMain,
    Fax,
    Home,
    HomeFax,
    Isdn,
    Main,
    Mobile,
    Other,
    OtherFax,
    Pager,
    Radio,
    Telex,
    TtyTdd,
    Work,
    WorkFax,
    WorkMobile,
    WorkPager,
    Unknown,
};

// The kind named by a feed's "rel" (the text after the "#"), ignoring case.
TGDataPhoneKind PhoneKindFromRel(const QString &rel);
// The kind named by the People API's "type"; its own names (homeFax,
// workMobile, ...) ignoring case; a custom type is Unknown, an empty one None.
TGDataPhoneKind PhoneKindFromPeopleType(const QString &type);
// The feed's name of a kind ("mobile", "work_fax"); empty for None and Unknown.
QString PhoneKindName(TGDataPhoneKind kind);

// A text element of an entry (title, nickname). It counts as empty when it
// is absent, or when its text is blank and it carries no attributes.
struct TGDataText
{
    bool Present = false;
    QString Text;
    bool HasAttributes = false;

    bool CountsAsEmpty() const;
};

struct TGDataEmail
{
    QString Address;
    bool Primary = false;
};

struct TGDataPhone
{
    TGDataPhoneKind Rel = TGDataPhoneKind::None;
    QString Text;       // the number as the service wrote it
    QString Label = {}; // the user's own name for a kind of no preset (People API)
};

struct TGDataGroup
{
    QString Id;
    QString Title;
};

// One contact as either back end reads it.
class TGDataContact
{
public:
    TGDataText Title;
    TGDataText Nickname;
    QList<TGDataEmail> Emails;
    QList<TGDataPhone> Phones;
    QString TagOrganization;      // the organisation's name
    QStringList GroupMemberships; // group identifiers

    // The title; else the primary e-mail; else the nickname; else
    // "NoName Contact".
    QString ContactName() const;
    // The first address flagged primary, else the first, else empty.
    QString PrimaryEmail() const;
    // The first e-mail equal to `address` ignoring ASCII case; null if none.
    const TGDataEmail *FindEmail(const QString &address) const;
};
