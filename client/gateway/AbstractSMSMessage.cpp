#include "gateway/AbstractSMSMessage.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype MaxSubjectLength = 160;

QString Flag(bool value)
{
    return value ? u"1"_s : u"0"_s;
}

} // namespace

TAbstractSMSMessage::TAbstractSMSMessage(const TSMSRequestOrder &order)
    : FSubjectOfOriginalMessage(order.subjectOfOriginalMessage), FSMSGateway(order.SMSGateway), FText(order.text),
      FId(order.id), fSmsGUID(order.guid), FIsDelivery(order.isDelivery), FMailsCountInSms(order.mailsCount),
      fSendDate(order.sendDate), fPutOnHold(order.putOnHold)
{
}

TOutgoingMail TAbstractSMSMessage::OutgoingMail() const
{
    return {Subject(), BodyText(), Recipient()};
}

QString TAbstractSMSMessage::Subject() const
{
    if (!FSubjectOfOriginalMessage.isEmpty())
        return u"SMS: "_s + FSubjectOfOriginalMessage;

    QString subject = FText;
    subject.replace(u"\r\n"_s, u" "_s);
    if (subject.isEmpty())
        return u"<empty_sms>"_s;
    if (subject.size() > MaxSubjectLength) {
        // Never split a surrogate pair: half a character is no text at all.
        const bool splitsPair = subject.at(MaxSubjectLength - 1).isHighSurrogate();
        subject.truncate(splitsPair ? MaxSubjectLength - 1 : MaxSubjectLength);
    }
    return subject;
}

QString TAbstractSMSMessage::GetSafeXMLString(const QString &XMLString)
{
    // A "]]>" in the text would end the section and let the rest read as
    // markup (a second PhoneNumber, a forged Guid). Splitting it across two
    // sections keeps every character while an XML reader still yields the
    // exact text; nothing else is escaped, as the gateway reads the text raw.
    QString text = XMLString;
    text.replace(u"]]>"_s, u"]]]]><![CDATA[>"_s);
    return u"![CDATA["_s + text + u"]]"_s;
}

QString TAbstractSMSMessage::SendDateText(const QDateTime &sendDate)
{
    if (!sendDate.isValid())
        return u"0"_s;
    // A wire text: fixed form and a colon, never the user's locale.
    return sendDate.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s);
}

QString TAbstractSMSMessage::GetSmsXmlProperties() const
{
    // One line per tag, as the gateway reads them.
    // clang-format off
    return u"<Text><"_s + GetSafeXMLString(FText) + u"></Text>\r\n"_s
         + u"<Subject><"_s + GetSafeXMLString(Subject()) + u"></Subject>\r\n"_s
         + u"<IsDelivery>"_s + Flag(FIsDelivery) + u"</IsDelivery>\r\n"_s
         + u"<Id>"_s + QString::number(FId) + u"</Id>\r\n"_s
         + u"<Count>"_s + QString::number(FMailsCountInSms) + u"</Count>\r\n"_s
         + u"<AutoJournal>"_s + Flag(AutoJournal()) + u"</AutoJournal>\r\n"_s
         + u"<Guid>"_s + fSmsGUID + u"</Guid>\r\n"_s
         + u"<SendDate>"_s + SendDateText(fSendDate) + u"</SendDate>\r\n"_s
         + u"<OnHold>"_s + Flag(fPutOnHold) + u"</OnHold>\r\n"_s;
    // clang-format on
}
