#pragma once

#include "providers/google/GoogleContactsReader.h"

#include <QByteArray>
#include <QJsonObject>

#include <functional>

// The People API back end: groups from "/v1/contactGroups", contacts from
// "/v1/people/me/connections", both paged by nextPageToken. A group's
// identifier is its resource name; system groups carry the names the
// service gives them in English ("My Contacts" for myContacts), so chosen
// address books keep their names whatever the account's language. An HTTP
// 429 or 5xx is tried again, at most three tries in all, after Retry-After
// seconds (or 1 s, then 2 s) when the call's budget has time for the wait.
class TPeopleContactsReader : public TGoogleContactsReader
{
public:
    TPeopleContactsReader(const QString &peopleUrl, const THttpProxy &proxy, const QString &accessToken);

    static constexpr int MaxTries = 3;
    // How a wait between tries is spent; tests shorten it.
    std::function<void(int seconds)> Sleep;

    static TGDataContact ContactOf(const QJsonObject &person);
    static TGDataGroup GroupOf(const QJsonObject &group);

protected:
    QList<TGDataGroup> ReadGroups() override;
    QList<TGDataContact> ReadContacts(const QString &groupTitle, const QString &groupId) override;

private:
    // Every page of `path` (with `query`), each answer's `member` array.
    QList<QJsonObject> ReadAllPages(const QString &path, const QString &query, const QString &member);
    QByteArray FetchWithRetries(const QString &url);

    QString fPeopleUrl;
};
