/*
 * Every box goes through Show or Choose. Each first fills in the default caption, then either
 * hands a Shown description to the installed answerer or runs a modal QMessageBox and returns the
 * pressed button. The answerer is one process-wide slot that all calls share. Show turns texts
 * holding commands into selectable rich text, while Choose forces plain text and relabels its
 * standard buttons with the callers' captions.
 */
#include "common/ui/MessageBox.h"

#include "common/Pagora.h"

#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// A function-local static is built on its first call, so it exists whenever SetAnswerer or Show
// runs, whatever order static objects are initialised in.
TMessageBox::Answerer &CurrentAnswerer()
{
    static TMessageBox::Answerer answerer;
    return answerer;
}

} // namespace

void TMessageBox::SetAnswerer(Answerer answerer)
{
    CurrentAnswerer() = std::move(answerer);
}

QMessageBox::StandardButton TMessageBox::Show(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                              const QString &caption, QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton)
{
    const QString title = caption.isEmpty() ? Pagora::tr("Pagora") : caption;
    // An empty std::function tests false, so after SetAnswerer({}) real boxes are shown again;
    // buttonTexts stays empty for these boxes.
    if (const Answerer &answerer = CurrentAnswerer())
        return answerer(Shown{icon, title, text, buttons, {}, defaultButton});
    QMessageBox box(icon, title, text, buttons, parent);
    // Only a text holding a command line switches to rich text; any other text goes in as given,
    // with the box's own text format.
    if (const QString html = CommandsHtml(text); !html.isEmpty()) {
        box.setTextFormat(Qt::RichText);
        box.setText(html);
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    box.setDefaultButton(defaultButton);
    // exec() yields the StandardButton value of the pressed button, which is cast back to the
    // enum.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void TMessageBox::Information(QWidget *parent, const QString &text, const QString &caption)
{
    Show(parent, QMessageBox::Information, text, caption, QMessageBox::Ok, QMessageBox::Ok);
}

void TMessageBox::Warning(QWidget *parent, const QString &text, const QString &caption)
{
    Show(parent, QMessageBox::Warning, text, caption, QMessageBox::Ok, QMessageBox::Ok);
}

QString TMessageBox::CommandsHtml(const QString &text)
{
    // Splitting on CR LF or LF leaves no stray CR at line ends: "Run:\r\npagora-cli login" gives
    // "<p>Run:</p>" followed by a monospace, unwrapped paragraph "pagora-cli login".
    const QStringList lines = text.split(QRegularExpression(u"\r\n|\n"_s));
    if (std::none_of(lines.begin(), lines.end(), [](const QString &line) { return line.startsWith(u"pagora-cli "_s); }))
        return {};
    QString html;
    for (const QString &line : lines) {
        // A command broken across lines could not be copied as one.
        if (line.startsWith(u"pagora-cli "_s))
            html += u"<p style=\"white-space:pre; font-family:monospace\">"_s + line.toHtmlEscaped() + u"</p>"_s;
        else
            html += u"<p>"_s + line.toHtmlEscaped() + u"</p>"_s;
    }
    // Every line is HTML-escaped, so characters such as "<" or "&" in the text show as typed, not
    // as markup.
    return html;
}

void TMessageBox::Error(QWidget *parent, const QString &text, const QString &caption)
{
    Show(parent, QMessageBox::Critical, text, caption, QMessageBox::Ok, QMessageBox::Ok);
}

bool TMessageBox::WarningQuestion(QWidget *parent, const QString &text, const QString &caption)
{
    // Anything other than Yes, whether from the box or from an answerer, gives false.
    return Show(parent, QMessageBox::Warning, text, caption, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

bool TMessageBox::Question(QWidget *parent, const QString &text, const QString &caption)
{
    return Show(parent, QMessageBox::Question, text, caption, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

QMessageBox::StandardButton TMessageBox::QuestionWithCancel(QWidget *parent, const QString &text,
                                                            const QString &caption)
{
    return Show(parent, QMessageBox::Question, text, caption, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                QMessageBox::Yes);
}

QMessageBox::StandardButton TMessageBox::Choose(QWidget *parent, const QString &text, const QList<Choice> &choices,
                                                QMessageBox::StandardButton defaultButton, const QString &caption)
{
    // The caption rule matches Show's; the answerer sees a Question icon and the captions in the
    // order of `choices`.
    const QString title = caption.isEmpty() ? Pagora::tr("Pagora") : caption;
    // Buttons are OR-ed, so two choices with the same standard button make one button; texts keeps
    // both captions, but the later caption is the one the box shows.
    QMessageBox::StandardButtons buttons;
    QStringList texts;
    for (const Choice &choice : choices) {
        buttons |= choice.button;
        texts.append(choice.text);
    }
    if (const Answerer &answerer = CurrentAnswerer())
        return answerer(Shown{QMessageBox::Question, title, text, buttons, texts, defaultButton});
    QMessageBox box(QMessageBox::Question, title, text, buttons, parent);
    // The text may carry names as typed ("Ann <0171...>"): never markup.
    box.setTextFormat(Qt::PlainText);
    for (const Choice &choice : choices) {
        if (QAbstractButton *button = box.button(choice.button))
            button->setText(choice.text);
    }
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
