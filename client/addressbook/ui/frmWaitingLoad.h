#pragma once

#include "contacts/Contact.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class TProviderOperation;
class TProviderSession;

// "Please wait..." while the provider session reads the contacts of one
// address book. A marquee until the provider reports how far it got, then
// "1,200 of 5,000". Accepted when the load ended (with an empty list when it
// failed); Rejected when the user cancelled (Cancel, Esc): the load is asked
// to stop and Operation() still names it, so that the caller can take what
// was read once it has stopped.
class TfrmWaitingLoad : public QDialog
{
    Q_OBJECT

public:
    TfrmWaitingLoad(QWidget *owner, TProviderSession &session, const QString &bookName);
    ~TfrmWaitingLoad() override;

    const QList<TContact> &Contacts() const { return fContacts; }
    bool LoadFailed() const { return fFailed; }
    // The provider's reason after a failed load.
    const QString &Error() const { return fError; }
    // The load, while the session has not finished with it.
    TProviderOperation *Operation() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void StartLoad();
    void ShowProgress(qint64 done, qint64 total);
    void Completed(const QList<TContact> &contacts, bool failed, const QString &error = {});

    TProviderSession &fSession;
    QString fBookName;
    QList<TContact> fContacts;
    QPointer<TProviderOperation> fLoad;
    bool fStarted = false;
    bool fCompleted = false;
    bool fCancelled = false;
    bool fFailed = false;
    QString fError;

    QLabel *UlBook = nullptr;
    QLabel *ULabel = nullptr;
    QProgressBar *UProgressBar = nullptr;
    QPushButton *UCancelButton = nullptr;
};
