/*
 * Builds the Microsoft 365 addresses and scopes from the machine settings. The three OAuth
 * endpoints are made by appending fixed paths to the authority, which relies on the authority
 * having no trailing slash.
 */
#include "providers/microsoft/MicrosoftEndpoints.h"

#include "common/Pagora.h"
#include "settings/ApplicationSettings.h"

using namespace Qt::Literals::StringLiterals;

TMicrosoftEndpoints TMicrosoftEndpoints::FromSettings()
{
    // The braced initialisation follows the member order Authority, GraphUrl, ClientId,
    // DirectoryScope; reordering the struct would mix up the values.
    return {TApplicationSettings::ReadBaseUrl(TSettingKey::MicrosoftAuthority),
            TApplicationSettings::ReadBaseUrl(TSettingKey::MicrosoftGraphUrl),
            TApplicationSettings::ReadText(TSettingKey::MicrosoftClientId).trimmed(),
            TApplicationSettings::ReadText(TSettingKey::MicrosoftDirectoryScope).trimmed()};
}

QString TMicrosoftEndpoints::DefaultDirectoryScope()
{
    return u"User.ReadBasic.All"_s;
}

QString TMicrosoftEndpoints::Scope() const
{
    // The setting is checked when written; anything else stored by hand
    // falls back rather than reaching the sign-in.
    const QString directory = DirectoryScope == "User.Read.All"_L1 ? DirectoryScope : DefaultDirectoryScope();
    // Example: a stored DirectoryScope of Directory.Read.All, or an empty one, gives
    // offline_access Mail.Send Contacts.Read User.ReadBasic.All; offline_access is what makes the
    // token service return a refresh token.
    return u"offline_access Mail.Send Contacts.Read "_s + directory;
}

QString TMicrosoftEndpoints::AuthorizeUrl() const
{
    return Authority + u"/oauth2/v2.0/authorize"_s;
}

QString TMicrosoftEndpoints::TokenUrl() const
{
    return Authority + u"/oauth2/v2.0/token"_s;
}

QString TMicrosoftEndpoints::DeviceCodeUrl() const
{
    return Authority + u"/oauth2/v2.0/devicecode"_s;
}

QString TMicrosoftEndpoints::MissingRegistrationMessage()
{
    // The two command lines stay untranslated between the translated sentences and are set apart
    // with CR LF breaks.
    return Pagora::tr("Signing in to Microsoft 365 needs the sign-in authority of your organisation and the client ID "
                      "of the application registered there, and they are not set on this computer. An "
                      "administrator sets them with:") +
           u"\r\npagora-cli config set --machine MicrosoftAuthority https://login.microsoftonline.com/TENANT"
           "\r\npagora-cli config set --machine MicrosoftClientId VALUE\r\n"_s +
           Pagora::tr("How to register the application with Microsoft 365: Quick Configuration Guide (Help menu), "
                      "section 5.");
}
