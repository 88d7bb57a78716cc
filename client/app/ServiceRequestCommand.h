#pragma once

#include "providers/MailConnection.h"

#include <QStringList>
#include <QTextStream>

// The service requests to the gateway without a window; the gateway answers
// by mail.
//   journal [--from DATE] [--to DATE] (--all | --id N ...)
//       the journal of SMS sent in the period (default: the last 7 days),
//       all of them or those with the history ids given
//   thread [--from DATE] [--to DATE] --to-numbers TEXT
//       the messages exchanged with the numbers (typed as in the window)
//   scheduled list [--from DATE] [--to DATE]
//       the scheduled SMS created in the period (no bound when left out)
//   scheduled command (--guid TEXT | --id N) [--new-date "YYYY-MM-DD HH:MM"] [--delete | --hold | --release]
// DATE is YYYY-MM-DD. Input is checked before the provider is asked. Exit
// codes as for "send": 0 sent; 1 provider not available or request refused;
// 2 input refused. `connection` replaces the configured provider (tests).
int RunJournalCommand(const QStringList &arguments, QTextStream &out, QTextStream &err,
                      TMailConnectionPtr connection = nullptr);
int RunThreadCommand(const QStringList &arguments, QTextStream &out, QTextStream &err,
                     TMailConnectionPtr connection = nullptr);
int RunScheduledCommand(const QStringList &arguments, QTextStream &out, QTextStream &err,
                        TMailConnectionPtr connection = nullptr);
