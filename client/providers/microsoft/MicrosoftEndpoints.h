#pragma once

#include <QString>

// Where Microsoft 365 lives for this installation and who the program is to
// it: the tenant's sign-in authority and the Graph address (base addresses
// with scheme, no trailing slash) and the application's client identifier,
// as an administrator registers them per machine. A public client: PKCE, no
// secret.
struct TMicrosoftEndpoints
{
    QString Authority; // e.g. https://login.microsoftonline.com/contoso.example
    QString GraphUrl;  // e.g. https://graph.microsoft.com/v1.0
    QString ClientId;
    // How much of the directory the program asks for (see Scope).
    QString DirectoryScope = DefaultDirectoryScope();

    static TMicrosoftEndpoints FromSettings();

    // Sending mail, reading contacts and the directory, and a refresh token.
    // The directory's scope is the administrator's choice: names and mail
    // with the default, numbers too with User.Read.All once the tenant
    // granted it.
    QString Scope() const;
    static QString DefaultDirectoryScope();

    QString AuthorizeUrl() const;
    QString TokenUrl() const;
    QString DeviceCodeUrl() const;

    bool HasRegistration() const { return !Authority.trimmed().isEmpty() && !ClientId.trimmed().isEmpty(); }
    // Why signing in cannot start without a registration, and how an
    // administrator sets it; translated.
    static QString MissingRegistrationMessage();
};
