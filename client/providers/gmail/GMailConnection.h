#pragma once

#include "providers/MailConnection.h"
#include "providers/google/GDataCommon.h"
#include "providers/google/GoogleEndpoints.h"
#include "providers/oauth/HttpClient.h"
#include "providers/smtp/SMTPSession.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// The token step of the Gmail provider: one refresh of the access token with
// the stored refresh token. Named after the original's token thread, it runs
// on the thread that calls Execute (the provider session's worker, which is
// already off the user-interface thread), so nothing waits on a second thread.
class TGMailConnectThread
{
public:
    TGMailConnectThread(const TGoogleEndpoints &endpoints, const QString &login, const QString &refreshToken,
                        const THttpProxy &proxy);

    // Refreshes the token; never throws: the outcome is in the properties.
    void Execute();

    bool Connected() const { return fConnected; }
    const QString &ErrorMessage() const { return fErrorMessage; }
    const QString &AccessToken() const { return fAccessToken; }
    qint32 ExpiresIn() const { return fExpiresIn; }

    // The reported lifetime as a whole number of seconds; 3600 when it is
    // missing or not a number.
    static qint32 LifetimeOf(const QString &expiresIn);

private:
    TGoogleEndpoints fEndpoints;
    QString fLogin;
    QString fRefreshToken;
    THttpProxy fProxy;
    bool fConnected = false;
    QString fErrorMessage;
    qint32 fExpiresIn = 0;
    QString fAccessToken;
};

// The Gmail provider: mails go out over SMTP with implicit TLS to
// the GoogleMailServer (port 465 by default) with XOAUTH2 and an access token
// refreshed from the stored refresh token; the account's contact groups are
// the address books. Connect reads the settings and obtains and checks the
// first token; every later operation reuses it until 10 seconds before its
// reported lifetime ends, then obtains a new one first. Errors of the
// address-book operations clear Connected and are raised again; a failed
// send returns false.
class TGMailConnection final : public IMailConnection, public IAddressBooks
{
public:
    // The time the token's age is measured with; injectable for tests.
    using TClock = std::function<QDateTime()>;

    TGMailConnection();
    explicit TGMailConnection(TClock clock);
    ~TGMailConnection() override;

    void Free() override;
    void Connect() override;
    void CloseSession() override;
    bool Connected() const override { return fConnected; }
    TProviderCode ConnectionType() const override;
    QString ConnectionName() const override;

    bool SendEmail(const QString &subject, const QString &text, const QString &recipient) override;
    // The mails of one send share one SMTP session while the token lasts.
    void BeginSending() override { fSMTP.SetKeepConnection(true); }
    void EndSending() override { fSMTP.SetKeepConnection(false); }

    IAddressBooks *AddressBooks() override { return this; }
    // One book per contact group, BookType 1.
    QList<TAddressBook> GetAddressBookList() override;
    // The members of the group with that title in display-name order, empty
    // contacts included; none for an unknown title.
    QList<TContact> GetContactsFromAddressBook(const QString &addressBookName) override;
    // The contacts of the named groups whose display name begins with the
    // pattern (letter case ignored by the locale), in display-name order,
    // without empty contacts.
    QList<TContact> SearchInAddressBooks(const QString &searchPattern, const QStringList &AddressBooks) override;
    // Every contact with that address (ASCII case ignored) makes the result
    // true; one with numbers adds an entry of the "GMail address book".
    bool SearchInAddressBooksByEMail(QList<TAddressBookContact> &contacts, const QString &email) override;
    QList<TFieldDefinition> GetFieldDefinitions(const TAddressBook &book) override;

    // The program's record of a Google contact.
    static TContact ToContact(const TGDataContact &contact);
    // The fixed label of a phone kind in the e-mail search, translated.
    static QString PhoneKindLabel(TGDataPhoneKind kind);

    // The recipient text split at commas outside double quotes, in order,
    // each piece untouched.
    static QStringList SplitRecipients(const QString &recipient);
    // The envelope addresses of the RCPT TO walk: each piece trimmed and
    // reduced to its bare address; a piece without one sends nothing, and a
    // first piece without one ends the walk with nothing (the send fails).
    static QStringList RecipientWalk(const QString &recipient);

    // The index of the first of the run of elements that begin with
    // `pattern` in a list sorted by the locale ignoring case, and the run's
    // length; (-1, 0) when none does.
    static std::pair<qsizetype, qsizetype> FindPrefixRun(const QStringList &sortedNames, const QString &pattern);
    // Seconds as a whole number, halves to the even number.
    static qint64 RoundHalfToEven(double seconds);

    // The error texts, translated.
    static QString SignInMessage();
    static QString NoLoginMessage();
    static QString AuthorizationErrorMessage();
    static QString SmtpAuthorizationErrorMessage();
    static QString AddressBookName();
    // The SMTP host and port of the GoogleMailServer setting.
    static void MailServer(QString &host, QString &port);

    // The access token held now and when it was obtained (for tests).
    const QString &AccessToken() const { return fAccessToken; }
    qint32 AccessTokenLifetime() const { return fAccessTokenRefreshTimeout; }

private:
    void LoadSettings();
    // Makes sure of a fresh, checked token; throws when there is none.
    void EnsureToken();
    bool TokenExpired() const;
    // Runs an address-book operation: token first; an error clears
    // Connected and is raised again with its message.
    template <class F> auto WithContacts(F &&operation);

    TClock fClock;
    TGoogleEndpoints fEndpoints;
    QString fLogin;
    QString fRefreshToken;
    THttpProxy fProxy;
    QString fAccessToken;
    qint32 fAccessTokenRefreshTimeout = 0;
    QDateTime fPreviousRefreshTime;
    bool fSettingsLoaded = false;
    TSMTPSession fSMTP; // a new token ends its kept connection
    // Written on the session's worker, read by the windows.
    std::atomic<bool> fConnected = false;
};
