#include "app/ui/frmNewSMS.h"
#include "providers/MailConnectThread.h"

#include <QApplication>
#include <QDeadlineTimer>

#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Pagora"_s);
    QApplication::setOrganizationName(u"Velmar"_s);
    QApplication::setApplicationVersion(QStringLiteral(PAGORA_VERSION));

    int result = 0;
    {
        // The window reads the language setting and translates itself.
        TfrmNewSMS window(QApplication::arguments().mid(1));
        window.show();
        result = QApplication::exec();
    }

    // A connect attempt may still wait on the network after the window has
    // gone. Give it a moment to end; then leave without tearing down the
    // process under its feet (nothing is left to save: the store is closed
    // and settings are written as they change).
    if (TMailConnectThread *thread = TMailConnectThread::Running();
        thread && thread->isRunning() && !thread->wait(QDeadlineTimer(2000))) {
        std::fflush(nullptr);
        std::_Exit(result);
    }
    return result;
}
