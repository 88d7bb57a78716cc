/*
 * Maps between a flat source model and the ascending source rows held in fRows. Proxy row n shows
 * source row fRows[n], columns pass through unchanged, and no index has children. Mapping to the
 * source indexes the array directly; mapping from the source uses a binary search, which depends
 * on fRows staying sorted.
 */
#include "common/RowSubsetProxyModel.h"

#include <algorithm>

int TRowSubsetProxyModel::SourceRow(int row) const
{
    return row >= 0 && std::size_t(row) < fRows.size() ? fRows[std::size_t(row)] : -1;
}

QModelIndex TRowSubsetProxyModel::mapToSource(const QModelIndex &proxyIndex) const
{
    // An index that belongs to another model maps to an invalid index.
    if (!proxyIndex.isValid() || !sourceModel() || proxyIndex.model() != this)
        return {};
    const int row = SourceRow(proxyIndex.row());
    return row < 0 ? QModelIndex() : sourceModel()->index(row, proxyIndex.column());
}

QModelIndex TRowSubsetProxyModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    // With fRows {2, 5, 9}, source row 5 maps to proxy row 1, and source row 6 maps to an invalid
    // index.
    const auto it = std::lower_bound(fRows.begin(), fRows.end(), sourceIndex.row());
    if (it == fRows.end() || *it != sourceIndex.row())
        return {};
    return index(int(it - fRows.begin()), sourceIndex.column());
}

QModelIndex TRowSubsetProxyModel::index(int row, int column, const QModelIndex &parent) const
{
    // Indexes beyond fRows or the source's column count are invalid, so views never ask for a
    // source row that is not shown.
    if (parent.isValid() || row < 0 || std::size_t(row) >= fRows.size() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex TRowSubsetProxyModel::parent(const QModelIndex &) const
{
    return {};
}

int TRowSubsetProxyModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(fRows.size());
}

int TRowSubsetProxyModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}
