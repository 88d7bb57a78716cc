/*
 * Checks an access token against the b64token character set before it goes into an Authorization
 * header line, and builds that line.
 */
#include "providers/oauth/BearerToken.h"

#include "base/Exception.h"
#include "common/Pagora.h"

namespace {

bool IsTokenCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' ||
           c == u'_' || c == u'~' || c == u'+' || c == u'/';
}

} // namespace

// At least one letter, digit or one of -._~+/ must come first, then only '=' to the end. 'ab+/='
// passes. '==' fails because its start is empty, and 'a=b' fails for the letter after the padding.
bool TBearerToken::IsValid(const QString &token)
{
    qsizetype i = 0;
    while (i < token.size() && IsTokenCharacter(token.at(i)))
        ++i;
    if (i == 0)
        return false;
    while (i < token.size() && token.at(i) == u'=')
        ++i;
    return i == token.size();
}

QString TBearerToken::InvalidMessage()
{
    return Pagora::tr("The sign-in service gave an access token with characters an access token cannot have; "
                      "nothing was sent.");
}

void TBearerToken::Require(const QString &token)
{
    if (!IsValid(token))
        throw Exception(InvalidMessage());
}

QByteArray TBearerToken::AuthorizationHeader(const QString &token)
{
    Require(token);
    // Reached only for a valid token, whose characters are all ASCII, so toLatin1 loses nothing.
    return "Authorization: Bearer " + token.toLatin1();
}
