#pragma once

#include "app/SegmentCounter.h"
#include "recipients/ResolveAddressString.h"

#include <QList>
#include <QString>

// Entries that reach one handset: numbers after the dial plan with equal
// number keys ("+49 171 1234567" and "0049171/1234567"). The first entry is
// the one kept when the duplicates are removed.
struct TSameHandset
{
    QString Key;
    QList<TRecipientAddress> Entries;
};

// What a send is about to cost and where it goes, shown once before a batch
// goes out: numbers nobody can be reached at, handsets that would get the
// SMS twice, and segments times recipients. Shared by the window and
// "pagora-cli send --dry-run".
class TSendSummary
{
public:
    // `numbers`: the distinct numbers after the dial plan, as they would be
    // sent; `text` with CR LF line breaks.
    TSendSummary(const QList<TRecipientAddress> &numbers, const QString &text);

    // Numbers without a digit to dial once a leading "00" is gone.
    const QList<TRecipientAddress> &Unusable() const { return fUnusable; }
    const QList<TSameHandset> &SameHandsets() const { return fSameHandsets; }
    const TSegmentCount &Segments() const { return fSegments; }
    qsizetype Recipients() const { return fRecipients; }
    // Requests that would reach a handset already served.
    qsizetype Duplicates() const;
    qsizetype TotalSMS() const { return fSegments.Segments * fRecipients; }

    // A batch, or a number that cannot be used: ask before sending. A single
    // clean number goes without a question.
    bool NeedsConfirmation() const { return fRecipients > 1 || !fUnusable.isEmpty(); }

    // The summary in lines joined with "\r\n".
    QString Text() const;
    // Its lines about the same handsets (part of Text()); empty without any.
    QString DuplicateText() const;
    // The numbers as a recipients text, each entry as it was written.
    static QString RecipientsText(const QList<TRecipientAddress> &numbers);

    // The numbers with only the first entry of each handset.
    static QList<TRecipientAddress> WithoutSameHandsets(const QList<TRecipientAddress> &numbers);

private:
    QList<TRecipientAddress> fUnusable;
    QList<TSameHandset> fSameHandsets;
    TSegmentCount fSegments;
    qsizetype fRecipients = 0;
};
