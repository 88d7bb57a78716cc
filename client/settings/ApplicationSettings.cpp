#include "settings/ApplicationSettings.h"

#include "settings/Registry.h"
#include "settings/SettingsScrambler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

const QString TApplicationSettings::SettingsKey = u"\\SOFTWARE\\Velmar\\Pagora\\Settings"_s;
const QString TApplicationSettings::DefaultColumnList =
    u"True;False;False;True;True;True;False;False;True;False;False;False;False;False;False;False;False;False;False;False;False;"_s;

namespace {

const QString kGroupWiseLanguageKey = u"\\Software\\Novell\\GroupWise\\Interface Language"_s;
const QString kGroupWiseFilesKey = u"\\Software\\Novell\\GroupWise\\Client\\Files Locations"_s;

QString ReadUser(const QString &name, const QString &defaultValue = {})
{
    return ReadRegistryString(RegistryRoot::CurrentUser, TApplicationSettings::SettingsKey, name,
                              defaultValue);
}

QString ReadMachine(const QString &name, const QString &defaultValue = {})
{
    return ReadRegistryString(RegistryRoot::LocalMachine, TApplicationSettings::SettingsKey, name,
                              defaultValue);
}

bool WriteUser(const QString &name, const QString &text)
{
    return WriteRegistryString(RegistryRoot::CurrentUser, TApplicationSettings::SettingsKey, name, text);
}

bool ReadBoolean(const QString &name, bool defaultValue)
{
    return TApplicationSettings::ParseBoolean(ReadUser(name)).value_or(defaultValue);
}

bool WriteBoolean(const QString &name, bool value)
{
    return WriteUser(name, TApplicationSettings::FormatBoolean(value));
}

int ReadInteger(const QString &name, int defaultValue)
{
    bool ok = false;
    const int value = ReadUser(name).trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

QString ReadScrambled(const QString &name)
{
    return UnscrambleSettingText(ReadUser(name));
}

bool WriteScrambled(const QString &name, const QString &value)
{
    return WriteUser(name, ScrambleSettingText(value));
}

QList<bool> ReadColumns(const QString &name)
{
    QString stored = ReadUser(name);
    if (stored.isEmpty()) {
        stored = TApplicationSettings::DefaultColumnList;
        WriteUser(name, stored);
    }
    return TApplicationSettings::ParseColumnList(stored);
}

// Pieces of a ";"-terminated list; whatever follows the last ";" is ignored.
QStringList TerminatedPieces(const QString &text)
{
    QStringList pieces = text.split(u';');
    pieces.removeLast();
    return pieces;
}

} // namespace

// ---- Stored forms ----------------------------------------------------------

std::optional<bool> TApplicationSettings::ParseBoolean(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare("True"_L1, Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare("False"_L1, Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const qlonglong number = trimmed.toLongLong(&ok);
    if (ok)
        return number != 0;
    return std::nullopt;
}

QString TApplicationSettings::FormatBoolean(bool value)
{
    return value ? u"-1"_s : u"0"_s;
}

QStringList TApplicationSettings::ParseNameList(const QString &text)
{
    return TerminatedPieces(text);
}

QString TApplicationSettings::FormatNameList(const QStringList &names)
{
    QString out;
    for (const QString &name : names)
        out += name + u';';
    return out;
}

QList<bool> TApplicationSettings::ParseColumnList(const QString &text)
{
    QList<bool> columns;
    for (const QString &piece : TerminatedPieces(text))
        columns.append(ParseBoolean(piece).value_or(false));
    columns.resize(ColumnCount, false);
    columns[0] = true;
    return columns;
}

QString TApplicationSettings::FormatColumnList(const QList<bool> &columns)
{
    QString out;
    for (bool visible : columns)
        out += (visible ? "True;"_L1 : "False;"_L1);
    return out;
}

// ---- Settings --------------------------------------------------------------

bool TApplicationSettings::GetAddNameToEmail() { return ReadBoolean(u"AddNameToEmail"_s, true); }
bool TApplicationSettings::SetAddNameToEmail(bool value) { return WriteBoolean(u"AddNameToEmail"_s, value); }

QStringList TApplicationSettings::GetAddressBooks() { return ParseNameList(ReadUser(u"AddressBooks"_s)); }
bool TApplicationSettings::SetAddressBooks(const QStringList &names)
{
    return WriteUser(u"AddressBooks"_s, FormatNameList(names));
}

QString TApplicationSettings::GetAppDir()
{
    // The program folder unless an administrator says otherwise; started from
    // a desktop launcher the working directory is rarely the program folder.
    const QString fallback = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                          : QDir::currentPath();
    return ReadMachine(u"AppDir"_s, fallback);
}

QString TApplicationSettings::GetConfigGuide()
{
    return ReadMachine(u"ConfigGuide"_s, u"Quick Configuration Guide Pagora Client.pdf"_s);
}

QString TApplicationSettings::GetDocumentsUrl()
{
    return ReadMachine(u"DocumentsUrl"_s, u"https://www.velmar.com/pagora/documentation/"_s);
}

QString TApplicationSettings::GetGuide()
{
    return ReadMachine(u"Guide"_s, u"Pagora Client User Guide.pdf"_s);
}

QString TApplicationSettings::GetManual()
{
    return ReadMachine(u"Manual"_s, u"Pagora Client manual.pdf"_s);
}

int TApplicationSettings::GetConnectionType()
{
    bool ok = false;
    int value = ReadUser(u"ConnectionType"_s, u"0"_s).trimmed().toInt(&ok);
    if (!ok)
        value = 0;
    if (value == 0)
        return IsGroupWiseInstalled() ? ConnectionGroupWise : ConnectionGmail;
    return value;
}

bool TApplicationSettings::SetConnectionType(int value)
{
    return WriteUser(u"ConnectionType"_s, QString::number(value));
}

QString TApplicationSettings::GetUserDataDir()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return {};
    const QString dir = documents + "/Velmar/Pagora/UsersData"_L1;
    return QDir().mkpath(dir) ? dir : QString();
}

QString TApplicationSettings::GetDbPath()
{
    const QString dataDir = GetUserDataDir();
    const QString stored = ReadUser(u"dbPath"_s);
    if (!stored.isEmpty())
        return stored;

    const QString source = QDir(GetAppDir()).filePath(u"db"_s);
    if (dataDir.isEmpty())
        return source;

    const QString result = QDir(dataDir).filePath(u"db"_s);
    if (QFileInfo::exists(result)) {
        WriteUser(u"dbPath"_s, result);
    } else if (QFile::copy(source, result)) {
        // The template may be installed read-only; the user's copy must not be.
        QFile::setPermissions(result, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        WriteUser(u"dbPath"_s, result);
    }
    return result;
}

QString TApplicationSettings::GetDialPlan()
{
    const QString dataDir = GetUserDataDir();
    const QString stored = ReadUser(u"DialPlan"_s);
    if (!stored.isEmpty())
        return stored;
    if (dataDir.isEmpty())
        return {};
    const QString result = QDir(dataDir).filePath(u"DialPlan.xml"_s);
    WriteUser(u"DialPlan"_s, result);
    return result;
}

int TApplicationSettings::GetDefaultAddressBookIndex() { return ReadInteger(u"DefaultAddressBookIndex"_s, -1); }
bool TApplicationSettings::SetDefaultAddressBookIndex(int value)
{
    return WriteUser(u"DefaultAddressBookIndex"_s, QString::number(value));
}

QString TApplicationSettings::GetExchangeLogin() { return ReadScrambled(u"ExchangeLogin"_s); }
bool TApplicationSettings::SetExchangeLogin(const QString &value) { return WriteScrambled(u"ExchangeLogin"_s, value); }
QString TApplicationSettings::GetExchangePassword() { return ReadScrambled(u"ExchangePassword"_s); }
bool TApplicationSettings::SetExchangePassword(const QString &value) { return WriteScrambled(u"ExchangePassword"_s, value); }
QString TApplicationSettings::GetExchangeUrl() { return ReadUser(u"ExchangeUrl"_s); }
bool TApplicationSettings::SetExchangeUrl(const QString &value) { return WriteUser(u"ExchangeUrl"_s, value); }

QString TApplicationSettings::GetGmailLogin() { return ReadScrambled(u"GmailLogin"_s); }
bool TApplicationSettings::SetGmailLogin(const QString &value) { return WriteScrambled(u"GmailLogin"_s, value); }
QString TApplicationSettings::GetGmailPassword() { return ReadScrambled(u"GmailPassword"_s); }
bool TApplicationSettings::SetGmailPassword(const QString &value) { return WriteScrambled(u"GmailPassword"_s, value); }
QString TApplicationSettings::GetGmailRefreshToken() { return ReadScrambled(u"GmailRefreshToken"_s); }
bool TApplicationSettings::SetGmailRefreshToken(const QString &value)
{
    return WriteScrambled(u"GmailRefreshToken"_s, value);
}

QString TApplicationSettings::GetLanguage() { return ReadUser(u"Language"_s, u"en"_s); }
bool TApplicationSettings::SetLanguage(const QString &value) { return WriteUser(u"Language"_s, value); }

QString TApplicationSettings::GetProxyDomain() { return ReadUser(u"ProxyDomain"_s); }
bool TApplicationSettings::SetProxyDomain(const QString &value) { return WriteUser(u"ProxyDomain"_s, value); }
bool TApplicationSettings::GetProxyEnable() { return ReadBoolean(u"ProxyEnable"_s, false); }
bool TApplicationSettings::SetProxyEnable(bool value) { return WriteBoolean(u"ProxyEnable"_s, value); }
QString TApplicationSettings::GetProxyLogin() { return ReadScrambled(u"ProxyLogin"_s); }
bool TApplicationSettings::SetProxyLogin(const QString &value) { return WriteScrambled(u"ProxyLogin"_s, value); }
QString TApplicationSettings::GetProxyPassword() { return ReadScrambled(u"ProxyPassword"_s); }
bool TApplicationSettings::SetProxyPassword(const QString &value) { return WriteScrambled(u"ProxyPassword"_s, value); }
QString TApplicationSettings::GetProxyPort() { return ReadUser(u"ProxyPort"_s); }
bool TApplicationSettings::SetProxyPort(const QString &value) { return WriteUser(u"ProxyPort"_s, value); }

QList<bool> TApplicationSettings::GetSelectedContactColumns() { return ReadColumns(u"SelectedContactColumns"_s); }
bool TApplicationSettings::SetSelectedContactColumns(const QList<bool> &columns)
{
    return WriteUser(u"SelectedContactColumns"_s, FormatColumnList(columns));
}
QList<bool> TApplicationSettings::GetSelectedGroupColumns() { return ReadColumns(u"SelectedGroupColumns"_s); }
bool TApplicationSettings::SetSelectedGroupColumns(const QList<bool> &columns)
{
    return WriteUser(u"SelectedGroupColumns"_s, FormatColumnList(columns));
}

QString TApplicationSettings::GetSMSGateway()
{
    const QString user = ReadUser(u"SMSGateway"_s);
    if (!user.isEmpty())
        return user;
    const QString machine = ReadMachine(u"SMSGateway"_s);
    if (!machine.isEmpty())
        WriteUser(u"SMSGateway"_s, machine);
    return machine;
}
bool TApplicationSettings::SetSMSGateway(const QString &value) { return WriteUser(u"SMSGateway"_s, value); }

QString TApplicationSettings::GetSMTPDomain() { return ReadUser(u"SMTPDomain"_s); }
bool TApplicationSettings::SetSMTPDomain(const QString &value) { return WriteUser(u"SMTPDomain"_s, value); }
QString TApplicationSettings::GetSMTPLogin() { return ReadScrambled(u"SMTPLogin"_s); }
bool TApplicationSettings::SetSMTPLogin(const QString &value) { return WriteScrambled(u"SMTPLogin"_s, value); }
QString TApplicationSettings::GetSMTPPassword() { return ReadScrambled(u"SMTPPassword"_s); }
bool TApplicationSettings::SetSMTPPassword(const QString &value) { return WriteScrambled(u"SMTPPassword"_s, value); }
QString TApplicationSettings::GetSMTPPort() { return ReadUser(u"SMTPPort"_s, u"25"_s); }
bool TApplicationSettings::SetSMTPPort(const QString &value) { return WriteUser(u"SMTPPort"_s, value); }
bool TApplicationSettings::GetSMTPUseSSL() { return ReadBoolean(u"SMTPUseSSL"_s, false); }
bool TApplicationSettings::SetSMTPUseSSL(bool value) { return WriteBoolean(u"SMTPUseSSL"_s, value); }

// ---- Helpers beside the settings ------------------------------------------

QString TApplicationSettings::GetDocNameAccordingLanguage(const QString &docName, const QString &language)
{
    const qsizetype dot = docName.lastIndexOf(u'.');
    const qsizetype separator = std::max(docName.lastIndexOf(u'/'), docName.lastIndexOf(u'\\'));
    if (dot < 0 || dot < separator)
        return docName + u'_' + language;
    return docName.left(dot) + u'_' + language + docName.mid(dot);
}

QString TApplicationSettings::GetFileVersion(const QString &fileName)
{
    const QFileInfo file(fileName);
    if (!file.exists() || !QCoreApplication::instance())
        return {};
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString canonical = file.canonicalFilePath();
    for (const QString &program : {u"pagora"_s, u"pagora-cli"_s}) {
        const QFileInfo candidate(programDir.filePath(program));
        if (candidate.exists() && candidate.canonicalFilePath() == canonical)
            return QStringLiteral(PAGORA_VERSION);
    }
    if (canonical == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath())
        return QStringLiteral(PAGORA_VERSION);
    return {};
}

TProxyData TApplicationSettings::GetSystemProxy() { return ReadSystemProxy(); }

QString TApplicationSettings::GetGroupWiseLanguage()
{
    return ReadRegistryString(RegistryRoot::CurrentUser, kGroupWiseLanguageKey, QString(), u"en"_s);
}

bool TApplicationSettings::IsGroupWiseInstalled()
{
    return RegistryKeyExists(RegistryRoot::CurrentUser, kGroupWiseFilesKey);
}

QString TApplicationSettings::ScrambleText(const QString &text, bool unscramble)
{
    return unscramble ? UnscrambleSettingText(text) : ScrambleSettingText(text);
}
