#pragma once

#include <QStringList>
#include <QTextStream>

// "pagora-cli count --text TEXT": the encoding, the segments and the
// characters that force UCS-2, one "name=value" line each:
//   encoding=UCS-2
//   segments=1
//   units=19
//   ucs2-because-of=“ ” U+00A0 …
// "--text -" reads the text from `in`. Exit codes: 0 counted, 2 bad options.
int RunCountCommand(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err);
