#pragma once

#include <QStyledItemDelegate>

// Marks the messages of the sent-messages list that did not go out: a failed
// row in the error colour with a warning sign before its state, a row whose
// answer never came with an information sign. Sent rows are drawn as usual.
class TSentStateDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Public, so that a test sees the marks without painting.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
