/*
 * Runs a small frameless pop-up of phone numbers that shows without taking the keyboard focus. The
 * constructor builds a headerless two-column tree without scroll bars, and SetItems sizes the
 * window to fit its rows and texts. Select, SelectNextPhone and SelectPreviosPhone move a single
 * selection that wraps at the ends. SetFocus records the focused state and passes the palette
 * saved at construction to ShowSelectionAsActive, and hiding always clears that state.
 */
#include "recipients/ui/PhoneListForm.h"

#include "recipients/ui/PopupListPalette.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPalette>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

TPhoneListForm::TPhoneListForm(QWidget *owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(u"PhoneListForm"_s);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window's height follows its rows, below the list's own minimum.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    UlvPhoneList = new QTreeWidget(this);
    UlvPhoneList->setObjectName(u"UlvPhoneList"_s);
    UlvPhoneList->setColumnCount(2);
    UlvPhoneList->setHeaderHidden(true);
    UlvPhoneList->setRootIsDecorated(false);
    UlvPhoneList->setUniformRowHeights(true);
    UlvPhoneList->setFocusPolicy(Qt::NoFocus);
    UlvPhoneList->setSelectionMode(QAbstractItemView::SingleSelection);
    UlvPhoneList->setSelectionBehavior(QAbstractItemView::SelectRows);
    UlvPhoneList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    UlvPhoneList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The window is as high as its rows: nothing to scroll to.
    UlvPhoneList->setAutoScroll(false);
    UlvPhoneList->setFrameStyle(QFrame::Box | QFrame::Plain);
    UlvPhoneList->setLineWidth(1);
    layout->addWidget(UlvPhoneList);
    // Saved before the first SetFocus, so every later call gets the list's palette as it was
    // built.
    fBasePalette = UlvPhoneList->palette();
    SetFocus(false);

    connect(UlvPhoneList, &QTreeWidget::itemDoubleClicked, this, [this] { Q_EMIT OnDblClickItem(); });
}

int TPhoneListForm::RowHeight() const
{
    const QFontMetrics metrics(UlvPhoneList->font());
    // Four pixels of padding over the font height: a 16-pixel font gives 20-pixel rows.
    return metrics.height() + 4;
}

void TPhoneListForm::SetItems(const TPhoneNumbers &items)
{
    UlvPhoneList->clear();
    const QFontMetrics metrics(UlvPhoneList->font());
    int widestNumber = 0;
    int widestKind = 0;
    for (const auto &[kind, number] : items) {
        auto *row = new QTreeWidgetItem(UlvPhoneList, {number, kind});
        row->setSizeHint(0, QSize(0, RowHeight()));
        widestNumber = std::max(widestNumber, metrics.horizontalAdvance(number));
        widestKind = std::max(widestKind, metrics.horizontalAdvance(kind));
    }
    // For example, a widest number of 80 and a widest kind of 40 give columns of 90 and 55, a
    // window 152 wide, and, with three 20-pixel rows, 66 high.
    UlvPhoneList->setColumnWidth(0, widestNumber + 10);
    UlvPhoneList->setColumnWidth(1, widestKind + 15);
    // The bottom of the last row plus 6 pixels (frame and margin).
    resize(widestNumber + widestKind + 32, int(items.size()) * RowHeight() + 6);
    // An empty list asks for row -1, which finds no item, so nothing ends up selected.
    Select(items.isEmpty() ? -1 : 0);
    UlvPhoneList->scrollToTop();
}

QString TPhoneListForm::GetSelectedPhone() const
{
    const QList<QTreeWidgetItem *> selected = UlvPhoneList->selectedItems();
    if (selected.isEmpty())
        return {};
    const QString number = selected.first()->text(0);
    // Keeps only the text before the first tab, trimmed: "555 1234\tx" gives "555 1234".
    return number.section(u'\t', 0, 0).trimmed();
}

int TPhoneListForm::Count() const
{
    return UlvPhoneList->topLevelItemCount();
}

void TPhoneListForm::Select(int row)
{
    UlvPhoneList->clearSelection();
    // topLevelItem gives null for any row out of range, so an invalid row only clears the
    // selection.
    if (QTreeWidgetItem *item = UlvPhoneList->topLevelItem(row)) {
        UlvPhoneList->setCurrentItem(item);
        item->setSelected(true);
    }
}

void TPhoneListForm::SelectNextPhone()
{
    const int count = Count();
    if (count == 0)
        return;
    const QList<QTreeWidgetItem *> selected = UlvPhoneList->selectedItems();
    const int row = selected.isEmpty() ? -1 : UlvPhoneList->indexOfTopLevelItem(selected.first());
    // With 3 rows, row 2 or no selection goes to row 0.
    Select(row < 0 || row >= count - 1 ? 0 : row + 1);
}

void TPhoneListForm::SelectPreviosPhone()
{
    const int count = Count();
    if (count == 0)
        return;
    const QList<QTreeWidgetItem *> selected = UlvPhoneList->selectedItems();
    const int row = selected.isEmpty() ? -1 : UlvPhoneList->indexOfTopLevelItem(selected.first());
    // With 3 rows, row 0 or no selection goes to row 2.
    Select(row <= 0 ? count - 1 : row - 1);
}

void TPhoneListForm::Show(const QPoint &point)
{
    move(point);
    show();
}

void TPhoneListForm::Hide()
{
    hide();
}

void TPhoneListForm::SetFocus(bool focused)
{
    fFocused = focused;
    ShowSelectionAsActive(UlvPhoneList, fBasePalette, focused);
}

void TPhoneListForm::hideEvent(QHideEvent *event)
{
    // The next show therefore starts in the inactive colours, until the box hands the window its
    // keys again.
    if (fFocused)
        SetFocus(false);
    QWidget::hideEvent(event);
}
