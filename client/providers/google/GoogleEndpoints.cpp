#include "providers/google/GoogleEndpoints.h"

#include "common/Pagora.h"
#include "settings/ApplicationSettings.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString BaseUrl(TSettingKey key)
{
    QString url = TApplicationSettings::ReadText(key).trimmed();
    if (url.isEmpty())
        url = TSettingKeys::Info(key).Default;
    while (url.endsWith(u'/'))
        url.chop(1);
    return url;
}

} // namespace

TGoogleEndpoints TGoogleEndpoints::FromSettings()
{
    return {BaseUrl(TSettingKey::GoogleAccountsUrl),
            BaseUrl(TSettingKey::GoogleApiUrl),
            BaseUrl(TSettingKey::GooglePeopleUrl),
            BaseUrl(TSettingKey::GoogleFeedUrl),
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
    return Pagora::tr("Signing in to Google needs the client ID and client secret that Google issued for this "
                      "installation, and none are set on this computer. An administrator sets them with:") +
           u"\r\npagora-cli config set --machine GoogleClientId VALUE"
           "\r\npagora-cli config set --machine GoogleClientSecret VALUE"_s;
}
