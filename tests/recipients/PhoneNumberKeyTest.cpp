#include "recipients/PhoneNumberKey.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(PhoneNumberKey, DigitsOfTheNumberWithoutLeadingZeroZero)
{
    const struct
    {
        QString item;
        QString key;
    } cases[] = {
        {u"+49 171 12-34"_s, u"491711234"_s},
        {u"0049 (171) 1234"_s, u"491711234"_s},
        {u"John Smith <+49 171 1234>"_s, u"491711234"_s},
        {u"Room 12 <0049 171 1234> ext 9"_s, u"491711234"_s}, // only the bracketed part counts
        {u"John 12> <34"_s, u"1234"_s},                       // ">" before "<": the whole entry
        {u"John <12"_s, u"12"_s},
        {u"000123"_s, u"0123"_s}, // one "00" only
        {u"John Smith"_s, QString()},
        {u"\u0664\u0669 171"_s, u"171"_s}, // other scripts' digits are not dialled
    };
    for (const auto &c : cases)
        EXPECT_EQ(ItemToPhoneNumber(c.item), c.key) << c.item.toStdString();
}

TEST(PhoneNumberKey, SameRecipientWhenKeysAreEqual)
{
    EXPECT_EQ(ComparePhoneNumbers(u"+49 171 1234"_s, u"Anna <0049-171-1234>"_s), 0);
    EXPECT_NE(ComparePhoneNumbers(u"+49 171 1234"_s, u"+49 171 1235"_s), 0);
    // Entries without digits all share the empty key.
    EXPECT_EQ(ComparePhoneNumbers(u"Anna"_s, u"Bert"_s), 0);
}
