#pragma once

#include <QDateTime>
#include <QString>

// "Save as text": the message as a plain text file for reading or filing.
class TTextExport
{
public:
    TTextExport() = delete;

    // "To: " and the recipients, "Date: " and `when` in the user's short
    // date and time form, a blank line, then the message text with each of
    // its lines ended by CR LF.
    static QString Content(const QString &recipients, const QString &messageText, const QDateTime &when);
    // Writes Content(...) as UTF-8, replacing the file as a whole. Throws
    // Exception with the system's reason when it cannot.
    static void Save(const QString &fileName, const QString &recipients, const QString &messageText,
                     const QDateTime &when);

    // The name from a save dialog: with the first filter chosen, ".txt" (the
    // `extension`) is added unless the name already ends with it, in any
    // letter case; with another filter the name stands as typed.
    static QString WithExtension(const QString &fileName, const QString &extension, bool firstFilterSelected);
};
