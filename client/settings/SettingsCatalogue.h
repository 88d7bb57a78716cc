#pragma once

#include <QList>
#include <QString>

#include <functional>

// Every value of the settings key, with the getter and setter that the
// program uses for it, in a string form: for tools that work on settings by
// name (the command line's config command).
struct TSettingDescriptor
{
    enum class Kind { Text, Boolean, Integer, ConnectionType, Port, Language, NameList, ColumnList, Secret };

    QString name;
    Kind kind;
    bool perUser;      // has a per-user value (written by `set`)
    bool perMachine;   // has a per-machine value (written by `set --machine`)
    std::function<QString()> get;               // what the program's getter returns
    std::function<bool(const QString &)> set;   // the program's setter; null for machine-only values
};

class TSettingsCatalogue
{
public:
    TSettingsCatalogue() = delete;

    static const QList<TSettingDescriptor> &All();
    static const TSettingDescriptor *Find(const QString &name);  // case-insensitive

    // Empty when `text` fits the setting's kind, else the reason (translated).
    static QString Validate(const TSettingDescriptor &setting, const QString &text);
};
