#pragma once

#include "recipients/ResolveAddressString.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

class IMailConnection;
class TDBConnection;

// One SMS as the user composed it, in the window or on the command line.
struct TSMSOrder
{
    QString recipients;   // the recipients text as typed
    QString text;         // CR LF line breaks
    bool bulk = false;
    bool deliveryReport = false;
    bool autoJournal = false;
    QDateTime sendDate;   // invalid: send at once
    bool putOnHold = false;
    QString replySubject; // subject of the message being answered, if any
};

// What sending needs once an order passed its checks.
struct TCheckedOrder
{
    QList<TRecipientAddress> numbers;  // distinct numbers in the order typed
};

// The history row of one send.
struct TSavedSMS
{
    qint64 id = -1;  // below 1: not saved
    QString guid;
};

// The sending of one SMS, shared by the composition window and pagora-cli:
// the checks with their messages, the history row, and one request per
// distinct number or one bulk request handed to the provider.
class TSMSSender
{
public:
    TSMSSender() = delete;

    // The checks before anything is written or sent, in their order: gateway
    // address, recipients (dial plan errors included), text. Returns the
    // warning to show, or an empty text when the order may be sent.
    static QString Check(const TSMSOrder &order, TCheckedOrder &checked);

    // Writes the history row; without a store the row is not saved.
    static TSavedSMS SaveHistory(TDBConnection *store, const TSMSOrder &order);

    // The question asked when the history row could not be written.
    static QString CannotSaveQuestion();
    // The error shown for every refused request.
    static QString RefusedMessage();

    // Called for every request the provider refused (or failed on), with the
    // number (empty for a bulk request) and the provider's error, if any.
    using TRefusedHandler = std::function<void(const QString &number, const QString &error)>;

    // Hands the requests to the connection: one bulk request, or one request
    // per number (the rest still go after a refusal). True when the last
    // request was accepted.
    static bool Send(IMailConnection &connection, const TSMSOrder &order, const TCheckedOrder &checked,
                     const TSavedSMS &saved, const TRefusedHandler &onRefused);
};
