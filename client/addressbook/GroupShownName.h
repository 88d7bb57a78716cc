#pragma once

#include <QString>

// How a local group's name is shown: the group every store starts with is
// kept as "Default" (the store, the command line and scripts know it by that
// name) and shown in the interface's language; other names as they are.
QString GroupShownName(const QString &storeName);
