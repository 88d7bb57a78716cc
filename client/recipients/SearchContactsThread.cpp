/*
 * Runs a search of the address books by email address on its own thread and hands the outcome to
 * SearchCompleted.
 */
#include "recipients/SearchContactsThread.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

TSearchContactsThread::TSearchContactsThread(TMailConnectionPtr connection, const QString &email, QObject *parent)
    : QThread(parent), fMailConnection(std::move(connection)), fEmail(email)
{
    setObjectName(u"SearchContactsThread"_s);
}

TSearchContactsThread::~TSearchContactsThread()
{
    // Blocks until run has returned, so the members it reads outlive its use of them.
    wait();
}

void TSearchContactsThread::DeleteWhenFinished()
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void TSearchContactsThread::run()
{
    QList<TAddressBookContact> contacts;
    bool found = false;
    if (fMailConnection) {
        try {
            found = fMailConnection->SearchInAddressBooksByEMail(contacts, fEmail);
        } catch (const std::exception &) {
            // The caller reports "not found"; the provider's own state tells
            // the window whether the connection broke.
            found = false;
        } catch (...) {
            found = false;
        }
    }
    // Emitted on every path, with found false when there is no connection or the search threw.
    Q_EMIT SearchCompleted(found, contacts);
}
