#pragma once

#include "recipients/ResolveAddressString.h"

#include <QDate>
#include <QList>
#include <QString>

// The checks a service request passes before it goes, shared by the windows
// and the command line. Each returns the message to show, empty when the
// input is fine.
namespace ServiceRequestChecks {

// The gateway address the request goes to, as stored, in `gateway`.
QString Gateway(QString &gateway);
// The period of a discussion thread ("from" may equal "to").
QString Period(const QDate &from, const QDate &to);
// The GUID text of a command on scheduled SMS. It goes to the gateway as
// typed, so it must hold no markup that would end its element early.
QString GuidText(const QString &text);
// The numbers of a discussion thread as typed (dial plan applied): the
// distinct numbers with their names in `numbers`; a name of `groups` stands
// for the group's members.
QString ThreadNumbers(const QString &text, QList<TRecipientAddress> &numbers,
                      const TRecipientGroups &groups = TRecipientGroups());

} // namespace ServiceRequestChecks
