#include "app/CommandLine.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString UnderscoresToBlanks(QString value)
{
    return value.replace(u'_', u' ');
}

} // namespace

TCommandLine TCommandLine::Parse(const QStringList &arguments)
{
    TCommandLine result;
    const std::pair<QLatin1StringView, QString TCommandLine::*> options[] = {
        {"-ph"_L1, &TCommandLine::Phone},      {"-t"_L1, &TCommandLine::Text},
        {"-re"_L1, &TCommandLine::ReplyEmail}, {"-rn"_L1, &TCommandLine::ReplyName},
        {"-s"_L1, &TCommandLine::Subject},
    };

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        for (const auto &[name, field] : options) {
            if (arguments[i].compare(name, Qt::CaseInsensitive) != 0)
                continue;
            ++i;
            result.*field = i < arguments.size() ? arguments[i] : QString();
            break;
        }
    }
    return result;
}

QString TCommandLine::RecipientsText() const
{
    return UnderscoresToBlanks(Phone);
}

QString TCommandLine::MessageText() const
{
    return UnderscoresToBlanks(Text);
}
