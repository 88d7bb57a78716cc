#include "addressbook/ui/FrmAddLocalContact.h"
#include "addressbook/ui/FrmGroups.h"
#include "addressbook/ui/FrmNewGroup.h"
#include "common/ui/MessageBox.h"
#include "recipients/ui/PhonesBox.h"
#include "session/ProviderSession.h"
#include "store/DBConnection.h"
#include "support/FakeMailConnection.h"
#include "support/ModalWindow.h"
#include "support/TempSettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The groups editor with the keyboard only, on a provider without books:
// members are typed in by hand, through the member list's menu or buttons.
class GroupsEditorKeysTest : public ::testing::Test
{
protected:
    GroupsEditorKeysTest() : connection(std::make_shared<FakeMailConnection>(TProviderCode::SMTP))
    {
        connection->SetHasAddressBooks(false);
        session.SetConnectionFactory([this](int) { return connection; });
        session.CheckMailConnection(false, false);
        EXPECT_TRUE(QTest::qWaitFor([this] { return session.State() == TProviderState::Available; }, 30000));
        TMessageBox::SetAnswerer([](const TMessageBox::Shown &) { return QMessageBox::Ok; });
        window = std::make_unique<TFrmGroups>(nullptr, session, store);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        members = window->findChild<QTreeWidget *>(u"lvSelected"_s);
    }

    ~GroupsEditorKeysTest() override
    {
        window.reset();
        TMessageBox::SetAnswerer({});
        EXPECT_TRUE(session.Finish(30000));
    }

    // Tabs from wherever the focus is to `target`; false when it never comes.
    static bool TabTo(QWidget *target)
    {
        // The offscreen platform gives the activation back to no window after a
        // modal one closes; a window manager does.
        target->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(target->window()))
            return false;
        for (int tab = 0; tab < 30 && QApplication::focusWidget() != target; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() == target;
    }

    // Answers the hand-typed contact window by keys: name, Tab, number, Enter
    // to commit it, Enter for OK.
    static void TypeContact(const QString &name, const QString &number, bool *answered)
    {
        WhenModalShows<TFrmAddLocalContact>([=](TFrmAddLocalContact *dialog) {
            // The keys go to the window's controls: on the offscreen platform
            // the application's focus may still be in the opener.
            auto *nameEdit = dialog->findChild<QLineEdit *>(u"edtName"_s);
            auto *numbers = dialog->findChild<TPhonesBox *>(u"phnsbxAddPhones"_s);
            // Opened by a button's accelerator, the offscreen platform leaves
            // the window inactive, and the number box takes keys only with
            // the focus; a window manager activates it.
            QApplication::setActiveWindow(dialog);
            nameEdit->setFocus();
            QTest::keyClicks(nameEdit, name);
            QTest::keyClick(nameEdit, Qt::Key_Tab);
            if (dialog->focusWidget() == numbers) {
                QTest::keyClicks(numbers, number);
                QTest::keyClick(numbers, Qt::Key_Return);
                QTest::keyClick(numbers, Qt::Key_Return);
            }
            if (dialog->isVisible())
                dialog->reject();
            *answered = dialog->result() == QDialog::Accepted;
        });
    }

    QStringList ShownNumbers() const
    {
        QStringList numbers;
        for (int row = 0; row < members->topLevelItemCount(); ++row)
            numbers.append(members->topLevelItem(row)->text(1));
        return numbers;
    }

    TempSettingsStore settings;
    QTemporaryDir dir;
    TDBConnection store{dir.filePath(u"db"_s)};
    std::shared_ptr<FakeMailConnection> connection;
    TProviderSession session;
    std::unique_ptr<TFrmGroups> window;
    QTreeWidget *members = nullptr;
};

TEST_F(GroupsEditorKeysTest, ShiftF10OpensTheMemberMenuWithBothCommands)
{
    ASSERT_TRUE(TabTo(members));
    QTest::keyClick(members, Qt::Key_F10, Qt::ShiftModifier);
    auto *menu = window->findChild<QMenu *>(u"pmSelected"_s);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000));
    QStringList entries;
    for (const QAction *action : menu->actions())
        entries.append(action->text());
    EXPECT_EQ(entries, (QStringList{u"Add contact..."_s, u"Remove member"_s}));
    const auto *remove = window->findChild<QAction *>(u"actRemoveMember"_s);
    EXPECT_EQ(remove->shortcut(), QKeySequence(Qt::Key_Delete)) << "the menu shows the key";
    EXPECT_FALSE(remove->isEnabled()) << "no member is selected";

    // Down, Enter: "Add contact..." from the menu.
    bool answered = false;
    TypeContact(u"Ann"_s, u"0171 1"_s, &answered);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000));
    EXPECT_EQ(ShownNumbers(), QStringList{u"0171 1"_s});
    EXPECT_EQ(store.GetGroupContacts(u"Default"_s).size(), 1);
}

TEST_F(GroupsEditorKeysTest, TheButtonsAddAndRemoveAMemberByTheirAccelerators)
{
    bool answered = false;
    TypeContact(u"Ann"_s, u"0171 1"_s, &answered);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    // A button's accelerator clicks it a moment later (the click is shown).
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000));
    ASSERT_EQ(ShownNumbers(), QStringList{u"0171 1"_s});

    auto *remove = window->findChild<QPushButton *>(u"bRemoveMember"_s);
    EXPECT_FALSE(remove->isEnabled());
    ASSERT_TRUE(TabTo(members));
    QTest::keyClick(members, Qt::Key_Down);
    QTest::keyClick(members, Qt::Key_Space);
    ASSERT_TRUE(members->currentItem() && members->currentItem()->isSelected());
    EXPECT_TRUE(remove->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShownNumbers().isEmpty(); }, 5000));
    EXPECT_TRUE(store.GetGroupContacts(u"Default"_s).isEmpty());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(GroupsEditorKeysTest, GroupsAreMadeRenamedAndDeletedByTheButtonsAccelerators)
{
    const auto answerName = [](const QString &name) {
        WhenModalShows<TFrmNewGroup>([name](TFrmNewGroup *dialog) {
            QApplication::setActiveWindow(dialog);
            auto *edit = dialog->findChild<QLineEdit *>(u"eName"_s);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    };
    const auto press = [this](Qt::Key key) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    };

    answerName(u"Sales"_s);
    press(Qt::Key_N);
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.IsGroupExist(u"Sales"_s); }, 5000));

    answerName(u"Sales north"_s);
    press(Qt::Key_R);
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.IsGroupExist(u"Sales north"_s); }, 5000));
    EXPECT_FALSE(store.IsGroupExist(u"Sales"_s));

    press(Qt::Key_D); // the question is answered with OK
    EXPECT_TRUE(QTest::qWaitFor([&] { return !store.IsGroupExist(u"Sales north"_s); }, 5000));
}

} // namespace
