#pragma once

#include "addressbook/SelectedPhones.h"
#include "providers/AddressBooks.h"
#include "store/DBGroup.h"

#include <QDialog>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTreeWidget;
class TContactFilterModel;
class TContactListModel;
class TDBConnection;
class TIconsComboBox;
class TListViewEx;
class TProviderOperation;
class TProviderSession;

// The address book window: the user picks recipients from a provider's
// address book, from the local groups or (GroupWise) from whole books, and
// collects them on the right as "name <number>" texts. The caller opens it
// with the recipients it has and, after OK, takes the whole list back with
// GetAddress().
class TfrmAddress : public QDialog
{
    Q_OBJECT

public:
    // `Database` may be null (the store could not be opened): no groups then,
    // and the default phone-field priorities.
    TfrmAddress(QWidget *owner, TProviderSession &session, const QStringList &Items, TDBConnection *Database);
    ~TfrmAddress() override;

    QStringList GetAddress() const;

    // The last short notice shown at the mouse position (for tests too).
    const QString &LastHint() const { return fLastHint; }
    // Whether the contact list shows a book whose load was cancelled.
    bool ContactListIncomplete() const { return fIncomplete; }
    // Whether the contact list shows a book whose load failed.
    bool ContactListFailed() const { return fFailed; }
    // Whether the window still waits for the provider's list of books.
    bool BooksLoading() const { return fBooksLoading; }
    int GroupsEntryIndex() const { return fGroupsIndex; }
    int BooksEntryIndex() const { return fBooksIndex; }
    TContactFilterModel *ContactFilter() const { return fFilter; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class TView { None, Contacts, Groups, Books };

    void CreateControls();
    void FillBookSelector();
    void BooksArrived(const QList<TAddressBook> &books, const QString &error);
    void FirstShown();
    void UcbbAddressBooksChange(int index);
    // Choosing the book on screen again loads it again when its list is
    // incomplete or its load failed.
    void UcbbAddressBooksActivated(int index);
    void LoadAgain();
    void ShowGroups();
    void ShowBooks();
    void ShowContacts(const QString &bookName);
    void SetContacts(const QList<TContact> &contacts, bool incomplete);
    void TakeCancelledLoad(TProviderOperation *load, int serial);
    void ShowLoadFailure(const QString &error);
    // The line under (or, after a failure, in place of) the contact list.
    void ShowLoadState(const QString &text, const QString &retry);
    void UedtSearchStringChange(const QString &text);
    // The search field's hint, and why an empty result is empty.
    void ExplainSearch();
    void UcbbSearchPaternChange(int index);
    void SelectFirstContact();

    void UAddPhoneNumberButtonClick();
    void AddFromContacts();
    void AddFromGroups();
    void AddFromBooks();
    void ViewGroupClick();
    // Opens the groups editor (on `activeGroup` when not empty) and shows
    // the groups anew afterwards.
    void EditGroups(const QString &activeGroup);
    void UbtnCheckBookClick();
    void UbtnEditFieldPrioritiesClick();
    void UbtnColumnsClick();
    void ApplyColumns();
    void FitColumns();
    void KeepColumnWidth(int column, int width);
    void RemoveSelected();
    bool SelectedListMouse(QEvent *event);
    void UpdateGroupMenu();

    // Appends the pairs that are not listed yet; names the others in a notice.
    int AddPairs(const TPhonePairs &pairs);
    // Loads every selected book of the book list and turns each contact into
    // its best number; with `add`, the numbers join the selected list.
    struct TBooksSummary
    {
        int Added = 0;
        int WithNumbers = 0;
        int WithoutNumbers = 0;
    };
    TBooksSummary ProcessSelectedBooks(bool add);
    QStringList SelectedBookNames() const;
    void ShowHint(const QString &text);

    TProviderSession &fSession;
    TDBConnection *fDatabase;
    QList<TAddressBook> fAddressBooks;
    QList<TDBGroup> Groups;
    int fGroupsIndex = -1;
    int fBooksIndex = -1;
    bool fFirstStart = false;
    bool fShown = false;
    TView fView = TView::None;
    bool fIncomplete = false;
    bool fFailed = false;
    bool fBooksLoading = false;
    bool fFirstShownPending = false; // shown before the books arrived
    QPointer<TProviderOperation> fBookList;
    QString fBookOnScreen; // the book the contact list belongs to
    QString fNotice;       // the provider's word on the last load, shown once it ended
    int fLoadSerial = 0;   // which load the contact list shows; late results of older ones are dropped
    QString fLastHint;
    // The rows selected when a click began on a selected row: the list keeps
    // only the clicked row selected once the button is released, but a
    // double-click removes them all.
    QList<QPersistentModelIndex> fSelectionAtPress;
    qint64 fPressTime = 0;

    TContactListModel *fContacts = nullptr;
    TContactFilterModel *fFilter = nullptr;

    QLabel *ULabelSearchIn = nullptr;
    TIconsComboBox *UcbbAddressBooks = nullptr;
    QLabel *ULabelSearchFor = nullptr;
    QLineEdit *UedtSearchString = nullptr;
    QComboBox *UcbbSearchPatern = nullptr;
    QLabel *UlContactList = nullptr;
    TListViewEx *UlvContacts = nullptr;
    QTreeWidget *UlvGroups = nullptr;
    QTreeWidget *UlvBooks = nullptr;
    QLabel *UlIncomplete = nullptr;
    QPushButton *UbtnLoadAgain = nullptr;
    QPushButton *UAddPhoneNumberButton = nullptr;
    QLabel *UlSelected = nullptr;
    QListWidget *UlvSelected = nullptr;
    QPushButton *UbtnGroup = nullptr;
    QPushButton *UbtnColumns = nullptr;
    QPushButton *UbtnCheckBook = nullptr;
    QPushButton *UbtnEditFieldPriorities = nullptr;
    QPushButton *UbtnOk = nullptr;
    QPushButton *UbtnCancel = nullptr;
    QMenu *UpmGroups = nullptr;
    QMenu *UpmBooks = nullptr;
    QAction *actGroupAdd = nullptr;
    QAction *actGroupView = nullptr;
    QAction *actGroupEdit = nullptr;
};
