#include "providers/MailConnection.h"

#include "gateway/AbstractSMSMessage.h"
#include "settings/ApplicationSettings.h"

using namespace Qt::Literals::StringLiterals;

bool IMailConnection::SendEMail(const TAbstractSMSMessage &mailSMSMessage)
{
    // Every provider sends a request as the plain mail it reads as, so a
    // request and a service mail with the same texts travel the same way.
    return SendEmail(mailSMSMessage.Subject(), mailSMSMessage.BodyText(),
                     mailSMSMessage.Recipient());
}

QString MailConnectionName(int connectionType)
{
    switch (connectionType) {
    case TApplicationSettings::ConnectionGroupWise:
        return u"GroupWise"_s;
    case TApplicationSettings::ConnectionGmail:
        return u"GMail"_s;
    case TApplicationSettings::ConnectionSMTP:
        return u"SMTP"_s;
    case TApplicationSettings::ConnectionExchange:
        return u"Exchange"_s;
    default:
        return {};
    }
}
