/*
 * A dialog that builds a list of phone numbers, each with a name, from one source chosen in a
 * combo: the contacts of a provider address book, local groups from the store, or whole address
 * books. The list of books is requested from the session when the dialog is built, and
 * BooksArrived fills the combo; the first view loads only after the window is shown and the books
 * have arrived. Choosing an entry increments fLoadSerial, so a modal contact load that finishes
 * after another entry was chosen is ignored. The ">>" button, double-clicks, the group menu and
 * Enter all go through UAddPhoneNumberButtonClick to the adder for the current view, and every
 * adder ends in AddPairs. The event filter handles keyboard moves between the search field and the
 * lists, and removal from the selected list by double-click or Delete.
 */
#include "addressbook/ui/frmAddress.h"

#include "addressbook/BookScan.h"
#include "addressbook/ContactFilterModel.h"
#include "addressbook/ContactListModel.h"
#include "addressbook/GroupShownName.h"
#include "addressbook/ui/ColumnsForm.h"
#include "addressbook/ui/FrmGroups.h"
#include "addressbook/ui/GroupDetailsForm.h"
#include "addressbook/ui/IconsComboBox.h"
#include "addressbook/ui/ListViewEx.h"
#include "addressbook/ui/SelectedContactPhones.h"
#include "addressbook/ui/frmChoosePhoneNumber.h"
#include "addressbook/ui/frmSetBookPriorities.h"
#include "addressbook/ui/frmWaitingLoad.h"
#include "base/Exception.h"
#include "common/Pagora.h"
#include "common/ProviderCode.h"
#include "common/ui/MessageBox.h"
#include "dialplan/DialPlanManager.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "store/DBConnection.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// Milliseconds that a hint tool tip stays on screen.
constexpr int kHintTimeout = 2000;
// Hidden column of UlvGroups that holds the group ID; AddFromGroups and ViewGroupClick find the
// group through it, not through the shown name.
constexpr int kGroupIdColumn = 2;
// Wide enough for a long number or address, narrow enough that a few
// columns share the list.
constexpr int kMaxColumnWidth = 320;

// Both the main Return key and the keypad Enter key count.
bool IsEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

// `Items` fills the selected list before anything else, and is added without any duplicate check.
// `Database` may be null: group editing is then disabled and the groups view stays empty.
// ApplyColumns needs the models made in CreateControls, and FillBookSelector starts the
// asynchronous request for the books.
TfrmAddress::TfrmAddress(QWidget *owner, TProviderSession &session, const QStringList &Items, TDBConnection *Database)
    : QDialog(owner), fSession(session), fDatabase(Database)
{
    setObjectName(u"frmAddress"_s);
    setWindowTitle(Pagora::tr("Select phone numbers"));
    CreateControls();
    resize(725, 647);
    setMinimumSize(602, 307);

    for (const QString &item : Items)
        UlvSelected->addItem(item);
    ApplyColumns();
    FillBookSelector();
    // A notice from the provider is only stored; ShowContacts shows it after the next successful
    // load.
    connect(&fSession, &TProviderSession::BooksNotice, this, [this](const QString &text) { fNotice = text; });
}

TfrmAddress::~TfrmAddress()
{
    // Nobody waits for the list of books any more.
    if (fBookList)
        fBookList->Cancel();
}

// Builds every widget and connection. The contacts view shows fFilter over fContacts, and the
// group and book trees stay hidden until their entry is chosen.
void TfrmAddress::CreateControls()
{
    auto *layout = new QVBoxLayout(this);

    // The search row.
    auto *searchRow = new QHBoxLayout;
    ULabelSearchIn = new QLabel(Pagora::tr("Search in"), this);
    UcbbAddressBooks = new TIconsComboBox(this);
    UcbbAddressBooks->setObjectName(u"UcbbAddressBooks"_s);
    UcbbAddressBooks->SetImageList(TIconsComboBox::BookTypeImages());
    UcbbAddressBooks->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    UcbbAddressBooks->setMinimumContentsLength(20);
    ULabelSearchIn->setBuddy(UcbbAddressBooks);
    ULabelSearchFor = new QLabel(Pagora::tr("Search for"), this);
    ULabelSearchFor->setObjectName(u"ULabelSearchFor"_s);
    UedtSearchString = new QLineEdit(this);
    UedtSearchString->setObjectName(u"UedtSearchString"_s);
    ULabelSearchFor->setBuddy(UedtSearchString);
    UcbbSearchPatern = new QComboBox(this);
    UcbbSearchPatern->setObjectName(u"UcbbSearchPatern"_s);
    // UcbbSearchPaternChange and ExplainSearch cast an item's index straight to
    // TContactSearchField, so these items must stay in the order of that enumeration.
    UcbbSearchPatern->addItems({Pagora::tr("Name"), Pagora::tr("First name"), Pagora::tr("Last name"),
                                Pagora::tr("Department"), Pagora::tr("E-mail")});
    UcbbSearchPatern->setCurrentIndex(0);
    // For example "Name begins with..."; ExplainSearch sets it again when the field changes.
    UedtSearchString->setPlaceholderText(Pagora::tr("%1 begins with...").arg(UcbbSearchPatern->currentText()));
    searchRow->addWidget(ULabelSearchIn);
    searchRow->addWidget(UcbbAddressBooks, 2);
    searchRow->addSpacing(12);
    searchRow->addWidget(ULabelSearchFor);
    searchRow->addWidget(UedtSearchString, 2);
    searchRow->addWidget(UcbbSearchPatern, 1);
    layout->addLayout(searchRow);

    // The left lists, ">>" and the selected list.
    auto *lists = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    UlContactList = new QLabel(Pagora::tr("Contact list"), this);
    UlContactList->setObjectName(u"UlContactList"_s);
    left->addWidget(UlContactList);

    // Rows in UlvContacts are rows of fFilter, so TSelectedContactPhones::Choose is given fFilter
    // and not the source model.
    fContacts = new TContactListModel(this);
    fFilter = new TContactFilterModel(this);
    fFilter->setSourceModel(fContacts);
    UlvContacts = new TListViewEx(this);
    UlvContacts->setObjectName(u"UlvContacts"_s);
    UlvContacts->setModel(fFilter);
    UlvContacts->setSelectionMode(QAbstractItemView::ExtendedSelection);
    UlvContacts->setSelectionBehavior(QAbstractItemView::SelectRows);
    UlvContacts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    UlvContacts->setColumnHidden(TContactListModel::IndexColumn, true);
    UlvContacts->ShowContactIcons();
    UlContactList->setBuddy(UlvContacts);
    left->addWidget(UlvContacts, 1);

    UlvGroups = new QTreeWidget(this);
    UlvGroups->setObjectName(u"UlvGroups"_s);
    UlvGroups->setRootIsDecorated(false);
    UlvGroups->setColumnCount(3);
    UlvGroups->setHeaderLabels({Pagora::tr("Group name"), Pagora::tr("Count contacts"), QString()});
    UlvGroups->setColumnHidden(kGroupIdColumn, true);
    UlvGroups->setColumnWidth(0, 250);
    UlvGroups->setContextMenuPolicy(Qt::CustomContextMenu);
    UlvGroups->setVisible(false);
    left->addWidget(UlvGroups, 1);

    UlvBooks = new QTreeWidget(this);
    UlvBooks->setObjectName(u"UlvBooks"_s);
    UlvBooks->setRootIsDecorated(false);
    UlvBooks->setHeaderLabels({Pagora::tr("GroupWise address book name")});
    UlvBooks->setSelectionMode(QAbstractItemView::ExtendedSelection);
    UlvBooks->setContextMenuPolicy(Qt::CustomContextMenu);
    UlvBooks->setVisible(false);
    left->addWidget(UlvBooks, 1);

    auto *stateRow = new QHBoxLayout;
    UlIncomplete = new QLabel(this);
    UlIncomplete->setObjectName(u"UlIncomplete"_s);
    UlIncomplete->setWordWrap(true);
    // A failure may quote a server: shown as text, never as markup.
    UlIncomplete->setTextFormat(Qt::PlainText);
    UlIncomplete->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    UlIncomplete->setVisible(false);
    stateRow->addWidget(UlIncomplete, 1);
    UbtnLoadAgain = new QPushButton(this);
    UbtnLoadAgain->setObjectName(u"UbtnLoadAgain"_s);
    // Buttons do not become the default while focused, so Enter reaches only UbtnOk or the event
    // filter.
    UbtnLoadAgain->setAutoDefault(false);
    UbtnLoadAgain->setVisible(false);
    stateRow->addWidget(UbtnLoadAgain, 0, Qt::AlignTop);
    left->addLayout(stateRow);
    lists->addLayout(left, 3);

    auto *middle = new QVBoxLayout;
    UAddPhoneNumberButton = new QPushButton(u">>"_s, this);
    UAddPhoneNumberButton->setObjectName(u"UAddPhoneNumberButton"_s);
    UAddPhoneNumberButton->setAccessibleName(Pagora::tr("Add"));
    UAddPhoneNumberButton->setAutoDefault(false);
    UAddPhoneNumberButton->setFixedWidth(40);
    middle->addStretch(1);
    middle->addWidget(UAddPhoneNumberButton);
    middle->addStretch(1);
    lists->addLayout(middle);

    auto *right = new QVBoxLayout;
    UlSelected = new QLabel(Pagora::tr("Selected phone numbers"), this);
    right->addWidget(UlSelected);
    UlvSelected = new QListWidget(this);
    UlvSelected->setObjectName(u"UlvSelected"_s);
    UlvSelected->setSelectionMode(QAbstractItemView::ExtendedSelection);
    UlSelected->setBuddy(UlvSelected);
    right->addWidget(UlvSelected, 1);
    lists->addLayout(right, 2);
    layout->addLayout(lists, 1);

    // The buttons.
    auto *buttons = new QHBoxLayout;
    const auto button = [this](const QString &name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    UbtnGroup = button(u"UbtnGroup"_s, Pagora::tr("Edit groups..."));
    // Without its store the program has no groups to edit.
    UbtnGroup->setEnabled(fDatabase != nullptr);
    UbtnColumns = button(u"UbtnColumns"_s, Pagora::tr("Columns"));
    UbtnCheckBook = button(u"UbtnCheckBook"_s, Pagora::tr("Check address book"));
    UbtnEditFieldPriorities = button(u"UbtnEditFieldPriorities"_s, Pagora::tr("Edit priorities..."));
    UbtnCheckBook->setVisible(false);
    UbtnEditFieldPriorities->setVisible(false);
    UbtnOk = button(u"UbtnOk"_s, Pagora::tr("OK"));
    // The only default button; the event filter stops Enter in the left lists and the search field
    // before it can reach this button.
    UbtnOk->setDefault(true);
    UbtnCancel = button(u"UbtnCancel"_s, Pagora::tr("Cancel"));
    buttons->addWidget(UbtnGroup);
    buttons->addWidget(UbtnColumns);
    buttons->addWidget(UbtnCheckBook);
    buttons->addWidget(UbtnEditFieldPriorities);
    buttons->addStretch(1);
    buttons->addWidget(UbtnOk);
    buttons->addWidget(UbtnCancel);
    layout->addLayout(buttons);

    // Pop-up menus.
    UpmGroups = new QMenu(this);
    UpmGroups->setObjectName(u"UpmGroups"_s);
    actGroupAdd = UpmGroups->addAction(Pagora::tr("Add"));
    actGroupView = UpmGroups->addAction(Pagora::tr("View"));
    actGroupEdit = UpmGroups->addAction(Pagora::tr("Edit"));
    UpmBooks = new QMenu(this);
    UpmBooks->setObjectName(u"UpmBooks"_s);
    QAction *actBookCheck = UpmBooks->addAction(Pagora::tr("Check address book"));
    QAction *actBookPriorities = UpmBooks->addAction(Pagora::tr("Edit priorities..."));

    // currentIndexChanged fires only for a new index. activated also fires when the entry already
    // shown is picked again, which UcbbAddressBooksActivated uses to reload.
    connect(UcbbAddressBooks, &QComboBox::currentIndexChanged, this, &TfrmAddress::UcbbAddressBooksChange);
    connect(UcbbAddressBooks, &QComboBox::activated, this, &TfrmAddress::UcbbAddressBooksActivated);
    connect(UbtnLoadAgain, &QPushButton::clicked, this, &TfrmAddress::LoadAgain);
    // Only a resize done by hand reaches KeepColumnWidth, which stores the width.
    connect(UlvContacts, &TListViewEx::OnEndColumnResize, this,
            [this](QObject *, int column, int width) { KeepColumnWidth(column, width); });
    connect(UedtSearchString, &QLineEdit::textChanged, this, &TfrmAddress::UedtSearchStringChange);
    connect(UcbbSearchPatern, &QComboBox::currentIndexChanged, this, &TfrmAddress::UcbbSearchPaternChange);
    connect(UAddPhoneNumberButton, &QPushButton::clicked, this, &TfrmAddress::UAddPhoneNumberButtonClick);
    connect(UlvContacts, &QAbstractItemView::doubleClicked, this, &TfrmAddress::UAddPhoneNumberButtonClick);
    connect(UlvGroups, &QTreeWidget::itemDoubleClicked, this, &TfrmAddress::UAddPhoneNumberButtonClick);
    connect(UlvBooks, &QTreeWidget::itemDoubleClicked, this, &TfrmAddress::UAddPhoneNumberButtonClick);
    connect(UbtnColumns, &QPushButton::clicked, this, &TfrmAddress::UbtnColumnsClick);
    connect(UbtnCheckBook, &QPushButton::clicked, this, &TfrmAddress::UbtnCheckBookClick);
    connect(UbtnEditFieldPriorities, &QPushButton::clicked, this, &TfrmAddress::UbtnEditFieldPrioritiesClick);
    connect(UbtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(UbtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The group menu's Add takes the same path as ">>", which in the groups view adds the current
    // group.
    connect(actGroupAdd, &QAction::triggered, this, &TfrmAddress::UAddPhoneNumberButtonClick);
    connect(actGroupView, &QAction::triggered, this, &TfrmAddress::ViewGroupClick);
    connect(actGroupEdit, &QAction::triggered, this, [this] {
        const QTreeWidgetItem *row = UlvGroups->currentItem();
        if (row && row->isSelected())
            EditGroups(row->text(0));
    });
    // The button opens the editor with no group preset.
    connect(UbtnGroup, &QPushButton::clicked, this, [this] { EditGroups({}); });
    connect(actBookCheck, &QAction::triggered, this, &TfrmAddress::UbtnCheckBookClick);
    connect(actBookPriorities, &QAction::triggered, this, &TfrmAddress::UbtnEditFieldPrioritiesClick);
    // The menu's actions are shown or hidden to match the group selection before the menu opens.
    connect(UlvGroups, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        UpdateGroupMenu();
        UpmGroups->popup(UlvGroups->viewport()->mapToGlobal(pos));
    });
    connect(UlvBooks, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { UpmBooks->popup(UlvBooks->viewport()->mapToGlobal(pos)); });

    // Key and focus events of these widgets go through eventFilter.
    for (QWidget *list :
         {static_cast<QWidget *>(UlvContacts), static_cast<QWidget *>(UlvGroups), static_cast<QWidget *>(UlvBooks),
          static_cast<QWidget *>(UlvSelected), static_cast<QWidget *>(UedtSearchString)})
        list->installEventFilter(this);
    // Mouse events arrive at the viewport, not at the list widget, so the double-click removal
    // needs its own filter here.
    UlvSelected->viewport()->installEventFilter(this);
}

// The combo stays disabled and the contacts list hidden until BooksArrived. fBookList is kept so
// the destructor can cancel a request still running. Success and failure both end in BooksArrived;
// a failure passes an empty list.
void TfrmAddress::FillBookSelector()
{
    // The window opens at once; the books join the selector when the
    // provider answers, which may be behind a slow load still stopping.
    fBooksLoading = true;
    UcbbAddressBooks->setEnabled(false);
    UlvContacts->setVisible(false);
    ShowLoadState(Pagora::tr("Loading books..."), {});
    TProviderOperation *list = fSession.GetAddressBookList();
    fBookList = list;
    connect(list, &TProviderOperation::Succeeded, this,
            [this, list] { BooksArrived(list->Result<QList<TAddressBook>>(), {}); });
    connect(list, &TProviderOperation::Failed, this, [this](const QString &error) { BooksArrived({}, error); });
}

// Rebuilds the combo as the real books, then "Pagora groups", then "Address books" when the
// session offers books as recipients. With 3 books, groups sit at index 3 and books at 4. Without
// the capability fBooksIndex is 4 and equals count(), so no entry ever selects ShowBooks.
void TfrmAddress::BooksArrived(const QList<TAddressBook> &books, const QString &error)
{
    fBooksLoading = false;
    fAddressBooks = books;
    UcbbAddressBooks->setEnabled(true);
    UlvContacts->setVisible(true);
    UlIncomplete->setVisible(false);
    UbtnLoadAgain->setVisible(false);

    // Blocked so that setting the index below loads nothing; FirstShown starts the first view once
    // the window is shown.
    const QSignalBlocker blocker(UcbbAddressBooks);
    UcbbAddressBooks->clear();
    for (const TAddressBook &book : std::as_const(fAddressBooks))
        UcbbAddressBooks->AddBook(book.Name, TIconsComboBox::BookTypeImage(book.BookType));
    fGroupsIndex = UcbbAddressBooks->count();
    UcbbAddressBooks->AddItem(Pagora::tr("Pagora groups"), TIconsComboBox::GroupsImage);
    fBooksIndex = UcbbAddressBooks->count();
    if (fSession.Capabilities().BooksAsRecipients)
        UcbbAddressBooks->AddItem(Pagora::tr("Address books"), -1);

    // The index stored on the last choice; it may no longer fit when the number of books changed.
    const int index = TApplicationSettings::GetDefaultAddressBookIndex();
    if (fAddressBooks.isEmpty() && fBooksIndex == UcbbAddressBooks->count()) {
        // Nothing but the local groups (a provider without books): no choice
        // to ask for.
        UcbbAddressBooks->setCurrentIndex(fGroupsIndex);
    } else if (index < 0 || index >= UcbbAddressBooks->count()) {
        fFirstStart = true;
        UcbbAddressBooks->setCurrentIndex(-1);
    } else {
        UcbbAddressBooks->setCurrentIndex(index);
    }
    // After a failure the combo still offers the local groups, and the reason stays in the state
    // row.
    if (!error.isEmpty()) {
        fSession.SetFailed(error);
        ShowLoadState(Pagora::tr("The address books could not be read: %1").arg(error), {});
    }
    // Set by showEvent's deferred callback when it ran while the books were still loading.
    if (fFirstShownPending) {
        fFirstShownPending = false;
        // Not inside the provider's report: the first view may load modally.
        QTimer::singleShot(0, this, &TfrmAddress::FirstShown);
    }
}

// Only the first show schedules FirstShown; later shows, for example after a restore, do not
// reload.
void TfrmAddress::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!fShown) {
        fShown = true;
        // After the window is on screen: the load shows its own modal window.
        QTimer::singleShot(0, this, [this] {
            if (fBooksLoading)
                fFirstShownPending = true;
            else
                FirstShown();
        });
    }
}

// Either opens the combo's list, when no entry was selected, or loads the selected entry. An index
// of -1 is ignored by UcbbAddressBooksChange.
void TfrmAddress::FirstShown()
{
    // The user chose an entry before the books arrived: that choice stands.
    if (fView != TView::None)
        return;
    if (fFirstStart) {
        fFirstStart = false;
        UcbbAddressBooks->setFocus();
        UcbbAddressBooks->showPopup();
    } else {
        UcbbAddressBooksChange(UcbbAddressBooks->currentIndex());
    }
}

// Re-picking the book already on screen reloads it only when its last load was cancelled or
// failed. The index must be a real book, not the groups or books entry, so a plain re-pick of any
// entry does nothing.
void TfrmAddress::UcbbAddressBooksActivated(int index)
{
    if (index >= 0 && index < fAddressBooks.size() && fView == TView::Contacts &&
        UcbbAddressBooks->BookName(index) == fBookOnScreen && (fIncomplete || fFailed))
        LoadAgain();
}

// Reloads the current book in the contacts view only. Incrementing the serial makes a cancelled
// load that is still running be ignored by TakeCancelledLoad.
void TfrmAddress::LoadAgain()
{
    const int index = UcbbAddressBooks->currentIndex();
    if (index < 0 || index >= fAddressBooks.size() || fView != TView::Contacts)
        return;
    ++fLoadSerial;
    ShowContacts(UcbbAddressBooks->BookName(index));
}

// Clears the contact selection so nothing from the old entry is added, then shows the new entry
// and stores its index as the default for the next time the dialog opens.
void TfrmAddress::UcbbAddressBooksChange(int index)
{
    if (index < 0)
        return;
    UlvContacts->clearSelection();
    ++fLoadSerial;
    if (index == fGroupsIndex)
        ShowGroups();
    else if (index == fBooksIndex)
        ShowBooks();
    else
        ShowContacts(UcbbAddressBooks->BookName(index));
    TApplicationSettings::SetDefaultAddressBookIndex(index);
}

// Reads the groups from the store each time it is shown, so counts follow edits. Groups keeps the
// list that the ID column refers to.
void TfrmAddress::ShowGroups()
{
    fView = TView::Groups;
    UlvContacts->setVisible(false);
    UlvBooks->setVisible(false);
    UlIncomplete->setVisible(false);
    UbtnLoadAgain->setVisible(false);
    UbtnCheckBook->setVisible(false);
    UbtnEditFieldPriorities->setVisible(false);
    for (QWidget *widget : {static_cast<QWidget *>(UbtnColumns), static_cast<QWidget *>(UedtSearchString),
                            static_cast<QWidget *>(UcbbSearchPatern), static_cast<QWidget *>(ULabelSearchFor)})
        widget->setEnabled(false);
    UlvGroups->clear();
    UlvGroups->setVisible(true);
    UlContactList->setText(Pagora::tr("Group list"));
    UlContactList->setBuddy(UlvGroups);
    // Without a store the groups view is empty.
    Groups = fDatabase ? fDatabase->GetGroups() : QList<TDBGroup>();
    for (const TDBGroup &group : std::as_const(Groups))
        new QTreeWidgetItem(UlvGroups,
                            {GroupShownName(group.Name()), QString::number(group.Contacts().size()), group.ID()});
    if (UlvGroups->topLevelItemCount() > 0)
        UlvGroups->setCurrentItem(UlvGroups->topLevelItem(0));
    UlvGroups->setFocus();
}

// Lists the books already read when the dialog opened. Search and columns are disabled, and the
// check and priority buttons appear.
void TfrmAddress::ShowBooks()
{
    fView = TView::Books;
    UlvGroups->setVisible(false);
    UlvContacts->setVisible(false);
    UlIncomplete->setVisible(false);
    UbtnLoadAgain->setVisible(false);
    for (QWidget *widget : {static_cast<QWidget *>(UbtnColumns), static_cast<QWidget *>(UedtSearchString),
                            static_cast<QWidget *>(UcbbSearchPatern), static_cast<QWidget *>(ULabelSearchFor)})
        widget->setEnabled(false);
    UlvBooks->clear();
    UlvBooks->setVisible(true);
    UbtnCheckBook->setVisible(true);
    UbtnEditFieldPriorities->setVisible(true);
    UlContactList->setText(Pagora::tr("Book list"));
    UlContactList->setBuddy(UlvBooks);
    const QList<QIcon> images = UcbbAddressBooks->ImageList();
    // The list read when the window opened: asking the provider again would
    // wait behind a cancelled load that is still running.
    for (const TAddressBook &book : std::as_const(fAddressBooks)) {
        if (book.BookType == 0)
            continue;
        auto *item = new QTreeWidgetItem(UlvBooks, {book.Name});
        // An icon index outside the list gives an empty icon, as QList::value returns a
        // default-constructed value.
        item->setIcon(0, images.value(TIconsComboBox::BookTypeImage(book.BookType)));
    }
    if (UlvBooks->topLevelItemCount() > 0)
        UlvBooks->setCurrentItem(UlvBooks->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    UlvBooks->setFocus();
}

// Empties the list, then loads the book in a modal waiting dialog. While it waits, its event loop
// lets the user choose another entry, which starts another load; the serial taken before exec
// tells whether this call is still the latest. Three outcomes follow: a failed load, a full list,
// or a cancel.
void TfrmAddress::ShowContacts(const QString &bookName)
{
    fView = TView::Contacts;
    UlvGroups->setVisible(false);
    UlvBooks->setVisible(false);
    UbtnCheckBook->setVisible(false);
    UbtnEditFieldPriorities->setVisible(false);
    // Cleared before the empty placeholder list is set, so that empty list does not show the "no
    // contacts" message.
    fBookOnScreen.clear();
    SetContacts({}, false);
    UlvContacts->setVisible(true);
    UlContactList->setText(Pagora::tr("Contact list"));
    UlContactList->setBuddy(UlvContacts);
    for (QWidget *widget : {static_cast<QWidget *>(UbtnColumns), static_cast<QWidget *>(UedtSearchString),
                            static_cast<QWidget *>(UcbbSearchPatern), static_cast<QWidget *>(ULabelSearchFor)})
        widget->setEnabled(true);

    fBookOnScreen = bookName;
    const int serial = fLoadSerial;
    TfrmWaitingLoad wait(this, fSession, bookName);
    const int outcome = wait.exec();
    if (serial != fLoadSerial)
        return; // another entry was chosen meanwhile
    if (outcome == QDialog::Accepted && wait.LoadFailed()) {
        ShowLoadFailure(wait.Error());
    } else if (outcome == QDialog::Accepted) {
        SetContacts(wait.Contacts(), false);
        // std::exchange shows the notice once and empties it.
        if (!fNotice.isEmpty())
            TMessageBox::Information(this, std::exchange(fNotice, QString()), Pagora::tr("Information"));
    } else {
        // The load was cancelled: show that the list is incomplete, and what
        // was read once the provider has stopped.
        SetContacts({}, true);
        ShowLoadState(Pagora::tr("Loading was cancelled: the list is incomplete. Waiting for the provider to stop..."),
                      Pagora::tr("Load again"));
        if (TProviderOperation *load = wait.Operation()) {
            // The guard lets the handler skip an operation that no longer exists.
            const QPointer<TProviderOperation> guard(load);
            connect(load, &TProviderOperation::Finished, this, [this, guard, serial] {
                if (guard)
                    TakeCancelledLoad(guard, serial);
            });
        }
    }
    UlvContacts->setFocus();
}

// Shows what a cancelled load read, still as incomplete, unless another entry was chosen or
// another load started since the cancel.
void TfrmAddress::TakeCancelledLoad(TProviderOperation *load, int serial)
{
    if (serial != fLoadSerial || fView != TView::Contacts)
        return;
    SetContacts(load->Result<QList<TContact>>(), true);
}

// Every new list clears the failed state. The state row then shows the incomplete message with the
// count read, the empty-book message, or nothing except the search explanation.
void TfrmAddress::SetContacts(const QList<TContact> &contacts, bool incomplete)
{
    fIncomplete = incomplete;
    fFailed = false;
    fContacts->SetContacts(contacts);
    UlvContacts->setVisible(true);
    FitColumns();
    SelectFirstContact();
    if (incomplete) {
        ShowLoadState(
            Pagora::tr("Loading was cancelled: the list is incomplete (%1 contacts read).").arg(contacts.size()),
            Pagora::tr("Load again"));
    } else if (contacts.isEmpty() && fView == TView::Contacts && !fBookOnScreen.isEmpty()) {
        // Told apart from a failed load, which looks just as empty.
        ShowLoadState(Pagora::tr("This address book has no contacts."), {});
    } else {
        UlIncomplete->setVisible(false);
        UbtnLoadAgain->setVisible(false);
        ExplainSearch();
    }
}

// The list is hidden rather than left empty, and the retry button is labelled "Try again"; like
// "Load again", it calls LoadAgain.
void TfrmAddress::ShowLoadFailure(const QString &error)
{
    fIncomplete = false;
    fFailed = true;
    fContacts->SetContacts({});
    // In the list's place: an empty list would pass for an empty book.
    UlvContacts->setVisible(false);
    fSession.SetFailed(error);
    // An empty error still gives a readable reason.
    const QString reason = error.isEmpty() ? Pagora::tr("Unknown error.") : error;
    ShowLoadState(Pagora::tr("The contacts of \"%1\" could not be read: %2")
                      .arg(TIconsComboBox::BookCaption(fBookOnScreen), reason),
                  Pagora::tr("Try again"));
}

// An empty `retry` hides the button; any other text shows it, always connected to LoadAgain.
void TfrmAddress::ShowLoadState(const QString &text, const QString &retry)
{
    UlIncomplete->setText(text);
    UlIncomplete->setVisible(true);
    UbtnLoadAgain->setText(retry);
    UbtnLoadAgain->setVisible(!retry.isEmpty());
}

// The first filtered row becomes current, so Enter has a row to add; an empty filter leaves the
// current row as it is.
void TfrmAddress::SelectFirstContact()
{
    if (fFilter->rowCount() > 0)
        UlvContacts->setCurrentIndex(fFilter->index(0, 0));
}

// Each keystroke filters again and updates the explanation for an empty result.
void TfrmAddress::UedtSearchStringChange(const QString &text)
{
    fFilter->SetSearchText(text);
    SelectFirstContact();
    ExplainSearch();
}

// When the search leaves no rows, the state row says so and counts the matches in each other
// field. For example, "Sm" by First name finds none while Last name has 2: "No contact's First
// name begins with "Sm". Searching by another field finds some: Last name (2)." The early return
// keeps the incomplete or failed message in place.
void TfrmAddress::ExplainSearch()
{
    UedtSearchString->setPlaceholderText(Pagora::tr("%1 begins with...").arg(UcbbSearchPatern->currentText()));
    if (fView != TView::Contacts || fIncomplete || fFailed)
        return;
    const QString text = UedtSearchString->text();
    const QList<TContact> &contacts = fContacts->Contacts();
    // No search text, no contacts, or at least one match: there is nothing to explain.
    if (text.isEmpty() || contacts.isEmpty() || fFilter->rowCount() > 0) {
        UlIncomplete->setVisible(false);
        UbtnLoadAgain->setVisible(false);
        return;
    }
    // An empty list says why, and where the text would find someone.
    QStringList elsewhere;
    for (int field = 0; field < UcbbSearchPatern->count(); ++field) {
        if (field == UcbbSearchPatern->currentIndex())
            continue;
        const int found = TContactFilterModel::CountMatches(contacts, static_cast<TContactSearchField>(field), text);
        if (found > 0)
            elsewhere.append(u"%1 (%2)"_s.arg(UcbbSearchPatern->itemText(field)).arg(found));
    }
    QString message = Pagora::tr("No contact's %1 begins with \"%2\".").arg(UcbbSearchPatern->currentText(), text);
    if (!elsewhere.isEmpty())
        message += u' ' + Pagora::tr("Searching by another field finds some: %1.").arg(elsewhere.join(u", "_s));
    ShowLoadState(message, {});
}

// A negative index, from a cleared combo, is ignored.
void TfrmAddress::UcbbSearchPaternChange(int index)
{
    if (index < 0)
        return;
    fFilter->SetSearchField(static_cast<TContactSearchField>(index));
    SelectFirstContact();
    ExplainSearch();
    // Selecting the text lets the next typing replace it under the new field.
    if (!UedtSearchString->text().isEmpty()) {
        UedtSearchString->setFocus();
        UedtSearchString->selectAll();
    }
}

// The single entry point for adding; in TView::None, before any view is shown, it does nothing.
void TfrmAddress::UAddPhoneNumberButtonClick()
{
    switch (fView) {
    case TView::Contacts:
        AddFromContacts();
        break;
    case TView::Groups:
        AddFromGroups();
        break;
    case TView::Books:
        AddFromBooks();
        break;
    case TView::None:
        break;
    }
}

// Choose may open a choice dialog for each contact with several numbers. The hint is shown after
// AddPairs, so it is the text left in the tool tip and in fLastHint when there were duplicates
// too.
void TfrmAddress::AddFromContacts()
{
    const TSelectedContactPhones chosen = TSelectedContactPhones::Choose(this, *UlvContacts, *fFilter);
    if (!chosen.Pairs.isEmpty())
        AddPairs(chosen.Pairs);
    if (const QString hint = chosen.WithoutNumbersHint(); !hint.isEmpty())
        ShowHint(hint);
}

// Adds the current group's members, each with the number and name kept in the store. The group is
// looked up by ID in Groups, the list read by the last ShowGroups.
void TfrmAddress::AddFromGroups()
{
    const QTreeWidgetItem *row = UlvGroups->currentItem();
    if (!row || !row->isSelected())
        return;
    const QString id = row->text(kGroupIdColumn);
    const auto group = std::find_if(Groups.cbegin(), Groups.cend(), [&id](const TDBGroup &g) { return g.ID() == id; });
    if (group == Groups.cend())
        return;
    if (group->Contacts().isEmpty()) {
        ShowHint(Pagora::tr("Group is empty."));
        return;
    }
    TPhonePairs pairs;
    for (const TDBContact &member : group->Contacts())
        pairs.append({member.PhoneNumber(), member.Dispalayname()});
    AddPairs(pairs);
}

// Opens the details of the selected group, found by ID as in AddFromGroups.
void TfrmAddress::ViewGroupClick()
{
    const QTreeWidgetItem *row = UlvGroups->currentItem();
    if (!row || !row->isSelected())
        return;
    const QString id = row->text(kGroupIdColumn);
    const auto group = std::find_if(Groups.cbegin(), Groups.cend(), [&id](const TDBGroup &g) { return g.ID() == id; });
    if (group == Groups.cend())
        return;
    TGroupDetailsForm details(this, *group);
    details.exec();
}

// The editor is destroyed before the group list is read again, so the refreshed view shows names
// and counts after the edit. Without a store it does nothing.
void TfrmAddress::EditGroups(const QString &activeGroup)
{
    if (!fDatabase)
        return;
    {
        TFrmGroups editor(this, fSession, *fDatabase);
        if (!activeGroup.isEmpty())
            editor.SetActiveGroup(activeGroup);
        editor.exec();
    }
    if (fView == TView::Groups)
        ShowGroups();
}

// Reports the added rows, the rows already present (found as WithNumbers minus Added: with 10 and
// 7, that gives 3) and the contacts without numbers.
void TfrmAddress::AddFromBooks()
{
    if (SelectedBookNames().isEmpty())
        return;
    const TBooksSummary summary = ProcessSelectedBooks(true);
    TMessageBox::Information(this,
                             u"%1: %2.\r\n%3: %4.\r\n%5: %6."_s.arg(
                                 Pagora::tr("Users added"), QString::number(summary.Added),
                                 Pagora::tr("Users already in list"),
                                 QString::number(summary.WithNumbers - summary.Added),
                                 Pagora::tr("Users without phone numbers"), QString::number(summary.WithoutNumbers)),
                             Pagora::tr("Information"));
}

// Counts the selected books' contacts with and without numbers, and adds nothing.
void TfrmAddress::UbtnCheckBookClick()
{
    if (fView != TView::Books || SelectedBookNames().isEmpty())
        return;
    const TBooksSummary summary = ProcessSelectedBooks(false);
    TMessageBox::Information(
        this,
        u"%1: %2.\r\n%3: %4."_s.arg(Pagora::tr("Users with phone numbers"), QString::number(summary.WithNumbers),
                                    Pagora::tr("Users without phone numbers"), QString::number(summary.WithoutNumbers)),
        Pagora::tr("Information"));
}

// Names of the selected rows, in list order, as shown in the list.
QStringList TfrmAddress::SelectedBookNames() const
{
    QStringList names;
    for (int row = 0; row < UlvBooks->topLevelItemCount(); ++row) {
        if (UlvBooks->topLevelItem(row)->isSelected())
            names.append(UlvBooks->topLevelItem(row)->text(0));
    }
    return names;
}

// Loads each selected book in turn in the waiting dialog. A cancelled load skips that book, and
// the others go on. One dial plan serves every book. With `add`, the numbers found are added and
// counted.
TfrmAddress::TBooksSummary TfrmAddress::ProcessSelectedBooks(bool add)
{
    // No plan path, or a file that does not exist, leaves this default-constructed plan in use.
    TDialPlanManager dialPlan;
    const QString dialPlanPath = TApplicationSettings::GetDialPlan();
    // A plan that cannot be read checks the numbers without rewriting them.
    if (!dialPlanPath.isEmpty() && QFileInfo::exists(dialPlanPath) && !dialPlan.LoadFromXml(dialPlanPath))
        dialPlan = TDialPlanManager();

    TBooksSummary summary;
    for (const QString &bookName : SelectedBookNames()) {
        TfrmWaitingLoad wait(this, fSession, bookName);
        if (wait.exec() != QDialog::Accepted)
            continue;
        try {
            const TBookScanResult scan = TBookScan::Scan(bookName, wait.Contacts(), fDatabase, dialPlan);
            summary.WithNumbers += scan.WithNumbers;
            summary.WithoutNumbers += scan.WithoutNumbers;
            if (add)
                summary.Added += AddPairs(scan.Pairs);
        } catch (const Exception &) {
            // An invalid dial plan pattern: nothing of this book is taken.
        }
    }
    return summary;
}

// Needs the books view, a selected current book and a store.
void TfrmAddress::UbtnEditFieldPrioritiesClick()
{
    const QTreeWidgetItem *book = UlvBooks->currentItem();
    if (fView != TView::Books || !book || !book->isSelected() || !fDatabase)
        return;
    try {
        TfrmSetBookPriorities priorities(this, fSession, *fDatabase, book->text(0));
        priorities.exec();
    } catch (const std::exception &) {
        // The provider or the store failed while the window was built; the
        // book list stays as it is.
    }
}

// A cancelled dialog keeps the stored columns; an accepted one is stored and applied at once.
void TfrmAddress::UbtnColumnsClick()
{
    TColumnsForm columns(this, TApplicationSettings::GetSelectedContactColumns());
    if (columns.exec() != QDialog::Accepted)
        return;
    TApplicationSettings::SetSelectedContactColumns(columns.CollectChosenColumns());
    ApplyColumns();
}

// Column 0 is always shown, and a column missing from the stored settings counts as hidden. The
// model gets the same flags as the view.
void TfrmAddress::ApplyColumns()
{
    const QList<bool> shown = TApplicationSettings::GetSelectedContactColumns();
    QList<bool> visibleColumns;
    for (int column = 0; column < TColumnsForm::ColumnCount; ++column) {
        // A hidden column cannot be dragged open, as the list requires.
        const bool visible = column == 0 || shown.value(column, false);
        UlvContacts->setColumnHidden(column, !visible);
        visibleColumns.append(visible);
    }
    fContacts->SetShownColumns(visibleColumns);
    FitColumns();
}

// Stored widths are applied, and the others are fitted to content, capped at kMaxColumnWidth.
void TfrmAddress::FitColumns()
{
    UlvContacts->FitColumns(TApplicationSettings::GetContactColumnWidths(), kMaxColumnWidth);
}

void TfrmAddress::KeepColumnWidth(int column, int width)
{
    // Only what the user set by hand is kept; the others fit each book.
    QList<int> widths = TApplicationSettings::GetContactColumnWidths();
    // Pads the stored list with zeros up to `column`: with two widths stored and column 3 resized,
    // the list becomes w0, w1, 0, width.
    while (widths.size() <= column)
        widths.append(0);
    widths[column] = width;
    TApplicationSettings::SetContactColumnWidths(widths);
}

// Removes every selected row. The remembered press selection is dropped, as it refers to rows
// about to go.
void TfrmAddress::RemoveSelected()
{
    fSelectionAtPress.clear();
    const QList<QListWidgetItem *> selected = UlvSelected->selectedItems();
    for (QListWidgetItem *item : selected)
        delete item;
}

// With no selected group every action is hidden, and the menu opens empty.
void TfrmAddress::UpdateGroupMenu()
{
    const QTreeWidgetItem *row = UlvGroups->currentItem();
    const bool hasGroup = row && row->isSelected();
    for (QAction *action : {actGroupAdd, actGroupView, actGroupEdit})
        action->setVisible(hasGroup);
}

// TSelectedPhones::AddPairs works on a copy of the current rows. Only rows past `before` reach the
// widget, so it relies on new rows being appended at the end. Numbers already present are reported
// in one hint. Returns the count added.
int TfrmAddress::AddPairs(const TPhonePairs &pairs)
{
    QStringList rows = GetAddress();
    const qsizetype before = rows.size();
    QStringList duplicates;
    const int added = TSelectedPhones::AddPairs(rows, pairs, duplicates);
    for (qsizetype row = before; row < rows.size(); ++row)
        UlvSelected->addItem(rows.at(row));
    if (!duplicates.isEmpty()) {
        ShowHint(Pagora::tr("The following phone numbers are already in the phone number list: %1")
                     .arg(TSelectedPhones::DuplicatesText(duplicates)));
    }
    return added;
}

// The texts of the selected list, in its order.
QStringList TfrmAddress::GetAddress() const
{
    QStringList rows;
    rows.reserve(UlvSelected->count());
    for (int row = 0; row < UlvSelected->count(); ++row)
        rows.append(UlvSelected->item(row)->text());
    return rows;
}

// The hint appears at the mouse cursor and lasts kHintTimeout.
void TfrmAddress::ShowHint(const QString &text)
{
    fLastHint = text;
    QToolTip::showText(QCursor::pos(), text, this, {}, kHintTimeout);
}

// A press remembers the rows to remove, and a double-click removes them. For example, with rows 1,
// 3 and 4 selected, the first press on 3 keeps all three. That press narrows the selection to 3,
// but the second press within the double-click interval finds 3 among those kept and keeps them.
// The double-click then removes 4, 3 and 1. Persistent indexes follow their rows if the list
// changes in between.
bool TfrmAddress::SelectedListMouse(QEvent *event)
{
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // Other buttons pass on unchanged.
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QPersistentModelIndex clicked(UlvSelected->indexAt(mouse->position().toPoint()));
    if (event->type() == QEvent::MouseButtonPress) {
        // The second press of a double-click finds the selection already
        // narrowed: keep what the first one saw.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const bool secondPress =
            now - fPressTime <= qint64(QApplication::doubleClickInterval()) && fSelectionAtPress.contains(clicked);
        fPressTime = now;
        if (!secondPress) {
            fSelectionAtPress.clear();
            if (clicked.isValid() && UlvSelected->selectionModel()->isSelected(clicked)) {
                for (const QModelIndex &index : UlvSelected->selectionModel()->selectedIndexes())
                    fSelectionAtPress.append(index);
            } else {
                fSelectionAtPress.append(clicked);
            }
        }
        // Presses always pass on, so the view still updates its selection.
        return false;
    }
    // A double-click removes the rows selected when it began.
    if (!clicked.isValid())
        return false;
    QList<int> rows;
    for (const QPersistentModelIndex &index : std::as_const(fSelectionAtPress)) {
        if (index.isValid())
            rows.append(index.row());
    }
    // A double-click on a row not recorded at the press removes only that row, or the whole
    // current selection if that row is part of it.
    if (!fSelectionAtPress.contains(clicked)) {
        rows = {clicked.row()};
        if (UlvSelected->selectionModel()->isSelected(clicked)) {
            rows.clear();
            for (const QModelIndex &index : UlvSelected->selectionModel()->selectedIndexes())
                rows.append(index.row());
        }
    }
    fSelectionAtPress.clear();
    // Highest rows first, so each removal leaves the rows still to remove where they were.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (const int row : rows)
        delete UlvSelected->takeItem(row);
    // The double-click is consumed, so the view does not act on it.
    return true;
}

bool TfrmAddress::eventFilter(QObject *watched, QEvent *event)
{
    // Mouse presses and double-clicks on the selected list's viewport go to the removal logic.
    if (watched == UlvSelected->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
        return SelectedListMouse(event);
    // Focus on one side clears the selection on the other, so Enter and Delete act on one list
    // only.
    if (event->type() == QEvent::FocusIn) {
        if (watched == UlvContacts || watched == UlvGroups || watched == UlvBooks)
            UlvSelected->clearSelection();
        // Coming back by keyboard, the row under the focus is the one Enter adds.
        if (watched == UlvContacts && UlvContacts->currentIndex().isValid() &&
            !UlvContacts->selectionModel()->hasSelection())
            UlvContacts->setCurrentIndex(UlvContacts->currentIndex());
        else if (watched == UlvSelected) {
            UlvContacts->clearSelection();
            UlvGroups->clearSelection();
        }
        return QDialog::eventFilter(watched, event);
    }
    // Only key presses are handled beyond this point.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);

    auto *key = static_cast<QKeyEvent *>(event);
    const bool leftList = watched == UlvContacts || watched == UlvGroups || watched == UlvBooks;
    if (leftList && IsEnter(key)) {
        // Enter adds; it must not reach the default button.
        UAddPhoneNumberButtonClick();
        return true;
    }
    // Ctrl with the keypad plus is consumed in the left lists and does nothing.
    if (leftList && key->key() == Qt::Key_Plus && key->modifiers() == (Qt::ControlModifier | Qt::KeypadModifier))
        return true;
    // Printable keys move into the search field with their text; Ctrl and Alt combinations are
    // left alone so shortcuts still work.
    if (watched == UlvContacts && UedtSearchString->isEnabled() && !key->text().isEmpty() &&
        key->text().at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Typing in the list searches.
        UedtSearchString->setFocus();
        UedtSearchString->insert(key->text());
        return true;
    }
    if (watched == UedtSearchString) {
        // Enter in the search field adds the current selection, as the search field is enabled
        // only in the contacts view.
        if (IsEnter(key)) {
            UAddPhoneNumberButtonClick();
            return true;
        }
        // Down moves into the list only when the filter left rows.
        if (key->key() == Qt::Key_Down && fFilter->rowCount() > 0) {
            UlvContacts->setFocus();
            return true;
        }
    }
    // Delete removes only in the selected list; elsewhere it passes on.
    if (watched == UlvSelected && key->key() == Qt::Key_Delete) {
        RemoveSelected();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
