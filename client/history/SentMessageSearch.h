#pragma once

#include <QString>
#include <QStringView>

class TDBSms;

// What the search field of the sent messages finds: rows whose text or
// recipients contain the search text, letter case ignored; and, when the
// search text is written as a phone number, rows with a recipient whose
// number key contains its key, so "+49 171 1234567" finds "0049171/1234567".
class TSentMessageSearch
{
public:
    explicit TSentMessageSearch(const QString &text);

    bool IsEmpty() const { return fText.isEmpty(); }
    // The number key of the search text; empty when it is no number.
    const QString &NumberKey() const { return fNumberKey; }

    bool Matches(const TDBSms &row) const;
    // With the row's number keys prepared (see below), for long lists.
    bool Matches(const TDBSms &row, QStringView numberKeys) const;

    // The number keys of every entry of a recipients text, each enclosed in
    // "|", so that a key never matches across two entries.
    static QString NumberKeys(const QString &recipients);

private:
    QString fText;
    QString fNumberKey;
};
