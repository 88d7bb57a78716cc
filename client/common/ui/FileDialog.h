#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Every open and save dialog of the program goes through here, so that tests
// can answer them instead of a user (and record what was asked).
class TFileDialog
{
public:
    TFileDialog() = delete;

    struct Request
    {
        bool Save = false;
        QString Title;
        // The name proposed in a save dialog; dialogs start in the Documents folder.
        QString FileName;
        // Name filters, e.g. "Text file (*.txt)"; the first one is selected.
        QStringList Filters;
    };
    struct Answer
    {
        // Empty when the user cancelled.
        QString FileName;
        // Index into Request::Filters of the filter chosen.
        int FilterIndex = 0;
    };

    // Save dialogs ask before a file is overwritten.
    static Answer Ask(QWidget *parent, const Request &request);
    // For a save under another name than the one chosen (an extension
    // added): whether `fileName` may be written. The dialog asked about the
    // chosen name only, so an existing file is replaced only on Yes.
    static bool MayReplace(QWidget *parent, const QString &chosen, const QString &fileName);

    using Answerer = std::function<Answer(const Request &)>;
    // Replaces the real dialogs until reset with an empty answerer.
    static void SetAnswerer(Answerer answerer);
};
