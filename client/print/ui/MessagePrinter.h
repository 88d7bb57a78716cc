#pragma once

#include <QString>
#include <QStringList>

class QPrinter;

// Prints the message text alone: each line from the page's top left corner
// (a third of an inch in), one below the other, and on a new page when the
// next line would come closer than that to the page's foot. A line wider
// than the page is wrapped rather than cut off at its edge.
class TMessagePrinter
{
public:
    TMessagePrinter() = delete;

    // The pages printed; 0 when the printer could not start.
    static int Print(QPrinter &printer, const QString &text);
    // The lines as printed (after wrapping), for a check of what went out.
    static QStringList PrintedLines(QPrinter &printer, const QString &text);
};
