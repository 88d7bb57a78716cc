#pragma once

#include "contacts/CsvContactsFile.h"

#include <QList>
#include <QString>
#include <QThread>

// Saves or loads one contacts file off the user-interface thread. Set the
// parameters (and, for saving, the contacts) before start(); read the
// results once finished() arrived.
class TcsvWorkerThread : public QThread
{
    Q_OBJECT

public:
    explicit TcsvWorkerThread(QObject *parent = nullptr);
    ~TcsvWorkerThread() override;

    void SetParameters(const QString &_filename, bool _isSaveMode);
    void SetContacts(const QList<TCsvContact> &contacts) { fContacts = contacts; }

    bool Success() const { return fSuccess; }
    const QString &LastError() const { return fLastError; }
    // Given for saving; the file's contacts after loading.
    const QList<TCsvContact> &Contacts() const { return fContacts; }

protected:
    void run() override;

private:
    QString fFileName;
    bool fIsSaveMode = false;
    QList<TCsvContact> fContacts;
    bool fSuccess = false;
    QString fLastError;
};
