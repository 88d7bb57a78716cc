#pragma once

#include <QString>

// The scrambled form of user names, passwords and tokens: each UTF-16 code
// unit XORed with a rolling 9-entry key and written in hexadecimal.
//
// The original form has two digits per unit, which cannot hold a unit whose
// scrambled code is above 0xff. Such values are written in the wide form
// instead: a leading "~" and four digits per unit. Values that fit keep the
// two-digit form, so older stored values read back unchanged.
QString ScrambleSettingText(const QString &text);
QString UnscrambleSettingText(const QString &stored);
