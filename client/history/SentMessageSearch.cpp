#include "history/SentMessageSearch.h"

#include "recipients/PhoneNumberKey.h"
#include "store/DBSms.h"

namespace {

// Digits with the punctuation people write numbers with; a letter makes it text.
bool WrittenAsNumber(const QString &text)
{
    bool digit = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (!QStringView(u" +-/().").contains(c))
            return false;
    }
    return digit;
}

} // namespace

TSentMessageSearch::TSentMessageSearch(const QString &text) : fText(text.trimmed())
{
    if (WrittenAsNumber(fText))
        fNumberKey = ItemToPhoneNumber(fText);
}

QString TSentMessageSearch::NumberKeys(const QString &recipients)
{
    QString keys;
    for (const QStringView entry : QStringView(recipients).tokenize(u';')) {
        const QString key = ItemToPhoneNumber(entry.toString());
        if (!key.isEmpty())
            keys += u'|' + key + u'|';
    }
    return keys;
}

bool TSentMessageSearch::Matches(const TDBSms &row) const
{
    if (IsEmpty())
        return true;
    return Matches(row, fNumberKey.isEmpty() ? QString() : NumberKeys(row.Recipients()));
}

bool TSentMessageSearch::Matches(const TDBSms &row, QStringView numberKeys) const
{
    // Compared in place, without folded copies: on a long history the first
    // keystroke would otherwise pay for copying every text.
    if (IsEmpty() || row.Text().contains(fText, Qt::CaseInsensitive) ||
        row.Recipients().contains(fText, Qt::CaseInsensitive))
        return true;
    return !fNumberKey.isEmpty() && numberKeys.contains(fNumberKey);
}
