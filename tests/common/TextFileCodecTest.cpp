/*
 * Tests that TTextFileCodec::Decode reads valid UTF-8 as UTF-8 and anything else as Latin-1, and
 * drops a leading byte-order mark in both cases, as the mark followed by a Latin-1 é shows.
 */
#include "common/TextFileCodec.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(TextFileCodec, ReadsUtf8WithOrWithoutMarkAndOtherwiseLatin1)
{
    const struct
    {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"plain", u"plain"_s},
        {"J\xC3\xBCrgen \xE2\x82\xAC", u"Jürgen €"_s},
        {"\xEF\xBB\xBFname;phone", u"name;phone"_s},
        // Not UTF-8: every byte is its Latin-1 character, none is lost.
        {"J\xFCrgen;0170", u"Jürgen;0170"_s},
        {"\xEF\xBB\xBF"
         "caf\xE9",
         u"café"_s},
        {"", QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TTextFileCodec::Decode(c.bytes), c.text) << c.bytes.toStdString();
}
