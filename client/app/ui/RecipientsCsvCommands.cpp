/*
 * Moves the recipient box's entries to and from a CSV contacts file. ExportTo resolves the box
 * text into contacts for a waiting CSV worker in write mode. ImportFrom runs the worker in read
 * mode and adds what it read through Entries. The worker's Success and LastError decide the
 * message shown.
 */
#include "app/ui/RecipientsCsvCommands.h"

#include "app/TextExport.h"
#include "app/ui/MessageTextEdit.h"
#include "base/Exception.h"
#include "common/Pagora.h"
#include "common/ui/FileDialog.h"
#include "common/ui/MessageBox.h"
#include "contacts/ui/WaitCsvWorkerForm.h"
#include "recipients/ResolveAddressString.h"
#include "recipients/ui/PhonesBox.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList CsvFilters()
{
    return {Pagora::tr("Csv file (*.csv)"), Pagora::tr("Any file (*)")};
}

} // namespace

TRecipientsCsvCommands::TRecipientsCsvCommands(const TCompositionControls &controls, QObject *parent)
    : QObject(parent), fControls(controls)
{
}

void TRecipientsCsvCommands::Exporttocsv1Click()
{
    const TFileDialog::Answer answer = TFileDialog::Ask(
        fControls.Window, {true, Pagora::tr("Export to csv..."), Pagora::tr("contacts.csv"), CsvFilters()});
    if (answer.FileName.isEmpty())
        return;
    const QString fileName = TTextExport::WithExtension(answer.FileName, u"csv"_s, answer.FilterIndex == 0);
    if (TFileDialog::MayReplace(fControls.Window, answer.FileName, fileName))
        ExportTo(fileName);
}

bool TRecipientsCsvCommands::ExportTo(const QString &fileName)
{
    // Every entry as it stands, wrong ones included, with its cleaned and
    // converted number.
    QList<TCsvContact> contacts;
    try {
        // Resolving the box text may throw. In that case the error is shown and no file is
        // written.
        const TResolveAddressString addresses(fControls.PhoneBox->GetText());
        for (const TRecipientAddress &address : addresses.AllAddresses())
            contacts.append({address.Number, address.Name});
    } catch (const Exception &error) {
        TMessageBox::Information(fControls.Window, Pagora::tr("Export failed.") + u' ' + error.Message());
        return false;
    }
    TWaitingCsvWorker worker(fControls.Window, fileName, true);
    worker.SetContacts(contacts);
    // The worker's result is read only after exec returns.
    worker.exec();
    if (!worker.Success()) {
        TMessageBox::Information(fControls.Window, Pagora::tr("Export failed.") + u' ' + worker.LastError());
        return false;
    }
    // The saved name is shown with the platform's separators.
    TMessageBox::Information(fControls.Window,
                             Pagora::tr("Export complete.") + u' ' +
                                 Pagora::tr("The file was saved as \"%1\".").arg(QDir::toNativeSeparators(fileName)));
    return true;
}

void TRecipientsCsvCommands::Importfromcsv1Click()
{
    const TFileDialog::Answer answer =
        TFileDialog::Ask(fControls.Window, {false, Pagora::tr("Import from csv..."), QString(), CsvFilters()});
    // Focus returns to the message text even when the dialog was cancelled.
    fControls.MessageText->setFocus();
    if (!answer.FileName.isEmpty())
        ImportFrom(answer.FileName);
}

QStringList TRecipientsCsvCommands::Entries(const QList<TCsvContact> &contacts)
{
    QStringList entries;
    entries.reserve(contacts.size());
    for (const TCsvContact &contact : contacts)
        entries.append(contact.Name.isEmpty() ? contact.Phone : contact.Name + u'<' + contact.Phone + u'>');
    return entries;
}

bool TRecipientsCsvCommands::ImportFrom(const QString &fileName)
{
    TWaitingCsvWorker worker(fControls.Window, fileName, false);
    worker.exec();
    if (!worker.Success()) {
        TMessageBox::Information(fControls.Window, Pagora::tr("Import failed.") + u' ' + worker.LastError());
        return false;
    }
    // The box refuses numbers it holds already, with its notice.
    TPhonesBox *box = fControls.PhoneBox;
    // All entries go in through one call, then UpdateText runs once. Nothing in the box is cleared
    // first.
    box->AddContactItems(Entries(worker.Contacts()));
    box->UpdateText();
    fControls.MessageText->setFocus();
    return true;
}
