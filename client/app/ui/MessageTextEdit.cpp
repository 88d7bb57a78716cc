/*
 * A QTextEdit that lets only plain text in. FirstLocalFile sorts dropped or pasted data: a local
 * file is signalled to the owner instead of inserted, and anything else goes in as plain text. The
 * context menu is built anew for each request. Each entry is enabled from the current selection,
 * the read-only state, the undo stack and the clipboard.
 */
#include "app/ui/MessageTextEdit.h"

#include "common/LineBreaks.h"
#include "common/Pagora.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Only the first URL is checked. When it is not a local file the result is empty, even if later
// URLs are local.
QString FirstLocalFile(const QMimeData *source)
{
    if (!source->hasUrls())
        return {};
    const QList<QUrl> urls = source->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return {};
    return urls.first().toLocalFile();
}

} // namespace

TMessageTextEdit::TMessageTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // The background is fixed to white and the text to black, whatever the desktop's colours.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
}

QString TMessageTextEdit::Text() const
{
    // toPlainText separates lines with line feeds; ToCrLf turns them into CR LF for everything
    // that reads the message.
    return ToCrLf(toPlainText());
}

void TMessageTextEdit::SetText(const QString &text)
{
    setPlainText(text);
}

bool TMessageTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText() || !FirstLocalFile(source).isEmpty();
}

void TMessageTextEdit::insertFromMimeData(const QMimeData *source)
{
    // A file wins when the data carries both a file and text. canInsertFromMimeData accepts
    // exactly these two cases.
    if (const QString file = FirstLocalFile(source); !file.isEmpty()) {
        Q_EMIT FileDropped(file);
        return;
    }
    // Formatting never comes in with pasted or dropped text.
    if (source->hasText())
        insertPlainText(source->text());
}

QMenu *TMessageTextEdit::CreateContextMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(u"UContextToolsMenu"_s);
    const bool selection = textCursor().hasSelection();
    const bool editable = !isReadOnly();
    const QMimeData *clipboard = QApplication::clipboard()->mimeData();
    const bool clipboardHasText = clipboard && clipboard->hasText();

    auto add = [menu](const QString &name, const QString &caption, const QKeySequence &keys, bool enabled,
                      auto handler) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(keys);
        action->setEnabled(enabled);
        // The menu is the connection's context, so the handlers are disconnected when the menu is
        // deleted.
        QObject::connect(action, &QAction::triggered, menu, handler);
        return action;
    };
    add(u"UMenuItemUndo"_s, Pagora::tr("Undo"), QKeySequence::Undo, editable && document()->isUndoAvailable(),
        [this] { undo(); });
    menu->addSeparator();
    add(u"UMenuItemCut"_s, Pagora::tr("Cut"), QKeySequence::Cut, editable && selection, [this] { cut(); });
    add(u"UMenuItemCopy"_s, Pagora::tr("Copy"), QKeySequence::Copy, selection, [this] { copy(); });
    add(u"UMenuItemPaste"_s, Pagora::tr("Paste"), QKeySequence::Paste, editable && clipboardHasText, [this] { paste(); });
    add(u"UMenuItemDelete"_s, Pagora::tr("Delete"), QKeySequence::Delete, editable && selection,
        [this] { textCursor().removeSelectedText(); });
    menu->addSeparator();
    add(u"UMenuItemSelectAll"_s, Pagora::tr("Select All"), QKeySequence::SelectAll, true, [this] { selectAll(); });
    return menu;
}

void TMessageTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The unique_ptr deletes the menu, its actions and their connections once exec returns.
    std::unique_ptr<QMenu> menu(CreateContextMenu(this));
    menu->exec(event->globalPos());
}
