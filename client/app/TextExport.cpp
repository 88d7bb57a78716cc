/*
 * Builds the plain-text export of a message and writes it to disk. Save passes Content's UTF-8
 * bytes to TAtomicFileWriter and turns a returned reason into an Exception. WithExtension stands
 * apart and only shapes the file name taken from a save dialog.
 */
#include "app/TextExport.h"

#include "base/Exception.h"
#include "common/LineBreaks.h"
#include "common/Pagora.h"
#include "files/AtomicFileWriter.h"
#include "settings/TranslationCatalogue.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

QString TTextExport::Content(const QString &recipients, const QString &messageText, const QDateTime &when)
{
    // The date follows the program's chosen language, not the system locale.
    const QLocale locale(TTranslationCatalogue::CurrentLanguage());
    QString text = Pagora::tr("To: %1").arg(recipients) + u"\r\n"_s +
                   Pagora::tr("Date: %1").arg(locale.toString(when, QLocale::ShortFormat)) + u"\r\n\r\n"_s;
    if (!messageText.isEmpty()) {
        text += ToCrLf(messageText);
        // "Hi" becomes "Hi\r\n", while text already ending in CR LF gains nothing; an empty
        // message leaves the export ending with the blank line after the date.
        if (!text.endsWith(u"\r\n"_s))
            text += u"\r\n"_s;
    }
    return text;
}

void TTextExport::Save(const QString &fileName, const QString &recipients, const QString &messageText,
                       const QDateTime &when)
{
    const QString reason =
        TAtomicFileWriter::WriteWhole(fileName, Content(recipients, messageText, when).toUtf8(), mode_t(0600));
    if (!reason.isEmpty())
        throw Exception(reason);
}

QString TTextExport::WithExtension(const QString &fileName, const QString &extension, bool firstFilterSelected)
{
    const QString ending = u'.' + extension;
    // With extension "txt", "notes.TXT" is returned as it is and "notes" becomes "notes.txt".
    if (!firstFilterSelected || fileName.endsWith(ending, Qt::CaseInsensitive))
        return fileName;
    return fileName + ending;
}
