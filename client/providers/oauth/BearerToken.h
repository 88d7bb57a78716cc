#pragma once

#include <QByteArray>
#include <QString>

// An access token goes into a header line as it is, so only a token made of
// the characters a Bearer credential may have is used at all (b64token:
// letters, digits, "-._~+/", then "=" padding). Anything else, a line break
// above all, would let the token service write headers of its own.
class TBearerToken
{
public:
    static bool IsValid(const QString &token);
    // Throws Exception unless the token is valid.
    static void Require(const QString &token);
    static QString InvalidMessage();
    // "Authorization: Bearer <token>" for a valid token; throws otherwise.
    static QByteArray AuthorizationHeader(const QString &token);
};
