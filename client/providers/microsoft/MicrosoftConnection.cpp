/*
 * Connects to Microsoft 365 through Graph. The settings supply the login, the stored refresh
 * token, the proxy and the endpoints. EnsureToken and ObtainToken keep a current access token, and
 * Graph() hands each TGraphClient a callback for it so a refused token can be renewed during a
 * request. Sending posts one JSON message to /me/sendMail. The address books are the default
 * contacts folder, the user's other contact folders and the organisation's directory, read page by
 * page and sorted by display name. A one-time notice about directory entries without numbers waits
 * in fNotice until TakeNotice collects it.
 */
#include "providers/microsoft/MicrosoftConnection.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "providers/Cancellation.h"
#include "providers/RunClearingConnected.h"
#include "providers/microsoft/GraphClient.h"
#include "providers/microsoft/GraphContacts.h"
#include "providers/microsoft/MicrosoftOAuth.h"
#include "providers/smtp/MimeMessage.h"
#include "settings/ApplicationSettings.h"
#include "settings/SettingsBatch.h"

#include <QCollator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// A token counts as expired this many seconds before its stated lifetime ends, so it is not sent
// just as it runs out.
constexpr qint32 kExpiryMarginSeconds = 10;
// The header Graph's advanced query mode needs; ReadBook sends it only with a directory search.
const QByteArray kEventual = QByteArrayLiteral("ConsistencyLevel: eventual");
const QString kDefaultFolder = QStringLiteral("/me/contacts");

// Percent-encodes every character except the unreserved ones, so spaces, & and = in a filter or an
// id stay inside their query parameter or path segment.
QString Encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

void SortByName(QList<TContact> &contacts)
{
    // Collates display names without regard to case; the stable sort keeps the read order among
    // equal names.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(contacts.begin(), contacts.end(), [&collator](const TContact &a, const TContact &b) {
        return collator.compare(a.DisplayName, b.DisplayName) < 0;
    });
}

QString ContactsQuery(const QString &filter)
{
    // Example: an empty filter gives "?$select=<fields>&$top=100" with no $filter.
    QString query = u"?$select="_s + TGraphContacts::ContactFields() + u"&$top=100"_s;
    if (!filter.isEmpty())
        query += u"&$filter="_s + Encoded(filter);
    return query;
}

} // namespace

TMicrosoftConnection::TMicrosoftConnection() : TMicrosoftConnection([] { return QDateTime::currentDateTimeUtc(); }) {}

// The clock can be passed in so that token expiry can be tested; Sleep starts as a wait that a
// cancel cuts short.
TMicrosoftConnection::TMicrosoftConnection(TClock clock)
    : Sleep(TCancellation::SleepUnlessCancelled), fClock(std::move(clock))
{
}

TMicrosoftConnection::~TMicrosoftConnection() = default;

void TMicrosoftConnection::Free()
{
    CloseSession();
}

void TMicrosoftConnection::CloseSession()
{
    // Only the flag drops; the access token and the time it was obtained stay, so a later Connect
    // can reuse a token that has not expired.
    fConnected = false;
}

TProviderCode TMicrosoftConnection::ConnectionType() const
{
    return TProviderCode::Microsoft365;
}

QString TMicrosoftConnection::ConnectionName() const
{
    return u"Microsoft 365"_s;
}

QString TMicrosoftConnection::ContactsBookName()
{
    return u"Contacts"_s;
}

QString TMicrosoftConnection::DirectoryBookName()
{
    return u"Directory"_s;
}

QString TMicrosoftConnection::SignInMessage()
{
    return Pagora::tr("Please sign in to Microsoft 365 via the Settings window.");
}

QString TMicrosoftConnection::NoLoginMessage()
{
    return Pagora::tr("No Microsoft 365 login. Please check settings.");
}

QString TMicrosoftConnection::AuthorizationErrorMessage()
{
    return Pagora::tr("Microsoft 365 authorization error.");
}

QString TMicrosoftConnection::DirectoryWithoutNumbersMessage()
{
    return Pagora::tr("The organisation's directory came without phone numbers. Numbers from the directory need the "
                      "permission User.Read.All: an administrator grants it to the application for the whole "
                      "organisation (admin consent) and then sets on this computer:") +
           u"\r\npagora-cli config set --machine MicrosoftDirectoryScope User.Read.All"_s;
}

// ---------------------------------------------------------------- token

void TMicrosoftConnection::LoadSettings()
{
    fLogin = TApplicationSettings::ReadText(TSettingKey::MicrosoftLogin).trimmed();
    fRefreshToken = TApplicationSettings::ReadText(TSettingKey::MicrosoftRefreshToken);
    fProxy = THttpProxy::FromSettings();
    fEndpoints = TMicrosoftEndpoints::FromSettings();
    // Lets EnsureToken know whether it must load the settings itself because no Connect has done
    // so yet.
    fSettingsLoaded = true;
}

void TMicrosoftConnection::Connect()
{
    // The settings are read again on each Connect so changes made in the Settings window take
    // effect, and the flag is cleared first so a throw leaves the connection closed.
    LoadSettings();
    fConnected = false;
    EnsureToken();
    // The token is checked where it will be used. A portal's page in Graph's
    // place is no answer.
    TGraphClient graph = Graph();
    // An answer that is not JSON parses to an empty object, so it fails the id check just as an
    // answer without an id does.
    const QJsonObject me = QJsonDocument::fromJson(graph.Get(u"/me?$select=id"_s)).object();
    if (me.value("id"_L1).toString().isEmpty())
        throw Exception(Pagora::tr("Microsoft 365 gave an answer that Pagora cannot read."));
    fConnected = true;
}

bool TMicrosoftConnection::TokenExpired() const
{
    // Example: with a lifetime of 3600 s the token counts as expired from 3590 s after it was
    // obtained; with no time of obtaining it counts as expired.
    return !fObtained.isValid() || fObtained.secsTo(fClock()) >= fLifetime - kExpiryMarginSeconds;
}

void TMicrosoftConnection::EnsureToken()
{
    if (!fSettingsLoaded)
        LoadSettings();
    // The checks run in this order, so a missing refresh token asks for sign-in before a missing
    // login or registration is reported.
    if (fRefreshToken.isEmpty())
        throw Exception(SignInMessage());
    if (fLogin.isEmpty())
        throw Exception(NoLoginMessage());
    if (!fEndpoints.HasRegistration())
        throw Exception(TMicrosoftEndpoints::MissingRegistrationMessage());
    if (fAccessToken.isEmpty() || TokenExpired())
        ObtainToken();
}

void TMicrosoftConnection::ObtainToken()
{
    // Cleared first, so a failed refresh leaves no stale token and the next call tries again.
    fAccessToken.clear();
    TMicrosoftTokens tokens;
    try {
        tokens = TMicrosoftOAuth(fEndpoints, fProxy).Refresh(fRefreshToken);
    } catch (const EOAuthHttpError &error) {
        fConnected = false;
        throw Exception(TMicrosoftOAuth::ErrorText(error.Body()) + u"\r\n"_s + SignInMessage());
    } catch (const Exception &error) {
        fConnected = false;
        throw Exception(error.Message() + u"\r\n"_s + AuthorizationErrorMessage());
    }
    fAccessToken = tokens.AccessToken;
    fLifetime = tokens.ExpiresIn;
    fObtained = fClock();
    // The service may hand out a new refresh token with each use; the one
    // stored must stay the newest, or the next start signs in again.
    if (!tokens.RefreshToken.isEmpty() && tokens.RefreshToken != fRefreshToken) {
        fRefreshToken = tokens.RefreshToken;
        TSettingsBatch batch;
        batch.SetText(TSettingKey::MicrosoftRefreshToken, fRefreshToken);
        batch.Commit();
    }
}

// TGraphClient calls this with renew true after a 401, which forces a refresh even while the
// current token still looks valid.
QString TMicrosoftConnection::Token(bool renew)
{
    if (renew || fAccessToken.isEmpty() || TokenExpired())
        ObtainToken();
    return fAccessToken;
}

TGraphClient TMicrosoftConnection::Graph()
{
    // The callback holds this connection, so the client must not outlive it. The connection's
    // Sleep goes along, so retry waits can be cancelled and shortened in tests.
    TGraphClient graph(fEndpoints.GraphUrl, fProxy, [this](bool renew) { return Token(renew); });
    graph.Sleep = Sleep;
    return graph;
}

template <class F> auto TMicrosoftConnection::WithGraph(F &&operation)
{
    // The token is ensured before the operation, so sign-in errors come out before any Graph
    // client is built.
    EnsureToken();
    return RunClearingConnected(fConnected, [&] {
        TGraphClient graph = Graph();
        return operation(graph);
    });
}

// ---------------------------------------------------------------- sending

QByteArray TMicrosoftConnection::SendMailJson(const QString &subject, const QString &text, const QString &recipient)
{
    const QString address = TMimeMessage::BareAddress(recipient);
    // A recipient with no usable address gives an empty body, which SendEmail turns into false
    // without making any request.
    if (address.isEmpty())
        return {};
    QString name;
    const qsizetype open = recipient.lastIndexOf(u'<');
    // A name is taken only from the text before the last '<'. Example: "Sales Desk" <desk@host>
    // gives Sales Desk, while a bare <desk@host> gives no name.
    if (open > 0) {
        name = TMimeMessage::SanitizeHeaderText(recipient.left(open)).trimmed();
        if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
            name = name.mid(1, name.size() - 2);
    }

    // The lines as the SMTP provider's body has them.
    QString body;
    for (const QString &line : TMimeMessage::BodyLines(text))
        body += line + u"\r\n"_s;

    QJsonObject emailAddress{{u"address"_s, TMimeMessage::SanitizeHeaderText(address)}};
    if (!name.isEmpty())
        emailAddress.insert(u"name"_s, name);
    const QJsonObject message{
        {u"subject"_s, TMimeMessage::SanitizeHeaderText(subject)},
        {u"body"_s, QJsonObject{{u"contentType"_s, u"Text"_s}, {u"content"_s, body}}},
        {u"toRecipients"_s, QJsonArray{QJsonObject{{u"emailAddress"_s, emailAddress}}}},
    };
    // Because saveToSentItems is false, the sent mail is not saved to the user's Sent Items.
    return QJsonDocument(QJsonObject{{u"message"_s, message}, {u"saveToSentItems"_s, false}})
        .toJson(QJsonDocument::Compact);
}

bool TMicrosoftConnection::SendEmail(const QString &subject, const QString &text, const QString &recipient)
{
    // The message is built before the token is ensured, so a bad recipient needs no sign-in; a
    // failure at Graph throws instead of returning false.
    const QByteArray json = SendMailJson(subject, text, recipient);
    if (json.isEmpty())
        return false;
    EnsureToken();
    Graph().PostJsonAccepted(u"/me/sendMail"_s, json);
    return true;
}

// ---------------------------------------------------------------- books

QList<std::pair<QString, QString>> TMicrosoftConnection::ContactFolders(TGraphClient &graph)
{
    // Example: folders Work, Contacts and Work give the default Contacts followed by the first
    // Work only.
    QList<std::pair<QString, QString>> folders{{ContactsBookName(), kDefaultFolder}};
    QStringList names{ContactsBookName(), DirectoryBookName()};
    for (const QJsonObject &folder : graph.GetAllPages(u"/me/contactFolders?$select=id,displayName&$top=100"_s)) {
        const QString name = folder.value("displayName"_L1).toString();
        const QString id = folder.value("id"_L1).toString();
        // Book names are keys: the fixed names and the first folder of a
        // name win.
        if (name.isEmpty() || id.isEmpty() || names.contains(name))
            continue;
        names.append(name);
        folders.append({name, u"/me/contactFolders/"_s + Encoded(id) + u"/contacts"_s});
    }
    return folders;
}

QList<TAddressBook> TMicrosoftConnection::GetAddressBookList()
{
    return WithGraph([this](TGraphClient &graph) {
        QList<TAddressBook> books;
        for (const auto &[name, path] : ContactFolders(graph))
            books.append({name, 1});
        // The second value is 1 for each contact folder and 2 for the directory.
        books.append({DirectoryBookName(), 2});
        return books;
    });
}

QList<TContact> TMicrosoftConnection::ReadBook(TGraphClient &graph, const QString &name, const QString &filter)
{
    QList<TContact> contacts;
    if (name == DirectoryBookName()) {
        // The directory is read 999 users per page, the contact folders 100 contacts per page.
        QString path = u"/users?$select="_s + TGraphContacts::UserFields() + u"&$top=999"_s;
        THttpClient::THeaders headers;
        if (!filter.isEmpty()) {
            // Searching the directory needs the advanced query mode.
            path += u"&$count=true&$search="_s + Encoded(TGraphContacts::SearchTerm(u"displayName"_s, filter));
            headers.append(kEventual);
        }
        for (const QJsonObject &user : graph.GetAllPages(path, headers))
            contacts.append(TGraphContacts::FromUser(user));
        // Without User.Read.All Graph leaves every number out, silently.
        if (!fDirectoryNoticeGiven && fEndpoints.DirectoryScope != "User.Read.All"_L1 && !contacts.isEmpty() &&
            std::all_of(contacts.cbegin(), contacts.cend(), [](const TContact &c) { return c.IsEmptyContact(); })) {
            // Given once per connection, and only when the configured scope is not User.Read.All
            // and every user read came back as an empty contact.
            fDirectoryNoticeGiven = true;
            fNotice = DirectoryWithoutNumbersMessage();
        }
        return contacts;
    }
    // The default folder needs no look-up; the others are found by name.
    QString folder = name == ContactsBookName() ? kDefaultFolder : QString();
    // Any other name is matched against the folder list; an unknown name returns an empty list
    // instead of throwing.
    if (folder.isEmpty())
        for (const auto &[bookName, path] : ContactFolders(graph))
            if (bookName == name)
                folder = path;
    if (folder.isEmpty())
        return contacts;
    // The filter matches the start of the display name; the text is quoted as an OData string and
    // then percent-encoded by ContactsQuery.
    const QString condition =
        filter.isEmpty() ? QString() : u"startswith(displayName,%1)"_s.arg(TGraphContacts::ODataString(filter));
    for (const QJsonObject &contact : graph.GetAllPages(folder + ContactsQuery(condition)))
        contacts.append(TGraphContacts::FromContact(contact));
    return contacts;
}

QList<TContact> TMicrosoftConnection::GetContactsFromAddressBook(const QString &addressBookName)
{
    return WithGraph([&](TGraphClient &graph) {
        // The whole book, unfiltered, sorted by display name.
        QList<TContact> contacts = ReadBook(graph, addressBookName, {});
        SortByName(contacts);
        return contacts;
    });
}

QList<TContact> TMicrosoftConnection::SearchInAddressBooks(const QString &searchPattern,
                                                           const QStringList &AddressBooks)
{
    // A blank pattern returns nothing without making a request; the trimmed pattern is what gets
    // searched.
    if (searchPattern.trimmed().isEmpty())
        return {};
    return WithGraph([&](TGraphClient &graph) {
        QList<TContact> contacts;
        // Books are read in the given order and empty contacts are dropped, then all results are
        // sorted together; a book name that matches nothing adds nothing.
        for (const QString &book : AddressBooks)
            for (const TContact &contact : ReadBook(graph, book, searchPattern.trimmed()))
                if (!contact.IsEmptyContact())
                    contacts.append(contact);
        SortByName(contacts);
        return contacts;
    });
}

QString TMicrosoftConnection::TakeNotice()
{
    // Returns the notice and clears it, so each notice is handed out once.
    return std::exchange(fNotice, QString());
}

bool TMicrosoftConnection::SearchInAddressBooksByEMail(QList<TAddressBookContact> &contacts, const QString &email)
{
    const QString address = email.trimmed();
    if (address.isEmpty())
        return false;
    return WithGraph([&](TGraphClient &graph) {
        bool found = false;
        // found turns true for any matching entry, even one without phone numbers, but only
        // entries that have numbers are added.
        const auto add = [&](const QString &book, const TContact &contact) {
            found = true;
            const TPhoneNumbers numbers = contact.GetPhoneNumbers();
            if (!numbers.isEmpty())
                contacts.append(TAddressBookContact(book, numbers));
        };
        const QString anyAddress = u"emailAddresses/any(a:a/address eq %1)"_s.arg(TGraphContacts::ODataString(address));
        // Every contact folder is searched, then the directory; the server's filter result is
        // checked again locally with ContactHasAddress.
        for (const auto &[book, path] : ContactFolders(graph))
            for (const QJsonObject &contact : graph.GetAllPages(path + ContactsQuery(anyAddress)))
                if (TGraphContacts::ContactHasAddress(contact, address))
                    add(book, TGraphContacts::FromContact(contact));
        // The directory is matched on mail only, compared after trimming and without regard to
        // case.
        const QString path = u"/users?$select="_s + TGraphContacts::UserFields() + u"&$filter="_s +
                             Encoded(u"mail eq "_s + TGraphContacts::ODataString(address));
        for (const QJsonObject &user : graph.GetAllPages(path))
            if (user.value("mail"_L1).toString().trimmed().compare(address, Qt::CaseInsensitive) == 0)
                add(DirectoryBookName(), TGraphContacts::FromUser(user));
        return found;
    });
}

QList<TFieldDefinition> TMicrosoftConnection::GetFieldDefinitions(const TAddressBook &)
{
    // Graph books offer no field definitions, so the list is empty.
    return {};
}
