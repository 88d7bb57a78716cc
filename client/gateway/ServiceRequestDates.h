#pragma once

#include <QDate>
#include <QString>

// Dates as the gateway reads them: "yyyy-mm-dd" whatever the user's locale;
// "0" for no date.
QString WireDate(const QDate &date);
