/*
 * Joins items into one comma-separated line, quoting only the items that would otherwise be
 * misread.
 */
#include "gateway/CommaText.h"

using namespace Qt::Literals::StringLiterals;

QString CommaText(const QStringList &items)
{
    QStringList written;
    written.reserve(items.size());
    for (const QString &item : items) {
        // For example, the item say "hi" holds a blank and quotes, so it is written as "say
        // ""hi""". An empty item stays empty and unquoted.
        const bool quoted = item.contains(u' ') || item.contains(u',') || item.contains(u'"');
        if (!quoted) {
            written.append(item);
            continue;
        }
        QString inner = item;
        inner.replace(u"\""_s, u"\"\""_s);
        written.append(u'"' + inner + u'"');
    }
    return written.join(u',');
}
