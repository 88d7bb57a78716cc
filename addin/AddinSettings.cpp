/*
 * Reads the client's program folder and the groupware client's language from the registry through
 * ReadValue, which tells a missing key (its fallback) from a key without the value (empty), and
 * joins file names onto that folder.
 */
#include "AddinSettings.h"

#include "registry/Registry.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace {

QString ReadValue(RegistryRoot root, const QString &keyPath, const QString &valueName, const QString &withoutKey)
{
    if (!RegistryKeyExists(root, keyPath))
        return withoutKey;
    return FindRegistryString(root, keyPath, valueName).value_or(QString());
}

} // namespace

QString GetAddinAppDir()
{
    return ReadValue(RegistryRoot::LocalMachine, u"SOFTWARE\\Velmar\\Pagora\\Settings"_s, u"AppDir"_s,
                     QDir::currentPath());
}

QString GetAddinLanguage()
{
    return ReadValue(RegistryRoot::CurrentUser, u"\\Software\\Novell\\GroupWise\\Interface Language"_s, QString(),
                     u"en"_s);
}

QString AddinAppDirFile(const QString &fileName)
{
    QString dir = GetAddinAppDir();
    // A trailing slash is dropped, so "C:/Pagora/" and "C:/Pagora" both give
    // "C:/Pagora/icons.dll".
    if (dir.endsWith(u'/'))
        dir.chop(1);
    return dir + u'/' + fileName;
}
