/*
 * Reads and writes the program's settings in the registry by key, each key's hive, kind and
 * default coming from TSettingKeys. Reads go through Stored, which picks the user or machine hive,
 * and fall back to the key's default; secrets are either looked up in the secret store or
 * unscrambled. Every write goes through a TSettingsBatch committed at once. Several getters write
 * back: the data folder is created, and the database path, dial plan, column lists and gateway are
 * stored on first read, while Peek gives the same answers without creating or storing anything.
 */
#include "settings/ApplicationSettings.h"

#include "common/MailboxAddress.h"
#include "files/AtomicFileWriter.h"
#include "registry/Registry.h"
#include "settings/SecretStore.h"
#include "settings/SettingsBatch.h"
#include "settings/SettingsNotifier.h"
#include "settings/SettingsScrambler.h"
#include "settings/SettingsValidation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

// Both hives use this same key path; only the root differs.
const QString TApplicationSettings::SettingsKey = u"\\SOFTWARE\\Velmar\\Pagora\\Settings"_s;
const QString TApplicationSettings::DefaultColumnList = TSettingKeys::Info(TSettingKey::SelectedContactColumns).Default;

namespace {

using Key = TSettingKey;

// Every registry write of the program tells the windows, from the first one
// on (a worker may write before any window listens).
[[maybe_unused]] const bool kWritesNotified = (SetRegistryWriteObserver(&TSettingsNotifier::NoteLocalWrite), true);

const QString kGroupWiseLanguageKey = u"\\Software\\Novell\\GroupWise\\Interface Language"_s;
const QString kGroupWiseFilesKey = u"\\Software\\Novell\\GroupWise\\Client\\Files Locations"_s;

std::optional<QString> ReadHive(RegistryRoot root, const QString &name)
{
    return FindRegistryString(root, TApplicationSettings::SettingsKey, name);
}

// The stored text of a key from its hive; nothing when it is missing.
std::optional<QString> Stored(Key key)
{
    const TSettingKeyInfo &info = TSettingKeys::Info(key);
    switch (info.Hive) {
    case TSettingHive::User:
        return ReadHive(RegistryRoot::CurrentUser, info.Name);
    case TSettingHive::Machine:
        return ReadHive(RegistryRoot::LocalMachine, info.Name);
    // The user's value wins only when it is non-empty, but an empty user value still beats a
    // missing machine value: user "" and no machine value read as "", not as the default.
    case TSettingHive::UserWithMachineFallback: {
        const std::optional<QString> user = ReadHive(RegistryRoot::CurrentUser, info.Name);
        if (user && !user->isEmpty())
            return user;
        const std::optional<QString> machine = ReadHive(RegistryRoot::LocalMachine, info.Name);
        return machine ? machine : user;
    }
    }
    return std::nullopt;
}

QString UserValue(Key key)
{
    // Unlike Stored, reads the user hive alone whatever the key's hive, a missing value reading as
    // empty.
    return ReadHive(RegistryRoot::CurrentUser, TSettingKeys::Name(key)).value_or(QString());
}

QString MachineValue(Key key)
{
    return ReadHive(RegistryRoot::LocalMachine, TSettingKeys::Name(key)).value_or(QString());
}

bool WriteText(Key key, const QString &text)
{
    // Each single write is its own batch, committed at once; the result is the commit's.
    TSettingsBatch batch;
    batch.SetText(key, text);
    return batch.Commit();
}

bool WriteBoolean(Key key, bool value)
{
    TSettingsBatch batch;
    batch.SetBoolean(key, value);
    return batch.Commit();
}

bool WriteInteger(Key key, int value)
{
    TSettingsBatch batch;
    batch.SetInteger(key, value);
    return batch.Commit();
}

// A missing or empty list reads as the default, which is then stored.
QList<bool> ReadColumns(Key key)
{
    // The list read from wherever Stored finds it (or the default) is written to the user hive
    // when that hive has nothing, so the stored form is exactly what the caller gets.
    const QList<bool> columns = TApplicationSettings::ReadColumnList(key);
    if (UserValue(key).isEmpty()) {
        TSettingsBatch batch;
        batch.SetColumnList(key, columns);
        batch.Commit();
    }
    return columns;
}

// The data folder as GetUserDataDir would give it, without creating it: a
// missing folder counts when its nearest existing parent is a writable folder.
QString PeekUserDataDir()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return {};
    const QString dir = documents + "/Velmar/Pagora/UsersData"_L1;
    QFileInfo existing(dir);
    // Walks up until an existing entry or the root; for a fresh profile that may be the documents
    // folder or one of its parents.
    while (!existing.exists() && !existing.isRoot())
        existing = QFileInfo(existing.absolutePath());
    // The data folder itself exists: it only has to be a folder, writable or not.
    if (existing.absoluteFilePath() == QFileInfo(dir).absoluteFilePath())
        return existing.isDir() ? dir : QString();
    return existing.isDir() && existing.isWritable() ? dir : QString();
}

QString DbPathIn(const QString &dataDir)
{
    // Without a data folder the database is the one in the program folder, which is also where the
    // template is copied from.
    return dataDir.isEmpty() ? QDir(TApplicationSettings::GetAppDir()).filePath(u"db"_s)
                             : QDir(dataDir).filePath(u"db"_s);
}

QString DialPlanIn(const QString &dataDir)
{
    // No data folder means no dial plan path at all, not one in the program folder.
    return dataDir.isEmpty() ? QString() : QDir(dataDir).filePath(u"DialPlan.xml"_s);
}

// Pieces of a ";"-terminated list; whatever follows the last ";" is ignored.
QStringList TerminatedPieces(const QString &text)
{
    // "a;b;c" gives a and b, since c has no ";" after it; an empty text gives no pieces, its one
    // empty piece being dropped.
    QStringList pieces = text.split(u';');
    pieces.removeLast();
    return pieces;
}

} // namespace

// ---- Reads by key ----------------------------------------------------------

QString TApplicationSettings::ReadText(TSettingKey key)
{
    const TSettingKeyInfo &info = TSettingKeys::Info(key);
    // A missing value reads as the default; a stored empty value stays empty.
    const QString text = Stored(key).value_or(QString(info.Default));
    if (info.Kind != TSettingKind::Secret)
        return text;
    // A secret kept in the secret store leaves only the marker in the registry, and reads as empty
    // when the store has nothing; any other secret text is stored scrambled.
    if (info.Secret && text == TSecretStore::Marker)
        return TSecretStore::Lookup(info.Name).value_or(QString());
    return UnscrambleSettingText(text);
}

bool TApplicationSettings::IsStored(TSettingKey key)
{
    const std::optional<QString> stored = Stored(key);
    // Whitespace alone counts as not stored.
    return stored && !stored->trimmed().isEmpty();
}

QString TApplicationSettings::ReadBaseUrl(TSettingKey key)
{
    QString url = ReadText(key).trimmed();
    if (url.isEmpty())
        url = TSettingKeys::Info(key).Default;
    // Every trailing slash goes: "host/api//" becomes "host/api".
    while (url.endsWith(u'/'))
        url.chop(1);
    return url;
}

bool TApplicationSettings::ReadBoolean(TSettingKey key)
{
    const std::optional<QString> stored = Stored(key);
    // Stored text that is no boolean reads as the default, and a default that is none either reads
    // as false.
    if (const std::optional<bool> value = ParseBoolean(stored.value_or(QString())))
        return *value;
    return ParseBoolean(TSettingKeys::Info(key).Default).value_or(false);
}

int TApplicationSettings::ReadInteger(TSettingKey key)
{
    bool ok = false;
    const int value = Stored(key).value_or(QString()).trimmed().toInt(&ok);
    // A missing or unparsable value gives the default's number, 0 when the default is no number
    // either.
    return ok ? value : QString(TSettingKeys::Info(key).Default).toInt();
}

QStringList TApplicationSettings::ReadNameList(TSettingKey key)
{
    return ParseNameList(ReadText(key));
}

QList<bool> TApplicationSettings::ReadColumnList(TSettingKey key)
{
    const QString stored = Stored(key).value_or(QString());
    // Only an empty value falls back to the default; other stored text is parsed as it is.
    return ParseColumnList(stored.isEmpty() ? QString(TSettingKeys::Info(key).Default) : stored);
}

QString TApplicationSettings::Peek(TSettingKey key)
{
    // These keys are resolved as their getters resolve them, but without the getters' side
    // effects: the data folder is only looked at, never created, and nothing is written back.
    switch (key) {
    case Key::AppDir:
        return GetAppDir();
    case Key::ConnectionType:
        return QString::number(GetConnectionType());
    case Key::DbPath: {
        const QString stored = ReadText(key);
        return stored.isEmpty() ? DbPathIn(PeekUserDataDir()) : stored;
    }
    case Key::DialPlan: {
        const QString stored = ReadText(key);
        return stored.isEmpty() ? DialPlanIn(PeekUserDataDir()) : stored;
    }
    default:
        break;
    }
    switch (TSettingKeys::Info(key).Kind) {
    case TSettingKind::Boolean:
        // Booleans come out as True or False whatever form is stored, so a stored -1 shows as
        // True.
        return ReadBoolean(key) ? u"True"_s : u"False"_s;
    case TSettingKind::Integer:
    case TSettingKind::ConnectionType:
        return QString::number(ReadInteger(key));
    case TSettingKind::NameList:
        return FormatNameList(ReadNameList(key));
    case TSettingKind::ColumnList:
        return FormatColumnList(ReadColumnList(key));
    default:
        return ReadText(key);
    }
}

int TApplicationSettings::ResolveConnectionType(int stored)
{
    // 0 means no provider chosen, and the installed-client check picks between the two default
    // codes; any other code, known or not, is returned as it is.
    if (stored == 0)
        return IsGroupWiseInstalled() ? ConnectionGroupWise : ConnectionGmail;
    return stored;
}

// ---- Stored forms ----------------------------------------------------------

std::optional<bool> TApplicationSettings::ParseBoolean(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Accepts True and False in any case and any whole number, non-zero being true, so the "-1"
    // that FormatBoolean writes reads as true; anything else, including empty text, is no value.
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
    // ParseBoolean reads both these numbers and True/False.
    return value ? u"-1"_s : u"0"_s;
}

QStringList TApplicationSettings::ParseNameList(const QString &text)
{
    // The program ends every name with ";", a name typed by hand often
    // lacks it: the last name counts either way.
    QStringList names = text.split(u';');
    // "a;b" and "a;b;" both give a and b; an empty text gives no names, while "a;;b" keeps its
    // empty middle name.
    if (names.last().isEmpty())
        names.removeLast();
    return names;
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
    // Padded with hidden columns or cut to ColumnCount: "True;False;" gives true, false and then
    // false for the rest.
    columns.resize(ColumnCount, false);
    // The first column is shown whatever was stored.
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

bool TApplicationSettings::GetAddNameToEmail()
{
    return ReadBoolean(Key::AddNameToEmail);
}
bool TApplicationSettings::SetAddNameToEmail(bool value)
{
    return WriteBoolean(Key::AddNameToEmail, value);
}

QStringList TApplicationSettings::GetAddressBooks()
{
    return ReadNameList(Key::AddressBooks);
}
bool TApplicationSettings::SetAddressBooks(const QStringList &names)
{
    TSettingsBatch batch;
    batch.SetNameList(Key::AddressBooks, names);
    return batch.Commit();
}

QString TApplicationSettings::GetAppDir()
{
    // The program folder unless an administrator says otherwise; started from
    // a desktop launcher the working directory is rarely the program folder.
    if (const std::optional<QString> stored = Stored(Key::AppDir))
        return *stored;
    // Without an application object there is no program path to go by, so the working directory is
    // used.
    if (!QCoreApplication::instance())
        return QDir::currentPath();
    // A build tree keeps the data beside the program; an installed tree in
    // its data folder, found from the program's own place so that the tree
    // may be installed under any prefix.
    const QDir programDir(QCoreApplication::applicationDirPath());
    // A db entry beside the program marks a build tree.
    if (!programDir.exists(u"db"_s)) {
        // The configured path is resolved against the program folder (an absolute one is kept as
        // it is), and cleanPath folds any ".." parts.
        const QString installed = QDir::cleanPath(programDir.filePath(QStringLiteral(PAGORA_DATA_FROM_BIN)));
        if (QFileInfo::exists(QDir(installed).filePath(u"db"_s)))
            return installed;
    }
    // Also reached when neither place has a db, so the database is then looked for beside the
    // program.
    return programDir.path();
}

QString TApplicationSettings::GetCAFile()
{
    // A non-empty PAGORA_CA_FILE overrides the stored CA file and is used untrimmed.
    if (CAFileFromEnvironment())
        return qEnvironmentVariable("PAGORA_CA_FILE");
    return ReadText(Key::CAFile).trimmed();
}

bool TApplicationSettings::CAFileFromEnvironment()
{
    return !qEnvironmentVariableIsEmpty("PAGORA_CA_FILE");
}

QString TApplicationSettings::GetConfigGuide()
{
    return ReadText(Key::ConfigGuide);
}
QString TApplicationSettings::GetDocumentsUrl()
{
    return ReadText(Key::DocumentsUrl);
}
QString TApplicationSettings::GetGuide()
{
    return ReadText(Key::Guide);
}
QString TApplicationSettings::GetManual()
{
    return ReadText(Key::Manual);
}

int TApplicationSettings::GetConnectionType()
{
    // A stored 0 is resolved here on every read and never stored back.
    return ResolveConnectionType(ReadInteger(Key::ConnectionType));
}

bool TApplicationSettings::SetConnectionType(int value)
{
    return WriteInteger(Key::ConnectionType, value);
}

namespace {

// The user's copy of the store's template: its owner's only and writable
// (the template may be installed read-only), complete or not there at all.
// Another copy of the program starting at the same time may come first; its
// copy is kept.
bool CopyTemplate(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    // Mode 0600: readable and writable by its owner alone.
    TAtomicFileWriter copy(to, 0600);
    // True when this copy was written and committed as a new file, or when the file exists anyway
    // because another instance made it first; a template that cannot be opened gives false without
    // looking at the target.
    return (copy.Write(source.readAll()) && copy.CommitNew()) || QFileInfo::exists(to);
}

} // namespace

QString TApplicationSettings::GetUserDataDir()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return {};
    const QString dir = documents + "/Velmar/Pagora/UsersData"_L1;
    // The folders made here hold the texts and numbers sent: their owner's
    // only. Folders that exist already keep the mode they were given.
    if (!QDir().mkpath(documents))
        return {};
    QString path = documents;
    for (const QString &part : {u"Velmar"_s, u"Pagora"_s, u"UsersData"_s}) {
        path += u'/' + part;
        // A failing mkdir still counts when the folder exists afterwards, as when another process
        // made it in between.
        if (!QFileInfo(path).isDir() && !QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
            !QFileInfo(path).isDir())
            return {};
    }
    return dir;
}

QString TApplicationSettings::GetDbPath()
{
    // The data folder is made before the stored path is looked at, so it is created even when a
    // path is stored.
    const QString dataDir = GetUserDataDir();
    const QString stored = ReadText(Key::DbPath);
    if (!stored.isEmpty())
        return stored;

    const QString result = DbPathIn(dataDir);
    // No data folder: the program folder's database is used and nothing is stored.
    if (dataDir.isEmpty())
        return result;
    // An existing database in the data folder becomes the stored path; a missing one is first
    // copied from the program folder's template. When the copy fails the path is still returned
    // but not stored, so the next call tries again.
    if (QFileInfo::exists(result)) {
        WriteText(Key::DbPath, result);
    } else if (CopyTemplate(DbPathIn(QString()), result)) {
        WriteText(Key::DbPath, result);
    }
    return result;
}

bool TApplicationSettings::CopyDbTemplate(const QString &path)
{
    // Always copies the program folder's template, whatever path the settings hold.
    return CopyTemplate(DbPathIn(QString()), path);
}

QString TApplicationSettings::GetDialPlan()
{
    const QString dataDir = GetUserDataDir();
    const QString stored = ReadText(Key::DialPlan);
    if (!stored.isEmpty())
        return stored;
    const QString result = DialPlanIn(dataDir);
    // Stored only when there is a data folder; the file itself is not made here.
    if (!result.isEmpty())
        WriteText(Key::DialPlan, result);
    return result;
}

int TApplicationSettings::GetDefaultAddressBookIndex()
{
    return ReadInteger(Key::DefaultAddressBookIndex);
}
bool TApplicationSettings::SetDefaultAddressBookIndex(int value)
{
    return WriteInteger(Key::DefaultAddressBookIndex, value);
}

QString TApplicationSettings::GetExchangeLogin()
{
    return ReadText(Key::ExchangeLogin);
}
bool TApplicationSettings::SetExchangeLogin(const QString &value)
{
    return WriteText(Key::ExchangeLogin, value);
}
QString TApplicationSettings::GetExchangePassword()
{
    return ReadText(Key::ExchangePassword);
}
bool TApplicationSettings::SetExchangePassword(const QString &value)
{
    return WriteText(Key::ExchangePassword, value);
}
QString TApplicationSettings::GetExchangeUrl()
{
    return ReadText(Key::ExchangeUrl);
}
bool TApplicationSettings::SetExchangeUrl(const QString &value)
{
    return WriteText(Key::ExchangeUrl, value);
}

QString TApplicationSettings::GetGmailLogin()
{
    return ReadText(Key::GmailLogin);
}
bool TApplicationSettings::SetGmailLogin(const QString &value)
{
    return WriteText(Key::GmailLogin, value);
}
QString TApplicationSettings::GetGmailPassword()
{
    return ReadText(Key::GmailPassword);
}
bool TApplicationSettings::SetGmailPassword(const QString &value)
{
    return WriteText(Key::GmailPassword, value);
}
QString TApplicationSettings::GetGmailRefreshToken()
{
    return ReadText(Key::GmailRefreshToken);
}
bool TApplicationSettings::SetGmailRefreshToken(const QString &value)
{
    return WriteText(Key::GmailRefreshToken, value);
}

QString TApplicationSettings::GetLanguage()
{
    return ReadText(Key::Language);
}
bool TApplicationSettings::SetLanguage(const QString &value)
{
    return WriteText(Key::Language, value);
}

QByteArray TApplicationSettings::GetMainWindowGeometry()
{
    // The geometry is kept as Base64 text in a text setting.
    return QByteArray::fromBase64(ReadText(Key::MainWindowGeometry).toLatin1());
}
bool TApplicationSettings::SetMainWindowGeometry(const QByteArray &geometry)
{
    return WriteText(Key::MainWindowGeometry, QString::fromLatin1(geometry.toBase64()));
}

QString TApplicationSettings::GetProxyDomain()
{
    return ReadText(Key::ProxyDomain);
}
bool TApplicationSettings::SetProxyDomain(const QString &value)
{
    return WriteText(Key::ProxyDomain, value);
}
bool TApplicationSettings::GetProxyEnable()
{
    return ReadBoolean(Key::ProxyEnable);
}
bool TApplicationSettings::SetProxyEnable(bool value)
{
    return WriteBoolean(Key::ProxyEnable, value);
}
QString TApplicationSettings::GetProxyLogin()
{
    return ReadText(Key::ProxyLogin);
}
bool TApplicationSettings::SetProxyLogin(const QString &value)
{
    return WriteText(Key::ProxyLogin, value);
}
QString TApplicationSettings::GetProxyPassword()
{
    return ReadText(Key::ProxyPassword);
}
bool TApplicationSettings::SetProxyPassword(const QString &value)
{
    return WriteText(Key::ProxyPassword, value);
}
QString TApplicationSettings::GetProxyPort()
{
    return ReadText(Key::ProxyPort);
}
bool TApplicationSettings::SetProxyPort(const QString &value)
{
    return WriteText(Key::ProxyPort, value);
}

QList<bool> TApplicationSettings::GetSelectedContactColumns()
{
    // Reading also stores the list when the user hive has none (see ReadColumns).
    return ReadColumns(Key::SelectedContactColumns);
}
bool TApplicationSettings::SetSelectedContactColumns(const QList<bool> &columns)
{
    TSettingsBatch batch;
    batch.SetColumnList(Key::SelectedContactColumns, columns);
    return batch.Commit();
}
namespace {

QList<int> ReadWidths(Key key)
{
    QList<int> widths;
    // Every piece counts, so an empty text gives one 0 and "120;abc;;20000" gives 120, 0, 0, 0: a
    // width outside 1 to 10000, or no number, reads as 0.
    for (const QString &item : TApplicationSettings::ReadText(key).split(u';')) {
        bool ok = false;
        const int width = item.trimmed().toInt(&ok);
        widths.append(ok && width > 0 && width <= 10000 ? width : 0);
    }
    return widths;
}

bool WriteWidths(Key key, const QList<int> &widths)
{
    QStringList items;
    for (const int width : widths)
        items.append(QString::number(std::max(width, 0)));
    return WriteText(key, items.join(u';'));
}

} // namespace

QList<int> TApplicationSettings::GetContactColumnWidths()
{
    return ReadWidths(Key::ContactColumnWidths);
}
bool TApplicationSettings::SetContactColumnWidths(const QList<int> &widths)
{
    return WriteWidths(Key::ContactColumnWidths, widths);
}
QList<int> TApplicationSettings::GetGroupColumnWidths()
{
    return ReadWidths(Key::GroupColumnWidths);
}
bool TApplicationSettings::SetGroupColumnWidths(const QList<int> &widths)
{
    return WriteWidths(Key::GroupColumnWidths, widths);
}

QList<bool> TApplicationSettings::GetSelectedGroupColumns()
{
    return ReadColumns(Key::SelectedGroupColumns);
}
bool TApplicationSettings::SetSelectedGroupColumns(const QList<bool> &columns)
{
    TSettingsBatch batch;
    batch.SetColumnList(Key::SelectedGroupColumns, columns);
    return batch.Commit();
}

QString TApplicationSettings::GetSMSGateway()
{
    // The administrator's gateway becomes the user's own on first use.
    if (UserValue(Key::SMSGateway).isEmpty()) {
        const QString machine = MachineValue(Key::SMSGateway);
        if (!machine.isEmpty())
            WriteText(Key::SMSGateway, machine);
    }
    return ReadText(Key::SMSGateway);
}
bool TApplicationSettings::SetSMSGateway(const QString &value)
{
    // The same rule as the window and "config set": it becomes the envelope recipient.
    if (!value.isEmpty() && !TSettingsValidation::IsValidAddress(value))
        return false;
    return WriteText(Key::SMSGateway, AddressOnly(value));
}

QString TApplicationSettings::GetSMTPDomain()
{
    return ReadText(Key::SMTPDomain);
}
bool TApplicationSettings::SetSMTPDomain(const QString &value)
{
    return WriteText(Key::SMTPDomain, value);
}
QString TApplicationSettings::GetSMTPLogin()
{
    return ReadText(Key::SMTPLogin);
}
bool TApplicationSettings::SetSMTPLogin(const QString &value)
{
    return WriteText(Key::SMTPLogin, value);
}
QString TApplicationSettings::GetSMTPPassword()
{
    return ReadText(Key::SMTPPassword);
}
bool TApplicationSettings::SetSMTPPassword(const QString &value)
{
    return WriteText(Key::SMTPPassword, value);
}
QString TApplicationSettings::GetSMTPSender()
{
    return ReadText(Key::SMTPSender);
}

bool TApplicationSettings::SetSMTPSender(const QString &value)
{
    return WriteText(Key::SMTPSender, value);
}

QString TApplicationSettings::GetSMTPPort()
{
    return ReadText(Key::SMTPPort);
}
bool TApplicationSettings::SetSMTPPort(const QString &value)
{
    return WriteText(Key::SMTPPort, value);
}
bool TApplicationSettings::GetSMTPUseSSL()
{
    return ReadBoolean(Key::SMTPUseSSL);
}
bool TApplicationSettings::SetSMTPUseSSL(bool value)
{
    return WriteBoolean(Key::SMTPUseSSL, value);
}

// ---- Helpers beside the settings ------------------------------------------

QString TApplicationSettings::GetDocNameAccordingLanguage(const QString &docName, const QString &language)
{
    // The language goes before the extension: "help/manual.pdf" with "de" gives
    // "help/manual_de.pdf".
    const qsizetype dot = docName.lastIndexOf(u'.');
    const qsizetype separator = std::max(docName.lastIndexOf(u'/'), docName.lastIndexOf(u'\\'));
    // A dot inside a folder name is no extension: "dir.v2/readme" gives "dir.v2/readme_de", as
    // does a name with no dot at all.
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
    // Compared by canonical path, so a link to the program counts; only the program's own
    // executables get the build's version, any other file gets nothing.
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

TProxyData TApplicationSettings::GetSystemProxy()
{
    return ReadSystemProxy();
}

QString TApplicationSettings::GetGroupWiseLanguage()
{
    return ReadRegistryString(RegistryRoot::CurrentUser, kGroupWiseLanguageKey, QString(), u"en"_s);
}

bool TApplicationSettings::IsGroupWiseInstalled()
{
    // The presence of the client's file-locations key in the user hive is what counts as
    // installed.
    return RegistryKeyExists(RegistryRoot::CurrentUser, kGroupWiseFilesKey);
}

QString TApplicationSettings::ScrambleText(const QString &text, bool unscramble)
{
    // True unscrambles, false scrambles.
    return unscramble ? UnscrambleSettingText(text) : ScrambleSettingText(text);
}
