/*
 * A modal wait dialog that runs one CSV save or load on a TcsvWorkerThread and stays open until
 * that thread ends. exec() creates a fresh worker on each call, gives it the file name, the mode
 * and, for saving, the contacts, starts it and enters the dialog loop. The queued finished signal
 * then records success, the error or the loaded contacts and accepts the dialog. Escape and the
 * window's close do nothing until then.
 */
#include "contacts/ui/WaitCsvWorkerForm.h"

#include "common/Pagora.h"
#include "contacts/CsvWorker.h"

#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TWaitingCsvWorker::TWaitingCsvWorker(QWidget *owner, const QString &fileName, bool isSaveMode)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), fFileName(fileName),
      fIsSaveMode(isSaveMode)
{
    setObjectName(u"WaitingCsvWorker"_s);
    setWindowTitle(Pagora::tr("Please wait..."));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QProgressBar(this);
    bar->setObjectName(u"UProgressBar"_s);
    bar->setRange(0, 0); // marquee
    bar->setTextVisible(false);
    bar->setMinimumWidth(260);
    layout->addWidget(bar);
}

TWaitingCsvWorker::~TWaitingCsvWorker() = default; // the worker's destructor waits for it

int TWaitingCsvWorker::exec()
{
    fFinished = false;
    fSuccess = false;
    fLastError.clear();
    // Assigning replaces any worker from an earlier exec(), which runs that worker's destructor.
    fWorker = std::make_unique<TcsvWorkerThread>();
    fWorker->SetParameters(fFileName, fIsSaveMode);
    if (fIsSaveMode)
        fWorker->SetContacts(fContacts);
    // finished() is queued to this thread: it arrives inside exec()'s loop.
    connect(fWorker.get(), &QThread::finished, this, &TWaitingCsvWorker::WorkerFinished, Qt::QueuedConnection);
    fWorker->start();
    return QDialog::exec();
}

void TWaitingCsvWorker::reject()
{
    if (fFinished)
        QDialog::reject();
}

void TWaitingCsvWorker::WorkerFinished()
{
    // Set before accept(), so from here on reject() may close the dialog.
    fFinished = true;
    fSuccess = fWorker->Success();
    if (!fSuccess)
        fLastError = fWorker->LastError();
    else if (!fIsSaveMode)
        fContacts = fWorker->Contacts();
    accept();
}
