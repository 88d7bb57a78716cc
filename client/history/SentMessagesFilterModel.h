#pragma once

#include "common/RowSubsetProxyModel.h"

#include "history/SentMessageSearch.h"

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
class TSentMessagesFilterModel : public TRowSubsetProxyModel
{
    Q_OBJECT

public:
    explicit TSentMessagesFilterModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *sourceModel) override;

    void SetSearchText(const QString &text);
    const QString &SearchText() const { return fText; }
    // Only the rows that asked for a send time or a hold, or every row.
    void SetScheduledOnly(bool only);

    // The history row shown in `row`; null when there is none.
    const TDBSms *RowAt(int row) const;
    // The rows shown, in order.
    QList<TDBSms> ShownRows() const;

private:
    void SourceReset();
    void Refilter();

    TSentMessagesModel *fMessages = nullptr;
    QString fText;
    bool fScheduledOnly = false;
    TSentMessageSearch fSearch{QString()};
    QList<QString> fNumberKeys; // per source row; empty until the first number search
};
