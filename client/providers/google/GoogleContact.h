#pragma once

#include "providers/google/GoogleContactsReader.h"

#include <QByteArray>

// The GData contacts feed (version 3.0, Atom) back end: groups from
// "/m8/feeds/groups/ACCOUNT/full", contacts from
// "/m8/feeds/contacts/ACCOUNT/full" (with "?group=ID" for one group), each
// paged by the feed's "next" link. Without an access token nothing is sent
// and nothing is read.
class TGoogleContact : public TGoogleContactsReader
{
public:
    TGoogleContact(const QString &feedUrl, const THttpProxy &proxy, const QString &account, const QString &accessToken);

    // The message of a groups answer without a total count: its HTML title
    // when it is a page (the third line, "<TITLE>" tags removed), else its
    // text.
    static QString ErrorMessageOf(const QByteArray &answer);

    // One page: the entries and the next page's address (empty when none).
    static QList<TGDataGroup> ParseGroups(const QByteArray &answer, QString &next);
    static QList<TGDataContact> ParseContacts(const QByteArray &answer, QString &next);

protected:
    QList<TGDataGroup> ReadGroups() override;
    QList<TGDataContact> ReadContacts(const QString &groupTitle, const QString &groupId) override;

private:
    QByteArray Fetch(const QString &url);

    QString fFeedUrl;
};
