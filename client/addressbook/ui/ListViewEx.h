#pragma once

#include <QTreeView>

// A report list that tells when the user begins, drags and ends resizing a
// column, and can move the focus to a row without touching the selection.
class TListViewEx : public QTreeView
{
    Q_OBJECT

public:
    explicit TListViewEx(QWidget *owner = nullptr);

    // Makes the row the current (focused) one; the selection stays.
    void SelectItem(int itemIndex);

    // Rows are chosen whole: bringing one into view moves the list up or
    // down only, and the columns stay where the user scrolled them.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    // Sizes the shown columns: one the user gave a width (non-zero in
    // `userWidths`) keeps it; the others fit their header and contents,
    // at most `maximum` pixels wide.
    void FitColumns(const QList<int> &userWidths, int maximum);

    // Every row shows the contact icon beside the first column's text, in
    // rows tall enough for it from the first row on.
    void ShowContactIcons();

Q_SIGNALS:
    // Column index and its width (-1 when unknown).
    void OnBeginColumnResize(QObject *sender, int columnIndex, int columnWidth);
    void OnColumnResize(QObject *sender, int columnIndex, int columnWidth);
    void OnEndColumnResize(QObject *sender, int columnIndex, int columnWidth);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int fResizing = -1; // the column being resized, -1 when none
};
