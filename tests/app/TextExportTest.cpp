/*
 * Tests TTextExport. Content builds the exported text from the recipients, the message text and a
 * time. Save writes that text as UTF-8, and WithExtension decides the name of the saved file. The
 * expected date is formatted with QLocale for the catalogue's current language in short format, so
 * the expectation matches whatever language is set.
 */
#include "app/TextExport.h"
#include "base/Exception.h"
#include "settings/TranslationCatalogue.h"
#include "support/UnwritableFolder.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(TextExport, WritesHeaderBlankLineAndTextAsUtf8)
{
    const QDateTime when(QDate(2026, 12, 13), QTime(9, 5));
    const QString date = QLocale(TTranslationCatalogue::CurrentLanguage()).toString(when, QLocale::ShortFormat);
    // Each case gives a message text and the expected body. Line ends become CR LF, and a final
    // line break is added when missing but kept single when present. An empty text gives no body,
    // leaving only the header and the blank line.
    const struct
    {
        QString text;
        QString body;
    } cases[] = {
        {u"one\r\ntwo"_s, u"one\r\ntwo\r\n"_s},
        {u"one\ntwo\n"_s, u"one\r\ntwo\r\n"_s},
        {u""_s, u""_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TTextExport::Content(u"Zoë <0170>; 0171"_s, c.text, when),
                  u"To: Zoë <0170>; 0171\r\nDate: "_s + date + u"\r\n\r\n"_s + c.body);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"SMS.txt"_s);
    TTextExport::Save(path, u"0170"_s, u"Grüße €"_s, when);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file's bytes must equal Content encoded as UTF-8, so ü and € check multi-byte encoding
    // and that no byte order mark is written.
    EXPECT_EQ(file.readAll(), TTextExport::Content(u"0170"_s, u"Grüße €"_s, when).toUtf8());
}

TEST(TextExport, AddsTheExtensionOnlyForTheFirstFilter)
{
    // Only the first filter adds the extension, and only when the name lacks it. The check ignores
    // case, so notes.TXT stays. Another extension is kept, so notes.md becomes notes.md.txt.
    const struct
    {
        QString name;
        bool first;
        QString result;
    } cases[] = {
        {u"/tmp/notes"_s, true, u"/tmp/notes.txt"_s},       {u"/tmp/notes.TXT"_s, true, u"/tmp/notes.TXT"_s},
        {u"/tmp/notes.md"_s, true, u"/tmp/notes.md.txt"_s}, {u"/tmp/notes"_s, false, u"/tmp/notes"_s},
        {u"/tmp/notes.md"_s, false, u"/tmp/notes.md"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TTextExport::WithExtension(c.name, u"txt"_s, c.first), c.result) << c.name.toStdString();
}

TEST(TextExport, AFolderWithoutWriteRightsGivesTheSystemsReason)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"locked"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const UnwritableFolder locked(folder);
    // When UnwritableFolder cannot make the folder unwritable for this process, the test is
    // skipped instead of failing.
    if (!locked.Usable())
        GTEST_SKIP() << "this process can write anywhere";
    try {
        TTextExport::Save(QDir(folder).filePath(u"SMS.txt"_s), u"0170"_s, u"text"_s, QDateTime::currentDateTime());
        ADD_FAILURE() << "saved into a locked folder";
    } catch (const Exception &error) {
        // Save reports failure by throwing Exception, whose message must be exactly the reason the
        // folder helper gives, with no wording added.
        EXPECT_EQ(error.Message(), locked.Reason());
    }
}
