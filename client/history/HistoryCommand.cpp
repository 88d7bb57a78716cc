/*
 * Parses the history command's options into a period, a search text and an output form. It then
 * checks the period, reads that period's rows from the store and writes each row the search finds
 * as one tab-separated or JSON line. Options are read left to right, and each of --from, --to and
 * --search takes the argument after it as its value. A later --from or --to overrides an earlier
 * one. Each outcome returns its own exit code, and messages go to `err`.
 */
#include "history/HistoryCommand.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "gateway/ServiceRequestChecks.h"
#include "history/SentMessageSearch.h"
#include "history/SentMessagesExport.h"
#include "history/SentMessagesPeriod.h"
#include "settings/ApplicationSettings.h"
#include "store/DBConnection.h"

#include <QDate>

using namespace Qt::Literals::StringLiterals;

namespace {

// Exit codes, in the meaning the command documents: listed (even with no match), store unreadable,
// input refused.
constexpr int kListed = 0;
constexpr int kNoStore = 1;
constexpr int kRefusedInput = 2;

// Writes the message and yields the refused code, so each caller rejects input in one return
// statement.
int Refuse(QTextStream &err, const QString &message)
{
    err << message << Qt::endl;
    return kRefusedInput;
}

// Only exact YYYY-MM-DD after trimming is accepted; a day that does not exist, such as the 30th of
// February, yields an invalid date and the error text.
bool ReadDate(const QString &text, QDate &date, QString &error)
{
    date = QDate::fromString(text.trimmed(), u"yyyy-MM-dd"_s);
    if (!date.isValid())
        error = Pagora::tr("\"%1\" is not a date of the form YYYY-MM-DD.").arg(text.trimmed());
    return date.isValid();
}

} // namespace

int RunHistoryCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // Starts from the All period, so a bound not given on the command line keeps that period's
    // far-off limit.
    TPeriodDays period = PeriodDays(TSentMessagesPeriod::All, QDate::currentDate());
    QString search;
    bool json = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &option = arguments[i];
        if (option == "--json"_L1) {
            json = true;
            continue;
        }
        if (option != "--from"_L1 && option != "--to"_L1 && option != "--search"_L1)
            return Refuse(err, Pagora::tr("Unknown option \"%1\".").arg(option));
        if (i + 1 >= arguments.size())
            return Refuse(err, Pagora::tr("The option %1 needs a value.").arg(option));
        // The pre-increment consumes the value, so it is never read as an option: "--search
        // --json" searches for the text "--json".
        const QString &value = arguments[++i];
        QString error;
        if (option == "--search"_L1)
            search = value;
        else if (!ReadDate(value, option == "--from"_L1 ? period.First : period.Last, error))
            return Refuse(err, error);
    }
    // Checked only after every option is read, so --to may come before --from.
    if (const QString problem = ServiceRequestChecks::Period(period.First, period.Last); !problem.isEmpty())
        return Refuse(err, problem);

    QList<TDBSms> rows;
    try {
        TDBConnection store(TApplicationSettings::GetDbPath());
        // EndExclusive is the day after Last, which keeps the whole last day in the result.
        rows = store.GetHistoryForPeriod(period.First, period.EndExclusive());
    } catch (const Exception &e) {
        err << e.Message() << Qt::endl;
        return kNoStore;
    }
    // Built once for all rows; an empty search matches every row.
    const TSentMessageSearch filter(search);
    for (const TDBSms &row : rows) {
        if (filter.Matches(row))
            out << (json ? SentMessagesExport::JsonLine(row) : SentMessagesExport::TabSeparatedLine(row)) << '\n';
    }
    out.flush();
    return kListed;
}
