/*
 * Checks that TScheduledRowCommand, built from a saved history row, a command and an optional new
 * send time, produces the exact ScheduledSmsCommand XML carrying that row's GUID, and then writes
 * the outcome back to the store. Each case saves a fresh row under a fixed time zone and temporary
 * settings and database, and marks it sent. It then builds the command and compares the request
 * text. After Record succeeds, it reads the row again to check the noted command name, the
 * scheduled time and the hold flag.
 */
#include "gateway/ScheduledRowCommand.h"

#include "store/DBConnection.h"
#include "support/ScopedTimeZone.h"
#include "support/TempSettingsStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// A command on a history row: the request names the row's GUID, byte for
// byte as the command window sends it, and the row records what the gateway
// now keeps.
TEST(ScheduledRowCommand, TheRequestAndTheRowsRecord)
{
    // Pins the local zone, so the local QDateTime values below do not depend on the machine
    // running the test.
    ScopedTimeZone berlin("Europe/Berlin");
    TempSettingsStore settings;
    QTemporaryDir dir;
    TDBConnection store(dir.filePath(u"db"_s));
    // Every row is saved with asked as its time; only the move case sends moved as the new time.
    const QDateTime asked(QDate(2026, 12, 14), QTime(9, 0));
    const QDateTime moved(QDate(2026, 12, 15), QTime(17, 30));

    // The body shows the command codes: release 3, hold 2, delete 1, and sscUnknown 0. With
    // sscUnknown plus a new send date the SMS is moved; with no date, NewSendDate is written as 0.
    const struct
    {
        const char *name;
        TScheduledCommand command;
        QDateTime newSendDate;
        QString body; // between <Command> and <GuidList>
        // After Record, delete leaves no scheduled time, hold sets the flag, move takes the new
        // time, and release keeps asked.
        QString noted;
        QDateTime scheduledAfter;
        bool heldAfter;
    } cases[] = {
        {"release", TScheduledCommand::sscRelease, {}, u"3</Command>\r\n<NewSendDate>0"_s, u"release"_s, asked, false},
        {"hold", TScheduledCommand::sscPutOnHold, {}, u"2</Command>\r\n<NewSendDate>0"_s, u"hold"_s, asked, true},
        {"delete", TScheduledCommand::sscDelete, {}, u"1</Command>\r\n<NewSendDate>0"_s, u"delete"_s, {}, false},
        {"move", TScheduledCommand::sscUnknown, moved, u"0</Command>\r\n<NewSendDate>2026-12-15 17:30"_s, u"move"_s,
         moved, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString guid;
        // Each case saves its own row, so one case's Record cannot change what the next case
        // reads. SaveHistory fills guid, which the request must carry unchanged.
        const qint64 id = store.SaveHistory(u"Room change"_s, u"+491"_s, false, guid, asked);
        ASSERT_TRUE(store.SetHistoryState(id, TDBSms::TState::Sent));
        const TDBSms row = *store.GetHistoryRow(id);

        const TScheduledRowCommand command(row, c.command, c.newSendDate);
        EXPECT_EQ(command.Request().ToXmlString(), u"<ScheduledSmsCommand>\r\n<Command>"_s + c.body +
                                                       u"</NewSendDate>\r\n<GuidList>"_s + guid +
                                                       u"</GuidList>\r\n</ScheduledSmsCommand>"_s);
        // Only checked for being non-empty; its wording is not pinned down.
        EXPECT_FALSE(command.Confirmation().isEmpty());
        // Record must succeed before the row is read back, since the expectations below describe
        // the stored row.
        ASSERT_TRUE(command.Record(store));
        const TDBSms after = *store.GetHistoryRow(id);
        EXPECT_EQ(after.LastCommand(), c.noted);
        EXPECT_EQ(after.ScheduledFor(), c.scheduledAfter);
        EXPECT_EQ(after.OnHold(), c.heldAfter);
        EXPECT_FALSE(TScheduledRowCommand::Description(after).isEmpty());
    }
}
