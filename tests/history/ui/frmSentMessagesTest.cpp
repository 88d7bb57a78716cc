// The sent-messages window, headless: the list and its search as the user
// types, the actions on the chosen message, and "Send again" from the
// composition window.

#include "history/ui/frmSentMessages.h"
#include "app/ui/frmNewSMS.h"
#include "common/ui/MessageBox.h"
#include "history/SentMessagesExport.h"
#include "history/SentMessagesModel.h"
#include "history/ui/SendTimeDialog.h"
#include "history/ui/SentStateDelegate.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "store/DBConnection.h"
#include "support/FakeMailConnection.h"
#include "support/ModalWindow.h"
#include "support/ScopedTimeZone.h"
#include "support/TempSettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Drives the sent-messages window, the send-time dialog and the composition window without a
// screen. Message boxes are answered with a reply the test can set, and mail goes through one fake
// connection that records each message. SetUp points the settings at a temporary store, connects
// the session through the fake, creates the data folder and saves three sent messages, so the
// first is id 1. Each test then builds its windows on that store and checks the boxes shown, in
// order, and the mails sent.
class SentMessagesWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Journal and command mails are addressed to this gateway, as ActionsOnTheChosenMessage
        // checks.
        TApplicationSettings::SetSMSGateway(u"sms@gateway.example"_s);
        // Each box is recorded and gets the value answer holds when the box shows, so a test can
        // change the reply between steps.
        TMessageBox::SetAnswerer([this](const TMessageBox::Shown &shown) {
            boxes.append(shown);
            return answer;
        });
        // The session gets the same fake for every connection it asks for, so SentMails holds
        // everything sent during the test.
        session.SetConnectionFactory([this](int) { return connection; });
        // The tests that send commands and journal requests need this connection, so stop here if
        // it fails.
        ASSERT_TRUE(session.CheckMailConnection(false, true));
        // The store file lives in the user data folder, which must exist before TDBConnection
        // opens it.
        ASSERT_TRUE(QDir().mkpath(settings.UserDataDir()));
        store = std::make_unique<TDBConnection>(TApplicationSettings::GetDbPath());
        Save(u"Room change: 3.14\r\ntoday at ten"_s, u"Team <0049171/1234567>; Bob <+49 160 5550000>"_s);
        Save(u"Lunch?"_s, u"+49 151 1112223"_s);
        Save(u"Raum 3 ist frei"_s, u"Anna Müller <0151 999>"_s);
    }

    void TearDown() override
    {
        // The answerer lambda captures this, so it is cleared before the fixture is destroyed.
        TMessageBox::SetAnswerer({});
        // Waits up to 30000 ms for the session to finish; a false result fails the test.
        EXPECT_TRUE(session.Finish(30000));
    }

    // Saves with the delivery report off; for Pending the state SaveHistory gives is kept, and any
    // other state is set afterwards with its reason.
    void Save(const QString &text, const QString &recipients, TDBSms::TState state = TDBSms::TState::Sent,
              const QString &reason = {}, const QDateTime &scheduledFor = {}, bool onHold = false)
    {
        QString guid;
        const qint64 id = store->SaveHistory(text, recipients, false, guid, scheduledFor, onHold);
        ASSERT_GT(id, 0);
        if (state != TDBSms::TState::Pending) {
            ASSERT_TRUE(store->SetHistoryState(id, state, reason));
        }
    }

    // Looks a control up by object name; a missing one is reported by name without stopping the
    // test, and the caller gets nullptr.
    template <typename T> static T *Find(QWidget &window, const char *name)
    {
        T *control = window.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Reads column 2 of the model the view shows, so the texts come out in the order the user sees
    // them.
    static QStringList ShownTexts(QWidget &window)
    {
        QAbstractItemModel *model = Find<QTreeView>(window, "UlvMessages")->model();
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->index(row, 2).data().toString());
        return texts;
    }

    // Sets the view's current index on column 0 of the given row; the window's buttons follow that
    // choice.
    static void Choose(QWidget &window, int row)
    {
        auto *view = Find<QTreeView>(window, "UlvMessages");
        view->setCurrentIndex(view->model()->index(row, 0));
    }

    TempSettingsStore settings;
    std::shared_ptr<FakeMailConnection> connection = std::make_shared<FakeMailConnection>();
    TProviderSession session;
    std::unique_ptr<TDBConnection> store;
    QList<TMessageBox::Shown> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};

} // namespace

TEST_F(SentMessagesWindowTest, SearchFiltersAsTheUserTypes)
{
    TfrmSentMessages window(nullptr, store.get(), session);
    window.show();
    // Newest first: "Raum 3 ist frei" was saved last, and the first message shows only its first
    // line.
    EXPECT_EQ(ShownTexts(window), (QStringList{u"Raum 3 ist frei"_s, u"Lunch?"_s, u"Room change: 3.14\u2026"_s}));
    EXPECT_EQ(Find<QLabel>(window, "UlCount")->text(), u"3 of 3 messages"_s);
    EXPECT_FALSE(Find<QPushButton>(window, "UbtnSendAgain")->isEnabled()); // nothing chosen yet

    auto *search = Find<QLineEdit>(window, "UedtSearch");
    // keyClicks types one key at a time and the list follows each key: "r" matches Raum and Room
    // but not Lunch.
    QTest::keyClicks(search, u"r"_s);
    EXPECT_EQ(ShownTexts(window), (QStringList{u"Raum 3 ist frei"_s, u"Room change: 3.14\u2026"_s}));
    // The search is now "roo", which leaves only the Room text.
    QTest::keyClicks(search, u"oo"_s);
    EXPECT_EQ(ShownTexts(window), QStringList{u"Room change: 3.14\u2026"_s});
    EXPECT_EQ(Find<QLabel>(window, "UlCount")->text(), u"1 of 3 messages"_s);

    search->clear();
    QTest::keyClicks(search, u"+49 171 1234567"_s); // stored as "0049171/1234567"
    EXPECT_EQ(ShownTexts(window), QStringList{u"Room change: 3.14\u2026"_s});
    search->clear();
    QTest::keyClicks(search, u"MÜLLER"_s);
    EXPECT_EQ(ShownTexts(window), QStringList{u"Raum 3 ist frei"_s});

    // Today's period still holds them all; a custom period of yesterday none.
    auto *period = Find<QComboBox>(window, "UcbPeriod");
    search->clear();
    // Index 0 is the today period named in the comment above.
    period->setCurrentIndex(0);
    EXPECT_EQ(ShownTexts(window).size(), 3);
    // Index 4 selects the custom period set by the two date edits that follow.
    period->setCurrentIndex(4);
    Find<QDateEdit>(window, "UdtpTo")->setDate(QDate::currentDate().addDays(-1));
    Find<QDateEdit>(window, "UdtpFrom")->setDate(QDate::currentDate().addDays(-2));
    EXPECT_TRUE(ShownTexts(window).isEmpty());
    // With no row shown, Export is disabled.
    EXPECT_FALSE(Find<QPushButton>(window, "UbtnExport")->isEnabled());
}

// Scheduled and held SMS are changed where they are listed: one question,
// the command with the row's GUID, and the row notes what was done.
TEST_F(SentMessagesWindowTest, ScheduledAndHeldMessagesTakeCommandsFromTheList)
{
    // Tomorrow at 09:00 local time, the time the schedule column is checked for below.
    const QDateTime tomorrow(QDate::currentDate().addDays(1), QTime(9, 0));
    Save(u"Meeting moved"_s, u"0171 111"_s, TDBSms::TState::Sent, {}, tomorrow);
    Save(u"Held back"_s, u"0171 222"_s, TDBSms::TState::Sent, {}, {}, true);
    Save(u"Never went"_s, u"0171 333"_s, TDBSms::TState::Failed, u"refused"_s, tomorrow);
    TfrmSentMessages window(nullptr, store.get(), session);
    window.show();
    auto *commands = Find<QPushButton>(window, "UbtnScheduled");
    // Row 0 is "Never went", the newest saved.
    Choose(window, 0); // "Never went": the gateway never got it
    EXPECT_FALSE(commands->isEnabled());

    // The filter keeps the three rows that have a send time or a hold flag and drops the three
    // plain ones.
    Find<QCheckBox>(window, "UchbScheduledOnly")->setChecked(true);
    EXPECT_EQ(ShownTexts(window), (QStringList{u"Never went"_s, u"Held back"_s, u"Meeting moved"_s}));
    auto *view = Find<QTreeView>(window, "UlvMessages");
    const auto scheduleCell = [view](int row) {
        return view->model()->index(row, TSentMessagesModel::ScheduledColumn).data().toString();
    };
    EXPECT_TRUE(scheduleCell(1).contains(u"On hold"_s)) << qPrintable(scheduleCell(1));
    EXPECT_TRUE(scheduleCell(2).contains(u"9:00"_s)) << qPrintable(scheduleCell(2));

    // Row 2 is "Meeting moved", scheduled for tomorrow at 9:00.
    Choose(window, 2);
    EXPECT_TRUE(commands->isEnabled());
    const QString guid = window.SelectedRow()->GUID();
    answer = QMessageBox::No;
    // A No to the question returns false and sends no mail.
    EXPECT_FALSE(window.ApplyScheduledCommand(TScheduledCommand::sscPutOnHold));
    EXPECT_TRUE(connection->SentMails().isEmpty()) << "no without the user's yes";

    answer = QMessageBox::Yes;
    boxes.clear();
    ASSERT_TRUE(window.ApplyScheduledCommand(TScheduledCommand::sscPutOnHold));
    ASSERT_EQ(connection->SentMails().size(), 1);
    EXPECT_EQ(connection->SentMails()[0].Subject, u"Scheduled SMS command"_s);
    // The body is fixed markup joined by CRLF: the command code, a zero send date and the chosen
    // row's GUID.
    EXPECT_EQ(connection->SentMails()[0].Text, u"<ScheduledSmsCommand>\r\n<Command>2</Command>\r\n<NewSendDate>0"
                                               u"</NewSendDate>\r\n<GuidList>"_s +
                                                   guid + u"</GuidList>\r\n</ScheduledSmsCommand>"_s);
    // The first box is the question and the second reports the result, so a refusal shows up in
    // the second.
    ASSERT_EQ(boxes.size(), 2); // the question, then the mailbox's acceptance
    EXPECT_EQ(boxes[0].icon, QMessageBox::Question);
    ASSERT_NE(window.SelectedRow(), nullptr);
    EXPECT_EQ(window.SelectedRow()->GUID(), guid) << "the same message stays chosen";
    // The shown row takes the new hold flag and records "hold" as its last command, and its
    // schedule cell now shows "Held".
    EXPECT_TRUE(window.SelectedRow()->OnHold());
    EXPECT_EQ(window.SelectedRow()->LastCommand(), u"hold"_s);
    EXPECT_TRUE(scheduleCell(2).contains(u"Held"_s)) << qPrintable(scheduleCell(2));

    // A refused command keeps the row as it was and says why.
    connection->RefuseMailsContaining(u"<Command>1</Command>"_s);
    boxes.clear();
    EXPECT_FALSE(window.ApplyScheduledCommand(TScheduledCommand::sscDelete));
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1].icon, QMessageBox::Critical);
    // The stored row keeps "hold" from the earlier command; the failed delete changed nothing.
    EXPECT_EQ(store->GetHistoryRow(window.SelectedRow()->Id())->LastCommand(), u"hold"_s);
}

// A new send time in the hour a clock change skips is refused with the
// summer-time message; the window stays for another time.
TEST_F(SentMessagesWindowTest, ANewSendTimeTheClockSkipsIsRefused)
{
    ScopedTimeZone berlin("Europe/Berlin");
    // In Berlin this 02:30 falls in the hour the spring clock change skips.
    TSendTimeDialog dialog(nullptr, QDateTime(QDate(2027, 3, 28), QTime(2, 30)));
    dialog.show();
    // accept shows one warning naming the time and leaves the dialog open and not accepted.
    dialog.accept();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes[0].text.contains(u"2027-03-28 02:30"_s)) << qPrintable(boxes[0].text);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // 03:30 exists on that day, so this accept goes through and Moment returns the new time.
    Find<QTimeEdit>(dialog, "UdtpTime")->setTime(QTime(3, 30));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Moment(), QDateTime(QDate(2027, 3, 28), QTime(3, 30)));
}

// Without the mouse: the date has the focus, Up changes its first part, Tab
// goes through the date's parts to the time, Enter takes the new time and
// Escape leaves it.
TEST_F(SentMessagesWindowTest, ANewSendTimeIsChosenByKeyboard)
{
    const QDateTime start(QDate(2027, 5, 10), QTime(10, 15));
    // Runs twice: once closing with Return, which accepts, and once with Escape, which rejects.
    for (const Qt::Key close : {Qt::Key_Return, Qt::Key_Escape}) {
        TSendTimeDialog dialog(nullptr, start);
        dialog.show();
        dialog.activateWindow();
        // Key clicks reach the focus widget only once the dialog is the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto *date = Find<QDateEdit>(dialog, "UdtpDate");
        auto *time = Find<QTimeEdit>(dialog, "UdtpTime");
        ASSERT_EQ(QApplication::focusWidget(), date);
        QTest::keyClick(date, Qt::Key_Up);
        EXPECT_NE(date->date(), start.date());
        // Tab first moves through the date's sections; at most five presses, so focus that never
        // leaves the date fails the next assert instead of looping.
        for (int key = 0; key < 5 && QApplication::focusWidget() == date; ++key)
            QTest::keyClick(date, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), time);
        QTest::keyClick(time, Qt::Key_Up);
        // Up changes the hour, the first section of the time: 10:15 becomes 11:15.
        EXPECT_EQ(time->time(), QTime(11, 15));
        QTest::keyClick(time, close);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), close == Qt::Key_Return ? QDialog::Accepted : QDialog::Rejected);
        // Moment returns the edited date and time whether the dialog was accepted or rejected.
        EXPECT_EQ(dialog.Moment(), QDateTime(date->date(), QTime(11, 15)));
    }
    // Valid times never produce a warning.
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(SentMessagesWindowTest, ActionsOnTheChosenMessage)
{
    TfrmSentMessages window(nullptr, store.get(), session);
    window.show();
    // Only the Room message matches "room", so it is row 0.
    QTest::keyClicks(Find<QLineEdit>(window, "UedtSearch"), u"room"_s);
    Choose(window, 0);
    ASSERT_NE(window.SelectedRow(), nullptr);
    EXPECT_TRUE(Find<QPushButton>(window, "UbtnJournal")->isEnabled());

    // The clipboard receives the full text with its CRLF, not the shortened first line.
    window.UbtnCopyTextClick();
    EXPECT_EQ(QApplication::clipboard()->text(), u"Room change: 3.14\r\ntoday at ten"_s);

    // The journal request of this one message, with its id and GUID.
    window.UbtnJournalClick();
    ASSERT_EQ(connection->SentMails().size(), 1);
    const FakeMailConnection::SentMail mail = connection->SentMails().first();
    EXPECT_EQ(mail.Subject, u"Journal request"_s);
    EXPECT_EQ(mail.Recipient, u"sms@gateway.example"_s);
    EXPECT_EQ(mail.Text,
              u"<Journal>\r\n<Id>1</Id>\r\n<Guid>"_s + window.SelectedRow()->GUID() + u"</Guid>\r\n</Journal>"_s);
    ASSERT_EQ(boxes.size(), 1);
    // One information box confirms that the request was sent.
    EXPECT_EQ(boxes[0].icon, QMessageBox::Information);

    // Export writes the rows shown, not the whole history.
    const QString file = settings.Root() + u"/sent.csv"_s;
    ASSERT_TRUE(window.ExportCsv(file));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray csv = written.readAll();
    // The search shows only the chosen row, so the CSV holds that row alone.
    EXPECT_EQ(csv, SentMessagesExport::Csv({*window.SelectedRow()}));
    EXPECT_EQ(csv.count("\r\n"), 3); // header, and the text's own line break inside quotes

    // A folder that is not there: a readable error, no crash.
    boxes.clear();
    // The write error is shown in a critical box naming the path, and ExportCsv returns false.
    EXPECT_FALSE(window.ExportCsv(settings.Root() + u"/missing/sent.csv"_s));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(boxes[0].text.contains(u"missing/sent.csv"_s));

    // Send Again closes the window with Accepted and keeps the row for the caller.
    window.UbtnSendAgainClick();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    ASSERT_TRUE(window.SendAgainRow().has_value());
    EXPECT_EQ(window.SendAgainRow()->Text(), u"Room change: 3.14\r\ntoday at ten"_s);
}

TEST_F(SentMessagesWindowTest, SendAgainFillsTheCompositionWindow)
{
    store.reset(); // the composition window opens the store itself
    TfrmNewSMS composition(session);
    composition.show();
    // Lets the composition window finish showing before the action is used.
    QApplication::processEvents();

    const auto sendAgain = [&](int row) {
        // Once the sent-messages window shows as a modal window, this chooses a row and presses
        // Send Again, which closes it.
        WhenModalShows<TfrmSentMessages>([row](TfrmSentMessages *window) {
            Choose(*window, row);
            window->UbtnSendAgainClick();
        });
        QAction *action = composition.findChild<QAction *>(u"actSentMessages"_s);
        ASSERT_NE(action, nullptr);
        // The action that opens the sent-messages window is bound to Ctrl+H.
        EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        action->trigger();
    };

    // Row 2 is the oldest message, the Room change with two recipients.
    sendAgain(2);
    EXPECT_EQ(composition.RecipientsText(), u"Team <0049171/1234567>; Bob <+49 160 5550000>"_s);
    EXPECT_EQ(composition.MessageText(), u"Room change: 3.14\r\ntoday at ten"_s);
    EXPECT_TRUE(boxes.isEmpty()); // nothing written yet: nothing to ask

    // Now something is written: a "No" keeps it, a "Yes" replaces it.
    answer = QMessageBox::No;
    // Row 1 is "Lunch?"; the composition now holds text, so the user is asked first.
    sendAgain(1);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Question);
    // After No the composition keeps the Room text.
    EXPECT_EQ(composition.MessageText(), u"Room change: 3.14\r\ntoday at ten"_s);
    answer = QMessageBox::Yes;
    sendAgain(1);
    EXPECT_EQ(composition.RecipientsText(), u"+49 151 1112223"_s);
    EXPECT_EQ(composition.MessageText(), u"Lunch?"_s);
}

// A message that did not go out is marked in the list (the word, a sign and
// the error colour) with the reason on hover, and has no journal to ask for.
TEST_F(SentMessagesWindowTest, AFailedMessageIsMarkedWithItsReason)
{
    // A failed message with a reason, and a pending one whose state is never set.
    Save(u"Refused one"_s, u"0171111"_s, TDBSms::TState::Failed, u"550 relay denied"_s);
    Save(u"Cut short"_s, u"0172222"_s, TDBSms::TState::Pending);
    TfrmSentMessages window(nullptr, store.get(), session);
    window.show();
    auto *view = Find<QTreeView>(window, "UlvMessages");
    QAbstractItemModel *model = view->model();
    ASSERT_EQ(model->headerData(TSentMessagesModel::StateColumn, Qt::Horizontal).toString(), u"Status"_s);

    const struct
    {
        QString text;
        QString word;
        QString toolTip;
        bool marked;
    } cases[] = {
        {u"Refused one"_s, u"Failed"_s, u"Not sent: 550 relay denied"_s, true},
        {u"Cut short"_s, u"Not confirmed"_s,
         u"No answer of the provider was recorded: the message is being sent, or its send was cut short."_s, false},
        {u"Lunch?"_s, u"Sent"_s, {}, false},
    };
    // The view's item delegate draws the state word and its sign.
    const auto *delegate = dynamic_cast<TSentStateDelegate *>(view->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const QColor plain = view->palette().color(QPalette::Text);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QModelIndexList found =
            model->match(model->index(0, TSentMessagesModel::TextColumn), Qt::DisplayRole, c.text, 1, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        const QModelIndex state = found[0].siblingAtColumn(TSentMessagesModel::StateColumn);
        EXPECT_EQ(state.data().toString(), c.word);
        EXPECT_EQ(state.data(Qt::ToolTipRole).toString(), c.toolTip);

        // Builds the style option the delegate would draw the state cell with.
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.widget = view;
        delegate->initStyleOption(&option, state);
        EXPECT_EQ(option.text, c.word);
        EXPECT_EQ(option.icon.isNull(), c.word == u"Sent"_s) << "a sign before every state but sent";
        // A second option for the text cell shows whether the whole row is coloured, not just the
        // state.
        QStyleOptionViewItem textOption;
        textOption.initFrom(view);
        textOption.widget = view;
        delegate->initStyleOption(&textOption, found[0]);
        // Only the failed row uses a text colour other than the palette's.
        EXPECT_EQ(textOption.palette.color(QPalette::Text) != plain, c.marked) << "the whole row in the error colour";

        Choose(window, found[0].row());
        // A journal can be requested only for a sent message.
        EXPECT_EQ(Find<QPushButton>(window, "UbtnJournal")->isEnabled(), c.word == u"Sent"_s);
    }
}
