/*
 * Tests TSettingsValidation, the checks behind the settings form: whether a gateway or login is an
 * e-mail address and why not, whether a port is a number from 1 to 65535, which keys a port field
 * accepts, and which failure Validate reports first for a whole Input. AddressProblem is checked
 * to agree with IsValidAddress, and Message builds the warning for a failure from the Input's
 * values.
 */
#include "settings/SettingsValidation.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using Failure = TSettingsValidation::Failure;

TEST(SettingsValidation, AddressCheck)
{
    const struct
    {
        QString text;
        bool valid;
    } cases[] = {
        {u"sms@gw.example.com"_s, true},
        {u"a@b.cd"_s, true},                    // name, host label, dot, two letters
        {u"Gateway <sms@example.com>"_s, true}, // display name form
        // What a mail server takes, and nothing it would not.
        {u"sms+de@gw.technology"_s, true},
        {u"s@gw.example"_s, true},
        {u"\"SMS Gateway\" <s+1@gw.example>"_s, true},
        {u"sms@gw_1.example"_s, false},
        {u"Gateway <sms@gw_1.example>"_s, false},
        {u"sms(x)@gw.example"_s, false},
        {u"sms@localhost"_s, false},   // no dot after the "@"
        {u"@example.com"_s, false},    // nothing before the "@"
        {u"a@b.c"_s, false},           // fewer than 4 characters after it
        {u"a@.example.com"_s, false},  // host starts with the dot
        {u"a@example.c"_s, false},     // only dot followed by one character
        {u"a@exa..mple.com"_s, false}, // ".."
        {u"a..b@example.com"_s, false},
        {u"sms.example.com"_s, false}, // no "@"
        {QString(), false},
        // The address is also the envelope recipient: nothing may end the
        // SMTP command, add a parameter to it or point it elsewhere.
        {u"sms@gw.example>\r\nRCPT TO:<other@example.org"_s, false},
        {u"sms@gw.example.com\n"_s, false},
        {u"sms@gw.example.com> NOTIFY=NEVER"_s, false},
        {u"Gateway <sms@example.com> NOTIFY=NEVER"_s, false},
        {u"Gateway <sms@example.com>>"_s, false},
        {u"<a@b.cd> <other@example.org>"_s, false},
        {u"sms gw@example.com"_s, false},
        {u"sms@gw.example.com\t"_s, false},
    };
    // The text is printed on failure so the failing case is named.
    for (const auto &c : cases)
        EXPECT_EQ(TSettingsValidation::IsValidAddress(c.text), c.valid) << c.text.toStdString();
}

// Every refused address gets a reason, and only refused ones: the words
// follow the check, never change it.
TEST(SettingsValidation, ARefusedAddressNamesItsFault)
{
    // Each row pairs a text with the reason AddressProblem gives; an empty reason means the
    // address is accepted.
    const struct
    {
        QString text;
        QString problem;
    } cases[] = {
        {u"sms@gw.example.com"_s, QString()},
        {u"Gateway <sms@example.com>"_s, QString()},
        {QString(), u"it is empty"_s},
        {u"sms.example.com"_s, u"there is no @"_s},
        {u"@example.com"_s, u"nothing before @"_s},
        {u"sms@"_s, u"the part after @ is missing"_s},
        {u"sms@localhost"_s, u"no dot in the part after @"_s},
        {u"a@.example.com"_s, u"the part after @ starts with a dot"_s},
        {u"a@b.c"_s, u"the ending after the last dot is too short"_s},
        {u"a@example.c"_s, u"the ending after the last dot is too short"_s},
        {u"a..b@example.com"_s, u"it contains \"..\""_s},
        {u"sms gw@example.com"_s, u"it holds a blank, a bracket out of place or more than one address"_s},
        {u"<a@b.cd> <other@example.org>"_s, u"it holds a blank, a bracket out of place or more than one address"_s},
        {u"sms@gw.example.com\n"_s, u"it contains a control character (a line break or a tab)"_s},
        {u"sms@gw_1.example"_s, u"it contains a character a mail server does not take in an address"_s},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TSettingsValidation::AddressProblem(c.text), c.problem) << c.text.toStdString();
        // For every row the reason is empty exactly when IsValidAddress accepts the text.
        EXPECT_EQ(TSettingsValidation::AddressProblem(c.text).isEmpty(), TSettingsValidation::IsValidAddress(c.text));
    }
    // The message quotes the value and appends the reason with a final period; a valid address
    // gives no message.
    EXPECT_EQ(TSettingsValidation::NotAnAddressMessage(u"sms@localhost"_s),
              u"\"sms@localhost\" is not an e-mail address: no dot in the part after @."_s);
    EXPECT_TRUE(TSettingsValidation::NotAnAddressMessage(u"sms@gw.example.com"_s).isEmpty());

    // The warnings name the value refused; an empty gateway asks for one.
    TSettingsValidation::Input input;
    input.Gateway = u"sms@localhost"_s;
    // With a gateway given, the general line and the quoted reason are joined by "\r\n".
    EXPECT_EQ(TSettingsValidation::Message(Failure::Gateway, input),
              u"The gateway address is not valid.\r\n\"sms@localhost\" is not an e-mail address: no dot in the part "
              u"after @."_s);
    input.Gateway.clear();
    // With the gateway cleared the message asks for one, with an example, instead of citing a
    // reason.
    EXPECT_EQ(TSettingsValidation::Message(Failure::Gateway, input),
              u"Please enter the gateway address, e.g. sms@gateway.example.com."_s);
    input.GmailLogin = u"me@"_s;
    // The Gmail sign-in message quotes the Gmail login in the same way.
    EXPECT_EQ(TSettingsValidation::Message(Failure::GmailSignIn, input),
              u"Please sign in to Google Services.\r\n\"me@\" is not an e-mail address: the part after @ is "
              u"missing."_s);
    input.ProxyPort = u"70000"_s;
    // The proxy port message gives the allowed range and does not quote the value.
    EXPECT_EQ(TSettingsValidation::Message(Failure::ProxyPort, input), u"Please enter a proxy port from 1 to 65535."_s);
}

// 1 and 65535 are the bounds; zero, larger numbers, signs, blanks, letters and non-ASCII digits
// are refused.
TEST(SettingsValidation, PortCheck)
{
    for (const QString &valid : {u"1"_s, u"25"_s, u"8080"_s, u"65535"_s})
        EXPECT_TRUE(TSettingsValidation::IsValidPort(valid)) << valid.toStdString();
    for (const QString &invalid :
         {QString(), u"0"_s, u"65536"_s, u"99999"_s, u"8a0"_s, u"-80"_s, u"+80"_s, u" 80"_s, u"٨٠"_s})
        EXPECT_FALSE(TSettingsValidation::IsValidPort(invalid)) << invalid.toStdString();
}

TEST(SettingsValidation, PortKeys)
{
    // Digits and keys that type nothing visible pass: Backspace, Ctrl+C/X/V,
    // Enter, Tab, arrows (empty text).
    for (const QString &key : {u"0"_s, u"9"_s, u"\b"_s, u"\x03"_s, u"\x18"_s, u"\x16"_s, u"\r"_s, u"\t"_s, QString()})
        EXPECT_TRUE(TSettingsValidation::IsPortKeyAllowed(key));
    // Letters, a blank, minus, a period and a non-ASCII digit are refused.
    for (const QString &key : {u"a"_s, u" "_s, u"-"_s, u"."_s, u"٣"_s})
        EXPECT_FALSE(TSettingsValidation::IsPortKeyAllowed(key)) << key.toStdString();
}

// Validate checks the gateway, then Gmail sign-in, then the proxy port, so each fix here brings
// the next failure to light.
TEST(SettingsValidation, ReportsTheFirstFailureInOrder)
{
    TSettingsValidation::Input input;
    input.Gateway = u"bad"_s;
    input.Gmail = true;
    input.ProxyEnabled = true;
    input.ProxyPort = u"x"_s;
    // The gateway is reported although the Gmail and proxy values are also bad.
    EXPECT_EQ(TSettingsValidation::Validate(input), Failure::Gateway);

    input.Gateway = u"sms@example.com"_s;
    EXPECT_EQ(TSettingsValidation::Validate(input), Failure::GmailSignIn);
    input.GmailLogin = u"me@gmail.com"_s;
    // Gmail needs both a refresh token and a login that is an address; either one alone fails.
    EXPECT_EQ(TSettingsValidation::Validate(input), Failure::GmailSignIn); // never signed in: no token
    input.GmailRefreshToken = u"token"_s;
    input.GmailLogin = u"me"_s;
    EXPECT_EQ(TSettingsValidation::Validate(input), Failure::GmailSignIn); // login is no address
    input.GmailLogin = u"me@gmail.com"_s;

    EXPECT_EQ(TSettingsValidation::Validate(input), Failure::ProxyPort);
    input.ProxyEnabled = false;
    // With the proxy off its bad port is no longer checked.
    EXPECT_EQ(TSettingsValidation::Validate(input), Failure::None);

    input.Microsoft365 = true;
    input.MicrosoftLogin = u"ann@contoso.example"_s;
    // Microsoft 365 follows the same rule: a login without a refresh token fails.
    EXPECT_EQ(TSettingsValidation::Validate(input), Failure::MicrosoftSignIn); // never signed in: no token
    input.MicrosoftRefreshToken = u"0.token"_s;
    EXPECT_EQ(TSettingsValidation::Validate(input), Failure::None);

    // Without an Input, messages that quote no value still come out whole; Failure::None gives an
    // empty message.
    EXPECT_EQ(TSettingsValidation::Message(Failure::ProxyPort), u"Please enter a proxy port from 1 to 65535."_s);
    EXPECT_EQ(TSettingsValidation::Message(Failure::MicrosoftSignIn), u"Please sign in to Microsoft 365."_s);
    EXPECT_TRUE(TSettingsValidation::Message(Failure::None).isEmpty());
}
