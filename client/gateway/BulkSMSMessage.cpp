/*
 * Builds the <BulkSMS> body: a recipients block with one <R> line per number and name, then the
 * property lines shared with single requests, each part separated by CR LF.
 */
#include "gateway/BulkSMSMessage.h"

using namespace Qt::Literals::StringLiterals;

TBulkSMSMessage::TBulkSMSMessage(const TSMSRequestOrder &order)
    : TAbstractSMSMessage(order), FRecipients(order.recipients)
{
}

QString TBulkSMSMessage::GetRecipientsBlock() const
{
    QString block = u"\r\n"_s;
    // Number and name both go as CDATA. An empty list still gives "<Recipients>\r\n</Recipients>".
    for (const auto &[number, name] : FRecipients) {
        block += u"<R><P><"_s + GetSafeXMLString(number) + u"></P><N><"_s + GetSafeXMLString(name) + u"></N></R>\r\n"_s;
    }
    return u"<Recipients>"_s + block + u"</Recipients>"_s;
}

QString TBulkSMSMessage::BodyText() const
{
    return u"<BulkSMS>\r\n"_s + GetRecipientsBlock() + u"\r\n"_s + GetSmsXmlProperties() + u"</BulkSMS>"_s;
}
