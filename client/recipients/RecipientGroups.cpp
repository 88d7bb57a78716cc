/*
 * Looks up local groups by name over the list of groups read from the store.
 */
#include "recipients/RecipientGroups.h"

#include "store/DBConnection.h"

TRecipientGroups TRecipientGroups::FromStore(TDBConnection *store)
{
    return store ? TRecipientGroups(store->GetGroups()) : TRecipientGroups();
}

const TDBGroup *TRecipientGroups::Find(QStringView name) const
{
    const TDBGroup *sameLetters = nullptr;
    for (const TDBGroup &group : fGroups) {
        if (group.Name() == name)
            return &group;
        // An exact spelling wins even after a match in letter case only: for "Team" with groups
        // "TEAM" then "Team", the second is returned.
        if (!sameLetters && QStringView(group.Name()).compare(name, Qt::CaseInsensitive) == 0)
            sameLetters = &group;
    }
    return sameLetters;
}

QStringList TRecipientGroups::NamesStartingWith(QStringView prefix) const
{
    QStringList names;
    // Without this, an empty prefix would match every group.
    if (prefix.isEmpty())
        return names;
    for (const TDBGroup &group : fGroups) {
        if (QStringView(group.Name()).startsWith(prefix, Qt::CaseInsensitive))
            names.append(group.Name());
    }
    return names;
}
