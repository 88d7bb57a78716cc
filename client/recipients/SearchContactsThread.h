#pragma once

#include "contacts/AddressBookContact.h"
#include "providers/MailConnection.h"

#include <QList>
#include <QString>
#include <QThread>

// One search of the provider's address books by e-mail address, off the
// user-interface thread. The result arrives by a queued SearchCompleted on the
// receiver's thread; an error in the provider reads as "not found". A thread
// that is started with DeleteWhenFinished() frees itself afterwards, so its
// starter may go away while the provider still works.
class TSearchContactsThread : public QThread
{
    Q_OBJECT

public:
    TSearchContactsThread(TMailConnectionPtr connection, const QString &email, QObject *parent = nullptr);
    // Waits for a running search: a thread object never outlives its run.
    ~TSearchContactsThread() override;

    void DeleteWhenFinished();

Q_SIGNALS:
    // `found`: the person exists, even without numbers; `contacts`: one entry
    // per book in which the person has numbers.
    void SearchCompleted(bool found, const QList<TAddressBookContact> &contacts);

protected:
    void run() override;

private:
    TMailConnectionPtr fMailConnection;
    QString fEmail;
};
