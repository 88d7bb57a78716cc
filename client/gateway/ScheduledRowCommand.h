#pragma once

#include "gateway/ScheduledSmsCommand.h"
#include "store/DBSms.h"

#include <QDateTime>
#include <QString>

class TDBConnection;

// A command on the scheduled SMS of one history row: the request, named by
// the row's GUID, and what the row records once the gateway's mailbox took
// it (the command's fixed name, the send time and hold the gateway now has).
class TScheduledRowCommand
{
public:
    // `newSendDate` invalid: the send time stays.
    TScheduledRowCommand(const TDBSms &row, TScheduledCommand command, const QDateTime &newSendDate);

    TScheduledSmsCommand Request() const { return {fCommand, fNewSendDate, fRow.GUID()}; }
    // "release", "hold", "delete" or "move" (a new send time alone).
    QString Name() const;
    // Writes what the accepted command changed into the row; false when it
    // did not reach the file.
    bool Record(TDBConnection &store) const;

    // The question asked before the command goes, translated.
    QString Confirmation() const;
    // What a row's last command says in the list ("Released 13.12.26 19:50"),
    // translated; empty when none.
    static QString Description(const TDBSms &row);

private:
    TDBSms fRow;
    TScheduledCommand fCommand;
    QDateTime fNewSendDate;
};
