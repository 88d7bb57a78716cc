#pragma once

#include <QLatin1StringView>
#include <QString>

#include <optional>
#include <span>

// Every value under the settings key, in one table: the program's getters
// and setters, the command line's config command and the settings window
// all go by it.
enum class TSettingKey {
    AddNameToEmail,
    AddressBooks,
    AppDir,
    CAFile,
    ConfigGuide,
    ConnectionType,
    ContactColumnWidths,
    DbPath,
    DefaultAddressBookIndex,
    DialPlan,
    DocumentsUrl,
    ExchangeLogin,
    ExchangePassword,
    ExchangeUrl,
    GmailLogin,
    GmailPassword,
    GmailRefreshToken,
    GoogleAccountsUrl,
    GoogleApiUrl,
    GoogleClientId,
    GoogleClientSecret,
    GoogleContactsApi,
    GoogleFeedUrl,
    GoogleMailServer,
    GooglePeopleUrl,
    GroupColumnWidths,
    Guide,
    Language,
    MainWindowGeometry,
    Manual,
    MicrosoftAuthority,
    MicrosoftClientId,
    MicrosoftDirectoryScope,
    MicrosoftGraphUrl,
    MicrosoftLogin,
    MicrosoftRefreshToken,
    ProxyDomain,
    ProxyEnable,
    ProxyLogin,
    ProxyPassword,
    ProxyPort,
    SelectedContactColumns,
    SelectedGroupColumns,
    SMSGateway,
    SMTPDomain,
    SMTPLogin,
    SMTPPassword,
    SMTPPort,
    SMTPSender,
    SMTPUseSSL,
};

// Where a value is stored.
enum class TSettingHive {
    User,                    // per user
    Machine,                 // per machine, preset by an administrator
    UserWithMachineFallback, // per user; an empty or missing value reads the machine's
};

// How a value is stored and what it accepts.
enum class TSettingKind {
    Text,
    Boolean,        // "-1" / "0" written; True, False and numbers read
    Integer,        // decimal
    ConnectionType, // 1 GroupWise, 2 Gmail, 3 SMTP, 4 Exchange, 5 Microsoft 365; 0 automatic
    Port,           // text, empty or 1..65535
    Language,       // "en", "de", "fr"
    NameList,       // names each followed by ";"
    ColumnList,     // True/False each followed by ";"
    Secret,         // text, stored scrambled
    GatewayAddress, // empty, or an address the settings window accepts
    BaseUrl,        // an http or https address with a host and nothing after it but a path
    ContactsApi,    // "people" or "gdata"
    HostPort,       // "host:port", port 1..65535
    DirectoryScope, // "User.ReadBasic.All" or "User.Read.All"
};

struct TSettingKeyInfo
{
    TSettingKey Key;
    QLatin1StringView Name; // the value name in the hive
    TSettingHive Hive;
    TSettingKind Kind;
    // What a missing value reads as, in the stored form. Some values derive
    // their default at run time instead (AppDir, dbPath, DialPlan, and
    // ConnectionType's "automatic"): see TApplicationSettings.
    QLatin1StringView Default;
    bool Secret; // a password or token: never shown in a listing
};

class TSettingKeys
{
public:
    TSettingKeys() = delete;

    static std::span<const TSettingKeyInfo> All();
    static const TSettingKeyInfo &Info(TSettingKey key);
    static QString Name(TSettingKey key) { return Info(key).Name; }
    // The key of a value name, ignoring case.
    static std::optional<TSettingKey> Find(const QString &name);

    static bool IsPerUser(TSettingKey key);
    static bool IsPerMachine(TSettingKey key);

    // Empty when `text` (in the command line's form: True/False, numbers,
    // lists with ";", plain text) fits the key's kind, else the reason,
    // translated.
    static QString Validate(TSettingKey key, const QString &text);
};
