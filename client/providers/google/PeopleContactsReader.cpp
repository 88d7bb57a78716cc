/*
 * Reads a Google account's contact groups and contacts through the People API into TGDataGroup and
 * TGDataContact values. ReadGroups and ReadContacts both go through ReadAllPages, which follows
 * nextPageToken and collects one array member of every page, fetching each page through
 * FetchWithRetries with the bearer token. Retryable failures wait through the Sleep hook. Any
 * other failure, a bad answer, a repeated page token or a cancel ends the read with an Exception
 * carrying a translated message. GroupOf and ContactOf are static and map single JSON objects, so
 * they need no connection.
 */
#include "providers/google/PeopleContactsReader.h"

#include "common/Pagora.h"
#include "providers/Cancellation.h"
#include "providers/ServerAnswer.h"
#include "providers/TimeLimits.h"
#include "providers/oauth/BearerToken.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QUrl>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Caps a server's Retry-After, so an answer asking for 120 seconds waits 60.
constexpr int kMaxRetryAfterSeconds = 60;
// Upper bound on pages in one ReadAllPages call, kept beside the repeated-token check.
constexpr int kMaxPages = 10000;

QString Cancelled()
{
    return Pagora::tr("The operation was cancelled.");
}

// The entry flagged primary in its metadata, else the first; empty if none.
QJsonObject PrimaryOf(const QJsonArray &entries)
{
    // Non-object entries read as empty objects and never match. With no primary entry the first
    // wins: for [A, B primary] that is B, for [A, B] it is A.
    for (const QJsonValue &entry : entries)
        if (entry.toObject().value("metadata"_L1).toObject().value("primary"_L1).toBool())
            return entry.toObject();
    return entries.isEmpty() ? QJsonObject() : entries.first().toObject();
}

// The error's own message from a JSON error answer, else the body.
QString HttpErrorMessage(const EOAuthHttpError &e)
{
    // A body that is not JSON, or has no non-empty error.message, leaves message empty and falls
    // through to the logged, quoted raw body.
    const QJsonObject error = QJsonDocument::fromJson(e.Body()).object().value("error"_L1).toObject();
    const QString message = TServerAnswer::QuoteText(error.value("message"_L1).toString());
    if (!message.isEmpty())
        return Pagora::tr("The Google People API refused the request (%1): %2")
            .arg(QString::number(e.Status()), message);
    TServerAnswer::Log("People API", e.Status(), e.ContentType(), e.Body());
    const QString body = TServerAnswer::Quote(e.Body());
    return Pagora::tr("The Google People API refused the request (%1): %2").arg(QString::number(e.Status()), body);
}

// Names of the system groups as the service gives them in English.
QString SystemGroupTitle(const QString &name)
{
    // Only these system names get a fixed title; any other name gives an empty string, and GroupOf
    // then falls back.
    static const QList<std::pair<QLatin1StringView, QLatin1StringView>> kTitles{
        {"myContacts"_L1, "My Contacts"_L1}, {"starred"_L1, "Starred"_L1},     {"friends"_L1, "Friends"_L1},
        {"family"_L1, "Family"_L1},          {"coworkers"_L1, "Coworkers"_L1}, {"chatBuddies"_L1, "Chat Buddies"_L1},
        {"all"_L1, "All Contacts"_L1},       {"blocked"_L1, "Blocked"_L1},
    };
    for (const auto &[systemName, title] : kTitles)
        if (name == systemName)
            return title;
    return {};
}

} // namespace

TPeopleContactsReader::TPeopleContactsReader(const QString &peopleUrl, const THttpProxy &proxy,
                                             const QString &accessToken)
    : TGoogleContactsReader({}, accessToken, proxy), Sleep(TCancellation::SleepUnlessCancelled), fPeopleUrl(peopleUrl)
{
}

TGDataGroup TPeopleContactsReader::GroupOf(const QJsonObject &group)
{
    TGDataGroup result;
    result.Id = group.value("resourceName"_L1).toString();
    const QString name = group.value("name"_L1).toString();
    // A system group "starred" becomes "Starred". An unknown system name or a user group keeps its
    // own name, and an empty name takes formattedName.
    if (group.value("groupType"_L1).toString() == "SYSTEM_CONTACT_GROUP"_L1)
        result.Title = SystemGroupTitle(name);
    if (result.Title.isEmpty())
        result.Title = !name.isEmpty() ? name : group.value("formattedName"_L1).toString();
    return result;
}

TGDataContact TPeopleContactsReader::ContactOf(const QJsonObject &person)
{
    TGDataContact contact;
    const QString displayName = PrimaryOf(person.value("names"_L1).toArray()).value("displayName"_L1).toString();
    // Present is set only for a non-empty value, so an empty displayName counts as no title.
    contact.Title.Present = !displayName.isEmpty();
    contact.Title.Text = displayName;
    const QString nickname = PrimaryOf(person.value("nicknames"_L1).toArray()).value("value"_L1).toString();
    contact.Nickname.Present = !nickname.isEmpty();
    contact.Nickname.Text = nickname;
    for (const QJsonValue &value : person.value("emailAddresses"_L1).toArray()) {
        const QJsonObject email = value.toObject();
        contact.Emails.append(
            {email.value("value"_L1).toString(), email.value("metadata"_L1).toObject().value("primary"_L1).toBool()});
    }
    for (const QJsonValue &value : person.value("phoneNumbers"_L1).toArray()) {
        const QJsonObject phone = value.toObject();
        const QString type = phone.value("type"_L1).toString();
        const TGDataPhoneKind kind = PhoneKindFromPeopleType(type);
        // A kind of the user's own ("Handy", a Google Voice number) is kept
        // as the feed kept a number without a kind, under its own label.
        if (kind == TGDataPhoneKind::Unknown)
            contact.Phones.append({TGDataPhoneKind::None, phone.value("value"_L1).toString(), type});
        else
            contact.Phones.append({kind, phone.value("value"_L1).toString()});
    }
    contact.TagOrganization = PrimaryOf(person.value("organizations"_L1).toArray()).value("name"_L1).toString();
    for (const QJsonValue &value : person.value("memberships"_L1).toArray()) {
        const QString group = value.toObject()
                                  .value("contactGroupMembership"_L1)
                                  .toObject()
                                  .value("contactGroupResourceName"_L1)
                                  .toString();
        // The stored resource names match the Id that GroupOf gives, which is what ReadContacts
        // filters on.
        if (!group.isEmpty())
            contact.GroupMemberships.append(group);
    }
    return contact;
}

QByteArray TPeopleContactsReader::FetchWithRetries(const QString &url)
{
    THttpClient http(fProxy);
    // attempt counts from 1, and the loop ends only by a return or a throw; with MaxTries 3 at
    // most three GETs are made.
    for (int attempt = 1;; ++attempt) {
        try {
            return http.Get(url, {TBearerToken::AuthorizationHeader(fAccessToken)});
        } catch (const EOAuthHttpError &e) {
            // Only 429 and 500 to 599 are tried again; a 401 or 404 fails at once with the
            // service's message.
            const bool passing = e.Status() == 429 || (e.Status() >= 500 && e.Status() <= 599);
            if (!passing || attempt >= MaxTries)
                throw Exception(HttpErrorMessage(e));
            // With no Retry-After the wait doubles: 1 s after the first try, 2 s after the second.
            // A third failure reaches MaxTries and throws before any wait. A Retry-After of 0
            // means no wait.
            const int wait = e.RetryAfterSeconds() >= 0 ? std::min(e.RetryAfterSeconds(), kMaxRetryAfterSeconds)
                                                        : 1 << (attempt - 1);
            // The wait counts against the call's budget: no time left for it
            // ends the call now.
            if (!TTimeLimits::CallHasTimeFor(wait))
                throw Exception(HttpErrorMessage(e));
            if (Sleep)
                Sleep(wait);
        }
    }
}

QList<QJsonObject> TPeopleContactsReader::ReadAllPages(const QString &path, const QString &query, const QString &member)
{
    QList<QJsonObject> items;
    QString pageToken;
    QSet<QString> seenTokens;
    for (int page = 0;; ++page) {
        // Pages 0 to 9999 can be fetched; reaching page 10000 throws.
        if (page >= kMaxPages)
            throw Exception(Pagora::tr("The Google People API keeps giving pages it has given already."));
        QString url = fPeopleUrl + path + u'?' + query;
        if (!pageToken.isEmpty())
            url += u"&pageToken="_s + QString::fromLatin1(QUrl::toPercentEncoding(pageToken));
        const QByteArray answer = FetchWithRetries(url);
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(answer, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            throw Exception(Pagora::tr("The Google People API gave an answer that is not JSON."));
        const QJsonObject object = document.object();
        const QJsonValue list = object.value(member);
        // A missing member is read as an empty page; only a member of the wrong type is an error.
        if (!list.isUndefined() && !list.isArray())
            throw Exception(Pagora::tr("The Google People API gave an answer that Pagora cannot read."));
        for (const QJsonValue &value : list.toArray())
            items.append(value.toObject());
        // An empty or absent nextPageToken ends the read. A token seen before would loop forever,
        // so it throws instead.
        pageToken = object.value("nextPageToken"_L1).toString();
        if (pageToken.isEmpty())
            return items;
        if (seenTokens.contains(pageToken))
            throw Exception(Pagora::tr("The Google People API keeps giving pages it has given already."));
        seenTokens.insert(pageToken);
        // Cancel is checked only between pages, after a page that has a next token; a cancel
        // during the last page does not stop the read.
        if (TCancellation::Requested())
            throw Exception(Cancelled());
    }
}

QList<TGDataGroup> TPeopleContactsReader::ReadGroups()
{
    QList<TGDataGroup> groups;
    // With no access token nothing is fetched, and the empty list is not an error.
    if (fAccessToken.isEmpty())
        return groups;
    for (const QJsonObject &group : ReadAllPages(u"/v1/contactGroups"_s, u"pageSize=1000"_s, u"contactGroups"_s))
        groups.append(GroupOf(group));
    return groups;
}

QList<TGDataContact> TPeopleContactsReader::ReadContacts(const QString &groupTitle, const QString &groupId)
{
    QList<TGDataContact> contacts;
    if (fAccessToken.isEmpty())
        return contacts;
    // The connections cannot be asked for by group: all are read and those
    // of the group kept. An unknown group has no contacts.
    const QList<QJsonObject> people = ReadAllPages(
        u"/v1/people/me/connections"_s,
        u"personFields=names,nicknames,emailAddresses,phoneNumbers,organizations,memberships&pageSize=1000"_s,
        u"connections"_s);
    for (const QJsonObject &person : people) {
        TGDataContact contact = ContactOf(person);
        // An empty groupTitle keeps every connection. With a title, a contact is kept only when
        // groupId is among its memberships, so an empty groupId keeps none.
        if (groupTitle.isEmpty() || (!groupId.isEmpty() && contact.GroupMemberships.contains(groupId)))
            contacts.append(std::move(contact));
    }
    return contacts;
}
