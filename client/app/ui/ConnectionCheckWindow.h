#pragma once

#include "session/CheckStep.h"

#include <QDialog>
#include <QList>

#include <atomic>
#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;

// "Check connection": runs the connection check of the stored provider on a
// worker thread and shows each step as it finishes (a tick, a cross or a
// dash, and what was found). Cancel stops the check; "Copy report" puts the
// help desk's text (no secrets) on the clipboard; Close and Escape cancel a
// running check and close without waiting for it.
class TConnectionCheckWindow : public QDialog
{
    Q_OBJECT

public:
    explicit TConnectionCheckWindow(QWidget *owner);
    ~TConnectionCheckWindow() override;

    bool Running() const { return fRunning; }
    const QList<TCheckStep> &Steps() const { return fSteps; }
    QString ReportText() const;

public Q_SLOTS:
    void reject() override;

private:
    void Start();
    void Translate();
    void StepFinished(const QString &id, const QString &title, int status, const QString &detail);
    void CheckFinished();
    void UbtnCancelClick();
    void UbtnCopyReportClick();

    int fProviderCode;
    bool fRunning = false;
    bool fCancelled = false;
    QList<TCheckStep> fSteps;
    std::shared_ptr<std::atomic<bool>> fCancel = std::make_shared<std::atomic<bool>>(false);

    QLabel *UlStatus = nullptr;
    QTreeWidget *UlvSteps = nullptr;
    QPushButton *UbtnCancel = nullptr;
    QPushButton *UbtnCopyReport = nullptr;
    QPushButton *UbtnClose = nullptr;
};
