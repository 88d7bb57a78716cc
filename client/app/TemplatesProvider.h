#pragma once

#include <QString>

// A saved message: recipients as typed, the text and the three options.
// Load and Save return false with LastError() saying why.
class ITemplatesProvider
{
public:
    virtual ~ITemplatesProvider() = default;

    virtual bool Load(const QString &templateFileName) = 0;
    virtual bool Save(const QString &templateFileName) = 0;

    virtual QString Recipients() const = 0;
    virtual void SetRecipients(const QString &recipients) = 0;
    virtual QString Text() const = 0;
    virtual void SetText(const QString &text) = 0;
    virtual bool WithDeliveryReport() const = 0;
    virtual void SetWithDeliveryReport(bool withDeliveryReport) = 0;
    virtual QString LastError() const = 0;
    virtual bool AutoJournal() const = 0;
    virtual void SetAutoJournal(bool autoJournal) = 0;
    virtual bool BulkSMS() const = 0;
    virtual void SetBulkSMS(bool bulkSMS) = 0;
};

// Templates as XML files: the element Template (no declaration before it)
// with the children Recipients, Text, WithDeliveryReport, AutoJournal and
// BulkSMS, the flags written 1 or 0. Loading keeps a field whose element is
// missing and takes a flag as set only when its text is exactly 1. The text
// comes back with CR LF line breaks, as the message text hands it out.
class TXmlTemplatesProvider : public ITemplatesProvider
{
public:
    bool Load(const QString &templateFileName) override;
    bool Save(const QString &templateFileName) override;

    QString Recipients() const override { return fRecipients; }
    void SetRecipients(const QString &recipients) override { fRecipients = recipients; }
    QString Text() const override { return fText; }
    void SetText(const QString &text) override { fText = text; }
    bool WithDeliveryReport() const override { return fWithDeliveryReport; }
    void SetWithDeliveryReport(bool withDeliveryReport) override { fWithDeliveryReport = withDeliveryReport; }
    QString LastError() const override { return fLastError; }
    bool AutoJournal() const override { return FAutoJournal; }
    void SetAutoJournal(bool autoJournal) override { FAutoJournal = autoJournal; }
    bool BulkSMS() const override { return FBulkSMS; }
    void SetBulkSMS(bool bulkSMS) override { FBulkSMS = bulkSMS; }

private:
    QString fText;
    QString fRecipients;
    bool fWithDeliveryReport = false;
    QString fLastError;
    bool FAutoJournal = false;
    bool FBulkSMS = false;
};
