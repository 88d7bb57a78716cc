#include "providers/MailConnection.h"

bool IMailConnection::SendEMail(const TOutgoingMail &request)
{
    // Every provider sends a request as the plain mail it reads as, so a
    // request and a service mail with the same texts travel the same way.
    return SendEmail(request.Subject, request.Body, request.Recipient);
}
