/*
 * Writes a scheduled-SMS command: the enum's numeric value as Command (sscRelease as "3"), the new
 * time through SendDateText ("0" when invalid), and the GUID text exactly as given.
 */
#include "gateway/ScheduledSmsCommand.h"

#include "gateway/AbstractSMSMessage.h"

using namespace Qt::Literals::StringLiterals;

QString TScheduledSmsCommand::ToXmlString() const
{
    return u"<ScheduledSmsCommand>\r\n<Command>"_s + QString::number(static_cast<int>(fCommand)) +
           u"</Command>\r\n<NewSendDate>"_s + TAbstractSMSMessage::SendDateText(fNewSendDate) +
           u"</NewSendDate>\r\n<GuidList>"_s + fGUIDs + u"</GuidList>\r\n</ScheduledSmsCommand>"_s;
}
