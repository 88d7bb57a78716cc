/*
 * Resolves Help-menu document names to files in the program folder's Docs directory and turns a
 * path that cannot be opened into a message for the user. DocumentPath tries a language-specific
 * name first and falls back to the plain one.
 */
#include "app/HelpDocuments.h"

#include "common/Pagora.h"
#include "settings/ApplicationSettings.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

QString THelpDocuments::DocumentPath(const QString &fileName, const QString &appDir, const QString &language)
{
    if (fileName.isEmpty())
        return {};
    const QDir docs(QDir(appDir).filePath(u"Docs"_s));
    const QString path = docs.filePath(fileName);
    const QString lowered = language.toLower();
    // The comparison is on the lowered code, so "EN" and "En" also skip the search for a
    // translated copy, and so does an empty language.
    if (lowered != "en"_L1 && !lowered.isEmpty()) {
        const QString localized = docs.filePath(TApplicationSettings::GetDocNameAccordingLanguage(fileName, lowered));
        // The translated name wins only if that file exists; otherwise the plain path is returned
        // whether or not it exists.
        if (QFileInfo::exists(localized))
            return localized;
    }
    return path;
}

QString THelpDocuments::DocumentPath(const QString &fileName)
{
    return DocumentPath(fileName, TApplicationSettings::GetAppDir(), TApplicationSettings::GetLanguage());
}

QString THelpDocuments::OpenProblem(const QString &path)
{
    const QFileInfo file(path);
    // The folder is tested first, so a missing Docs folder reads as "Path not found." rather than
    // "File not found.".
    if (!file.dir().exists())
        return Pagora::tr("Path not found.");
    if (!file.exists() || file.isDir())
        return Pagora::tr("File not found.");
    if (!file.isReadable())
        return Pagora::tr("You do not have access to file.");
    return {};
}

QString THelpDocuments::NoApplicationMessage(const QString &path)
{
    return Pagora::tr("You have no application associated with extension \"%1\".").arg(QFileInfo(path).suffix());
}
