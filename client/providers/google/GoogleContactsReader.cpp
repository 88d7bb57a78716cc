/*
 * Keeps the groups and contacts that a back end has read and answers title lookups over them.
 * RetriveGroups has to run before RetriveContacts with a title, and before GetContactsByGroup,
 * because both find the group's id in the stored groups. The factory functions choose the back end
 * from the GoogleContactsApi setting.
 */
#include "providers/google/GoogleContactsReader.h"

#include "providers/google/GoogleContact.h"
#include "providers/google/PeopleContactsReader.h"
#include "settings/ApplicationSettings.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString AsciiLower(const QString &text)
{
    // Only A to Z are lowered, so titles that differ in the case of other letters count as
    // different.
    QString lower = text;
    for (QChar &c : lower)
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            c = QChar(c.unicode() + 32);
    return lower;
}

} // namespace

void TGoogleContactsReader::RetriveGroups()
{
    // Clearing first means a throwing ReadGroups leaves the list empty, not holding the previous
    // groups.
    fGroups.clear();
    fGroups = ReadGroups();
}

QStringList TGoogleContactsReader::GroupsNames() const
{
    QStringList names;
    for (const TGDataGroup &group : fGroups)
        names.append(group.Title);
    return names;
}

QString TGoogleContactsReader::GroupIdOf(const QString &groupTitle) const
{
    const QString wanted = AsciiLower(groupTitle);
    for (const TGDataGroup &group : fGroups)
        if (AsciiLower(group.Title) == wanted)
            return group.Id;
    return {};
}

void TGoogleContactsReader::RetriveContacts(const QString &groupTitle)
{
    // No title means no id and all contacts; an unknown title passes an empty id along with the
    // title.
    const QString groupId = groupTitle.isEmpty() ? QString() : GroupIdOf(groupTitle);
    // Results are appended, so reading the same group twice lists its contacts twice.
    fContacts.append(ReadContacts(groupTitle, groupId));
}

QList<TGDataContact> TGoogleContactsReader::GetContactsByGroup(const QString &groupTitle) const
{
    QList<TGDataContact> result;
    const QString groupId = GroupIdOf(groupTitle);
    if (groupId.isEmpty())
        return result;
    for (const TGDataContact &contact : fContacts)
        for (const QString &membership : contact.GroupMemberships)
            if (membership == groupId)
                result.append(contact);
    return result;
}

TGoogleContactsApi GoogleContactsApiFromSettings()
{
    // The value is trimmed and compared ignoring case, so " GData " chooses the feed; an empty or
    // unset value chooses the People API.
    return TApplicationSettings::ReadText(TSettingKey::GoogleContactsApi)
                       .trimmed()
                       .compare("gdata"_L1, Qt::CaseInsensitive) == 0
               ? TGoogleContactsApi::GData
               : TGoogleContactsApi::People;
}

std::unique_ptr<TGoogleContactsReader> MakeGoogleContactsReader(TGoogleContactsApi api,
                                                                const TGoogleEndpoints &endpoints,
                                                                const THttpProxy &proxy, const QString &account,
                                                                const QString &accessToken)
{
    if (api == TGoogleContactsApi::GData)
        return std::make_unique<TGoogleContact>(endpoints.FeedUrl, proxy, account, accessToken);
    // The People reader is given no account, unlike the feed, which puts the account in its path.
    return std::make_unique<TPeopleContactsReader>(endpoints.PeopleUrl, proxy, accessToken);
}
