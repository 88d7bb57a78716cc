#pragma once

#include <QStringList>

// The folders that hold the libraries installed with the program (the
// groupware add-in, the print module): lib/pagora beside an installed bin/,
// then the build tree's lib/.
QStringList ProgramLibraryFolders();
