#pragma once

#include <QStringList>
#include <QTextStream>

// "pagora-cli config get NAME | set [--machine] NAME VALUE | list": reads and
// writes settings by value name through the program's own getters and
// setters. Returns the process exit code: 0 done, 1 the value could not be
// written, 2 bad usage, unknown name or a value that does not fit.
int RunConfigCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);
