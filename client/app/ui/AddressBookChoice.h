#pragma once

#include "providers/AddressBooks.h"

#include <QListWidget>
#include <QPointer>
#include <QStringList>

class QLabel;
class TProviderOperation;
class TProviderSession;

// The connected provider's address books, each with a check box: the books
// that the recipient box's autocomplete searches. A line over the list says
// why it is empty while the books cannot be listed.
class TAddressBookChoice : public QListWidget
{
    Q_OBJECT

public:
    enum class TStatus { None, ApplyChanges, Connecting, LoadingBooks, ConnectFailed };

    explicit TAddressBookChoice(TProviderSession &session, QWidget *parent = nullptr);

    TStatus Status() const { return fStatus; }
    // Shows the line for `status` in the current language.
    void ShowStatus(TStatus status);

    // Asks the session for the books when the provider is available (the
    // line says "loading" meanwhile); Arrived follows with the list filled.
    // A request still running is dropped.
    void Load();
    // Drops a request still running and empties the list.
    void Clear();
    // Checks the first book named by each stored book name.
    void CheckStored();
    // The list shows the provider's books.
    bool Filled() const { return fFilled; }
    // The checked books' names.
    QStringList CheckedNames() const;

Q_SIGNALS:
    void Arrived();
    // The user checked or cleared a book.
    void CheckChanged();

private:
    void Fill(const QList<TAddressBook> &books);

    TProviderSession &fSession;
    QPointer<TProviderOperation> fRequest;
    QLabel *fInfo;
    TStatus fStatus = TStatus::None;
    bool fFilled = false;
    int fFilling = 0; // the list is being filled, not checked by the user
};
