/*
 * Runs a TConnectionCheck on a QThread and shows its steps in a dialog as they arrive. Start
 * creates a relay object with no parent, connects its signals to the window and emits them from
 * the worker, so each step reaches the window as a queued call in the window's thread. The relay
 * and the thread delete themselves when the thread finishes. The window and the worker share only
 * fCancel, a shared atomic flag that Cancel, reject and the destructor set; the worker holds its
 * own copy of the pointer, so the flag lives as long as either side needs it.
 */
#include "app/ui/ConnectionCheckWindow.h"

#include "common/Pagora.h"
#include "session/ConnectionCheck.h"
#include "session/ProviderRegistry.h"
#include "settings/ApplicationSettings.h"

#include <QClipboard>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Carries the worker's steps to the window by queued signals; it outlives
// the window when the window goes first, and goes with the worker.
class TCheckRelay : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void StepFinished(const QString &id, const QString &title, int status, const QString &detail);
    void Finished();
};

// Turns a status into the Result column's text; Skipped and any value outside the three cases both
// end at the dash.
QString Mark(TCheckStatus status)
{
    switch (status) {
    case TCheckStatus::Ok:
        return u"\u2713 "_s + Pagora::tr("Passed");
    case TCheckStatus::Failed:
        return u"\u2717 "_s + Pagora::tr("Failed");
    case TCheckStatus::Skipped:
        break;
    }
    return u"\u2013 "_s + Pagora::tr("Skipped");
}

} // namespace

// The provider code is read once here, so this window and its report keep the provider it started
// with.
TConnectionCheckWindow::TConnectionCheckWindow(QWidget *owner)
    : QDialog(owner), fProviderCode(TConnectionCheck::StoredProvider())
{
    setObjectName(u"TConnectionCheckWindow"_s);
    UlStatus = new QLabel(this);
    UlStatus->setObjectName(u"UlStatus"_s);
    UlStatus->setWordWrap(true);
    // A detail may quote a server: shown as text, never as markup.
    UlStatus->setTextFormat(Qt::PlainText);
    // What to do, to read whole and to copy.
    UlStatus->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    UlvSteps = new QTreeWidget(this);
    UlvSteps->setObjectName(u"UlvSteps"_s);
    // Columns: the step's title, the result mark from Mark and the detail.
    UlvSteps->setColumnCount(3);
    UlvSteps->setRootIsDecorated(false);
    UlvSteps->setWordWrap(true);
    UlvSteps->setUniformRowHeights(false);
    UlvSteps->header()->setStretchLastSection(true);
    UlvSteps->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Title and result fit their contents and the detail takes the rest, wrapping, which is why
    // rows may differ in height.
    UlvSteps->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    UlvSteps->setMinimumSize(640, 260);
    UbtnCancel = new QPushButton(this);
    UbtnCancel->setObjectName(u"UbtnCancel"_s);
    UbtnCopyReport = new QPushButton(this);
    UbtnCopyReport->setObjectName(u"UbtnCopyReport"_s);
    UbtnClose = new QPushButton(this);
    UbtnClose->setObjectName(u"UbtnClose"_s);
    // With auto-default off, no button becomes the default when it takes focus, so Enter presses
    // none of them.
    for (QPushButton *button : {UbtnCancel, UbtnCopyReport, UbtnClose})
        button->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(UbtnCopyReport);
    buttons->addStretch(1);
    buttons->addWidget(UbtnCancel);
    buttons->addWidget(UbtnClose);
    auto *main = new QVBoxLayout(this);
    main->addWidget(UlStatus);
    main->addWidget(UlvSteps, 1);
    main->addLayout(buttons);

    connect(UbtnCancel, &QPushButton::clicked, this, &TConnectionCheckWindow::UbtnCancelClick);
    connect(UbtnCopyReport, &QPushButton::clicked, this, &TConnectionCheckWindow::UbtnCopyReportClick);
    connect(UbtnClose, &QPushButton::clicked, this, &TConnectionCheckWindow::reject);
    Translate();
    // The check starts while the window is still being built; steps that arrive before it is shown
    // wait in the event queue.
    Start();
}

TConnectionCheckWindow::~TConnectionCheckWindow()
{
    // The worker ends by itself, soon: nobody waits for it.
    *fCancel = true;
}

void TConnectionCheckWindow::Translate()
{
    setWindowTitle(Pagora::tr("Check connection"));
    UlvSteps->setHeaderLabels({Pagora::tr("Step"), Pagora::tr("Result"), Pagora::tr("Detail")});
    UlvSteps->setAccessibleName(Pagora::tr("Steps of the connection check"));
    UbtnCancel->setText(Pagora::tr("&Cancel"));
    UbtnCancel->setAccessibleDescription(Pagora::tr("Stops the connection check"));
    UbtnCopyReport->setText(Pagora::tr("Copy &report"));
    UbtnCopyReport->setAccessibleDescription(
        Pagora::tr("Copies the result of every step for the help desk, without passwords"));
    UbtnClose->setText(Pagora::tr("C&lose"));
}

void TConnectionCheckWindow::Start()
{
    fRunning = true;
    UlStatus->setText(
        Pagora::tr("Checking the connection of %1\u2026").arg(TProviderRegistry::DisplayName(fProviderCode)));
    UbtnCancel->setEnabled(true);
    UbtnCopyReport->setEnabled(false);

    // No parent, so the window does not own the relay; Qt drops the relay's connections to the
    // window when the window is destroyed.
    auto *relay = new TCheckRelay;
    connect(relay, &TCheckRelay::StepFinished, this, &TConnectionCheckWindow::StepFinished);
    connect(relay, &TCheckRelay::Finished, this, &TConnectionCheckWindow::CheckFinished);
    const int code = fProviderCode;
    // The lambda copies the code and the shared flag and never captures this, so the worker
    // touches nothing of the window.
    QThread *worker = QThread::create([relay, code, cancel = fCancel] {
        TConnectionCheck(code).Run(cancel.get(), [relay](const TCheckStep &step) {
            // The status travels as an int, which a queued signal can carry; StepFinished casts it
            // back.
            Q_EMIT relay->StepFinished(step.Id, step.Title, static_cast<int>(step.Status), step.Detail);
        });
        Q_EMIT relay->Finished();
    });
    worker->setObjectName(u"ConnectionCheck"_s);
    // Both deletions are posted once the worker's function returns, so the relay outlives the last
    // Finished it emits.
    connect(worker, &QThread::finished, relay, &QObject::deleteLater);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void TConnectionCheckWindow::StepFinished(const QString &id, const QString &title, int status, const QString &detail)
{
    const TCheckStep step{id, title, static_cast<TCheckStatus>(status), detail};
    fSteps.append(step);
    auto *item = new QTreeWidgetItem(UlvSteps, {step.Title, Mark(step.Status), step.Detail});
    // The tool tip holds the whole detail where the column cuts it.
    item->setToolTip(2, step.Detail);
}

void TConnectionCheckWindow::CheckFinished()
{
    fRunning = false;
    UbtnCancel->setEnabled(false);
    UbtnCopyReport->setEnabled(true);
    // Only the first failed step is looked for; the report carries every step.
    const auto failed = std::find_if(fSteps.cbegin(), fSteps.cend(),
                                     [](const TCheckStep &step) { return step.Status == TCheckStatus::Failed; });
    // Cancellation is checked first, so a cancelled check is reported as cancelled even if a step
    // failed before it.
    if (fCancelled)
        UlStatus->setText(Pagora::tr("The check was cancelled."));
    else if (failed == fSteps.cend())
        UlStatus->setText(Pagora::tr("Every step passed."));
    else // the list's column may cut the detail: here it is whole
        UlStatus->setText(Pagora::tr("The step \"%1\" failed: %2").arg(failed->Title, failed->Detail));
    // Focus moves to Close since Cancel has just been disabled.
    UbtnClose->setFocus();
}

QString TConnectionCheckWindow::ReportText() const
{
    // The report is built from the steps received so far; the copy button is enabled only once
    // CheckFinished has run.
    return TConnectionCheck::Report(fProviderCode, fSteps);
}

void TConnectionCheckWindow::UbtnCancelClick()
{
    // fCancelled is read by CheckFinished in this thread; fCancel is the flag the worker was
    // handed.
    fCancelled = true;
    *fCancel = true;
    UbtnCancel->setEnabled(false);
    // The final status waits for CheckFinished, which comes when the worker ends.
    UlStatus->setText(Pagora::tr("Cancelling\u2026"));
}

void TConnectionCheckWindow::UbtnCopyReportClick()
{
    QGuiApplication::clipboard()->setText(ReportText());
}

void TConnectionCheckWindow::reject()
{
    *fCancel = true;
    // The flag is set before closing so that Close and Escape stop the worker too; the window does
    // not wait for it.
    QDialog::reject();
}

#include "ConnectionCheckWindow.moc"
