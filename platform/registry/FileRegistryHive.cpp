/*
 * Keeps one registry hive as .reg-style text. Parse and Serialize convert between that text and
 * Contents; reads go through THiveCache, which re-parses only a changed file. Every change is a
 * lambda handed to Modify, which locks the hive, reloads it, applies the lambda, replaces the file
 * atomically and caches what it wrote. Key paths and value names match without regard to case.
 */
#include "registry/FileRegistryHive.h"

#include "files/AtomicFileWriter.h"
#include "files/FileStamp.h"
#include "registry/HiveCache.h"
#include "registry/HiveLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// Escapes per UTF-8 byte: bytes from 0x80 up, the parts of non-ASCII characters, pass through,
// while other control bytes become \xHH, so a byte 0x01 is written as \x01.
QByteArray Quote(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() + 2);
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20 || u == 0x7f) {
                out += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0');
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

// Reads a quoted string starting at `pos` (which must point at the opening
// quote); leaves `pos` after the closing quote.
std::optional<QString> Unquote(const QString &line, qsizetype &pos)
{
    if (pos >= line.size() || line[pos] != u'"')
        return std::nullopt;
    QString out;
    // A backslash as the line's last character, an unknown escape or a missing closing quote gives
    // nullopt.
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == u'"') {
            ++pos;
            return out;
        }
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (++pos >= line.size())
            return std::nullopt;
        switch (line[pos].unicode()) {
        case '\\':
            out += u'\\';
            break;
        case '"':
            out += u'"';
            break;
        case 'n':
            out += u'\n';
            break;
        case 'r':
            out += u'\r';
            break;
        case 't':
            out += u'\t';
            break;
        // The two characters after the x are read as hex, so \x1f gives U+001F; pos stops on the
        // second digit and the loop's ++pos steps past it.
        case 'x': {
            bool ok = false;
            const uint code = line.mid(pos + 1, 2).toUInt(&ok, 16);
            if (!ok || pos + 2 >= line.size())
                return std::nullopt;
            out += QChar(char16_t(code));
            pos += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Index of the first key whose path equals `path` without regard to case, or -1.
qsizetype FindKey(const QList<FileRegistryHive::Key> &keys, const QString &path)
{
    for (qsizetype i = 0; i < keys.size(); ++i)
        if (keys[i].path.compare(path, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

FileRegistryHive::FileRegistryHive(QString filePath, QString rootName, bool isPrivate)
    : fFilePath(std::move(filePath)), fRootName(std::move(rootName)), fPrivate(isPrivate)
{
}

// Drops empty components: "\Software\\Foo\" gives "Software\Foo", and an empty or all-backslash
// path gives "", the root key.
QString FileRegistryHive::NormalizeKeyPath(const QString &keyPath)
{
    return keyPath.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

FileRegistryHive::Contents FileRegistryHive::Parse(const QByteArray &data, const QString &rootName)
{
    Contents contents;
    // On the first bad line the keys read so far are dropped; the line number is 1-based, and 0
    // means the text is not valid UTF-8.
    auto fail = [&contents](int line) {
        contents.keys.clear();
        contents.valid = false;
        contents.errorLine = line;
        return contents;
    };

    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(data);
    if (decoder.hasError())
        return fail(0);

    const QString rootPrefix = rootName + u'\\';
    Key *current = nullptr;
    // Lines end in \n with an optional \r before it; a byte order mark is removed only from the
    // first line.
    const QStringList lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (n == 0 && line.startsWith(QChar(0xfeff)))
            line.remove(0, 1);
        const QString trimmed = line.trimmed();
        // Blank lines, ';' or '#' comments and the two regedit headers carry no data and are
        // skipped.
        if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
            continue;
        if (trimmed == "Windows Registry Editor Version 5.00"_L1 || trimmed == "REGEDIT4"_L1)
            continue;
        if (trimmed.startsWith(u'[')) {
            if (!trimmed.endsWith(u']'))
                return fail(int(n + 1));
            const QString full = trimmed.mid(1, trimmed.size() - 2);
            // A header must name the root or a key below it: with root HKEY_CURRENT_USER,
            // "[HKEY_CURRENT_USER\Software\X]" gives key path "Software\X", while any other root
            // fails the parse.
            if (full.compare(rootName, Qt::CaseInsensitive) != 0 && !full.startsWith(rootPrefix, Qt::CaseInsensitive))
                return fail(int(n + 1));
            const QString path = NormalizeKeyPath(full.mid(rootName.size()));
            qsizetype index = FindKey(contents.keys, path);
            if (index < 0) {
                contents.keys.append(Key{path, {}});
                index = contents.keys.size() - 1;
            }
            // current is set after the append, and value lines touch only current->values, so the
            // pointer into contents.keys stays valid until the next header.
            current = &contents.keys[index];
            continue;
        }
        if (!current)
            return fail(int(n + 1));
        qsizetype pos = 0;
        while (pos < line.size() && line[pos].isSpace())
            ++pos;
        QString name;
        // @ and an empty quoted name both give the empty name, the key's unnamed value.
        if (pos < line.size() && line[pos] == u'@') {
            ++pos;
        } else {
            const auto quoted = Unquote(line, pos);
            if (!quoted)
                return fail(int(n + 1));
            name = *quoted;
        }
        while (pos < line.size() && line[pos].isSpace())
            ++pos;
        if (pos >= line.size() || line[pos] != u'=')
            return fail(int(n + 1));
        ++pos;
        while (pos < line.size() && line[pos].isSpace())
            ++pos;
        const auto value = Unquote(line, pos);
        if (!value || !line.mid(pos).trimmed().isEmpty())
            return fail(int(n + 1));
        // A repeated name overwrites the earlier text in place, keeping the first spelling and
        // position, so the later line wins.
        bool replaced = false;
        for (Value &existing : current->values) {
            if (existing.name.compare(name, Qt::CaseInsensitive) == 0) {
                existing.text = *value;
                replaced = true;
            }
        }
        if (!replaced)
            current->values.append(Value{name, *value});
    }
    return contents;
}

QByteArray FileRegistryHive::Serialize(const Contents &contents, const QString &rootName)
{
    // Parse skips this leading ';' line; each key then gets a blank line and a header, "[root]"
    // for the empty path, and an empty value name is written as @.
    QByteArray out = "; Pagora settings hive " + rootName.toUtf8() +
                     ". One string value per line; the program rewrites this file.\n";
    for (const Key &key : contents.keys) {
        out += "\n[" + rootName.toUtf8();
        if (!key.path.isEmpty())
            out += '\\' + key.path.toUtf8();
        out += "]\n";
        for (const Value &value : key.values) {
            out += value.name.isEmpty() ? QByteArray("@") : Quote(value.name);
            out += '=' + Quote(value.text) + '\n';
        }
    }
    return out;
}

FileRegistryHive::Contents FileRegistryHive::Load(bool *exists) const
{
    return THiveCache::Instance().Load(fFilePath, fRootName, exists);
}

std::optional<QString> FileRegistryHive::Read(const QString &keyPath, const QString &valueName) const
{
    bool exists = false;
    const Contents contents = Load(&exists);
    // A missing key, a missing value or an unparseable file, which loads with no keys, all give
    // nullopt.
    const qsizetype index = FindKey(contents.keys, NormalizeKeyPath(keyPath));
    if (index < 0)
        return std::nullopt;
    for (const Value &value : contents.keys[index].values)
        if (value.name.compare(valueName, Qt::CaseInsensitive) == 0)
            return value.text;
    return std::nullopt;
}

bool FileRegistryHive::KeyExists(const QString &keyPath) const
{
    bool exists = false;
    const Contents contents = Load(&exists);
    const QString path = NormalizeKeyPath(keyPath);
    // The root exists exactly when the file exists and parses.
    if (path.isEmpty())
        return exists && contents.valid;
    // A key also exists when only a subkey was stored: with just "A\B", KeyExists("A") is true;
    // the backslash keeps "AB" from counting as a child of "A".
    const QString childPrefix = path + u'\\';
    for (const Key &key : contents.keys)
        if (key.path.compare(path, Qt::CaseInsensitive) == 0 || key.path.startsWith(childPrefix, Qt::CaseInsensitive))
            return true;
    return false;
}

bool FileRegistryHive::Write(const QString &keyPath, const QString &valueName, const QString &text) const
{
    return Write(keyPath, QList<Value>{Value{valueName, text}});
}

bool FileRegistryHive::Write(const QString &keyPath, const QList<Value> &values) const
{
    return WriteKeys({Key{keyPath, values}});
}

bool FileRegistryHive::WriteKeys(const QList<Key> &keys) const
{
    return Modify([&keys](Contents &contents) {
        for (const Key &key : keys) {
            // Paths are normalized before lookup, so "\A\" and "A" name the same key; a missing
            // key is created even when it gets no values.
            const QString path = NormalizeKeyPath(key.path);
            qsizetype index = FindKey(contents.keys, path);
            if (index < 0) {
                contents.keys.append(Key{path, {}});
                index = contents.keys.size() - 1;
            }
            QList<Value> &stored = contents.keys[index].values;
            for (const Value &value : key.values) {
                // Matching ignores case and keeps the stored spelling; values are applied in
                // order, so the last of a repeated name wins.
                bool replaced = false;
                for (Value &existing : stored) {
                    if (existing.name.compare(value.name, Qt::CaseInsensitive) == 0) {
                        existing.text = value.text;
                        replaced = true;
                    }
                }
                if (!replaced)
                    stored.append(value);
            }
        }
    });
}

bool FileRegistryHive::DeleteKeys(const QStringList &keyPaths) const
{
    return Modify([&keyPaths](Contents &contents) {
        for (const QString &keyPath : keyPaths) {
            const QString path = NormalizeKeyPath(keyPath);
            // The root itself is never deleted.
            if (path.isEmpty())
                continue;
            // The trailing backslash removes "A" and "A\B" but leaves "AB".
            const QString childPrefix = path + u'\\';
            contents.keys.removeIf([&](const Key &key) {
                return key.path.compare(path, Qt::CaseInsensitive) == 0 ||
                       key.path.startsWith(childPrefix, Qt::CaseInsensitive);
            });
        }
    });
}

bool FileRegistryHive::Modify(const std::function<void(Contents &)> &change) const
{
    const QFileInfo info(fFilePath);
    // The directory must exist before the lock file and the temporary file can be created beside
    // the hive.
    if (!QDir().mkpath(info.absolutePath()))
        return false;

    // The lock is held until Modify returns; when it is not had in time, nothing is written and
    // Modify returns false.
    const THiveLock lock(fFilePath);
    if (!lock.IsLocked())
        return false;

    bool exists = false;
    // Reading under the lock picks up what other processes wrote since this process last read, so
    // their values survive this write.
    Contents contents = Load(&exists);
    // An existing file that does not parse is copied aside under a name carrying the local time to
    // the millisecond; if that copy fails, nothing is written.
    if (exists && !contents.valid) {
        const QString aside =
            fFilePath + ".unreadable-"_L1 + QDateTime::currentDateTime().toString(u"yyyyMMdd-hhmmss-zzz"_s);
        if (!QFile::copy(fFilePath, aside))
            return false;
        std::fprintf(stderr, "pagora: the settings file %s could not be read; kept it as %s and started a new one\n",
                     qPrintable(fFilePath), qPrintable(aside));
        contents = Contents{};
    }
    change(contents);

    // A per-user hive holds (scrambled) credentials: private from the first
    // byte, whatever mode an older version or a hand edit left on the file.
    TAtomicFileWriter file(fFilePath, fPrivate ? std::optional<mode_t>(0600) : std::nullopt);
    const QByteArray data = Serialize(contents, fRootName);
    // On failure the writer's destructor removes the temporary file and the hive stays as it was.
    if (!file.Write(data))
        return false;
    // The new file keeps this inode, size and modification time once it is
    // renamed into place: the cache can take its stamp now.
    const TFileStamp stamp = TFileStamp::OfDescriptor(file.Handle());
    if (!file.Commit())
        return false;
    // Cached as a later read would parse it, so this process and others see
    // the same values even where the file's text form cannot hold a value.
    THiveCache::Instance().Store(fFilePath, fRootName, Parse(data, fRootName), stamp);
    return true;
}
