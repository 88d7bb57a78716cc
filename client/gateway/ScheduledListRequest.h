#pragma once

#include <QDate>
#include <QString>

// The request for the list of scheduled SMS created in a period; an invalid
// date is no bound ("0").
class TScheduledListRequest
{
public:
    TScheduledListRequest(const QDate &fromDate, const QDate &toDate) : fFromDate(fromDate), fToDate(toDate) {}

    static QString Subject() { return QStringLiteral("Scheduled SMS list request"); }
    QString ToXmlString() const;

private:
    QDate fFromDate;
    QDate fToDate;
};
