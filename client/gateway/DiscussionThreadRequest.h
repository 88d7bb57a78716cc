#pragma once

#include "recipients/ResolveAddressString.h"

#include <QDate>
#include <QList>
#include <QString>

// The request for the messages exchanged with some numbers in a period.
class TDiscussionThreadRequest
{
public:
    // `phoneNumbers`: the distinct numbers with their names, in the order typed.
    TDiscussionThreadRequest(const QDate &fromDate, const QDate &toDate, QList<TRecipientAddress> phoneNumbers)
        : fFromDate(fromDate), fToDate(toDate), fPhoneNumbers(std::move(phoneNumbers))
    {
    }

    static QString Subject() { return QStringLiteral("Discussion thread request"); }
    // The period as "yyyy-mm-dd" and one "<I>" line per number, number and
    // name as CDATA.
    QString ToXmlString() const;

private:
    QDate fFromDate;
    QDate fToDate;
    QList<TRecipientAddress> fPhoneNumbers;
};
