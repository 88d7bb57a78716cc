#include "app/SingleInstance.h"
#include "app/ui/ToolTipTimingStyle.h"
#include "app/ui/frmNewSMS.h"
#include "common/Pagora.h"
#include "common/ui/LazyIconEngine.h"
#include "common/ui/LazyIconStyle.h"
#include "session/ProviderSession.h"
#include "settings/TranslationCatalogue.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

QString Usage()
{
    return Pagora::tr("Usage: pagora [OPTIONS] [sms:NUMBERS?body=TEXT]\n"
                      "Options:\n"
                      "  -ph NUMBERS   recipients, separated by semicolons (\"_\" stands for a blank)\n"
                      "  -t TEXT       the message text, together with -ph (\"_\" stands for a blank)\n"
                      "  -re ADDRESS   answer the person with this e-mail address\n"
                      "  -rn NAME      that person's name\n"
                      "  -s SUBJECT    the subject of the mail being answered\n"
                      "  --version     print the version and exit\n"
                      "  --help        print this help and exit\n"
                      "While Pagora runs, starting it again opens a new message window in the running program.");
}

// --version and --help answer on the terminal, without a display.
int AnswerOnTerminal(int argc, char *argv[], bool help)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (help) {
        TTranslationCatalogue::UseLanguageSetting();
        out << Usage() << Qt::endl;
    } else {
        out << "pagora " << PAGORA_VERSION << Qt::endl;
    }
    return 0;
}

void ShowComposeWindow(TProviderSession &session, const QStringList &arguments)
{
    auto *window = new TfrmNewSMS(session, arguments);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "--help") == 0 ||
                      std::strcmp(argv[1], "-h") == 0))
        return AnswerOnTerminal(argc, argv, std::strcmp(argv[1], "--version") != 0);

    // Another Pagora of this user and settings store takes the command line
    // and opens a window for it; this process has nothing more to do.
    QStringList handedArguments;
    for (int i = 1; i < argc; ++i)
        handedArguments << QString::fromLocal8Bit(argv[i]);
    const QByteArray instanceName = TSingleInstance::DefaultName();
    if (TSingleInstance::HandOff(instanceName, handedArguments))
        return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Pagora"_s);
    QApplication::setOrganizationName(u"Velmar"_s);
    QApplication::setApplicationVersion(QStringLiteral(PAGORA_VERSION));
    QGuiApplication::setDesktopFileName(u"com.velmar.Pagora"_s);
    // Decoded when the platform asks for it (some never do).
    QApplication::setWindowIcon(
        QIcon(new TLazyIconEngine([] { return QIcon(u":/icons/pagora.png"_s); }, {QSize(256, 256)})));
    QApplication::setStyle(new TToolTipTimingStyle(new TLazyIconStyle));

    // The provider session belongs to the program, not to a window.
    auto *session = new TProviderSession;
    int result = 0;
    {
        TSingleInstance instance;
        QObject::connect(&instance, &TSingleInstance::ArgumentsReceived, &app,
                         [session](const QStringList &arguments) { ShowComposeWindow(*session, arguments); });
        instance.Listen(instanceName);

        // The window reads the language setting and translates itself.
        TfrmNewSMS window(*session, QApplication::arguments().mid(1));
        window.SetFirstStart(TfrmNewSMS::IsFirstStart());
        window.show();
        result = QApplication::exec();

        // Windows opened for later starts that are still there (the first
        // one closed last but they were hidden) go before the session.
        for (TfrmNewSMS *other : TfrmNewSMS::Windows())
            if (other != &window)
                other->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
