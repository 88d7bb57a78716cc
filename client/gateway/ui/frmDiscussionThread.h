#pragma once

#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;
class QToolButton;
class TDBConnection;
class TPhonesBox;
class TProviderSession;
class TRecipientAutocomplete;

// The discussion thread request: the messages exchanged with some numbers in
// a period. The numbers are typed as in the composition window, with the
// same autocomplete from the address books.
class TfrmDiscussionThread : public QDialog
{
    Q_OBJECT

public:
    TfrmDiscussionThread(QWidget *owner, TDBConnection *database, TProviderSession &session);
    ~TfrmDiscussionThread() override;

    void UbtnSendRequestClick();
    // The address book window, started from the box's entries.
    void UbtnAddressBookClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    void Translate();

    TDBConnection *fDatabase;
    TProviderSession &fSession;
    TRecipientAutocomplete *fAutocomplete = nullptr;

    QLabel *UlPhones = nullptr;
    TPhonesBox *UphbPhones = nullptr;
    QToolButton *UbtnAddressBook = nullptr;
    QLabel *UlFrom = nullptr;
    QDateEdit *UdtpFrom = nullptr;
    QLabel *UlTo = nullptr;
    QDateEdit *UdtpTo = nullptr;
    QPushButton *UbtnSendRequest = nullptr;
};
