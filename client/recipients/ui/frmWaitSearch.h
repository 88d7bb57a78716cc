#pragma once

#include "contacts/AddressBookContact.h"
#include "providers/MailConnection.h"

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class TSearchContactsThread;

// "Please wait..." while the address books are searched for an e-mail
// address on a worker thread. Closes with Accepted when the search ended,
// with Rejected when cancelled (Esc); the search then goes on alone and its
// result is dropped.
class TfrmWaitSearch : public QDialog
{
    Q_OBJECT

public:
    TfrmWaitSearch(QWidget *owner, TMailConnectionPtr connection);
    ~TfrmWaitSearch() override;

    void SetContactEmail(const QString &email) { gContactEmail = email; }
    // After Accepted: whether the person was found (even without numbers),
    // and one entry per book in which the person has numbers.
    bool FoundContact() const { return gFoundContact; }
    const QList<TAddressBookContact> &Result() const { return gResult; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void StartSearch();
    void SearchContactsThreadTerminate(bool found, const QList<TAddressBookContact> &contacts);
    void UCancelButtonClick();

    TMailConnectionPtr fMailConnection;
    QString gContactEmail;
    bool gFoundContact = false;
    QList<TAddressBookContact> gResult;
    TSearchContactsThread *fThread = nullptr; // frees itself when done
    bool fStarted = false;
    bool fCancelled = false;
    bool fCompleted = false;

    QLabel *ULabel = nullptr;
    QProgressBar *UProgressBar = nullptr;
    QPushButton *UCancelButton = nullptr;
};
