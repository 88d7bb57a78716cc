#pragma once

#include "gateway/SMSRequestOrder.h"
#include "providers/OutgoingMail.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// What all gateway requests of one SMS share, and the common part of their
// tagged mail body. The mail texts are read by the gateway, a peer we do not
// control: they must stay byte for byte as written here and are never
// translated. Line breaks in the text are CR LF (callers normalise).
class TAbstractSMSMessage
{
public:
    // Takes the values every request carries; an invalid `sendDate` means
    // send at once ("0" on the wire).
    explicit TAbstractSMSMessage(const TSMSRequestOrder &order);
    virtual ~TAbstractSMSMessage() = default;

    TAbstractSMSMessage(const TAbstractSMSMessage &) = default;
    TAbstractSMSMessage &operator=(const TAbstractSMSMessage &) = default;

    const QString &SubjectOfOriginalMessage() const { return FSubjectOfOriginalMessage; }
    void SetSubjectOfOriginalMessage(const QString &value) { FSubjectOfOriginalMessage = value; }
    qint32 MailsCountInSms() const { return FMailsCountInSms; }
    void SetMailsCountInSms(qint32 value) { FMailsCountInSms = value; }
    qint32 Id() const { return FId; }
    void SetId(qint32 value) { FId = value; }
    const QString &SmsGUID() const { return fSmsGUID; }
    void SetSmsGUID(const QString &value) { fSmsGUID = value; }
    const QString &SMSGateway() const { return FSMSGateway; }
    void SetSMSGateway(const QString &value) { FSMSGateway = value; }
    bool IsDelivery() const { return FIsDelivery; }
    void SetIsDelivery(bool value) { FIsDelivery = value; }
    const QString &Text() const { return FText; }
    void SetText(const QString &value) { FText = value; }
    const QDateTime &SendDate() const { return fSendDate; }
    void SetSendDate(const QDateTime &value) { fSendDate = value; }
    bool PutOnHold() const { return fPutOnHold; }
    void SetPutOnHold(bool value) { fPutOnHold = value; }

    // The mail's subject: "SMS: <original subject>" for a reply, otherwise the
    // text with CR LF pairs as blanks, "<empty_sms>" when empty, at most 160
    // characters.
    virtual QString Subject() const;
    // The tagged mail body the gateway reads.
    virtual QString BodyText() const = 0;
    virtual bool AutoJournal() const = 0;
    // The mail's single To address.
    virtual QString Recipient() const = 0;
    // The mail a provider sends for this request: Subject(), BodyText(), Recipient().
    TOutgoingMail OutgoingMail() const;

    // "![CDATA[text]]": the tag templates put it between "<" and ">". Each
    // "]]>" in the text is split across two sections; the text is not
    // escaped further (the gateway reads it as it is).
    static QString GetSafeXMLString(const QString &XMLString);
    // "yyyy-mm-dd hh:nn" in local time, whatever the user's locale; "0" for
    // an invalid date-time (send at once).
    static QString SendDateText(const QDateTime &sendDate);

protected:
    // The nine property lines shared by both body kinds, each ending in CR LF.
    QString GetSmsXmlProperties() const;

private:
    QString FSubjectOfOriginalMessage;
    QString FSMSGateway;
    QString FText;
    qint32 FId = 0;
    QString fSmsGUID;
    bool FIsDelivery = false;
    qint32 FMailsCountInSms = 0;
    QDateTime fSendDate;
    bool fPutOnHold = false;
};
