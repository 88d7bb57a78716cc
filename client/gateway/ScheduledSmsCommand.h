#pragma once

#include <QDateTime>
#include <QString>

// What to do with scheduled SMS; the values are sent as they are.
enum class TScheduledCommand : quint8 {
    sscUnknown = 0, // no command
    sscDelete = 1,
    sscPutOnHold = 2,
    sscRelease = 3,
};

// A command on scheduled SMS named by their GUIDs: a new send time (invalid:
// unchanged, "0") and/or a command.
class TScheduledSmsCommand
{
public:
    TScheduledSmsCommand(TScheduledCommand command, const QDateTime &newSendDate, QString guids)
        : fCommand(command), fNewSendDate(newSendDate), fGUIDs(std::move(guids))
    {
    }

    static QString Subject() { return QStringLiteral("Scheduled SMS command"); }
    // The GUIDs go exactly as typed.
    QString ToXmlString() const;

private:
    TScheduledCommand fCommand;
    QDateTime fNewSendDate;
    QString fGUIDs;
};
