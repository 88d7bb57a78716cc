#pragma once

#include <QStringList>
#include <QTextStream>

// "pagora-cli addin": registers the groupware add-in for every user of this
// computer, as the groupware client expects to find it, or removes it again.
//   addin register [LIBRARY]
//   addin unregister [LIBRARY]
// Without LIBRARY, the add-in installed beside this program. Writing for
// every user needs the rights to change the per-machine settings. Exit codes:
// 0 done; 1 the library cannot be loaded or refused; 2 bad arguments.
int RunAddinCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);

// The add-in installed beside this program (lib/pagora/ of the installation,
// lib/ of a build); empty when there is none.
QString InstalledAddinLibrary();
