#pragma once

#include <QString>

// A vCard file taken whole as the message text: the gateway's recipients
// read the card from the SMS. LoadFromFile accepts any text file with a
// BEGIN:VCARD and an END:VCARD line (any letter case); the card is not
// unfolded or otherwise changed, only the blanks and line breaks around it
// go.
class TvCard
{
public:
    // Larger files are no card (a dropped video is not read into memory).
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    bool LoadFromFile(const QString &fileName);

    const QString &Text() const { return fVCardText; }
    const QString &LastError() const { return fLastError; }

private:
    QString fVCardText;
    QString fLastError;
};
