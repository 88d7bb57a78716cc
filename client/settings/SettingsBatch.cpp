/*
 * Collects settings into one list of name and stored-text pairs and writes them to a hive in a
 * single Commit. Each typed setter turns a program value into its key's stored form and passes it
 * to Add, which checks the key's kind and hive and spoils the whole batch on any mismatch.
 * SetFromText validates command-line text first and then hands it to the setter for the key's
 * kind. For the user hive, Commit first moves every per-user secret to the keyring when the secret
 * service answers, leaving a marker in the file.
 */
#include "settings/SettingsBatch.h"

#include "settings/ApplicationSettings.h"
#include "settings/SecretStore.h"
#include "settings/SettingsScrambler.h"

#include <QHash>

#include <algorithm>

namespace {

// The kinds stored as plain text, which SetText accepts; the others need the Boolean, integer or
// list setters.
bool IsTextKind(TSettingKind kind)
{
    return kind == TSettingKind::Text || kind == TSettingKind::Port || kind == TSettingKind::Language ||
           kind == TSettingKind::Secret || kind == TSettingKind::GatewayAddress || kind == TSettingKind::BaseUrl ||
           kind == TSettingKind::ContactsApi || kind == TSettingKind::HostPort || kind == TSettingKind::DirectoryScope;
}

bool IsIntegerKind(TSettingKind kind)
{
    return kind == TSettingKind::Integer || kind == TSettingKind::ConnectionType;
}

} // namespace

TSettingsBatch::TSettingsBatch(RegistryRoot root) : fRoot(root) {}

void TSettingsBatch::Add(TSettingKey key, bool kindFits, const QString &stored)
{
    // The root picks the rule: the user root accepts only per-user keys, any other root only
    // per-machine keys.
    const bool hiveFits =
        fRoot == RegistryRoot::CurrentUser ? TSettingKeys::IsPerUser(key) : TSettingKeys::IsPerMachine(key);
    if (!kindFits || !hiveFits) {
        // The flag never resets, so one bad value stops the whole Commit even when every later
        // value fits.
        fFits = false;
        return;
    }
    fValues.append(FileRegistryHive::Value{TSettingKeys::Name(key), stored});
}

void TSettingsBatch::SetText(TSettingKey key, const QString &text)
{
    const TSettingKind kind = TSettingKeys::Info(key).Kind;
    // The secret flag and the Secret kind are checked separately: the flag keeps the text as given
    // for the keyring, while only the kind decides whether the stored text is scrambled.
    if (TSettingKeys::Info(key).Secret)
        fSecrets.insert(key, text);
    Add(key, IsTextKind(kind), kind == TSettingKind::Secret ? ScrambleSettingText(text) : text);
}

void TSettingsBatch::SetBoolean(TSettingKey key, bool value)
{
    Add(key, TSettingKeys::Info(key).Kind == TSettingKind::Boolean, TApplicationSettings::FormatBoolean(value));
}

void TSettingsBatch::SetInteger(TSettingKey key, int value)
{
    Add(key, IsIntegerKind(TSettingKeys::Info(key).Kind), QString::number(value));
}

void TSettingsBatch::SetNameList(TSettingKey key, const QStringList &names)
{
    Add(key, TSettingKeys::Info(key).Kind == TSettingKind::NameList, TApplicationSettings::FormatNameList(names));
}

void TSettingsBatch::SetColumnList(TSettingKey key, const QList<bool> &columns)
{
    Add(key, TSettingKeys::Info(key).Kind == TSettingKind::ColumnList, TApplicationSettings::FormatColumnList(columns));
}

void TSettingsBatch::SetFromText(TSettingKey key, const QString &text)
{
    if (!TSettingKeys::Validate(key, text).isEmpty()) {
        fFits = false;
        return;
    }
    const TSettingKind kind = TSettingKeys::Info(key).Kind;
    // Integers are trimmed before parsing, so " 3 " stores "3"; kinds without a setter of their
    // own go through SetText.
    if (kind == TSettingKind::Boolean)
        SetBoolean(key, TApplicationSettings::ParseBoolean(text).value_or(false));
    else if (IsIntegerKind(kind))
        SetInteger(key, text.trimmed().toInt());
    else if (kind == TSettingKind::NameList)
        SetNameList(key, TApplicationSettings::ParseNameList(text));
    else if (kind == TSettingKind::ColumnList)
        SetColumnList(key, TApplicationSettings::ParseColumnList(text));
    else
        SetText(key, text);
}

bool TSettingsBatch::Commit() const
{
    if (!fFits)
        return false;
    if (fValues.isEmpty())
        return true;
    // A copy, so the const Commit can swap secrets for markers without changing the batch.
    QList<FileRegistryHive::Value> values = fValues;
    if (fRoot == RegistryRoot::CurrentUser)
        MoveSecretsToKeyring(values);
    return WriteRegistryStrings(fRoot, TApplicationSettings::SettingsKey, values);
}

void TSettingsBatch::MoveSecretsToKeyring(QList<FileRegistryHive::Value> &values) const
{
    // The secrets of this batch, and those still scrambled in the file from
    // before the keyring was there: they move now.
    QList<std::pair<QString, QString>> secrets; // name, secret
    for (const TSettingKeyInfo &setting : TSettingKeys::All()) {
        if (!setting.Secret || !TSettingKeys::IsPerUser(setting.Key))
            continue;
        const QString name = setting.Name;
        // A secret given in this batch wins over the one already in the file.
        if (fSecrets.contains(setting.Key)) {
            secrets.append({name, fSecrets.value(setting.Key)});
            continue;
        }
        const QString stored =
            ReadRegistryString(RegistryRoot::CurrentUser, TApplicationSettings::SettingsKey, name, QString());
        // A value already holding the marker lives in the keyring; only scrambled leftovers are
        // unscrambled and moved.
        if (!stored.isEmpty() && stored != TSecretStore::Marker)
            secrets.append({name, UnscrambleSettingText(stored)});
    }
    // Only a write that has secrets to keep asks for the secret service.
    if (secrets.isEmpty() || !TSecretStore::Available())
        return;
    for (const auto &[settingName, secret] : secrets) {
        const QString &name = settingName; // a lambda may not capture a structured binding
        // Where the keyring refuses, the scrambled value stays the store.
        if (!TSecretStore::Store(name, secret))
            continue;
        // An empty secret leaves the stored value empty rather than a marker.
        const QString marker = secret.isEmpty() ? QString() : TSecretStore::Marker;
        auto given = std::find_if(values.begin(), values.end(),
                                  [&name](const FileRegistryHive::Value &value) { return value.name == name; });
        // A moved secret the batch did not set is appended, so its marker goes out in the same
        // file replacement.
        if (given != values.end())
            given->text = marker;
        else
            values.append(FileRegistryHive::Value{name, marker});
    }
}
