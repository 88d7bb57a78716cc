/*
 * Writes a discussion-thread request: the period bounds through WireDate, then one <I> line per
 * interlocutor, with number and name wrapped as CDATA by the shared SMS helper.
 */
#include "gateway/DiscussionThreadRequest.h"

#include "gateway/AbstractSMSMessage.h"
#include "gateway/ServiceRequestDates.h"

using namespace Qt::Literals::StringLiterals;

QString TDiscussionThreadRequest::ToXmlString() const
{
    QString interlocutors;
    // With no numbers the element is written empty, as "<Interlocutors></Interlocutors>". An
    // invalid date goes as "0".
    for (const TRecipientAddress &address : fPhoneNumbers) {
        interlocutors += u"<I><P><"_s + TAbstractSMSMessage::GetSafeXMLString(address.Number) + u"></P><N><"_s +
                         TAbstractSMSMessage::GetSafeXMLString(address.Name) + u"></N></I>\r\n"_s;
    }
    return u"<DiscussionThreadRequest>\r\n<FromDate>"_s + WireDate(fFromDate) + u"</FromDate>\r\n<ToDate>"_s +
           WireDate(fToDate) + u"</ToDate>\r\n<Interlocutors>"_s + interlocutors +
           u"</Interlocutors>\r\n</DiscussionThreadRequest>"_s;
}
