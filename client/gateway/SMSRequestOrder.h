#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

// (phone number, display name) of each distinct recipient, in the order the
// recipient parser found them.
using TSMSRecipients = QList<std::pair<QString, QString>>;

// The values one gateway request carries. The sender fills it once per SMS and
// only changes the recipient from one single request to the next; each kind of
// request takes what it uses and ignores the rest. Every member has an
// initialiser so that a designated initialiser may leave any of them out
// without a missing-initialiser warning.
struct TSMSRequestOrder
{
    // Every request.
    QString SMSGateway{};               // the gateway's mailbox
    QString subjectOfOriginalMessage{}; // of the mail being answered; empty if none
    QString text{};                     // CR LF line breaks
    qint32 id = 0;                      // the history row; below 1 when not saved
    QString guid{};                     // braced, shared by all requests of the SMS; may be empty
    qint32 mailsCount = 0;              // distinct recipient numbers of the SMS
    bool isDelivery = false;            // a delivery report is asked for
    QDateTime sendDate{};               // invalid: send at once
    bool putOnHold = false;

    // A single request (TMailSMSMessage).
    QString recipientName{}; // may be empty
    QString phoneNumber{};   // already cleaned and converted by the dial plan
    bool autoJournal = false;
    // The AddNameToEmail setting as the send read it once; unset: read when
    // the recipient is asked for.
    std::optional<bool> addNameToEmail{};

    // A bulk request (TBulkSMSMessage), which always asks for journals.
    TSMSRecipients recipients{};
};
