#pragma once

#include <QString>

// Message texts travel with CR LF line breaks: the counter counts a break as
// two characters, the gateway reads CR LF, the request subject joins CR LF
// pairs. Qt's editors give LF; normalise wherever a text leaves an editor.
// Lone LF and lone CR become CR LF; existing CR LF pairs stay.
QString ToCrLf(const QString &text);
