#pragma once

#include <QAbstractProxyModel>

#include <vector>

// A flat proxy that shows some rows of a flat source model, in the source's
// order: subclasses decide which (fRows) and reset the model when they
// change. Cheaper than a sort/filter proxy for lists of tens of thousands of
// rows, since mapping a row is one array look-up or one binary search.
class TRowSubsetProxyModel : public QAbstractProxyModel
{
    Q_OBJECT

public:
    using QAbstractProxyModel::QAbstractProxyModel;

    // The source row shown in `row`; -1 when there is no such row.
    int SourceRow(int row) const;

    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;

protected:
    std::vector<int> fRows; // source rows shown, ascending
};
