#include "app/SendCommand.h"

#include "app/SendJob.h"
#include "base/Exception.h"
#include "common/LineBreaks.h"
#include "common/Pagora.h"
#include "gateway/AbstractSMSMessage.h"
#include "providers/smtp/SMTPConnection.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "store/DBConnection.h"
#include "store/DamagedStore.h"

#include <QEventLoop>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSent = 0;
constexpr int kNotSent = 1;
constexpr int kRefusedInput = 2;

struct TOptions
{
    TSMSOrder order;
    bool yes = false;
    bool dryRun = false;
    bool removeDuplicates = false;
};

// Terminal lines: the summary and the request bodies use CR LF.
QString ForTerminal(const QString &text)
{
    QString lines = text;
    return lines.replace("\r\n"_L1, "\n"_L1);
}

QString Usage()
{
    return Pagora::tr("Usage: pagora-cli send --to RECIPIENTS --text TEXT [--bulk] [--delivery-report]\n"
                      "         [--auto-journal] [--schedule \"YYYY-MM-DD HH:MM\" | --hold \"YYYY-MM-DD HH:MM\"]\n"
                      "         [--reply-subject SUBJECT] [--yes] [--remove-duplicates] [--dry-run]\n"
                      "RECIPIENTS as typed in the window: entries separated by \";\", a name with the number\n"
                      "in angle brackets. \"--text -\" reads the text from standard input.\n"
                      "--yes sends even when the history row cannot be saved.\n"
                      "--remove-duplicates sends once to numbers that reach the same handset.\n"
                      "--dry-run prints the summary and the requests and sends nothing.");
}

// Parses the options; on a bad one returns nullopt with the message in `error`.
std::optional<TOptions> ParseOptions(const QStringList &arguments, QTextStream &in, QString &error)
{
    TOptions options;
    bool scheduled = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &option = arguments[i];
        const bool takesValue = option == "--to"_L1 || option == "--text"_L1 || option == "--schedule"_L1 ||
                                option == "--hold"_L1 || option == "--reply-subject"_L1;
        if (takesValue && i + 1 >= arguments.size()) {
            error = Pagora::tr("The option %1 needs a value.").arg(option);
            return std::nullopt;
        }
        if (option == "--to"_L1) {
            options.order.recipients = arguments[++i];
        } else if (option == "--text"_L1) {
            QString text = arguments[++i];
            if (text == "-"_L1) {
                text = in.readAll();
                // "echo text | pagora-cli send ..." ends with a line break that is not part of the SMS.
                if (text.endsWith(u'\n'))
                    text.chop(text.endsWith("\r\n"_L1) ? 2 : 1);
            }
            options.order.text = ToCrLf(text);
        } else if (option == "--schedule"_L1 || option == "--hold"_L1) {
            if (scheduled) {
                error = Pagora::tr("--schedule and --hold cannot be used together.");
                return std::nullopt;
            }
            scheduled = true;
            const QString value = arguments[++i];
            const QString trimmed = value.trimmed();
            options.order.sendDate = QDateTime::fromString(trimmed, u"yyyy-MM-dd HH:mm"_s);
            if (!options.order.sendDate.isValid()) {
                // A well-formed time can still be one the clock skips when
                // summer time begins; say so rather than blame the form. The
                // user picks the time meant: moving it would guess.
                const QDate date = QDate::fromString(trimmed.section(u' ', 0, 0), u"yyyy-MM-dd"_s);
                const QTime time = QTime::fromString(trimmed.section(u' ', 1), u"HH:mm"_s);
                error = date.isValid() && time.isValid()
                            ? TSendJob::SkippedLocalTimeMessage(trimmed)
                            : Pagora::tr("\"%1\" is not a date and time of the form YYYY-MM-DD HH:MM.").arg(value);
                return std::nullopt;
            }
            options.order.putOnHold = option == "--hold"_L1;
            if (!options.order.putOnHold && TSendJob::HasPassed(options.order.sendDate)) {
                error = Pagora::tr("The scheduled time %1 has already passed.").arg(trimmed);
                return std::nullopt;
            }
        } else if (option == "--reply-subject"_L1) {
            options.order.replySubject = arguments[++i];
        } else if (option == "--bulk"_L1) {
            options.order.bulk = true;
        } else if (option == "--delivery-report"_L1) {
            options.order.deliveryReport = true;
        } else if (option == "--auto-journal"_L1) {
            options.order.autoJournal = true;
        } else if (option == "--yes"_L1) {
            options.yes = true;
        } else if (option == "--dry-run"_L1) {
            options.dryRun = true;
        } else if (option == "--remove-duplicates"_L1) {
            options.removeDuplicates = true;
        } else {
            error = Pagora::tr("Unknown option \"%1\".").arg(option);
            return std::nullopt;
        }
    }
    // A bulk request always asks for the journal, as the window's check boxes do.
    if (options.order.bulk)
        options.order.autoJournal = true;
    return options;
}

} // namespace

int RunSendCommand(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err,
                   TMailConnectionPtr connection)
{
    if (arguments.contains("--help"_L1)) {
        out << Usage() << Qt::endl;
        return kSent;
    }
    QString error;
    const std::optional<TOptions> options = ParseOptions(arguments, in, error);
    if (!options) {
        err << error << Qt::endl << Usage() << Qt::endl;
        return kRefusedInput;
    }
    TProviderSession session;
    if (connection)
        session.SetConnectionFactory([connection](int) { return connection; });
    // Opened before the checks: a name in --to may be one of its groups.
    std::unique_ptr<TDBConnection> store;
    QString storeError;
    bool storeDamaged = false;
    try {
        store = std::make_unique<TDBConnection>(TApplicationSettings::GetDbPath());
    } catch (const TDamagedStore &e) {
        storeError = e.Message();
        storeDamaged = true;
    } catch (const Exception &e) {
        storeError = e.Message();
    }
    TSendJob job(session, store.get(), options->order);
    const QString warning = job.Check();
    if (!warning.isEmpty()) {
        // Without the store no group's name is known: say why.
        if (!storeError.isEmpty())
            err << storeError << Qt::endl;
        err << warning << Qt::endl;
        return kRefusedInput;
    }
    if (options->removeDuplicates) {
        job.RemoveSameHandsets();
    } else if (const QString duplicates = job.Summary().DuplicateText(); !duplicates.isEmpty() && !options->dryRun) {
        // Each duplicate costs an SMS: never silently.
        err << ForTerminal(duplicates) << Qt::endl
            << Pagora::tr("Add --remove-duplicates to send once to each handset.") << Qt::endl;
    }
    if (options->dryRun) {
        // No provider, no history row: the requests carry no id or GUID yet.
        out << ForTerminal(job.Summary().Text()) << Qt::endl;
        const int total = job.RequestCount();
        for (int i = 0; i < total; ++i) {
            const auto request = job.Request(i);
            out << Qt::endl
                << Pagora::tr("Request %1 of %2").arg(QString::number(i + 1), QString::number(total)) << Qt::endl
                << "To: " << request->Recipient() << Qt::endl
                << "Subject: " << request->Subject() << Qt::endl
                << ForTerminal(request->BodyText()) << Qt::endl;
        }
        out << Qt::endl << Pagora::tr("Nothing was sent (--dry-run).") << Qt::endl;
        return kSent;
    }

    // The session reports why the provider cannot be used.
    QObject::connect(&session, &TProviderSession::ErrorRequested,
                     [&err](const QString &text) { err << text << Qt::endl; });
    if (!session.CheckMailConnectionForSend())
        return kNotSent;
    // Without a log-in test the first answer tells whether the log-in works.
    bool loggedIn = session.Connected();
    bool noConnection = false;

    if (!storeError.isEmpty()) {
        err << storeError << Qt::endl;
        // More than the one missing row --yes accepts: the user hears of it
        // before anything is sent.
        if (storeDamaged)
            return kNotSent;
    }
    if (!job.SaveHistory() && !options->yes) {
        err << TSendJob::CannotSaveQuestion() << Qt::endl
            << Pagora::tr("Nothing was sent. Add --yes to send without the history row.") << Qt::endl;
        return kRefusedInput;
    }

    // Once, as soon as the first answer tells that the log-in went in clear text.
    bool warned = false;
    const auto warnOfClearText = [&] {
        if (warned || session.ProviderCode() != static_cast<int>(TProviderCode::SMTP))
            return;
        if (const QString warning = TSMTPConnection::ClearTextLogInWarning(); !warning.isEmpty()) {
            err << warning << Qt::endl;
            warned = true;
        }
    };
    QStringList refused;
    QObject::connect(&job, &TSendJob::Progress, [&] {
        warnOfClearText();
        loggedIn = loggedIn || session.Connected();
    });
    QObject::connect(&job, &TSendJob::Refused, [&](const QString &number, const QString &detail) {
        warnOfClearText();
        if (!loggedIn) {
            // Reported as the log-in test would have, and nothing more goes.
            err << TProviderSession::NoConnectionMessage(session.ConnectionName(), detail) << Qt::endl;
            noConnection = true;
            job.Cancel();
            return;
        }
        refused.append(number);
        err << (number.isEmpty() ? Pagora::tr("The bulk request was refused.")
                                 : Pagora::tr("The request for %1 was refused.").arg(number));
        if (!detail.isEmpty())
            err << u' ' << detail;
        err << Qt::endl;
    });
    QEventLoop loop;
    QObject::connect(&job, &TSendJob::Finished, &loop, &QEventLoop::quit);
    job.Start();
    if (job.Running())
        loop.exec();
    if (noConnection)
        return kNotSent;
    if (!refused.isEmpty()) {
        err << TSendJob::RefusedMessage() << Qt::endl;
        return kNotSent;
    }
    const TSavedSMS &saved = job.Saved();
    out << "id=" << saved.id << Qt::endl << "guid=" << saved.guid << Qt::endl;
    return kSent;
}
