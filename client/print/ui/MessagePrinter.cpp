/*
 * Prints plain text page by page inside a fixed margin. PrintedLines splits the text at line
 * breaks and wraps each line to the width between the margins. Print draws those lines one font
 * height plus a gap apart and starts a new page when the next line would reach the bottom margin.
 */
#include "print/ui/MessagePrinter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>

namespace {

// Lengths of the original layout, in units of a 600 dpi page.
constexpr int kMargin = 200;
constexpr int kLineGap = 20;
constexpr int kUnitsPerInch = 600;

// Converts 600 dpi units to printer dots, e.g. the 200-unit margin becomes 400 dots at 1200 dpi, a
// third of an inch either way.
int Scaled(int units, const QPrinter &printer)
{
    return units * printer.resolution() / kUnitsPerInch;
}

QStringList WrappedLines(const QString &text, const QFont &font, QPaintDevice *device, qreal width)
{
    QStringList lines;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // For example, "a\r\nb\n" splits into "a", "b" and an empty last piece, and that last piece is
    // dropped below.
    QStringList source = text.split(lineBreak);
    // The text's last line break ends a line; it starts none.
    if (source.size() > 1 && source.constLast().isEmpty())
        source.removeLast();
    for (const QString &line : source) {
        // An empty line is kept and prints as a blank line.
        if (line.isEmpty()) {
            lines.append(line);
            continue;
        }
        QTextLayout layout(line, font, device);
        layout.beginLayout();
        for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
            piece.setLineWidth(width);
            lines.append(line.mid(piece.textStart(), piece.textLength()));
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace

QStringList TMessagePrinter::PrintedLines(QPrinter &printer, const QString &text)
{
    const int margin = Scaled(kMargin, printer);
    const QFont font(QFont(), &printer);
    const qreal width = printer.width() - 2 * margin;
    // The width is held at 1 or more, so margins wider than the page still let the layout produce
    // lines.
    return WrappedLines(text, font, &printer, std::max<qreal>(width, 1));
}

int TMessagePrinter::Print(QPrinter &printer, const QString &text)
{
    const QStringList lines = PrintedLines(printer, text);
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    const QFont font(QFont(), &printer);
    painter.setFont(font);
    const QFontMetrics metrics(font, &printer);
    const int margin = Scaled(kMargin, printer);
    // For example, a 50-dot font height at 600 dpi plus the 20-unit gap moves down 70 dots per
    // line.
    const int step = metrics.height() + Scaled(kLineGap, printer);
    const int pageHeight = printer.height();

    // The first line of each page is drawn at the top margin, however little room the page has.
    int pages = 1;
    int y = margin;
    for (const QString &line : lines) {
        // A new page only for a line that needs one: no empty last page.
        if (y > margin && y + margin >= pageHeight) {
            printer.newPage();
            ++pages;
            y = margin;
        }
        painter.drawText(margin, y + metrics.ascent(), line);
        y += step;
    }
    painter.end();
    return pages;
}
