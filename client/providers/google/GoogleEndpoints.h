#pragma once

#include <QString>

// Where the Google services live and who the program is to them: base
// addresses with scheme (no trailing slash) and the client credentials, as
// an administrator presets them per machine.
struct TGoogleEndpoints
{
    QString AccountsUrl; // consent page and token endpoint
    QString ApiUrl;      // user information
    QString PeopleUrl;   // People API
    QString FeedUrl;     // GData contacts feed
    QString ClientId;
    QString ClientSecret;

    static TGoogleEndpoints FromSettings();

    // Read-only contacts, the account's address and full mail access.
    static QString Scope();

    bool HasCredentials() const { return !ClientId.trimmed().isEmpty() && !ClientSecret.trimmed().isEmpty(); }
    // Why signing in cannot start without credentials, and how an
    // administrator sets them; translated.
    static QString MissingCredentialsMessage();
};
