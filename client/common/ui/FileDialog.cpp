/*
 * Routes open and save dialogs through an answerer held in a function-local static. When none is
 * set, a QFileDialog opens in the Documents folder with the request's filters and proposed name.
 * The answer holds the chosen path and the index of the chosen filter. MayReplace asks before a
 * file is overwritten under a name other than the one the dialog approved.
 */
#include "common/ui/FileDialog.h"

#include "common/Pagora.h"
#include "common/ui/MessageBox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

TFileDialog::Answerer &CurrentAnswerer()
{
    static TFileDialog::Answerer answerer;
    return answerer;
}

} // namespace

void TFileDialog::SetAnswerer(Answerer answerer)
{
    CurrentAnswerer() = std::move(answerer);
}

TFileDialog::Answer TFileDialog::Ask(QWidget *parent, const Request &request)
{
    // A set answerer replaces the dialog completely; the parent is not passed to it.
    if (const Answerer &answerer = CurrentAnswerer())
        return answerer(request);

    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QFileDialog dialog(parent, request.Title, documents.path());
    dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(request.Filters);
    if (!request.FileName.isEmpty())
        dialog.selectFile(documents.filePath(request.FileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // A chosen filter missing from the list gives -1 from indexOf, which is clamped to 0.
    return {dialog.selectedFiles().constFirst(),
            std::max(0, int(request.Filters.indexOf(dialog.selectedNameFilter())))};
}

bool TFileDialog::MayReplace(QWidget *parent, const QString &chosen, const QString &fileName)
{
    // There is no question when the name is the one the dialog already approved, or when no file
    // exists under it.
    if (fileName == chosen || !QFileInfo::exists(fileName))
        return true;
    return TMessageBox::WarningQuestion(
        parent, Pagora::tr("%1 already exists. Do you want to replace it?").arg(QFileInfo(fileName).fileName()));
}
