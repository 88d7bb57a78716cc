#include "addressbook/ui/ListViewEx.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>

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

    QSignalSpy resized(&view, &TListViewEx::OnColumnResize);
    view.header()->resizeSection(1, 123);
    ASSERT_EQ(resized.size(), 1);
    EXPECT_EQ(resized[0][1].toInt(), 1);
    EXPECT_EQ(resized[0][2].toInt(), 123);
}
