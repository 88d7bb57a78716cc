#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// The fuzzer's bytes as the program would meet them: raw, as UTF-8 text, or
// as several texts separated by NUL bytes.
class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size) : fBytes(reinterpret_cast<const char *>(data), qsizetype(size)) {}

    const QByteArray &Bytes() const { return fBytes; }
    QString Text() const { return QString::fromUtf8(fBytes); }
    // Exactly `count` texts; missing ones are empty.
    QStringList Texts(qsizetype count) const
    {
        QStringList texts;
        for (const QByteArray &part : fBytes.split('\0'))
            texts.append(QString::fromUtf8(part));
        while (texts.size() < count)
            texts.append(QString());
        return texts.mid(0, count);
    }

private:
    QByteArray fBytes;
};
