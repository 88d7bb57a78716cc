#pragma once

#include "providers/MailConnection.h"

#include <QStringList>
#include <QTextStream>

// "pagora-cli doctor [--json] [--send-test NUMBER]": the connection check of
// the stored provider, one line per step as it finishes:
//   STEP<TAB>ok|failed|skipped<TAB>detail
// or with --json one object per line with the keys id, status, title and
// detail. --send-test sends one test SMS to NUMBER through the send
// command's path once every step passed (a "send-test" step); without it
// nothing is sent. Exit codes: 0 no step failed, 1 a step failed, 2 usage.
// `connection` replaces the provider of the test SMS (tests).
int RunDoctorCommand(const QStringList &arguments, QTextStream &out, QTextStream &err,
                     TMailConnectionPtr connection = nullptr);

// The text of the test SMS, translated.
QString DoctorTestText();
