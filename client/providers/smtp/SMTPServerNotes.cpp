/*
 * Keeps one note per SMTP host and port for the life of the process: whether a log-in there went
 * over the network in clear text. Readers and writers share one hash, guarded by one mutex, and a
 * host and port with no note read as unknown.
 */
#include "providers/smtp/SMTPServerNotes.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex Lock;

QHash<QString, bool> &Notes()
{
    static QHash<QString, bool> notes;
    return notes;
}

// Host names are case-insensitive; "587" and " 587 " are the same port.
QString KeyOf(const QString &host, const QString &port)
{
    bool number = false;
    const int value = port.trimmed().toInt(&number);
    // Example: host " SMTP.Host " with port " 0587" gives the key "smtp.host 587". A port that is
    // not a number is kept as it is, only trimmed.
    return host.trimmed().toLower() + u' ' + (number ? QString::number(value) : port.trimmed());
}

} // namespace

std::optional<bool> TSMTPServerNotes::LogInInClear(const QString &host, const QString &port)
{
    const QMutexLocker locker(&Lock);
    const auto found = Notes().constFind(KeyOf(host, port));
    // No note yet means unknown, which is not the same as false.
    if (found == Notes().constEnd())
        return std::nullopt;
    return *found;
}

void TSMTPServerNotes::NoteLogInInClear(const QString &host, const QString &port, bool clear)
{
    const QMutexLocker locker(&Lock);
    Notes().insert(KeyOf(host, port), clear);
}
