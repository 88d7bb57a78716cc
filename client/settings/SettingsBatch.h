#pragma once

#include "registry/FileRegistryHive.h"
#include "registry/Registry.h"
#include "settings/SettingKeys.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Settings written together into one hive: one lock and one replacement of
// the file for all of them, so a reader never sees half of them and a window
// that saves twenty values replaces the file once. Values are given as the
// program holds them and stored in their key's form (Booleans as "-1"/"0",
// secrets scrambled, lists with ";"). A value that does not fit its key's
// kind or hive spoils the batch: Commit then writes nothing.
//
// When the desktop's secret service answers, a user's passwords and tokens go
// to the keyring and the file keeps only a marker; those still scrambled in
// the file from before move there with the first batch written.
class TSettingsBatch
{
public:
    explicit TSettingsBatch(RegistryRoot root = RegistryRoot::CurrentUser);

    void SetText(TSettingKey key, const QString &text); // Text, Port, Language and (scrambled) Secret keys
    void SetBoolean(TSettingKey key, bool value);
    void SetInteger(TSettingKey key, int value); // Integer and ConnectionType keys
    void SetNameList(TSettingKey key, const QStringList &names);
    void SetColumnList(TSettingKey key, const QList<bool> &columns);
    // `text` in the command line's form (True/False, numbers, lists with
    // ";"), as TSettingKeys::Validate accepts it.
    void SetFromText(TSettingKey key, const QString &text);

    // Writes every value set so far; a later value of a key wins. True when
    // there was nothing to write. False, with nothing written, when a value
    // did not fit or the hive could not be written.
    bool Commit() const;

private:
    void Add(TSettingKey key, bool kindFits, const QString &stored);
    void MoveSecretsToKeyring(QList<FileRegistryHive::Value> &values) const;

    RegistryRoot fRoot;
    QList<FileRegistryHive::Value> fValues;
    bool fFits = true;
    QHash<TSettingKey, QString> fSecrets; // as given, for the keyring
};
