/*
 * Writes a journal request: the id list and the GUID list, each as one comma-text line.
 */
#include "gateway/Journal.h"

#include "gateway/CommaText.h"

using namespace Qt::Literals::StringLiterals;

QString TJournal::ToXmlString() const
{
    return u"<Journal>\r\n<Id>"_s + CommaText(fIdList) + u"</Id>\r\n<Guid>"_s + CommaText(fGUIDList) +
           u"</Guid>\r\n</Journal>"_s;
}
