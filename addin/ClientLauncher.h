#pragma once

#include <QStringList>

// Starts the client ("pagora" in its program folder) as a process of its own
// with `arguments`, each handed over as it stands: a value can never become
// an option of its own. A failure is shown to the user in a box.
void StartClient(const QStringList &arguments);
