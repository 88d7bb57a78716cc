/*
 * Checks that TMessagePrinter puts every line of a message on paper. A line wider than the page is
 * wrapped rather than cut, and the output runs onto further pages. PrintedLines is compared with
 * the input, and the pages Print reports are counted in the PDF it writes.
 */
#include "print/ui/MessagePrinter.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(MessagePrinter, PrintsEveryLineAndContinuesOnNewPages)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(u"sms.pdf"_s));

    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines.append(u"Line %1"_s.arg(i));
    const QString longLine = QString(u"word "_s).repeated(200).trimmed();
    // 150 short lines plus one line of 200 words, each ending in CRLF: too long for one page, and
    // the last line is too wide for it.
    const QString text = lines.join(u"\r\n"_s) + u"\r\n"_s + longLine + u"\r\n"_s;

    // Every line goes out, the long one wrapped rather than cut.
    const QStringList printed = TMessagePrinter::PrintedLines(printer, text);
    EXPECT_EQ(printed.mid(0, 150), lines);
    EXPECT_GT(printed.size(), 151);
    // The wrapped pieces, joined with all spaces removed, equal the long line without its spaces,
    // so no word is lost at a break.
    EXPECT_EQ(printed.mid(150).join(QString()).remove(u' '), QString(longLine).remove(u' '));

    const int pages = TMessagePrinter::Print(printer, text);
    EXPECT_GT(pages, 1);
    const QByteArray pdf = ReadFile(dir.filePath(u"sms.pdf"_s));
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // Counts the page objects in the PDF, which must equal the page count Print returned.
    EXPECT_EQ(pdf.count("/Type /Page\n"), pages) << "pages in the PDF";
}
