/*
 * Derives the library search folders from the running executable's own folder, cleaning away the
 * relative steps of both paths.
 */
#include "app/LibraryFolders.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::Literals::StringLiterals;

QStringList ProgramLibraryFolders()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(programDir.filePath(QStringLiteral(PAGORA_ADDIN_FROM_BIN))),
            QDir::cleanPath(programDir.filePath(u"../lib"_s))};
}
