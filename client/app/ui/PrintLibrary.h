#pragma once

#include "print/PrintEntry.h"

#include <QLibrary>
#include <QString>
#include <QStringList>

// Printing lives in a module of its own (pagora-print.so) that holds all the
// code needing QtPrintSupport: the program starts without that library and
// loads the module on the first print command. It stays loaded after that.
class TPrintLibrary
{
public:
    // The module installed beside the program (lib/pagora), or in the build
    // tree's lib folder.
    static TPrintLibrary &Installed();

    // The module in the first of these folders that holds it; when none does,
    // the first folder is where it was expected.
    explicit TPrintLibrary(const QStringList &folders);
    TPrintLibrary(const TPrintLibrary &) = delete;
    TPrintLibrary &operator=(const TPrintLibrary &) = delete;

    // Loads the module and resolves its entry, once; false when either fails.
    bool Load();
    // Through the module; Failed with the user's message in `reason`, also
    // when the module cannot be loaded (the loader's reason then included).
    TPrintOutcome Print(const TPrintRequest &request, QString &reason);

    static QString FileName();

private:
    QStringList fFolders;
    QLibrary fLibrary;
    TPrintMessageFunction *fPrintMessage = nullptr;
    QString fLoadError;
};
