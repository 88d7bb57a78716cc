/*
 * Holds the one table that describes every setting: key, stored name, hive, kind, default text and
 * whether it is a secret. Info indexes the table by the enum's number, and a compile-time check
 * keeps that valid. Find walks the table, matching names without regard to case. IsPerUser and
 * IsPerMachine follow from the hive, and the machine-fallback hive counts as both. Validate checks
 * command-line text by the key's kind and returns an empty string when the text fits, else a short
 * reason.
 */
#include "settings/SettingKeys.h"

#include "common/Pagora.h"
#include "settings/ApplicationSettings.h"
#include "settings/SettingsValidation.h"
#include "settings/TranslationCatalogue.h"

#include <QUrl>

#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {

using K = TSettingKey;
using H = TSettingHive;
using T = TSettingKind;

// Names the last column, so rows read as secret or not.
constexpr bool kSecret = true;

// Row fields in order: key, stored name, hive, kind, default text and the secret flag. The config
// command uses the flag to mask values in its listing. A row of kind Secret whose flag is false,
// such as the logins, is shown in full. Each ColumnList default holds 21 entries, each ended by
// ";", matching ColumnCount.
constexpr TSettingKeyInfo kTable[] = {
    {K::AddNameToEmail, "AddNameToEmail"_L1, H::User, T::Boolean, "-1"_L1, false},
    {K::AddressBooks, "AddressBooks"_L1, H::User, T::NameList, ""_L1, false},
    {K::AppDir, "AppDir"_L1, H::Machine, T::Text, ""_L1, false},
    {K::CAFile, "CAFile"_L1, H::Machine, T::Text, ""_L1, false},
    {K::ConfigGuide, "ConfigGuide"_L1, H::Machine, T::Text, "Quick Configuration Guide Pagora Client.pdf"_L1, false},
    {K::ConnectionType, "ConnectionType"_L1, H::UserWithMachineFallback, T::ConnectionType, "0"_L1, false},
    // The widths the user gave the address book window's columns, by column
    // ("0" where the column fits its contents).
    {K::ContactColumnWidths, "ContactColumnWidths"_L1, H::User, T::Text, ""_L1, false},
    {K::DbPath, "dbPath"_L1, H::User, T::Text, ""_L1, false},
    {K::DefaultAddressBookIndex, "DefaultAddressBookIndex"_L1, H::User, T::Integer, "-1"_L1, false},
    {K::DialPlan, "DialPlan"_L1, H::User, T::Text, ""_L1, false},
    {K::DocumentsUrl, "DocumentsUrl"_L1, H::Machine, T::Text, "https://www.velmar.com/pagora/documentation/"_L1, false},
    {K::ExchangeLogin, "ExchangeLogin"_L1, H::User, T::Secret, ""_L1, false},
    {K::ExchangePassword, "ExchangePassword"_L1, H::User, T::Secret, ""_L1, kSecret},
    {K::ExchangeUrl, "ExchangeUrl"_L1, H::UserWithMachineFallback, T::Text, ""_L1, false},
    {K::GmailLogin, "GmailLogin"_L1, H::User, T::Secret, ""_L1, false},
    {K::GmailPassword, "GmailPassword"_L1, H::User, T::Secret, ""_L1, kSecret},
    {K::GmailRefreshToken, "GmailRefreshToken"_L1, H::User, T::Secret, ""_L1, kSecret},
    {K::GoogleAccountsUrl, "GoogleAccountsUrl"_L1, H::Machine, T::BaseUrl, "https://accounts.google.com"_L1, false},
    {K::GoogleApiUrl, "GoogleApiUrl"_L1, H::Machine, T::BaseUrl, "https://www.googleapis.com"_L1, false},
    {K::GoogleClientId, "GoogleClientId"_L1, H::Machine, T::Text, ""_L1, false},
    {K::GoogleClientSecret, "GoogleClientSecret"_L1, H::Machine, T::Secret, ""_L1, kSecret},
    {K::GoogleContactsApi, "GoogleContactsApi"_L1, H::User, T::ContactsApi, "people"_L1, false},
    {K::GoogleFeedUrl, "GoogleFeedUrl"_L1, H::Machine, T::BaseUrl, "https://www.google.com"_L1, false},
    {K::GoogleMailServer, "GoogleMailServer"_L1, H::Machine, T::HostPort, "smtp.gmail.com:465"_L1, false},
    {K::GooglePeopleUrl, "GooglePeopleUrl"_L1, H::Machine, T::BaseUrl, "https://people.googleapis.com"_L1, false},
    // The same for the groups editor's contact list.
    {K::GroupColumnWidths, "GroupColumnWidths"_L1, H::User, T::Text, ""_L1, false},
    {K::Guide, "Guide"_L1, H::Machine, T::Text, "Pagora Client User Guide.pdf"_L1, false},
    {K::Language, "Language"_L1, H::User, T::Language, "en"_L1, false},
    {K::MainWindowGeometry, "MainWindowGeometry"_L1, H::User, T::Text, ""_L1, false},
    {K::Manual, "Manual"_L1, H::Machine, T::Text, "Pagora Client manual.pdf"_L1, false},
    // The tenant's sign-in authority and the registered application: no
    // defaults, an administrator registers the application in the tenant.
    {K::MicrosoftAuthority, "MicrosoftAuthority"_L1, H::Machine, T::BaseUrl, ""_L1, false},
    {K::MicrosoftClientId, "MicrosoftClientId"_L1, H::Machine, T::Text, ""_L1, false},
    // The directory's numbers need User.Read.All, which only an
    // administrator's consent grants; asking for it without that consent
    // stops every sign-in, so the basic one is the default.
    {K::MicrosoftDirectoryScope, "MicrosoftDirectoryScope"_L1, H::Machine, T::DirectoryScope, "User.ReadBasic.All"_L1,
     false},
    {K::MicrosoftGraphUrl, "MicrosoftGraphUrl"_L1, H::Machine, T::BaseUrl, "https://graph.microsoft.com/v1.0"_L1,
     false},
    {K::MicrosoftLogin, "MicrosoftLogin"_L1, H::User, T::Secret, ""_L1, false},
    {K::MicrosoftRefreshToken, "MicrosoftRefreshToken"_L1, H::User, T::Secret, ""_L1, kSecret},
    {K::ProxyDomain, "ProxyDomain"_L1, H::UserWithMachineFallback, T::Text, ""_L1, false},
    {K::ProxyEnable, "ProxyEnable"_L1, H::UserWithMachineFallback, T::Boolean, "0"_L1, false},
    {K::ProxyLogin, "ProxyLogin"_L1, H::User, T::Secret, ""_L1, false},
    {K::ProxyPassword, "ProxyPassword"_L1, H::User, T::Secret, ""_L1, kSecret},
    // Empty: port 80, for the HTTP requests and the SMTP tunnel alike.
    {K::ProxyPort, "ProxyPort"_L1, H::UserWithMachineFallback, T::Port, ""_L1, false},
    {K::SelectedContactColumns, "SelectedContactColumns"_L1, H::User, T::ColumnList,
     "True;False;False;True;True;True;False;False;True;False;False;False;False;False;False;False;False;False;False;"
     "False;False;"_L1,
     false},
    {K::SelectedGroupColumns, "SelectedGroupColumns"_L1, H::User, T::ColumnList,
     "True;False;False;True;True;True;False;False;True;False;False;False;False;False;False;False;False;False;False;"
     "False;False;"_L1,
     false},
    {K::SMSGateway, "SMSGateway"_L1, H::UserWithMachineFallback, T::GatewayAddress, ""_L1, false},
    {K::SMTPDomain, "SMTPDomain"_L1, H::UserWithMachineFallback, T::Text, ""_L1, false},
    {K::SMTPLogin, "SMTPLogin"_L1, H::User, T::Secret, ""_L1, false},
    {K::SMTPPassword, "SMTPPassword"_L1, H::User, T::Secret, ""_L1, kSecret},
    {K::SMTPPort, "SMTPPort"_L1, H::UserWithMachineFallback, T::Port, "25"_L1, false},
    {K::SMTPSender, "SMTPSender"_L1, H::User, T::GatewayAddress, ""_L1, false},
    {K::SMTPUseSSL, "SMTPUseSSL"_L1, H::UserWithMachineFallback, T::Boolean, "0"_L1, false},
};

// Info() indexes the table by the key's number.
constexpr bool InKeyOrder()
{
    // Each row's key must equal its index. The row count must equal SMTPUseSSL's number plus one,
    // so the table has no gaps.
    for (std::size_t i = 0; i < std::size(kTable); ++i)
        if (std::size_t(kTable[i].Key) != i)
            return false;
    return std::size(kTable) == std::size_t(K::SMTPUseSSL) + 1;
}
// A row out of place, or a row count that does not reach SMTPUseSSL, stops the build.
static_assert(InKeyOrder(), "one row per TSettingKey, in the enum's order");

} // namespace

std::span<const TSettingKeyInfo> TSettingKeys::All()
{
    // A view of the static table, valid for the whole run of the program.
    return kTable;
}

const TSettingKeyInfo &TSettingKeys::Info(TSettingKey key)
{
    // No bounds check: the static_assert above makes the index valid for every key up to
    // SMTPUseSSL.
    return kTable[std::size_t(key)];
}

std::optional<TSettingKey> TSettingKeys::Find(const QString &name)
{
    // A linear search that returns the first match. Example: "smtpport" finds SMTPPort.
    for (const TSettingKeyInfo &info : kTable)
        if (name.compare(info.Name, Qt::CaseInsensitive) == 0)
            return info.Key;
    return std::nullopt;
}

bool TSettingKeys::IsPerUser(TSettingKey key)
{
    // UserWithMachineFallback counts as per-user here and as per-machine below.
    return Info(key).Hive != TSettingHive::Machine;
}

bool TSettingKeys::IsPerMachine(TSettingKey key)
{
    return Info(key).Hive != TSettingHive::User;
}

QString TSettingKeys::Validate(TSettingKey key, const QString &text)
{
    // Shared by the numeric cases; it stays false where no number is parsed.
    bool ok = false;
    switch (Info(key).Kind) {
    case T::Text:
    case T::Secret:
    case T::NameList:
        // Any text fits these kinds, the empty text included.
        return {};
    case T::Boolean:
        return TApplicationSettings::ParseBoolean(text) ? QString() : Pagora::tr("expected True or False");
    case T::Integer:
        // Only whether the trimmed text parses matters, so " 7 " passes; the number itself is
        // dropped.
        text.trimmed().toInt(&ok);
        return ok ? QString() : Pagora::tr("expected a whole number");
    case T::ConnectionType: {
        const int type = text.trimmed().toInt(&ok);
        // Example: "3" passes; "6" and "-1" get the list of allowed numbers.
        return ok && type >= 0 && type <= 5 ? QString()
                                            : Pagora::tr("expected 1 (GroupWise), 2 (Gmail), 3 (SMTP), 4 (Exchange), "
                                                         "5 (Microsoft 365) or 0 (automatic)");
    }
    case T::Port: {
        const int port = text.trimmed().toInt(&ok);
        // Empty text passes, and for ProxyPort it means port 80. Otherwise the trimmed text must
        // be 1 to 65535: " 8080 " passes, "0" and "70000" do not.
        return text.isEmpty() || (ok && port >= 1 && port <= 65535)
                   ? QString()
                   : Pagora::tr("expected a port number from 1 to 65535");
    }
    case T::GatewayAddress:
        // Empty clears it; anything else becomes the envelope recipient.
        return text.isEmpty() || TSettingsValidation::IsValidAddress(text)
                   ? QString()
                   : Pagora::tr("expected one e-mail address such as sms@gateway.example (%1)")
                         .arg(TSettingsValidation::AddressProblem(text));
    case T::BaseUrl: {
        // Empty goes back to the default.
        const QUrl url(text.trimmed(), QUrl::StrictMode);
        const bool ok = text.trimmed().isEmpty() ||
                        (url.isValid() && (url.scheme() == "https"_L1 || url.scheme() == "http"_L1) &&
                         !url.host().isEmpty() && !url.hasQuery() && !url.hasFragment() && url.userInfo().isEmpty());
        return ok ? QString() : Pagora::tr("expected an address such as https://host.example");
    }
    case T::ContactsApi: {
        // Compared in lower case, so "People" passes.
        const QString api = text.trimmed().toLower();
        return api.isEmpty() || api == "people"_L1 || api == "gdata"_L1 ? QString()
                                                                        : Pagora::tr("expected people or gdata");
    }
    case T::HostPort: {
        const QString value = text.trimmed();
        // The port is what follows the last colon, and colon > 0 requires a host before it.
        // "smtp.example.com:465" passes; ":465", "host" and "a b:25" fail.
        const qsizetype colon = value.lastIndexOf(u':');
        const int port = colon > 0 ? value.mid(colon + 1).toInt(&ok) : 0;
        const QString host = colon > 0 ? value.left(colon) : QString();
        return value.isEmpty() || (ok && port >= 1 && port <= 65535 && !host.contains(u' ') && !host.contains(u'/'))
                   ? QString()
                   : Pagora::tr("expected a host and a port such as smtp.example.com:465");
    }
    case T::DirectoryScope: {
        const QString scope = text.trimmed();
        // The comparison is exact and case-sensitive: "user.read.all" fails.
        return scope.isEmpty() || scope == "User.ReadBasic.All"_L1 || scope == "User.Read.All"_L1
                   ? QString()
                   : Pagora::tr("expected User.ReadBasic.All or User.Read.All");
    }
    case T::Language:
        // The trimmed, lower-cased text must be one of the catalogue's languages, so "DE" passes
        // when "de" is listed.
        return TTranslationCatalogue::Languages().contains(text.trimmed().toLower())
                   ? QString()
                   : Pagora::tr("expected en, de or fr");
    case T::ColumnList: {
        // Every entry must end with ";". "True;False;" splits into "True", "False" and "", and
        // passes. "True;False" ends with "False", so it is not terminated and fails. The number of
        // entries is not checked.
        QStringList pieces = text.split(u';');
        const bool terminated = pieces.size() > 1 && pieces.last().isEmpty();
        pieces.removeLast();
        for (const QString &piece : pieces)
            if (!TApplicationSettings::ParseBoolean(piece))
                return Pagora::tr("expected True or False entries, each followed by \";\"");
        return terminated ? QString() : Pagora::tr("expected True or False entries, each followed by \";\"");
    }
    }
    // Reached only for a kind that no case names; such a kind accepts any text.
    return {};
}
