#include "addressbook/ContactFilterModel.h"
#include "addressbook/ui/frmAddress.h"
#include "addressbook/ui/frmChooseAddress.h"
#include "app/ui/frmNewSMS.h"
#include "common/ui/MessageBox.h"
#include "recipients/RecipientAutocomplete.h"
#include "recipients/ui/PhoneListForm.h"
#include "recipients/ui/PhonesBox.h"
#include "recipients/ui/sContactListForm.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "support/FakeMailConnection.h"
#include "support/ModalWindow.h"
#include "support/TempSettingsStore.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kReplyArguments{u"-re"_s, u"jane@example.com"_s, u"-rn"_s, u"Jane Doe"_s, u"-s"_s, u"Lunch?"_s};

TContact Person(const QString &name, const QString &mobile)
{
    TContact contact(name, QString());
    contact.MobilePhone = mobile;
    return contact;
}

// The recipient box of the composition window with a provider that has
// address books (a fake with fixed contacts).
class NewSMSRecipientsTest : public ::testing::Test
{
protected:
    NewSMSRecipientsTest()
    {
        TApplicationSettings::SetConnectionType(TApplicationSettings::ConnectionGroupWise);
        TApplicationSettings::SetAddressBooks({u"Staff"_s});
        connection->AddBook({{u"Staff"_s, 1},
                             {Person(u"John Smith"_s, u"+49 171 1"_s), Person(u"Johanna Berg"_s, u"+49 171 2"_s)},
                             {}});
        TMessageBox::SetAnswerer([this](const TMessageBox::Shown &shown) {
            boxes.append(shown);
            return QMessageBox::Yes;
        });
    }

    ~NewSMSRecipientsTest() override
    {
        CloseSession();
        TMessageBox::SetAnswerer({});
    }

    // A window with a session of its own whose connection is `connection`.
    TfrmNewSMS &Show(const QStringList &arguments = {})
    {
        CloseSession();
        session = std::make_unique<TProviderSession>();
        session->SetConnectionFactory([this](int) { return connection; });
        window = std::make_unique<TfrmNewSMS>(*session, arguments);
        window->show();
        // The reply search runs once the window is up.
        QApplication::processEvents();
        return *window;
    }

    void CloseSession()
    {
        window.reset();
        if (session) {
            EXPECT_TRUE(session->Finish(30000));
            session.reset();
        }
    }

    TPhonesBox *Box() { return window->findChild<TPhonesBox *>(u"UPhoneBox"_s); }

    TempSettingsStore store;
    std::shared_ptr<FakeMailConnection> connection =
        std::make_shared<FakeMailConnection>(TProviderCode::GroupWise, u"GroupWise"_s);
    std::unique_ptr<TProviderSession> session;
    std::unique_ptr<TfrmNewSMS> window;
    QList<TMessageBox::Shown> boxes;
};

} // namespace

// "-re": the person's numbers fill the box; none is reported.
TEST_F(NewSMSRecipientsTest, ReplyFillsTheNumbersOfThePerson)
{
    const struct
    {
        const char *name;
        QList<TAddressBookContact> hits;
        QString recipients;
        QString message;
    } cases[] = {
        {"no number", {}, QString(), u"Contact Jane Doe does not contain phone numbers."_s},
        {"one number", {{u"Staff"_s, {{u"Mobile"_s, u"+49 171 9"_s}}}}, u"Jane Doe <+49 171 9>"_s, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        connection->SetEMailSearchResult(u"jane@example.com"_s, true, c.hits);
        TfrmNewSMS &w = Show(kReplyArguments);
        EXPECT_EQ(w.RecipientsText(), c.recipients);
        EXPECT_EQ(Box()->GetPhones().size(), c.recipients.isEmpty() ? 0 : 1);
        EXPECT_EQ(w.ReplySMSSubject(), u"Lunch?"_s);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(boxes.isEmpty());
            EXPECT_EQ(w.windowTitle(), u"SMS To: %1"_s.arg(c.recipients));
        } else {
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
            EXPECT_EQ(boxes[0].text, c.message);
        }
    }
}

// Several numbers: the user picks; cancelling the choice ends the program.
TEST_F(NewSMSRecipientsTest, ReplyWithSeveralNumbersAsksWhichOnes)
{
    connection->SetEMailSearchResult(
        u"jane@example.com"_s, true,
        {{u"Staff"_s, {{u"Mobile"_s, u"+49 171 9"_s}}}, {u"Private"_s, {{u"Home"_s, u"030 9"_s}}}});

    WhenModalShows<TfrmChooseAddress>([](TfrmChooseAddress *choice) {
        for (int group = 0; group < 2; ++group)
            choice->CheckBoxes(group).first()->setChecked(true);
        choice->findChild<QPushButton *>(u"UOKButton"_s)->click();
    });
    TfrmNewSMS &w = Show(kReplyArguments);
    EXPECT_EQ(w.RecipientsText(), u"Jane Doe <+49 171 9>; Jane Doe <030 9>"_s);
    EXPECT_EQ(Box()->GetPhones().size(), 2);
    EXPECT_EQ(w.windowTitle(), u"SMS To: Jane Doe <+49 171 9>; Jane Doe <030 9>"_s);

    WhenModalShows<TfrmChooseAddress>(
        [](TfrmChooseAddress *choice) { choice->findChild<QPushButton *>(u"UCancelButton"_s)->click(); });
    TfrmNewSMS &cancelled = Show(kReplyArguments);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !cancelled.isVisible(); }));
    EXPECT_TRUE(boxes.isEmpty()); // nothing was filled in: no question
}

// After the pause the first contact whose name begins with the typed text is
// offered; the arrows step to the next; Enter takes the name with its number.
TEST_F(NewSMSRecipientsTest, AutocompleteOffersContactsFromTheChosenBooks)
{
    TfrmNewSMS &w = Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(QTest::qWaitFor([this] { return session->State() == TProviderState::Available; }));
    EXPECT_EQ(w.RecipientAutocomplete().TimerInterval(), 1500);
    w.RecipientAutocomplete().SetTimerInterval(5);

    TPhonesBox *box = Box();
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
    QTest::keyClicks(box, u"jo"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->text() == u"John Smith"_s; }));
    EXPECT_EQ(box->selectedText(), u"hn Smith"_s);
    EXPECT_TRUE(box->PhoneListWnd()->isVisible());
    EXPECT_EQ(connection->Searches().first(), std::make_pair(u"jo"_s, QStringList{u"Staff"_s}));

    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->text(), u"Johanna Berg"_s);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->GetPhones(), QStringList{u"Johanna Berg <+49 171 2>"_s});

    // Leaving the box puts the recipients into the caption.
    window->findChild<QWidget *>(u"UMessageText"_s)->setFocus();
    EXPECT_EQ(w.windowTitle(), u"SMS To: Johanna Berg <+49 171 2>"_s);
    EXPECT_EQ(w.RecipientsText(), u"Johanna Berg <+49 171 2>"_s);

    // The window goes while the box has the focus (its commit on losing the
    // focus must not reach the half-destroyed window).
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
    window.reset();
}

// The address book window starts from the box's entries; OK replaces them
// with its list, Cancel leaves them alone.
TEST_F(NewSMSRecipientsTest, AddressBookWindowReplacesTheRecipientsOnOk)
{
    TApplicationSettings::SetDefaultAddressBookIndex(0);
    TfrmNewSMS &w = Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return session->State() == TProviderState::Available; }, 30000));
    Box()->AddContactItem(u"Old <030 5>"_s);
    Box()->UpdateText();
    auto *button = w.findChild<QToolButton *>(u"UbtnPhoneNumbers"_s);
    ASSERT_TRUE(button->isEnabled());

    QStringList openedWith;
    WhenModalShows<TfrmAddress>([&](TfrmAddress *address) {
        openedWith = address->GetAddress();
        // The book loads in a wait window of its own once the window shows.
        auto *loaded = new QTimer(address);
        loaded->setInterval(5);
        QObject::connect(loaded, &QTimer::timeout, address, [address, loaded] {
            if (QApplication::activeModalWidget() != address || address->ContactFilter()->rowCount() != 2)
                return;
            loaded->stop();
            auto *contacts = address->findChild<QAbstractItemView *>(u"UlvContacts"_s);
            contacts->setFocus();
            QTest::keyClick(contacts, Qt::Key_Return);
            address->findChild<QPushButton *>(u"UbtnOk"_s)->click();
        });
        loaded->start();
    });
    button->click();
    EXPECT_EQ(openedWith, QStringList{u"Old <030 5>"_s});
    EXPECT_EQ(w.RecipientsText(), u"Old <030 5>; John Smith <+49 171 1>"_s);
    EXPECT_TRUE(boxes.isEmpty());

    WhenModalShows<TfrmAddress>(
        [](TfrmAddress *address) { address->findChild<QPushButton *>(u"UbtnCancel"_s)->click(); });
    button->click();
    EXPECT_EQ(w.RecipientsText(), u"Old <030 5>; John Smith <+49 171 1>"_s);
    EXPECT_TRUE(button->isEnabled());
}

// A number typed and not yet committed is part of the recipients when a tool
// button (which takes no focus) opens the address book.
TEST_F(NewSMSRecipientsTest, TypedNumberGoesToTheAddressBookWindow)
{
    TApplicationSettings::SetDefaultAddressBookIndex(0);
    TfrmNewSMS &w = Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return session->State() == TProviderState::Available; }, 30000));
    w.RecipientAutocomplete().SetTimerInterval(60000);
    TPhonesBox *box = Box();
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
    QTest::keyClicks(box, u"0171 999"_s);
    EXPECT_EQ(w.windowTitle(), u"SMS To: 0171 999"_s);

    QStringList openedWith;
    WhenModalShows<TfrmAddress>([&](TfrmAddress *address) {
        openedWith = address->GetAddress();
        auto *loaded = new QTimer(address);
        loaded->setInterval(5);
        QObject::connect(loaded, &QTimer::timeout, address, [address, loaded] {
            if (QApplication::activeModalWidget() != address || address->ContactFilter()->rowCount() != 2)
                return;
            loaded->stop();
            auto *contacts = address->findChild<QAbstractItemView *>(u"UlvContacts"_s);
            contacts->setFocus();
            QTest::keyClick(contacts, Qt::Key_Return);
            address->findChild<QPushButton *>(u"UbtnOk"_s)->click();
        });
        loaded->start();
    });
    w.findChild<QToolButton *>(u"UbtnPhoneNumbers"_s)->click();
    EXPECT_EQ(openedWith, QStringList{u"0171 999"_s});
    EXPECT_EQ(w.RecipientsText(), u"0171 999; John Smith <+49 171 1>"_s);
}

// "-ph" numbers are entries like typed ones: each its own, all shown in the
// caption, the last one next to the caret for Backspace.
TEST_F(NewSMSRecipientsTest, CommandLineNumbersAreEntries)
{
    TfrmNewSMS &w = Show({u"-ph"_s, u"0171_1;0171_2"_s, u"-t"_s, u"Hi"_s});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    TPhonesBox *box = Box();
    EXPECT_EQ(box->GetPhones(), (QStringList{u"0171 1"_s, u"0171 2"_s}));
    EXPECT_EQ(box->text(), u"0171 1; 0171 2"_s);
    EXPECT_EQ(w.windowTitle(), u"SMS To: 0171 1; 0171 2"_s);

    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
    EXPECT_TRUE(box->ContactListWnd()->isVisible());
    QTest::keyClicks(box, u"0172"_s);
    EXPECT_EQ(w.windowTitle(), u"SMS To: 0171 1; 0171 2; 0172"_s);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(w.windowTitle(), u"SMS To:"_s);
    w.findChild<QWidget *>(u"UMessageText"_s)->setFocus();
    EXPECT_TRUE(w.RecipientsText().isEmpty());
}
