#include "providers/MailConnection.h"

#include "gateway/AbstractSMSMessage.h"

bool IMailConnection::SendEMail(const TAbstractSMSMessage &mailSMSMessage)
{
    // Every provider sends a request as the plain mail it reads as, so a
    // request and a service mail with the same texts travel the same way.
    return SendEmail(mailSMSMessage.Subject(), mailSMSMessage.BodyText(), mailSMSMessage.Recipient());
}
