#pragma once

#include "providers/MailConnection.h"

#include <QStringList>
#include <QTextStream>

// "pagora-cli send": the composition window's send without a window.
//   send --to RECIPIENTS --text TEXT [--bulk] [--delivery-report]
//        [--auto-journal] [--schedule "YYYY-MM-DD HH:MM" | --hold "YYYY-MM-DD HH:MM"]
//        [--reply-subject SUBJECT] [--yes] [--remove-duplicates] [--dry-run]
// "--text -" reads the text from `in`. --remove-duplicates keeps one number
// per handset; --dry-run prints the pre-send summary and the requests after
// the checks and sends nothing (exit code 0). Exit codes: 0 every request accepted;
// 1 provider not available or a request refused; 2 input the window would
// refuse, or a history row that cannot be saved without --yes.
// `connection` replaces the configured provider (tests).
int RunSendCommand(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err,
                   TMailConnectionPtr connection = nullptr);
