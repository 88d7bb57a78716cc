// Adding recipients from a contacts file of 100,000 rows beside a bare
// read-and-split of the same file into its fields: the file's load (read,
// decode, quoted fields, titles, trimmed names and numbers; within 2 times
// the bare split keeps the wait window as short as the file allows), and the
// whole import, the entries added to the recipient box with its duplicate
// check and its text.

#include "RatioReporter.h"

#include "app/ui/RecipientsCsvCommands.h"
#include "contacts/CsvContactsFile.h"
#include "recipients/ui/PhonesBox.h"

#include <QApplication>
#include <QFile>
#include <QStringTokenizer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kRows = 100'000;

class ContactsFile
{
public:
    static ContactsFile &Instance()
    {
        static ContactsFile file;
        return file;
    }
    QString Path() const { return fDir.filePath(u"contacts.csv"_s); }

private:
    ContactsFile()
    {
        // Names with blanks (quoted, as the program writes them), a few with
        // a separator or a quote, umlauts, numbers in the forms people type.
        QList<TCsvContact> contacts;
        contacts.reserve(kRows);
        for (int i = 0; i < kRows; ++i) {
            QString name = u"Müller-Lüdenscheidt, Anna %1"_s.arg(i);
            if (i % 50 == 0)
                name += u"; \"Büro\""_s;
            contacts.append({u"+49 170 %1"_s.arg(1000000 + i), name});
        }
        QFile file(Path());
        if (!file.open(QIODevice::WriteOnly) || file.write(TCsvContactsFile::Format(contacts)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(Path()));
            std::exit(1);
        }
    }

    QTemporaryDir fDir;
};

void BM_Import(benchmark::State &state)
{
    qsizetype rows = 0;
    for (auto _ : state) {
        const QList<TCsvContact> contacts = TCsvContactsFile::Load(ContactsFile::Instance().Path());
        rows = contacts.size();
        benchmark::DoNotOptimize(contacts.constData());
    }
    state.counters["rows"] = double(rows);
}

void BM_ImportIntoBox(benchmark::State &state)
{
    qsizetype entries = 0;
    for (auto _ : state) {
        TPhonesBox box;
        box.AddContactItems(TRecipientsCsvCommands::Entries(TCsvContactsFile::Load(ContactsFile::Instance().Path())));
        box.UpdateText();
        entries = box.GetPhones().size();
    }
    state.counters["entries"] = double(entries);
}

// Read the file, decode it, cut it into lines and the lines into fields.
void BM_BareReadAndSplit(benchmark::State &state)
{
    qsizetype rows = 0;
    for (auto _ : state) {
        QFile file(ContactsFile::Instance().Path());
        if (!file.open(QIODevice::ReadOnly))
            std::exit(1);
        const QString text = QString::fromUtf8(file.readAll());
        QList<QStringList> records;
        for (const QStringView line : QStringTokenizer(text, u"\r\n", Qt::SkipEmptyParts)) {
            QStringList fields;
            for (const QStringView field : QStringTokenizer(line, u';'))
                fields.append(field.toString());
            records.append(std::move(fields));
        }
        rows = records.size() - 1;
        benchmark::DoNotOptimize(records.constData());
    }
    state.counters["rows"] = double(rows);
}

} // namespace

BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportIntoBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareReadAndSplit)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ContactsFile::Instance(); // written before any timing starts
    TRatioReporter reporter("BM_Import", "BM_BareReadAndSplit", "import / bare read-and-split", "ms");
    reporter.AddRatio("BM_ImportIntoBox", "BM_BareReadAndSplit", "import into the box / bare read-and-split");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
