#pragma once

#include "providers/MailConnection.h"
#include "providers/smtp/SMTPSession.h"

#include <QString>

#include <atomic>

// The plain SMTP provider: it only sends, and has no address books. Every
// operation reads the settings as they are stored at that moment, except that
// the mails of one send (between BeginSending and EndSending) share the
// settings read for the first and one SMTP session. Connect is a log-in test
// (log in, then QUIT); a mail outside a send goes on a session of its own.
// Connected tells whether the latest log-in succeeded. A send that found no
// log-in returns false (FailureReason says why); a mail the server refused
// after the log-in raises Exception with the server's answer.
class TSMTPConnection : public IMailConnection
{
public:
    TSMTPConnection() = default;
    ~TSMTPConnection() override;

    void Free() override;
    void Connect() override;
    void CloseSession() override;
    bool Connected() const override { return fConnected; }
    QString FailureReason() override;
    TProviderCode ConnectionType() const override;
    QString ConnectionName() const override;

    bool SendEmail(const QString &subject, const QString &text, const QString &recipient) override;
    void BeginSending() override;
    void EndSending() override;
    bool LogsInWithEverySend() const override { return true; }
    void Prepare() override;

    // One line for the user when a log-in with the stored settings goes over
    // the network in clear text (no implicit TLS, credentials set, and the
    // server offered no STARTTLS when this process last talked to it); empty
    // otherwise or while that is not known.
    static QString ClearTextLogInWarning();

    // Why the latest log-in or send failed (libcurl's words); not for the user.
    QString LastError() const { return fSMTP.LastError(); }
    // Whether the latest log-in failed because the server refused the
    // credentials themselves.
    bool LogInRefused() const { return fSMTP.LogInRefused(); }

private:
    // Reads the SMTP and proxy settings into the fields and the session.
    void ReadSettings();

    // Written by the connect thread, read by the window after it completed.
    std::atomic<bool> fConnected = false;
    TSMTPSession fSMTP;
    QString fLogin;
    QString fSender; // the bare sender address; empty: the login
    QString fPassword;
    QString fDomain;
    QString fPort;
    QString fProxyDomain;
    QString fProxyPort;
    QString fProxyLogin;
    QString fProxyPassword;
    bool fUseProxy = false;
    bool fUseSSL = false;
    bool fSending = false;      // between BeginSending and EndSending
    bool fSettingsRead = false; // for the send under way
};
