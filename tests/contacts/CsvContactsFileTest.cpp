/*
 * Tests TCsvContactsFile: formatting contacts as semicolon-separated text under a name;phone title
 * line, parsing such text with varied titles and encodings, saving and loading files, and the
 * messages raised through Exception when input cannot be read. The last test drives
 * TcsvWorkerThread to check that a save into a write-protected folder fails with the system's
 * reason.
 */
#include "contacts/CsvContactsFile.h"
#include "base/Exception.h"
#include "contacts/CsvWorker.h"
#include "support/UnwritableFolder.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Lets gtest show a TCsvContact as {phone, name} in failure messages.
inline void PrintTo(const TCsvContact &contact, std::ostream *os)
{
    *os << '{' << contact.Phone.toStdString() << ", " << contact.Name.toStdString() << '}';
}

namespace {

// Returns the message of the Exception that Parse throws, or an empty string when parsing
// succeeds, so each refusal reads as one comparison.
QString ParseError(const QByteArray &bytes)
{
    try {
        TCsvContactsFile::Parse(bytes);
    } catch (const Exception &error) {
        return error.Message();
    }
    return QString();
}

} // namespace

TEST(CsvContactsFile, WritesTitleLineAndQuotesWhatNeedsIt)
{
    // The output puts the name first and the phone second, with CRLF line ends; "John Smith" is
    // quoted, while the number and the empty name are not.
    EXPECT_EQ(TCsvContactsFile::Format({{u"0170123"_s, u"John Smith"_s}, {u"0171"_s, QString()}}),
              QByteArray("name;phone\r\n\"John Smith\";0170123\r\n;0171\r\n"));
}

TEST(CsvContactsFile, RoundTripKeepsQuotesSeparatorsAndLineBreaks)
{
    // Names holding the separator, quotes, a line break, a character outside the Basic
    // Multilingual Plane, and an empty name must all survive Save and Load unchanged.
    const QList<TCsvContact> contacts = {
        {u"+49170123"_s, u"Smith; John"_s},
        {u"0171"_s, u"Anna \"Annie\" Lee"_s},
        {u"0172"_s, u"Two\r\nLines"_s},
        {u"0173"_s, u"Zoë Müller \U0001F600"_s},
        {u"0174"_s, QString()},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(u"contacts.csv"_s);
    TCsvContactsFile::Save(path, contacts);
    EXPECT_EQ(TCsvContactsFile::Load(path), contacts);
}

TEST(CsvContactsFile, ReadsTheTitlesItKnows)
{
    // As the first three cases show, titles match regardless of letter case, surrounding blanks,
    // and blanks versus underscores, and field values are trimmed.
    const struct
    {
        QByteArray bytes;
        QList<TCsvContact> contacts;
    } cases[] = {
        {" Phone Numbers ;DISPLAY NAME\r\n0170;Anna\r\n", {{u"0170"_s, u"Anna"_s}}},
        {"phone_numbers;display_name\r\n0170;Anna\r\n", {{u"0170"_s, u"Anna"_s}}},
        {"First Name;phone\r\n Anna ; 0170 \r\n", {{u"0170"_s, u"Anna"_s}}},
        // Only a phone column: bare numbers.
        {"phone\r\n0170\r\n0171", {{u"0170"_s, QString()}, {u"0171"_s, QString()}}},
        // The first column of a kind counts.
        {"phone;name;phone\r\n0170;Anna;0999\r\n", {{u"0170"_s, u"Anna"_s}}},
        // A line without a number is skipped; the number is lower-cased.
        {"name;phone\r\nNobody;\r\nAnna;0170EXT\r\n", {{u"0170ext"_s, u"Anna"_s}}},
        // A byte-order mark; Latin-1 from an older program.
        {"\xEF\xBB\xBFname;phone\r\nJ\xC3\xBCrgen;0170\r\n", {{u"0170"_s, u"Jürgen"_s}}},
        {"name;phone\r\nJ\xFCrgen;0170\r\n", {{u"0170"_s, u"Jürgen"_s}}},
        {"name;phone\r\n", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TCsvContactsFile::Parse(c.bytes), c.contacts) << c.bytes.toStdString();
}

TEST(CsvContactsFile, RefusesFilesItCannotRead)
{
    const QString wrong = u"Wrong file format."_s;
    // An unknown title such as email, a file with no phone column, and an empty file are all
    // refused with the same message.
    EXPECT_EQ(ParseError("name;phone;email\r\nAnna;0170;a@b.c\r\n"), wrong);
    EXPECT_EQ(ParseError("name\r\nAnna\r\n"), wrong);
    EXPECT_EQ(ParseError(""), wrong);
    EXPECT_EQ(ParseError("name;phone\r\nAnna;0170\r\nBen\r\n"), u"Line 3 has fewer fields than the title line."_s);

    QTemporaryDir dir;
    try {
        TCsvContactsFile::Load(dir.filePath(u"missing.csv"_s));
        ADD_FAILURE() << "a missing file was read";
    } catch (const Exception &error) {
        // Only the fixed start and the overall length are checked, because further text follows
        // the phrase.
        EXPECT_TRUE(error.Message().startsWith(u"Error reading file. "_s)) << error.Message().toStdString();
        EXPECT_GT(error.Message().size(), 20);
    }
}

TEST(CsvContactsFile, SavingIntoAFolderWithoutWriteRightsGivesTheSystemsReason)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"locked"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const UnwritableFolder locked(folder);
    // When the folder stays writable for this process, the error cannot be provoked, so the test
    // is skipped.
    if (!locked.Usable())
        GTEST_SKIP() << "this process can write anywhere";
    // The worker reports it as the window shows it.
    TcsvWorkerThread worker;
    worker.SetParameters(QDir(folder).filePath(u"contacts.csv"_s), true);
    worker.SetContacts({{u"0170"_s, u"Anna"_s}});
    QSignalSpy finished(&worker, &QThread::finished);
    worker.start();
    // Waits up to ten seconds for the worker's thread to end before its result is checked.
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(worker.Success());
    EXPECT_EQ(worker.LastError(), u"Error writing to file. "_s + locked.Reason());
    // The failed save leaves no file in the folder, not even a partial one.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}
