#pragma once

#include <QString>
#include <QStringList>

// The request for the gateway's journal of chosen SMS: their history row
// numbers and, in the same order, their GUIDs.
class TJournal
{
public:
    TJournal(QStringList idList, QStringList guidList) : fIdList(std::move(idList)), fGUIDList(std::move(guidList)) {}

    static QString Subject() { return QStringLiteral("Journal request"); }
    // "<Journal>\r\n<Id>ids</Id>\r\n<Guid>guids</Guid>\r\n</Journal>", each
    // list as comma text.
    QString ToXmlString() const;

    const QStringList &IdList() const { return fIdList; }
    const QStringList &GUIDList() const { return fGUIDList; }

private:
    QStringList fIdList;
    QStringList fGUIDList;
};
