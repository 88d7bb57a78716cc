/*
 * Implements the addin subcommand: it picks a library path, loads it as an in-process server and
 * calls its register or unregister entry. Each outcome maps to one of three exit codes. Failures
 * are written to err and success to out.
 */
#include "app/AddinCommand.h"

#include "app/LibraryFolders.h"
#include "automation/InprocServerLibrary.h"
#include "base/Exception.h"
#include "common/Pagora.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

const QString kLibraryName = u"PagoraC3PO.so"_s;

} // namespace

QString InstalledAddinLibrary()
{
    // The first folder that holds a regular file of that name wins, so the folder order sets
    // precedence; a directory with the library's name is passed over.
    for (const QString &folder : ProgramLibraryFolders()) {
        const QString path = QDir(folder).filePath(kLibraryName);
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

int RunAddinCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const QString action = arguments.value(0);
    // Exactly one action word and at most one library are allowed. An empty list fails too, since
    // value(0) is then empty.
    if ((action != "register"_L1 && action != "unregister"_L1) || arguments.size() > 2) {
        err << Pagora::tr("Usage: pagora-cli addin register|unregister [LIBRARY]\n"
                          "Without a library, the add-in installed with this program.")
            << Qt::endl;
        return kBadArguments;
    }
    // A given library is made absolute, resolved against the current directory, so every message
    // names the full path.
    const QString path = arguments.size() > 1 ? QFileInfo(arguments[1]).absoluteFilePath() : InstalledAddinLibrary();
    if (path.isEmpty()) {
        err << Pagora::tr("No add-in is installed beside this program; name its library.") << Qt::endl;
        return kBadArguments;
    }
    const bool registering = action == "register"_L1;
    try {
        const TInprocServerLibrary library = TInprocServerLibrary::Load(path);
        const THResult result = registering ? library.RegisterServer() : library.UnregisterServer();
        // A refusal comes back as a result code rather than an exception; a library that cannot be
        // loaded arrives as Exception below, and both give exit code 1.
        if (!HResult::Succeeded(result)) {
            err << (registering ? Pagora::tr("The add-in %1 could not be registered (%2): the settings for every "
                                             "user of this computer could not be written.")
                                : Pagora::tr("The add-in %1 could not be unregistered (%2): the settings for every "
                                             "user of this computer could not be written."))
                       .arg(path, TInprocServerLibrary::ResultText(result))
                << Qt::endl;
            return kFailed;
        }
    } catch (const Exception &error) {
        err << error.Message() << Qt::endl;
        return kFailed;
    }
    out << (registering ? Pagora::tr("Registered the add-in %1.") : Pagora::tr("Unregistered the add-in %1.")).arg(path)
        << Qt::endl;
    return kDone;
}
