#pragma once

#include "gateway/AbstractSMSMessage.h"

#include <QList>
#include <QString>

#include <utility>

// (phone number, display name) of each distinct recipient, in the order the
// recipient parser found them.
using TSMSRecipients = QList<std::pair<QString, QString>>;

// All recipients of one SMS in a single <BulkSMS> request.
class TBulkSMSMessage : public TAbstractSMSMessage
{
public:
    TBulkSMSMessage(const QString &subjectOfOriginalMessage, const QString &text,
                    const QString &SMSGateway, qint32 id, qint32 mailsCount, bool isDelevery,
                    const TSMSRecipients &recipients, const QString &guid,
                    const QDateTime &sendDate, bool putOnHold);

    const TSMSRecipients &Recipients() const { return FRecipients; }

    QString BodyText() const override;
    bool AutoJournal() const override { return true; }
    QString Recipient() const override { return SMSGateway(); }

    // "<Recipients>\r\n<R><P>..</P><N>..</N></R>\r\n...</Recipients>"
    virtual QString GetRecipientsBlock() const;

private:
    TSMSRecipients FRecipients;
};
