#pragma once

#include "contacts/CsvContactsFile.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

class TcsvWorkerThread;

// "Please wait..." while one contacts file is saved or loaded on a worker
// thread. No close box and no cancel: the file work is short and leaves
// nothing half done. exec() returns Accepted once the worker has finished;
// then Success(), LastError() and, after loading, Contacts() tell how it went.
class TWaitingCsvWorker : public QDialog
{
    Q_OBJECT

public:
    TWaitingCsvWorker(QWidget *owner, const QString &fileName, bool isSaveMode);
    ~TWaitingCsvWorker() override;

    // For saving, before exec().
    void SetContacts(const QList<TCsvContact> &contacts) { fContacts = contacts; }

    bool Success() const { return fSuccess; }
    const QString &LastError() const { return fLastError; }
    const QList<TCsvContact> &Contacts() const { return fContacts; }

    int exec() override;
    // Only the worker's end closes the window.
    void reject() override;

private:
    void WorkerFinished();

    QString fFileName;
    bool fIsSaveMode = false;
    QList<TCsvContact> fContacts;
    bool fSuccess = false;
    QString fLastError;
    bool fFinished = false;
    std::unique_ptr<TcsvWorkerThread> fWorker;
};
