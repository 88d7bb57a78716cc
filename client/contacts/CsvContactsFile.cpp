/*
 * Reads and writes the two-column contacts file. Format emits the title record and one record per
 * contact through TCsvWriter. Parse decodes the bytes, maps the title fields to columns, then
 * turns each later record into a contact. Save writes the whole file atomically, and Load reads it
 * whole before parsing. Every failure surfaces as an Exception with translated text.
 */
#include "contacts/CsvContactsFile.h"

#include "base/Exception.h"
#include "common/CsvReader.h"
#include "common/CsvWriter.h"
#include "common/Pagora.h"
#include "common/TextFileCodec.h"
#include "files/AtomicFileWriter.h"

#include <QFile>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QChar kSeparator = TCsvContactsFile::Separator;

enum class TColumn {
    Phone,
    Name,
    Unknown,
};

TColumn ColumnOf(const QString &title)
{
    // Titles compare trimmed and lower-cased, so " Display Name " maps to the name column.
    const QString key = title.trimmed().toLower();
    if (key == "phone"_L1 || key == "phone numbers"_L1 || key == "phone_numbers"_L1)
        return TColumn::Phone;
    if (key == "name"_L1 || key == "display name"_L1 || key == "display_name"_L1 || key == "first name"_L1)
        return TColumn::Name;
    return TColumn::Unknown;
}

} // namespace

QByteArray TCsvContactsFile::Format(const QList<TCsvContact> &contacts)
{
    TCsvWriter writer(kSeparator, TCsvWriter::TQuoting::BlanksAndControls);
    writer.WriteRecord({u"name"_s, u"phone"_s});
    for (const TCsvContact &contact : contacts)
        writer.WriteRecord({contact.Name, contact.Phone});
    return writer.ToUtf8();
}

QList<TCsvContact> TCsvContactsFile::Parse(const QByteArray &bytes)
{
    const QString text = TTextFileCodec::Decode(bytes);
    TCsvReader reader(text, kSeparator);
    QStringList fields;
    // A file with no record at all, such as an empty one, is rejected.
    if (!reader.ReadRecord(fields))
        throw Exception(Pagora::tr("Wrong file format."));

    // The first column of each kind counts.
    qsizetype phoneColumn = -1;
    qsizetype nameColumn = -1;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        switch (ColumnOf(fields.at(i))) {
        case TColumn::Phone:
            if (phoneColumn < 0)
                phoneColumn = i;
            break;
        case TColumn::Name:
            if (nameColumn < 0)
                nameColumn = i;
            break;
        case TColumn::Unknown:
            // Any unrecognised title rejects the whole file, for example "name;phone;email".
            throw Exception(Pagora::tr("Wrong file format."));
        }
    }
    // Only the phone column is required; without a name column every name is empty.
    if (phoneColumn < 0)
        throw Exception(Pagora::tr("Wrong file format."));

    // Phone at 0 and name at 2 gives 3, so a record of two fields throws; with no name column, max
    // yields phoneColumn + 1.
    const qsizetype needed = std::max(phoneColumn, nameColumn) + 1;
    QList<TCsvContact> contacts;
    while (reader.ReadRecord(fields)) {
        if (fields.size() < needed)
            throw Exception(Pagora::tr("Line %1 has fewer fields than the title line.").arg(reader.RecordLine()));
        QString phone = fields.at(phoneColumn).trimmed().toLower();
        // Records whose phone is blank are dropped silently, after the field count was checked.
        if (phone.isEmpty())
            continue;
        contacts.append({std::move(phone), nameColumn < 0 ? QString() : fields.at(nameColumn).trimmed()});
    }
    return contacts;
}

void TCsvContactsFile::Save(const QString &fileName, const QList<TCsvContact> &contacts)
{
    // Mode 0600 gives the owner alone read and write access; an empty reason means the write
    // succeeded.
    const QString reason = TAtomicFileWriter::WriteWhole(fileName, Format(contacts), mode_t(0600));
    if (!reason.isEmpty())
        throw Exception(Pagora::tr("Error writing to file. ") + reason);
}

QList<TCsvContact> TCsvContactsFile::Load(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(Pagora::tr("Error reading file. ") + file.errorString());
    const QByteArray bytes = file.readAll();
    // readAll() does not throw, so a read error is caught only by checking error() afterwards.
    if (file.error() != QFileDevice::NoError)
        throw Exception(Pagora::tr("Error reading file. ") + file.errorString());
    return Parse(bytes);
}
