#pragma once

#include "common/ProviderCode.h"
#include "providers/AddressBooks.h"
#include "providers/OutgoingMail.h"

#include <QString>

#include <memory>

// The one interface through which the client uses a mail provider: sending the
// gateway's requests; a provider with address books offers them through
// AddressBooks(). Held by std::shared_ptr (TMailConnectionPtr). Only the
// provider session calls it, always on its worker thread, so a connection is
// used by one thread at a time and holds no lock.
class IMailConnection
{
public:
    virtual ~IMailConnection() = default;

    // Ends the session and releases what the provider holds; the object stays
    // usable as an object until the last reference goes. Never throws.
    virtual void Free() = 0;
    // Establishes the session with the settings as stored now. Throws
    // Exception with a readable message when the provider cannot be used;
    // afterwards Connected() tells the result.
    virtual void Connect() = 0;
    virtual void CloseSession() = 0;
    virtual bool Connected() const = 0;
    virtual TProviderCode ConnectionType() const = 0;
    // Fixed, untranslated: "GroupWise", "GMail", "SMTP", "Exchange", "Microsoft 365".
    virtual QString ConnectionName() const = 0;

    // Sends one gateway request: SendEmail(Subject, Body, Recipient).
    virtual bool SendEMail(const TOutgoingMail &request);
    // Sends one plain-text mail; true when the provider accepted it.
    virtual bool SendEmail(const QString &subject, const QString &text, const QString &recipient) = 0;

    // The requests of one send follow between these two calls: a provider may
    // read its settings once and keep one session open for all of them. Every
    // request still gets its own answer; EndSending closes what was kept.
    virtual void BeginSending() {}
    virtual void EndSending() {}
    // True when every send logs in by itself, so that a connect before a send
    // would only test the log-in (pagora-cli skips it).
    virtual bool LogsInWithEverySend() const { return false; }
    // Loads what the first send needs (the network libraries), called on the
    // worker ahead of it while the caller still writes its history row.
    virtual void Prepare() {}
    // Why the latest Connect or send found no connection, in words for the
    // user (a refused log-in, an untrusted certificate, ...); empty when the
    // provider has nothing to add to its own messages.
    virtual QString FailureReason() { return {}; }

    // The provider's address books; null for a provider without any.
    virtual IAddressBooks *AddressBooks() { return nullptr; }

protected:
    IMailConnection() = default;
    IMailConnection(const IMailConnection &) = delete;
    IMailConnection &operator=(const IMailConnection &) = delete;
};

using TMailConnectionPtr = std::shared_ptr<IMailConnection>;
