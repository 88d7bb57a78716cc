/*
 * Tests TXmlTemplatesProvider, which saves a template's recipients, text and three flags to an XML
 * file and reads them back. The first test saves through one provider and checks the raw bytes for
 * the root element and the order of the elements. It then loads the file into a second provider
 * and compares every field. The second test writes files by hand to check how loading reads flags,
 * missing elements and line breaks, and the third checks that a failure sets LastError and leaves
 * the fields as they were.
 */
#include "app/TemplatesProvider.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each call overwrites the same template.xml in the folder, so a test can load several
// hand-written files one after another. A failed open is recorded as a test failure, but the path
// is still returned.
QString Write(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(u"template.xml"_s);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
}

} // namespace

TEST(TemplatesProvider, RoundTripKeepsEveryField)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"SMS Template.xml"_s);
    TXmlTemplatesProvider saved;
    saved.SetRecipients(u"\"Smith; John\" <0170 123>; 0171"_s);
    // The text mixes XML-special characters, quotes, CR LF pairs, leading and trailing blanks, a
    // non-ASCII letter and a character outside the Basic Multilingual Plane, so one round trip
    // checks escaping, whitespace and encoding together.
    saved.SetText(u"Meeting <today> & \"tomorrow\"\r\n\r\n  Zoë \U0001F600  "_s);
    saved.SetWithDeliveryReport(true);
    saved.SetAutoJournal(true);
    saved.SetBulkSMS(true);
    // Streaming LastError into the assertion prints the provider's reason when saving fails.
    ASSERT_TRUE(saved.Save(path)) << saved.LastError().toStdString();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file must begin directly with the root element, so nothing such as an XML declaration
    // may come before it.
    EXPECT_TRUE(bytes.startsWith("<Template>")) << bytes.toStdString();
    // Element order is checked by comparing byte offsets. A missing later element gives -1 and
    // fails the comparison.
    EXPECT_LT(bytes.indexOf("<Recipients>"), bytes.indexOf("<Text>"));
    // The `1<` suffix also checks that a set flag is written as the digit 1.
    EXPECT_LT(bytes.indexOf("<Text>"), bytes.indexOf("<WithDeliveryReport>1<"));
    EXPECT_LT(bytes.indexOf("<WithDeliveryReport>"), bytes.indexOf("<AutoJournal>1<"));
    EXPECT_LT(bytes.indexOf("<AutoJournal>"), bytes.indexOf("<BulkSMS>1<"));

    TXmlTemplatesProvider loaded;
    ASSERT_TRUE(loaded.Load(path)) << loaded.LastError().toStdString();
    EXPECT_EQ(loaded.Recipients(), saved.Recipients());
    EXPECT_EQ(loaded.Text(), saved.Text());
    EXPECT_TRUE(loaded.WithDeliveryReport());
    EXPECT_TRUE(loaded.AutoJournal());
    EXPECT_TRUE(loaded.BulkSMS());

    // Unset flags come back unset, a text of blanks stays.
    saved.SetText(u"   "_s);
    saved.SetWithDeliveryReport(false);
    saved.SetAutoJournal(false);
    saved.SetBulkSMS(false);
    ASSERT_TRUE(saved.Save(path));
    ASSERT_TRUE(loaded.Load(path));
    EXPECT_EQ(loaded.Text(), u"   "_s);
    EXPECT_FALSE(loaded.WithDeliveryReport() || loaded.AutoJournal() || loaded.BulkSMS());
}

TEST(TemplatesProvider, HandWrittenFilesReadAsWritten)
{
    QTemporaryDir dir;
    TXmlTemplatesProvider provider;
    provider.SetText(u"kept"_s);
    provider.SetRecipients(u"kept too"_s);
    // A flag is set only by exactly 1; missing elements leave their field.
    ASSERT_TRUE(provider.Load(Write(dir, "<?xml version=\"1.0\"?>\n<Template><WithDeliveryReport>true"
                                         "</WithDeliveryReport><BulkSMS>1</BulkSMS></Template>")));
    EXPECT_FALSE(provider.WithDeliveryReport());
    EXPECT_TRUE(provider.BulkSMS());
    EXPECT_EQ(provider.Text(), u"kept"_s);
    EXPECT_EQ(provider.Recipients(), u"kept too"_s);

    // An empty Text element empties the text; line breaks come back CR LF.
    ASSERT_TRUE(provider.Load(Write(dir, "<Template><Text/><Recipients>a\nb</Recipients></Template>")));
    EXPECT_EQ(provider.Text(), QString());
    // Only the text gets CR LF; the recipients keep their bare line break.
    EXPECT_EQ(provider.Recipients(), u"a\nb"_s);
    ASSERT_TRUE(provider.Load(Write(dir, "<Template><Text>one\ntwo\r\nthree</Text></Template>")));
    // A bare LF becomes CR LF, and an existing CR LF is not doubled: "one\ntwo\r\nthree" gives
    // "one\r\ntwo\r\nthree".
    EXPECT_EQ(provider.Text(), u"one\r\ntwo\r\nthree"_s);
}

TEST(TemplatesProvider, FailuresSayWhy)
{
    QTemporaryDir dir;
    TXmlTemplatesProvider provider;
    provider.SetText(u"unchanged"_s);
    // A truncated document must fail. The text set before is checked only after all three failed
    // loads, so none of them may touch it.
    EXPECT_FALSE(provider.Load(Write(dir, "<Template><Text>cut off")));
    EXPECT_FALSE(provider.LastError().isEmpty());
    // An empty file must fail as well.
    EXPECT_FALSE(provider.Load(Write(dir, "")));
    EXPECT_FALSE(provider.Load(dir.filePath(u"missing.xml"_s)));
    EXPECT_FALSE(provider.LastError().isEmpty());
    EXPECT_EQ(provider.Text(), u"unchanged"_s);

    // Saving into a folder that does not exist must fail and set LastError.
    EXPECT_FALSE(provider.Save(dir.filePath(u"no such folder/t.xml"_s)));
    EXPECT_FALSE(provider.LastError().isEmpty());
}
