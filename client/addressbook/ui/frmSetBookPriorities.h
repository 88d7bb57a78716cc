#pragma once

#include "contacts/PhoneBook.h"

#include <QDialog>
#include <QList>
#include <QString>

class QListWidget;
class QPushButton;
class TDBConnection;
class TIconsComboBox;
class TProviderSession;

// Per address book, the order in which phone fields are tried when a contact
// becomes one number. Edits stay in the window until OK, which saves the
// books that changed.
class TfrmSetBookPriorities : public QDialog
{
    Q_OBJECT

public:
    // Reads the books and their phone fields from the provider (waiting for
    // the answers) and the saved orders from the store; shows `bookName`
    // first when it is one of them.
    TfrmSetBookPriorities(QWidget *owner, TProviderSession &session, TDBConnection &store, const QString &bookName);

    const QList<TPhoneBook> &Phonebooks() const { return fPhonebooks; }

private:
    TPhoneBook *SelectedBook();
    void Refresh();
    void RefreshPriorities();
    void SelectPriority(int row);
    void UbtnAddPhoneNumbersClick();
    void UbtnRemoveClick();
    void UbtnUpClick();
    void UbtnDownClick();
    void UbtnOkClick();

    TDBConnection &fDB;
    QString fInitBookName;
    QList<TPhoneBook> fPhonebooks;

    TIconsComboBox *UcbbBooks = nullptr;
    QListWidget *UlstFields = nullptr;
    QListWidget *UlstPriority = nullptr;
    QPushButton *UbtnAddPhoneNumbers = nullptr;
    QPushButton *UbtnRemove = nullptr;
    QPushButton *UbtnUp = nullptr;
    QPushButton *UbtnDown = nullptr;
};
