#include "app/ui/PrintLibrary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kNotAvailable = u"Printing is not available: its module could not be loaded."_s;

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool PrintSupportLoaded()
{
    return ReadFile(u"/proc/self/maps"_s).contains("libQt6PrintSupport");
}

} // namespace

// The program does not bring QtPrintSupport along; the module does, found in
// the build tree as the program finds it, and prints through its entry.
TEST(PrintLibrary, InstalledModuleLoadsOnFirstUseAndPrints)
{
    EXPECT_FALSE(PrintSupportLoaded());
    TPrintLibrary &library = TPrintLibrary::Installed();
    ASSERT_TRUE(library.Load());
    EXPECT_TRUE(PrintSupportLoaded());
    EXPECT_EQ(&library, &TPrintLibrary::Installed());

    QTemporaryDir dir;
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines.append(u"Line %1"_s.arg(i));
    QString reason;
    const QString pdfFile = dir.filePath(u"sms.pdf"_s);
    EXPECT_EQ(library.Print({nullptr, lines.join(u"\r\n"_s), pdfFile}, reason), TPrintOutcome::Printed);
    EXPECT_TRUE(reason.isEmpty());
    const QByteArray pdf = ReadFile(pdfFile);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GT(pdf.count("/Type /Page\n"), 1) << "pages in the PDF";

    // A printer that cannot start is the module's failure, with its message.
    EXPECT_EQ(library.Print({nullptr, u"x"_s, dir.filePath(u"missing/sms.pdf"_s)}, reason), TPrintOutcome::Failed);
    EXPECT_EQ(reason, u"The printer could not start."_s);
}

// The first folder that holds the module is used.
TEST(PrintLibrary, FirstFolderWithTheModuleWins)
{
    QTemporaryDir empty;
    TPrintLibrary library({empty.path(), QDir::cleanPath(QStringLiteral(PAGORA_PRINT_MODULE_DIR))});
    EXPECT_TRUE(library.Load());
}

// A module that is missing, is no library or lacks the entry is reported with
// the loader's reason, and asked again it still fails rather than crash.
TEST(PrintLibrary, UnusableModuleGivesTheReason)
{
    struct Case
    {
        const char *name;
        QByteArray content; // empty: no file
        const char *reason;
    };
    QFile addin(QStringLiteral(PAGORA_ADDIN_PATH));
    ASSERT_TRUE(addin.open(QIODevice::ReadOnly));
    const Case cases[] = {
        {"missing", {}, "No such file"},
        {"not a library", "not a shared object", "pagora-print.so"},
        {"without the entry", addin.readAll(), "PagoraPrintMessage"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(TPrintLibrary::FileName());
        if (!c.content.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        TPrintLibrary library({dir.path()});
        EXPECT_FALSE(library.Load());
        for (int attempt = 0; attempt < 2; ++attempt) {
            QString reason;
            EXPECT_EQ(library.Print({nullptr, u"x"_s}, reason), TPrintOutcome::Failed);
            EXPECT_TRUE(reason.startsWith(kNotAvailable + u"\r\n"_s)) << qPrintable(reason);
            EXPECT_TRUE(reason.contains(QLatin1StringView(c.reason))) << qPrintable(reason);
        }
    }
}
