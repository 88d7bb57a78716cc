#pragma once

#include <QString>
#include <QStringList>

// A list as one line: the items joined by ",", an item that holds a blank, a
// comma or a double quote enclosed in double quotes with its quotes doubled.
QString CommaText(const QStringList &items);
