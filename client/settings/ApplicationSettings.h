#pragma once

#include "common/ProviderCode.h"

#include "settings/SettingKeys.h"
#include "settings/SystemProxy.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// All settings of the client, one string value each under the settings key,
// described once in TSettingKeys. Every getter reads and every setter writes
// at once; reads are served from the process's hive cache, which notices a
// change made by another process at the next read, so a change made anywhere
// is seen by the next getter call everywhere. Errors are swallowed: a getter
// then gives its default, a setter returns false. Several values are written
// together with TSettingsBatch; TSettingsNotifier tells when settings change.
class TApplicationSettings
{
public:
    TApplicationSettings() = delete;

    static const QString SettingsKey;       // "\SOFTWARE\Velmar\Pagora\Settings"
    static const QString DefaultColumnList; // the 21 entries of a fresh column list
    static constexpr int ColumnCount = 21;

    // Connection types.
    // The stored forms of the provider codes; the setting may hold any number.
    static constexpr int ConnectionGroupWise = static_cast<int>(TProviderCode::GroupWise);
    static constexpr int ConnectionGmail = static_cast<int>(TProviderCode::Gmail);
    static constexpr int ConnectionSMTP = static_cast<int>(TProviderCode::SMTP);
    static constexpr int ConnectionExchange = static_cast<int>(TProviderCode::Exchange);

    // Reads by key, as the getters read: from the key's hive (falling back to
    // the machine's value where the table says so), unscrambled, and the
    // table's default for a missing value or an unreadable Boolean or number.
    // ReadText gives the stored text of any kind. Nothing is written.
    static QString ReadText(TSettingKey key);
    // Whether the key holds a value (the user's or, where it falls back,
    // the machine's), as opposed to reading as its default.
    static bool IsStored(TSettingKey key);
    // A base address (a BaseUrl key): trimmed, the default when empty,
    // without trailing slashes, so that paths can be appended.
    static QString ReadBaseUrl(TSettingKey key);
    static bool ReadBoolean(TSettingKey key);
    static int ReadInteger(TSettingKey key);
    static QStringList ReadNameList(TSettingKey key);
    static QList<bool> ReadColumnList(TSettingKey key);

    // What the getter of `key` returns, in the command line's text form
    // (True/False, numbers, lists with ";"), computed without side effects:
    // unlike GetDbPath, GetDialPlan, GetSMSGateway and the column getters it
    // writes nothing, creates no folder and copies no database.
    static QString Peek(TSettingKey key);

    // The provider a stored connection type stands for: 0 ("automatic") is
    // GroupWise when its client is installed, else Gmail.
    static int ResolveConnectionType(int stored);

    static bool GetAddNameToEmail();
    static bool SetAddNameToEmail(bool value);

    static QStringList GetAddressBooks();
    static bool SetAddressBooks(const QStringList &names);

    static QString GetAppDir();
    // An extra bundle of trusted certificates (PEM) for every TLS connection,
    // beside the system's: PAGORA_CA_FILE when set, else the per-machine
    // CAFile setting; empty when neither names one.
    static QString GetCAFile();
    // Whether GetCAFile comes from the environment variable.
    static bool CAFileFromEnvironment();
    static QString GetConfigGuide();
    static QString GetDocumentsUrl();
    static QString GetGuide();
    static QString GetManual();

    static int GetConnectionType();
    static bool SetConnectionType(int value);

    static QString GetDbPath();
    // Copies the store's template (beside the program) to path, where no
    // file is; false when there is no template or it cannot be copied.
    static bool CopyDbTemplate(const QString &path);
    static QString GetDialPlan();

    static int GetDefaultAddressBookIndex();
    static bool SetDefaultAddressBookIndex(int value);

    static QString GetExchangeLogin();
    static bool SetExchangeLogin(const QString &value);
    static QString GetExchangePassword();
    static bool SetExchangePassword(const QString &value);
    static QString GetExchangeUrl();
    static bool SetExchangeUrl(const QString &value);

    static QString GetGmailLogin();
    static bool SetGmailLogin(const QString &value);
    static QString GetGmailPassword();
    static bool SetGmailPassword(const QString &value);
    static QString GetGmailRefreshToken();
    static bool SetGmailRefreshToken(const QString &value);

    static QString GetLanguage();
    static bool SetLanguage(const QString &value);

    // The composition window's size and place (QWidget::saveGeometry, Base64).
    static QByteArray GetMainWindowGeometry();
    static bool SetMainWindowGeometry(const QByteArray &geometry);

    static QString GetProxyDomain();
    static bool SetProxyDomain(const QString &value);
    static bool GetProxyEnable();
    static bool SetProxyEnable(bool value);
    static QString GetProxyLogin();
    static bool SetProxyLogin(const QString &value);
    static QString GetProxyPassword();
    static bool SetProxyPassword(const QString &value);
    static QString GetProxyPort();
    static bool SetProxyPort(const QString &value);

    static QList<bool> GetSelectedContactColumns();
    static bool SetSelectedContactColumns(const QList<bool> &columns);
    static QList<bool> GetSelectedGroupColumns();
    static bool SetSelectedGroupColumns(const QList<bool> &columns);
    // Column widths the user chose in the contact lists, by column; 0 where
    // the column fits its contents.
    static QList<int> GetContactColumnWidths();
    static bool SetContactColumnWidths(const QList<int> &widths);
    static QList<int> GetGroupColumnWidths();
    static bool SetGroupColumnWidths(const QList<int> &widths);

    static QString GetSMSGateway();
    // Keeps the address only of a "Name <address>" value.
    static bool SetSMSGateway(const QString &value);

    static QString GetSMTPDomain();
    static bool SetSMTPDomain(const QString &value);
    static QString GetSMTPLogin();
    static bool SetSMTPLogin(const QString &value);
    static QString GetSMTPPassword();
    static bool SetSMTPPassword(const QString &value);
    static QString GetSMTPPort();
    static bool SetSMTPPort(const QString &value);
    // The SMTP provider's sender (envelope and From header); empty: the login.
    static QString GetSMTPSender();
    static bool SetSMTPSender(const QString &value);
    static bool GetSMTPUseSSL();
    static bool SetSMTPUseSSL(bool value);

    // The per-user data folder (Documents/Velmar/Pagora/UsersData), created
    // when missing; empty when there is no Documents folder or it cannot be
    // created.
    static QString GetUserDataDir();

    // "Guide.pdf" + "de" -> "Guide_de.pdf"; a name without extension gets
    // "_de" appended.
    static QString GetDocNameAccordingLanguage(const QString &docName, const QString &language);
    // The version of a Pagora executable (set by the build); empty for any
    // other file, since files here carry no version resource.
    static QString GetFileVersion(const QString &fileName);
    static TProxyData GetSystemProxy();
    static QString GetGroupWiseLanguage();
    static bool IsGroupWiseInstalled();

    static QString ScrambleText(const QString &text, bool unscramble);

    // Stored forms, shared with the command line's config command.
    static std::optional<bool> ParseBoolean(const QString &text);
    static QString FormatBoolean(bool value);
    static QStringList ParseNameList(const QString &text);
    static QString FormatNameList(const QStringList &names);
    static QList<bool> ParseColumnList(const QString &text);
    static QString FormatColumnList(const QList<bool> &columns);
};
