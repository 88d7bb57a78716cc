/*
 * The groups editor: it picks contacts from a provider's address books and stores them as members
 * of local groups. The left side shows the current book through a TContactListModel behind a
 * TContactFilterModel. The right side lists the current group's members as read from
 * TDBConnection. The constructor builds the controls, applies the saved columns, starts the book
 * request, which waits on the session's state, and loads the groups. The first show loads the
 * current book through a modal wait window. Additions go through AddPairs, which writes to the
 * store before adding rows. A failed store call shows an error and leaves the list as the store
 * has it.
 */
#include "addressbook/ui/FrmGroups.h"

#include "addressbook/ContactFilterModel.h"
#include "addressbook/ContactListModel.h"
#include "addressbook/GroupShownName.h"
#include "addressbook/ui/ColumnsForm.h"
#include "addressbook/ui/FrmAddLocalContact.h"
#include "addressbook/ui/FrmNewGroup.h"
#include "addressbook/ui/IconsComboBox.h"
#include "addressbook/ui/ListViewEx.h"
#include "addressbook/ui/SelectedContactPhones.h"
#include "addressbook/ui/frmChoosePhoneNumber.h"
#include "addressbook/ui/frmWaitingLoad.h"
#include "common/Pagora.h"
#include "common/ui/MessageBox.h"
#include "providers/AddressBooks.h"
#include "recipients/ResolveAddressString.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "store/DBConnection.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// How long, in milliseconds, a hint tooltip stays up.
constexpr int kHintTimeout = 2000;
// As in the address book window.
constexpr int kMaxColumnWidth = 320;

// The numbers as the member list compares them: without the cleaning
// characters and without case.
QString MemberKey(const QString &number)
{
    return TResolveAddressString::GetClearPhoneNumberString(number).toLower();
}

} // namespace

// The session and the database are held by reference, so both must outlive the dialog.
TFrmGroups::TFrmGroups(QWidget *owner, TProviderSession &groupWiseConnection, TDBConnection &database)
    : QDialog(owner), fSession(groupWiseConnection), fDatabase(database)
{
    setObjectName(u"FrmGroups"_s);
    setWindowTitle(Pagora::tr("Groups editor"));
    CreateControls();
    resize(758, 638);
    setMinimumSize(610, 310);

    // The column flags are set on the model before any book is loaded.
    ApplyColumns();
    cbSearchPatern->setCurrentIndex(0);
    // The book selector sets whether the contact list is visible, and ReloadGroupList reads that
    // visibility to enable the add button, so this call comes first.
    FillBookSelector();
    ReloadGroupList();
}

TFrmGroups::~TFrmGroups()
{
    // A book list request that is still outstanding is told to cancel.
    if (fBookList)
        fBookList->Cancel();
}

void TFrmGroups::CreateControls()
{
    auto *layout = new QVBoxLayout(this);

    auto *searchRow = new QHBoxLayout;
    auto *searchIn = new QLabel(Pagora::tr("Search in"), this);
    cbAddressBooks = new TIconsComboBox(this);
    cbAddressBooks->setObjectName(u"cbAddressBooks"_s);
    cbAddressBooks->SetImageList(TIconsComboBox::BookTypeImages());
    cbAddressBooks->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbAddressBooks->setMinimumContentsLength(16);
    searchIn->setBuddy(cbAddressBooks);
    auto *searchFor = new QLabel(Pagora::tr("Search for"), this);
    leSearchString = new QLineEdit(this);
    leSearchString->setObjectName(u"leSearchString"_s);
    searchFor->setBuddy(leSearchString);
    cbSearchPatern = new QComboBox(this);
    cbSearchPatern->setObjectName(u"cbSearchPatern"_s);
    // "GroupWise E-mail" looks at the contact's e-mail address, whatever the provider.
    cbSearchPatern->addItems({Pagora::tr("Name"), Pagora::tr("First name"), Pagora::tr("Last name"),
                              Pagora::tr("Department"), Pagora::tr("GroupWise E-mail")});
    searchRow->addWidget(searchIn);
    searchRow->addWidget(cbAddressBooks, 2);
    searchRow->addSpacing(12);
    searchRow->addWidget(searchFor);
    searchRow->addWidget(leSearchString, 2);
    searchRow->addWidget(cbSearchPatern, 1);
    layout->addLayout(searchRow);

    auto *lists = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *contactList = new QLabel(Pagora::tr("Contact list"), this);
    left->addWidget(contactList);
    fContacts = new TContactListModel(this);
    fFilter = new TContactFilterModel(this);
    fFilter->setSourceModel(fContacts);
    lvContacts = new TListViewEx(this);
    lvContacts->setObjectName(u"lvContacts"_s);
    lvContacts->setModel(fFilter);
    lvContacts->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvContacts->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvContacts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The index column only carries each contact's position in the list; the user never sees it.
    lvContacts->setColumnHidden(TContactListModel::IndexColumn, true);
    lvContacts->ShowContactIcons();
    contactList->setBuddy(lvContacts);
    left->addWidget(lvContacts, 1);
    lNoBooks = new QLabel(this);
    lNoBooks->setObjectName(u"lNoBooks"_s);
    lNoBooks->setWordWrap(true);
    // The notice may quote a server: shown as text, never as markup.
    lNoBooks->setTextFormat(Qt::PlainText);
    lNoBooks->setAlignment(Qt::AlignCenter);
    // The notice replaces the contact list only while there are no books or while they are
    // loading.
    lNoBooks->setVisible(false);
    left->addWidget(lNoBooks, 1);
    lists->addLayout(left, 3);

    auto *middle = new QVBoxLayout;
    UAddPhoneNumberButton = new QPushButton(u">>"_s, this);
    UAddPhoneNumberButton->setObjectName(u"UAddPhoneNumberButton"_s);
    UAddPhoneNumberButton->setAccessibleName(Pagora::tr("Add"));
    // A button without auto-default is not pressed by Enter just because it has focus. That leaves
    // Enter to the default handling of the lists and fields.
    UAddPhoneNumberButton->setAutoDefault(false);
    UAddPhoneNumberButton->setFixedWidth(40);
    middle->addStretch(1);
    middle->addWidget(UAddPhoneNumberButton);
    middle->addStretch(1);
    lists->addLayout(middle);

    auto *right = new QVBoxLayout;
    auto *groupRow = new QHBoxLayout;
    cbGroups = new QComboBox(this);
    cbGroups->setObjectName(u"cbGroups"_s);
    // Long group names show whole, not cut after a few letters.
    cbGroups->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cbGroups->setMinimumContentsLength(12);
    groupRow->addWidget(cbGroups, 1);
    // Every button made here has auto-default off for the same reason as the add button.
    const auto button = [this](const QString &name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    bNew = button(u"bNew"_s, Pagora::tr("&New"));
    bRename = button(u"bRename"_s, Pagora::tr("&Rename"));
    bDelete = button(u"bDelete"_s, Pagora::tr("&Delete"));
    groupRow->addWidget(bNew);
    groupRow->addWidget(bRename);
    groupRow->addWidget(bDelete);
    right->addLayout(groupRow);
    lvSelected = new QTreeWidget(this);
    lvSelected->setObjectName(u"lvSelected"_s);
    lvSelected->setAccessibleName(Pagora::tr("Group members"));
    lvSelected->setRootIsDecorated(false);
    lvSelected->setColumnCount(2);
    lvSelected->setHeaderLabels({Pagora::tr("Name"), Pagora::tr("Phone number")});
    lvSelected->setColumnWidth(0, 150);
    lvSelected->setSelectionMode(QAbstractItemView::SingleSelection);
    // A custom context menu policy makes the list emit customContextMenuRequested, which opens
    // pmSelected.
    lvSelected->setContextMenuPolicy(Qt::CustomContextMenu);
    right->addWidget(lvSelected, 1);
    // The member list's menu entries as buttons too: a keyboard user sees them.
    auto *memberRow = new QHBoxLayout;
    bAddMember = button(u"bAddMember"_s, Pagora::tr("&Add contact..."));
    bRemoveMember = button(u"bRemoveMember"_s, Pagora::tr("Re&move member"));
    memberRow->addWidget(bAddMember);
    memberRow->addWidget(bRemoveMember);
    memberRow->addStretch(1);
    right->addLayout(memberRow);
    lists->addLayout(right, 2);
    layout->addLayout(lists, 1);

    auto *buttons = new QHBoxLayout;
    bColumns = button(u"bColumns"_s, Pagora::tr("Columns"));
    bClose = button(u"bClose"_s, Pagora::tr("Close"));
    buttons->addWidget(bColumns);
    buttons->addStretch(1);
    buttons->addWidget(bClose);
    layout->addLayout(buttons);

    pmSelected = new QMenu(this);
    pmSelected->setObjectName(u"pmSelected"_s);
    QAction *actAddContact = pmSelected->addAction(Pagora::tr("Add contact..."));
    actAddContact->setObjectName(u"actAddContact"_s);
    actRemoveMember = pmSelected->addAction(Pagora::tr("Remove member"));
    actRemoveMember->setObjectName(u"actRemoveMember"_s);
    // Shown in the menu only: the list's own Delete key does the work.
    actRemoveMember->setShortcut(QKeySequence(Qt::Key_Delete));
    actRemoveMember->setShortcutVisibleInContextMenu(true);

    connect(cbAddressBooks, &QComboBox::currentIndexChanged, this, &TFrmGroups::cbAddressBooksChange);
    connect(leSearchString, &QLineEdit::textChanged, this, &TFrmGroups::leSearchStringChange);
    connect(cbSearchPatern, &QComboBox::currentIndexChanged, this, &TFrmGroups::cbSearchPaternChange);
    connect(cbGroups, &QComboBox::currentIndexChanged, this, &TFrmGroups::cbGroupsChange);
    connect(UAddPhoneNumberButton, &QPushButton::clicked, this, &TFrmGroups::UAddPhoneNumberButtonClick);
    // Double-clicking a contact adds the selection just like the ">>" button.
    connect(lvContacts, &QAbstractItemView::doubleClicked, this, &TFrmGroups::UAddPhoneNumberButtonClick);
    // Double-clicking a member removes it; the slot ignores the item passed with the signal.
    connect(lvSelected, &QTreeWidget::itemDoubleClicked, this, &TFrmGroups::RemoveSelectedMember);
    connect(bNew, &QPushButton::clicked, this, &TFrmGroups::bNewClick);
    connect(bRename, &QPushButton::clicked, this, &TFrmGroups::bRenameClick);
    connect(bDelete, &QPushButton::clicked, this, &TFrmGroups::bDeleteClick);
    connect(bColumns, &QPushButton::clicked, this, &TFrmGroups::bColumnsClick);
    connect(bClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(actAddContact, &QAction::triggered, this, &TFrmGroups::AddLocalContactClick);
    connect(actRemoveMember, &QAction::triggered, this, &TFrmGroups::RemoveSelectedMember);
    connect(bAddMember, &QPushButton::clicked, this, &TFrmGroups::AddLocalContactClick);
    connect(bRemoveMember, &QPushButton::clicked, this, &TFrmGroups::RemoveSelectedMember);
    connect(lvSelected, &QTreeWidget::itemSelectionChanged, this, &TFrmGroups::UpdateMemberActions);
    connect(lvSelected, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMemberMenu(lvSelected->viewport()->mapToGlobal(pos)); });

    // Both lists pass their focus and key events to eventFilter.
    lvContacts->installEventFilter(this);
    lvSelected->installEventFilter(this);
    // Nothing is selected yet, so the remove action and button start disabled.
    UpdateMemberActions();
    connect(lvContacts, &TListViewEx::OnEndColumnResize, this, [](QObject *, int column, int width) {
        // Only what the user set by hand is kept; the others fit each book.
        QList<int> widths = TApplicationSettings::GetGroupColumnWidths();
        // Example: stored widths [120] and column 3 resized to 200 give [120, 0, 0, 200]. A 0
        // marks a column the user never sized.
        while (widths.size() <= column)
            widths.append(0);
        widths[column] = width;
        TApplicationSettings::SetGroupColumnWidths(widths);
    });
}

void TFrmGroups::FillBookSelector()
{
    // Blocking signals keeps clear and later index changes from running cbAddressBooksChange.
    const QSignalBlocker blocker(cbAddressBooks);
    cbAddressBooks->clear();
    if (!fSession.Capabilities().HasAddressBooks) {
        // Local groups need no provider: members are typed in by hand.
        lvContacts->setVisible(false);
        lNoBooks->setText(Pagora::tr("%1 has no address books. Type members in by hand with \"Add contact...\" "
                                     "in the menu of the member list.")
                              .arg(fSession.ConnectionName()));
        lNoBooks->setVisible(true);
        // Only the book-related controls are disabled. The group and member controls stay usable.
        for (QWidget *widget : {static_cast<QWidget *>(cbAddressBooks), static_cast<QWidget *>(leSearchString),
                                static_cast<QWidget *>(cbSearchPatern), static_cast<QWidget *>(bColumns)})
            widget->setEnabled(false);
        return;
    }
    // The groups stay editable while the books are still to come; they fill
    // in once the provider is there and has answered.
    fBooksPending = true;
    cbAddressBooks->setEnabled(false);
    // Each state change of the session tries again, so the books load once the provider becomes
    // available.
    connect(&fSession, &TProviderSession::StateChanged, this, &TFrmGroups::RequestBooks);
    RequestBooks();
}

void TFrmGroups::RequestBooks()
{
    // No second request starts while one is outstanding, or after the books have arrived.
    if (!fBooksPending || fBookList)
        return;
    const TProviderState state = fSession.State();
    if (state == TProviderState::NotAvailable) {
        // With the reason of the failure, when the session knows it.
        ShowBooksNotice(fSession.LastFailureReason().isEmpty()
                            ? Pagora::tr("Email provider is not available. The address books are shown once it is.")
                            : fSession.NotAvailableMessage() + u"\n"_s +
                                  Pagora::tr("The address books are shown once it is available."));
        return;
    }
    // Any state other than available or not available is shown as connecting.
    if (state != TProviderState::Available) {
        ShowBooksNotice(Pagora::tr("Connecting..."));
        return;
    }
    ShowBooksNotice(Pagora::tr("Loading books..."));
    TProviderOperation *list = fSession.GetAddressBookList();
    fBookList = list;
    connect(list, &TProviderOperation::Succeeded, this,
            [this, list] { BooksArrived(list->Result<QList<TAddressBook>>()); });
    connect(list, &TProviderOperation::Failed, this, [this](const QString &error) {
        ShowBooksNotice(Pagora::tr("The address books could not be read: %1").arg(error));
    });
}

void TFrmGroups::ShowBooksNotice(const QString &text)
{
    lvContacts->setVisible(false);
    lNoBooks->setText(text);
    lNoBooks->setVisible(true);
    // The add button stays off while the contact list is hidden, since there is nothing to add
    // from.
    UAddPhoneNumberButton->setEnabled(false);
}

void TFrmGroups::BooksArrived(const QList<TAddressBook> &books)
{
    // With the flag cleared, later state changes do not request the books again.
    fBooksPending = false;
    lNoBooks->setVisible(false);
    lvContacts->setVisible(true);
    // Adding needs at least one group to add to.
    UAddPhoneNumberButton->setEnabled(cbGroups->count() > 0);
    {
        const QSignalBlocker blocker(cbAddressBooks);
        cbAddressBooks->clear();
        for (const TAddressBook &book : books) {
            // Books of type 0 are left out of the selector.
            if (book.BookType != 0)
                cbAddressBooks->AddBook(book.Name, TIconsComboBox::BookTypeImage(book.BookType));
        }
        cbAddressBooks->setEnabled(true);
        // The first book is selected while signals are blocked, so nothing loads yet.
        cbAddressBooks->setCurrentIndex(cbAddressBooks->count() > 0 ? 0 : -1);
    }
    // A window already on screen loads the first book now (not inside the
    // provider's report); one still to show does so when it shows.
    if (fShown)
        QTimer::singleShot(0, this, [this] { cbAddressBooksChange(cbAddressBooks->currentIndex()); });
}

void TFrmGroups::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // fShown ensures that only the first show starts a load; later shows keep the loaded book.
    if (!fShown) {
        fShown = true;
        // After the window is on screen: the load shows its own modal window.
        QTimer::singleShot(0, this, [this] { cbAddressBooksChange(cbAddressBooks->currentIndex()); });
    }
}

void TFrmGroups::ApplyColumns()
{
    const QList<bool> shown = TApplicationSettings::GetSelectedGroupColumns();
    QList<bool> visibleColumns;
    for (int column = 0; column < TColumnsForm::ColumnCount; ++column) {
        // Column 0, the display name, is shown whatever the setting says. Example: settings
        // [false, true] show the name and e-mail columns and hide the rest.
        const bool visible = column == 0 || shown.value(column, false);
        lvContacts->setColumnHidden(column, !visible);
        visibleColumns.append(visible);
    }
    // The model gets the same flags as the view, so its phone fallback fills a column that is
    // actually visible.
    fContacts->SetShownColumns(visibleColumns);
    lvContacts->FitColumns(TApplicationSettings::GetGroupColumnWidths(), kMaxColumnWidth);
}

void TFrmGroups::bColumnsClick()
{
    TColumnsForm columns(this, TApplicationSettings::GetSelectedGroupColumns());
    // Cancel leaves both the settings and the view unchanged.
    if (columns.exec() != QDialog::Accepted)
        return;
    TApplicationSettings::SetSelectedGroupColumns(columns.CollectChosenColumns());
    ApplyColumns();
}

void TFrmGroups::cbAddressBooksChange(int index)
{
    if (index < 0)
        return;
    lvContacts->clearSelection();
    // The previous book's contacts are dropped first, so a cancelled or failed load shows an empty
    // list.
    Contacts.clear();
    TfrmWaitingLoad wait(this, fSession, cbAddressBooks->BookName(index));
    // The wait window is modal. Only an accepted load yields contacts.
    if (wait.exec() == QDialog::Accepted)
        Contacts = wait.Contacts();
    fContacts->SetContacts(Contacts);
    lvContacts->FitColumns(TApplicationSettings::GetGroupColumnWidths(), kMaxColumnWidth);
    // The first row of the filtered view is selected, so the current search text still applies to
    // the new book.
    SelectFirstContact();
    lvContacts->setFocus();
}

void TFrmGroups::SelectFirstContact()
{
    // The row and index are in the filter model's rows, which is the model the view uses.
    if (fFilter->rowCount() > 0)
        lvContacts->setCurrentIndex(fFilter->index(0, 0));
}

void TFrmGroups::leSearchStringChange(const QString &text)
{
    // The filter updates its rows, and the first match becomes current.
    fFilter->SetSearchText(text);
    SelectFirstContact();
}

void TFrmGroups::cbSearchPaternChange(int index)
{
    if (index < 0)
        return;
    // The items were added in the same order as TContactSearchField: name, first name, last name,
    // department, e-mail.
    fFilter->SetSearchField(static_cast<TContactSearchField>(index));
    // With no search text, every row is shown whatever the field, so the selection and focus stay
    // as they are.
    if (leSearchString->text().isEmpty())
        return;
    SelectFirstContact();
    leSearchString->setFocus();
    // Focus returns to the search text with all of it selected, so typing replaces it.
    leSearchString->selectAll();
}

// ---- Groups ---------------------------------------------------------------

void TFrmGroups::ReloadGroupList()
{
    const QSignalBlocker blocker(cbGroups);
    cbGroups->clear();
    QStringList names = fDatabase.GetNamesOfGroups();
    // A store without groups gets a "Default" group, and the names are read again so that it
    // shows.
    if (names.isEmpty()) {
        if (!fDatabase.IsGroupExist(u"Default"_s))
            fDatabase.CreateGroup(u"Default"_s);
        names = fDatabase.GetNamesOfGroups();
    }
    // Shown in the interface's language; the store's name goes with each item.
    for (const QString &name : std::as_const(names))
        cbGroups->addItem(GroupShownName(name), name);
    if (!names.isEmpty()) {
        int selected = 0;
        for (int i = 0; i < names.size(); ++i) {
            // LastSelected is compared without case. When it matches no group, or is empty, the
            // first group is selected.
            if (names.at(i).compare(LastSelected, Qt::CaseInsensitive) == 0) {
                selected = i;
                break;
            }
        }
        cbGroups->setCurrentIndex(selected);
    }
    const bool hasGroups = !names.isEmpty();
    bRename->setEnabled(hasGroups);
    bDelete->setEnabled(hasGroups);
    // isVisibleTo is false while the notice replaces the contact list.
    UAddPhoneNumberButton->setEnabled(hasGroups && lvContacts->isVisibleTo(this));
    ShowMembers();
    // The caption follows the group on screen, also after a rename or delete.
    UpdateCaption();
}

void TFrmGroups::cbGroupsChange(int)
{
    UpdateCaption();
    ShowMembers();
}

void TFrmGroups::UpdateCaption()
{
    // The caption uses the shown, translated name of the group.
    setWindowTitle(cbGroups->currentIndex() < 0 ? Pagora::tr("Groups editor")
                                                : Pagora::tr("Groups editor: %1").arg(cbGroups->currentText()));
}

QString TFrmGroups::CurrentGroup() const
{
    // The store's name comes from the item data, not from the shown text.
    return cbGroups->currentIndex() < 0 ? QString() : cbGroups->currentData().toString();
}

void TFrmGroups::ShowMembers()
{
    lvSelected->clear();
    if (cbGroups->currentIndex() < 0)
        return;
    // Each member row shows the display name in column 0 and the number in column 1.
    // RemoveSelectedMember and AddPairs read the number from column 1.
    for (const TDBContact &member : fDatabase.GetGroupContacts(CurrentGroup()))
        new QTreeWidgetItem(lvSelected, {member.Dispalayname(), member.PhoneNumber()});
}

void TFrmGroups::SetActiveGroup(const QString &Name)
{
    // Both sides go through AsciiLower, so only the case of A to Z is ignored. A name with no
    // match leaves the selection unchanged.
    const QString wanted = TContactFilterModel::AsciiLower(Name);
    for (int i = 0; i < cbGroups->count(); ++i) {
        if (TContactFilterModel::AsciiLower(cbGroups->itemData(i).toString()) == wanted) {
            cbGroups->setCurrentIndex(i);
            // Shown as chosen even when it was selected already.
            cbGroupsChange(i);
            return;
        }
    }
}

void TFrmGroups::bNewClick()
{
    TFrmNewGroup dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.Name();
    // A name the store already knows gets a notice, and nothing is created.
    if (fDatabase.IsGroupExist(name)) {
        TMessageBox::Information(this, Pagora::tr("%1 group already exists.").arg(name));
        return;
    }
    if (!fDatabase.CreateGroup(name)) {
        ReportStoreFailure();
        return;
    }
    // LastSelected makes ReloadGroupList select the new group.
    LastSelected = name;
    ReloadGroupList();
}

void TFrmGroups::bRenameClick()
{
    // With no current group, this is an empty string, and the check below returns before it is
    // used.
    const QString oldName = CurrentGroup();
    if (cbGroups->currentIndex() < 0)
        return;
    TFrmNewGroup dialog(this, oldName);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString newName = dialog.Name();
    // An unchanged name returns without calling the store. A name that differs only in case goes
    // on to the existence check.
    if (newName == oldName)
        return;
    if (fDatabase.IsGroupExist(newName)) {
        TMessageBox::Information(this, Pagora::tr("%1 group already exists.").arg(newName));
        return;
    }
    if (!fDatabase.RenameGroup(oldName, newName)) {
        ReportStoreFailure();
        return;
    }
    LastSelected = newName;
    ReloadGroupList();
}

void TFrmGroups::bDeleteClick()
{
    if (cbGroups->currentIndex() < 0)
        return;
    const QMessageBox::StandardButton answer = TMessageBox::Choose(
        this, Pagora::tr("Do you really want to delete this group?"),
        {{QMessageBox::Ok, Pagora::tr("OK")}, {QMessageBox::Cancel, Pagora::tr("Cancel")}}, QMessageBox::Ok);
    if (answer != QMessageBox::Ok)
        return;
    // A failed delete is reported, but the list is still reloaded from the store. The cleared
    // LastSelected then selects the first group.
    if (!fDatabase.DeleteGroup(CurrentGroup()))
        ReportStoreFailure();
    LastSelected.clear();
    ReloadGroupList();
}

// ---- Members --------------------------------------------------------------

void TFrmGroups::UAddPhoneNumberButtonClick()
{
    // Nothing is added without a group or while the contact list is hidden.
    if (cbGroups->count() == 0 || !lvContacts->isVisibleTo(this))
        return;
    // Every selected contact, each with its phone choice where it has several.
    const TSelectedContactPhones chosen = TSelectedContactPhones::Choose(this, *lvContacts, *fFilter);
    // The hint about contacts without numbers is shown even when other contacts are added.
    if (const QString hint = chosen.WithoutNumbersHint(); !hint.isEmpty())
        ShowHint(hint);
    if (!chosen.Pairs.isEmpty())
        AddPairs(chosen.Pairs);
}

void TFrmGroups::AddLocalContactClick()
{
    TFrmAddLocalContact dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList phones = dialog.Phones();
    // The add dialog accepts an empty numbers list, so that case is handled here.
    if (phones.isEmpty()) {
        ShowHint(Pagora::tr("Contact does not contain phone numbers."));
        return;
    }
    TPhonePairs pairs;
    // Every number typed in gets the same display name.
    for (const QString &phone : phones)
        pairs.append({phone, dialog.DisplayName()});
    AddPairs(pairs);
}

void TFrmGroups::AddPairs(const TPhonePairs &pairs)
{
    if (cbGroups->currentIndex() < 0)
        return;
    const QString group = CurrentGroup();
    QList<TDBContact> added;
    QStringList duplicates;
    QStringList addedNumbers;
    for (const auto &[number, name] : pairs) {
        // A number counts as a duplicate if it already came earlier in this batch, compared
        // exactly as written, or if the store says the group already has it.
        if (addedNumbers.contains(number) || fDatabase.IsContactExistInGroup(group, number)) {
            duplicates.append(number);
            continue;
        }
        added.append(TDBContact(name, number));
        addedNumbers.append(number);
    }
    if (!added.isEmpty()) {
        // All new members go to the store in one call. On failure the member list is read back
        // from the store so it shows what the store holds.
        if (!fDatabase.AddContactsToGroup(group, added)) {
            ReportStoreFailure();
            ShowMembers();
            return;
        }
        QStringList shown;
        // The keys of the rows already on screen are collected through MemberKey, so a number
        // written differently with the same key does not get a second row.
        for (int row = 0; row < lvSelected->topLevelItemCount(); ++row)
            shown.append(MemberKey(lvSelected->topLevelItem(row)->text(1)));
        for (const TDBContact &member : std::as_const(added)) {
            const QString key = MemberKey(member.PhoneNumber());
            // A member the store took, but whose key matches a row on screen, gets no new row.
            if (shown.contains(key))
                continue;
            shown.append(key);
            new QTreeWidgetItem(lvSelected, {member.Dispalayname(), member.PhoneNumber()});
        }
    }
    if (!duplicates.isEmpty()) {
        // The duplicate numbers are listed one per line under the notice.
        ShowHint(Pagora::tr("The following phone numbers are already in the phone number list: %1")
                     .arg(TSelectedPhones::DuplicatesText(duplicates)));
    }
}

void TFrmGroups::RemoveSelectedMember()
{
    QTreeWidgetItem *row = lvSelected->currentItem();
    // A current item can remain after its selection was cleared, for example when focus moved to
    // the contact list, so the row must also be selected.
    if (!row || !row->isSelected() || cbGroups->currentIndex() < 0)
        return;
    // From the group on screen only: other groups keep the number.
    if (!fDatabase.DeleteContactFromGroup(CurrentGroup(), row->text(1))) {
        ReportStoreFailure();
        return;
    }
    // Deleting the item removes its row from the list.
    delete row;
}

void TFrmGroups::UpdateMemberActions()
{
    const QTreeWidgetItem *row = lvSelected->currentItem();
    const bool selected = row && row->isSelected();
    actRemoveMember->setEnabled(selected);
    bRemoveMember->setEnabled(selected);
}

void TFrmGroups::PopupMemberMenu(const QPoint &globalPos)
{
    // The enabled state is refreshed just before the menu opens, so it matches the current
    // selection.
    UpdateMemberActions();
    pmSelected->popup(globalPos);
}

void TFrmGroups::ReportStoreFailure()
{
    TMessageBox::Error(this, Pagora::tr("The local database did not take the change; the group is as it was."));
}

void TFrmGroups::ShowHint(const QString &text)
{
    // fLastHint keeps the text of the last hint shown.
    fLastHint = text;
    // The hint appears at the mouse position and disappears after kHintTimeout.
    QToolTip::showText(QCursor::pos(), text, this, {}, kHintTimeout);
}

bool TFrmGroups::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // Focus entering one list clears the other's selection, so only one list ever has a
        // selection. For example, after clicking a member, ">>" sees no selected contacts.
        if (watched == lvContacts)
            lvSelected->clearSelection();
        else if (watched == lvSelected)
            lvContacts->clearSelection();
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (watched == lvContacts && key->key() == Qt::Key_Plus &&
            key->modifiers() == (Qt::ControlModifier | Qt::KeypadModifier))
            return true;
        if (watched == lvSelected && key->key() == Qt::Key_Delete) {
            // Delete removes the member here; the menu action's shortcut is only displayed.
            RemoveSelectedMember();
            return true;
        }
        // The menu key gives a context menu event by itself; Shift+F10 does not.
        if (watched == lvSelected && key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            const QTreeWidgetItem *row = lvSelected->currentItem();
            // With no current row the rectangle is invalid, and the menu opens at the viewport's
            // top-left corner.
            const QRect place = row ? lvSelected->visualItemRect(row) : QRect();
            PopupMemberMenu(lvSelected->viewport()->mapToGlobal(place.isValid() ? place.center() : QPoint()));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
