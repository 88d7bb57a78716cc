/*
 * Tests the phone field table: looking up a name by tag or by index, the table's own consistency,
 * and the default priority list.
 */
#include "contacts/PhoneFields.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::Literals::StringLiterals;

TEST(PhoneFields, LookupByIdentifier)
{
    QString name = u"stale"_s;
    // The output is overwritten on success, so the "stale" text must be gone.
    EXPECT_TRUE(TryGetPhoneFieldNameByID(0x3A1A001E, name));
    EXPECT_EQ(name, u"Phone"_s);
    EXPECT_TRUE(TryGetPhoneFieldNameByID(PhoneFieldTag::Company, name));
    EXPECT_EQ(name, u"Company"_s);

    // The given-name tag is no phone field: false, and the output is cleared.
    EXPECT_FALSE(TryGetPhoneFieldNameByID(0x3A06001E, name));
    EXPECT_TRUE(name.isEmpty());
}

TEST(PhoneFields, LookupByIndex)
{
    QString name;
    EXPECT_TRUE(GetPhoneFieldName(0, name));
    EXPECT_EQ(name, u"Callback"_s);
    EXPECT_TRUE(GetPhoneFieldName(18, name));
    EXPECT_EQ(name, u"Company"_s);
    // Just outside both ends of 0 to 18 the lookup fails and, unlike the lookup by tag, leaves the
    // output unchanged.
    for (const int outside : {-1, 19}) {
        name = u"kept"_s;
        EXPECT_FALSE(GetPhoneFieldName(outside, name));
        EXPECT_EQ(name, u"kept"_s);
    }
}

TEST(PhoneFields, TableIsConsistent)
{
    QSet<qint32> tags;
    // Each entry's Index must equal its position, each tag's low 16 bits must be 0x001E, and no
    // tag may repeat, which the set's size checks.
    for (int i = 0; i < PhoneKindCount; ++i) {
        EXPECT_EQ(PhoneKinds[i].Index, i);
        EXPECT_EQ(PhoneKinds[i].Tag & 0xFFFF, 0x001E);
        tags.insert(PhoneKinds[i].Tag);
    }
    EXPECT_EQ(tags.size(), PhoneKindCount);
}

TEST(PhoneFields, DefaultPrioritiesAreEveryKindButPhone)
{
    // Only Phone is left out, and the list starts with Mobile.
    const QList<qint32> expected = {
        PhoneFieldTag::Mobile,  PhoneFieldTag::Office,    PhoneFieldTag::Office2,
        PhoneFieldTag::Other,   PhoneFieldTag::Car,       PhoneFieldTag::Radio,
        PhoneFieldTag::Callback, PhoneFieldTag::Home,     PhoneFieldTag::Pager,
        PhoneFieldTag::Fax,     PhoneFieldTag::OfficeFax, PhoneFieldTag::HomeFax,
        PhoneFieldTag::Telex,   PhoneFieldTag::ISDN,      PhoneFieldTag::Assistant,
        PhoneFieldTag::Home2,   PhoneFieldTag::TTYTDD,    PhoneFieldTag::Company};
    EXPECT_EQ(DefaultPhoneFieldPriorities(), expected);
}
