/*
 * Reads the GData contacts feed page by page. Fetch sends one GET with the version header and the
 * bearer token; ParseGroups and ParseContacts turn one Atom page into records plus its "next"
 * link. ReadGroups and ReadContacts repeat this until no next link remains. Between pages they
 * refuse a page address they have already read, stop after kMaxPages pages, require the next link
 * to be on the feed's own server, and honour cancellation. Every failure is raised as Exception
 * with a message drawn from the answer's text or its HTML title.
 */
#include "providers/google/GoogleContact.h"

#include "common/Pagora.h"
#include "providers/Cancellation.h"
#include "providers/ServerAnswer.h"
#include "providers/oauth/BearerToken.h"

#include <QSet>
#include <QUrl>

#include <pugixml.hpp>

using namespace Qt::Literals::StringLiterals;

namespace {

// A feed that keeps pointing at pages it has given already would be read
// for ever.
constexpr int kMaxPages = 10000;

QString Text(const pugi::xml_node &node)
{
    // Gives the text of the node's first text child; a missing node or one without text gives
    // empty text.
    return QString::fromUtf8(node.child_value());
}

QString NextLink(const pugi::xml_node &root)
{
    // Only the first link whose rel is "next" counts. An empty result ends the page loops.
    for (const pugi::xml_node &link : root.children("link"))
        if (std::string_view(link.attribute("rel").value()) == "next")
            return QString::fromUtf8(link.attribute("href").value());
    return {};
}

TGDataText TextElement(const pugi::xml_node &entry, const char *name)
{
    // With no such element, Present stays false. Any attribute sets HasAttributes, which stops a
    // blank title from counting as empty.
    TGDataText text;
    const pugi::xml_node node = entry.child(name);
    if (!node)
        return text;
    text.Present = true;
    text.Text = Text(node);
    text.HasAttributes = static_cast<bool>(node.first_attribute());
    return text;
}

TGDataContact ContactOf(const pugi::xml_node &entry)
{
    TGDataContact contact;
    contact.Title = TextElement(entry, "title");
    // An address is primary only when its attribute is exactly "true". A phone without rel gets
    // the kind None; a rel outside the table gets Unknown.
    contact.Nickname = TextElement(entry, "gContact:nickname");
    for (const pugi::xml_node &email : entry.children("gd:email"))
        contact.Emails.append({QString::fromUtf8(email.attribute("address").value()),
                               std::string_view(email.attribute("primary").value()) == "true"});
    for (const pugi::xml_node &phone : entry.children("gd:phoneNumber")) {
        const pugi::xml_attribute rel = phone.attribute("rel");
        contact.Phones.append(
            {rel ? PhoneKindFromRel(QString::fromUtf8(rel.value())) : TGDataPhoneKind::None, Text(phone)});
    }
    // A missing organisation or name element yields empty text rather than an error.
    contact.TagOrganization = Text(entry.child("gd:organization").child("gd:orgName"));
    for (const pugi::xml_node &membership : entry.children("gContact:groupMembershipInfo"))
        contact.GroupMemberships.append(QString::fromUtf8(membership.attribute("href").value()));
    return contact;
}

// The account is a path segment of the feed's address.
QString AccountInPath(const QString &account)
{
    // '@' is left as it is while '/' and spaces are encoded, so "a b@c" becomes "a%20b@c" and the
    // account stays a single path segment.
    return QString::fromLatin1(QUrl::toPercentEncoding(account, "@"));
}

// The access token goes with every page: a next link to another server
// would hand it over.
void RequireSameServer(const QString &next, const QString &feedUrl)
{
    // A relative next link has no scheme and no host, so it fails this check and throws.
    const QUrl link(next);
    const QUrl feed(feedUrl);
    // Scheme and host are compared ignoring case. A missing port counts as 443 for "https" and 80
    // otherwise, so a next link without a port matches a feed address that names port 443 over
    // https.
    if (link.scheme().compare(feed.scheme(), Qt::CaseInsensitive) != 0 ||
        link.host().compare(feed.host(), Qt::CaseInsensitive) != 0 ||
        link.port(link.scheme() == "https"_L1 ? 443 : 80) != feed.port(feed.scheme() == "https"_L1 ? 443 : 80))
        throw Exception(Pagora::tr("The Google contacts feed points to another server: %1").arg(link.host()));
}

// An answer that parses but has no root element is also rejected, so an empty answer fails here.
bool Parse(pugi::xml_document &document, const QByteArray &answer)
{
    // A blank title is kept as it is written (see TGDataText).
    return static_cast<bool>(document.load_buffer(answer.constData(), static_cast<size_t>(answer.size()),
                                                  pugi::parse_default | pugi::parse_ws_pcdata_single)) &&
           document.document_element();
}

} // namespace

TGoogleContact::TGoogleContact(const QString &feedUrl, const THttpProxy &proxy, const QString &account,
                               const QString &accessToken)
    : TGoogleContactsReader(account, accessToken, proxy), fFeedUrl(feedUrl)
{
}

// The title line is searched only in the first 64 KiB. For an answer of "<html>", "<head>",
// "<TITLE>Forbidden</TITLE>" on three lines, the message is "Forbidden". If that line quotes to
// nothing, the quoted whole answer stays as the message; if both are empty, the fixed text is
// used.
QString TGoogleContact::ErrorMessageOf(const QByteArray &answer)
{
    // An answer of any size ends up in a message box: only its text is
    // quoted, and only its start.
    QString message = TServerAnswer::Quote(answer);
    // Only the spellings "html" and "HTML" make the answer count as a page.
    if (answer.contains("html") || answer.contains("HTML")) {
        QString line = QString::fromUtf8(answer.left(64 * 1024)).split(u'\n').value(2);
        line.remove("<TITLE>"_L1, Qt::CaseInsensitive);
        line.remove("</TITLE>"_L1, Qt::CaseInsensitive);
        line = TServerAnswer::Quote(line.toUtf8());
        if (!line.isEmpty())
            message = line;
    }
    if (message.isEmpty())
        message = Pagora::tr("The Google contacts feed gave an empty answer.");
    return message;
}

QList<TGDataGroup> TGoogleContact::ParseGroups(const QByteArray &answer, QString &next)
{
    pugi::xml_document document;
    if (!Parse(document, answer))
        throw Exception(ErrorMessageOf(answer));
    const pugi::xml_node root = document.document_element();
    bool counted = false;
    // The total is only checked for being a number. An XML answer without it, such as an error
    // document, throws with the answer's own message.
    QString::fromUtf8(root.child_value("openSearch:totalResults")).trimmed().toLongLong(&counted);
    if (!counted)
        throw Exception(ErrorMessageOf(answer));
    QList<TGDataGroup> groups;
    for (const pugi::xml_node &entry : root.children("entry"))
        groups.append({Text(entry.child("id")), Text(entry.child("title"))});
    next = NextLink(root);
    return groups;
}

QList<TGDataContact> TGoogleContact::ParseContacts(const QByteArray &answer, QString &next)
{
    pugi::xml_document document;
    // Unlike groups, a contacts page needs no total: any XML root is accepted, and its entries are
    // read.
    if (!Parse(document, answer))
        throw Exception(
            Pagora::tr("The Google contacts feed gave an answer that is not XML: %1").arg(ErrorMessageOf(answer)));
    const pugi::xml_node root = document.document_element();
    QList<TGDataContact> contacts;
    for (const pugi::xml_node &entry : root.children("entry"))
        contacts.append(ContactOf(entry));
    next = NextLink(root);
    return contacts;
}

QByteArray TGoogleContact::Fetch(const QString &url)
{
    // Each call builds its own client with the reader's proxy.
    THttpClient http(fProxy);
    try {
        // Exceptions other than EOAuthHttpError pass through unchanged.
        return http.Get(url, {"GData-Version: 3.0", TBearerToken::AuthorizationHeader(fAccessToken)});
    } catch (const EOAuthHttpError &e) {
        // The feed's errors are pages; their title says what went wrong.
        throw Exception(ErrorMessageOf(e.Body().isEmpty() ? e.Message().toUtf8() : e.Body()));
    }
}

QList<TGDataGroup> TGoogleContact::ReadGroups()
{
    QList<TGDataGroup> groups;
    // Without a token or a feed address, no request is sent.
    if (fAccessToken.isEmpty() || fFeedUrl.isEmpty())
        return groups;
    QString url = u"%1/m8/feeds/groups/%2/full"_s.arg(fFeedUrl, AccountInPath(fAccount));
    QSet<QString> seen;
    while (!url.isEmpty()) {
        // The check runs before each fetch, so at most kMaxPages pages are read, and a link back
        // to an earlier page ends with an error instead of looping.
        if (seen.contains(url) || seen.size() >= kMaxPages)
            throw Exception(Pagora::tr("The Google contacts feed keeps giving pages it has given already."));
        seen.insert(url);
        QString next;
        // Pages collect in a local list, so a throw on a later page discards the earlier pages
        // too.
        groups.append(ParseGroups(Fetch(url), next));
        if (!next.isEmpty())
            RequireSameServer(next, fFeedUrl);
        url = next;
        // Cancellation is checked only when another page follows, so a read whose last page has
        // arrived is still returned.
        if (!url.isEmpty() && TCancellation::Requested())
            throw Exception(Pagora::tr("The operation was cancelled."));
    }
    return groups;
}

QList<TGDataContact> TGoogleContact::ReadContacts(const QString &groupTitle, const QString &groupId)
{
    QList<TGDataContact> contacts;
    if (fAccessToken.isEmpty() || fFeedUrl.isEmpty())
        return contacts;
    QString url = u"%1/m8/feeds/contacts/%2/full"_s.arg(fFeedUrl, AccountInPath(fAccount));
    // The group id is encoded completely, including ':' and '/', because it sits inside a query
    // value.
    if (!groupTitle.isEmpty())
        url += u"?group="_s + QString::fromLatin1(QUrl::toPercentEncoding(groupId));
    QSet<QString> seen;
    while (!url.isEmpty()) {
        if (seen.contains(url) || seen.size() >= kMaxPages)
            throw Exception(Pagora::tr("The Google contacts feed keeps giving pages it has given already."));
        seen.insert(url);
        QString next;
        contacts.append(ParseContacts(Fetch(url), next));
        if (!next.isEmpty())
            RequireSameServer(next, fFeedUrl);
        url = next;
        if (!url.isEmpty() && TCancellation::Requested())
            throw Exception(Pagora::tr("The operation was cancelled."));
    }
    return contacts;
}
