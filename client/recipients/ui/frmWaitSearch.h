#pragma once

#include "contacts/AddressBookContact.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class TProviderOperation;
class TProviderSession;

// "Please wait..." while the provider session searches the address books for
// an e-mail address. Closes with Accepted when the search ended, with Rejected
// when cancelled (Esc); the search is then cancelled and its result dropped.
class TfrmWaitSearch : public QDialog
{
    Q_OBJECT

public:
    TfrmWaitSearch(QWidget *owner, TProviderSession &session);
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
    void SearchCompleted(bool found, const QList<TAddressBookContact> &contacts);
    void UCancelButtonClick();

    TProviderSession &fSession;
    QString gContactEmail;
    bool gFoundContact = false;
    QList<TAddressBookContact> gResult;
    QPointer<TProviderOperation> fSearch;
    bool fStarted = false;
    bool fCancelled = false;
    bool fCompleted = false;

    QLabel *ULabel = nullptr;
    QProgressBar *UProgressBar = nullptr;
    QPushButton *UCancelButton = nullptr;
};
