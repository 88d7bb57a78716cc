/*
 * Turns the add-in's argument list into a TCommandLine. A table pairing option names with member
 * pointers handles the dash options, and sms: links are parsed separately. Verbatim records which
 * source last set Phone and Text, and the two text accessors use it to decide whether underscores
 * become blanks.
 */
#include "app/CommandLine.h"

#include <QUrl>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

QString UnderscoresToBlanks(QString value)
{
    return value.replace(u'_', u' ');
}

bool IsSmsLink(const QString &argument)
{
    return argument.startsWith("sms:"_L1, Qt::CaseInsensitive);
}

// sms:+4917112345,+4917154321?body=Hello%20world
void ParseSmsLink(const QString &link, TCommandLine &result)
{
    // mid(4) drops "sms:". With no '?', indexOf gives -1 and left(-1) keeps the whole rest as
    // numbers: "sms:+49171,+49172?body=Hi%20there" gives Phone "+49171; +49172" and Text "Hi
    // there".
    const QString rest = link.mid(4);
    const qsizetype query = rest.indexOf(u'?');
    const QString numbers = QUrl::fromPercentEncoding(rest.left(query).toUtf8());
    QStringList recipients;
    for (const QString &number : numbers.split(u',', Qt::SkipEmptyParts))
        if (const QString trimmed = number.trimmed(); !trimmed.isEmpty())
            recipients << trimmed;
    result.Phone = recipients.join("; "_L1);
    // Text is cleared so a link without a body replaces an earlier -t; among several body keys the
    // last one wins.
    result.Text.clear();
    if (query >= 0) {
        const QUrlQuery fields(rest.mid(query + 1));
        for (const auto &[key, value] : fields.queryItems(QUrl::FullyDecoded))
            if (key.compare("body"_L1, Qt::CaseInsensitive) == 0)
                result.Text = value;
    }
    result.Verbatim = true;
}

} // namespace

TCommandLine TCommandLine::Parse(const QStringList &arguments)
{
    TCommandLine result;
    const std::pair<QLatin1StringView, QString TCommandLine::*> options[] = {
        {"-ph"_L1, &TCommandLine::Phone},     {"-t"_L1, &TCommandLine::Text},    {"-re"_L1, &TCommandLine::ReplyEmail},
        {"-rn"_L1, &TCommandLine::ReplyName}, {"-s"_L1, &TCommandLine::Subject},
    };

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (IsSmsLink(arguments[i])) {
            ParseSmsLink(arguments[i], result);
            continue;
        }
        for (const auto &[name, field] : options) {
            if (arguments[i].compare(name, Qt::CaseInsensitive) != 0)
                continue;
            ++i;
            // The next argument is taken as the value even when it looks like another option, and
            // the loop's own increment then skips past it.
            result.*field = i < arguments.size() ? arguments[i] : QString();
            // A Phone or Text from a dash option clears Verbatim, so whichever source came last
            // decides the underscore handling for both fields.
            if (field == &TCommandLine::Phone || field == &TCommandLine::Text)
                result.Verbatim = false;
            break;
        }
    }
    return result;
}

QString TCommandLine::RecipientsText() const
{
    return Verbatim ? Phone : UnderscoresToBlanks(Phone);
}

QString TCommandLine::MessageText() const
{
    return Verbatim ? Text : UnderscoresToBlanks(Text);
}
