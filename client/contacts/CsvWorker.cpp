/*
 * run() executes on the worker thread. It resets the results, then saves or loads, and turns
 * either kind of exception into LastError.
 */
#include "contacts/CsvWorker.h"

#include "base/Exception.h"

using namespace Qt::Literals::StringLiterals;

TcsvWorkerThread::TcsvWorkerThread(QObject *parent) : QThread(parent)
{
    setObjectName(u"csvWorker"_s);
}

TcsvWorkerThread::~TcsvWorkerThread()
{
    // Blocks until run() returns, so the thread never works on members already destroyed.
    wait();
}

void TcsvWorkerThread::SetParameters(const QString &_filename, bool _isSaveMode)
{
    fFileName = _filename;
    fIsSaveMode = _isSaveMode;
}

void TcsvWorkerThread::run()
{
    fSuccess = false;
    fLastError.clear();
    try {
        if (fIsSaveMode)
            TCsvContactsFile::Save(fFileName, fContacts);
        else
            fContacts = TCsvContactsFile::Load(fFileName);
        fSuccess = true;
    } catch (const Exception &error) {
        fLastError = error.Message();
    } catch (const std::exception &error) {
        fLastError = QString::fromLocal8Bit(error.what());
    }
}
