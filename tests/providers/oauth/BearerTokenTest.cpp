/*
 * Tests that TBearerToken accepts only b64token characters (letters, digits, - . _ ~ + / with
 * trailing =) and that AuthorizationHeader throws instead of building a header for any other
 * token.
 */
#include "providers/oauth/BearerToken.h"

#include "base/Exception.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(BearerToken, OnlyB64TokenCharactersPass)
{
    for (const QString &token : {u"a"_s, u"eyJ0.access-1"_s, u"ya29.a0Af_~+/9"_s, u"abc=="_s, u"0.A-b_c~d+e/f="_s})
        EXPECT_TRUE(TBearerToken::IsValid(token)) << token.toStdString();
    // The rejected tokens are: empty, only '=', CR or LF, space, tab, non-ASCII, '=' before other
    // characters, a quote, a comma and NUL.
    for (const QString &token : {u""_s, u"=="_s, u"tok\r\nX-Injected: yes"_s, u"tok\n"_s, u"tok en"_s, u" tok"_s,
                                 u"tök"_s, u"a=b"_s, u"tok\""_s, u"tok,x"_s, u"tok\u0000"_s, u"tok\t"_s})
        EXPECT_FALSE(TBearerToken::IsValid(token)) << token.toStdString();
}

TEST(BearerToken, HeaderOnlyForAValidToken)
{
    EXPECT_EQ(TBearerToken::AuthorizationHeader(u"abc.def"_s), "Authorization: Bearer abc.def");
    EXPECT_THROW(TBearerToken::AuthorizationHeader(u"tok\r\nX-Injected: yes"_s), Exception);
}
