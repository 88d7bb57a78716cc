/*
 * Holds the rows read from the store and builds each cell's text only when a view asks for it.
 * data answers by role: display text per column, tool tips for the long or explained columns, the
 * state under StateRole, and a check state for the delivery-report column. The public static
 * helpers make those texts from a row or its fields, so other code can produce the same wording.
 * Load and SetRows both replace the whole list inside a model reset.
 */
#include "history/SentMessagesModel.h"

#include "common/Pagora.h"
#include "gateway/ScheduledRowCommand.h"
#include "history/SentMessagesPeriod.h"
#include "settings/TranslationCatalogue.h"
#include "store/DBConnection.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

TSentMessagesModel::TSentMessagesModel(QObject *parent) : QAbstractTableModel(parent) {}

void TSentMessagesModel::Load(TDBConnection &database, const TPeriodDays &period)
{
    // An invalid period, such as First after Last, gives an empty list without querying the store.
    SetRows(period.IsValid() ? database.GetHistoryForPeriod(period.First, period.EndExclusive()) : QList<TDBSms>());
}

void TSentMessagesModel::SetRows(QList<TDBSms> rows)
{
    beginResetModel();
    fRows = std::move(rows);
    endResetModel();
}

int TSentMessagesModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has rows, so a valid parent reports none.
    return parent.isValid() ? 0 : int(fRows.size());
}

int TSentMessagesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TSentMessagesModel::data(const QModelIndex &index, int role) const
{
    // An index past the end of the list gives an empty value instead of reading out of range.
    if (!index.isValid() || index.row() >= fRows.size())
        return {};
    const TDBSms &row = fRows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case TimeColumn:
            // The locale comes from the current language on every call, so a language switch
            // changes the format at the next repaint.
            return QLocale(TTranslationCatalogue::CurrentLanguage()).toString(row.DateTime(), QLocale::ShortFormat);
        case RecipientsColumn:
            return RecipientNames(row.Recipients());
        case TextColumn:
            return FirstLine(row.Text());
        case StateColumn:
            return StateText(row.State());
        case ScheduledColumn:
            return ScheduleText(row);
        default:
            return {};
        }
    case Qt::ToolTipRole:
        // The tool tips give what the display column shortens: the recipients as typed and the
        // full text.
        if (index.column() == RecipientsColumn)
            return row.Recipients();
        if (index.column() == TextColumn)
            return row.Text();
        if (index.column() == StateColumn) {
            const QString tip = StateToolTip(row);
            // An empty tip is turned into an empty variant, so a sent row shows no tool tip at
            // all.
            return tip.isEmpty() ? QVariant() : QVariant(tip);
        }
        if (index.column() == ScheduledColumn) {
            const QString text = ScheduleText(row);
            return text.isEmpty() ? QVariant() : QVariant(text);
        }
        return {};
    case StateRole:
        // Answered for every column, so a delegate can style the whole row.
        return int(row.State());
    case Qt::CheckStateRole:
        // The delivery report is shown only as a check state, and only in its own column; that
        // column has no display text.
        if (index.column() == DeliveryReportColumn)
            return row.WithDeliveryReport() ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

QVariant TSentMessagesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles stay empty, so the view shows its default row numbers.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case TimeColumn:
        return Pagora::tr("Time");
    case RecipientsColumn:
        return Pagora::tr("Recipients");
    case TextColumn:
        return Pagora::tr("Text");
    case DeliveryReportColumn:
        return Pagora::tr("Delivery report");
    case StateColumn:
        return Pagora::tr("Status");
    case ScheduledColumn:
        return Pagora::tr("Scheduled for");
    default:
        return {};
    }
}

QString TSentMessagesModel::ScheduleText(const TDBSms &row)
{
    QStringList parts;
    // Converted to local time, with the zone abbreviation appended, so the shown time matches the
    // clock of this computer.
    if (row.ScheduledFor().isValid()) {
        const QDateTime local = row.ScheduledFor().toLocalTime();
        parts.append(QLocale(TTranslationCatalogue::CurrentLanguage()).toString(local, QLocale::ShortFormat) + u' ' +
                     local.timeZoneAbbreviation());
    }
    if (row.OnHold())
        parts.append(Pagora::tr("On hold"));
    // Parts are joined with " · "; a held row with no time and no command gives just "On hold",
    // and a send at once gives "".
    if (const QString command = TScheduledRowCommand::Description(row); !command.isEmpty())
        parts.append(command);
    return parts.join(u" · "_s);
}

QString TSentMessagesModel::RecipientNames(const QString &recipients)
{
    QStringList names;
    // Entries are split on ';' and trimmed; an entry made only of spaces is skipped as well.
    for (const QStringView entry : QStringView(recipients).tokenize(u';', Qt::SkipEmptyParts)) {
        const QStringView trimmed = entry.trimmed();
        if (trimmed.isEmpty())
            continue;
        const qsizetype open = trimmed.indexOf(u'<');
        // A name is only the text before a '<' that is not the first character; "<+49 170 1>"
        // shows as typed.
        const QStringView name = open > 0 ? trimmed.first(open).trimmed() : QStringView();
        names.append((name.isEmpty() ? trimmed : name).toString());
    }
    return names.join(u"; "_s);
}

QString TSentMessagesModel::FirstLine(const QString &text)
{
    qsizetype end = 0;
    // The scan stops at the first CR or LF, so Windows and Unix line breaks are both cut.
    while (end < text.size() && text.at(end) != u'\r' && text.at(end) != u'\n')
        ++end;
    if (end == text.size())
        return text;
    // Blank lines after the first do not count as more text.
    const bool more = !QStringView(text).sliced(end).trimmed().isEmpty();
    return more ? text.left(end) + u"\u2026"_s : text.left(end);
}

QString TSentMessagesModel::StateText(TDBSms::TState state)
{
    // Pending, and any value outside the listed ones, falls through to "Not confirmed".
    switch (state) {
    case TDBSms::TState::Sent:
        return Pagora::tr("Sent");
    case TDBSms::TState::Failed:
        return Pagora::tr("Failed");
    case TDBSms::TState::Pending:
        break;
    }
    return Pagora::tr("Not confirmed");
}

QString TSentMessagesModel::StateToolTip(const TDBSms &row)
{
    switch (row.State()) {
    case TDBSms::TState::Sent:
        return {};
    case TDBSms::TState::Failed:
        // A failure without a recorded reason gets a general sentence instead of "Not sent: " with
        // nothing after it.
        return row.FailureReason().isEmpty() ? Pagora::tr("The message was not sent.")
                                             : Pagora::tr("Not sent: %1").arg(row.FailureReason());
    case TDBSms::TState::Pending:
        break;
    }
    return Pagora::tr("No answer of the provider was recorded: the message is being sent, or its send was cut "
                      "short.");
}
