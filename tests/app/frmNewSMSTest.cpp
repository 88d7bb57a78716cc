#include "app/ui/frmNewSMS.h"
#include "addressbook/ui/FrmGroups.h"
#include "addressbook/ui/frmAddress.h"
#include "app/ui/MessageTextEdit.h"
#include "common/Pagora.h"
#include "common/ui/MessageBox.h"
#include "registry/Registry.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "settings/TranslationCatalogue.h"
#include "store/DBConnection.h"
#include "support/DamagedStoreFile.h"
#include "support/FakeMailConnection.h"
#include "support/ModalWindow.h"
#include "support/TempSettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;
using Outcome = FakeMailConnection::ConnectOutcome;

// Readable failure output.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

class NewSMSWindowTest : public ::testing::Test
{
protected:
    NewSMSWindowTest()
    {
        TApplicationSettings::SetConnectionType(TApplicationSettings::ConnectionSMTP);
        TMessageBox::SetAnswerer([this](const TMessageBox::Shown &shown) {
            boxes.append(shown);
            return answer;
        });
    }

    ~NewSMSWindowTest() override
    {
        CloseSession();
        TMessageBox::SetAnswerer({});
    }

    // A window with a session of its own, as the program has, whose
    // connections are fakes with the given outcome.
    TfrmNewSMS &Open(const QStringList &arguments = {}, Outcome outcome = Outcome::Succeed)
    {
        CloseSession();
        session = std::make_unique<TProviderSession>();
        session->SetConnectionFactory([this, outcome](int) {
            auto connection = std::make_shared<FakeMailConnection>();
            connection->SetConnectOutcome(outcome, u"refused"_s);
            made.append(connection);
            return connection;
        });
        window = std::make_unique<TfrmNewSMS>(*session, arguments);
        return *window;
    }

    // The window goes first; the session's worker must end.
    void CloseSession()
    {
        window.reset();
        if (session) {
            EXPECT_TRUE(session->Finish(30000));
            session.reset();
        }
    }

    // The attempt the shown window starts (once it is up) has ended.
    bool AttemptEnded()
    {
        return QTest::qWaitFor(
            [this] {
                const TProviderState state = session->State();
                return state != TProviderState::Connecting && state != TProviderState::Unknown;
            },
            30000);
    }

    template <typename T> T *Find(const QString &name) { return window->findChild<T *>(name); }
    QString Panel(int number) { return Find<QLabel>(u"UStatusPanel%1"_s.arg(number))->text(); }
    TMessageTextEdit *Text() { return Find<TMessageTextEdit>(u"UMessageText"_s); }
    QLineEdit *Recipients() { return Find<QLineEdit>(u"UPhoneBox"_s); }

    TempSettingsStore store;
    std::unique_ptr<TProviderSession> session;
    std::unique_ptr<TfrmNewSMS> window;
    QList<std::shared_ptr<FakeMailConnection>> made;
    QList<TMessageBox::Shown> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};

} // namespace

TEST_F(NewSMSWindowTest, StartsEmptyConnectsAndCountsTheText)
{
    TfrmNewSMS &w = Open();
    EXPECT_EQ(Panel(1), u" 1 Msg "_s);
    EXPECT_EQ(Panel(2), u" 0/160 "_s);
    EXPECT_EQ(Panel(3), u" SMTP: unknown "_s);
    EXPECT_EQ(w.windowTitle(), u"SMS To:"_s);
    EXPECT_GE(w.width(), 684);
    EXPECT_EQ(w.height(), 528);
    EXPECT_GE(w.minimumSizeHint().width(), 680);

    w.show();
    // The provider is asked once the window has painted, not before.
    EXPECT_EQ(Panel(3), u" SMTP: unknown "_s);
    ASSERT_TRUE(QTest::qWaitFor([this] { return session->ReconnectTimerActive(); }, 30000));
    EXPECT_EQ(Find<QComboBox>(u"UcbScheduledSMS"_s)->currentIndex(), 0);
    ASSERT_TRUE(AttemptEnded());
    EXPECT_EQ(Panel(3), u" SMTP: available "_s);
    EXPECT_EQ(made.size(), 1);
    EXPECT_TRUE(boxes.isEmpty());

    // Qt's editor breaks lines with LF; the text leaves it with CR LF.
    QTest::keyClicks(Text(), u"ab"_s);
    QTest::keyClick(Text(), Qt::Key_Return);
    QTest::keyClicks(Text(), u"c"_s);
    EXPECT_EQ(w.MessageText(), u"ab\r\nc"_s);
    EXPECT_EQ(Panel(2), u" 5/160 "_s);

    Text()->SetText(QString(161, u'x'));
    EXPECT_EQ(Panel(1), u" 2 Msg "_s);
    EXPECT_EQ(Panel(2), u" 161/306 "_s);
    Text()->SetText(u"\u20AC"_s);
    EXPECT_EQ(Panel(2), u" 1/70 "_s);
}

// Panel 4 counts as a handset does, beside the unchanged counter of panels 1
// and 2, and one click turns typographic characters into GSM ones (one Undo
// brings them back).
TEST_F(NewSMSWindowTest, ShowsExactSegmentsAndReplacesTypographicCharacters)
{
    Open();
    QToolButton *replace = Find<QToolButton>(u"UbtnGsmReplace"_s);
    ASSERT_NE(replace, nullptr);
    EXPECT_EQ(Panel(4), u" Segments: 1, GSM-7 "_s);
    EXPECT_TRUE(replace->isHidden());

    // A brace is one character to the counter but two septets.
    Text()->SetText(QString(159, u'x') + u"{"_s);
    EXPECT_EQ(Panel(1), u" 1 Msg "_s);
    EXPECT_EQ(Panel(4), u" Segments: 2, GSM-7 "_s);

    // (The editor itself turns U+00A0 into a space; U+202F stays.)
    Text()->SetText(u"“Meeting” – 10\u202Fmin…"_s);
    EXPECT_EQ(Panel(2), u" 19/70 "_s);
    EXPECT_EQ(Panel(4), u" Segments: 1, UCS-2 because of: “ ” – U+202F … "_s);
    EXPECT_FALSE(replace->isHidden());

    replace->click();
    EXPECT_EQ(window->MessageText(), u"\"Meeting\" - 10 min..."_s);
    EXPECT_EQ(Panel(4), u" Segments: 1, GSM-7 "_s);
    EXPECT_TRUE(replace->isHidden());
    Text()->undo();
    EXPECT_EQ(window->MessageText(), u"“Meeting” – 10\u202Fmin…"_s);

    // Nothing to replace for an emoji: the panel names it, no button.
    Text()->SetText(u"Hi "_s + QString::fromUtf8("\xF0\x9F\x98\x80"));
    EXPECT_TRUE(Panel(4).endsWith(u"because of: "_s + QString::fromUtf8("\xF0\x9F\x98\x80") + u" "_s));
    EXPECT_TRUE(replace->isHidden());
}

TEST_F(NewSMSWindowTest, CommandLineFillsTheWindowProviderOrNot)
{
    {
        TfrmNewSMS &w = Open({u"-PH"_s, u"0171_123"_s, u"-t"_s, u"hello_world"_s, u"-s"_s, u"Lunch?"_s});
        w.show();
        EXPECT_EQ(w.RecipientsText(), u"0171 123"_s);
        EXPECT_EQ(w.MessageText(), u"hello world"_s);
        EXPECT_EQ(w.ReplySMSSubject(), u"Lunch?"_s);
        EXPECT_EQ(w.windowTitle(), u"SMS To: 0171 123"_s);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Panel(3) == u" SMTP: available "_s; }, 30000));
        EXPECT_EQ(made.size(), 1);
    }
    {
        // What another program handed over stays although the provider
        // cannot be reached; the failure is reported once the window is up.
        made.clear();
        TfrmNewSMS &w = Open({u"-ph"_s, u"0171_123"_s, u"-t"_s, u"hello"_s}, Outcome::Raise);
        w.show();
        EXPECT_EQ(w.RecipientsText(), u"0171 123"_s);
        EXPECT_EQ(w.MessageText(), u"hello"_s);
        EXPECT_TRUE(boxes.isEmpty());
        ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.isEmpty(); }, 30000));
        ASSERT_TRUE(AttemptEnded());
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
        EXPECT_EQ(boxes[0].caption, u"Pagora"_s);
        EXPECT_TRUE(boxes[0].text.startsWith(u"No connection to SMTP\r\nrefused\r\n"_s));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.RecipientsText(), u"0171 123"_s);
    }
    {
        made.clear();
        boxes.clear();
        TfrmNewSMS &w = Open({u"-t"_s, u"hello"_s});
        w.show();
        // The text goes only with recipients.
        EXPECT_EQ(w.MessageText(), QString());
        ASSERT_TRUE(AttemptEnded());
    }
}

TEST_F(NewSMSWindowTest, CloseAsksOnlyWhenSomethingWasTyped)
{
    struct Case
    {
        const char *name;
        QString recipients;
        QString text;
        QMessageBox::StandardButton answer;
        bool asks;
        bool closes;
    };
    const Case cases[] = {
        {"empty", {}, {}, QMessageBox::No, false, true},
        {"recipient only, No", u"0171"_s, {}, QMessageBox::No, true, false},
        {"text only, Yes", {}, u"hi"_s, QMessageBox::Yes, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        made.clear();
        boxes.clear();
        TfrmNewSMS &w = Open();
        w.show();
        ASSERT_TRUE(AttemptEnded());
        Recipients()->setText(c.recipients);
        Text()->SetText(c.text);
        answer = c.answer;

        EXPECT_EQ(w.close(), c.closes);
        EXPECT_EQ(w.isVisible(), !c.closes);
        ASSERT_EQ(boxes.size(), c.asks ? 1 : 0);
        if (c.asks) {
            EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
            EXPECT_EQ(boxes[0].text, u"Are you sure you want to close Pagora?"_s);
            EXPECT_EQ(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
            // Enter keeps what was typed.
            EXPECT_EQ(boxes[0].defaultButton, QMessageBox::No);
        }
        // Closing frees the connection (on the session's worker) and the store.
        EXPECT_EQ(session->HasConnection(), !c.closes);
        if (c.closes) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return made[0]->FreeCount() == 1; }, 30000));
        } else {
            EXPECT_EQ(made[0]->FreeCount(), 0);
        }
        EXPECT_EQ(w.Database() == nullptr, c.closes);
        EXPECT_EQ(session->ReconnectTimerActive(), !c.closes);
    }
}

TEST_F(NewSMSWindowTest, BulkSmsForcesAutoJournalAndRestoresIt)
{
    Open();
    auto *bulk = Find<QCheckBox>(u"UBulkSMS"_s);
    auto *journal = Find<QCheckBox>(u"UAutoJournal"_s);
    for (const bool before : {false, true}) {
        journal->setChecked(before);
        bulk->click();
        EXPECT_TRUE(journal->isChecked());
        EXPECT_FALSE(journal->isEnabled());
        bulk->click();
        EXPECT_EQ(journal->isChecked(), before);
        EXPECT_TRUE(journal->isEnabled());
    }
}

TEST_F(NewSMSWindowTest, SendTimeChoiceShowsTheSendOnPanel)
{
    TfrmNewSMS &w = Open();
    w.show();
    auto *choice = Find<QComboBox>(u"UcbScheduledSMS"_s);
    auto *panel = Find<QWidget>(u"UpnlScheduledSMS"_s);
    EXPECT_EQ(choice->count(), 3);
    EXPECT_FALSE(panel->isVisible());
    // The pickers are made with the first choice of a send time, and start
    // at the moment the window was shown.
    EXPECT_EQ(w.findChild<QDateEdit *>(), nullptr);
    const QDateTime shown = QDateTime::currentDateTime();
    for (const auto &[index, visible] : {std::pair{1, true}, {2, true}, {0, false}}) {
        choice->setCurrentIndex(index);
        EXPECT_EQ(panel->isVisible(), visible) << index;
    }
    const QDateTime picked(Find<QDateEdit>(u"UdtpScheduledSMSDate"_s)->date(),
                           Find<QTimeEdit>(u"UdtpScheduledSMSTime"_s)->time());
    EXPECT_LE(std::abs(picked.secsTo(shown)), 60);
    // Hidden again, the panel keeps its place.
    EXPECT_TRUE(panel->sizePolicy().retainSizeWhenHidden());
}

// Plain SMTP has no books, yet the address book offers its local groups.
TEST_F(NewSMSWindowTest, AddressBookAndGroupsCommandsShowForEveryProvider)
{
    for (const int type : {TApplicationSettings::ConnectionSMTP, TApplicationSettings::ConnectionGmail}) {
        TApplicationSettings::SetConnectionType(type);
        Open();
        EXPECT_FALSE(Find<QToolButton>(u"UbtnPhoneNumbers"_s)->isHidden()) << type;
        EXPECT_TRUE(Find<QAction>(u"UMenuItemAddressBook"_s)->isVisible()) << type;
        EXPECT_TRUE(Find<QAction>(u"UMenuItemGroups"_s)->isVisible()) << type << ": local groups need no books";
        EXPECT_TRUE(Find<QAction>(u"Exporttocsv1"_s)->isVisible()) << type;
    }
}

// Plain SMTP has no books, yet its groups can be edited by hand.
TEST_F(NewSMSWindowTest, GroupsEditorOpensForAProviderWithoutBooks)
{
    TfrmNewSMS &w = Open();
    w.show();
    ASSERT_TRUE(AttemptEnded());
    bool noBooksShown = false;
    QString group;
    WhenModalShows<TFrmGroups>([&](TFrmGroups *editor) {
        noBooksShown = editor->findChild<QLabel *>(u"lNoBooks"_s)->isVisible();
        group = editor->CurrentGroup();
        editor->reject();
    });
    Find<QAction>(u"UMenuItemGroups"_s)->trigger();
    EXPECT_TRUE(noBooksShown);
    EXPECT_EQ(group, u"Default"_s);
    EXPECT_TRUE(boxes.isEmpty());
}

// Without provider books the address book holds the local groups: it opens
// even while the provider cannot be reached, with no word about the provider.
TEST_F(NewSMSWindowTest, AddressBookOpensForAProviderWithoutBooksWhateverItsState)
{
    TfrmNewSMS &w = Open({}, Outcome::Raise);
    w.show();
    ASSERT_TRUE(AttemptEnded());
    ASSERT_EQ(session->State(), TProviderState::NotAvailable);
    boxes.clear();
    bool opened = false;
    WhenModalShows<TfrmAddress>([&](TfrmAddress *address) {
        opened = true;
        address->reject();
    });
    Find<QToolButton>(u"UbtnPhoneNumbers"_s)->click();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(boxes.isEmpty()) << qPrintable(boxes.isEmpty() ? QString() : boxes.first().text);
}

// Another Pagora process (or the command line) chooses another provider: the
// window follows without being touched.
TEST_F(NewSMSWindowTest, FollowsAProviderChosenElsewhere)
{
    Open();
    EXPECT_EQ(Panel(3), u" SMTP: unknown "_s);

    QProcess cli;
    cli.start(QStringLiteral(PAGORA_CLI_PATH), {u"config"_s, u"set"_s, u"ConnectionType"_s, u"2"_s});
    ASSERT_TRUE(cli.waitForFinished(30000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Panel(3) == u" GMail: unknown "_s; }, 10000)) << qPrintable(Panel(3));
}

TEST_F(NewSMSWindowTest, BusyDisablesToolButtonsOnly)
{
    TfrmNewSMS &w = Open();
    auto *send = Find<QToolButton>(u"UbtnSendSMS"_s);
    auto *cancel = Find<QToolButton>(u"UbtnCancel"_s);
    auto *journal = Find<QToolButton>(u"UbtnJournals"_s);
    EXPECT_TRUE(send->isEnabled());
    w.SetBusy(true);
    EXPECT_FALSE(send->isEnabled());
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_TRUE(Find<QAction>(u"UMenuItemSend"_s)->isEnabled());
    EXPECT_TRUE(Find<QAction>(u"UMenuItemClose"_s)->isEnabled());
    EXPECT_FALSE(journal->isEnabled());
    EXPECT_TRUE(journal->toolTip().contains(u"Not available while the SMS is being sent."_s));
    w.SetBusy(false);
    EXPECT_TRUE(send->isEnabled());
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_TRUE(journal->isEnabled());
    EXPECT_FALSE(journal->toolTip().contains(u'\n'));
}

TEST_F(NewSMSWindowTest, ServiceRequestCommandsOpenTheirWindows)
{
    TfrmNewSMS &w = Open();
    w.show();
    ASSERT_TRUE(AttemptEnded());
    const struct
    {
        const char *action;
        const char *window;
    } commands[] = {
        {"UMenuItemJournal", "TfrmSendJournalRequest"},
        {"UMenuItemDiscussionThread", "TfrmDiscussionThread"},
        {"UmniScheduledSMSes", "TFormScheduledSmsListRequest"},
        {"UmniEditscheduledSMS", "TFormScheduledSmsCommand"},
    };
    for (const auto &c : commands) {
        QString opened;
        QTimer::singleShot(0, [&opened] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        QAction *action = Find<QAction>(QString::fromLatin1(c.action));
        ASSERT_TRUE(action->isEnabled()) << c.action;
        action->trigger();
        EXPECT_EQ(opened, QString::fromLatin1(c.window));
    }
    EXPECT_TRUE(Find<QToolButton>(u"UbtnJournals"_s)->isEnabled());
}

TEST_F(NewSMSWindowTest, SendChecksTheProviderAndShortcutsReachTheWindow)
{
    TfrmNewSMS &w = Open({}, Outcome::Raise);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(AttemptEnded());
    ASSERT_EQ(boxes.size(), 1);

    // Ctrl+D with the text focused sends; here the provider is not available.
    Text()->setFocus();
    QTest::keyClick(Text(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1].icon, QMessageBox::Warning);
    // With what the first box said, not the bare sentence.
    EXPECT_EQ(boxes[1].text,
              u"Email provider is not available: refused\r\nSettings → Check connection shows each step."_s);
    EXPECT_TRUE(Find<QToolButton>(u"UbtnSendSMS"_s)->isEnabled());
    EXPECT_TRUE(session->ReconnectTimerActive());
    ASSERT_TRUE(AttemptEnded());

    // Esc closes the window, through the confirmation.
    QTest::keyClicks(Text(), u"x"_s);
    answer = QMessageBox::No;
    QTest::keyClick(Text(), Qt::Key_Escape);
    EXPECT_EQ(boxes.last().text, u"Are you sure you want to close Pagora?"_s);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(NewSMSWindowTest, PasteTakesPlainTextOnly)
{
    Open();
    auto *mime = new QMimeData;
    mime->setHtml(u"<b>bold</b> <span style=\"color:red\">red</span>"_s);
    mime->setText(u"bold red"_s);
    QApplication::clipboard()->setMimeData(mime);

    Text()->paste();
    EXPECT_EQ(Text()->Text(), u"bold red"_s);
    QTextCursor cursor(Text()->document());
    cursor.setPosition(2);
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);
    EXPECT_FALSE(Text()->toHtml().contains(u"color:#ff0000"_s));
}

TEST_F(NewSMSWindowTest, ContextMenuEnablesWhatCanBeDone)
{
    Open();
    QApplication::clipboard()->clear();
    std::unique_ptr<QMenu> menu(Text()->CreateContextMenu(nullptr));
    auto enabled = [&menu](const char *name) {
        return menu->findChild<QAction *>(QString::fromLatin1(name))->isEnabled();
    };
    EXPECT_FALSE(enabled("UMenuItemUndo"));
    EXPECT_FALSE(enabled("UMenuItemCut"));
    EXPECT_FALSE(enabled("UMenuItemCopy"));
    EXPECT_FALSE(enabled("UMenuItemDelete"));
    EXPECT_FALSE(enabled("UMenuItemPaste"));
    EXPECT_TRUE(enabled("UMenuItemSelectAll"));

    QTest::keyClicks(Text(), u"hello"_s);
    Text()->selectAll();
    QApplication::clipboard()->setText(u"x"_s);
    menu.reset(Text()->CreateContextMenu(nullptr));
    for (const char *name : {"UMenuItemUndo", "UMenuItemCut", "UMenuItemCopy", "UMenuItemDelete", "UMenuItemPaste"})
        EXPECT_TRUE(enabled(name)) << name;
    menu->findChild<QAction *>(u"UMenuItemDelete"_s)->trigger();
    EXPECT_EQ(Text()->Text(), QString());
}

TEST_F(NewSMSWindowTest, KeyboardFirstFocusCaptionAndTab)
{
    TfrmNewSMS &w = Open();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Typing starts in the recipients; no tool button is a tab stop.
    EXPECT_EQ(QApplication::focusWidget(), Recipients());
    for (QToolButton *button : Find<QWidget>(u"UToolsPanel"_s)->findChildren<QToolButton *>())
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << qPrintable(button->objectName());
    QTest::keyClicks(Recipients(), u"0171 123"_s);
    // The caption follows while typing, not only when the box is left.
    EXPECT_EQ(w.windowTitle(), u"SMS To: 0171 123"_s);
    QTest::keyClick(Recipients(), Qt::Key_Tab);
    QWidget *afterRecipients = QApplication::focusWidget();
    EXPECT_NE(afterRecipients, Recipients());
    Recipients()->clear();
    EXPECT_EQ(w.windowTitle(), u"SMS To:"_s);

    // Tab leaves the message text instead of typing a tab character.
    Text()->setFocus();
    QTest::keyClicks(Text(), u"Hi"_s);
    QTest::keyClick(Text(), Qt::Key_Tab);
    EXPECT_EQ(Text()->Text(), u"Hi"_s);
    EXPECT_NE(QApplication::focusWidget(), Text());
    w.close();

    // Recipients from the command line: the text takes the focus.
    TfrmNewSMS &filled = Open({u"-ph"_s, u"0171_123"_s});
    filled.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&filled));
    EXPECT_EQ(QApplication::focusWidget(), Text());
}

TEST_F(NewSMSWindowTest, MenusHaveUniqueAcceleratorsInEveryLanguage)
{
    TfrmNewSMS &w = Open();
    for (const QString &language : {u"en"_s, u"de"_s, u"fr"_s}) {
        SCOPED_TRACE(language.toStdString());
        // The window follows the stored language: a settings change it hears of
        // meanwhile must not bring the previous one back.
        TApplicationSettings::SetLanguage(language);
        TTranslationCatalogue::SetLanguage(language);
        QApplication::processEvents();
        QList<QChar> titles;
        for (QAction *menuAction : w.menuBar()->actions()) {
            const QKeySequence title = QKeySequence::mnemonic(menuAction->text());
            ASSERT_FALSE(title.isEmpty()) << qPrintable(menuAction->text());
            EXPECT_FALSE(titles.contains(QChar(title[0].key()))) << qPrintable(menuAction->text());
            titles.append(QChar(title[0].key()));
            QList<QChar> keys;
            for (QAction *entry : menuAction->menu()->actions()) {
                if (entry->isSeparator())
                    continue;
                const QKeySequence key = QKeySequence::mnemonic(entry->text());
                ASSERT_FALSE(key.isEmpty()) << qPrintable(entry->text());
                EXPECT_FALSE(keys.contains(QChar(key[0].key()))) << qPrintable(entry->text());
                keys.append(QChar(key[0].key()));
            }
        }
        // Tool tips say what a button does, and why one is disabled.
        for (QToolButton *button : Find<QWidget>(u"UToolsPanel"_s)->findChildren<QToolButton *>()) {
            EXPECT_FALSE(button->toolTip().isEmpty()) << qPrintable(button->objectName());
            EXPECT_TRUE(button->isEnabled() || button->toolTip().contains(u'\n')) << qPrintable(button->toolTip());
        }
        // The date picker speaks the interface's language, made in it (de)
        // or changed with it (fr).
        if (language == u"de"_s)
            Find<QComboBox>(u"UcbScheduledSMS"_s)->setCurrentIndex(1);
        auto *date = w.findChild<QDateEdit *>(u"UdtpScheduledSMSDate"_s);
        if (language == u"en"_s) {
            EXPECT_EQ(date, nullptr);
            continue;
        }
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(date->locale().language(), QLocale(language).language());
        EXPECT_EQ(date->displayFormat(), QLocale(language).dateFormat(QLocale::ShortFormat));
        EXPECT_EQ(Find<QLabel>(u"USendOn"_s)->text(), Pagora::tr("Send on:"));
    }
    TApplicationSettings::SetLanguage(u"en"_s);
    TTranslationCatalogue::SetLanguage(u"en"_s);
}

TEST_F(NewSMSWindowTest, SendTimeBoxFollowsTheLanguageBothWays)
{
    TfrmNewSMS &w = Open();
    w.show();
    auto *sendTime = Find<QComboBox>(u"UcbScheduledSMS"_s);
    const int english = sendTime->width();
    // The window follows the stored language: a settings change it hears of
    // meanwhile must not bring the previous one back.
    TApplicationSettings::SetLanguage(u"fr"_s);
    TTranslationCatalogue::SetLanguage(u"fr"_s);
    QApplication::processEvents();
    EXPECT_NE(sendTime->width(), english);
    TApplicationSettings::SetLanguage(u"en"_s);
    TTranslationCatalogue::SetLanguage(u"en"_s);
    QApplication::processEvents();
    EXPECT_EQ(sendTime->width(), english);
}

TEST_F(NewSMSWindowTest, OptionsRowFitsItsCaptions)
{
    TfrmNewSMS &w = Open();
    w.show();
    Find<QComboBox>(u"UcbScheduledSMS"_s)->setCurrentIndex(1);
    // Longer captions, as another language or a larger font brings them.
    QFont larger = w.font();
    larger.setPointSizeF(larger.pointSizeF() * 1.6);
    w.setFont(larger);
    QApplication::processEvents();

    // The options, and the send time on its own row under them.
    const QList<QList<const char *>> rows = {{"UDeliveryReport", "UAutoJournal", "UBulkSMS", "UcbScheduledSMS"},
                                             {"USendOn", "UdtpScheduledSMSDate", "UdtpScheduledSMSTime"}};
    for (const QList<const char *> &row : rows) {
        int previousRight = 0;
        for (const char *name : row) {
            auto *control = Find<QWidget>(QString::fromLatin1(name));
            const QRect box(control->mapTo(&w, QPoint(0, 0)), control->size());
            EXPECT_GE(box.left(), previousRight) << name << " overlaps its left neighbour";
            EXPECT_GE(control->width(), control->minimumSizeHint().width()) << name << " is cut";
            previousRight = box.right();
        }
        EXPECT_LE(previousRight, w.width()) << "the row runs past the window";
    }
}

TEST_F(NewSMSWindowTest, AStoreThatCannotBeOpenedIsReportedAndTheWindowStillWorks)
{
    // A folder where the database file should be.
    ASSERT_TRUE(
        WriteRegistryString(RegistryRoot::CurrentUser, TApplicationSettings::SettingsKey, u"dbPath"_s, store.Root()));
    TfrmNewSMS &w = Open();
    EXPECT_EQ(w.Database(), nullptr);
    // Reported over the window, once it is up.
    EXPECT_TRUE(boxes.isEmpty());
    w.show();
    ASSERT_TRUE(AttemptEnded());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_FALSE(boxes[0].text.isEmpty());
    EXPECT_EQ(Panel(3), u" SMTP: available "_s);
    EXPECT_TRUE(w.close());
}

// The user decides what becomes of a damaged store: set aside for a new one,
// or left as it is while the window goes on without it.
TEST_F(NewSMSWindowTest, ADamagedStoreIsSetAsideOnlyWhenTheUserAgrees)
{
    for (const bool agree : {false, true}) {
        SCOPED_TRACE(agree ? "yes" : "no");
        const QString path = store.Root() + (agree ? "/db-yes"_L1 : "/db-no"_L1);
        ASSERT_TRUE(WriteDamagedStore(path));
        ASSERT_TRUE(
            WriteRegistryString(RegistryRoot::CurrentUser, TApplicationSettings::SettingsKey, u"dbPath"_s, path));
        boxes.clear();
        answer = agree ? QMessageBox::Yes : QMessageBox::No;
        TfrmNewSMS &w = Open();
        w.show();
        ASSERT_TRUE(AttemptEnded());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty(); }, 10000));
        EXPECT_EQ(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_TRUE(boxes[0].text.startsWith(u"The local database %1 cannot be read: "_s.arg(path)))
            << boxes[0].text.toStdString();
        const QStringList aside = QDir(store.Root()).entryList({QFileInfo(path).fileName() + ".damaged-*"_L1});
        if (agree) {
            ASSERT_NE(w.Database(), nullptr);
            EXPECT_TRUE(w.Database()->CreateGroup(u"Family"_s));
            ASSERT_EQ(aside.size(), 1);
            EXPECT_EQ(FileBytes(store.Root() + u'/' + aside[0]), DamagedStoreBytes(true));
            ASSERT_EQ(boxes.size(), 2);
            EXPECT_TRUE(boxes[1].text.contains(aside[0])) << boxes[1].text.toStdString();
        } else {
            EXPECT_EQ(w.Database(), nullptr);
            EXPECT_TRUE(aside.isEmpty());
            EXPECT_EQ(FileBytes(path), DamagedStoreBytes(true));
            EXPECT_EQ(boxes.size(), 1);
            EXPECT_EQ(Panel(3), u" SMTP: available "_s);
        }
        EXPECT_TRUE(w.close());
    }
}

// A later start's window joins the running session; only closing the last
// window ends it, and the next run opens where the user left the window.
TEST_F(NewSMSWindowTest, WindowsShareTheSessionAndTheFirstComesBackWhereItWas)
{
    answer = QMessageBox::Yes;
    TfrmNewSMS &first = Open();
    first.show();
    ASSERT_TRUE(AttemptEnded());
    first.resize(first.width() + 40, 400);
    first.move(20, 30);

    auto second = std::make_unique<TfrmNewSMS>(*session, QStringList{u"sms:0171_1?body=Hi_there"_s});
    second->show();
    QApplication::processEvents();
    EXPECT_EQ(second->RecipientsText(), u"0171_1"_s);
    EXPECT_EQ(second->MessageText(), u"Hi_there"_s);
    EXPECT_EQ(second->pos(), first.pos() + QPoint(30, 30));
    EXPECT_EQ(session->State(), TProviderState::Available);
    EXPECT_EQ(made.size(), 1);

    // A failure the session reports is shown once, over the window used last.
    boxes.clear();
    Q_EMIT session->ErrorRequested(u"lost"_s);
    EXPECT_EQ(boxes.size(), 1);

    EXPECT_TRUE(second->close());
    EXPECT_TRUE(session->HasConnection());
    const QSize size = first.size();
    EXPECT_TRUE(first.close());
    EXPECT_FALSE(session->HasConnection());
    second.reset();

    TfrmNewSMS &next = Open();
    EXPECT_EQ(next.size(), size);
}

// The language chosen on the command line while the window runs is taken up
// as the provider is, and the chosen send time stays.
TEST_F(NewSMSWindowTest, FollowsALanguageChosenElsewhere)
{
    Open();
    auto *send = Find<QToolButton>(u"UbtnSendSMS"_s);
    auto *sendTime = Find<QComboBox>(u"UcbScheduledSMS"_s);
    ASSERT_EQ(send->text(), u"Send SMS"_s);
    sendTime->setCurrentIndex(1);

    QProcess cli;
    cli.start(QStringLiteral(PAGORA_CLI_PATH), {u"config"_s, u"set"_s, u"Language"_s, u"fr"_s});
    ASSERT_TRUE(cli.waitForFinished(30000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QString french = TTranslationCatalogue::TranslateTo(u"fr"_s, "Send SMS");
    ASSERT_NE(french, u"Send SMS"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return send->text() == french; }, 10000)) << qPrintable(send->text());
    EXPECT_EQ(sendTime->currentIndex(), 1);
    TTranslationCatalogue::SetLanguage(u"en"_s);
}
