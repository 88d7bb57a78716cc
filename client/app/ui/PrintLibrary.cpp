/*
 * Finds, loads and calls the separate print module. Installed keeps one loader for the whole
 * program. Load searches the folders and resolves the entry for as long as no entry is held. Print
 * forwards each request to the resolved function.
 */
#include "app/ui/PrintLibrary.h"

#include "app/LibraryFolders.h"
#include "common/Pagora.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

TPrintLibrary &TPrintLibrary::Installed()
{
    static TPrintLibrary library(ProgramLibraryFolders());
    return library;
}

TPrintLibrary::TPrintLibrary(const QStringList &folders) : fFolders(folders) {}

QString TPrintLibrary::FileName()
{
    return u"pagora-print.so"_s;
}

bool TPrintLibrary::Load()
{
    if (fPrintMessage)
        return true;
    // The first folder is the default, so a failed load names the place where the module was
    // expected. The loop replaces it with the first folder that actually holds the file.
    QString path = QDir(fFolders.value(0)).filePath(FileName());
    for (const QString &folder : std::as_const(fFolders)) {
        const QString candidate = QDir(folder).filePath(FileName());
        if (QFileInfo(candidate).isFile()) {
            path = candidate;
            break;
        }
    }
    fLibrary.setFileName(path);
    if (!fLibrary.load()) {
        fLoadError = fLibrary.errorString();
        return false;
    }
    fPrintMessage = reinterpret_cast<TPrintMessageFunction *>(fLibrary.resolve(kPrintMessageEntry));
    if (!fPrintMessage) {
        // QLibrary leaves no reason of its own for a missing function.
        fLoadError = Pagora::tr("The library %1 lacks the function %2.")
                         .arg(QDir::toNativeSeparators(path), QLatin1StringView(kPrintMessageEntry));
        // The module is unloaded and the entry stays null, so the next Load searches and tries
        // again.
        fLibrary.unload();
    }
    return fPrintMessage != nullptr;
}

TPrintOutcome TPrintLibrary::Print(const TPrintRequest &request, QString &reason)
{
    if (!Load()) {
        reason = Pagora::tr("Printing is not available: its module could not be loaded.") + u"\r\n"_s + fLoadError;
        return TPrintOutcome::Failed;
    }
    return fPrintMessage(&request, &reason);
}
