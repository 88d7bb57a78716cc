#pragma once

#include <QString>

// Proof key for the code exchange (RFC 7636, S256) and the random state
// that must come back with the redirect.
class TOAuthPkce
{
public:
    TOAuthPkce() = delete;

    // 64 characters from the unreserved set, from the system's random source.
    static QString NewVerifier();
    // base64url of the SHA-256 of the verifier, without padding.
    static QString Challenge(const QString &verifier);
    static QString NewState();
};
