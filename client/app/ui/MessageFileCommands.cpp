/*
 * Runs the composition window's file commands on the controls bundle it was given. Each menu
 * handler asks for a file and, if a name came back, calls the matching step, which does the work
 * and tells the user the outcome. Each template save or load uses a new XML provider that carries
 * the text, the recipients and the three send options.
 */
#include "app/ui/MessageFileCommands.h"

#include "app/TemplatesProvider.h"
#include "app/TextExport.h"
#include "app/ui/MessageTextEdit.h"
#include "app/ui/PrintLibrary.h"
#include "app/vCard.h"
#include "base/Exception.h"
#include "common/CsvReader.h"
#include "common/Pagora.h"
#include "common/ui/FileDialog.h"
#include "common/ui/MessageBox.h"
#include "recipients/ui/PhonesBox.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QListWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

QString AnyFileFilter()
{
    return Pagora::tr("Any file (*)");
}

QStringList TemplateFilters()
{
    return {Pagora::tr("Xml file (*.xml)"), AnyFileFilter()};
}

} // namespace

TMessageFileCommands::TMessageFileCommands(const TCompositionControls &controls, QObject *parent)
    : QObject(parent), fControls(controls)
{
    // Parented to the composition window, which therefore deletes it. The list only grows, by one
    // entry for each vCard loaded.
    lvVCardList = new QListWidget(fControls.Window);
    lvVCardList->setObjectName(u"lvVCardList"_s);
    // Never shown, but a screen reader lists it with the window's controls.
    lvVCardList->setAccessibleName(Pagora::tr("vCard files loaded"));
    lvVCardList->hide();
}

void TMessageFileCommands::Saveastemplate1Click()
{
    const TFileDialog::Answer answer = TFileDialog::Ask(
        fControls.Window, {true, Pagora::tr("Save as template..."), Pagora::tr("SMS Template.xml"), TemplateFilters()});
    if (answer.FileName.isEmpty())
        return;
    // The third argument says whether the first filter (Xml) was chosen. MayReplace then gets both
    // the typed name and the resulting name before anything is written.
    const QString fileName = TTextExport::WithExtension(answer.FileName, u"xml"_s, answer.FilterIndex == 0);
    if (TFileDialog::MayReplace(fControls.Window, answer.FileName, fileName))
        SaveTemplate(fileName);
}

// Every value is read from the controls when the save runs, so the file holds what is on screen. A
// failed save shows the provider's last error as a warning.
bool TMessageFileCommands::SaveTemplate(const QString &fileName)
{
    TXmlTemplatesProvider provider;
    provider.SetText(fControls.MessageText->Text());
    provider.SetRecipients(fControls.PhoneBox->GetText());
    provider.SetWithDeliveryReport(fControls.DeliveryReport->isChecked());
    provider.SetAutoJournal(fControls.AutoJournal->isChecked());
    provider.SetBulkSMS(fControls.BulkSMS->isChecked());
    if (!provider.Save(fileName)) {
        TMessageBox::Warning(fControls.Window, Pagora::tr("Cannot save this template. ") + provider.LastError());
        return false;
    }
    TMessageBox::Information(fControls.Window, Pagora::tr("Template successfully saved."));
    return true;
}

void TMessageFileCommands::Loadtemplate1Click()
{
    // Focus goes back to the text before the dialog opens, whichever way the dialog ends.
    fControls.MessageText->setFocus();
    const TFileDialog::Answer answer =
        TFileDialog::Ask(fControls.Window, {false, Pagora::tr("Load template..."), QString(), TemplateFilters()});
    if (!answer.FileName.isEmpty())
        LoadTemplate(answer.FileName);
}

bool TMessageFileCommands::LoadTemplate(const QString &fileName)
{
    TXmlTemplatesProvider provider;
    if (!provider.Load(fileName)) {
        TMessageBox::Warning(fControls.Window, Pagora::tr("Cannot load template. ") + provider.LastError());
        return false;
    }
    // An entry still being typed is input too.
    TPhonesBox *box = fControls.PhoneBox;
    // The question comes only when the box holds recipients or a typed entry, or the text is not
    // empty. A No answer returns false before anything in the window is touched.
    if ((!box->GetPhones().isEmpty() || !box->text().trimmed().isEmpty() ||
         !fControls.MessageText->toPlainText().isEmpty()) &&
        !TMessageBox::Question(fControls.Window,
                               Pagora::tr("Text and recipients you entered will be lost, do you want to proceed?")))
        return false;

    // Pieces at ";", a piece may stand in double quotes.
    const QString recipients = provider.Recipients();
    QStringList pieces;
    // For example, "123; Ann<456>" gives the pieces "123" and " Ann<456>", trimmed below to
    // "Ann<456>". The old list is cleared first, so the template's recipients replace those in the
    // box.
    TCsvReader(recipients, u';').ReadRecord(pieces);
    box->ClearContactList();
    for (const QString &piece : std::as_const(pieces))
        box->AddContactItem(piece.trimmed());
    box->UpdateText();
    fControls.MessageText->setFocus();

    fControls.MessageText->SetText(provider.Text());
    fControls.DeliveryReport->setChecked(provider.WithDeliveryReport());
    fControls.AutoJournal->setChecked(provider.AutoJournal());
    fControls.BulkSMS->setChecked(provider.BulkSMS());
    return true;
}

void TMessageFileCommands::UMenuItemSaveClick()
{
    const TFileDialog::Answer answer =
        TFileDialog::Ask(fControls.Window, {true,
                                            Pagora::tr("Save as text..."),
                                            Pagora::tr("SMS.txt"),
                                            {Pagora::tr("Text file (*.txt)"), AnyFileFilter()}});
    if (answer.FileName.isEmpty())
        return;
    const QString fileName = TTextExport::WithExtension(answer.FileName, u"txt"_s, answer.FilterIndex == 0);
    if (TFileDialog::MayReplace(fControls.Window, answer.FileName, fileName))
        SaveAsText(fileName);
}

// The export's Exception is caught and its message is shown. The current date and time are taken
// at the moment of saving.
bool TMessageFileCommands::SaveAsText(const QString &fileName)
{
    try {
        TTextExport::Save(fileName, fControls.PhoneBox->GetText(), fControls.MessageText->Text(),
                          QDateTime::currentDateTime());
        return true;
    } catch (const Exception &error) {
        TMessageBox::Error(fControls.Window, Pagora::tr("Export failed.") + u' ' + error.Message());
        return false;
    }
}

void TMessageFileCommands::UMenuItemPrintClick()
{
    QString reason;
    // Uses the single module loader shared by the program. Only a Failed outcome is shown, with
    // the reason filled in; any other outcome passes silently.
    if (TPrintLibrary::Installed().Print({fControls.Window, fControls.MessageText->Text()}, reason) ==
        TPrintOutcome::Failed)
        TMessageBox::Error(fControls.Window, reason);
}

void TMessageFileCommands::LoadvCard1Click()
{
    const TFileDialog::Answer answer = TFileDialog::Ask(
        fControls.Window,
        {false, Pagora::tr("Load vCard..."), QString(), {Pagora::tr("vCard file (*.vCard *.vcf)"), AnyFileFilter()}});
    if (!answer.FileName.isEmpty())
        LoadVCard(answer.FileName);
}

bool TMessageFileCommands::LoadVCard(const QString &fileName)
{
    TvCard card;
    if (!card.LoadFromFile(fileName)) {
        TMessageBox::Warning(fControls.Window, Pagora::tr("Cannot load vCard. ") + card.LastError());
        return false;
    }
    // A loaded card replaces the whole message text, and only the file's name, without its folder,
    // joins the list. A card that fails to load changes neither.
    fControls.MessageText->SetText(card.Text());
    lvVCardList->addItem(QFileInfo(fileName).fileName());
    return true;
}
