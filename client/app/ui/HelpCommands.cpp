/*
 * Carries out the Help menu commands for one window. Each of the three document entries reads a
 * file name from the application settings and passes it to OpenDocument, which turns it into a
 * path, checks it and hands it to the desktop. The documents address goes straight to the desktop
 * opener. Every failure is shown in a message box parented to that window.
 */
#include "app/ui/HelpCommands.h"

#include "app/HelpDocuments.h"
#include "app/ui/AboutForm.h"
#include "common/Pagora.h"
#include "common/ui/DesktopOpener.h"
#include "common/ui/MessageBox.h"
#include "settings/ApplicationSettings.h"

#include <QUrl>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Document failures carry this caption in every language.
const QString kErrorCaption = u"Error"_s;

} // namespace

THelpCommands::THelpCommands(QWidget *window) : QObject(window), fWindow(window) {}

void THelpCommands::UMenuItemGuideClick()
{
    OpenDocument(TApplicationSettings::GetGuide());
}

void THelpCommands::Quickconfigurationguide1Click()
{
    OpenDocument(TApplicationSettings::GetConfigGuide());
}

void THelpCommands::SMSClientmanual1Click()
{
    OpenDocument(TApplicationSettings::GetManual());
}

// The checks run in order. An empty name stops silently, then a problem reported for the path is
// shown, then a failure of the desktop to open it is shown; each of the last two has its own
// message.
bool THelpCommands::OpenDocument(const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    const QString path = THelpDocuments::DocumentPath(fileName);
    if (const QString problem = THelpDocuments::OpenProblem(path); !problem.isEmpty()) {
        TMessageBox::Error(fWindow, problem, kErrorCaption);
        return false;
    }
    if (!TDesktopOpener::Open(QUrl::fromLocalFile(path))) {
        TMessageBox::Error(fWindow, THelpDocuments::NoApplicationMessage(path), kErrorCaption);
        return false;
    }
    return true;
}

void THelpCommands::UMenuItemGoToDocumentsClick()
{
    const QString address = TApplicationSettings::GetDocumentsUrl().trimmed();
    if (address.isEmpty())
        return;
    if (!TDesktopOpener::Open(QUrl::fromUserInput(address)))
        TMessageBox::Error(fWindow, Pagora::tr("Cannot open document. ") + address, kErrorCaption);
}

void THelpCommands::UMenuItemAboutClick()
{
    TfrmAbout about(fWindow);
    about.exec();
}
