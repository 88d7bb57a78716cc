#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Every message box of the program goes through here: caption "Pagora"
// (translated) unless a caller names another, lines joined with "\r\n" by the
// caller. Tests install an answerer so that no headless test ever waits on a
// modal box; it also records what would have been shown.
class TMessageBox
{
public:
    TMessageBox() = delete;

    static void Information(QWidget *parent, const QString &text, const QString &caption = {});
    static void Warning(QWidget *parent, const QString &text, const QString &caption = {});
    static void Error(QWidget *parent, const QString &text, const QString &caption = {});
    // Lines of a text that are commands to type (they start with
    // "pagora-cli ") each stand on their own line, never wrapped, and such a
    // box's text can be selected to copy them: the rich text shown for
    // `text`, or empty when it holds no command.
    static QString CommandsHtml(const QString &text);
    // Yes/No question with a warning icon (closing with unsaved input); true
    // for Yes. "No" is the default: Enter keeps what the user typed.
    static bool WarningQuestion(QWidget *parent, const QString &text, const QString &caption = {});
    // Yes/No question; true for Yes.
    static bool Question(QWidget *parent, const QString &text, const QString &caption = {});
    // Yes/No/Cancel question.
    static QMessageBox::StandardButton QuestionWithCancel(QWidget *parent, const QString &text,
                                                          const QString &caption = {});

    // A button of a Choose question: the standard button that stands for it
    // (what Choose returns and an answerer sees) and its own caption.
    struct Choice
    {
        QMessageBox::StandardButton button;
        QString text;
    };
    // A question whose buttons say what they do; the Escape key gives
    // QMessageBox::Cancel when a choice stands for it.
    static QMessageBox::StandardButton Choose(QWidget *parent, const QString &text, const QList<Choice> &choices,
                                              QMessageBox::StandardButton defaultButton, const QString &caption = {});

    struct Shown
    {
        QMessageBox::Icon icon;
        QString caption;
        QString text;
        QMessageBox::StandardButtons buttons;
        // The captions of a Choose question's buttons, in order; empty otherwise.
        QStringList buttonTexts{};
        // What Enter would press.
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };
    using Answerer = std::function<QMessageBox::StandardButton(const Shown &)>;
    // Replaces the real boxes until reset with an empty answerer.
    static void SetAnswerer(Answerer answerer);

private:
    static QMessageBox::StandardButton Show(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                            const QString &caption, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton);
};
