#include "recipients/ui/PhonesBox.h"

#include "recipients/ui/PhoneListForm.h"
#include "recipients/ui/sContactListForm.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

const TPhoneNumbers kJohnsNumbers{{u"Mobile"_s, u"+49 171 1"_s}, {u"Office"_s, u"030 2"_s}};

// A form with the box and a second edit to move the focus to.
class PhonesBoxTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&form);
        box = new TPhonesBox(&form);
        other = new QLineEdit(&form);
        other->setObjectName(u"other"_s);
        layout->addWidget(box);
        layout->addWidget(other);
        form.resize(420, 120);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        Focus(box);
    }

    static void Focus(QWidget *widget)
    {
        widget->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([widget] { return widget->hasFocus(); }));
    }

    void Type(const QString &keys) { QTest::keyClicks(box, keys); }
    void Press(Qt::Key key) { QTest::keyClick(box, key); }
    // The entries as they stand (GetPhones would commit the typed text first).
    QStringList Entries() const { return box->ContactListWnd()->Items(); }
    TsContactListForm *EntriesWnd() const { return box->ContactListWnd(); }
    TPhoneListForm *SuggestionWnd() const { return box->PhoneListWnd(); }

    QWidget form;
    TPhonesBox *box = nullptr;
    QLineEdit *other = nullptr;
};

} // namespace

// Typed key by key or pasted at once, a text gives the same entries.
TEST_F(PhonesBoxTest, SeparatorsCommitTheEntriesTypedOrPasted)
{
    const struct
    {
        QString typed;
        QStringList entries;
        QString text;
    } cases[] = {
        {u"123;"_s, {u"123"_s}, QString()},
        {u"12,"_s, {u"12"_s}, QString()},
        {u"12;3"_s, {u"12"_s}, u"3"_s},
        {u";"_s, {}, QString()},
        {u","_s, {}, QString()},
        {u"1;2,"_s, {u"1"_s, u"2"_s}, QString()},
        {u"111; 222;333"_s, {u"111"_s, u"222"_s}, u"333"_s},
        {u"Anna <0171 1>; Ben <0171 2>;"_s, {u"Anna <0171 1>"_s, u"Ben <0171 2>"_s}, QString()},
    };
    for (const bool pasted : {false, true}) {
        for (const auto &c : cases) {
            const std::string name = c.typed.toStdString() + (pasted ? " pasted" : " typed");
            box->ClearContactList();
            box->SetText(QString());
            if (pasted)
                box->insert(c.typed);
            else
                Type(c.typed);
            EXPECT_EQ(Entries(), c.entries) << name;
            EXPECT_EQ(box->text(), c.text) << name;
            EXPECT_EQ(EntriesWnd()->isVisible(), !c.entries.isEmpty()) << name;
        }
    }
}

TEST_F(PhonesBoxTest, EnterCommitsAndTheEntriesShowUnderTheBox)
{
    QSignalSpy changes(box, &TPhonesBox::OnChange);
    Type(u"111"_s);
    Press(Qt::Key_Return);
    Type(u"Anna <222>"_s);
    Press(Qt::Key_Enter);
    Press(Qt::Key_Return); // nothing typed: nothing added
    EXPECT_EQ(Entries(), (QStringList{u"111"_s, u"Anna <222>"_s}));
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_GT(changes.count(), 0);

    ASSERT_TRUE(EntriesWnd()->isVisible());
    const QRect under = EntriesWnd()->geometry();
    EXPECT_EQ(under.topLeft(), box->mapToGlobal(QPoint(0, box->height())));
    EXPECT_EQ(under.width(), box->width());
    EXPECT_EQ(under.height(), 2 * EntriesWnd()->ItemHeight() + 2);

    // At most 15 rows high.
    for (int i = 0; i < 20; ++i)
        box->AddContactItem(QString::number(1000 + i));
    EXPECT_EQ(EntriesWnd()->height(), 15 * EntriesWnd()->ItemHeight() + 2);

    // SetText changes the text silently.
    changes.clear();
    box->SetText(u"999;"_s);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(box->text(), u"999;"_s);
    EXPECT_EQ(Entries().size(), 22);
}

// +49 and 0049 are one recipient; the notice names the refused number as it
// was written (the user would not recognise its key) and notices pile up,
// each line adding 3 seconds.
TEST_F(PhonesBoxTest, DuplicateNumbersAreRefusedWithAccumulatingNotice)
{
    Type(u"Anna <0049 171 1234>;"_s);
    Type(u"+49 171 1234;"_s);
    EXPECT_EQ(Entries(), QStringList{u"Anna <0049 171 1234>"_s});
    const QString line = u"Phone number \"+49 171 1234\" already exists in the list"_s;
    EXPECT_EQ(box->NoticeLines(), QStringList{line});
    ASSERT_TRUE(box->NoticeWindow()->isVisible());
    EXPECT_EQ(box->NoticeWindow()->geometry().bottom() + 1, box->mapToGlobal(QPoint(0, 0)).y());
    EXPECT_EQ(box->NoticeDuration(), 3000);

    // Refused on Enter the typed text stays for correcting.
    Type(u"491711234"_s);
    Press(Qt::Key_Return);
    EXPECT_EQ(box->text(), u"491711234"_s);
    box->AddContactItem(u"Ann <(0049) 171-1234>"_s);
    EXPECT_EQ(box->NoticeLines(), (QStringList{line, u"Phone number \"491711234\" already exists in the list"_s,
                                               u"Phone number \"(0049) 171-1234\" already exists in the list"_s}));
    EXPECT_EQ(box->NoticeDuration(), 9000);
    EXPECT_EQ(Entries().size(), 1);

    // The lines go with the window.
    box->SetNoticeTimePerLine(5);
    box->AddContactItem(u"+491711234"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box->NoticeWindow()->isVisible(); }));
    EXPECT_TRUE(box->NoticeLines().isEmpty());
}

// Entries without a digit are local groups' names: two groups are two
// entries, the same group twice (in any letter case) one.
TEST_F(PhonesBoxTest, NamesWithoutDigitsAreTheirOwnEntries)
{
    Type(u"Field team;Office;"_s);
    EXPECT_EQ(Entries(), (QStringList{u"Field team"_s, u"Office"_s}));
    Type(u"FIELD TEAM;"_s);
    box->AddContactItems({u"Sales"_s, u"office"_s, u"0171 1"_s});
    EXPECT_EQ(Entries(), (QStringList{u"Field team"_s, u"Office"_s, u"Sales"_s, u"0171 1"_s}));
    EXPECT_EQ(box->NoticeLines().size(), 2);
}

// Many at once (a file's worth): the same refusals as one by one, against
// the entries there and among the new ones, with one notice for all.
TEST_F(PhonesBoxTest, ManyEntriesAtOnceRefuseDuplicatesLikeOneByOne)
{
    box->AddContactItem(u"Anna <0049 171 1234>"_s);
    box->AddContactItems(
        {u"Ben<0170 1>"_s, u""_s, u"+49 171 1234"_s, u"0170-1"_s, u"Cleo <EXT 7>"_s, u"ext 7"_s, u"0172"_s});
    EXPECT_EQ(Entries(), (QStringList{u"Anna <0049 171 1234>"_s, u"Ben<0170 1>"_s, u"Cleo <EXT 7>"_s, u"0172"_s}));
    EXPECT_EQ(box->NoticeLines(), (QStringList{u"Phone number \"+49 171 1234\" already exists in the list"_s,
                                               u"Phone number \"0170-1\" already exists in the list"_s,
                                               u"Phone number \"ext 7\" already exists in the list"_s}));
    EXPECT_EQ(box->NoticeDuration(), 9000);

    // Ten lines at most for one file.
    QStringList many;
    for (int i = 0; i < 25; ++i)
        many.append(u"0172"_s);
    box->AddContactItems(many);
    ASSERT_EQ(box->NoticeLines().size(), 3 + 11);
    EXPECT_EQ(box->NoticeLines().constLast(), u"... and 15 more numbers already in the list"_s);
}

TEST_F(PhonesBoxTest, LeavingTheBoxCommitsAndJoinsTheEntries)
{
    QSignalSpy focusLost(box, &TPhonesBox::OnFocusLost);
    Type(u"111;222;333"_s);
    Focus(other);
    EXPECT_EQ(box->text(), u"111; 222; 333"_s);
    EXPECT_EQ(box->GetText(), u"111; 222; 333"_s);
    EXPECT_FALSE(EntriesWnd()->isVisible());
    EXPECT_EQ(focusLost.count(), 1);

    // Back in the box: the text is the entry being typed again.
    Focus(box);
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(EntriesWnd()->isVisible());
    EXPECT_EQ(Entries().size(), 3);

    // A pop-up menu over the box is no leaving.
    Type(u"444"_s);
    QFocusEvent popupOut(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(box, &popupOut);
    EXPECT_EQ(box->text(), u"444"_s);
    EXPECT_EQ(Entries().size(), 3);
}

// The entries come before the caret: Backspace in the empty line takes the
// last one, says so, and Ctrl+Z puts it back once the typing's own undo is
// used up.
TEST_F(PhonesBoxTest, BackspaceRemovesTheEntryNextToTheCaretAndUndoPutsItBack)
{
    QSignalSpy focusLost(box, &TPhonesBox::OnFocusLost);
    Type(u"111;222;333;4"_s);
    Press(Qt::Key_Backspace); // deletes the typed 4
    EXPECT_EQ(Entries().size(), 3);
    EXPECT_TRUE(box->NoticeLines().isEmpty());
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Entries(), (QStringList{u"111"_s, u"222"_s}));
    EXPECT_EQ(box->NoticeLines(), QStringList{u"Removed \"333\". Ctrl+Z brings it back."_s});
    EXPECT_TRUE(box->NoticeWindow()->isVisible());
    EXPECT_EQ(focusLost.count(), 1);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Backspace);
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_FALSE(EntriesWnd()->isVisible());

    // Typing first: Ctrl+Z takes the typing back, then the removals.
    Type(u"5"_s);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(Entries().isEmpty());
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Entries(), QStringList{u"111"_s});
    EXPECT_TRUE(EntriesWnd()->isVisible());
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier); // nothing more to put back
    EXPECT_EQ(Entries(), (QStringList{u"111"_s, u"222"_s, u"333"_s}));

    // Delete in the entries list comes back the same way, after entries added since.
    Press(Qt::Key_Down);
    Press(Qt::Key_Delete);
    Type(u"666;"_s);
    EXPECT_EQ(Entries(), (QStringList{u"222"_s, u"333"_s, u"666"_s}));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Entries(), (QStringList{u"111"_s, u"222"_s, u"333"_s, u"666"_s}));
}

// Ctrl+A selects the entries with the typed text; Backspace then clears both
// for real (leaving the box does not bring them back) and Ctrl+Z brings both
// back.
TEST_F(PhonesBoxTest, SelectAllThenBackspaceRemovesEveryEntryUndoably)
{
    Type(u"111;222;33"_s);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->selectedText(), u"33"_s);
    QListWidget *list = EntriesWnd()->findChild<QListWidget *>(u"ContactList"_s);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->selectedItems().size(), 2);
    Press(Qt::Key_Backspace);
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(box->NoticeLines(), QStringList{u"Removed all 2 recipients. Ctrl+Z brings them back."_s});

    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), u"33"_s);
    EXPECT_EQ(Entries(), (QStringList{u"111"_s, u"222"_s}));
    Focus(other);
    EXPECT_EQ(box->text(), u"111; 222; 33"_s);

    // Any other key after Ctrl+A is ordinary editing of the typed text.
    Focus(box);
    Type(u"44"_s);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Left);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Entries().size(), 3);
    EXPECT_EQ(list->selectedItems().size(), 0);
    Focus(other);
    Focus(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    Focus(other); // leaving forgets the "all"
    Focus(box);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Entries().size(), 3);
}

// However the entries came (typed, pasted, imported from a file, given on
// the command line), the box treats them alike: joined without the focus,
// every one shown in the entries window with the focus, and Backspace takes
// only the last.
TEST_F(PhonesBoxTest, EntriesBehaveAlikeWhereverTheyCameFrom)
{
    const QStringList expected{u"Anna <0171 1>"_s, u"0171 2"_s, u"0171 3"_s};
    const struct
    {
        const char *name;
        std::function<void(PhonesBoxTest &)> fill;
    } cases[] = {
        {"typed",
         [](PhonesBoxTest &t) {
             Focus(t.box);
             t.Type(u"Anna <0171 1>;0171 2;0171 3"_s);
             Focus(t.other);
         }},
        {"pasted",
         [](PhonesBoxTest &t) {
             Focus(t.box);
             t.box->insert(u"Anna <0171 1>; 0171 2; 0171 3"_s);
             Focus(t.other);
         }},
        {"imported",
         [](PhonesBoxTest &t) {
             t.box->AddContactItems({u"Anna <0171 1>"_s, u"0171 2"_s, u"0171 3"_s});
             t.box->UpdateText();
         }},
        {"command line", [](PhonesBoxTest &t) { t.box->SetEntriesText(u"Anna <0171 1>;0171 2; 0171 3"_s); }},
    };
    for (const auto &c : cases) {
        Focus(other);
        box->ClearContactList();
        box->UpdateText();
        c.fill(*this);
        EXPECT_EQ(Entries(), expected) << c.name;
        EXPECT_EQ(box->text(), u"Anna <0171 1>; 0171 2; 0171 3"_s) << c.name;
        EXPECT_EQ(box->accessibleDescription(), u"Recipients: Anna <0171 1>; 0171 2; 0171 3"_s) << c.name;

        Focus(box);
        EXPECT_TRUE(box->text().isEmpty()) << c.name;
        EXPECT_TRUE(EntriesWnd()->isVisible()) << c.name;
        EXPECT_EQ(EntriesWnd()->height(), 3 * EntriesWnd()->ItemHeight() + 2) << c.name;
        Press(Qt::Key_Backspace);
        EXPECT_EQ(Entries(), expected.mid(0, 2)) << c.name;
        Type(u"0171 4"_s);
        EXPECT_EQ(box->ShownText(), u"Anna <0171 1>; 0171 2; 0171 4"_s) << c.name;
        Focus(other);
        EXPECT_EQ(box->text(), u"Anna <0171 1>; 0171 2; 0171 4"_s) << c.name;
    }
    box->ClearContactList();
    EXPECT_EQ(box->accessibleDescription(), u"No recipients"_s);
}

// Callers read the entries through GetPhones and GetText, which commit the
// typed text first: a tool button takes no focus, so the box still has it.
TEST_F(PhonesBoxTest, ReadingTheEntriesCommitsTheTypedText)
{
    Type(u"111;0171 999"_s);
    EXPECT_EQ(box->GetPhones(), (QStringList{u"111"_s, u"0171 999"_s}));
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(EntriesWnd()->isVisible());
    EXPECT_TRUE(box->hasFocus());

    Type(u"222"_s);
    EXPECT_EQ(box->GetText(), u"111; 0171 999; 222"_s);
    // Nothing typed: reading changes nothing.
    EXPECT_EQ(box->GetText(), u"111; 0171 999; 222"_s);
    EXPECT_TRUE(box->NoticeLines().isEmpty());

    // A suggestion showing goes with its number; a duplicate stays typed for
    // correcting.
    Type(u"Jo"_s);
    box->ShowFoundContact(u"John Smith"_s, kJohnsNumbers, 2);
    EXPECT_EQ(box->GetPhones().constLast(), u"John Smith <+49 171 1>"_s);
    Type(u"0049 171 1"_s);
    EXPECT_EQ(box->GetPhones().size(), 4);
    EXPECT_EQ(box->text(), u"0049 171 1"_s);

    // Without the focus the joined text is no typing.
    Focus(other);
    EXPECT_EQ(box->GetPhones().size(), 4);
    EXPECT_EQ(box->text(), box->GetText());
}

TEST_F(PhonesBoxTest, ArrowKeysGoToTheWindowNotTheText)
{
    QSignalSpy up(box, &TPhonesBox::OnArrowUp);
    QSignalSpy down(box, &TPhonesBox::OnArrowDown);
    Type(u"Jo"_s);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Up);
    EXPECT_EQ(down.count(), 2);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(box->text(), u"Jo"_s);
}

// The suggestion: the found name with its untyped rest selected, the numbers
// beside it; Enter commits the name with the chosen number.
TEST_F(PhonesBoxTest, SuggestionIsCommittedWithItsNumber)
{
    Type(u"Jo"_s);
    box->ShowFoundContact(u"John Smith"_s, kJohnsNumbers, 2);
    EXPECT_EQ(box->text(), u"John Smith"_s);
    EXPECT_EQ(box->selectedText(), u"hn Smith"_s);
    EXPECT_EQ(box->OldFoundTextLen(), 2);
    ASSERT_TRUE(SuggestionWnd()->isVisible());
    EXPECT_EQ(SuggestionWnd()->height(), 2 * SuggestionWnd()->RowHeight() + 6);
    EXPECT_EQ(SuggestionWnd()->GetSelectedPhone(), u"+49 171 1"_s);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(QApplication::activeWindow(), &form);

    // Backspace takes the suggested rest and the last typed character.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(box->text(), u"J"_s);

    Type(u"o"_s);
    box->ShowFoundContact(u"John Smith"_s, kJohnsNumbers, 2);
    Press(Qt::Key_Return);
    EXPECT_EQ(Entries(), QStringList{u"John Smith <+49 171 1>"_s});
    EXPECT_FALSE(SuggestionWnd()->isVisible());
    EXPECT_EQ(box->OldFoundTextLen(), 0);

    // Right arrow hands the arrows to the suggestion window; left takes them back.
    Type(u"Jo"_s);
    box->ShowFoundContact(u"John Smith"_s, {{u"Mobile"_s, u"+49 171 7"_s}, {u"Office"_s, u"030 7"_s}}, 2);
    Press(Qt::Key_Right);
    EXPECT_TRUE(SuggestionWnd()->Focused());
    Press(Qt::Key_Down);
    Press(Qt::Key_Down); // wraps to the first
    Press(Qt::Key_Up);   // wraps to the last
    EXPECT_EQ(SuggestionWnd()->GetSelectedPhone(), u"030 7"_s);
    Press(Qt::Key_Left);
    EXPECT_FALSE(SuggestionWnd()->Focused());
    Press(Qt::Key_Right);
    Press(Qt::Key_Return);
    EXPECT_EQ(Entries().last(), u"John Smith <030 7>"_s);
    EXPECT_TRUE(box->hasFocus());

    // Leaving the box with a suggestion showing commits it with its number.
    Type(u"Ma"_s);
    box->ShowFoundContact(u"Mary Major"_s, {{u"Mobile"_s, u"+49 171 8"_s}}, 2);
    Focus(other);
    EXPECT_EQ(Entries().last(), u"Mary Major <+49 171 8>"_s);
    EXPECT_FALSE(SuggestionWnd()->isVisible());
}

// Typing on hides the suggestion (the window restarts its search): its number
// no longer belongs to the text and is not attached.
TEST_F(PhonesBoxTest, HiddenSuggestionIsNotAttached)
{
    Type(u"J"_s);
    box->ShowFoundContact(u"John Smith"_s, kJohnsNumbers, 1);
    box->selectAll();
    Type(u"0171 555"_s);
    box->HidePhoneList();
    Press(Qt::Key_Return);
    EXPECT_EQ(Entries(), QStringList{u"0171 555"_s});
}

TEST_F(PhonesBoxTest, EntriesWindowEditsDeletesAndClears)
{
    Type(u"111;222;333;"_s);
    QListWidget *list = EntriesWnd()->findChild<QListWidget *>(u"ContactList"_s);
    ASSERT_NE(list, nullptr);
    QMenu *menu = EntriesWnd()->PopupMenu();
    QAction *edit = menu->findChild<QAction *>(u"pmContactListEdit"_s);
    QAction *remove = menu->findChild<QAction *>(u"pmContactListDelete"_s);
    QAction *clearAll = menu->findChild<QAction *>(u"pmContactListClearAll"_s);

    EntriesWnd()->pmContactListPopup();
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_EQ(edit->text(), u"Edit"_s);

    // Double-click with nothing typed moves the entry into the box.
    const QRect second = list->visualItemRect(list->item(1));
    // A double click as the platform delivers it: click, double-click, release.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(box->text(), u"222"_s);
    EXPECT_EQ(box->selectedText(), u"222"_s);
    EXPECT_EQ(Entries(), (QStringList{u"111"_s, u"333"_s}));
    EXPECT_TRUE(box->hasFocus());

    // "Edit" with text typed exchanges the two.
    box->SetText(u"444"_s);
    EntriesWnd()->SetSelectedItem(0);
    EntriesWnd()->pmContactListPopup();
    EXPECT_TRUE(edit->isEnabled());
    edit->trigger();
    EXPECT_EQ(box->text(), u"111"_s);
    EXPECT_EQ(Entries(), (QStringList{u"444"_s, u"333"_s}));

    EntriesWnd()->SetSelectedItem(1);
    remove->trigger();
    EXPECT_EQ(Entries(), QStringList{u"444"_s});
    clearAll->trigger();
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_FALSE(EntriesWnd()->isVisible());
}

// Down from the box hands the keys to the entries list; there Enter acts as a
// double-click and Delete removes the selected entry.
TEST_F(PhonesBoxTest, KeysInTheEntriesList)
{
    const struct
    {
        const char *name;
        QString typed;
        QList<Qt::Key> keys;
        QStringList entries;
        QString text;
        bool listHasKeys;
    } cases[] = {
        {"Enter moves the entry into the box",
         {},
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
         {u"111"_s, u"333"_s},
         u"222"_s,
         false},
        {"Enter exchanges it with the typed text",
         u"444"_s,
         {Qt::Key_Down, Qt::Key_Enter},
         {u"444"_s, u"222"_s, u"333"_s},
         u"111"_s,
         false},
        {"Delete removes the selected entry",
         u"444"_s,
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Delete},
         {u"111"_s, u"333"_s},
         u"444"_s,
         true},
        {"Down stops at the last entry",
         {},
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Delete},
         {u"111"_s, u"222"_s},
         QString(),
         true},
        {"Up goes back up",
         {},
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Delete},
         {u"111"_s, u"333"_s},
         QString(),
         true},
        {"Delete goes on with the next entry",
         {},
         {Qt::Key_Down, Qt::Key_Delete, Qt::Key_Delete},
         {u"333"_s},
         QString(),
         true},
        {"the last Delete closes the list",
         {},
         {Qt::Key_Down, Qt::Key_Delete, Qt::Key_Delete, Qt::Key_Delete},
         {},
         QString(),
         false},
    };
    for (const auto &c : cases) {
        box->ClearContactList();
        box->SetText(QString());
        Type(u"111;222;333;"_s + c.typed);
        for (const Qt::Key key : c.keys)
            Press(key);
        EXPECT_EQ(Entries(), c.entries) << c.name;
        EXPECT_EQ(box->text(), c.text) << c.name;
        EXPECT_EQ(EntriesWnd()->Focused(), c.listHasKeys) << c.name;
        EXPECT_EQ(EntriesWnd()->isVisible(), !c.entries.isEmpty()) << c.name;
        if (c.keys.contains(Qt::Key_Return) || c.keys.contains(Qt::Key_Enter)) {
            EXPECT_EQ(box->selectedText(), c.text) << c.name;
        }
        EXPECT_TRUE(box->hasFocus()) << c.name;
    }
}

// The list is part of the box: going there and back neither commits nor loses
// the typed text, and any other key is typing again.
TEST_F(PhonesBoxTest, EntriesListIsNoLeavingOfTheBox)
{
    QSignalSpy focusLost(box, &TPhonesBox::OnFocusLost);
    QSignalSpy down(box, &TPhonesBox::OnArrowDown);
    // The composition window closes on Esc; in the list, Esc only leaves the list.
    QAction close(&form);
    close.setShortcut(Qt::Key_Escape);
    form.addAction(&close);
    QSignalSpy closing(&close, &QAction::triggered);
    Type(u"111;222;12"_s);

    Press(Qt::Key_Down);
    ASSERT_TRUE(EntriesWnd()->Focused());
    EXPECT_EQ(EntriesWnd()->SelectedItem(), 0);
    Press(Qt::Key_Up); // above the first entry is the box
    EXPECT_FALSE(EntriesWnd()->Focused());
    Press(Qt::Key_Down);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(EntriesWnd()->Focused());
    EXPECT_EQ(closing.count(), 0);
    Press(Qt::Key_Escape);
    EXPECT_EQ(closing.count(), 1);
    Press(Qt::Key_Down);
    Type(u"3"_s);
    EXPECT_FALSE(EntriesWnd()->Focused());
    EXPECT_EQ(box->text(), u"123"_s);
    EXPECT_EQ(Entries(), (QStringList{u"111"_s, u"222"_s}));
    EXPECT_TRUE(EntriesWnd()->isVisible());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(focusLost.count(), 0);
    EXPECT_EQ(down.count(), 0);

    // Leaving the box for real takes the keys from the list too.
    Press(Qt::Key_Down);
    Focus(other);
    EXPECT_EQ(box->text(), u"111; 222; 123"_s);
    Focus(box);
    EXPECT_FALSE(EntriesWnd()->Focused());

    // A click on an entry hands it the keys as well.
    QListWidget *list = EntriesWnd()->findChild<QListWidget *>(u"ContactList"_s);
    ASSERT_NE(list, nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_TRUE(EntriesWnd()->Focused());
    Press(Qt::Key_Delete);
    EXPECT_EQ(Entries(), (QStringList{u"111"_s, u"123"_s}));

    // While a suggestion shows, the arrows still step through the contacts found.
    Press(Qt::Key_Escape);
    Type(u"Jo"_s);
    box->ShowFoundContact(u"John Smith"_s, kJohnsNumbers, 2);
    Press(Qt::Key_Down);
    EXPECT_EQ(down.count(), 1);
    EXPECT_FALSE(EntriesWnd()->Focused());
}

TEST_F(PhonesBoxTest, PopupsFollowTheFormAndNeverTakeTheFocus)
{
    Type(u"111;Jo"_s);
    box->ShowFoundContact(u"John Smith"_s, kJohnsNumbers, 2);
    ASSERT_TRUE(EntriesWnd()->isVisible());
    ASSERT_TRUE(SuggestionWnd()->isVisible());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(QApplication::activeWindow(), &form);

    // Vertically centred on the box, right of the text.
    const QRect boxOnScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
    EXPECT_NEAR(SuggestionWnd()->geometry().center().y(), boxOnScreen.center().y(), 1);
    EXPECT_GT(SuggestionWnd()->x(), boxOnScreen.left());

    const QPoint entriesBefore = EntriesWnd()->pos();
    const QPoint suggestionBefore = SuggestionWnd()->pos();
    form.move(form.pos() + QPoint(30, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return EntriesWnd()->pos() != entriesBefore; }));
    EXPECT_EQ(EntriesWnd()->pos(), entriesBefore + QPoint(30, 40));
    EXPECT_EQ(SuggestionWnd()->pos(), suggestionBefore + QPoint(30, 40));

    form.resize(form.width() + 60, form.height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return EntriesWnd()->width() == box->width(); }));
    EXPECT_EQ(EntriesWnd()->width(), box->width());

    form.hide();
    EXPECT_FALSE(EntriesWnd()->isVisible());
    EXPECT_FALSE(SuggestionWnd()->isVisible());
}
