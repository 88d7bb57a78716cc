/*
 * Serves Google mail and contacts: it keeps an OAuth access token, sends mail over SMTP with that
 * token, and reads contact groups as address books. EnsureToken is the gate for every operation.
 * It reads the settings once, gets a new token through TGMailConnectThread when there is none or
 * the current one is about to expire, and counts the connection as made only after an SMTP login
 * with the new token succeeds. Sending builds a MIME message and passes it to the kept session
 * fSMTP. Contact operations go through WithContacts, which makes a fresh reader with the current
 * token on each call. Searches sort names with one collator and find the matching run by binary
 * search.
 */
#include "providers/gmail/GMailConnection.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "providers/RunClearingConnected.h"
#include "providers/ServerAnswer.h"
#include "providers/google/GoogleContactsReader.h"
#include "providers/google/GoogleOAuth.h"
#include "providers/smtp/MimeMessage.h"
#include "providers/smtp/SMTPSession.h"
#include "settings/ApplicationSettings.h"

#include <QCollator>
#include <QLocale>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace {

// Lifetime in seconds assumed when the token answer's expiry is not a whole number.
constexpr qint32 kDefaultLifetime = 3600;
// The token counts as expired this many seconds before its lifetime ends; a 3600 s token is
// renewed from 3590 s on.
constexpr qint32 kExpiryMarginSeconds = 10;
// Used when the mail server setting names no port.
const auto kDefaultSmtpPort = u"465"_s;

QCollator NameCollator()
{
    // Uses the default locale with letter case ignored; SortedByName and FindPrefixRun both get
    // their collator here, so the binary search sees names in the same order they were sorted in.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// The contacts in display-name order (locale, letter case ignored); equal
// names keep their order.
QList<TGDataContact> SortedByName(const QList<TGDataContact> &contacts, QStringList *names = nullptr)
{
    const QCollator collator = NameCollator();
    // Indices are sorted instead of contacts, so each display name is computed once and the
    // optional names list can follow the same order; stable_sort keeps equal names in their input
    // order.
    QList<qsizetype> order(contacts.size());
    std::iota(order.begin(), order.end(), 0);
    QStringList displayNames;
    displayNames.reserve(contacts.size());
    for (const TGDataContact &contact : contacts)
        displayNames.append(contact.ContactName());
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return collator.compare(displayNames.at(a), displayNames.at(b)) < 0;
    });
    QList<TGDataContact> sorted;
    sorted.reserve(contacts.size());
    for (const qsizetype index : order) {
        sorted.append(contacts.at(index));
        // When given, names receives the display names aligned with the returned contacts, as
        // FindPrefixRun needs them.
        if (names != nullptr)
            names->append(displayNames.at(index));
    }
    return sorted;
}

} // namespace

// ---------------------------------------------------------------- token step

TGMailConnectThread::TGMailConnectThread(const TGoogleEndpoints &endpoints, const QString &login,
                                         const QString &refreshToken, const THttpProxy &proxy)
    : fEndpoints(endpoints), fLogin(login), fRefreshToken(refreshToken), fProxy(proxy)
{
}

qint32 TGMailConnectThread::LifetimeOf(const QString &expiresIn)
{
    // " 3599 " gives 3599 after trimming; an empty or non-numeric text gives kDefaultLifetime.
    bool ok = false;
    const qint32 seconds = expiresIn.trimmed().toInt(&ok);
    return ok ? seconds : kDefaultLifetime;
}

void TGMailConnectThread::Execute()
{
    // The results are reset first, so a failed run never reports an earlier token or message.
    fConnected = false;
    fErrorMessage.clear();
    // Without a refresh token no request is made, and the caller gets the sign-in hint.
    if (fRefreshToken.isEmpty()) {
        fErrorMessage = TGMailConnection::SignInMessage();
        return;
    }
    try {
        TOAuth oauth(fEndpoints, fProxy);
        oauth.Refresh_token = fRefreshToken;
        fAccessToken = oauth.RefreshToken();
        fExpiresIn = LifetimeOf(oauth.Expires_in());
        fConnected = true;
    } catch (const EOAuthHttpError &error) {
        TServerAnswer::Log("Google token", error.Status(), error.ContentType(), error.Body());
        fErrorMessage = TServerAnswer::Quote(error.Body()) + u"\r\n"_s + TGMailConnection::SignInMessage();
    } catch (const Exception &error) {
        fErrorMessage = error.Message() + u"\r\n"_s + TGMailConnection::AuthorizationErrorMessage();
    } catch (const std::exception &error) {
        fErrorMessage =
            QString::fromLocal8Bit(error.what()) + u"\r\n"_s + TGMailConnection::AuthorizationErrorMessage();
    }
}

// ---------------------------------------------------------------- connection

TGMailConnection::TGMailConnection() : TGMailConnection([] { return QDateTime::currentDateTimeUtc(); }) {}

// The clock is used only for the token's age: EnsureToken stores its time at each refresh and
// TokenExpired reads it. The message date in SendEmail uses the system time.
TGMailConnection::TGMailConnection(TClock clock) : fClock(std::move(clock)) {}

TGMailConnection::~TGMailConnection() = default;

void TGMailConnection::Free()
{
    CloseSession();
}

void TGMailConnection::CloseSession()
{
    // Only the SMTP session and the flag are cleared; the token, refresh time and loaded settings
    // stay, so the next operation gets a new token with the same settings unless Connect rereads
    // them.
    fSMTP.Close();
    fConnected = false;
}

TProviderCode TGMailConnection::ConnectionType() const
{
    return TProviderCode::Gmail;
}

QString TGMailConnection::ConnectionName() const
{
    return u"GMail"_s;
}

QString TGMailConnection::SignInMessage()
{
    return Pagora::tr("Please sign in to Google Services via the Settings window.");
}

QString TGMailConnection::NoLoginMessage()
{
    return Pagora::tr("No GMail login. Please check settings.");
}

QString TGMailConnection::AuthorizationErrorMessage()
{
    return Pagora::tr("GMail authorization error.");
}

QString TGMailConnection::SmtpAuthorizationErrorMessage()
{
    return Pagora::tr("GMail SMTP authorization error.");
}

QString TGMailConnection::AddressBookName()
{
    return Pagora::tr("GMail address book");
}

void TGMailConnection::LoadSettings()
{
    fLogin = TApplicationSettings::GetGmailLogin();
    fRefreshToken = TApplicationSettings::GetGmailRefreshToken();
    fProxy = THttpProxy::FromSettings();
    fEndpoints = TGoogleEndpoints::FromSettings();
    // EnsureToken loads the settings only while this flag is false, while Connect reloads them
    // every time.
    fSettingsLoaded = true;
}

void TGMailConnection::Connect()
{
    // If the connection is up and the token fresh, EnsureToken returns at once, so reloaded
    // settings take effect only with the next token.
    LoadSettings();
    EnsureToken();
}

qint64 TGMailConnection::RoundHalfToEven(double seconds)
{
    // Ties go to the even whole number: 2.5 gives 2, 3.5 gives 4, 2.6 gives 3, and -0.5 gives 0
    // because its floor, -1, is odd.
    const double floor = std::floor(seconds);
    const double fraction = seconds - floor;
    auto whole = static_cast<qint64>(floor);
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0))
        ++whole;
    return whole;
}

bool TGMailConnection::TokenExpired() const
{
    // The token's age in seconds by the clock, rounded; with a 3600 s lifetime, 3589.5 s rounds to
    // 3590, which reaches 3600 - 10, so the token counts as expired.
    const double elapsed = static_cast<double>(fPreviousRefreshTime.msecsTo(fClock())) / 1000.0;
    return RoundHalfToEven(elapsed) >= static_cast<qint64>(fAccessTokenRefreshTimeout) - kExpiryMarginSeconds;
}

void TGMailConnection::MailServer(QString &host, QString &port)
{
    // An empty or blank setting falls back to the setting's default.
    QString server = TApplicationSettings::ReadText(TSettingKey::GoogleMailServer).trimmed();
    if (server.isEmpty())
        server = TSettingKeys::Info(TSettingKey::GoogleMailServer).Default;
    host = server;
    port = kDefaultSmtpPort;
    // The text is split at the last colon unless a ']' follows it. So "mail.example.com:587" gives
    // port 587, and "[::1]:25" gives host "::1" with port 25, while "[::1]" keeps port 465. A
    // colon at index 0 is not taken as a separator.
    const qsizetype colon = server.lastIndexOf(u':');
    // "[v6]" alone has its colons inside the brackets.
    if (colon > 0 && server.indexOf(u']', colon) < 0) {
        host = server.left(colon);
        port = server.mid(colon + 1).trimmed();
    }
    // The brackets around an IPv6 literal are removed from the host.
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
}

void TGMailConnection::EnsureToken()
{
    // Settings are read on first use. The refresh token is checked before the login, and a missing
    // one of either throws before any request.
    if (!fSettingsLoaded)
        LoadSettings();
    if (fRefreshToken.isEmpty())
        throw Exception(SignInMessage());
    if (fLogin.isEmpty())
        throw Exception(NoLoginMessage());
    // An expired token drops the connection here, so the code below fetches a new one.
    if (fConnected && TokenExpired())
        fConnected = false;
    if (fConnected)
        return;

    // Not connected until the new token has passed its SMTP check.
    fConnected = false;
    TGMailConnectThread tokenStep(fEndpoints, fLogin, fRefreshToken, fProxy);
    // The token step runs on the calling thread, and its failure message, built by Execute, is
    // thrown as it is.
    tokenStep.Execute();
    if (!tokenStep.Connected())
        throw Exception(tokenStep.ErrorMessage());
    fAccessTokenRefreshTimeout = tokenStep.ExpiresIn();
    fAccessToken = tokenStep.AccessToken();
    // The refresh time is taken after the token arrives; if the SMTP check below throws,
    // fConnected stays false and the next call gets a new token again.
    fPreviousRefreshTime = fClock();

    TSMTPSessionSettings smtp;
    MailServer(smtp.Host, smtp.Port);
    smtp.UseSSL = true;
    smtp.Login = fLogin;
    smtp.BearerToken = fAccessToken;
    smtp.Proxy = {fProxy.Host, fProxy.Port, fProxy.Login, fProxy.Password};
    // The new token is tried with an SMTP login before the connection counts as made.
    TSMTPSession session(smtp);
    // A blocked port, TLS or a proxy are no password problem.
    if (!session.LogIn())
        throw Exception(session.LogInRefused() ? SmtpAuthorizationErrorMessage() : session.FailureReason());
    fConnected = true;
}

// ---------------------------------------------------------------- sending

QStringList TGMailConnection::SplitRecipients(const QString &recipient)
{
    QStringList pieces;
    QString piece;
    bool quoted = false;
    for (const QChar c : recipient) {
        if (c == u'"')
            quoted = !quoted;
        if (c == u',' && !quoted) {
            pieces.append(piece);
            piece.clear();
        } else {
            piece.append(c);
        }
    }
    pieces.append(piece);
    return pieces;
}

QStringList TGMailConnection::RecipientWalk(const QString &recipient)
{
    // Each piece is trimmed and reduced to its bare address. Once an address is accepted, a piece
    // without one is skipped; a piece without one that comes before any accepted address empties
    // the whole list. So pieces a, bad, b give a and b, while bad, a give none.
    QStringList addresses;
    for (const QString &piece : SplitRecipients(recipient)) {
        const QString address = TMimeMessage::BareAddress(piece.trimmed());
        if (!address.isEmpty())
            addresses.append(address);
        else if (addresses.isEmpty())
            return {}; // nothing accepted yet: the walk ends with false
    }
    return addresses;
}

bool TGMailConnection::SendEmail(const QString &subject, const QString &text, const QString &recipient)
{
    // This may throw when no token can be had; the address checks below only return false.
    EnsureToken();

    // The certificate-revocation steps of the original need the Windows
    // Internet settings; there is nothing to switch here.
    const QString sender = TMimeMessage::BareAddress(fLogin);
    const QStringList recipients = RecipientWalk(recipient);
    // With no usable recipient, or an envelope sender that TSMTPSession rejects, nothing is sent
    // and nothing is thrown.
    if (recipients.isEmpty() || !TSMTPSession::IsSafeEnvelopeAddress(sender))
        return false;

    TMimeMessage message;
    message.FromLogin = fLogin;
    message.FromAddressOnly = true;
    // The header keeps the recipient text as given, names included, while the envelope uses the
    // bare addresses.
    message.To = recipient;
    message.Subject = subject;
    message.Text = text;
    message.Date = QDateTime::currentDateTime();
    const qsizetype at = sender.lastIndexOf(u'@');
    message.MessageId = QUuid::createUuid().toString(QUuid::WithoutBraces) + u'@' +
                        (at >= 0 && at + 1 < sender.size() ? sender.mid(at + 1) : u"localhost"_s);

    // The SMTP settings are rebuilt for every mail, so fSMTP uses the current server setting and
    // the latest access token.
    TSMTPSessionSettings smtp;
    MailServer(smtp.Host, smtp.Port);
    smtp.UseSSL = true;
    smtp.Login = fLogin;
    smtp.BearerToken = fAccessToken;
    smtp.Proxy = {fProxy.Host, fProxy.Port, fProxy.Login, fProxy.Password};
    fSMTP.SetSettings(std::move(smtp));
    return fSMTP.Send(sender, recipients, message.Encode());
}

// ---------------------------------------------------------------- contacts

template <class F> auto TGMailConnection::WithContacts(F &&operation)
{
    // The token is ensured before RunClearingConnected runs, and each call builds a new reader
    // that carries the current access token.
    EnsureToken();
    return RunClearingConnected(fConnected, [&] {
        const std::unique_ptr<TGoogleContactsReader> reader =
            MakeGoogleContactsReader(GoogleContactsApiFromSettings(), fEndpoints, fProxy, fLogin, fAccessToken);
        return operation(*reader);
    });
}

QList<TAddressBook> TGMailConnection::GetAddressBookList()
{
    // Gives one book per group title, in the order GroupsNames returns them, each with the second
    // member 1.
    return WithContacts([](TGoogleContactsReader &reader) {
        reader.RetriveGroups();
        QList<TAddressBook> books;
        for (const QString &title : reader.GroupsNames())
            books.append(TAddressBook{title, 1});
        return books;
    });
}

QList<TContact> TGMailConnection::GetContactsFromAddressBook(const QString &addressBookName)
{
    return WithContacts([&](TGoogleContactsReader &reader) {
        // Groups are read first so GroupIdOf can tell whether the title names a group; an unknown
        // title returns an empty list without reading any contacts.
        reader.RetriveGroups();
        QList<TContact> contacts;
        if (reader.GroupIdOf(addressBookName).isEmpty())
            return contacts;
        reader.RetriveContacts(addressBookName);
        // The group's contacts come back in display-name order.
        for (const TGDataContact &contact : SortedByName(reader.GetContactsByGroup(addressBookName)))
            contacts.append(ToContact(contact));
        return contacts;
    });
}

std::pair<qsizetype, qsizetype> TGMailConnection::FindPrefixRun(const QStringList &sortedNames, const QString &pattern)
{
    // Both the pattern and each name are lowered by the default locale for the prefix test, while
    // the search direction uses the case-blind collator the names were sorted with.
    const QLocale locale;
    const QCollator collator = NameCollator();
    const QString lowerPattern = locale.toLower(pattern);
    const auto matches = [&](qsizetype index) {
        return locale.toLower(sortedNames.at(index)).startsWith(lowerPattern);
    };

    // Binary search for any name that begins with the pattern, which needs the matching names to
    // lie next to each other in the sorted list. An empty list skips the loop and gives {-1, 0},
    // and an empty pattern matches every name.
    qsizetype low = 0;
    qsizetype high = sortedNames.size() - 1;
    qsizetype found = -1;
    while (low <= high) {
        const qsizetype middle = low + (high - low) / 2;
        if (matches(middle)) {
            found = middle;
            break;
        }
        if (collator.compare(pattern, sortedNames.at(middle)) < 0)
            high = middle - 1;
        else
            low = middle + 1;
    }
    if (found < 0)
        return {-1, 0};
    // Widens from the hit to the whole run. For names Adam, Bea, Ben, Carl and pattern "be",
    // middle index 1 matches, first stays 1, and end moves past Ben to 3, giving {1, 2}.
    qsizetype first = found;
    while (first > 0 && matches(first - 1))
        --first;
    qsizetype end = found + 1;
    while (end < sortedNames.size() && matches(end))
        ++end;
    return {first, end - first};
}

QList<TContact> TGMailConnection::SearchInAddressBooks(const QString &searchPattern, const QStringList &AddressBooks)
{
    return WithContacts([&](TGoogleContactsReader &reader) {
        // The contacts of all named books are collected before sorting, so the result is one
        // name-ordered list across the books.
        reader.RetriveGroups();
        QList<TGDataContact> read;
        for (const QString &book : AddressBooks) {
            // A title that names no group is an empty book.
            if (reader.GroupIdOf(book).isEmpty())
                continue;
            // The reader keeps adding to Contacts(), so only the entries past the earlier size
            // belong to this book.
            const qsizetype before = reader.Contacts().size();
            reader.RetriveContacts(book);
            read.append(reader.Contacts().mid(before));
        }
        QStringList names;
        const QList<TGDataContact> sorted = SortedByName(read, &names);
        QList<TContact> contacts;
        // first is -1 when nothing matches, and the loop's i >= 0 test turns that into an empty
        // result.
        const auto [first, count] = FindPrefixRun(names, searchPattern);
        for (qsizetype i = first; i >= 0 && i < first + count; ++i) {
            TContact contact = ToContact(sorted.at(i));
            // Matches that convert to an empty contact are left out.
            if (!contact.IsEmptyContact())
                contacts.append(contact);
        }
        return contacts;
    });
}

bool TGMailConnection::SearchInAddressBooksByEMail(QList<TAddressBookContact> &contacts, const QString &email)
{
    return WithContacts([&](TGoogleContactsReader &reader) {
        reader.RetriveGroups();
        reader.RetriveContacts();
        bool found = false;
        for (const TGDataContact &contact : SortedByName(reader.Contacts())) {
            if (contact.FindEmail(email) == nullptr)
                continue;
            // A contact with the address counts as found even without phones, so true can come
            // back with nothing appended; contacts is only appended to and never cleared.
            found = true;
            if (contact.Phones.isEmpty())
                continue;
            TPhoneNumbers numbers;
            for (const TGDataPhone &phone : contact.Phones)
                numbers.append({phone.Label.isEmpty() ? PhoneKindLabel(phone.Rel) : phone.Label, phone.Text});
            // Each matching contact with phones adds one entry under the GMail address book name.
            contacts.append(TAddressBookContact(AddressBookName(), numbers));
        }
        return found;
    });
}

QList<TFieldDefinition> TGMailConnection::GetFieldDefinitions(const TAddressBook &)
{
    return {};
}

// ---------------------------------------------------------------- records

TContact TGMailConnection::ToContact(const TGDataContact &contact)
{
    TContact result;
    result.EMailAddress = contact.PrimaryEmail();
    result.DisplayName = contact.ContactName();
    result.Department = contact.TagOrganization;
    // Each phone fills the field of its kind, and a later phone of the same kind overwrites an
    // earlier one. A phone without a kind goes to HomePhone2, and other-fax, work mobile, work
    // pager and unknown phones are dropped.
    for (const TGDataPhone &phone : contact.Phones) {
        QString *field = nullptr;
        switch (phone.Rel) {
        case TGDataPhoneKind::None:
            field = &result.HomePhone2;
            break;
        case TGDataPhoneKind::Assistant:
            field = &result.AssistantPhone;
            break;
        case TGDataPhoneKind::Callback:
            field = &result.CallbackPhone;
            break;
        case TGDataPhoneKind::Car:
            field = &result.CarPhone;
            break;
        case TGDataPhoneKind::CompanyMain:
            field = &result.CompanyPhone;
            break;
        case TGDataPhoneKind::Fax:
            field = &result.Fax;
            break;
        case TGDataPhoneKind::Home:
            field = &result.HomePhone;
            break;
        case TGDataPhoneKind::HomeFax:
            field = &result.HomeFax;
            break;
        case TGDataPhoneKind::Isdn:
            field = &result.ISDN;
            break;
        case TGDataPhoneKind::Main:
            field = &result.OfficePhone2;
            break;
        case TGDataPhoneKind::Mobile:
            field = &result.MobilePhone;
            break;
        case TGDataPhoneKind::Other:
            field = &result.OtherPhone;
            break;
        case TGDataPhoneKind::Pager:
            field = &result.Pager;
            break;
        case TGDataPhoneKind::Radio:
            field = &result.RadioPhone;
            break;
        case TGDataPhoneKind::Telex:
            field = &result.Telex;
            break;
        case TGDataPhoneKind::TtyTdd:
            field = &result.TTYTDDPhone;
            break;
        case TGDataPhoneKind::Work:
            field = &result.OfficePhone;
            break;
        case TGDataPhoneKind::WorkFax:
            field = &result.OfficeFax;
            break;
        case TGDataPhoneKind::OtherFax:
        case TGDataPhoneKind::WorkMobile:
        case TGDataPhoneKind::WorkPager:
        case TGDataPhoneKind::Unknown:
            break;
        }
        if (field != nullptr)
            *field = phone.Text;
    }
    return result;
}

QString TGMailConnection::PhoneKindLabel(TGDataPhoneKind kind)
{
    switch (kind) {
    case TGDataPhoneKind::Assistant:
        return Pagora::tr("Assistant");
    case TGDataPhoneKind::Callback:
        return Pagora::tr("Callback");
    case TGDataPhoneKind::Car:
        return Pagora::tr("Car");
    case TGDataPhoneKind::CompanyMain:
        return Pagora::tr("Company main");
    case TGDataPhoneKind::Fax:
        return Pagora::tr("Fax");
    case TGDataPhoneKind::Home:
        return Pagora::tr("Home");
    case TGDataPhoneKind::HomeFax:
        return Pagora::tr("Home fax");
    case TGDataPhoneKind::Isdn:
        return Pagora::tr("ISDN");
    case TGDataPhoneKind::Main:
        return Pagora::tr("Main");
    case TGDataPhoneKind::Mobile:
        return Pagora::tr("Mobile");
    case TGDataPhoneKind::Other:
        return Pagora::tr("Other");
    case TGDataPhoneKind::OtherFax:
        return Pagora::tr("Other fax");
    case TGDataPhoneKind::Pager:
        return Pagora::tr("Pager");
    case TGDataPhoneKind::Radio:
        return Pagora::tr("Radio");
    case TGDataPhoneKind::Telex:
        return Pagora::tr("Telex");
    case TGDataPhoneKind::TtyTdd:
        return Pagora::tr("TTY/TDD");
    case TGDataPhoneKind::Work:
        return Pagora::tr("Work");
    case TGDataPhoneKind::WorkFax:
        return Pagora::tr("Work fax");
    case TGDataPhoneKind::WorkMobile:
        return Pagora::tr("Work mobile");
    case TGDataPhoneKind::WorkPager:
        return Pagora::tr("Work pager");
    case TGDataPhoneKind::None:
    case TGDataPhoneKind::Unknown:
        return {};
    }
    // Reached only for a value outside the listed kinds.
    return {};
}
