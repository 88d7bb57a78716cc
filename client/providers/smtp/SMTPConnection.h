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
// Nothing is raised: Connected tells whether the latest log-in succeeded, and
// a failed send returns false.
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

    // Why the latest log-in or send failed (libcurl's words); not for the user.
    QString LastError() const { return fSMTP.LastError(); }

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
