/*
 * Runs the gateway service requests from the command line. Each Run function parses its options
 * with TOptions and checks dates and other input. Only then does it call Send, which opens a
 * provider session and mails one request to the gateway. Input problems return kRefusedInput
 * through Refuse; a failing store or provider returns kNotSent. The journal command and scheduled
 * requests given by id read the local history store first. The by-id path writes to it again only
 * after the gateway accepted the request.
 */
#include "app/ServiceRequestCommand.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "common/SkippedLocalTime.h"
#include "gateway/DiscussionThreadRequest.h"
#include "gateway/Journal.h"
#include "gateway/ScheduledListRequest.h"
#include "gateway/ScheduledRowCommand.h"
#include "gateway/ScheduledSmsCommand.h"
#include "gateway/ServiceRequestChecks.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "store/DBConnection.h"

#include <QDate>
#include <QMap>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Exit codes shared by all three commands; callers compare Send's result with kSent.
constexpr int kSent = 0;
constexpr int kNotSent = 1;
constexpr int kRefusedInput = 2;

// Options of the form "--name value" or "--flag", in any order; a value
// option may repeat.
class TOptions
{
public:
    // False with the message in `error` for an unknown option or a missing value.
    bool Parse(const QStringList &arguments, const QStringList &withValue, const QStringList &flags, QString &error)
    {
        // Arguments are taken left to right; a value option takes the next argument whatever it
        // is, so "--from --to" gives --from the value "--to".
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            const QString &option = arguments[i];
            if (flags.contains(option)) {
                // Each occurrence is kept, so FlagCount sees repeats.
                fFlags.append(option);
            } else if (withValue.contains(option)) {
                if (i + 1 >= arguments.size()) {
                    error = Pagora::tr("The option %1 needs a value.").arg(option);
                    return false;
                }
                // Repeats append: "--id 3 --id 5" stores the list 3, 5.
                fValues[option].append(arguments[++i]);
            } else {
                error = Pagora::tr("Unknown option \"%1\".").arg(option);
                return false;
            }
        }
        return true;
    }

    bool Has(const QString &option) const { return fFlags.contains(option) || fValues.contains(option); }
    // Only the first value counts for single-value options; empty when the option is absent.
    QString Value(const QString &option) const { return fValues.value(option).value(0); }
    QStringList Values(const QString &option) const { return fValues.value(option); }
    // Counts occurrences, so "--hold --hold" counts 2 and is refused like two different commands.
    int FlagCount(const QStringList &options) const
    {
        int count = 0;
        for (const QString &option : options)
            count += fFlags.count(option);
        return count;
    }

private:
    QStringList fFlags;
    QMap<QString, QStringList> fValues;
};

// The date of an option, or `fallback` when it is not given; nullopt with
// the message in `error` when it is no date.
std::optional<QDate> DateOption(const TOptions &options, const QString &option, const QDate &fallback, QString &error)
{
    // The fallback can be a null QDate, which the scheduled list uses for a missing bound.
    if (!options.Has(option))
        return fallback;
    const QString text = options.Value(option).trimmed();
    // The format is strict: a month or day without its leading zero is no date.
    const QDate date = QDate::fromString(text, u"yyyy-MM-dd"_s);
    if (!date.isValid()) {
        error = Pagora::tr("\"%1\" is not a date of the form YYYY-MM-DD.").arg(text);
        return std::nullopt;
    }
    return date;
}

// Every input refusal goes through here, so all of them end with exit code 2.
int Refuse(QTextStream &err, const QString &message)
{
    err << message << Qt::endl;
    return kRefusedInput;
}

// Lines for the terminal.
QString ForTerminal(QString text)
{
    // Messages are built with CR LF line breaks; the terminal gets plain LF.
    return text.replace("\r\n"_L1, "\n"_L1);
}

// Sends one request to the gateway through the configured provider.
int Send(const QString &subject, const QString &body, const QString &accepted, const QString &refused, QTextStream &out,
         QTextStream &err, const TMailConnectionPtr &connection)
{
    QString gateway;
    // The gateway address is checked first, so a missing one refuses before any session or
    // connection is made.
    if (const QString problem = ServiceRequestChecks::Gateway(gateway); !problem.isEmpty())
        return Refuse(err, problem);
    TProviderSession session;
    // The injected connection is returned whatever number the factory is called with.
    if (connection)
        session.SetConnectionFactory([connection](int) { return connection; });
    QObject::connect(&session, &TProviderSession::ErrorRequested,
                     [&err](const QString &text) { err << ForTerminal(text) << Qt::endl; });
    // When the mail connection check fails, the session's errors have already gone to err through
    // the connection above, and nothing is sent.
    if (!session.CheckMailConnection(false, true))
        return kNotSent;
    TProviderOperation *operation = session.SendEmail(subject, body, gateway);
    // Blocks until the provider finishes the operation.
    operation->Wait();
    // Acceptance needs both a succeeded operation and a true result; anything else prints the
    // refused text and any operation error.
    if (operation->Status() == TProviderOperation::TStatus::Succeeded && operation->Result<bool>()) {
        out << ForTerminal(accepted) << Qt::endl;
        return kSent;
    }
    err << ForTerminal(refused);
    if (!operation->Error().isEmpty())
        err << Qt::endl << operation->Error();
    err << Qt::endl;
    return kNotSent;
}

QString Line(const char *first, const char *second)
{
    // The texts are only marked for translation at their definition; they are translated here,
    // when the line is built.
    return Pagora::tr(first) + u"\r\n"_s + Pagora::tr(second);
}

const char *const kCheckMailbox = QT_TRANSLATE_NOOP("Pagora", "Please check your mailbox.");
const char *const kCheckSettings =
    QT_TRANSLATE_NOOP("Pagora", "Please check settings or contact your system administrator.");

} // namespace

// Dates default to the seven days up to today; exactly one of --all and --id selects the rows.
int RunJournalCommand(const QStringList &arguments, QTextStream &out, QTextStream &err, TMailConnectionPtr connection)
{
    TOptions options;
    QString error;
    if (!options.Parse(arguments, {u"--from"_s, u"--to"_s, u"--id"_s}, {u"--all"_s}, error))
        return Refuse(err, error);
    const QDate today = QDate::currentDate();
    const std::optional<QDate> from = DateOption(options, u"--from"_s, today.addDays(-7), error);
    // --to is read only when --from parsed, so error keeps the first problem.
    const std::optional<QDate> to = from ? DateOption(options, u"--to"_s, today, error) : std::nullopt;
    if (!to)
        return Refuse(err, error);
    if (const QString problem = ServiceRequestChecks::Period(*from, *to); !problem.isEmpty())
        return Refuse(err, problem);
    // Both given or neither given refuses the same way.
    if (options.Has(u"--all"_s) == options.Has(u"--id"_s))
        return Refuse(err, Pagora::tr("Give either --all or the ids of the SMS (--id N ...)."));

    QList<TDBSms> rows;
    try {
        TDBConnection store(TApplicationSettings::GetDbPath());
        // The store is asked with the day after --to as the end of the period.
        rows = store.GetHistoryForPeriod(*from, to->addDays(1));
    } catch (const Exception &e) {
        err << e.Message() << Qt::endl;
        return kNotSent;
    }
    // The gateway keeps no journal of a message it never got: such rows are
    // left out, and a request with nothing left is not sent at all.
    QStringList ids, guids;
    bool leftOut = false;
    if (options.Has(u"--all"_s)) {
        for (const TDBSms &row : rows) {
            if (!row.IsSent()) {
                leftOut = true;
                continue;
            }
            ids.append(QString::number(row.Id()));
            guids.append(row.GUID());
        }
    } else {
        QStringList asked;
        for (const QString &wanted : options.Values(u"--id"_s)) {
            // Ids compare as text against the trimmed value: " 12" finds id 12, "012" does not.
            const auto row = std::find_if(rows.cbegin(), rows.cend(),
                                          [&](const TDBSms &r) { return QString::number(r.Id()) == wanted.trimmed(); });
            // One unknown id refuses the whole command before any request is sent.
            if (row == rows.cend())
                return Refuse(err, Pagora::tr("No SMS with the id %1 was sent in that period.").arg(wanted));
            // A repeated id is checked for existence, then skipped.
            if (asked.contains(wanted.trimmed()))
                continue;
            asked.append(wanted.trimmed());
            // An unsent row is reported with its failure reason but does not stop the other ids.
            if (!row->IsSent()) {
                leftOut = true;
                err << Pagora::tr("The SMS with the id %1 was not sent, so the gateway has no journal of it.")
                           .arg(wanted.trimmed());
                if (!row->FailureReason().isEmpty())
                    err << u' ' << row->FailureReason();
                err << Qt::endl;
                continue;
            }
            ids.append(QString::number(row->Id()));
            guids.append(row->GUID());
        }
    }
    // Every row chosen was unsent; the message tells the --all case from the --id case.
    if (ids.isEmpty() && leftOut) {
        return Refuse(err, options.Has(u"--all"_s)
                               ? Pagora::tr("No SMS of that period was sent; no journal request was sent.")
                               : Pagora::tr("None of these SMS was sent; no journal request was sent."));
    }
    // Reached only with --all over a period without rows: with --id every given id either refuses,
    // is added or is left out.
    if (ids.isEmpty())
        return Refuse(err, Pagora::tr("Please select SMS for journal request"));
    // ids and guids are filled together, so their entries correspond position by position.
    const TJournal journal(ids, guids);
    return Send(TJournal::Subject(), journal.ToXmlString(),
                Line(QT_TRANSLATE_NOOP("Pagora", "Journal request was sent successfully."), kCheckMailbox),
                Line(QT_TRANSLATE_NOOP("Pagora", "Journal request could not be sent."), kCheckSettings), out, err,
                connection);
}

// The period is checked as for the journal; the numbers may name local groups.
int RunThreadCommand(const QStringList &arguments, QTextStream &out, QTextStream &err, TMailConnectionPtr connection)
{
    TOptions options;
    QString error;
    if (!options.Parse(arguments, {u"--from"_s, u"--to"_s, u"--to-numbers"_s}, {}, error))
        return Refuse(err, error);
    const QDate today = QDate::currentDate();
    const std::optional<QDate> from = DateOption(options, u"--from"_s, today.addDays(-7), error);
    const std::optional<QDate> to = from ? DateOption(options, u"--to"_s, today, error) : std::nullopt;
    if (!to)
        return Refuse(err, error);
    if (const QString problem = ServiceRequestChecks::Period(*from, *to); !problem.isEmpty())
        return Refuse(err, problem);
    // A name in the numbers may be one of the local groups.
    TRecipientGroups groups;
    QString storeError;
    // A store failure is not fatal: the groups stay empty and the error is shown only if the
    // numbers are then refused.
    try {
        TDBConnection store(TApplicationSettings::GetDbPath());
        groups = TRecipientGroups::FromStore(&store);
    } catch (const Exception &e) {
        storeError = e.Message();
    }
    QList<TRecipientAddress> numbers;
    // ThreadNumbers fills numbers and returns a problem text, empty when the numbers are accepted.
    if (const QString problem = ServiceRequestChecks::ThreadNumbers(options.Value(u"--to-numbers"_s), numbers, groups);
        !problem.isEmpty()) {
        if (!storeError.isEmpty())
            err << storeError << Qt::endl;
        return Refuse(err, ForTerminal(problem));
    }
    const TDiscussionThreadRequest request(*from, *to, numbers);
    return Send(TDiscussionThreadRequest::Subject(), request.ToXmlString(),
                Line(QT_TRANSLATE_NOOP("Pagora", "Discussion thread request was sent successfully."), kCheckMailbox),
                Line(QT_TRANSLATE_NOOP("Pagora", "Discussion thread request could not be sent."), kCheckSettings), out,
                err, connection);
}

int RunScheduledCommand(const QStringList &arguments, QTextStream &out, QTextStream &err, TMailConnectionPtr connection)
{
    // The first argument picks the subcommand; without arguments it is empty and ends in the usage
    // text.
    const QString what = arguments.value(0);
    TOptions options;
    QString error;
    const QString accepted = Line(QT_TRANSLATE_NOOP("Pagora", "Request was sent successfully."), kCheckMailbox);
    const QString refused = Line(QT_TRANSLATE_NOOP("Pagora", "Request could not be sent."), kCheckSettings);
    if (what == "list"_L1) {
        if (!options.Parse(arguments.mid(1), {u"--from"_s, u"--to"_s}, {}, error))
            return Refuse(err, error);
        // Without a date the bound stays a null QDate, and no period check is made.
        const std::optional<QDate> from = DateOption(options, u"--from"_s, QDate(), error);
        const std::optional<QDate> to = from ? DateOption(options, u"--to"_s, QDate(), error) : std::nullopt;
        if (!to)
            return Refuse(err, error);
        const TScheduledListRequest request(*from, *to);
        return Send(TScheduledListRequest::Subject(), request.ToXmlString(), accepted, refused, out, err, connection);
    }
    if (what == "command"_L1) {
        const QStringList commands = {u"--delete"_s, u"--hold"_s, u"--release"_s};
        if (!options.Parse(arguments.mid(1), {u"--guid"_s, u"--id"_s, u"--new-date"_s}, commands, error))
            return Refuse(err, error);
        // Both refuse; neither is left to the GUID check below, which then sees an empty text.
        if (options.Has(u"--guid"_s) && options.Has(u"--id"_s))
            return Refuse(err, Pagora::tr("Give either --guid TEXT or the id of an SMS in the history (--id N)."));
        // By id: the history row gives the GUID and records the command.
        std::optional<TDBSms> row;
        if (options.Has(u"--id"_s)) {
            const QString id = options.Value(u"--id"_s).trimmed();
            bool isNumber = false;
            // A non-numeric id skips the store query, leaves row empty and gets the "No SMS with
            // the id" refusal.
            const qint64 number = id.toLongLong(&isNumber);
            try {
                TDBConnection store(TApplicationSettings::GetDbPath());
                if (isNumber)
                    row = store.GetHistoryRow(number);
            } catch (const Exception &e) {
                err << e.Message() << Qt::endl;
                return kNotSent;
            }
            if (!row)
                return Refuse(err, Pagora::tr("No SMS with the id %1 is in the history.").arg(id));
            // Without a GUID the gateway has nothing to address, so unsent rows are refused here.
            if (!row->IsSent() || row->GUID().isEmpty())
                return Refuse(
                    err, Pagora::tr("The SMS with the id %1 was not sent, so the gateway does not keep it.").arg(id));
        }
        const QString guids = row ? row->GUID() : options.Value(u"--guid"_s);
        if (const QString message = ServiceRequestChecks::GuidText(guids); !message.isEmpty())
            return Refuse(err, message);
        // Counts occurrences, so a repeated flag refuses too.
        if (options.FlagCount(commands) > 1)
            return Refuse(err, Pagora::tr("Give one of --delete, --hold and --release."));
        QDateTime newSendDate;
        if (options.Has(u"--new-date"_s)) {
            const QString text = options.Value(u"--new-date"_s).trimmed();
            // A strict parse first; when it fails but date and time parse on their own, the text
            // names a local time that is skipped, and SkippedLocalTimeMessage explains it.
            newSendDate = QDateTime::fromString(text, u"yyyy-MM-dd HH:mm"_s);
            if (!newSendDate.isValid()) {
                const QDate date = QDate::fromString(text.section(u' ', 0, 0), u"yyyy-MM-dd"_s);
                const QTime time = QTime::fromString(text.section(u' ', 1), u"HH:mm"_s);
                return Refuse(
                    err, date.isValid() && time.isValid()
                             ? SkippedLocalTimeMessage(text)
                             : Pagora::tr("\"%1\" is not a date and time of the form YYYY-MM-DD HH:MM.").arg(text));
            }
        }
        // After the check above at most one of these flags is set.
        TScheduledCommand command = TScheduledCommand::sscUnknown;
        if (options.Has(u"--delete"_s))
            command = TScheduledCommand::sscDelete;
        else if (options.Has(u"--hold"_s))
            command = TScheduledCommand::sscPutOnHold;
        else if (options.Has(u"--release"_s))
            command = TScheduledCommand::sscRelease;
        // --new-date alone is a valid request, sent with sscUnknown as its command.
        if (command == TScheduledCommand::sscUnknown && !newSendDate.isValid())
            return Refuse(err, Pagora::tr("Nothing to do: give --new-date or one of --delete, --hold and --release."));
        // Given by GUID, there is no history row to note the command in.
        if (!row) {
            const TScheduledSmsCommand request(command, newSendDate, guids);
            return Send(TScheduledSmsCommand::Subject(), request.ToXmlString(), accepted, refused, out, err,
                        connection);
        }
        const TScheduledRowCommand rowCommand(*row, command, newSendDate);
        const int result = Send(TScheduledSmsCommand::Subject(), rowCommand.Request().ToXmlString(), accepted, refused,
                                out, err, connection);
        // The history notes the command only after the gateway accepted it; a failure to note it
        // is printed but the exit code stays kSent.
        if (result == kSent) {
            try {
                TDBConnection store(TApplicationSettings::GetDbPath());
                if (!rowCommand.Record(store))
                    err << Pagora::tr("The history could not note the command.") << Qt::endl;
            } catch (const Exception &e) {
                err << e.Message() << Qt::endl;
            }
        }
        return result;
    }
    // Reached for any first argument other than "list" and "command".
    return Refuse(err, Pagora::tr("Usage: pagora-cli scheduled list [--from DATE] [--to DATE]\n"
                                  "       pagora-cli scheduled command (--guid TEXT | --id N)\n"
                                  "                                    [--new-date \"YYYY-MM-DD HH:MM\"]\n"
                                  "                                    [--delete | --hold | --release]"));
}
