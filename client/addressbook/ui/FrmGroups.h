#pragma once

#include "addressbook/SelectedPhones.h"
#include "contacts/Contact.h"
#include "providers/AddressBooks.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QAction;
class QMenu;
class QPoint;
class QPushButton;
class QTreeWidget;
class TContactFilterModel;
class TContactListModel;
class TDBConnection;
class TIconsComboBox;
class TListViewEx;
class TProviderOperation;
class TProviderSession;

// The groups editor: a provider address book on the left, searched as in the
// address book window, and the members of one local group on the right.
// Members come from the book's contacts or are typed in by hand. Every change
// goes to the store at once, each as one transaction; a change the store
// refused is reported and the lists show what the store holds.
class TFrmGroups : public QDialog
{
    Q_OBJECT

public:
    TFrmGroups(QWidget *owner, TProviderSession &groupWiseConnection, TDBConnection &database);
    ~TFrmGroups() override;

    // Selects the first group whose name equals Name (ASCII letters without
    // case) as if the user had chosen it; nothing when there is none.
    void SetActiveGroup(const QString &Name);

    // The group being edited; empty when there is none.
    QString CurrentGroup() const;
    // The last short notice shown at the mouse position (for tests too).
    const QString &LastHint() const { return fLastHint; }
    TContactFilterModel *ContactFilter() const { return fFilter; }
    // Whether the book list is still to come from the provider.
    bool BooksPending() const { return fBooksPending; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void FillBookSelector();
    // Asks the provider for its books once it is available; the window does
    // not wait for the answer.
    void RequestBooks();
    void BooksArrived(const QList<TAddressBook> &books);
    void ShowBooksNotice(const QString &text);
    void ApplyColumns();
    void cbAddressBooksChange(int index);
    void leSearchStringChange(const QString &text);
    void cbSearchPaternChange(int index);
    void SelectFirstContact();

    void ReloadGroupList();
    void cbGroupsChange(int index);
    void ShowMembers();
    void UpdateCaption();
    void bNewClick();
    void bRenameClick();
    void bDeleteClick();
    void bColumnsClick();

    void UAddPhoneNumberButtonClick();
    void AddLocalContactClick();
    void AddPairs(const TPhonePairs &pairs);
    void RemoveSelectedMember();
    void UpdateMemberActions();
    void PopupMemberMenu(const QPoint &globalPos);
    void ReportStoreFailure();
    void ShowHint(const QString &text);

    TProviderSession &fSession;
    TDBConnection &fDatabase;
    QList<TContact> Contacts;
    QString LastSelected;
    QString fLastHint;
    bool fShown = false;
    bool fBooksPending = false;
    QPointer<TProviderOperation> fBookList;

    TContactListModel *fContacts = nullptr;
    TContactFilterModel *fFilter = nullptr;

    TIconsComboBox *cbAddressBooks = nullptr;
    QLineEdit *leSearchString = nullptr;
    QComboBox *cbSearchPatern = nullptr;
    TListViewEx *lvContacts = nullptr;
    QLabel *lNoBooks = nullptr;
    QPushButton *UAddPhoneNumberButton = nullptr;
    QComboBox *cbGroups = nullptr;
    QPushButton *bNew = nullptr;
    QPushButton *bRename = nullptr;
    QPushButton *bDelete = nullptr;
    QTreeWidget *lvSelected = nullptr;
    QMenu *pmSelected = nullptr;
    QAction *actRemoveMember = nullptr;
    QPushButton *bAddMember = nullptr;
    QPushButton *bRemoveMember = nullptr;
    QPushButton *bColumns = nullptr;
    QPushButton *bClose = nullptr;
};
