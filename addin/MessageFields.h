#pragma once

#include "automation/AutomationValue.h"

#include <QString>

// What the add-in reads from a message of the host's object model.
struct TMessageContact
{
    QString EmailAddress;
    QString Name;
};

// The person to answer: the sender, or for a message the user sent (box type
// 2) its first recipient. Without a display name the name is the address.
TMessageContact GetMessageContact(const TAutomationValue &message);

// The first phone number in the message's subject (an optional plus sign and
// digits); empty when there is none.
QString GetMessagePhone(const TAutomationValue &message);

// Item 1 of the messages selected in the host, through the dispatch manager.
TAutomationValue SelectedMessage();
