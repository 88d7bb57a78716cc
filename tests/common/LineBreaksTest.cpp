/*
 * Tests that ToCrLf turns each lone LF, each lone CR and each existing CRLF into exactly one CRLF,
 * and leaves other text alone.
 */
#include "common/LineBreaks.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(LineBreaks, EveryBreakBecomesCrLf)
{
    const std::pair<QString, QString> cases[] = {
        {u""_s, u""_s},
        {u"no break"_s, u"no break"_s},
        {u"a\nb"_s, u"a\r\nb"_s},
        {u"a\r\nb"_s, u"a\r\nb"_s},
        {u"a\rb"_s, u"a\r\nb"_s},
        {u"a\n\nb\n"_s, u"a\r\n\r\nb\r\n"_s},
        {u"a\r\r\nb"_s, u"a\r\n\r\nb"_s},
        {u"\n\r"_s, u"\r\n\r\n"_s},
    };
    for (const auto &[input, expected] : cases)
        EXPECT_EQ(ToCrLf(input), expected) << input.toStdString();
}
