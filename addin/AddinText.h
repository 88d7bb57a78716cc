#pragma once

#include <QString>
#include <QtGlobal>

// The add-in's own catalogue, in the groupware client's language. It is not
// installed in the host's application: the host's texts stay as they are.
// Mark texts with QT_TRANSLATE_NOOP("Addin", "...") where they stand.
QString AddinText(const char *sourceText);

// Loads the catalogue of `language` ("de", "fr"; anything else: English).
void SetAddinLanguage(const QString &language);
