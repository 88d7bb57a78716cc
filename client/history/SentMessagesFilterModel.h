#pragma once

#include "history/SentMessageSearch.h"

#include <QAbstractProxyModel>
#include <QList>
#include <QString>

#include <vector>

class TDBSms;
class TSentMessagesModel;

// The rows of the sent messages that the search text finds (all rows for an
// empty text), in the source's order. Made for histories of 100,000 rows:
// the number keys of the rows are prepared on the first number search and
// kept until the source changes; a change of the search text resets the
// model (one signal, not one per row).
class TSentMessagesFilterModel : public QAbstractProxyModel
{
    Q_OBJECT

public:
    explicit TSentMessagesFilterModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *sourceModel) override;

    void SetSearchText(const QString &text);
    const QString &SearchText() const { return fText; }

    // The history row shown in `row`; null when there is none.
    const TDBSms *RowAt(int row) const;
    // The rows shown, in order.
    QList<TDBSms> ShownRows() const;

    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;

private:
    void SourceReset();
    void Refilter();

    TSentMessagesModel *fMessages = nullptr;
    QString fText;
    TSentMessageSearch fSearch{QString()};
    QList<QString> fNumberKeys; // per source row; empty until the first number search
    std::vector<int> fRows;     // source rows shown, ascending
};
