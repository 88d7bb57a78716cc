#pragma once

#include "providers/MailConnection.h"
#include "providers/microsoft/MicrosoftEndpoints.h"
#include "providers/oauth/HttpClient.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class TGraphClient;

// The Microsoft 365 provider: Exchange Online through Microsoft Graph. Mails
// go out through "/me/sendMail" as plain text, not kept in Sent Items; the
// address books are the default contact folder ("Contacts"), its
// sub-folders, and the organisation's directory ("Directory"). Connect reads
// the settings, obtains an access token with the stored refresh token and
// checks it against Graph; later operations reuse it until 10 seconds before
// its lifetime ends, and one Graph refuses is renewed once. Errors of the
// address-book operations clear Connected and are raised again, as Gmail's.
class TMicrosoftConnection final : public IMailConnection, public IAddressBooks
{
public:
    // The time the token's age is measured with; injectable for tests.
    using TClock = std::function<QDateTime()>;

    TMicrosoftConnection();
    explicit TMicrosoftConnection(TClock clock);
    ~TMicrosoftConnection() override;

    // How a wait between throttled tries is spent; tests shorten it.
    std::function<void(int seconds)> Sleep;

    void Free() override;
    void Connect() override;
    void CloseSession() override;
    bool Connected() const override { return fConnected; }
    TProviderCode ConnectionType() const override;
    QString ConnectionName() const override;

    // Throws Exception with Graph's reason when the mail was refused; false
    // when the recipient has no address.
    bool SendEmail(const QString &subject, const QString &text, const QString &recipient) override;

    IAddressBooks *AddressBooks() override { return this; }
    // "Contacts" and the contact folders (BookType 1), then "Directory" (2).
    QList<TAddressBook> GetAddressBookList() override;
    // The book's people in display-name order; none for an unknown name.
    QList<TContact> GetContactsFromAddressBook(const QString &addressBookName) override;
    // The contacts whose display name begins with the pattern (the
    // directory: a word of it, as Graph searches), in display-name order,
    // without contacts that have no number.
    QList<TContact> SearchInAddressBooks(const QString &searchPattern, const QStringList &AddressBooks) override;
    // The directory's user with that "mail" and the contacts with that
    // address; one entry per hit with numbers.
    bool SearchInAddressBooksByEMail(QList<TAddressBookContact> &contacts, const QString &email) override;
    QList<TFieldDefinition> GetFieldDefinitions(const TAddressBook &book) override;
    // Once: that the directory came back without a single number because the
    // application may only read names and mail there.
    QString TakeNotice() override;

    // The body of "/me/sendMail": the subject as the SMTP provider writes
    // it, the text split at its line breaks and every line ended with CR LF,
    // one recipient (the bare address and its display name), saveToSentItems
    // false. Empty when the recipient has no address.
    static QByteArray SendMailJson(const QString &subject, const QString &text, const QString &recipient);

    // The fixed names of the two books that are not contact folders.
    static QString ContactsBookName();
    static QString DirectoryBookName();

    // The error texts, translated.
    static QString SignInMessage();
    static QString NoLoginMessage();
    static QString AuthorizationErrorMessage();
    static QString DirectoryWithoutNumbersMessage();

    const QString &AccessToken() const { return fAccessToken; }

private:
    void LoadSettings();
    // A fresh token; throws when there is none.
    void EnsureToken();
    void ObtainToken();
    bool TokenExpired() const;
    QString Token(bool renew);
    TGraphClient Graph();
    // Runs an address-book operation: token first; an error clears
    // Connected and is raised again with its message.
    template <class F> auto WithGraph(F &&operation);
    // The contact books (name, path of its contacts): "Contacts", then the
    // folders in the service's order.
    QList<std::pair<QString, QString>> ContactFolders(TGraphClient &graph);
    QList<TContact> ReadBook(TGraphClient &graph, const QString &name, const QString &filter);

    TClock fClock;
    TMicrosoftEndpoints fEndpoints;
    THttpProxy fProxy;
    QString fLogin;
    QString fRefreshToken;
    QString fAccessToken;
    qint32 fLifetime = 0;
    QDateTime fObtained;
    bool fSettingsLoaded = false;
    QString fNotice;
    bool fDirectoryNoticeGiven = false;
    // Written on the session's worker, read by the windows.
    std::atomic<bool> fConnected = false;
};
