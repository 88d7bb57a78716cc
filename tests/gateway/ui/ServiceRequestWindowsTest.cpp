// The four service request windows, headless: what they list, what they
// check, and the mail that reaches the provider.

#include "addressbook/ui/frmAddress.h"
#include "common/ui/MessageBox.h"
#include "gateway/ui/FormScheduledSmsCommand.h"
#include "gateway/ui/FormScheduledSmsListRequest.h"
#include "gateway/ui/frmDiscussionThread.h"
#include "gateway/ui/frmSendJournalRequest.h"
#include "recipients/ui/PhonesBox.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "store/DBConnection.h"
#include "support/FakeMailConnection.h"
#include "support/ModalWindow.h"
#include "support/TempSettingsStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each test gets its own settings store, a fake mail connection behind a provider session, and the
// store opened at the settings' database path. Message boxes are answered at once and recorded in
// boxes.
class ServiceRequestWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every send goes to this address, which mail.Recipient is checked against; one test
        // clears it to see the refusal.
        TApplicationSettings::SetSMSGateway(u"sms@gateway.example"_s);
        // Replaces the modal box with a recorder that answers Ok, so windows run headless and each
        // box's icon and text can be checked.
        TMessageBox::SetAnswerer([this](const TMessageBox::Shown &shown) {
            boxes.append(shown);
            return QMessageBox::Ok;
        });
        // Whatever int the session passes, it gets the same fake, so SentMails sees every mail of
        // the test.
        session.SetConnectionFactory([this](int) { return connection; });
        // A failed check is fatal in SetUp, so the test body does not run.
        ASSERT_TRUE(session.CheckMailConnection(false, true));
        // Opened only after the temporary settings exist, since the database path comes from them.
        store = std::make_unique<TDBConnection>(TApplicationSettings::GetDbPath());
    }

    void TearDown() override
    {
        // The answerer captures this, so it is cleared before boxes is destroyed and later tests
        // do not write into it.
        TMessageBox::SetAnswerer({});
        // A false result from Finish fails the test, after the test body has run.
        EXPECT_TRUE(session.Finish(30000));
    }

    // Saves a history row, marks it Sent (the journal lists only sent rows), records its GUID
    // under its id, and returns the id as text, the form the journal mail uses.
    QString Saved(const QString &text, const QString &recipients)
    {
        QString guid;
        const qint64 id = store->SaveHistory(text, recipients, false, guid);
        EXPECT_GT(id, 0);
        EXPECT_TRUE(store->SetHistoryState(id, TDBSms::TState::Sent));
        guids.insert(QString::number(id), guid);
        return QString::number(id);
    }

    // Looks a control up by object name. A missing one records a failure naming it and returns
    // nullptr.
    template <typename T> static T *Find(QWidget &window, const char *name)
    {
        T *control = window.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    TempSettingsStore settings;
    // Shared because the session's factory hands out this same object while the test keeps reading
    // its SentMails.
    std::shared_ptr<FakeMailConnection> connection = std::make_shared<FakeMailConnection>();
    TProviderSession session;
    std::unique_ptr<TDBConnection> store;
    QList<TMessageBox::Shown> boxes;
    // Id text to GUID, filled by Saved and used to build the expected journal mail.
    QMap<QString, QString> guids;
};

} // namespace

TEST_F(ServiceRequestWindowsTest, JournalListsTheHistoryAndSendsTheTickedRows)
{
    // Two recipients in angle-bracket form and one bare number, separated by semicolons.
    const QString first = Saved(u"Room change\r\nto 4.12"_s, u"Ann <0171111>;0172222;Bob <0173333>"_s);
    const QString second = Saved(u"Lunch?"_s, u"0174444"_s);
    TfrmSendJournalRequest window(nullptr, store.get(), session);
    auto *list = Find<QTreeWidget>(window, "UlvHistory");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(Find<QLabel>(window, "UlCount")->text(), u"Count: 2"_s);
    EXPECT_EQ(Find<QLabel>(window, "UlSelected")->text(), u"Selected: 0"_s);
    // The CRLF in the saved text is shown as one space in column 1, so the row is found by that
    // text.
    QTreeWidgetItem *roomChange = list->findItems(u"Room change to 4.12"_s, Qt::MatchExactly, 1).value(0);
    ASSERT_NE(roomChange, nullptr);
    // Column 2 counts recipients: the three entries of the first row.
    EXPECT_EQ(roomChange->text(2), u"3"_s);

    // Nothing ticked: nothing sent.
    window.UbtnSendRequestClick();
    // With no row ticked, one box explains and no mail is sent.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, u"Please select SMS for journal request"_s);
    EXPECT_TRUE(connection->SentMails().isEmpty());

    // Ticked rows leave the choice when the period no longer lists them.
    Find<QCheckBox>(window, "UchbSelectAll")->click();
    EXPECT_EQ(Find<QLabel>(window, "UlSelected")->text(), u"Selected: 2"_s);
    const QDate today = QDate::currentDate();
    // Ending the period two days back lists no rows, and ticked rows that leave the list no longer
    // count as selected.
    Find<QDateEdit>(window, "UdtpTo")->setDate(today.addDays(-2));
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(Find<QLabel>(window, "UlSelected")->text(), u"Selected: 0"_s);
    // Back to today, both rows are listed again and ticked one by one.
    Find<QDateEdit>(window, "UdtpTo")->setDate(today);
    roomChange = list->findItems(u"Room change to 4.12"_s, Qt::MatchExactly, 1).value(0);
    roomChange->setCheckState(0, Qt::Checked);
    list->findItems(u"Lunch?"_s, Qt::MatchExactly, 1).value(0)->setCheckState(0, Qt::Checked);

    // Cleared so only the boxes from the second send are checked.
    boxes.clear();
    window.UbtnSendRequestClick();
    ASSERT_EQ(connection->SentMails().size(), 1);
    const FakeMailConnection::SentMail mail = connection->SentMails()[0];
    EXPECT_EQ(mail.Subject, u"Journal request"_s);
    EXPECT_EQ(mail.Recipient, u"sms@gateway.example"_s);
    // Ids and GUIDs follow the order the rows were saved in, first before second, in matching
    // positions.
    EXPECT_EQ(mail.Text, u"<Journal>\r\n<Id>%1,%2</Id>\r\n<Guid>%3,%4</Guid>\r\n</Journal>"_s.arg(
                             first, second, guids.value(first), guids.value(second)));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
    EXPECT_EQ(boxes[0].text, u"Journal request was sent successfully.\r\nPlease check your mailbox."_s);
    // A sent request closes the dialog as accepted.
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// Without the mouse: Tab reaches the list, Down and Space tick a row, Enter
// sends the request for it.
TEST_F(ServiceRequestWindowsTest, JournalIsAskedForByKeyboard)
{
    const QString only = Saved(u"Lunch?"_s, u"0174444"_s);
    TfrmSendJournalRequest window(nullptr, store.get(), session);
    window.show();
    window.activateWindow();
    // Key events need an active window, so the test waits until it is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto *list = Find<QTreeWidget>(window, "UlvHistory");
    // Tab is pressed up to 12 times until the list has focus, so the test does not rely on the
    // exact tab order but fails if the list is never reached.
    for (int key = 0; key < 12 && QApplication::focusWidget() != list; ++key)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list);
    // Down moves to the only row and Space ticks it.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(Find<QLabel>(window, "UlSelected")->text(), u"Selected: 1"_s);
    // Return in the list sends the request, as the button does.
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(connection->SentMails().size(), 1);
    EXPECT_EQ(connection->SentMails()[0].Text,
              u"<Journal>\r\n<Id>%1</Id>\r\n<Guid>%2</Guid>\r\n</Journal>"_s.arg(only, guids.value(only)));
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// The gateway keeps no journal of a message it never got: the window does
// not offer one, and "Select / Deselect All" cannot ask for it.
TEST_F(ServiceRequestWindowsTest, JournalLeavesUnsentMessagesOut)
{
    const QString sent = Saved(u"Lunch?"_s, u"0174444"_s);
    QString guid;
    // One row is marked Failed with a provider reason; it must not be listed.
    ASSERT_TRUE(store->SetHistoryState(store->SaveHistory(u"Refused"_s, u"0175555"_s, false, guid),
                                       TDBSms::TState::Failed, u"550 relay denied"_s));
    // This row keeps whatever state SaveHistory gives it, with no SetHistoryState call, and is not
    // listed either.
    ASSERT_GT(store->SaveHistory(u"Cut short"_s, u"0176666"_s, false, guid), 0);
    TfrmSendJournalRequest window(nullptr, store.get(), session);
    auto *list = Find<QTreeWidget>(window, "UlvHistory");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), u"Lunch?"_s);
    EXPECT_EQ(Find<QLabel>(window, "UlCount")->text(), u"Count: 1"_s);

    // Select all ticks only the listed rows, so the mail names just the sent one.
    Find<QCheckBox>(window, "UchbSelectAll")->click();
    window.UbtnSendRequestClick();
    ASSERT_EQ(connection->SentMails().size(), 1);
    EXPECT_EQ(connection->SentMails()[0].Text,
              u"<Journal>\r\n<Id>%1</Id>\r\n<Guid>%2</Guid>\r\n</Journal>"_s.arg(sent, guids.value(sent)));
}

TEST_F(ServiceRequestWindowsTest, DiscussionThreadChecksPeriodThenNumbers)
{
    TfrmDiscussionThread window(nullptr, store.get(), session);
    auto *phones = Find<QLineEdit>(window, "UphbPhones");
    auto *from = Find<QDateEdit>(window, "UdtpFrom");
    auto *to = Find<QDateEdit>(window, "UdtpTo");
    // Each case is refused with one box. From after To is reported even though "abc" is no number,
    // so the period is checked first; then an empty list is refused. After that, each wrong entry
    // is quoted after a CRLF, while a valid one such as 0171 passes.
    const struct
    {
        QString phones;
        QDate from;
        QString message;
    } refused[] = {
        {u"abc"_s, to->date().addDays(1), u"\"To\" date should be greater than \"From\" date."_s},
        {{}, to->date(), u"Please fill in the \"Phone Numbers\" before sending a request."_s},
        {u"0171; 12a4"_s, to->date(),
         u"Phone number list contains wrong phone number(s) (only numerals are allowed): \r\n\"12a4\""_s},
    };
    for (const auto &c : refused) {
        boxes.clear();
        phones->setText(c.phones);
        // The later cases set From to To's date, so only the numbers are at fault.
        from->setDate(c.from);
        window.UbtnSendRequestClick();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].text, c.message);
    }
    // No refused case may have sent anything.
    EXPECT_TRUE(connection->SentMails().isEmpty());

    // One day is a period.
    boxes.clear();
    // From still equals To from the last case. The space in "0171 111" is dropped, the name is
    // taken from the angle-bracket form, and the repeated 0171111 is sent once, under its first
    // entry's name Ann.
    phones->setText(u"Ann <0171 111>; 0172222; 0171111"_s);
    window.UbtnSendRequestClick();
    ASSERT_EQ(connection->SentMails().size(), 1);
    EXPECT_EQ(connection->SentMails()[0].Subject, u"Discussion thread request"_s);
    // Both date elements carry that one day in yyyy-MM-dd.
    const QString day = to->date().toString(u"yyyy-MM-dd"_s);
    EXPECT_EQ(connection->SentMails()[0].Text,
              u"<DiscussionThreadRequest>\r\n<FromDate>%1</FromDate>\r\n<ToDate>%1</ToDate>\r\n<Interlocutors>"
              u"<I><P><![CDATA[0171111]]></P><N><![CDATA[Ann]]></N></I>\r\n"
              u"<I><P><![CDATA[0172222]]></P><N><![CDATA[]]></N></I>\r\n</Interlocutors>\r\n"
              u"</DiscussionThreadRequest>"_s.arg(day));
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// Enter with a number typed commits it and sends, as a click on the button
// after leaving the box does.
TEST_F(ServiceRequestWindowsTest, DiscussionThreadEnterSendsTheTypedNumber)
{
    TfrmDiscussionThread window(nullptr, store.get(), session);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto *phones = Find<TPhonesBox>(window, "UphbPhones");
    phones->setFocus();
    // setFocus only takes effect in the active window; waiting for hasFocus keeps the typed keys
    // from going elsewhere.
    ASSERT_TRUE(QTest::qWaitFor([phones] { return phones->hasFocus(); }));
    QTest::keyClicks(phones, u"Ann <0171 111>;0172 222"_s);
    // Return while typing commits the text to numbers and sends; both numbers reach the mail
    // without their spaces.
    QTest::keyClick(phones, Qt::Key_Return);
    ASSERT_EQ(connection->SentMails().size(), 1);
    EXPECT_TRUE(connection->SentMails()[0].Text.contains(u"<I><P><![CDATA[0171111]]></P><N><![CDATA[Ann]]></N></I>"_s));
    EXPECT_TRUE(connection->SentMails()[0].Text.contains(u"<I><P><![CDATA[0172222]]></P>"_s));
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// A local group's name, in any letter case, asks for the thread with its
// members; an empty group is named, not taken for a wrong number.
TEST_F(ServiceRequestWindowsTest, DiscussionThreadTakesALocalGroupByName)
{
    ASSERT_TRUE(store->CreateGroup(u"Field team"_s));
    // The member's stored number has a space, which the mail drops.
    ASSERT_TRUE(store->AddContactsToGroup(u"Field team"_s, {TDBContact(u"Bob"_s, u"0172 222"_s)}));
    // Office is created with no members.
    ASSERT_TRUE(store->CreateGroup(u"Office"_s));
    TfrmDiscussionThread window(nullptr, store.get(), session);
    auto *phones = Find<QLineEdit>(window, "UphbPhones");

    // The group name matches in any letter case. The empty group is refused with a box naming it
    // as stored, not with a wrong-number message.
    phones->setText(u"0171 111; OFFICE"_s);
    window.UbtnSendRequestClick();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, u"The group \"Office\" has no members."_s);
    EXPECT_TRUE(connection->SentMails().isEmpty());

    // The group's members follow the typed numbers in the mail, each with its contact name.
    phones->setText(u"0171 111; field team"_s);
    window.UbtnSendRequestClick();
    ASSERT_EQ(connection->SentMails().size(), 1);
    EXPECT_TRUE(connection->SentMails()[0].Text.contains(
        u"<I><P><![CDATA[0171111]]></P><N><![CDATA[]]></N></I>\r\n"
        u"<I><P><![CDATA[0172222]]></P><N><![CDATA[Bob]]></N></I>\r\n</Interlocutors>"_s))
        << qPrintable(connection->SentMails()[0].Text);
}

TEST_F(ServiceRequestWindowsTest, ScheduledListWithOpenBoundsAndARefusal)
{
    // The fake reports a failed send yet still keeps the mail, so the request text is checkable
    // even when refused.
    connection->SetSendResult(false);
    TFormScheduledSmsListRequest window(nullptr, session);
    // Unticking both bounds disables the date pickers and sends 0 for each.
    Find<QCheckBox>(window, "UchbFrom")->setChecked(false);
    Find<QCheckBox>(window, "UchbTo")->setChecked(false);
    EXPECT_FALSE(Find<QDateEdit>(window, "UdtpFrom")->isEnabled());
    window.UbtnSendClick();
    ASSERT_EQ(connection->SentMails().size(), 1);
    EXPECT_EQ(connection->SentMails()[0].Text,
              u"<ScheduledSmsListRequest>\r\n<FromDate>0</FromDate>\r\n<ToDate>0</ToDate>\r\n"
              u"</ScheduledSmsListRequest>"_s);
    // Refused: the window stays with what was entered.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(boxes[0].text.startsWith(
        u"Request could not be sent.\r\nPlease check settings or contact your system administrator."_s));
    // The window is not accepted and the unticked box stays unticked, so the entered values remain
    // for another try.
    EXPECT_NE(window.result(), QDialog::Accepted);
    EXPECT_FALSE(Find<QCheckBox>(window, "UchbFrom")->isChecked());
}

TEST_F(ServiceRequestWindowsTest, ScheduledCommandTakesTheGuidsAsTyped)
{
    TFormScheduledSmsCommand window(nullptr, session);
    // An empty GUID field is refused before anything is sent.
    window.UbtnSendClick();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, u"Please input GUID"_s);
    EXPECT_TRUE(connection->SentMails().isEmpty());

    // The leading and trailing spaces reach GuidList unchanged.
    const QString typed = u" {A}, {B} "_s;
    Find<QLineEdit>(window, "UedtGuid")->setText(typed);
    // With no new send date, NewSendDate is 0.
    Find<QCheckBox>(window, "UchbChangeSendDate")->setChecked(false);
    Find<QCheckBox>(window, "UchbApplyCommand")->setChecked(true);
    // "Apply Command" without a chosen command sends command 0.
    window.UbtnSendClick();
    // Index 2 sends command 3, as the second mail shows.
    Find<QComboBox>(window, "UcbCommand")->setCurrentIndex(2); // Release
    window.UbtnSendClick();
    // The first send leaves the window open for the second, so two mails go out.
    ASSERT_EQ(connection->SentMails().size(), 2);
    EXPECT_EQ(connection->SentMails()[0].Subject, u"Scheduled SMS command"_s);
    EXPECT_EQ(connection->SentMails()[0].Text,
              u"<ScheduledSmsCommand>\r\n<Command>0</Command>\r\n<NewSendDate>0</NewSendDate>\r\n<GuidList>"_s + typed +
                  u"</GuidList>\r\n</ScheduledSmsCommand>"_s);
    EXPECT_TRUE(connection->SentMails()[1].Text.contains(u"<Command>3</Command>\r\n<NewSendDate>0</NewSendDate>"_s));
}

// Open, pick the SMS, choose a command and send, without the mouse: the
// labels' accelerators reach every field.
TEST_F(ServiceRequestWindowsTest, ScheduledWindowsByKeyboard)
{
    QString guid;
    // Scheduled two days ahead and marked Sent below, so the command window lists it.
    const qint64 id = store->SaveHistory(u"Later"_s, u"0171 222"_s, false, guid,
                                         QDateTime(QDate::currentDate().addDays(2), QTime(7, 45)));
    ASSERT_TRUE(store->SetHistoryState(id, TDBSms::TState::Sent));
    {
        TFormScheduledSmsCommand window(nullptr, session, store.get());
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto *rows = Find<QComboBox>(window, "UcbScheduledRows");
        // Alt+S, the rows label's accelerator, moves focus to the scheduled rows box.
        QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), rows);
        // Down moves past the hint item to the scheduled row and fills its GUID.
        QTest::keyClick(rows, Qt::Key_Down);
        EXPECT_EQ(Find<QLineEdit>(window, "UedtGuid")->text(), guid);
        // A check box's accelerator clicks it a moment later (the click is shown).
        auto *newTime = Find<QCheckBox>(window, "UchbChangeSendDate");
        // Alt+C unticks the change-send-date box; the wait is needed because the click lands
        // later.
        QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([newTime] { return !newTime->isChecked(); }, 5000));
        // Alt+A ticks apply command, which enables the command box once its delayed click lands.
        QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
        auto *command = Find<QComboBox>(window, "UcbCommand");
        ASSERT_TRUE(QTest::qWaitFor([command] { return command->isEnabled(); }, 5000));
        // At most five Tabs to reach the command box.
        for (int tab = 0; tab < 5 && QApplication::focusWidget() != command; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), command);
        // End picks the last item, Release, which is sent as command 3.
        QTest::keyClick(command, Qt::Key_End); // Release
        QTest::keyClick(command, Qt::Key_Return);
        ASSERT_EQ(connection->SentMails().size(), 1);
        EXPECT_TRUE(connection->SentMails()[0].Text.contains(u"<Command>3</Command>"_s));
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
    {
        TFormScheduledSmsListRequest window(nullptr, session);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto *from = Find<QCheckBox>(window, "UchbFrom");
        for (int tab = 0; tab < 5 && QApplication::focusWidget() != from; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), from);
        QTest::keyClick(from, Qt::Key_Space); // no lower bound
        QTest::keyClick(from, Qt::Key_Return);
        // The count includes the first block's mail, since both windows use the fixture's
        // connection.
        ASSERT_EQ(connection->SentMails().size(), 2);
        EXPECT_TRUE(connection->SentMails()[1].Text.contains(u"<FromDate>0</FromDate>"_s));
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
}

// The user's scheduled and held SMS are offered: picking one fills its GUID
// and time, and the command sent on it is noted in its history row.
TEST_F(ServiceRequestWindowsTest, ScheduledCommandOffersTheScheduledSmsOfTheHistory)
{
    // A row saved without a scheduled time is not offered.
    Saved(u"at once"_s, u"0171 111"_s);
    QString guid;
    const QDateTime at(QDate::currentDate().addDays(2), QTime(7, 45));
    const qint64 id = store->SaveHistory(u"Later"_s, u"Ann <0171 222>"_s, false, guid, at);
    ASSERT_TRUE(store->SetHistoryState(id, TDBSms::TState::Sent));

    TFormScheduledSmsCommand window(nullptr, session, store.get());
    window.show();
    auto *rows = Find<QComboBox>(window, "UcbScheduledRows");
    // Item 0 is a hint, so the scheduled row is item 1.
    ASSERT_EQ(rows->count(), 2) << "a hint, then the one scheduled SMS";
    EXPECT_TRUE(rows->itemText(1).contains(u"Later"_s)) << qPrintable(rows->itemText(1));
    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_Down);
    EXPECT_EQ(Find<QLineEdit>(window, "UedtGuid")->text(), guid);
    // Picking the row also sets the time edit to its scheduled time.
    EXPECT_EQ(Find<QTimeEdit>(window, "UdtpTime")->time(), QTime(7, 45));

    Find<QCheckBox>(window, "UchbChangeSendDate")->setChecked(false);
    Find<QCheckBox>(window, "UchbApplyCommand")->setChecked(true);
    Find<QComboBox>(window, "UcbCommand")->setCurrentIndex(2); // Release
    window.UbtnSendClick();
    ASSERT_EQ(connection->SentMails().size(), 1);
    EXPECT_EQ(connection->SentMails()[0].Text,
              u"<ScheduledSmsCommand>\r\n<Command>3</Command>\r\n<NewSendDate>0</NewSendDate>\r\n<GuidList>"_s + guid +
                  u"</GuidList>\r\n</ScheduledSmsCommand>"_s);
    // The sent command is noted on the history row as release.
    EXPECT_EQ(store->GetHistoryRow(id)->LastCommand(), u"release"_s);
}

TEST_F(ServiceRequestWindowsTest, AGatewayThatCannotBeUsedIsSaidBeforeSending)
{
    // With an empty gateway address, a warning naming the field appears and no mail goes out.
    TApplicationSettings::SetSMSGateway(QString());
    TFormScheduledSmsListRequest window(nullptr, session);
    window.UbtnSendClick();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes[0].text.contains(u"Gateway address"_s));
    EXPECT_TRUE(connection->SentMails().isEmpty());
}

TEST_F(ServiceRequestWindowsTest, DiscussionThreadTakesNumbersFromTheAddressBook)
{
    // Plain SMTP has no books, but the local groups are there all the same.
    {
        TfrmDiscussionThread window(nullptr, store.get(), session);
        // With the fixture's default fake, the address book button is shown anyway, since local
        // groups are offered.
        EXPECT_TRUE(Find<QToolButton>(window, "UbtnAddressBook")->isVisibleTo(&window));
    }
    TProviderSession exchange;
    // A second session whose fakes report the Exchange provider code.
    exchange.SetConnectionFactory([](int) { return std::make_shared<FakeMailConnection>(TProviderCode::Exchange); });
    ASSERT_TRUE(exchange.CheckMailConnection(false, true));
    {
        TfrmDiscussionThread window(nullptr, store.get(), exchange);
        auto *button = Find<QToolButton>(window, "UbtnAddressBook");
        EXPECT_TRUE(button->isVisibleTo(&window));
        auto *phones = window.findChild<TPhonesBox *>(u"UphbPhones"_s);
        // The contact is added and committed to text; the address window must open with it.
        phones->AddContactItem(u"Ann <0171111>"_s);
        phones->UpdateText();
        QStringList openedWith;
        // Handles the modal address window when it shows: it records what the window got and
        // accepts it, so button->click returns.
        WhenModalShows<TfrmAddress>([&openedWith](TfrmAddress *address) {
            openedWith = address->GetAddress();
            address->accept();
        });
        button->click();
        EXPECT_EQ(openedWith, QStringList{u"Ann <0171111>"_s});
        // Accepting the window leaves the phones as they were.
        EXPECT_EQ(phones->GetPhones(), QStringList{u"Ann <0171111>"_s});
    }
    // This session is finished here; TearDown finishes only the fixture's own.
    EXPECT_TRUE(exchange.Finish(30000));
}
