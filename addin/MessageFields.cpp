/*
 * Reads fields of a host message through automation calls: the contact to answer, the first number
 * in the subject, and the selected message reached through the dispatch manager that Init stored.
 */
#include "MessageFields.h"

#include "AddinModule.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

TMessageContact GetMessageContact(const TAutomationValue &message)
{
    // The sent box: answer the person written to.
    constexpr qint64 kSentBox = 2;
    TAutomationValue address = message.Get(u"Sender"_s);
    // Recipients count from 1, so Item 1 is the first one.
    if (message.Get(u"BoxType"_s).ToInteger() == kSentBox)
        address = message.Get(u"Recipients"_s).Call(u"Item"_s, {1});
    TMessageContact contact{address.Get(u"EmailAddress"_s).ToText(), address.Get(u"DisplayName"_s).ToText()};
    if (contact.Name.isEmpty())
        contact.Name = contact.EmailAddress;
    return contact;
}

QString GetMessagePhone(const TAutomationValue &message)
{
    // ASCII digits only: a number is what the gateway can dial.
    static const QRegularExpression number(u"\\+?[0-9]+"_s);
    // "SMS from +49 170 123" gives "+49": the match stops at the first blank.
    return number.match(message.Get(u"Subject"_s).ToText()).captured();
}

TAutomationValue SelectedMessage()
{
    // Before Init or after DeInit the manager is empty, and the chained Get and Call start from
    // that empty value.
    return AddinModule::DispatchManager().Get(u"ClientState"_s).Get(u"SelectedMessages"_s).Call(u"Item"_s, {1});
}
