/*
 * Drives TfrmAddress, the window for picking phone recipients, against FakeMailConnection and a
 * store in a temporary directory. The fixture builds a session whose connection factory returns
 * the fake, offers two books (Staff with three contacts, Partners with one), and records every
 * message box it answers. Each test opens a window on a saved selector index, waits for the books
 * to arrive, then acts as a user does through keys, clicks and modal windows handled with
 * WhenModalShows, and checks the selected rows, hints and saved settings. The selector lists the
 * books first, then the local groups, then, for GroupWise, the book list entry.
 */
#include "addressbook/ui/frmAddress.h"

#include "addressbook/ContactFilterModel.h"
#include "addressbook/ui/ColumnsForm.h"
#include "addressbook/ui/FrmGroups.h"
#include "addressbook/ui/GroupDetailsForm.h"
#include "addressbook/ui/IconsComboBox.h"
#include "addressbook/ui/ListViewEx.h"
#include "addressbook/ui/frmChoosePhoneNumber.h"
#include "addressbook/ui/frmWaitingLoad.h"
#include "common/ui/MessageBox.h"
#include "contacts/PhoneFields.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "store/DBConnection.h"
#include "support/FakeMailConnection.h"
#include "support/ModalWindow.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <atomic>
#include <chrono>
#include <semaphore>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {

// The display name is first and last name, the e-mail address the lower-cased first name at
// example.com; no phone number is set.
TContact Person(const QString &first, const QString &last)
{
    TContact contact(first + u' ' + last, first.toLower() + u"@example.com"_s);
    contact.FirstName = first;
    contact.LastName = last;
    return contact;
}

// Ann has one number, Bob three (mobile, office, home) and Cy none; tests rely on these counts for
// the direct add, the phone choice and the no-number paths.
QList<TContact> StaffContacts()
{
    TContact ann = Person(u"Ann"_s, u"Smith"_s);
    ann.MobilePhone = u"0171 1"_s;
    TContact bob = Person(u"Bob"_s, u"Blacksmith"_s);
    bob.Department = u"Support"_s;
    bob.MobilePhone = u"0171 2"_s;
    bob.OfficePhone = u"030 2"_s;
    bob.HomePhone = u"040 2"_s;
    TContact cy = Person(u"Cy"_s, u"Smythe"_s);
    cy.Department = u"Sales"_s;
    return {ann, bob, cy};
}

class AddressWindowTest : public ::testing::Test
{
protected:
    // The provider decides which selector entries exist: GroupWise gets the book list entry,
    // Exchange and SMTP in the tests below do not.
    explicit AddressWindowTest(TProviderCode provider = TProviderCode::GroupWise)
        : connection(std::make_shared<FakeMailConnection>(provider))
    {
        connection->AddBook({{u"Staff"_s, 1}, StaffContacts(), {}});
        connection->AddBook({{u"Partners"_s, 2}, {Person(u"Dan"_s, u"Partner"_s)}, {}});
        // The session builds its connection through this factory, so every provider call in the
        // tests reaches the fake; the int argument is ignored.
        session.SetConnectionFactory([this](int) { return connection; });
        session.CheckMailConnection(false, false);
        EXPECT_TRUE(QTest::qWaitFor([this] { return session.State() == TProviderState::Available; }, 30000));
        // Each message box is recorded in boxes and answered OK, so tests can check captions and
        // texts without a dialog blocking.
        TMessageBox::SetAnswerer([this](const TMessageBox::Shown &shown) {
            boxes.append(shown);
            return QMessageBox::Ok;
        });
    }

    ~AddressWindowTest() override
    {
        TMessageBox::SetAnswerer({});
        // Releases up to 100 held pages so a load still waiting after HoldBookLoad can end before
        // Finish waits for the session.
        for (int page = 0; page < 100; ++page)
            connection->ReleaseBookPage();
        EXPECT_TRUE(session.Finish(30000));
    }

    // A window that opens on the entry `index` (or, with -1, on first start).
    std::unique_ptr<TfrmAddress> Open(int index, const QStringList &items = {})
    {
        // The index is stored before the window is built because the window reads it as the entry
        // to open on.
        TApplicationSettings::SetDefaultAddressBookIndex(index);
        auto window = std::make_unique<TfrmAddress>(nullptr, session, items, &store);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The books come from the provider after the window opened.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->BooksLoading(); }));
        return window;
    }

    // A missing child records a failure without stopping the test, and the name is printed with
    // it.
    template <class T> static T *Find(const QWidget *window, const QString &name)
    {
        T *child = window->findChild<T *>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }

    // Reads column 0, the display name, of every row the view's model holds, so the result follows
    // the current filter.
    static QStringList ContactNames(const QWidget *window)
    {
        const QAbstractItemModel *model = Find<TListViewEx>(window, u"UlvContacts"_s)->model();
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names.append(model->index(row, 0).data().toString());
        return names;
    }

    // GetAddress returns the selected recipients as "Name <number>" strings.
    static QStringList Selected(const TfrmAddress &window) { return window.GetAddress(); }

    // Chooses an entry of the selector as the user does; a book load runs
    // (modally) before this returns.
    static void Choose(const QWidget *window, int index)
    {
        Find<TIconsComboBox>(window, u"UcbbAddressBooks"_s)->setCurrentIndex(index);
    }

    TempSettingsStore settings;
    QTemporaryDir dir;
    TDBConnection store{dir.filePath(u"db"_s)};
    std::shared_ptr<FakeMailConnection> connection;
    TProviderSession session;
    QList<TMessageBox::Shown> boxes;
};

// Runs the same fixture with Exchange as the provider, to check the selector without the book list
// entry.
class AddressWindowWithoutGroupWiseTest : public AddressWindowTest
{
protected:
    AddressWindowWithoutGroupWiseTest() : AddressWindowTest(TProviderCode::Exchange) {}
};

} // namespace

// From a first start (-1) the selector opens its popup with nothing loaded, and choosing each
// entry switches the label, the visible view and the enabled controls and stores the entry chosen.
TEST_F(AddressWindowTest, FirstStartLoadsNothingAndEachEntryShowsItsView)
{
    auto window = Open(-1, {u"Old <0301>"_s});
    auto *selector = Find<TIconsComboBox>(window.get(), u"UcbbAddressBooks"_s);
    // Staff, Partners, the groups entry and the book list entry: four entries for GroupWise.
    ASSERT_EQ(selector->count(), 4);
    EXPECT_EQ(selector->itemText(2), u"Pagora groups"_s);
    EXPECT_EQ(selector->itemText(3), u"Address books"_s);
    EXPECT_EQ(selector->ImageIndex(1), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return selector->view()->isVisible(); }));
    selector->hidePopup();
    EXPECT_EQ(ContactNames(window.get()), QStringList());
    // A first start reads no book until one is chosen.
    EXPECT_FALSE(connection->Calls().contains(u"GetContacts Staff"_s));
    // Rows passed to the constructor appear in the selected list unchanged.
    EXPECT_EQ(Selected(*window), QStringList{u"Old <0301>"_s});

    auto *label = Find<QLabel>(window.get(), u"UlContactList"_s);
    auto *search = Find<QLineEdit>(window.get(), u"UedtSearchString"_s);
    auto *checkBook = Find<QPushButton>(window.get(), u"UbtnCheckBook"_s);
    Choose(window.get(), 0);
    EXPECT_EQ(label->text(), u"Contact list"_s);
    EXPECT_EQ(ContactNames(window.get()), (QStringList{u"Ann Smith"_s, u"Bob Blacksmith"_s, u"Cy Smythe"_s}));
    EXPECT_TRUE(search->isEnabled());
    EXPECT_FALSE(checkBook->isVisible());
    // Each choice is stored as the default index at once, while the window is still open.
    EXPECT_EQ(TApplicationSettings::GetDefaultAddressBookIndex(), 0);

    Choose(window.get(), 2);
    EXPECT_EQ(label->text(), u"Group list"_s);
    EXPECT_TRUE(Find<QTreeWidget>(window.get(), u"UlvGroups"_s)->isVisible());
    EXPECT_FALSE(Find<TListViewEx>(window.get(), u"UlvContacts"_s)->isVisible());
    EXPECT_FALSE(search->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(window.get(), u"UbtnColumns"_s)->isEnabled());

    Choose(window.get(), 3);
    EXPECT_EQ(label->text(), u"Book list"_s);
    auto *books = Find<QTreeWidget>(window.get(), u"UlvBooks"_s);
    EXPECT_TRUE(books->isVisible());
    ASSERT_EQ(books->topLevelItemCount(), 2);
    EXPECT_EQ(books->topLevelItem(1)->text(0), u"Partners"_s);
    EXPECT_TRUE(checkBook->isVisible());
    EXPECT_EQ(TApplicationSettings::GetDefaultAddressBookIndex(), 3);

    // The next window opens on the entry chosen last.
    window.reset();
    // Open stores 1 before building the window, so it opens on Partners and loads it without a
    // Choose.
    auto next = Open(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ContactNames(next.get()) == QStringList{u"Dan Partner"_s}; }));
}

// Exchange gets three entries, and BooksEntryIndex reports 3, one past the last, so no entry is
// the book list.
TEST_F(AddressWindowWithoutGroupWiseTest, HasNoBookListEntry)
{
    auto window = Open(0);
    auto *selector = Find<TIconsComboBox>(window.get(), u"UcbbAddressBooks"_s);
    EXPECT_EQ(selector->count(), 3);
    EXPECT_EQ(window->BooksEntryIndex(), 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ContactNames(window.get()).size() == 3; }));
}

// Typing in the list goes to the search field, matching is by the start of the chosen field
// ignoring case, and changing the field filters the same text again and selects it.
TEST_F(AddressWindowTest, TypingFiltersTheChosenField)
{
    auto window = Open(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ContactNames(window.get()).size() == 3; }));
    auto *list = Find<TListViewEx>(window.get(), u"UlvContacts"_s);
    auto *search = Find<QLineEdit>(window.get(), u"UedtSearchString"_s);

    // Typing in the list goes to the search field.
    list->setFocus();
    // Only "Bob Blacksmith" begins with b, so the name field matches prefixes, not any part of the
    // name.
    QTest::keyClicks(list, u"b"_s);
    EXPECT_EQ(search->text(), u"b"_s);
    EXPECT_EQ(ContactNames(window.get()), QStringList{u"Bob Blacksmith"_s});

    search->clear();
    QTest::keyClicks(search, u"SM"_s);
    // No display name begins with "SM", though two last names do.
    EXPECT_EQ(ContactNames(window.get()), QStringList());
    // Another field filters the same text again, and the text is selected.
    Find<QComboBox>(window.get(), u"UcbbSearchPatern"_s)->setCurrentIndex(2); // Last name
    // Smith and Smythe begin with "SM" while Blacksmith only contains it, which shows prefix
    // matching without regard to case.
    EXPECT_EQ(ContactNames(window.get()), (QStringList{u"Ann Smith"_s, u"Cy Smythe"_s}));
    EXPECT_EQ(search->selectedText(), u"SM"_s);
    // After the filter changes, the first remaining row becomes current.
    EXPECT_EQ(list->currentIndex().row(), 0);
    Find<QComboBox>(window.get(), u"UcbbSearchPatern"_s)->setCurrentIndex(3); // Department
    // The typed s replaces the selected "SM", as typing over a selection does in a line edit, so
    // the department filter is "s": Support and Sales.
    QTest::keyClicks(search, u"s"_s);
    EXPECT_EQ(ContactNames(window.get()), (QStringList{u"Bob Blacksmith"_s, u"Cy Smythe"_s}));
}

// Adding by keyboard: one number is added directly, several numbers open the phone choice, and a
// contact without numbers or with a number already listed only sets a hint.
TEST_F(AddressWindowTest, AddsContactsWithOneOrSeveralNumbersByKeyboard)
{
    auto window = Open(0, {u"Old <0301>"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return ContactNames(window.get()).size() == 3; }));
    auto *list = Find<TListViewEx>(window.get(), u"UlvContacts"_s);
    auto *search = Find<QLineEdit>(window.get(), u"UedtSearchString"_s);

    // One number: Enter adds it without asking, and does not close the window.
    list->setFocus();
    // Ann, the current row after loading, has one number, so she is added without the phone
    // choice.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Selected(*window), (QStringList{u"Old <0301>"_s, u"Ann Smith <0171 1>"_s}));

    // Three numbers: the phone choice; two of them ticked.
    QStringList offered;
    WhenModalShows<TfrmChoosePhoneNumber>([&](TfrmChoosePhoneNumber *choose) {
        for (QCheckBox *check : choose->CheckBoxes()) {
            offered.append(check->text());
            // Every box but 030 2 is ticked, so two of Bob's three numbers are added, in the order
            // the dialog offers them.
            check->setChecked(check->text() != u"030 2"_s);
        }
        choose->findChild<QPushButton *>(u"bOK"_s)->click();
    });
    QTest::keyClicks(search, u"bo"_s);
    // Return in the search field adds the current contact as Return in the list does.
    QTest::keyClick(search, Qt::Key_Return);
    ASSERT_EQ(offered.size(), 3);
    // offered keeps the dialog's order; without 030 2 it holds the two ticked numbers used to
    // build the expected rows.
    offered.removeAll(u"030 2"_s);
    EXPECT_EQ(Selected(*window),
              (QStringList{u"Old <0301>"_s, u"Ann Smith <0171 1>"_s, u"Bob Blacksmith <"_s + offered[0] + u'>',
                           u"Bob Blacksmith <"_s + offered[1] + u'>'}));

    // No numbers, and a number already listed: notices, nothing added.
    search->clear();
    QTest::keyClicks(search, u"c"_s);
    // Cy has no number, so the add button only sets a hint.
    Find<QPushButton>(window.get(), u"UAddPhoneNumberButton"_s)->click();
    EXPECT_EQ(window->LastHint(), u"Contact does not contain phone numbers."_s);
    search->clear();
    // "a" filters to Ann, whose 0171 1 is already in the list.
    QTest::keyClicks(search, u"a"_s);
    Find<QPushButton>(window.get(), u"UAddPhoneNumberButton"_s)->click();
    EXPECT_EQ(window->LastHint(), u"The following phone numbers are already in the phone number list: \r\n0171 1"_s);
    EXPECT_EQ(Selected(*window).size(), 4);

    // Delete removes every selected row of the selected list.
    auto *selected = Find<QListWidget>(window.get(), u"UlvSelected"_s);
    selected->setFocus();
    selected->item(0)->setSelected(true);
    selected->item(2)->setSelected(true);
    // Rows 0 and 2 (Old and Bob's first ticked number) go; the rest keep their order.
    QTest::keyClick(selected, Qt::Key_Delete);
    EXPECT_EQ(Selected(*window), (QStringList{u"Ann Smith <0171 1>"_s, u"Bob Blacksmith <"_s + offered[1] + u'>'}));
}

// Groups come from the store with a member count; adding a group skips numbers already listed
// under another spelling and names them in the hint.
TEST_F(AddressWindowTest, GroupsComeFromTheStore)
{
    store.CreateGroup(u"Team"_s);
    store.AddContactToGroup(u"Team"_s, u"Ann"_s, u"+49 171 1"_s);
    store.AddContactToGroup(u"Team"_s, u"Eve"_s, u"030 5"_s);
    store.CreateGroup(u"Empty"_s);
    auto window = Open(2, {u"Ann Smith <0049 1711>"_s});
    auto *groups = Find<QTreeWidget>(window.get(), u"UlvGroups"_s);
    // Both groups are listed, the empty one too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return groups->topLevelItemCount() == 2; }));
    const QTreeWidgetItem *team = groups->findItems(u"Team"_s, Qt::MatchExactly).value(0);
    ASSERT_NE(team, nullptr);
    // The second column holds the member count.
    EXPECT_EQ(team->text(1), u"2"_s);

    groups->setFocus();
    groups->setCurrentItem(groups->findItems(u"Team"_s, Qt::MatchExactly).value(0));
    QTest::keyClick(groups, Qt::Key_Return);
    // Ann's +49 171 1 and the listed 0049 1711 give the same key (00 against +, blanks ignored),
    // so only Eve is added and the hint shows the group's spelling.
    EXPECT_EQ(Selected(*window), (QStringList{u"Ann Smith <0049 1711>"_s, u"Eve <030 5>"_s}));
    EXPECT_EQ(window->LastHint(), u"The following phone numbers are already in the phone number list: \r\n+49 171 1"_s);

    groups->setCurrentItem(groups->findItems(u"Empty"_s, Qt::MatchExactly).value(0));
    QTest::keyClick(groups, Qt::Key_Return);
    // An empty group adds nothing and says so.
    EXPECT_EQ(window->LastHint(), u"Group is empty."_s);
}

// The group context menu opens the details window and the editor; once the editor closes the
// groups are read again from the store.
TEST_F(AddressWindowTest, GroupsOpenInTheDetailsWindowAndTheEditor)
{
    store.CreateGroup(u"Team"_s);
    store.AddContactToGroup(u"Team"_s, u"Ann"_s, u"+49 171 1"_s);
    auto window = Open(2);
    auto *groups = Find<QTreeWidget>(window.get(), u"UlvGroups"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return groups->topLevelItemCount() == 1; }));
    groups->setCurrentItem(groups->topLevelItem(0));
    const QList<QAction *> menu = Find<QMenu>(window.get(), u"UpmGroups"_s)->actions();
    // The menu has three actions; the test triggers the second and third.
    ASSERT_EQ(menu.size(), 3);

    QString details;
    WhenModalShows<TGroupDetailsForm>([&](TGroupDetailsForm *form) {
        // Row 0, column 1 of the details table holds the member's number.
        details = form->windowTitle() + u' ' + form->List()->item(0, 1)->text();
        form->accept();
    });
    ASSERT_TRUE(menu[1]->isEnabled());
    menu[1]->trigger();
    EXPECT_EQ(details, u"Group details: Team +49 171 1"_s);

    // "Edit" opens the editor on that group; the list shows the groups anew.
    QString edited;
    WhenModalShows<TFrmGroups>([&](TFrmGroups *editor) {
        edited = editor->CurrentGroup();
        // A group created while the editor is open appears after accept, which shows the list is
        // rebuilt from the store.
        store.CreateGroup(u"Later"_s);
        editor->accept();
    });
    ASSERT_TRUE(menu[2]->isEnabled());
    menu[2]->trigger();
    EXPECT_EQ(edited, u"Team"_s);
    EXPECT_EQ(groups->topLevelItemCount(), 2);

    auto *editGroups = Find<QPushButton>(window.get(), u"UbtnGroup"_s);
    ASSERT_TRUE(editGroups->isEnabled());
    // Rejecting the editor opened by the button checks that it opens and returns.
    WhenModalShows<TFrmGroups>([&](TFrmGroups *editor) { editor->reject(); });
    editGroups->click();
}

// The choice made in TColumnsForm is saved as booleans indexed by column, applied to the open list
// and used by the next window.
TEST_F(AddressWindowTest, ColumnChoiceIsStoredAndApplied)
{
    auto window = Open(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ContactNames(window.get()).size() == 3; }));
    auto *list = Find<TListViewEx>(window.get(), u"UlvContacts"_s);
    EXPECT_TRUE(list->isColumnHidden(1));  // E-mail address
    EXPECT_FALSE(list->isColumnHidden(5)); // Home phone
    EXPECT_TRUE(list->isColumnHidden(21)); // the contact's index
    // A visible column starts at least as wide as its contents' size hint.
    EXPECT_GE(list->columnWidth(0), static_cast<const QAbstractItemView *>(list)->sizeHintForColumn(0));

    WhenModalShows<TColumnsForm>([](TColumnsForm *columns) {
        columns->findChild<QCheckBox *>(u"cbEMailAddress"_s)->setChecked(true);
        columns->findChild<QCheckBox *>(u"cbHomePhoneNumber"_s)->setChecked(false);
        columns->findChild<QPushButton *>(u"UbtnOk"_s)->click();
    });
    Find<QPushButton>(window.get(), u"UbtnColumns"_s)->click();
    // The saved list is indexed by column number, so entries 1 and 5 are the e-mail and home phone
    // columns.
    const QList<bool> stored = TApplicationSettings::GetSelectedContactColumns();
    EXPECT_TRUE(stored.value(1));
    EXPECT_FALSE(stored.value(5));
    EXPECT_FALSE(list->isColumnHidden(1));
    EXPECT_GE(list->columnWidth(1), static_cast<const QAbstractItemView *>(list)->sizeHintForColumn(1));
    EXPECT_TRUE(list->isColumnHidden(5));

    window.reset();
    auto next = Open(0);
    auto *nextList = Find<TListViewEx>(next.get(), u"UlvContacts"_s);
    EXPECT_FALSE(nextList->isColumnHidden(1));
    EXPECT_TRUE(nextList->isColumnHidden(5));
}

// With two books selected in the book list, the check button counts users with and without
// numbers, and the add button takes each contact's first number in its book's saved priority
// order.
TEST_F(AddressWindowTest, WholeBooksAddTheirBestNumbersByTheSavedPriorities)
{
    using namespace PhoneFieldTag;
    // Staff prefers home, then mobile; Bob has both, so his home number is taken.
    ASSERT_TRUE(store.SavePhonePrioritiesForBook(u"Staff"_s, {Home, Mobile}));
    TContact dan = Person(u"Dan"_s, u"Partner"_s);
    // Dan's only number equals Ann's, so he counts as already listed once Ann is added.
    dan.MobilePhone = u"0171 1"_s; // Ann's number
    // More becomes the third book.
    connection->AddBook({{u"More"_s, 1}, {dan}, {}});

    // More makes three books at entries 0 to 2, so the groups are at 3 and the book list at 4.
    auto window = Open(4); // behind the three books and the groups
    auto *books = Find<QTreeWidget>(window.get(), u"UlvBooks"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return books->topLevelItemCount() == 3; }));
    books->topLevelItem(0)->setSelected(true);
    // Staff and More are selected: Ann, Bob, Cy and Dan, four users, three of them with a number.
    books->topLevelItem(2)->setSelected(true);

    Find<QPushButton>(window.get(), u"UbtnCheckBook"_s)->click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].caption, u"Information"_s);
    // Checking only counts; nothing is added.
    EXPECT_EQ(boxes[0].text, u"Users with phone numbers: 3.\r\nUsers without phone numbers: 1."_s);
    EXPECT_EQ(Selected(*window), QStringList());

    Find<QPushButton>(window.get(), u"UAddPhoneNumberButton"_s)->click();
    ASSERT_EQ(boxes.size(), 2);
    // Ann and Bob are added, Dan's number repeats Ann's and Cy has none: 2, 1 and 1.
    EXPECT_EQ(boxes[1].text, u"Users added: 2.\r\nUsers already in list: 1.\r\nUsers without phone numbers: 1."_s);
    // Bob's home number comes first in the Staff book's order.
    EXPECT_EQ(Selected(*window), (QStringList{u"Ann Smith <0171 1>"_s, u"Bob Blacksmith <040 2>"_s}));
}

// A held load in pages of two: the waiting window starts as a busy bar, shows 2 of 3 after the
// first page, and Cancel leaves the window usable with what was read.
TEST_F(AddressWindowTest, CancelledSlowLoadShowsWhatWasReadAndLeavesTheWindowUsable)
{
    // Pages of two over Staff's three contacts make two pages.
    connection->SetBookPageSize(2);
    // Each page then waits for a ReleaseBookPage call, so the test steps the load page by page.
    connection->HoldBookLoad();
    store.CreateGroup(u"Team"_s);
    auto window = Open(2);

    QString progress;
    bool marqueeFirst = false;
    WhenModalShows<TfrmWaitingLoad>([&](TfrmWaitingLoad *wait) {
        auto *bar = wait->findChild<QProgressBar *>(u"UProgressBar"_s);
        // A maximum of 0 makes a QProgressBar show a busy indicator, as used before the total is
        // known.
        marqueeFirst = bar->maximum() == 0;
        connection->ReleaseBookPage(); // the first page
        auto *label = wait->findChild<QLabel *>(u"ULabel"_s);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !label->isHidden(); }));
        progress = label->text();
        auto *cancel = wait->findChild<QPushButton *>(u"UCancelButton"_s);
        EXPECT_TRUE(cancel->isVisible());
        cancel->click();
    });
    // Choose returns once Cancel closes the waiting window, while the provider is still held at
    // its second page.
    Choose(window.get(), 0);
    EXPECT_TRUE(marqueeFirst);
    EXPECT_EQ(progress, u"2 of 3"_s);
    // The list counts as incomplete right after Cancel, before the provider delivers what it read.
    EXPECT_TRUE(window->ContactListIncomplete());
    EXPECT_TRUE(Find<QLabel>(window.get(), u"UlIncomplete"_s)->isVisible());

    // The provider stops at its next page; what it read shows up.
    connection->ReleaseBookPage();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return ContactNames(window.get()) == QStringList{u"Ann Smith"_s, u"Bob Blacksmith"_s};
    }));
    EXPECT_TRUE(window->ContactListIncomplete());

    // Still usable: the groups view and OK work.
    Choose(window.get(), 2);
    EXPECT_EQ(Find<QTreeWidget>(window.get(), u"UlvGroups"_s)->topLevelItemCount(), 1);
    // The incomplete notice belongs to the contact view and hides on the groups view.
    EXPECT_FALSE(Find<QLabel>(window.get(), u"UlIncomplete"_s)->isVisible());
    Find<QPushButton>(window.get(), u"UbtnOk"_s)->click();
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

// After a cancelled load that still holds the provider, switching to the book list must not wait
// for it; a watchdog thread releases the provider after three seconds and flags it, so a blocking
// window fails the test instead of hanging.
TEST_F(AddressWindowTest, BookListDoesNotWaitForACancelledLoadStillRunning)
{
    connection->HoldBookLoad();
    auto window = Open(2);
    WhenModalShows<TfrmWaitingLoad>(
        [](TfrmWaitingLoad *wait) { wait->findChild<QPushButton *>(u"UCancelButton"_s)->click(); });
    Choose(window.get(), 0);
    ASSERT_TRUE(window->ContactListIncomplete());

    // Should the window wait for the provider after all (blocking this
    // thread), another thread lets the load go on after a while, and the test
    // fails instead of hanging.
    std::atomic<bool> released = false;
    // The main thread releases finished once the check is done; the watchdog waits up to three
    // seconds for it.
    std::binary_semaphore finished{0};
    std::thread fallback([&] {
        if (!finished.try_acquire_for(std::chrono::seconds(3))) {
            released = true;
            connection->ReleaseBookPage();
        }
    });
    Choose(window.get(), 3);
    // released still false shows the book list came back without the watchdog's help.
    EXPECT_FALSE(released);
    EXPECT_EQ(Find<QTreeWidget>(window.get(), u"UlvBooks"_s)->topLevelItemCount(), 2);
    finished.release();
    fallback.join();
}

// Double-clicking a selected row removes every row selected before the click; double-clicking an
// unselected row removes only that row.
TEST_F(AddressWindowTest, DoubleClickOnASelectedRowRemovesEverySelectedRow)
{
    auto window = Open(2, {u"A <1>"_s, u"B <2>"_s, u"C <3>"_s, u"D <4>"_s});
    auto *selected = Find<QListWidget>(window.get(), u"UlvSelected"_s);
    selected->setFocus();
    for (const int row : {0, 1, 3})
        selected->item(row)->setSelected(true);
    // As a mouse does it: the first click narrows the selection to the row
    // clicked when released, then the double-click follows.
    const QPoint b = selected->visualItemRect(selected->item(1)).center();
    // The click narrows the selection to B, yet the double-click removes A, B and D, so the
    // selection from before the first click is what counts.
    QTest::mouseClick(selected->viewport(), Qt::LeftButton, {}, b);
    QTest::mouseDClick(selected->viewport(), Qt::LeftButton, {}, b);
    EXPECT_EQ(Selected(*window), QStringList{u"C <3>"_s});

    // On a row that was not selected, only that row goes.
    window.reset();
    auto next = Open(2, {u"A <1>"_s, u"B <2>"_s, u"C <3>"_s});
    auto *list = Find<QListWidget>(next.get(), u"UlvSelected"_s);
    list->item(0)->setSelected(true);
    // Row 2 was not selected, so A stays although it was selected.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(Selected(*next), (QStringList{u"A <1>"_s, u"B <2>"_s}));
}

// A window opened while a cancelled load still holds the provider shows at once, with the selector
// disabled and "Loading books...", and fills in its entries once the provider is free.
TEST_F(AddressWindowTest, ReopenedBehindACancelledLoadOpensAtOnceAndFillsInLater)
{
    connection->HoldBookLoad();
    {
        auto first = Open(2);
        WhenModalShows<TfrmWaitingLoad>(
            [](TfrmWaitingLoad *wait) { wait->findChild<QPushButton *>(u"UCancelButton"_s)->click(); });
        Choose(first.get(), 0);
        ASSERT_TRUE(first->ContactListIncomplete());
    }

    // The load still holds the provider: the next window must not wait for
    // its list of books on this thread.
    TApplicationSettings::SetDefaultAddressBookIndex(2);
    TfrmAddress window(nullptr, session, {}, &store);
    window.show();
    bool ticked = false;
    // A zero-delay timer firing proves the event loop runs, so building and showing the window did
    // not block this thread.
    QTimer::singleShot(0, &window, [&] { ticked = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticked; }));
    EXPECT_TRUE(window.BooksLoading());
    auto *state = Find<QLabel>(&window, u"UlIncomplete"_s);
    EXPECT_TRUE(state->isVisible());
    EXPECT_EQ(state->text(), u"Loading books..."_s);
    EXPECT_FALSE(Find<TIconsComboBox>(&window, u"UcbbAddressBooks"_s)->isEnabled());

    connection->ReleaseBookPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.BooksLoading(); }));
    auto *selector = Find<TIconsComboBox>(&window, u"UcbbAddressBooks"_s);
    EXPECT_EQ(selector->count(), 4);
    // The saved index 2 is applied once the books arrive.
    EXPECT_EQ(selector->currentIndex(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Find<QTreeWidget>(&window, u"UlvGroups"_s)->isVisible(); }));
}

// A cancelled list is read again by activating its entry again or by the load-again button; a
// complete list is not read again.
TEST_F(AddressWindowTest, CancelledListIsLoadedAgainByChoosingTheBookOrTheButton)
{
    connection->SetBookPageSize(2);
    connection->HoldBookLoad();
    auto window = Open(2);
    WhenModalShows<TfrmWaitingLoad>([&](TfrmWaitingLoad *wait) {
        connection->ReleaseBookPage();
        auto *label = wait->findChild<QLabel *>(u"ULabel"_s);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !label->isHidden(); }));
        wait->findChild<QPushButton *>(u"UCancelButton"_s)->click();
    });
    Choose(window.get(), 0);
    // Releasing the second page lets the cancelled load end, and it delivers the two contacts of
    // its first page.
    connection->ReleaseBookPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ContactNames(window.get()).size() == 2; }));
    auto *state = Find<QLabel>(window.get(), u"UlIncomplete"_s);
    EXPECT_EQ(state->text(), u"Loading was cancelled: the list is incomplete (2 contacts read)."_s);
    auto *again = Find<QPushButton>(window.get(), u"UbtnLoadAgain"_s);
    EXPECT_TRUE(again->isVisible());

    // Choosing the same book again reads it anew.
    WhenModalShows<TfrmWaitingLoad>([&](TfrmWaitingLoad *) {
        // Two pages of two cover Staff's three contacts.
        connection->ReleaseBookPage();
        connection->ReleaseBookPage();
    });
    auto *selector = Find<TIconsComboBox>(window.get(), u"UcbbAddressBooks"_s);
    // activated is emitted directly because setting the same index again would not signal a
    // change.
    Q_EMIT selector->activated(0);
    EXPECT_EQ(ContactNames(window.get()).size(), 3);
    EXPECT_FALSE(window->ContactListIncomplete());
    EXPECT_FALSE(state->isVisible());
    EXPECT_FALSE(again->isVisible());
    // Staff was read twice: the cancelled load and this one.
    EXPECT_EQ(connection->Calls().count(u"GetContacts Staff"_s), 2);

    // A complete list is not read again by choosing it.
    Q_EMIT selector->activated(0);
    EXPECT_EQ(connection->Calls().count(u"GetContacts Staff"_s), 2);
}

class AddressWindowWithoutBooksTest : public AddressWindowTest
{
protected:
    // SMTP without address books: the selector holds only the groups entry.
    AddressWindowWithoutBooksTest() : AddressWindowTest(TProviderCode::SMTP) { connection->SetHasAddressBooks(false); }
};

TEST_F(AddressWindowWithoutBooksTest, OpensOnTheLocalGroups)
{
    store.CreateGroup(u"Team"_s);
    store.AddContactToGroup(u"Team"_s, u"Ann"_s, u"+49 171 1"_s);
    // On first start without books the groups view opens at once and the selector popup stays
    // closed.
    auto window = Open(-1);
    auto *groups = Find<QTreeWidget>(window.get(), u"UlvGroups"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return groups->isVisible() && groups->topLevelItemCount() == 1; }));
    auto *selector = Find<TIconsComboBox>(window.get(), u"UcbbAddressBooks"_s);
    EXPECT_EQ(selector->count(), 1);
    EXPECT_EQ(selector->currentText(), u"Pagora groups"_s);
    EXPECT_EQ(selector->ImageIndex(0), TIconsComboBox::GroupsImage);
    EXPECT_FALSE(selector->itemIcon(0).isNull());
    EXPECT_FALSE(selector->view()->isVisible());
    groups->setCurrentItem(groups->topLevelItem(0));
    QTest::keyClick(groups, Qt::Key_Return);
    // A group member is added as "Name <number>" with the name stored in the group.
    EXPECT_EQ(Selected(*window), QStringList{u"Ann <+49 171 1>"_s});
}

// With every column visible, the bar moves the header offset both ways, and moving between rows
// keeps the horizontal position.
TEST_F(AddressWindowTest, HorizontalScrollBarFollowsTheColumns)
{
    QList<bool> all;
    for (int column = 0; column < TColumnsForm::ColumnCount; ++column)
        all.append(true);
    TApplicationSettings::SetSelectedContactColumns(all);
    auto window = Open(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ContactNames(window.get()).size() == 3; }));
    auto *list = Find<TListViewEx>(window.get(), u"UlvContacts"_s);
    QScrollBar *bar = list->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(list->header()->offset(), 0);
    EXPECT_EQ(bar->value(), bar->minimum());
    bar->setValue(bar->maximum());
    // Pending events are processed so the header has followed the bar before its offset is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(list->header()->offset(), bar->maximum());
    EXPECT_EQ(bar->value(), bar->maximum());
    bar->setValue(bar->minimum());
    QCoreApplication::processEvents();
    EXPECT_EQ(list->header()->offset(), 0);
    // Moving through the rows keeps the view where it is.
    bar->setValue(bar->maximum() / 2);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    // Down moves the current row, and bringing it into view leaves the horizontal value unchanged.
    EXPECT_EQ(bar->value(), bar->maximum() / 2);
}

// Shift and Ctrl extend the selection; Return adds every selected contact, showing the phone
// choice once, for Bob, and naming Cy in the hint.
TEST_F(AddressWindowTest, SeveralSelectedContactsAreAddedTogether)
{
    auto window = Open(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ContactNames(window.get()).size() == 3; }));
    auto *list = Find<TListViewEx>(window.get(), u"UlvContacts"_s);
    list->setFocus();

    // Shift+Down extends the selection from Ann to Bob.
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(list->selectionModel()->selectedRows().size(), 2);

    // Ctrl-click adds Cy without losing the others.
    const QRect cy = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, cy.center());
    ASSERT_EQ(list->selectionModel()->selectedRows().size(), 3);

    // Bob has three numbers: the phone choice asks for him alone.
    int asked = 0;
    WhenModalShows<TfrmChoosePhoneNumber>([&](TfrmChoosePhoneNumber *choose) {
        ++asked;
        for (QCheckBox *check : choose->CheckBoxes())
            check->setChecked(check->text() == u"030 2"_s);
        choose->findChild<QPushButton *>(u"bOK"_s)->click();
    });
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Selected(*window), (QStringList{u"Ann Smith <0171 1>"_s, u"Bob Blacksmith <030 2>"_s}));
    EXPECT_EQ(window->LastHint(), u"These contacts do not contain phone numbers: Cy Smythe"_s);

    // Ctrl+A selects every row.
    list->clearSelection();
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list->selectionModel()->selectedRows().size(), 3);
}

// A column starts wide enough for its longest value, within the 320 the test allows, and a width
// the user gives by dragging is saved and reused by the next window.
TEST_F(AddressWindowTest, ColumnsFitTheirNumbersAndKeepTheWidthTheUserGave)
{
    TContact long1 = Person(u"Eve"_s, u"Longnumber"_s);
    long1.MobilePhone = u"+1 555 0101 2345 6789 0000"_s;
    long1.HomePhone = u"+1 555 0101 2345 6789 0001"_s;
    connection->AddBook({{u"Long"_s, 1}, {long1}, {}});
    // Only the home phone column is chosen; column 0, the name, is still shown and sized.
    QList<bool> columns(TColumnsForm::ColumnCount, false);
    columns[5] = true; // Home phone
    TApplicationSettings::SetSelectedContactColumns(columns);

    // Long is the third book, so index 2 opens it.
    auto window = Open(2); // the third book
    ASSERT_TRUE(QTest::qWaitFor([&] { return ContactNames(window.get()).size() == 1; }));
    auto *list = Find<TListViewEx>(window.get(), u"UlvContacts"_s);
    const int needed = list->fontMetrics().horizontalAdvance(long1.HomePhone);
    EXPECT_GE(list->columnWidth(5), needed);
    EXPECT_LE(list->columnWidth(5), 320);

    // The user narrows the column by its grip; the next window keeps that.
    QHeaderView *header = list->header();
    // The grip is the last pixel of section 5 at half the header's height.
    const QPoint grip(header->sectionViewportPosition(5) + header->sectionSize(5) - 1, header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, grip);
    // The width is set between press and release, as a drag would set it.
    header->resizeSection(5, 77);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, grip - QPoint(40, 0));
    EXPECT_EQ(TApplicationSettings::GetContactColumnWidths().value(5), 77);
    // Column 0 was not sized by the user, so 0 is saved for it, and the next window fits it to the
    // name instead.
    EXPECT_EQ(TApplicationSettings::GetContactColumnWidths().value(0), 0);

    window.reset();
    auto next = Open(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ContactNames(next.get()).size() == 1; }));
    auto *nextList = Find<TListViewEx>(next.get(), u"UlvContacts"_s);
    EXPECT_EQ(nextList->columnWidth(5), 77);
    EXPECT_GE(nextList->columnWidth(0), nextList->fontMetrics().horizontalAdvance(u"Eve Longnumber"_s));
}

// An empty result explains itself in the state label: the field and text searched and, when other
// fields would match, which ones with counts; the placeholder names the field searched.
TEST_F(AddressWindowTest, AnEmptySearchSaysHowTheFieldIsSearchedAndWhereTheTextIsFound)
{
    auto window = Open(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ContactNames(window.get()).size() == 3; }));
    auto *search = Find<QLineEdit>(window.get(), u"UedtSearchString"_s);
    auto *state = Find<QLabel>(window.get(), u"UlIncomplete"_s);
    EXPECT_EQ(search->placeholderText(), u"Name begins with..."_s);

    // "sm" begins no display name, but two last names.
    QTest::keyClicks(search, u"sm"_s);
    EXPECT_EQ(ContactNames(window.get()), QStringList());
    EXPECT_TRUE(state->isVisible());
    // Only the last-name field matches "sm", with Smith and Smythe, hence the count 2.
    EXPECT_EQ(state->text(),
              u"No contact's Name begins with \"sm\". Searching by another field finds some: Last name (2)."_s);

    // Nowhere at all: only the first sentence.
    search->setText(u"zz"_s);
    // zz matches in no field, so the second sentence is left out.
    EXPECT_EQ(state->text(), u"No contact's Name begins with \"zz\"."_s);

    // Found: the line goes; the hint follows the field.
    Find<QComboBox>(window.get(), u"UcbbSearchPatern"_s)->setCurrentIndex(2);
    search->setText(u"sm"_s);
    EXPECT_EQ(ContactNames(window.get()).size(), 2);
    EXPECT_FALSE(state->isVisible());
    EXPECT_EQ(search->placeholderText(), u"Last name begins with..."_s);
}
