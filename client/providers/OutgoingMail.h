#pragma once

#include <QString>

// One gateway request as the provider sends it: a plain-text mail. The
// gateway's request classes build it (TAbstractSMSMessage::OutgoingMail());
// a provider only carries it.
struct TOutgoingMail
{
    QString Subject;
    QString Body;
    QString Recipient; // the mail's single To address
};
