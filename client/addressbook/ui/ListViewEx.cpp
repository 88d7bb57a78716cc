/*
 * Extends a tree view that is used as a flat report list of rows and columns. A delegate paints
 * one fixed contact icon in column 0. A mouse press near the right edge of a header section starts
 * a tracked resize: OnBeginColumnResize fires on the press, OnColumnResize fires on each
 * sectionResized during the drag, and OnEndColumnResize fires on the release. fResizing holds the
 * column between press and release. SelectItem and FitColumns work on top-level rows of the
 * current model and do nothing when there is no model.
 */
#include "addressbook/ui/ListViewEx.h"

#include <QHeaderView>
#include <QIcon>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstdlib>

namespace {

// The model behind a contact list has no images (it builds without the GUI).
class TContactIconDelegate : public QStyledItemDelegate
{
public:
    TContactIconDelegate(const QIcon &icon, QObject *parent) : QStyledItemDelegate(parent), fIcon(icon) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The same height whether the first row measured had its icon yet
        // or not: uniform rows take the first one's.
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Falls back to 16 pixels when the option has no widget to ask for the small icon size.
        // Both the icon and the text height get a 4-pixel margin.
        const int iconHeight = option.widget ? option.widget->style()->pixelMetric(QStyle::PM_SmallIconSize) : 16;
        size.setHeight(std::max({size.height(), iconHeight + 4, option.fontMetrics.height() + 4}));
        return size;
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Setting the feature and the icon here gives every index in the column the icon, whatever
        // the model returns as its decoration.
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = fIcon;
    }

private:
    QIcon fIcon;
};

} // namespace

TListViewEx::TListViewEx(QWidget *owner) : QTreeView(owner)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    header()->setStretchLastSection(false);
    // Mouse events on the header arrive at its viewport, so the filter watches the viewport rather
    // than the header itself.
    header()->viewport()->installEventFilter(this);
    connect(header(), &QHeaderView::sectionResized, this,
            [this](int column, int, int newSize) { Q_EMIT OnColumnResize(this, column, newSize); });
}

void TListViewEx::SelectItem(int itemIndex)
{
    if (!model())
        return;
    // Only top-level rows under rootIndex are reached. A row number out of range gives an invalid
    // index, and nothing changes.
    const QModelIndex index = model()->index(itemIndex, 0, rootIndex());
    if (index.isValid())
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void TListViewEx::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // The horizontal position is saved before the base call and restored only in whole-row mode.
    // Other selection modes keep Qt's sideways scrolling.
    const int left = horizontalScrollBar()->value();
    QTreeView::scrollTo(index, hint);
    if (selectionBehavior() == QAbstractItemView::SelectRows)
        horizontalScrollBar()->setValue(left);
}

void TListViewEx::ShowContactIcons()
{
    setItemDelegateForColumn(
        0, new TContactIconDelegate(
               QIcon::fromTheme(QStringLiteral("x-office-contact"), style()->standardIcon(QStyle::SP_FileIcon)), this));
}

void TListViewEx::FitColumns(const QList<int> &userWidths, int maximum)
{
    if (!model())
        return;
    // Hidden columns keep their width. A column past the end of userWidths reads as 0 and is
    // fitted to its content.
    for (int column = 0; column < model()->columnCount(rootIndex()); ++column) {
        if (isColumnHidden(column))
            continue;
        const int chosen = userWidths.value(column, 0);
        if (chosen > 0) {
            setColumnWidth(column, chosen);
        } else {
            resizeColumnToContents(column);
            // With a maximum of 150, a column whose content needs 230 pixels gets 150. One that
            // needs 90 keeps 90.
            if (columnWidth(column) > maximum)
                setColumnWidth(column, maximum);
        }
    }
}

bool TListViewEx::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == header()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const int x = mouse->position().toPoint().x();
            // The grip lies a few pixels around a section's right edge.
            const int column = header()->logicalIndexAt(x - 4);
            if (column >= 0 &&
                std::abs(header()->sectionViewportPosition(column) + header()->sectionSize(column) - x) <= 4) {
                fResizing = column;
                Q_EMIT OnBeginColumnResize(this, column, header()->sectionSize(column));
            }
        } else if (event->type() == QEvent::MouseButtonRelease && fResizing >= 0) {
            const int column = fResizing;
            fResizing = -1;
            Q_EMIT OnEndColumnResize(this, column, header()->sectionSize(column));
        }
    }
    // Events are passed on, so the header still does the resizing itself.
    return QTreeView::eventFilter(watched, event);
}
