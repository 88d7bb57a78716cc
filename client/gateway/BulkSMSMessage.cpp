#include "gateway/BulkSMSMessage.h"

using namespace Qt::Literals::StringLiterals;

TBulkSMSMessage::TBulkSMSMessage(const QString &subjectOfOriginalMessage, const QString &text,
                                 const QString &SMSGateway, qint32 id, qint32 mailsCount,
                                 bool isDelevery, const TSMSRecipients &recipients,
                                 const QString &guid, const QDateTime &sendDate, bool putOnHold)
    : TAbstractSMSMessage(subjectOfOriginalMessage, text, SMSGateway, id, mailsCount, isDelevery,
                          guid, sendDate, putOnHold),
      FRecipients(recipients)
{
}

QString TBulkSMSMessage::GetRecipientsBlock() const
{
    QString block = u"\r\n"_s;
    for (const auto &[number, name] : FRecipients) {
        block += u"<R><P><"_s + GetSafeXMLString(number) + u"></P><N><"_s + GetSafeXMLString(name)
               + u"></N></R>\r\n"_s;
    }
    return u"<Recipients>"_s + block + u"</Recipients>"_s;
}

QString TBulkSMSMessage::BodyText() const
{
    return u"<BulkSMS>\r\n"_s + GetRecipientsBlock() + u"\r\n"_s + GetSmsXmlProperties()
         + u"</BulkSMS>"_s;
}
