#pragma once

#include <QTextEdit>

class QMenu;
class QAction;

// The message text of the composition window: a rich-text editor that only
// ever takes plain text in (paste and drop), hands its text out with CR LF
// line breaks, and offers its own edit menu (Undo, Cut, Copy, Paste, Delete,
// Select All) whose entries are enabled by what can be done right now.
class TMessageTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit TMessageTextEdit(QWidget *parent = nullptr);

    // The text as it leaves the editor: plain, with CR LF line breaks.
    QString Text() const;
    void SetText(const QString &text);

    // The context menu, its entries enabled for the current state; the
    // caller shows it (built anew with the current language each time).
    QMenu *CreateContextMenu(QWidget *parent);

Q_SIGNALS:
    // A local file was dropped onto the text (the first one, with its whole
    // name); nothing is inserted for it.
    void FileDropped(const QString &fileName);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
};
