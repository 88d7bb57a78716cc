#pragma once

#include "gateway/AbstractSMSMessage.h"

// A request for one recipient: an <SMS> body. One SMS to n distinct numbers
// becomes n of these.
class TMailSMSMessage : public TAbstractSMSMessage
{
public:
    // The shared values, the recipient's name and number and autoJournal.
    explicit TMailSMSMessage(const TSMSRequestOrder &order);

    const QString &RecipientName() const { return FRecipientName; }
    const QString &PhoneNumber() const { return FPhoneNumber; }

    QString BodyText() const override;
    bool AutoJournal() const override { return FAutoJournal; }
    // The gateway address; with the AddNameToEmail setting, preceded by the
    // recipient's name (or number) in double quotes.
    QString Recipient() const override;

private:
    QString FRecipientName;
    QString FPhoneNumber; // already cleaned and converted by the dial plan
    bool FAutoJournal = false;
    std::optional<bool> FAddNameToEmail;
};
