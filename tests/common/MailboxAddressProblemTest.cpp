/*
 * Tests MailboxAddressProblem, which gives an empty string for an acceptable address, with or
 * without a display name in angle brackets, and otherwise a phrase naming what is wrong.
 */
#include "common/MailboxAddressProblem.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Lets gtest print QString values in quotes in failure messages instead of as raw bytes.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

TEST(MailboxAddressProblem, NamesWhatIsWrongWithAnAddress)
{
    // Each case pairs an input with the expected phrase; an empty problem means the address is
    // accepted.
    const struct
    {
        QString text;
        QString problem;
    } cases[] = {
        {u"sms@gateway.example"_s, {}},
        {u"SMS Gateway <sms@gateway.example>"_s, {}},
        {u""_s, u"it is empty"_s},
        {u"sms gateway.example"_s, u"it holds blanks or control characters"_s},
        {u"sms@gate\u0007way.example"_s, u"it holds blanks or control characters"_s},
        {u"sms.gateway.example"_s, u"the @ is missing"_s},
        {u"@gateway.example"_s, u"the part before @ is missing"_s},
        {u"sms@"_s, u"the part after @ is missing"_s},
        {u"sms@one@gateway.example"_s, u"it holds more than one @"_s},
        {u"sms@gateway"_s, u"the part after @ is not a domain such as example.com"_s},
        {u"sms@gateway..example"_s, u"the part after @ is not a domain such as example.com"_s},
        {u"s(m)s@gateway.example"_s, u"the part before @ holds characters an address cannot have"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MailboxAddressProblem(c.text), c.problem) << qPrintable(c.text);
}
