#pragma once

#include "store/DBGroup.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>

class TDBConnection;

// The local groups as recipients: a group's name typed in a recipients text
// stands for its members, whatever the provider. A snapshot, read once per
// parse or search, so a group edited meanwhile counts from the next one.
class TRecipientGroups
{
public:
    TRecipientGroups() = default;
    explicit TRecipientGroups(QList<TDBGroup> groups) : fGroups(std::move(groups)) {}
    // The store's groups with their members; none without a store.
    static TRecipientGroups FromStore(TDBConnection *store);

    bool IsEmpty() const { return fGroups.isEmpty(); }
    // The group of that name: the one spelt exactly so, else the first whose
    // name differs in letter case only; null when there is none.
    const TDBGroup *Find(QStringView name) const;
    // The names that begin with `prefix`, letter case ignored, in the store's
    // order; nothing for an empty prefix.
    QStringList NamesStartingWith(QStringView prefix) const;

private:
    QList<TDBGroup> fGroups;
};
