#pragma once

#include <QStringList>
#include <QTextStream>

// "pagora-cli dialplan": the dial plan without the editor.
//   dialplan test [--file FILE] NUMBER...
//       For each number: the number as typed, the number cleaned of
//       punctuation as the recipient parser cleans it (when that differs),
//       then one line per pattern the plan reaches (skipped, no match, the
//       rule with the number before and after it, where a final pattern
//       stopped the plan) and the result that would be sent, with a note
//       when sending would refuse it as no valid phone number.
//   dialplan check [FILE]
//       Loads the plan and compiles every pattern; prints each invalid one
//       with its position and the reason.
// Without a file, the plan of the DialPlan setting is used (a missing file
// is an empty plan, as for sending). Exit codes: 0 done (check: every
// pattern valid); 1 the plan file cannot be loaded; 2 an invalid pattern
// (test: one that a number reached) or bad arguments.
int RunDialPlanCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);
