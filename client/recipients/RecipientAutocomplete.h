#pragma once

#include "contacts/Contact.h"
#include "recipients/RecipientGroups.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class TProviderOperation;
class TProviderSession;

// Autocomplete of the composition window's recipient box: after a pause in
// typing it offers the local groups whose name begins with the typed text,
// then the contacts of the address books chosen in the settings; the arrow
// keys step through them. A group comes without numbers: its name is the
// entry, which sending expands. It decides; the box shows: what to show goes out as signals, what
// it needs from the window comes in through THost.
class TRecipientAutocomplete : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultDelay = 1500;

    struct THost
    {
        // The provider state is "available".
        std::function<bool()> ProviderAvailable;
        std::function<bool()> BoxFocused;
        std::function<QString()> BoxText;
        // The local groups; none when not set.
        std::function<TRecipientGroups()> Groups;
    };

    // Searches run on `session`; the object must outlive this one.
    TRecipientAutocomplete(THost host, TProviderSession &session, QObject *parent = nullptr);

    // The pause after the last change before a search (fTimerInterval).
    void SetTimerInterval(int milliseconds) { fTimerInterval = milliseconds; }
    int TimerInterval() const { return fTimerInterval; }
    bool SearchPending() const { return fSearchTimer.isActive(); }
    // A search was handed to the provider and has not answered yet.
    bool SearchRunning() const { return fSearch != nullptr; }

    // The box's text changed (not by SetText): the suggestion goes, the pause
    // starts again, and a search still running is dropped.
    void BoxChanged();
    // The pause ran out. Waits (the timer keeps running) until the box has
    // the focus and, when books are to be searched, the provider is
    // available; then shows the first group found and starts the books'
    // search, whose contacts follow the groups when they arrive.
    void USearchTimerTimer();
    // Step through the contacts found, wrapping at either end.
    void ArrowDown();
    void ArrowUp();

    const QList<TContact> &ContactList() const { return fContactList; }
    int ContactListIdx() const { return fContactListIdx; }
    const QString &LastSearchText() const { return fLastSearchText; }

    // Whether `text` (trimmed box text) is worth a search after the previous
    // search for `lastSearchText` that found nothing (`lastFoundNothing`).
    static bool ShouldSearch(const QString &text, const QString &lastSearchText, bool lastFoundNothing);

Q_SIGNALS:
    void HidePhoneList();
    // Forget the numbers of the contact shown before.
    void ClearPhoneList();
    // Show `displayName` in the box with its numbers; the first `typedLength`
    // characters are what the user typed, the rest is the suggestion.
    void ShowContact(const QString &displayName, const TPhoneNumbers &phones, int typedLength);
    // The search raised an error: the provider is not available.
    void SearchFailed(const QString &message);
    // A search started (true) or has ended or was dropped (false).
    void SearchBusy(bool running);

private:
    void ShowContactAt(int index);
    void SearchDone(const QList<TContact> &contacts);
    void DropSearch();

    THost fHost;
    TProviderSession &fSession;
    QPointer<TProviderOperation> fSearch;
    QTimer fSearchTimer; // USearchTimer
    int fTimerInterval = DefaultDelay;
    QString fLastSearchText;
    QList<TContact> fContactList;
    int fContactListIdx = 0;
};
