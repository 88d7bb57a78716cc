#pragma once

#include <QString>

// The warning for a local date and time that does not exist because the
// clock skips it when summer time begins; `shown` is the time as the user gave
// it ("YYYY-MM-DD HH:MM").
QString SkippedLocalTimeMessage(const QString &shown);
