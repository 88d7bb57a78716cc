#pragma once

#include <QStringList>
#include <QTextStream>

// The sent messages of the local store, as the sent-messages window lists them:
//   history [--from DATE] [--to DATE] [--search TEXT] [--json]
// newest first, one a line: tab-separated (id, local time, delivery report,
// recipients, text, GUID) or, with --json, one JSON object a line. DATE is
// YYYY-MM-DD (local days, both included); without --from from the first
// message, without --to up to the last. Exit codes: 0 listed (also when
// nothing matched); 1 the store cannot be opened; 2 input refused.
int RunHistoryCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);
