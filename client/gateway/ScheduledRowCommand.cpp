/*
 * Links a scheduled-SMS command to one history row. Name gives the fixed word stored for the
 * command, and Record writes into the store the send time and hold state the gateway should now
 * have. Confirmation builds the translated question shown before sending. Description turns a
 * row's stored word back into a translated line for the list. Dates shown to the user follow the
 * chosen interface language, not the system locale.
 */
#include "gateway/ScheduledRowCommand.h"

#include "common/Pagora.h"
#include "settings/TranslationCatalogue.h"
#include "store/DBConnection.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace {

// Uses the short date-time form of the language the translation catalogue currently uses.
QString ShortText(const QDateTime &moment)
{
    return QLocale(TTranslationCatalogue::CurrentLanguage()).toString(moment, QLocale::ShortFormat);
}

} // namespace

TScheduledRowCommand::TScheduledRowCommand(const TDBSms &row, TScheduledCommand command, const QDateTime &newSendDate)
    : fRow(row), fCommand(command), fNewSendDate(newSendDate)
{
}

QString TScheduledRowCommand::Name() const
{
    switch (fCommand) {
    case TScheduledCommand::sscRelease:
        return u"release"_s;
    case TScheduledCommand::sscPutOnHold:
        return u"hold"_s;
    case TScheduledCommand::sscDelete:
        return u"delete"_s;
    case TScheduledCommand::sscUnknown:
        break;
    }
    return u"move"_s;
}

bool TScheduledRowCommand::Record(TDBConnection &store) const
{
    // Starts from what the row already holds and overrides only what the command changes. For
    // example, a hold with a new date stores the new date and onHold true, while a release without
    // a date keeps the row's time and clears the hold.
    QDateTime scheduledFor = fNewSendDate.isValid() ? fNewSendDate : fRow.ScheduledFor();
    bool onHold = fRow.OnHold();
    switch (fCommand) {
    case TScheduledCommand::sscRelease:
        onHold = false;
        break;
    case TScheduledCommand::sscPutOnHold:
        onHold = true;
        break;
    case TScheduledCommand::sscDelete:
        // The gateway keeps nothing of it any more.
        scheduledFor = QDateTime();
        onHold = false;
        break;
    case TScheduledCommand::sscUnknown:
        break;
    }
    return store.NoteScheduledCommand(fRow.Id(), Name(), scheduledFor, onHold);
}

QString TScheduledRowCommand::Confirmation() const
{
    // Shows only the first line, cut to 60 characters, so a long text does not swamp the question.
    const QString text = fRow.Text().section(u'\n', 0, 0).left(60);
    switch (fCommand) {
    case TScheduledCommand::sscRelease:
        return Pagora::tr("Release the SMS \"%1\" now?").arg(text);
    case TScheduledCommand::sscPutOnHold:
        return Pagora::tr("Hold the SMS \"%1\" at the gateway until it is released?").arg(text);
    case TScheduledCommand::sscDelete:
        return Pagora::tr("Delete the SMS \"%1\" at the gateway? It will not be sent.").arg(text);
    case TScheduledCommand::sscUnknown:
        break;
    }
    return Pagora::tr("Send the SMS \"%1\" at %2 instead?").arg(text, ShortText(fNewSendDate));
}

QString TScheduledRowCommand::Description(const TDBSms &row)
{
    // Reads back the words Name() stores. Any other word, or none, gives an empty text.
    const QString &command = row.LastCommand();
    const QString at = ShortText(row.LastCommandAt());
    if (command == "release"_L1)
        return Pagora::tr("Released %1").arg(at);
    if (command == "hold"_L1)
        return Pagora::tr("Held %1").arg(at);
    if (command == "delete"_L1)
        return Pagora::tr("Deleted %1").arg(at);
    if (command == "move"_L1)
        return Pagora::tr("Moved %1").arg(at);
    return {};
}
