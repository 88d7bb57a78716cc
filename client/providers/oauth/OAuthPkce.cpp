/*
 * Makes the PKCE verifier, its S256 challenge and the sign-in state. The verifier and the state
 * are random strings drawn one character at a time from the system's random source; the challenge
 * depends on the verifier alone, so one verifier always gives the same challenge.
 */
#include "providers/oauth/OAuthPkce.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {

QString RandomUnreserved(int length)
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    // The array's terminating zero is not a character to draw from, which leaves 66 characters.
    constexpr int kCount = sizeof(kAlphabet) - 1;
    QString text;
    text.reserve(length);
    QRandomGenerator *random = QRandomGenerator::system();
    for (int i = 0; i < length; ++i)
        text.append(QChar::fromLatin1(kAlphabet[random->bounded(kCount)]));
    return text;
}

} // namespace

QString TOAuthPkce::NewVerifier()
{
    return RandomUnreserved(64);
}

QString TOAuthPkce::Challenge(const QString &verifier)
{
    const QByteArray digest = QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString TOAuthPkce::NewState()
{
    return RandomUnreserved(32);
}
