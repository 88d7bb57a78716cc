/*
 * Tests the groups editor window against a fake mail connection and an SQLite store kept in a
 * temporary folder. The tests cover opening, the book search, creating, renaming and deleting
 * groups with their refusals, adding members from a book or by hand, removing them, and a write
 * the store refuses. The fixture builds the session and waits until it is available. It routes
 * every message box through an answerer that records the box and returns the answer field. Dialogs
 * the editor opens are answered by handlers queued with WhenModalShows before the click that opens
 * them. Two standalone tests cover the group details form.
 */
#include "addressbook/ui/FrmGroups.h"

#include "addressbook/ContactFilterModel.h"
#include "addressbook/ui/ColumnsForm.h"
#include "addressbook/ui/FrmAddLocalContact.h"
#include "addressbook/ui/FrmNewGroup.h"
#include "addressbook/ui/GroupDetailsForm.h"
#include "addressbook/ui/ListViewEx.h"
#include "addressbook/ui/frmChoosePhoneNumber.h"
#include "common/ui/MessageBox.h"
#include "recipients/ui/PhonesBox.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "settings/TranslationCatalogue.h"
#include "store/DBConnection.h"
#include "support/FakeMailConnection.h"
#include "support/ModalWindow.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The e-mail is the lower-cased first name at example.com, and the display name "first last" is
// the name member rows show.
TContact Person(const QString &first, const QString &last)
{
    TContact contact(first + u' ' + last, first.toLower() + u"@example.com"_s);
    contact.FirstName = first;
    contact.LastName = last;
    return contact;
}

// Ann has one number, Bob has two (mobile and office) and Cy has none. Adding them therefore goes
// through the direct add, the phone choice and the no-number notice.
QList<TContact> StaffContacts()
{
    TContact ann = Person(u"Ann"_s, u"Smith"_s);
    ann.MobilePhone = u"0171 1"_s;
    TContact bob = Person(u"Bob"_s, u"Blacksmith"_s);
    bob.MobilePhone = u"0171 2"_s;
    bob.OfficePhone = u"030 2"_s;
    TContact cy = Person(u"Cy"_s, u"Smythe"_s);
    return {ann, bob, cy};
}

using Members = QList<std::pair<QString, QString>>;

class GroupsEditorTest : public ::testing::Test
{
protected:
    // SMTP also switches the connection's books off; GroupWise keeps them.
    explicit GroupsEditorTest(TProviderCode provider = TProviderCode::GroupWise)
        : connection(std::make_shared<FakeMailConnection>(provider))
    {
        if (provider == TProviderCode::SMTP)
            connection->SetHasAddressBooks(false);
        // The type 1 book is the one offered. The type 0 book "Hidden" must not appear, as the
        // first test checks.
        connection->AddBook({{u"Staff"_s, 1}, StaffContacts(), {}});
        connection->AddBook({{u"Hidden"_s, 0}, {Person(u"Dan"_s, u"Hidden"_s)}, {}});
        // The factory hands back the same connection whatever it is asked for, so tests can still
        // reach and steer the fake after the session took it.
        session.SetConnectionFactory([this](int) { return connection; });
        session.CheckMailConnection(false, false);
        EXPECT_TRUE(QTest::qWaitFor([this] { return session.State() == TProviderState::Available; }, 30000));
        // Every box is appended to boxes in the order shown and gets the current answer, which a
        // test may change between clicks.
        TMessageBox::SetAnswerer([this](const TMessageBox::Shown &shown) {
            boxes.append(shown);
            return answer;
        });
    }

    ~GroupsEditorTest() override
    {
        // The answerer is cleared first because it captures this, and a box shown after the
        // fixture is gone must not reach it.
        TMessageBox::SetAnswerer({});
        EXPECT_TRUE(session.Finish(30000));
    }

    // The active group is set before the window shows. Waiting for three filter rows is done only
    // with books, because without them the filter never fills.
    std::unique_ptr<TFrmGroups> Open(const QString &activeGroup = {})
    {
        auto window = std::make_unique<TFrmGroups>(nullptr, session, store);
        if (!activeGroup.isEmpty())
            window->SetActiveGroup(activeGroup);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        if (session.Capabilities().HasAddressBooks) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return window->ContactFilter()->rowCount() == 3; }, 30000));
        }
        return window;
    }

    template <class T> static T *Find(const QWidget *window, const QString &name)
    {
        // A missing child adds a failure naming it but does not end the test.
        T *child = window->findChild<T *>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }

    static QStringList GroupNames(const QWidget *window)
    {
        const auto *groups = Find<QComboBox>(window, u"cbGroups"_s);
        QStringList names;
        for (int i = 0; i < groups->count(); ++i)
            names.append(groups->itemText(i));
        return names;
    }

    static Members Shown(const QWidget *window)
    {
        // Column 0 is the member name and column 1 its number.
        const auto *list = Find<QTreeWidget>(window, u"lvSelected"_s);
        Members rows;
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            rows.append({list->topLevelItem(row)->text(0), list->topLevelItem(row)->text(1)});
        return rows;
    }

    Members Stored(const QString &group)
    {
        Members rows;
        // The rows come in the order the store returns them.
        for (const TDBContact &member : store.GetGroupContacts(group))
            rows.append({member.Dispalayname(), member.PhoneNumber()});
        return rows;
    }

    // Answers the name window with `name` (or cancels it with an empty optional).
    static void AnswerName(const QString &name)
    {
        // The handler only fills in the name and clicks OK; a refusal is seen through boxes.
        WhenModalShows<TFrmNewGroup>([name](TFrmNewGroup *dialog) {
            dialog->findChild<QLineEdit *>(u"eName"_s)->setText(name);
            dialog->findChild<QPushButton *>(u"bOK"_s)->click();
        });
    }

    // Types the entries into the hand-typed contact window and presses OK;
    // a window still open afterwards (refused input) is cancelled.
    static void AnswerLocalContact(const QString &name, const QStringList &phones, bool *stayedOpen = nullptr)
    {
        // Everything is captured by copy because the handler runs later, when the dialog opens.
        // stayedOpen must still be alive then.
        WhenModalShows<TFrmAddLocalContact>([=](TFrmAddLocalContact *dialog) {
            dialog->findChild<QLineEdit *>(u"edtName"_s)->setText(name);
            auto *box = dialog->findChild<TPhonesBox *>(u"phnsbxAddPhones"_s);
            for (const QString &phone : phones)
                box->AddContactItem(phone);
            dialog->findChild<QPushButton *>(u"bOK"_s)->click();
            // A dialog still visible after OK has refused its input.
            if (dialog->isVisible()) {
                if (stayedOpen)
                    *stayedOpen = true;
                dialog->reject();
            }
        });
    }

    // Triggers the action directly rather than through the menu.
    static void AddLocalContact(QWidget *window) { Find<QAction>(window, u"actAddContact"_s)->trigger(); }

    TempSettingsStore settings;
    QTemporaryDir dir;
    // The file lies inside dir, which is declared first, so the folder exists when the store opens
    // it and is removed only after the store is gone.
    TDBConnection store{dir.filePath(u"db"_s)};
    std::shared_ptr<FakeMailConnection> connection;
    TProviderSession session;
    QList<TMessageBox::Shown> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};

class GroupsEditorWithoutBooksTest : public GroupsEditorTest
{
protected:
    GroupsEditorWithoutBooksTest() : GroupsEditorTest(TProviderCode::SMTP) {}
};

} // namespace

TEST_F(GroupsEditorTest, OpensOnTheBookAndCreatesDefaultInAnEmptyStore)
{
    auto window = Open();
    const auto *books = Find<QComboBox>(window.get(), u"cbAddressBooks"_s);
    ASSERT_EQ(books->count(), 1) << "a book of type 0 is not offered";
    EXPECT_EQ(books->itemText(0), u"Staff"_s);
    EXPECT_EQ(GroupNames(window.get()), QStringList{u"Default"_s});
    // An empty store gets a Default group as soon as the editor opens.
    EXPECT_EQ(store.GetNamesOfGroups(), QStringList{u"Default"_s});
    EXPECT_EQ(window->windowTitle(), u"Groups editor: Default"_s);

    // The search of the address book window.
    auto *search = Find<QLineEdit>(window.get(), u"leSearchString"_s);
    // Under the search field the editor starts with, no contact matches "bl".
    QTest::keyClicks(search, u"bl"_s);
    EXPECT_EQ(window->ContactFilter()->rowCount(), 0);
    Find<QComboBox>(window.get(), u"cbSearchPatern"_s)->setCurrentIndex(2); // last name
    // Only "Blacksmith" begins with "bl".
    ASSERT_EQ(window->ContactFilter()->rowCount(), 1);
    EXPECT_EQ(window->ContactFilter()->ContactAt(0)->FirstName, u"Bob"_s);
}

// The group every store starts with keeps its fixed name in the store and is
// shown in the user's language; the editor still works on it by that name.
TEST_F(GroupsEditorTest, TheStartingGroupIsShownInTheUsersLanguage)
{
    // Both the settings and the catalogue are switched so that the shown name comes from German;
    // the last two lines switch them back for later tests.
    ASSERT_TRUE(TApplicationSettings::SetLanguage(u"de"_s));
    TTranslationCatalogue::SetLanguage(u"de"_s);
    auto window = Open();
    EXPECT_EQ(GroupNames(window.get()), QStringList{u"Standard"_s});
    EXPECT_EQ(store.GetNamesOfGroups(), QStringList{u"Default"_s});
    // Lower case still finds the group, and CurrentGroup gives the store's spelling.
    window->SetActiveGroup(u"default"_s);
    EXPECT_EQ(window->CurrentGroup(), u"Default"_s);
    TApplicationSettings::SetLanguage(u"en"_s);
    TTranslationCatalogue::SetLanguage(u"en"_s);
}

// The editor keeps a column choice of its own, apart from the address book window's.
TEST_F(GroupsEditorTest, ColumnsFollowTheGroupColumnChoice)
{
    // The group choice shows column 3 and the contact choice shows column 5, so the window proves
    // which of the two it reads.
    QList<bool> group(21, false);
    group[3] = true;
    TApplicationSettings::SetSelectedGroupColumns(group);
    QList<bool> contact(21, false);
    contact[5] = true;
    TApplicationSettings::SetSelectedContactColumns(contact);
    auto window = Open();
    const auto *list = Find<TListViewEx>(window.get(), u"lvContacts"_s);
    // Column 0 shows even though neither choice sets it.
    EXPECT_FALSE(list->isColumnHidden(0));
    EXPECT_FALSE(list->isColumnHidden(3));
    EXPECT_TRUE(list->isColumnHidden(5));
    // The columns fit their headers and contents.
    EXPECT_GE(list->columnWidth(0), static_cast<const QAbstractItemView *>(list)->sizeHintForColumn(0));
    EXPECT_GE(list->columnWidth(3), list->header()->sectionSizeHint(3));

    // The column dialog hides 3 and shows 7, and that is saved only into the group choice.
    WhenModalShows<TColumnsForm>([](TColumnsForm *columns) {
        columns->CheckBox(3)->setChecked(false);
        columns->CheckBox(7)->setChecked(true);
        columns->findChild<QPushButton *>(u"UbtnOk"_s)->click();
    });
    Find<QPushButton>(window.get(), u"bColumns"_s)->click();
    EXPECT_TRUE(list->isColumnHidden(3));
    EXPECT_FALSE(list->isColumnHidden(7));
    EXPECT_TRUE(TApplicationSettings::GetSelectedGroupColumns().value(7));
    const QList<bool> contactAfter = TApplicationSettings::GetSelectedContactColumns();
    EXPECT_TRUE(contactAfter.value(5));
    EXPECT_FALSE(contactAfter.value(7)) << "the address book window's choice stays as it was";
}

TEST_F(GroupsEditorTest, CreateRenameAndDeleteWithTheirRefusals)
{
    auto window = Open();
    AnswerName(u"  Family "_s);
    // The spaces are trimmed; the new group becomes current and its name appears in the title.
    Find<QPushButton>(window.get(), u"bNew"_s)->click();
    EXPECT_EQ(GroupNames(window.get()), (QStringList{u"Default"_s, u"Family"_s}));
    EXPECT_EQ(window->CurrentGroup(), u"Family"_s);
    EXPECT_EQ(window->windowTitle(), u"Groups editor: Family"_s);

    // Refused: the same name in other letters, and (window stays open) no name.
    AnswerName(u"FAMILY"_s);
    // The refusal box repeats the name as it was typed.
    Find<QPushButton>(window.get(), u"bNew"_s)->click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, u"FAMILY group already exists."_s);
    bool stayedOpen = false;
    // A blank name keeps the dialog open, so the handler records that and cancels it, or the test
    // would wait on it.
    WhenModalShows<TFrmNewGroup>([&](TFrmNewGroup *dialog) {
        dialog->findChild<QLineEdit *>(u"eName"_s)->setText(u"   "_s);
        dialog->findChild<QPushButton *>(u"bOK"_s)->click();
        stayedOpen = dialog->isVisible();
        dialog->reject();
    });
    Find<QPushButton>(window.get(), u"bNew"_s)->click();
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1].text, u"Please fill in the \"Name\"."_s);
    // Neither refusal added a group.
    EXPECT_EQ(store.GetNamesOfGroups(), (QStringList{u"Default"_s, u"Family"_s}));

    // Rename: own name does nothing, another group's name (any case) is refused.
    QString renameCaption;
    // Rename opens with the current name selected. OK with that name unchanged shows no box, as
    // the unchanged count below proves.
    WhenModalShows<TFrmNewGroup>([&](TFrmNewGroup *dialog) {
        renameCaption = dialog->windowTitle();
        EXPECT_EQ(dialog->findChild<QLineEdit *>(u"eName"_s)->selectedText(), u"Family"_s);
        dialog->findChild<QPushButton *>(u"bOK"_s)->click();
    });
    Find<QPushButton>(window.get(), u"bRename"_s)->click();
    EXPECT_EQ(renameCaption, u"Rename group: Family"_s);
    EXPECT_EQ(boxes.size(), 2);
    AnswerName(u"default"_s);
    // Another group's name in other letters is refused, and the box quotes the typed spelling.
    Find<QPushButton>(window.get(), u"bRename"_s)->click();
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[2].text, u"default group already exists."_s);
    AnswerName(u"Home"_s);
    Find<QPushButton>(window.get(), u"bRename"_s)->click();
    EXPECT_EQ(store.GetNamesOfGroups(), (QStringList{u"Default"_s, u"Home"_s}));
    EXPECT_EQ(window->CurrentGroup(), u"Home"_s);
    EXPECT_EQ(window->windowTitle(), u"Groups editor: Home"_s);

    // Delete asks first.
    answer = QMessageBox::Cancel;
    // With Cancel as the answer the group stays; with Ok it is deleted, and the editor falls back
    // to Default.
    Find<QPushButton>(window.get(), u"bDelete"_s)->click();
    EXPECT_EQ(boxes.last().text, u"Do you really want to delete this group?"_s);
    EXPECT_EQ(store.GetNamesOfGroups(), (QStringList{u"Default"_s, u"Home"_s}));
    answer = QMessageBox::Ok;
    Find<QPushButton>(window.get(), u"bDelete"_s)->click();
    EXPECT_EQ(store.GetNamesOfGroups(), QStringList{u"Default"_s});
    EXPECT_EQ(GroupNames(window.get()), QStringList{u"Default"_s});
    EXPECT_EQ(window->windowTitle(), u"Groups editor: Default"_s);
}

// Several contacts at once: Ctrl+A selects every row, and each is added,
// one with several numbers through its phone choice; one without a number
// is named.
TEST_F(GroupsEditorTest, AddsEverySelectedContact)
{
    auto window = Open();
    auto *list = Find<QTreeView>(window.get(), u"lvContacts"_s);
    list->setFocus();
    // Ctrl+A needs the focus on the list to select all three rows.
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(list->selectionModel()->selectedRows().size(), 3);
    // Only Bob has more than one number, so one choice window is expected. Checking its first box
    // keeps his mobile, 0171 2.
    WhenModalShows<TfrmChoosePhoneNumber>([](TfrmChoosePhoneNumber *choose) {
        choose->CheckBoxes().constFirst()->setChecked(true);
        choose->findChild<QPushButton *>(u"bOK"_s)->click();
    });
    Find<QPushButton>(window.get(), u"UAddPhoneNumberButton"_s)->click();
    const Members added{{u"Ann Smith"_s, u"0171 1"_s}, {u"Bob Blacksmith"_s, u"0171 2"_s}};
    EXPECT_EQ(Stored(u"Default"_s), added);
    // Cy has no number, so he is named in the hint instead of being stored.
    EXPECT_TRUE(window->LastHint().contains(u"Cy Smythe"_s)) << qPrintable(window->LastHint());
}

TEST_F(GroupsEditorTest, AddsAContactWithTwoNumbersThroughThePhoneChoice)
{
    auto window = Open();
    // The search leaves only Bob, so the add works on him alone.
    QTest::keyClicks(Find<QLineEdit>(window.get(), u"leSearchString"_s), u"bob"_s);
    const auto chooseBoth = [] {
        WhenModalShows<TfrmChoosePhoneNumber>([](TfrmChoosePhoneNumber *choose) {
            for (QCheckBox *check : choose->CheckBoxes())
                check->setChecked(true);
            choose->findChild<QPushButton *>(u"bOK"_s)->click();
        });
    };
    chooseBoth();
    Find<QPushButton>(window.get(), u"UAddPhoneNumberButton"_s)->click();
    // Both checked numbers become rows with the same name, in checkbox order.
    const Members bob{{u"Bob Blacksmith"_s, u"0171 2"_s}, {u"Bob Blacksmith"_s, u"030 2"_s}};
    EXPECT_EQ(Shown(window.get()), bob);
    EXPECT_EQ(Stored(u"Default"_s), bob);

    // Again: nothing is added twice, and the notice names both numbers.
    chooseBoth();
    // The store is unchanged, and the hint lists the numbers it skipped, separated by CR LF.
    Find<QPushButton>(window.get(), u"UAddPhoneNumberButton"_s)->click();
    EXPECT_EQ(Stored(u"Default"_s), bob);
    EXPECT_EQ(window->LastHint(),
              u"The following phone numbers are already in the phone number list: \r\n0171 2\r\n030 2"_s);

    // A contact without numbers adds nothing.
    auto *search = Find<QLineEdit>(window.get(), u"leSearchString"_s);
    // setText filters like typed keys, so only Cy is left to add.
    search->setText(u"cy"_s);
    Find<QPushButton>(window.get(), u"UAddPhoneNumberButton"_s)->click();
    EXPECT_EQ(window->LastHint(), u"Contact does not contain phone numbers."_s);
    EXPECT_EQ(Stored(u"Default"_s), bob);
}

TEST_F(GroupsEditorTest, HandTypedContactNeedsValidNumbers)
{
    auto window = Open();
    bool stayedOpen = false;
    // "12a4" refuses the whole entry. "111" is not stored either, so the check runs before
    // anything is written.
    AnswerLocalContact(u"Ann"_s, {u"111"_s, u"12a4"_s}, &stayedOpen);
    AddLocalContact(window.get());
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, u"Phone number list contains wrong phone number(s) (only numerals are allowed): \r\n"
                             u"\"12a4\""_s)
        << qPrintable(boxes[0].text);
    EXPECT_TRUE(Stored(u"Default"_s).isEmpty());
    EXPECT_TRUE(Shown(window.get()).isEmpty());

    // The name is trimmed, and each number becomes its own member row under that name.
    AnswerLocalContact(u" Ann "_s, {u"111"_s, u"222"_s});
    AddLocalContact(window.get());
    const Members ann{{u"Ann"_s, u"111"_s}, {u"Ann"_s, u"222"_s}};
    EXPECT_EQ(Stored(u"Default"_s), ann);
    EXPECT_EQ(Shown(window.get()), ann);

    // An empty number list is accepted by the dialog, but the editor only shows the hint.
    AnswerLocalContact(u"Nobody"_s, {});
    AddLocalContact(window.get());
    EXPECT_EQ(window->LastHint(), u"Contact does not contain phone numbers."_s);
    EXPECT_EQ(Stored(u"Default"_s), ann);
}

TEST_F(GroupsEditorTest, RemovingAMemberLeavesOtherGroupsAlone)
{
    store.CreateGroup(u"Family"_s);
    store.CreateGroup(u"Work"_s);
    // Ann 111 is in both groups, so removing her from Family must not touch the row in Work.
    store.AddContactsToGroup(u"Family"_s, {TDBContact(u"Ann"_s, u"111"_s), TDBContact(u"Bob"_s, u"222"_s)});
    store.AddContactsToGroup(u"Work"_s, {TDBContact(u"Ann"_s, u"111"_s)});
    // "fAMILY" finds Family regardless of case.
    auto window = Open(u"fAMILY"_s);
    EXPECT_EQ(window->CurrentGroup(), u"Family"_s);
    EXPECT_EQ(window->windowTitle(), u"Groups editor: Family"_s);

    auto *members = Find<QTreeWidget>(window.get(), u"lvSelected"_s);
    members->setFocus();
    // Delete acts on the current item, so one is set first.
    members->setCurrentItem(members->topLevelItem(0));
    QTest::keyClick(members, Qt::Key_Delete);
    EXPECT_EQ(Shown(window.get()), (Members{{u"Bob"_s, u"222"_s}}));
    EXPECT_EQ(Stored(u"Family"_s), (Members{{u"Bob"_s, u"222"_s}}));
    EXPECT_EQ(Stored(u"Work"_s), (Members{{u"Ann"_s, u"111"_s}}));
}

TEST_F(GroupsEditorTest, AWriteTheStoreRefusesChangesNothing)
{
    auto window = Open();
    store.AddContactsToGroup(u"Default"_s, {TDBContact(u"Ann"_s, u"111"_s)});
    {
        // A second raw connection adds an abort trigger to the same file after the editor has
        // opened, so only inserts of 444 fail.
        sqlite3 *raw = nullptr;
        ASSERT_EQ(sqlite3_open(dir.filePath(u"db"_s).toUtf8().constData(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw,
                               "CREATE TRIGGER NoFour BEFORE INSERT ON Contacts WHEN NEW.phone_number = '444' "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    // Both numbers go in as one change, so the refusal of 444 must undo 333 as well.
    AnswerLocalContact(u"Cy"_s, {u"333"_s, u"444"_s});
    AddLocalContact(window.get());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].text, u"The local database did not take the change; the group is as it was."_s);
    EXPECT_EQ(Stored(u"Default"_s), (Members{{u"Ann"_s, u"111"_s}})) << "333 must not stay without 444";
    EXPECT_EQ(Shown(window.get()), (Members{{u"Ann"_s, u"111"_s}}));
}

TEST_F(GroupsEditorWithoutBooksTest, SaysSoAndTakesMembersByHand)
{
    auto window = Open();
    const auto *notice = Find<QLabel>(window.get(), u"lNoBooks"_s);
    // Without books the notice shows, the book list is hidden, the add button is off and no book
    // is offered.
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().contains(u"has no address books"_s)) << qPrintable(notice->text());
    EXPECT_FALSE(Find<TListViewEx>(window.get(), u"lvContacts"_s)->isVisible());
    EXPECT_FALSE(Find<QPushButton>(window.get(), u"UAddPhoneNumberButton"_s)->isEnabled());
    EXPECT_EQ(Find<QComboBox>(window.get(), u"cbAddressBooks"_s)->count(), 0);

    // The plus sign and the spaces pass the number check.
    AnswerLocalContact(u"Ann"_s, {u"+49 171 1"_s});
    AddLocalContact(window.get());
    EXPECT_EQ(Stored(u"Default"_s), (Members{{u"Ann"_s, u"+49 171 1"_s}}));
}

TEST(GroupDetailsForm, ShowsTheMembersInOrderAndGrowsUpTo500Pixels)
{
    // The rows keep the order the group lists them in.
    const TDBGroup family(u"Family"_s, u"1"_s, {TDBContact(u"Ann"_s, u"111"_s), TDBContact(u"Bob"_s, u"222"_s)});
    TGroupDetailsForm details(nullptr, family);
    EXPECT_EQ(details.windowTitle(), u"Group details: Family"_s);
    const QTableWidget *list = details.List();
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->item(0, 0)->text(), u"Ann"_s);
    EXPECT_EQ(list->item(0, 1)->text(), u"111"_s);
    EXPECT_EQ(list->item(1, 0)->text(), u"Bob"_s);
    EXPECT_EQ(list->item(1, 1)->text(), u"222"_s);
    EXPECT_EQ(list->horizontalHeaderItem(0)->text(), u"Display name"_s);
    // The form is at least as wide as its title text.
    EXPECT_GE(details.width(), details.fontMetrics().horizontalAdvance(details.windowTitle()));
    for (int column = 0; column < 2; ++column) {
        EXPECT_GE(list->columnWidth(column), 100);
        EXPECT_LE(list->columnWidth(column), 200);
    }
    // Two rows keep the form under 200 pixels tall.
    EXPECT_LT(details.height(), 200);

    QList<TDBContact> many;
    // Forty rows would pass the cap, so the height stops at MaxHeight.
    for (int i = 0; i < 40; ++i)
        many.append(TDBContact(u"Member %1"_s.arg(i), QString::number(1000 + i)));
    TGroupDetailsForm big(nullptr, TDBGroup(u"Big"_s, u"2"_s, many));
    EXPECT_EQ(big.height(), TGroupDetailsForm::MaxHeight);
}

TEST_F(GroupsEditorTest, OpenedBeforeTheProviderIsUpSaysConnectingAndFillsIn)
{
    // A fresh session still connecting.
    auto late = std::make_shared<FakeMailConnection>(TProviderCode::GroupWise);
    late->AddBook({{u"Staff"_s, 1}, StaffContacts(), {}});
    // HoldConnect keeps the session in Connecting until ReleaseConnect, so the window opens before
    // any book exists.
    late->HoldConnect();
    TProviderSession connecting;
    connecting.SetConnectionFactory([late](int) { return late; });
    connecting.CheckMailConnection(false, false);
    ASSERT_EQ(connecting.State(), TProviderState::Connecting);

    // Declared after connecting, so the window is destroyed first; it is also closed before the
    // session finishes.
    TFrmGroups window(nullptr, connecting, store);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *notice = Find<QLabel>(&window, u"lNoBooks"_s);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), u"Connecting..."_s);
    // The editor shows "Connecting..." and reports its books as pending rather than as missing.
    EXPECT_TRUE(window.BooksPending());
    // The groups can be edited meanwhile.
    EXPECT_EQ(GroupNames(&window), QStringList{u"Default"_s});

    // Once released, the session delivers the book, and the notice gives way to the filled list.
    late->ReleaseConnect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.ContactFilter()->rowCount() == 3; }, 30000));
    EXPECT_FALSE(notice->isVisible());
    EXPECT_TRUE(Find<TListViewEx>(&window, u"lvContacts"_s)->isVisible());
    EXPECT_EQ(Find<QComboBox>(&window, u"cbAddressBooks"_s)->currentText(), u"Staff"_s);
    EXPECT_TRUE(Find<QPushButton>(&window, u"UAddPhoneNumberButton"_s)->isEnabled());
    // Rows as the address book window's: tall enough for the contact icon.
    auto *list = Find<TListViewEx>(&window, u"lvContacts"_s);
    // The rows are at least the small icon size plus 4 pixels tall.
    EXPECT_GE(list->visualRect(list->model()->index(0, 0)).height(),
              list->style()->pixelMetric(QStyle::PM_SmallIconSize) + 4);
    // Column 0 has a delegate of its own rather than the view's default one.
    EXPECT_NE(list->itemDelegateForColumn(0), list->itemDelegate());
    window.close();
    EXPECT_TRUE(connecting.Finish(30000));
}
