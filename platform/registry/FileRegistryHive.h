#pragma once

#include <QList>
#include <QString>

#include <QStringList>

#include <functional>
#include <optional>

// One registry hive kept in a text file that an administrator can read and
// edit, in the style of a .reg export:
//
//   [HKEY_CURRENT_USER\SOFTWARE\Velmar\Pagora\Settings]
//   "SMSGateway"="sms@gateway.example"
//   @="text of the key's unnamed value"
//
// Values are strings; \\ \" \n \r \t and \xHH escape what cannot stand as is.
// Reads go through the process's hive cache (THiveCache), which parses the
// file again only when it has changed on disk. A write re-reads the file under
// a lock file and replaces it atomically, so two processes that write at the
// same time both keep their values. A file that cannot be parsed reads as
// empty; before the first write over it, a copy is kept aside.
class FileRegistryHive
{
public:
    struct Value
    {
        QString name; // empty: the key's unnamed value
        QString text;
    };
    struct Key
    {
        QString path; // without the root name, components joined by one backslash
        QList<Value> values;
    };
    struct Contents
    {
        QList<Key> keys;
        bool valid = true;
        int errorLine = 0;
    };

    FileRegistryHive(QString filePath, QString rootName, bool isPrivate);

    std::optional<QString> Read(const QString &keyPath, const QString &valueName) const;
    bool Write(const QString &keyPath, const QString &valueName, const QString &text) const;
    // Writes all values under one lock with one replacement of the file;
    // a later value of the same name wins.
    bool Write(const QString &keyPath, const QList<Value> &values) const;
    bool KeyExists(const QString &keyPath) const;
    // Writes several keys (an empty list of values just creates the key)
    // with one replacement of the file.
    bool WriteKeys(const QList<Key> &keys) const;
    // Deletes the keys with all their subkeys and values, with one
    // replacement of the file; keys that do not exist are no error.
    bool DeleteKeys(const QStringList &keyPaths) const;

    // Pure text conversions.
    static Contents Parse(const QByteArray &data, const QString &rootName);
    static QByteArray Serialize(const Contents &contents, const QString &rootName);
    static QString NormalizeKeyPath(const QString &keyPath);

private:
    Contents Load(bool *exists) const;
    // Re-reads the file under its lock, applies `change` and replaces the file.
    bool Modify(const std::function<void(Contents &)> &change) const;

    QString fFilePath;
    QString fRootName;
    bool fPrivate;
};
