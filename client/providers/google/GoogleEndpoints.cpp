/*
 * Builds the endpoint set from the machine's settings, with base addresses read by ReadBaseUrl and
 * trimmed client credentials. It also supplies the fixed scope and the administrator's
 * instructions for the case where no credentials are set.
 */
#include "providers/google/GoogleEndpoints.h"

#include "common/Pagora.h"
#include "settings/ApplicationSettings.h"

using namespace Qt::Literals::StringLiterals;

TGoogleEndpoints TGoogleEndpoints::FromSettings()
{
    // The values follow the struct's field order: AccountsUrl, ApiUrl, PeopleUrl, FeedUrl,
    // ClientId, ClientSecret. Reordering those fields would silently swap these values.
    return {TApplicationSettings::ReadBaseUrl(TSettingKey::GoogleAccountsUrl),
            TApplicationSettings::ReadBaseUrl(TSettingKey::GoogleApiUrl),
            TApplicationSettings::ReadBaseUrl(TSettingKey::GooglePeopleUrl),
            TApplicationSettings::ReadBaseUrl(TSettingKey::GoogleFeedUrl),
            TApplicationSettings::ReadText(TSettingKey::GoogleClientId).trimmed(),
            TApplicationSettings::ReadText(TSettingKey::GoogleClientSecret).trimmed()};
}

QString TGoogleEndpoints::Scope()
{
    // Scope identifiers name the service's resources; they do not move with
    // the endpoint settings.
    return u"https://www.googleapis.com/auth/contacts.readonly https://www.googleapis.com/auth/userinfo.email "
           "https://mail.google.com/"_s;
}

QString TGoogleEndpoints::MissingCredentialsMessage()
{
    // The command lines stay outside tr, so they remain literal commands; CRLF separates them from
    // the translated text.
    return Pagora::tr("Signing in to Google needs the client ID and client secret that Google issued for this "
                      "installation, and none are set on this computer. An administrator sets them with:") +
           u"\r\npagora-cli config set --machine GoogleClientId VALUE"
           "\r\npagora-cli config set --machine GoogleClientSecret VALUE\r\n"_s +
           Pagora::tr("How to register the application with Google: Quick Configuration Guide (Help menu), "
                      "section 6.");
}
