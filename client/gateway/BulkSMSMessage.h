#pragma once

#include "gateway/AbstractSMSMessage.h"

#include <QString>

// All recipients of one SMS in a single <BulkSMS> request.
class TBulkSMSMessage : public TAbstractSMSMessage
{
public:
    // The shared values and the recipients; the single request's name,
    // number and autoJournal are not read.
    explicit TBulkSMSMessage(const TSMSRequestOrder &order);

    const TSMSRecipients &Recipients() const { return FRecipients; }

    QString BodyText() const override;
    bool AutoJournal() const override { return true; }
    QString Recipient() const override { return SMSGateway(); }

    // "<Recipients>\r\n<R><P>..</P><N>..</N></R>\r\n...</Recipients>"
    virtual QString GetRecipientsBlock() const;

private:
    TSMSRecipients FRecipients;
};
