#pragma once

#include <QString>

// The two values the add-in reads from the registry.
//
// The client's program folder: "AppDir" of the client's per-machine settings
// key. The add-in's current folder when that key does not exist; empty when
// the key exists without the value.
QString GetAddinAppDir();

// The groupware client's interface language ("en", "de", "fr", ...): the
// unnamed value of its per-user "Interface Language" key; "en" when the key
// does not exist, empty when it holds no value.
QString GetAddinLanguage();

// `fileName` in the client's program folder.
QString AddinAppDirFile(const QString &fileName);
