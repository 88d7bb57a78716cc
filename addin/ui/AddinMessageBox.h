#pragma once

#include <QString>

enum class TAddinMessageKind { Plain, Error };

// A message box over the host's windows, captioned "Pagora". A host without
// widgets gets the text on its error output instead.
void ShowAddinMessage(const QString &text, TAddinMessageKind kind);
