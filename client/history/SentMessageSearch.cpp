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

TSentMessageSearch::TSentMessageSearch(const QString &text) : fFolded(text.trimmed().toCaseFolded())
{
    if (WrittenAsNumber(fFolded))
        fNumberKey = ItemToPhoneNumber(fFolded);
}

QString TSentMessageSearch::FoldedText(const TDBSms &row)
{
    // A separator no one types keeps a match from spanning text and recipients.
    return row.Text().toCaseFolded() + QChar(0x1F) + row.Recipients().toCaseFolded();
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
    return Matches(FoldedText(row), fNumberKey.isEmpty() ? QString() : NumberKeys(row.Recipients()));
}

bool TSentMessageSearch::Matches(QStringView foldedText, QStringView numberKeys) const
{
    if (IsEmpty() || foldedText.contains(fFolded))
        return true;
    return !fNumberKey.isEmpty() && numberKeys.contains(fNumberKey);
}
