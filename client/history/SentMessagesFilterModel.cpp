/*
 * Shows a subset of the sent-messages model: fRows holds the source row numbers that pass the
 * scheduled-only test and the search, in source order. RowAt and ShownRows map through that list.
 * Any change of source content, search text or the scheduled flag rebuilds the list inside a model
 * reset, so views never see per-row signals. fNumberKeys caches each source row's recipient number
 * keys; it is cleared on every source reset and built only when a number search needs it.
 */
#include "history/SentMessagesFilterModel.h"

#include "history/SentMessagesModel.h"

#include <algorithm>

TSentMessagesFilterModel::TSentMessagesFilterModel(QObject *parent) : TRowSubsetProxyModel(parent) {}

// The old source's connections to this model are dropped, so its later resets no longer reach this
// proxy.
void TSentMessagesFilterModel::setSourceModel(QAbstractItemModel *sourceModel)
{
    // Only the sent messages make sense here; anything else shows nothing.
    beginResetModel();
    if (fMessages)
        disconnect(fMessages, nullptr, this, nullptr);
    TRowSubsetProxyModel::setSourceModel(sourceModel);
    // The cast yields null for any other model type, and Refilter then leaves fRows empty, so
    // nothing is shown.
    fMessages = qobject_cast<TSentMessagesModel *>(sourceModel);
    if (fMessages) {
        // The source's reset is forwarded as this model's reset, and the rows are refiltered
        // before it ends, so views never index an outdated list.
        connect(fMessages, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
        connect(fMessages, &QAbstractItemModel::modelReset, this, [this] {
            SourceReset();
            endResetModel();
        });
    }
    SourceReset();
    endResetModel();
}

void TSentMessagesFilterModel::SourceReset()
{
    // Rows may have changed, so the cached keys no longer line up with them; the next number
    // search rebuilds them.
    fNumberKeys.clear();
    Refilter();
}

void TSentMessagesFilterModel::SetSearchText(const QString &text)
{
    fText = text;
    TSentMessageSearch search(text);
    beginResetModel();
    fSearch = std::move(search);
    Refilter();
    endResetModel();
}

void TSentMessagesFilterModel::SetScheduledOnly(bool only)
{
    // An unchanged flag skips the reset, so views keep their selection and scroll position.
    if (only == fScheduledOnly)
        return;
    beginResetModel();
    fScheduledOnly = only;
    Refilter();
    endResetModel();
}

void TSentMessagesFilterModel::Refilter()
{
    fRows.clear();
    if (!fMessages)
        return;
    const QList<TDBSms> &rows = fMessages->Rows();
    const int count = int(rows.size());
    fRows.reserve(std::size_t(count));
    // Asked for a send time or a hold, whatever became of it since.
    auto scheduled = [this](const TDBSms &row) {
        // A non-empty last command also counts, so a row whose time or hold was later cleared
        // still shows.
        return !fScheduledOnly || row.ScheduledFor().isValid() || row.OnHold() || !row.LastCommand().isEmpty();
    };
    if (fSearch.IsEmpty()) {
        for (int row = 0; row < count; ++row) {
            if (scheduled(rows.at(row)))
                fRows.push_back(row);
        }
        return;
    }
    const bool byNumber = !fSearch.NumberKey().isEmpty();
    // A size mismatch means the cache was cleared or is stale; with an empty source both sizes are
    // zero and nothing is built.
    if (byNumber && fNumberKeys.size() != rows.size()) {
        fNumberKeys.clear();
        fNumberKeys.reserve(count);
        for (const TDBSms &row : rows)
            fNumberKeys.append(TSentMessageSearch::NumberKeys(row.Recipients()));
    }
    for (int row = 0; row < count; ++row) {
        if (scheduled(rows.at(row)) &&
            fSearch.Matches(rows.at(row), byNumber ? QStringView(fNumberKeys.at(row)) : QStringView()))
            fRows.push_back(row);
    }
}

const TDBSms *TSentMessagesFilterModel::RowAt(int row) const
{
    // An out-of-range row or a missing source gives null instead of an assertion.
    if (row < 0 || std::size_t(row) >= fRows.size() || !fMessages)
        return nullptr;
    // The pointer points into the source's list, so it must not be kept past a SetRows or reset of
    // the source.
    return &fMessages->Rows().at(fRows[std::size_t(row)]);
}

QList<TDBSms> TSentMessagesFilterModel::ShownRows() const
{
    QList<TDBSms> shown;
    if (!fMessages)
        return shown;
    shown.reserve(qsizetype(fRows.size()));
    for (const int row : fRows)
        shown.append(fMessages->Rows().at(row));
    return shown;
}
