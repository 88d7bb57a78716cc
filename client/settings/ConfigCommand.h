#pragma once

#include <QStringList>
#include <QTextStream>

// "pagora-cli config get NAME | set [--machine] NAME VALUE | list": reads and
// writes settings by value name (see TSettingKeys) in the forms the program
// reads and writes. "get" and "list" show what the program would read without
// writing anything (TApplicationSettings::Peek). Returns the process exit
// code: 0 done, 1 the value could not be written, 2 bad usage, unknown name or
// a value that does not fit.
int RunConfigCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);
