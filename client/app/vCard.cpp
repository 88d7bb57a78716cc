/*
 * Loads a vCard file into the text that TvCard holds. The file must exist, must not be a directory
 * and must be at most MaxFileSize bytes; it is decoded with TTextFileCodec and accepted only when
 * one line equals BEGIN:VCARD and another equals END:VCARD, in any letter case and in either
 * order. On failure fLastError holds the reason and fVCardText keeps its previous value; on
 * success the error is cleared.
 */
#include "app/vCard.h"

#include "common/Pagora.h"
#include "common/TextFileCodec.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

bool TvCard::LoadFromFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists() || info.isDir()) {
        fLastError = Pagora::tr("File doesn't exist.");
        return false;
    }
    if (info.size() > MaxFileSize) {
        fLastError = Pagora::tr("Wrong file format.");
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        fLastError = file.errorString();
        return false;
    }
    // Reading one byte past the limit catches a file that grew after the size check: a read of
    // 1048577 bytes fails the test below.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        fLastError = file.errorString();
        return false;
    }
    if (bytes.size() > MaxFileSize) {
        fLastError = Pagora::tr("Wrong file format.");
        return false;
    }
    const QString text = TTextFileCodec::Decode(bytes);

    // A folded line starts with a blank, so only the line's end is trimmed:
    // a continuation that reads END:VCARD ends nothing.
    bool begin = false;
    bool end = false;
    qsizetype start = 0;
    // The <= also examines the text after the final break. A CR LF pair yields an empty line
    // between its two characters, which matches nothing.
    while (start <= text.size()) {
        qsizetype stop = start;
        while (stop < text.size() && text.at(stop) != u'\r' && text.at(stop) != u'\n')
            ++stop;
        QStringView line = QStringView(text).sliced(start, stop - start);
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        begin = begin || line.compare(u"BEGIN:VCARD", Qt::CaseInsensitive) == 0;
        end = end || line.compare(u"END:VCARD", Qt::CaseInsensitive) == 0;
        start = stop + 1;
    }
    if (!begin || !end) {
        fLastError = Pagora::tr("Wrong file format.");
        return false;
    }
    // Only the card as a whole is trimmed; the lines inside it, folded ones included, are kept as
    // they are.
    fVCardText = text.trimmed();
    fLastError.clear();
    return true;
}
