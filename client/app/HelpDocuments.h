#pragma once

#include <QString>

// The documents of the Help menu: files in the folder "Docs" of the program
// folder, named by settings; a copy for the user's language ("Guide_de.pdf"
// for "Guide.pdf") is preferred when there is one.
class THelpDocuments
{
public:
    THelpDocuments() = delete;

    // The file to open for the document `fileName`; empty when the name is.
    static QString DocumentPath(const QString &fileName, const QString &appDir, const QString &language);
    // The same with the program folder and language of the settings.
    static QString DocumentPath(const QString &fileName);

    // Why `path` cannot be opened ("File not found.", "Path not found.",
    // "You do not have access to file."); empty when it can.
    static QString OpenProblem(const QString &path);
    // What to say when no program opened `path`.
    static QString NoApplicationMessage(const QString &path);
};
