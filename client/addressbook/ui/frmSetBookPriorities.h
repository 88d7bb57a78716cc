#pragma once

#include "contacts/PhoneBook.h"
#include "providers/AddressBooks.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;
class TDBConnection;
class TIconsComboBox;
class TProviderOperation;
class TProviderSession;

// Per address book, the order in which phone fields are tried when a contact
// becomes one number. Edits stay in the window until OK, which saves the
// books that changed.
class TfrmSetBookPriorities : public QDialog
{
    Q_OBJECT

public:
    // Asks the provider for the books and their phone fields and fills in
    // when they arrive (the saved orders come from the store); shows
    // `bookName` first when it is one of them.
    TfrmSetBookPriorities(QWidget *owner, TProviderSession &session, TDBConnection &store, const QString &bookName);
    ~TfrmSetBookPriorities() override;

    const QList<TPhoneBook> &Phonebooks() const { return fPhonebooks; }
    // Whether the provider's answers are still to come.
    bool Loading() const { return fLoading; }

private:
    void BooksArrived(const QList<TAddressBook> &books);
    void FieldsArrived(int index, const QList<TFieldDefinition> &fields);
    void LoadFailed(const QString &error);
    void Fill();
    TPhoneBook *SelectedBook();
    void Refresh();
    void RefreshPriorities();
    void SelectPriority(int row);
    void UbtnAddPhoneNumbersClick();
    void UbtnRemoveClick();
    void UbtnUpClick();
    void UbtnDownClick();
    void UbtnOkClick();

    TProviderSession &fSession;
    TDBConnection &fDB;
    bool fLoading = true;
    QList<TAddressBook> fBooks;
    QList<QList<TFieldDefinition>> fFields;
    int fFieldsPending = 0;
    QList<QPointer<TProviderOperation>> fOperations;
    QString fInitBookName;
    QList<TPhoneBook> fPhonebooks;

    QLabel *UlState = nullptr;
    TIconsComboBox *UcbbBooks = nullptr;
    QListWidget *UlstFields = nullptr;
    QListWidget *UlstPriority = nullptr;
    QPushButton *UbtnAddPhoneNumbers = nullptr;
    QPushButton *UbtnRemove = nullptr;
    QPushButton *UbtnUp = nullptr;
    QPushButton *UbtnDown = nullptr;
};
