#pragma once

#include <QDateTime>
#include <QString>

#include <utility>

// One row of the local history of sent SMS requests.
class TDBSms
{
public:
    TDBSms() = default;
    TDBSms(qint64 id, QString text, QString recipients, QDateTime dateTime, bool withDelivery,
           QString guid)
        : fId(id), fText(std::move(text)), fRecipients(std::move(recipients)),
          fDateTime(std::move(dateTime)), fWithDeliveryReport(withDelivery), fGUID(std::move(guid))
    {
    }

    qint64 Id() const { return fId; }
    const QString &Text() const { return fText; }
    // The recipients text as typed in the composition window (entries separated by ";").
    const QString &Recipients() const { return fRecipients; }
    // Moment of saving as the local wall clock (carrying that moment's UTC
    // offset); invalid when the stored stamp is unreadable.
    const QDateTime &DateTime() const { return fDateTime; }
    bool WithDeliveryReport() const { return fWithDeliveryReport; }
    // Braced upper-case GUID; empty for rows saved before GUIDs existed.
    const QString &GUID() const { return fGUID; }

private:
    qint64 fId = 0;
    QString fText;
    QString fRecipients;
    QDateTime fDateTime;
    bool fWithDeliveryReport = false;
    QString fGUID;
};

Q_DECLARE_TYPEINFO(TDBSms, Q_RELOCATABLE_TYPE);
