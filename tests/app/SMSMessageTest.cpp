/*
 * Checks TSMSMessage's counts: characters are UTF-16 code units, so an emoji counts two and CR LF
 * two. Text whose units are all at most 0xFF fits 160 in one SMS and 153 per part beyond that; any
 * higher unit gives 70 and 67. MaxCharsInMessage is the capacity of the counted parts, so 161
 * plain characters need 2 parts, 2 × 153 = 306, and 135 with a euro sign need 3, 3 × 67 = 201.
 * Empty text still counts as one SMS.
 */
#include "app/SMSMessage.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Expected unit count, SMS parts and total capacity for one text.
struct CountCase
{
    const char *name;
    QString text;
    int chars;
    int sms;
    int max;
};

} // namespace

TEST(SMSMessage, CountsCodeUnitsAgainstTheLimitsOfTheAlphabet)
{
    const QString euro = QString(QChar(0x20AC));
    const QString accented = QString(QChar(0xE9)); // é, still within the 8-bit alphabet
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const CountCase cases[] = {
        {"empty", QString(), 0, 1, 160},
        {"160 plain", QString(160, u'a'), 160, 1, 160},
        {"161 plain", QString(161, u'a'), 161, 2, 306},
        {"306 plain", QString(306, u'a'), 306, 2, 306},
        {"307 plain", QString(307, u'a'), 307, 3, 459},
        {"160 accented", QString(160, QChar(0xE9)), 160, 1, 160},
        {"161 accented", QString(160, u'a') + accented, 161, 2, 306},
        {"code 255 stays plain", QString(160, QChar(0xFF)), 160, 1, 160},
        {"70 with euro", QString(69, u'a') + euro, 70, 1, 70},
        {"71 with euro", QString(70, u'a') + euro, 71, 2, 134},
        {"134 with euro", euro + QString(133, u'a'), 134, 2, 134},
        {"135 with euro", euro + QString(134, u'a'), 135, 3, 201},
        {"emoji counts two", emoji, 2, 1, 70},
        {"CR LF counts two", u"a\r\nb"_s, 4, 1, 160},
        {"long text has no upper bound", QString(153 * 1000, u'a'), 153000, 1000, 153000},
    };
    for (const CountCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TSMSMessage message(c.text);
        EXPECT_EQ(message.CountChars(), c.chars);
        EXPECT_EQ(message.CountSMS(), c.sms);
        EXPECT_EQ(message.MaxCharsInMessage(), c.max);
    }
}

TEST(SMSMessage, SettingTheTextRecounts)
{
    // 200 units need 2 parts; SetText then recounts from the new text alone.
    TSMSMessage message(QString(200, u'a'));
    EXPECT_EQ(message.CountSMS(), 2);
    message.SetText(u"\u20AC"_s);
    EXPECT_EQ(message.Text(), u"\u20AC"_s);
    EXPECT_EQ(message.CountChars(), 1);
    EXPECT_EQ(message.CountSMS(), 1);
    EXPECT_EQ(message.MaxCharsInMessage(), 70);
}
