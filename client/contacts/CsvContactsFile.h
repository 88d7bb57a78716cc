#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One contact of a CSV file: the phone number and the name (may be empty).
struct TCsvContact
{
    QString Phone;
    QString Name;

    friend bool operator==(const TCsvContact &, const TCsvContact &) = default;
};

// The two-column contacts file: a title line "name;phone", then one line per
// contact, fields separated by ";", CR LF line ends, UTF-8. Reading accepts a
// few other titles for the two columns (any letter case, blanks around them),
// a file with a phone column only, a byte-order mark, and Latin-1 files.
class TCsvContactsFile
{
public:
    TCsvContactsFile() = delete;

    // ";" opens right in spreadsheets of locales whose decimal mark is ",";
    // every CSV file Pagora writes uses it.
    static constexpr QChar Separator = u';';

    static QByteArray Format(const QList<TCsvContact> &contacts);
    // Throws Exception ("Wrong file format.", or which line has too few fields).
    static QList<TCsvContact> Parse(const QByteArray &bytes);

    // Throw Exception: "Error writing to file. " / "Error reading file. "
    // followed by the system's reason, or what Parse throws.
    static void Save(const QString &fileName, const QList<TCsvContact> &contacts);
    static QList<TCsvContact> Load(const QString &fileName);
};
