#pragma once

#include "providers/google/GDataCommon.h"
#include "providers/google/GoogleEndpoints.h"
#include "providers/oauth/HttpClient.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// Reads the account's contact groups and contacts; the People API and the
// GData feed are two back ends behind it. Groups are read afresh by each
// RetriveGroups; contacts accumulate over RetriveContacts calls. A read
// that fails throws Exception and adds nothing, so no partial list passes
// for a complete one. Created for one provider operation.
class TGoogleContactsReader
{
public:
    virtual ~TGoogleContactsReader() = default;
    TGoogleContactsReader(const TGoogleContactsReader &) = delete;
    TGoogleContactsReader &operator=(const TGoogleContactsReader &) = delete;

    void RetriveGroups();
    const QList<TGDataGroup> &Groups() const { return fGroups; }
    QStringList GroupsNames() const;

    // All contacts (empty title) or those of the group with that title
    // (ASCII case ignored), appended to Contacts.
    void RetriveContacts(const QString &groupTitle = {});
    const QList<TGDataContact> &Contacts() const { return fContacts; }

    // Each read contact once for each of its memberships in the group with
    // that title; empty when no group has it.
    QList<TGDataContact> GetContactsByGroup(const QString &groupTitle) const;
    // The identifier of the first group with that title, ASCII case
    // ignored; empty if none.
    QString GroupIdOf(const QString &groupTitle) const;

protected:
    TGoogleContactsReader(const QString &account, const QString &accessToken, const THttpProxy &proxy)
        : fAccount(account), fAccessToken(accessToken), fProxy(proxy)
    {
    }

    virtual QList<TGDataGroup> ReadGroups() = 0;
    // All pages of contacts; with a group title, of that group only
    // (groupId is its identifier, empty for an unknown title).
    virtual QList<TGDataContact> ReadContacts(const QString &groupTitle, const QString &groupId) = 0;

    QString fAccount;
    QString fAccessToken;
    THttpProxy fProxy;

private:
    QList<TGDataGroup> fGroups;
    QList<TGDataContact> fContacts;
};

enum class TGoogleContactsApi { People, GData };

// GoogleContactsApi: "gdata" chooses the feed, anything else the People API.
TGoogleContactsApi GoogleContactsApiFromSettings();

std::unique_ptr<TGoogleContactsReader> MakeGoogleContactsReader(TGoogleContactsApi api,
                                                                const TGoogleEndpoints &endpoints,
                                                                const THttpProxy &proxy, const QString &account,
                                                                const QString &accessToken);
