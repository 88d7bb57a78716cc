#include "ClientLauncher.h"

#include "AddinSettings.h"
#include "AddinText.h"
#include "ui/AddinMessageBox.h"

#include <QFileInfo>
#include <QProcess>

using namespace Qt::Literals::StringLiterals;

// Checks that "pagora" exists as a file in the program folder before starting it detached, so a
// missing client and a failed start get separate messages.
void StartClient(const QStringList &arguments)
{
    const QString program = AddinAppDirFile(u"pagora"_s);
    // isFile is false for a folder named "pagora" as well as for no entry at all.
    if (!QFileInfo(program).isFile()) {
        ShowAddinMessage(AddinText(QT_TRANSLATE_NOOP("Addin", "Can not find Pagora.")), TAddinMessageKind::Error);
        return;
    }
    // No working folder of its own, as a desktop starts a program.
    if (!QProcess::startDetached(program, arguments))
        ShowAddinMessage(AddinText(QT_TRANSLATE_NOOP("Addin", "Can not launch Pagora.")), TAddinMessageKind::Error);
}
