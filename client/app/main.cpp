#include "app/ui/ToolTipTimingStyle.h"
#include "app/ui/frmNewSMS.h"
#include "session/ProviderSession.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Pagora"_s);
    QApplication::setOrganizationName(u"Velmar"_s);
    QApplication::setApplicationVersion(QStringLiteral(PAGORA_VERSION));
    QApplication::setStyle(new TToolTipTimingStyle);

    // The provider session belongs to the program, not to a window.
    auto *session = new TProviderSession;
    int result = 0;
    {
        // The window reads the language setting and translates itself.
        TfrmNewSMS window(*session, QApplication::arguments().mid(1));
        window.SetFirstStart(TfrmNewSMS::IsFirstStart());
        window.show();
        result = QApplication::exec();
    }

    // A provider call may still wait on the network after the window has
    // gone. Give it a moment to end; then leave without tearing down the
    // process under its feet (nothing is left to save: the store is closed
    // and settings are written as they change).
    if (!session->Finish(2000)) {
        std::fflush(nullptr);
        std::_Exit(result);
    }
    delete session;
    return result;
}
