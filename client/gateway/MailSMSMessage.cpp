#include "gateway/MailSMSMessage.h"

#include "common/MailboxAddress.h"
#include "settings/ApplicationSettings.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The inside of the quoted display name. A quote or backslash in a name from
// an address book would otherwise end the quoted part early and let the rest
// of the name read as further addresses; control characters have no place in
// a header.
QString QuotedDisplayName(const QString &name)
{
    QString quoted;
    quoted.reserve(name.size());
    for (const QChar c : name) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\';
        if (c.category() == QChar::Other_Control)
            quoted += u' ';
        else
            quoted += c;
    }
    return quoted;
}

} // namespace

TMailSMSMessage::TMailSMSMessage(const TSMSRequestOrder &order)
    : TAbstractSMSMessage(order), FRecipientName(order.recipientName), FPhoneNumber(order.phoneNumber),
      FAutoJournal(order.autoJournal), FAddNameToEmail(order.addNameToEmail)
{
}

QString TMailSMSMessage::BodyText() const
{
    // clang-format off
    return u"<SMS>\r\n"_s
         + u"<PhoneNumber><"_s + GetSafeXMLString(FPhoneNumber) + u"></PhoneNumber>\r\n"_s
         + u"<NameRecipient><"_s + GetSafeXMLString(FRecipientName) + u"></NameRecipient>\r\n"_s
         + GetSmsXmlProperties() + u"</SMS>"_s;
    // clang-format on
}

QString TMailSMSMessage::Recipient() const
{
    if (!(FAddNameToEmail ? *FAddNameToEmail : TApplicationSettings::GetAddNameToEmail()))
        return SMSGateway();
    const QString &display = FRecipientName.isEmpty() ? FPhoneNumber : FRecipientName;
    // A gateway stored with a display name of its own would nest inside the
    // brackets; only its address goes there.
    return u"\""_s + QuotedDisplayName(display) + u"\" <"_s + AddressOnly(SMSGateway()) + u">"_s;
}
