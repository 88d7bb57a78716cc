/*
 * Checks TListViewEx alone: SelectItem moves only the current index and ignores a missing row, a
 * header resize emits OnColumnResize with column and width, and the horizontal scroll bar runs
 * left to right and drives the header offset.
 */
#include "addressbook/ui/ListViewEx.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

TEST(ListViewEx, SelectItemMovesTheFocusButKeepsTheSelection)
{
    QStandardItemModel model(3, 2);
    TListViewEx view;
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setCurrentIndex(model.index(0, 0));
    ASSERT_TRUE(view.selectionModel()->isRowSelected(0, {}));

    view.SelectItem(2);
    EXPECT_EQ(view.currentIndex().row(), 2);
    EXPECT_TRUE(view.selectionModel()->isRowSelected(0, {}));
    EXPECT_FALSE(view.selectionModel()->isRowSelected(2, {}));
    view.SelectItem(7); // no such row: nothing changes
    EXPECT_EQ(view.currentIndex().row(), 2);

    // The spy reads argument 1 as the column and argument 2 as its new width; argument 0 is not
    // checked.
    QSignalSpy resized(&view, &TListViewEx::OnColumnResize);
    view.header()->resizeSection(1, 123);
    ASSERT_EQ(resized.size(), 1);
    EXPECT_EQ(resized[0][1].toInt(), 1);
    EXPECT_EQ(resized[0][2].toInt(), 123);
}

TEST(ListViewEx, HorizontalScrollBarRunsWithTheColumns)
{
    QStandardItemModel model(5, 8);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 8; ++column)
            model.setItem(row, column, new QStandardItem(QStringLiteral("Cell %1 %2").arg(row).arg(column)));
    }
    TListViewEx view;
    view.setModel(&model);
    for (int column = 0; column < 8; ++column)
        view.setColumnWidth(column, 150);
    // Eight columns of 150 pixels make 1200 pixels of content in a 400-pixel view, which is why
    // the bar gets a positive maximum.
    view.resize(400, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QScrollBar *bar = view.horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);

    // At the left, the thumb is at the left, and moving it right shows the
    // columns to the right.
    EXPECT_EQ(view.header()->offset(), 0);
    EXPECT_EQ(bar->value(), bar->minimum());
    EXPECT_FALSE(bar->invertedAppearance());
    EXPECT_EQ(bar->layoutDirection(), Qt::LeftToRight);
    bar->setValue(bar->maximum());
    EXPECT_EQ(view.header()->offset(), bar->maximum());
    // After scrolling fully right, column 0 starts left of the viewport but no further left than
    // the total width of the eight columns.
    EXPECT_GT(view.header()->sectionViewportPosition(0), -view.header()->sectionSize(0) * 8);
    EXPECT_LT(view.header()->sectionViewportPosition(0), 0);
}
