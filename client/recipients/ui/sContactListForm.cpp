/*
 * Keeps the recipient box's entries in a list inside a frameless tool-tip window that shows
 * without activating, so the box keeps the keyboard focus. Entries are deduplicated by EntryKey:
 * the number's digits, or the case-folded text for entries without digits. Every add, delete or
 * change emits ItemsChanged, and deletions the user starts emit ItemsAboutToBeDeleted first. The
 * window's height is recomputed from the row count while it is visible. Keys reach the list only
 * through HandleKey while SetFocus(true) is in force, and the selection colours follow that state.
 */
#include "recipients/ui/sContactListForm.h"

#include "common/Pagora.h"
#include "recipients/PhoneNumberKey.h"
#include "recipients/ui/PopupListPalette.h"

#include <QAction>
#include <QFontMetrics>
#include <QListWidget>
#include <QMenu>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

TsContactListForm::TsContactListForm(QWidget *owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(u"sContactListForm"_s);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window's height follows its rows, below the list's own minimum.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    ContactList = new QListWidget(this);
    ContactList->setObjectName(u"ContactList"_s);
    ContactList->setFocusPolicy(Qt::NoFocus);
    // Every row gets the same height from ItemHeight, which lets the view skip measuring each row
    // and lets WantedHeight multiply the row count by one height.
    ContactList->setUniformItemSizes(true);
    ContactList->setSelectionMode(QAbstractItemView::SingleSelection);
    ContactList->setContextMenuPolicy(Qt::CustomContextMenu);
    // A one-pixel border on each side: the window is the rows plus 2 pixels.
    ContactList->setFrameStyle(QFrame::Box | QFrame::Plain);
    ContactList->setLineWidth(1);
    layout->addWidget(ContactList);
    // The palette is captured before any change, so ShowSelectionAsActive always copies from the
    // list's untouched active and inactive colours.
    fBasePalette = ContactList->palette();

    pmContactList = new QMenu(this);
    pmContactList->setObjectName(u"pmContactList"_s);
    // Captions stay empty here and are set in pmContactListPopup just before each showing, so they
    // use the translation in force at that moment.
    fEditAction = pmContactList->addAction(QString());
    fEditAction->setObjectName(u"pmContactListEdit"_s);
    fDeleteAction = pmContactList->addAction(QString());
    fDeleteAction->setObjectName(u"pmContactListDelete"_s);
    pmContactList->addSeparator();
    fClearAllAction = pmContactList->addAction(QString());
    fClearAllAction->setObjectName(u"pmContactListClearAll"_s);
    connect(pmContactList, &QMenu::aboutToShow, this, &TsContactListForm::pmContactListPopup);
    connect(fEditAction, &QAction::triggered, this, &TsContactListForm::EditClick);
    connect(fDeleteAction, &QAction::triggered, this, &TsContactListForm::DeleteClick);
    connect(fClearAllAction, &QAction::triggered, this, &TsContactListForm::ClearAllClick);

    connect(ContactList, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { pmContactList->popup(ContactList->viewport()->mapToGlobal(pos)); });
    connect(ContactList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { Q_EMIT OnDblClickItem(ContactList->row(item)); });
    // A click on an entry is where the user wants the next Enter or Delete.
    connect(ContactList, &QListWidget::itemPressed, this, [this] { SetFocus(true); });
}

QString TsContactListForm::ItemToPhoneNumber(const QString &item)
{
    return ::ItemToPhoneNumber(item);
}

int TsContactListForm::ComparePhoneNumbers(const QString &item1, const QString &item2)
{
    return ::ComparePhoneNumbers(item1, item2);
}

namespace {

// What makes two entries the same: the number's digits; an entry without a
// digit (a local group's name) by its text, whatever the letter case, so that
// two groups are two entries.
QString EntryKey(const QString &item)
{
    const QString digits = ::ItemToPhoneNumber(item);
    if (!digits.isEmpty())
        return digits;
    // Example: "Team A" and " team a " give the same key, so the second is refused as a duplicate.
    return u'\x01' + item.trimmed().toCaseFolded();
}

} // namespace

bool TsContactListForm::ContainItem(const QString &item) const
{
    const QString key = EntryKey(item);
    for (int i = 0; i < ContactList->count(); ++i) {
        if (EntryKey(ContactList->item(i)->text()) == key)
            return true;
    }
    return false;
}

TAddItemResult TsContactListForm::AddItem(const QString &item)
{
    if (ContainItem(item))
        return TAddItemResult::airAlreadyExists;
    auto *row = new QListWidgetItem(item);
    row->setSizeHint(QSize(0, ItemHeight()));
    ContactList->addItem(row);
    if (isVisible())
        Resize();
    Q_EMIT ItemsChanged();
    return TAddItemResult::airSuccess;
}

QStringList TsContactListForm::AddItems(const QStringList &items)
{
    // The keys ContainItem compares.
    QSet<QString> keys;
    // One key set is built up front, so each incoming item costs a lookup instead of ContainItem's
    // full scan of the list.
    keys.reserve(ContactList->count() + items.size());
    for (int i = 0; i < ContactList->count(); ++i)
        keys.insert(EntryKey(ContactList->item(i)->text()));
    QStringList refused;
    const int height = ItemHeight();
    for (const QString &item : items) {
        // Empty items are neither added nor returned as refused.
        if (item.isEmpty())
            continue;
        const QString key = EntryKey(item);
        if (keys.contains(key)) {
            refused.append(item);
            continue;
        }
        // The new key joins the set, so the same number given twice in one call is refused the
        // second time.
        keys.insert(key);
        auto *row = new QListWidgetItem(item);
        row->setSizeHint(QSize(0, height));
        ContactList->addItem(row);
    }
    if (isVisible())
        Resize();
    if (refused.size() < items.size())
        Q_EMIT ItemsChanged();
    return refused;
}

void TsContactListForm::DeleteItem(int index)
{
    if (index < 0 || index >= ContactList->count())
        return;
    // takeItem only removes the row from the list, so the returned item is deleted here.
    delete ContactList->takeItem(index);
    // An emptied list hides its window rather than shrinking it to 0 rows * height + 2, a bare
    // 2-pixel border.
    if (ContactList->count() == 0)
        Hide();
    else if (isVisible())
        Resize();
    Q_EMIT ItemsChanged();
}

void TsContactListForm::ClearItems()
{
    const bool hadItems = ContactList->count() > 0;
    ContactList->clear();
    if (isVisible())
        Resize();
    if (hadItems)
        Q_EMIT ItemsChanged();
}

void TsContactListForm::SetItem(int index, const QString &text)
{
    if (QListWidgetItem *row = ContactList->item(index)) {
        row->setText(text);
        Q_EMIT ItemsChanged();
    }
}

void TsContactListForm::SetSelectedItem(int index)
{
    SelectAllItems(false);
    // In SingleSelection mode, setting the current row also selects it, which is what SelectedItem
    // reads back.
    ContactList->setCurrentRow(index);
}

void TsContactListForm::SelectAllItems(bool all)
{
    if (all) {
        // MultiSelection is needed because SingleSelection would keep at most one row selected;
        // SelectAllItems(false) switches back.
        ContactList->setSelectionMode(QAbstractItemView::MultiSelection);
        ContactList->selectAll();
    } else if (ContactList->selectionMode() != QAbstractItemView::SingleSelection) {
        ContactList->clearSelection();
        ContactList->setSelectionMode(QAbstractItemView::SingleSelection);
    }
}

QString TsContactListForm::GetItemText(int index) const
{
    const QListWidgetItem *row = ContactList->item(index);
    return row ? row->text() : QString();
}

int TsContactListForm::Count() const
{
    return ContactList->count();
}

int TsContactListForm::SelectedItem() const
{
    const QList<QListWidgetItem *> selected = ContactList->selectedItems();
    return selected.isEmpty() ? -1 : ContactList->row(selected.first());
}

QStringList TsContactListForm::Items() const
{
    QStringList items;
    items.reserve(ContactList->count());
    for (int i = 0; i < ContactList->count(); ++i)
        items.append(ContactList->item(i)->text());
    return items;
}

int TsContactListForm::ItemHeight() const
{
    // Room for the text in the current font, never below the classic 13 pixels.
    return std::max(13, QFontMetrics(ContactList->font()).height() + 2);
}

int TsContactListForm::WantedHeight() const
{
    // Example: 20 entries at 17 pixels give min(20, 15) * 17 + 2 = 257 pixels, and the list
    // scrolls past the fifteenth row; the 2 is the one-pixel frame at the top and bottom.
    return std::min(int(ContactList->count()), MaxVisibleRows) * ItemHeight() + 2;
}

void TsContactListForm::Resize()
{
    resize(width(), WantedHeight());
}

void TsContactListForm::Show(const QRect &rect)
{
    setGeometry(rect.left(), rect.top(), rect.width(), WantedHeight());
    // Each showing starts with the keys left to the box and no row selected, clearing any Ctrl+A
    // multi-selection first.
    SetFocus(false);
    SelectAllItems(false);
    ContactList->clearSelection();
    ContactList->setCurrentRow(-1);
    show();
}

void TsContactListForm::Hide()
{
    hide();
}

void TsContactListForm::hideEvent(QHideEvent *event)
{
    // Hiding gives the keys back to the box, so a hidden list never keeps taking Up, Down or
    // Delete.
    if (fFocused)
        SetFocus(false);
    QWidget::hideEvent(event);
}

void TsContactListForm::SetFocus(bool focused)
{
    fFocused = focused;
    // With entries present and none selected, the first one is selected so that Up, Down and
    // Delete have a target; on an empty list nothing gets selected and SelectedItem stays -1.
    if (focused && SelectedItem() < 0)
        SetSelectedItem(0);
    ShowSelectionAsActive(ContactList, fBasePalette, focused);
}

bool TsContactListForm::TakesKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Delete:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

bool TsContactListForm::HandleKey(int key)
{
    if (!TakesKey(key)) {
        SetFocus(false);
        return false;
    }
    const int selected = SelectedItem();
    switch (key) {
    case Qt::Key_Up:
        // On row 0, or with nothing selected (-1), Up hands the keys back instead of moving.
        if (selected > 0)
            SetSelectedItem(selected - 1);
        else
            SetFocus(false);
        return true;
    case Qt::Key_Down:
        // Example: with 5 entries and none selected (-1), Down selects row 0; on row 4 it stays on
        // row 4.
        SetSelectedItem(std::min(selected + 1, Count() - 1));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The entry goes into the box for editing: so do the keys.
        SetFocus(false);
        if (selected >= 0)
            Q_EMIT OnDblClickItem(selected);
        return true;
    case Qt::Key_Delete:
        DeleteSelectedItem();
        return true;
    default: // Escape
        SetFocus(false);
        return true;
    }
}

void TsContactListForm::DeleteSelectedItem()
{
    const int index = SelectedItem();
    if (index < 0)
        return;
    // The signal goes out before the row is removed, while SelectedItem still names the entry that
    // is going.
    Q_EMIT ItemsAboutToBeDeleted();
    DeleteItem(index);
    // Delete, Delete, ... goes on down the list.
    if (Count() > 0)
        SetSelectedItem(std::min(index, Count() - 1));
}

void TsContactListForm::pmContactListPopup()
{
    fEditAction->setText(Pagora::tr("Edit"));
    fDeleteAction->setText(Pagora::tr("Delete"));
    fClearAllAction->setText(Pagora::tr("Clear all"));
    const bool selected = SelectedItem() >= 0;
    fEditAction->setEnabled(selected);
    fDeleteAction->setEnabled(selected);
}

void TsContactListForm::EditClick()
{
    const int index = SelectedItem();
    if (index >= 0)
        Q_EMIT OnDblClickItem(index);
}

void TsContactListForm::DeleteClick()
{
    DeleteSelectedItem();
}

void TsContactListForm::ClearAllClick()
{
    // ItemsAboutToBeDeleted is sent only when there is something to delete, just as ClearItems
    // emits ItemsChanged only when entries existed.
    if (Count() > 0)
        Q_EMIT ItemsAboutToBeDeleted();
    ClearItems();
    // The emptied window is hidden, as DeleteItem does for its last entry.
    Hide();
}
