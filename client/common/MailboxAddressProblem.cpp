/*
 * Explains why a text fails IsMailboxAddress. It tests the likely faults in order: empty, blanks
 * or control characters, the @ and the parts on each side of it, several @, and the domain. The
 * local part is blamed last, when everything else passes.
 */
#include "common/MailboxAddressProblem.h"

#include "common/MailboxAddress.h"
#include "common/Pagora.h"

using namespace Qt::Literals::StringLiterals;

QString MailboxAddressProblem(const QString &text)
{
    QString address = text.trimmed();
    if (const auto named = SplitNamedAddress(address))
        address = named->Address;
    if (IsMailboxAddress(address))
        return {};
    if (address.isEmpty())
        return Pagora::tr("it is empty");
    for (const QChar c : address) {
        if (c.isSpace() || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return Pagora::tr("it holds blanks or control characters");
    }
    const qsizetype at = address.lastIndexOf(u'@');
    if (at < 0)
        return Pagora::tr("the @ is missing");
    if (at == 0)
        return Pagora::tr("the part before @ is missing");
    if (at == address.size() - 1)
        return Pagora::tr("the part after @ is missing");
    // More than one @ is reported only when the address does not start with a quote, since a
    // quoted local part may hold an @.
    if (address.indexOf(u'@') != at && !address.startsWith(u'"'))
        return Pagora::tr("it holds more than one @");
    const QString domain = address.mid(at + 1);
    // The domain is judged alone by pairing it with the one-letter local part a, which always
    // passes.
    if (!IsMailboxAddress(u"a@"_s + domain))
        return Pagora::tr("the part after @ is not a domain such as example.com");
    return Pagora::tr("the part before @ holds characters an address cannot have");
}
