/*
 * Tests the composition window's file commands: templates, text export, vCard drops, CSV import
 * and export, help documents, the about box and printing. The fixture replaces the message box,
 * the file dialog and the desktop opener with recorders. Each recorder appends what it was asked
 * to boxes, requests or opened and returns answer, dialogAnswer or openerWorks. A test sets these
 * answers, triggers a menu action by its object name, then checks the recorded lists and the files
 * in the temporary folder. The window is destroyed before the session is finished, and the
 * replacements are removed last.
 */
#include "app/ui/AboutForm.h"
#include "app/ui/MessageTextEdit.h"
#include "app/ui/frmNewSMS.h"
#include "common/ui/DesktopOpener.h"
#include "common/ui/FileDialog.h"
#include "common/ui/MessageBox.h"
#include "recipients/ui/PhonesBox.h"
#include "registry/Registry.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "support/FakeMailConnection.h"
#include "support/ModalWindow.h"
#include "support/TempSettingsStore.h"
#include "support/UnwritableFolder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Lets GoogleTest print QString values in failure messages as quoted text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Returns an empty array when the file cannot be opened, so a missing file reads as empty instead
// of failing here.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT returns only from WriteFile, so the caller goes on after a failed open, with the
// failure recorded.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The composition window with the file dialogs, message boxes and the
// desktop answered by the test.
class NewSMSFilesTest : public ::testing::Test
{
protected:
    // The lambdas capture this, so they read the answer members at the time they are called. A
    // test can therefore change answer, dialogAnswer or openerWorks between triggers.
    NewSMSFilesTest()
    {
        TApplicationSettings::SetConnectionType(TApplicationSettings::ConnectionSMTP);
        TMessageBox::SetAnswerer([this](const TMessageBox::Shown &shown) {
            boxes.append(shown);
            return answer;
        });
        TFileDialog::SetAnswerer([this](const TFileDialog::Request &request) {
            requests.append(request);
            return dialogAnswer;
        });
        TDesktopOpener::SetOpener([this](const QUrl &url) {
            opened.append(url);
            return openerWorks;
        });
        session.SetConnectionFactory([](int) { return std::make_shared<FakeMailConnection>(); });
        window = std::make_unique<TfrmNewSMS>(session);
    }

    // The answerers capture this, so they are removed here before the fixture's members are
    // destroyed.
    ~NewSMSFilesTest() override
    {
        window.reset();
        EXPECT_TRUE(session.Finish(30000));
        TMessageBox::SetAnswerer({});
        TFileDialog::SetAnswerer({});
        TDesktopOpener::SetOpener({});
    }

    // Looks the action up by object name among the window's children and triggers it at once.
    void Trigger(const char *action) { window->findChild<QAction *>(QString::fromLatin1(action))->trigger(); }
    // The menu entry with the dialog answered by `fileName` and the filter.
    void TriggerWithFile(const char *action, const QString &fileName, int filterIndex = 0)
    {
        // The answer stays set for every later dialog until the next call changes it.
        dialogAnswer = {fileName, filterIndex};
        Trigger(action);
    }
    template <typename T> T *Find(const QString &name) { return window->findChild<T *>(name); }
    TMessageTextEdit *Text() { return Find<TMessageTextEdit>(u"UMessageText"_s); }
    TPhonesBox *Box() { return Find<TPhonesBox>(u"UPhoneBox"_s); }
    QCheckBox *Check(const QString &name) { return Find<QCheckBox>(name); }
    QString Path(const QString &name) const { return QDir(dir.path()).filePath(name); }
    // Returns the text of the most recent message box, or an empty string when none was shown.
    QString LastBox() const { return boxes.isEmpty() ? QString() : boxes.constLast().text; }

    TempSettingsStore store;
    QTemporaryDir dir;
    TProviderSession session;
    std::unique_ptr<TfrmNewSMS> window;
    QList<TMessageBox::Shown> boxes;
    // Yes by default, so every question is accepted unless a test says otherwise.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QList<TFileDialog::Request> requests;
    TFileDialog::Answer dialogAnswer;
    QList<QUrl> opened;
    // True by default, so the opener reports success.
    bool openerWorks = true;
};

} // namespace

TEST_F(NewSMSFilesTest, TemplateSavedAndLoadedBackIntoTheWindow)
{
    Box()->AddContactItem(u"John Smith <0170 123>"_s);
    Box()->AddContactItem(u"0171"_s);
    Box()->UpdateText();
    Text()->SetText(u"Meeting at 10\nRoom 3"_s);
    Check(u"UDeliveryReport"_s)->setChecked(true);
    Check(u"UBulkSMS"_s)->setChecked(true);

    // The first filter adds the extension.
    TriggerWithFile("Saveastemplate1", Path(u"meeting"_s));
    // Exactly one dialog was asked for. It was a save dialog titled "Save as template..." that
    // proposed SMS Template.xml, and the typed name meeting became meeting.xml.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests[0].Save);
    EXPECT_EQ(requests[0].Title, u"Save as template..."_s);
    EXPECT_EQ(requests[0].FileName, u"SMS Template.xml"_s);
    EXPECT_EQ(LastBox(), u"Template successfully saved."_s);
    ASSERT_TRUE(QFile::exists(Path(u"meeting.xml"_s)));

    // Something typed: loading asks first; No keeps the window as it is.
    Text()->SetText(u"other"_s);
    Check(u"UBulkSMS"_s)->setChecked(false);
    Check(u"UDeliveryReport"_s)->setChecked(false);
    answer = QMessageBox::No;
    // The window holds typed text, so loading asks first. The answer No leaves the text as typed.
    TriggerWithFile("Loadtemplate1", Path(u"meeting.xml"_s));
    EXPECT_EQ(LastBox(), u"Text and recipients you entered will be lost, do you want to proceed?"_s);
    EXPECT_EQ(window->MessageText(), u"other"_s);

    answer = QMessageBox::Yes;
    Box()->ClearContactList();
    Box()->AddContactItem(u"0999"_s);
    Box()->UpdateText();
    // With Yes, the template replaces both the text and the recipients: 0999 is gone, the saved
    // recipients return and the text's LF comes back as CR LF.
    TriggerWithFile("Loadtemplate1", Path(u"meeting.xml"_s));
    EXPECT_EQ(window->MessageText(), u"Meeting at 10\r\nRoom 3"_s);
    EXPECT_EQ(Box()->GetPhones(), (QStringList{u"John Smith <0170 123>"_s, u"0171"_s}));
    EXPECT_TRUE(Check(u"UDeliveryReport"_s)->isChecked());
    EXPECT_TRUE(Check(u"UBulkSMS"_s)->isChecked());
    // Bulk SMS keeps its usual effect on Auto journal.
    EXPECT_TRUE(Check(u"UAutoJournal"_s)->isChecked());
    EXPECT_FALSE(Check(u"UAutoJournal"_s)->isEnabled());

    // An empty window asks nothing; a broken file changes nothing.
    const qsizetype shown = boxes.size();
    Box()->ClearContactList();
    Box()->UpdateText();
    Text()->clear();
    TriggerWithFile("Loadtemplate1", Path(u"meeting.xml"_s));
    EXPECT_EQ(boxes.size(), shown);
    EXPECT_EQ(window->MessageText(), u"Meeting at 10\r\nRoom 3"_s);
    // A truncated template. The provider's reason follows the fixed wording in a warning, and the
    // window keeps the text from the previous load.
    WriteFile(Path(u"broken.xml"_s), "<Template><Text>cut");
    TriggerWithFile("Loadtemplate1", Path(u"broken.xml"_s));
    EXPECT_TRUE(LastBox().startsWith(u"Cannot load template. "_s));
    EXPECT_EQ(boxes.constLast().icon, QMessageBox::Warning);
    EXPECT_EQ(window->MessageText(), u"Meeting at 10\r\nRoom 3"_s);
}

TEST_F(NewSMSFilesTest, SaveAsTextWritesTheFileOrSaysWhyNot)
{
    Box()->AddContactItem(u"0170"_s);
    Box()->UpdateText();
    Text()->SetText(u"Grüße"_s);
    // The dialog proposes SMS.txt. Answered with note and the first filter, the file written is
    // note.txt.
    TriggerWithFile("UMenuItemSave", Path(u"note"_s));
    EXPECT_EQ(requests.constLast().FileName, u"SMS.txt"_s);
    const QString text = QString::fromUtf8(ReadFile(Path(u"note.txt"_s)));
    // The file starts with the To: header for the single recipient and ends with the blank line,
    // the text and a final CR LF.
    EXPECT_TRUE(text.startsWith(u"To: 0170\r\nDate: "_s)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u"\r\n\r\nGrüße\r\n"_s)) << text.toStdString();

    // The second filter takes the name as typed.
    TriggerWithFile("UMenuItemSave", Path(u"note"_s), 1);
    EXPECT_TRUE(QFile::exists(Path(u"note"_s)));
    EXPECT_TRUE(boxes.isEmpty());

    // The dialog asked about "note"; "note.txt" is replaced only on Yes.
    Text()->SetText(u"newer"_s);
    answer = QMessageBox::No;
    // The dialog answered note, but the first filter turns it into note.txt, which exists, so the
    // window asks itself. No keeps the old content.
    TriggerWithFile("UMenuItemSave", Path(u"note"_s));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, u"note.txt already exists. Do you want to replace it?"_s);
    EXPECT_TRUE(QString::fromUtf8(ReadFile(Path(u"note.txt"_s))).endsWith(u"Grüße\r\n"_s));
    answer = QMessageBox::Yes;
    TriggerWithFile("UMenuItemSave", Path(u"note"_s));
    EXPECT_TRUE(QString::fromUtf8(ReadFile(Path(u"note.txt"_s))).endsWith(u"newer\r\n"_s));
    // The boxes are emptied so LastBox below shows only the export error.
    boxes.clear();

    const QString locked = Path(u"locked"_s);
    ASSERT_TRUE(QDir().mkpath(locked));
    const UnwritableFolder folder(locked);
    if (!folder.Usable())
        GTEST_SKIP() << "this process can write anywhere";
    TriggerWithFile("UMenuItemSave", QDir(locked).filePath(u"SMS.txt"_s));
    // The system's reason follows "Export failed. " directly.
    EXPECT_EQ(LastBox(), u"Export failed. "_s + folder.Reason());
}

TEST_F(NewSMSFilesTest, DroppedVCardBecomesTheTextAndOtherFilesAreRefused)
{
    // The card holds the UTF-8 bytes of ü in its name.
    const QByteArray card = "BEGIN:VCARD\r\nFN:J\xC3\xBCrgen\r\nTEL:+49 170 1\r\nEND:VCARD\r\n";
    WriteFile(Path(u"juergen.vcf"_s), card);
    WriteFile(Path(u"notes.txt"_s), "just notes");
    // Puts one file URL on the clipboard and pastes it into the message text. The clipboard takes
    // ownership of the mime data.
    auto drop = [this](const QString &path) {
        auto *mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(path)});
        QApplication::clipboard()->setMimeData(mime);
        Text()->paste();
    };

    drop(Path(u"juergen.vcf"_s));
    // The text becomes the card's content without its final line break, and the file name is
    // listed in lvVCardList.
    EXPECT_EQ(window->MessageText(), QString::fromUtf8(card).trimmed());
    EXPECT_TRUE(boxes.isEmpty());
    auto *list = Find<QListWidget>(u"lvVCardList"_s);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), u"juergen.vcf"_s);

    drop(Path(u"notes.txt"_s));
    // A file that is not a vCard is refused with a box and changes neither the text nor the list.
    EXPECT_EQ(LastBox(), u"Cannot load vCard. Wrong file format."_s);
    EXPECT_EQ(window->MessageText(), QString::fromUtf8(card).trimmed());
    EXPECT_EQ(list->count(), 1);

    // A name longer than 255 characters comes whole.
    const QString deep = Path(QString(120, u'd') + u'/' + QString(120, u'e'));
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString longName = QDir(deep).filePath(u"second card.vcf"_s);
    ASSERT_GT(longName.size(), 255);
    WriteFile(longName, "BEGIN:VCARD\nFN:Second\nEND:VCARD\n");
    drop(longName);
    EXPECT_EQ(window->MessageText(), u"BEGIN:VCARD\r\nFN:Second\r\nEND:VCARD"_s);
    EXPECT_EQ(list->count(), 2);

    // The hidden menu entry does the same through its dialog.
    TriggerWithFile("LoadvCard1", Path(u"missing.vcf"_s));
    EXPECT_EQ(requests.constLast().Title, u"Load vCard..."_s);
    EXPECT_EQ(LastBox(), u"Cannot load vCard. File doesn't exist."_s);
}

TEST_F(NewSMSFilesTest, RecipientsGoToCsvAndComeBack)
{
    Box()->AddContactItem(u"John Smith <0170 123>"_s);
    Box()->AddContactItem(u"0171"_s);
    Box()->UpdateText();
    TriggerWithFile("Exporttocsv1", Path(u"contacts"_s));
    EXPECT_EQ(requests.constLast().FileName, u"contacts.csv"_s);
    EXPECT_EQ(LastBox(), u"Export complete. The file was saved as \"%1\"."_s.arg(Path(u"contacts.csv"_s)));
    // The export writes a name;phone header, quotes the name, removes the spaces from the number
    // and leaves the name empty for a bare number.
    EXPECT_EQ(ReadFile(Path(u"contacts.csv"_s)), QByteArray("name;phone\r\n\"John Smith\";0170123\r\n;0171\r\n"));

    // Back into a box that holds one of them already: that one is refused.
    Box()->ClearContactList();
    Box()->AddContactItem(u"0171"_s);
    Box()->UpdateText();
    TriggerWithFile("Importfromcsv1", Path(u"contacts.csv"_s));
    // The imported contact is added after 0171 in the form name<number> without a space. The
    // duplicate 0171 is not added again, and one notice line reports it.
    EXPECT_EQ(Box()->GetPhones(), (QStringList{u"0171"_s, u"John Smith<0170123>"_s}));
    EXPECT_EQ(Box()->NoticeLines().size(), 1);

    // A third column makes the format wrong, so the box still holds two phones afterwards.
    WriteFile(Path(u"wrong.csv"_s), "name;phone;email\r\n");
    TriggerWithFile("Importfromcsv1", Path(u"wrong.csv"_s));
    EXPECT_EQ(LastBox(), u"Import failed. Wrong file format."_s);
    EXPECT_EQ(Box()->GetPhones().size(), 2);

    const QString locked = Path(u"locked"_s);
    ASSERT_TRUE(QDir().mkpath(locked));
    const UnwritableFolder folder(locked);
    if (!folder.Usable())
        GTEST_SKIP() << "this process can write anywhere";
    TriggerWithFile("Exporttocsv1", QDir(locked).filePath(u"contacts.csv"_s));
    // Here "Error writing to file. " comes between the fixed wording and the system's reason.
    EXPECT_EQ(LastBox(), u"Export failed. Error writing to file. "_s + folder.Reason());
}

TEST_F(NewSMSFilesTest, HelpDocumentsOpenWithTheDesktopOrSayWhyNot)
{
    const QDir docs(Path(u"Docs"_s));
    ASSERT_TRUE(docs.mkpath(u"."_s));
    WriteFile(docs.filePath(u"Guide.pdf"_s), "%PDF");
    WriteFile(docs.filePath(u"Guide_de.pdf"_s), "%PDF");
    const QString key = TApplicationSettings::SettingsKey;
    // The registry values under the application's settings key name the application folder and the
    // documents. Guide.pdf and Guide_de.pdf exist in its Docs folder, Manual.pdf does not, and
    // ConfigGuide and DocumentsUrl are empty.
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::LocalMachine, key, u"AppDir"_s, dir.path()));
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::LocalMachine, key, u"Guide"_s, u"Guide.pdf"_s));
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::LocalMachine, key, u"Manual"_s, u"Manual.pdf"_s));
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::LocalMachine, key, u"ConfigGuide"_s, QString()));
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::LocalMachine, key, u"DocumentsUrl"_s, QString()));

    Trigger("UMenuItemGuide");
    ASSERT_EQ(opened.size(), 1);
    // The guide opens as a local file URL in the Docs folder under AppDir.
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(docs.filePath(u"Guide.pdf"_s)));
    // The interface stays English; only the document follows the setting.
    TApplicationSettings::SetLanguage(u"de"_s);
    Trigger("UMenuItemGuide");
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1], QUrl::fromLocalFile(docs.filePath(u"Guide_de.pdf"_s)));
    TApplicationSettings::SetLanguage(u"en"_s);
    EXPECT_TRUE(boxes.isEmpty());

    // Empty settings open nothing and say nothing.
    Trigger("Quickconfigurationguide1");
    Trigger("UMenuItemGoToDocuments");
    EXPECT_EQ(opened.size(), 2);
    EXPECT_TRUE(boxes.isEmpty());

    // Manual.pdf is named but missing, so a box titled Error reports it and nothing is opened.
    Trigger("SMSClientmanual1");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, u"File not found."_s);
    EXPECT_EQ(boxes[0].caption, u"Error"_s);
    EXPECT_EQ(opened.size(), 2);

    // When the opener fails, the box names the file's extension.
    openerWorks = false;
    Trigger("UMenuItemGuide");
    EXPECT_EQ(LastBox(), u"You have no application associated with extension \"pdf\"."_s);

    openerWorks = true;
    // A non-empty DocumentsUrl is opened exactly as given.
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::LocalMachine, key, u"DocumentsUrl"_s, u"https://docs.example/"_s));
    Trigger("UMenuItemGoToDocuments");
    EXPECT_EQ(opened.constLast(), QUrl(u"https://docs.example/"_s));
}

TEST_F(NewSMSFilesTest, AboutShowsTheVersionAndClosesOnAKey)
{
    window->show();
    bool seen = false;
    WhenModalShows<TfrmAbout>([&seen](TfrmAbout *about) {
        seen = true;
        EXPECT_EQ(about->size(), QSize(600, 400));
        EXPECT_TRUE(about->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(about->findChild<QLabel *>(u"UVersion"_s)->text(), u"Version: "_s + QStringLiteral(PAGORA_VERSION));
        EXPECT_TRUE(
            about->findChild<QLabel *>(u"UCopyright"_s)->text().endsWith(QString::number(QDate::currentDate().year())));
        // A space key press closes the box, so trigger returns and seen can be checked.
        QTest::keyClick(about, Qt::Key_Space);
    });
    Trigger("UMenuItemAbout");
    EXPECT_TRUE(seen);
}

// The print command loads the print module of the build tree and shows its
// dialog; cancelled, nothing is printed and nothing is reported.
TEST_F(NewSMSFilesTest, PrintShowsThePrintDialogFromTheModule)
{
    Text()->SetText(u"Meeting at 10"_s);
    bool seen = false;
    // The handler accepts any modal QDialog, checks by class name that it is a print dialog, then
    // cancels it.
    WhenModalShows<QDialog>([&seen](QDialog *dialog) {
        seen = dialog->inherits("QPrintDialog");
        dialog->reject();
    });
    Trigger("UMenuItemPrint");
    EXPECT_TRUE(seen);
    // On failure, the text of the last box shown is printed.
    EXPECT_TRUE(boxes.isEmpty()) << qPrintable(LastBox());
}
