#include "recipients/RecipientAutocomplete.h"

#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"

using namespace Qt::Literals::StringLiterals;

namespace {

bool HasCharacterThatStopsSearch(const QString &text)
{
    // Entries with a number in angle brackets, wildcards and quotes are no
    // names to look up.
    for (const QChar c : text) {
        if (c == u'>' || c == u'<' || c == u'*' || c == u'?' || c == u'"')
            return true;
    }
    return false;
}

// The typed text without the blanks in front: "111; John" leaves " John" in
// the box once "111" is committed, and the name to look up is "John".
QString WithoutLeadingBlanks(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

} // namespace

TRecipientAutocomplete::TRecipientAutocomplete(THost host, TProviderSession &session, QObject *parent)
    : QObject(parent), fHost(std::move(host)), fSession(session)
{
    fSearchTimer.setObjectName(u"USearchTimer"_s);
    connect(&fSearchTimer, &QTimer::timeout, this, &TRecipientAutocomplete::USearchTimerTimer);
}

bool TRecipientAutocomplete::ShouldSearch(const QString &text, const QString &lastSearchText, bool lastFoundNothing)
{
    if (text.isEmpty() || text == u"+"_s || HasCharacterThatStopsSearch(text))
        return false;
    // A name that only extends one that found nothing cannot find anything
    // either. A different, longer name is still looked up.
    const QString previous = lastSearchText.trimmed();
    if (lastFoundNothing && !previous.isEmpty() && lastSearchText.size() < text.size() &&
        text.startsWith(previous, Qt::CaseInsensitive))
        return false;
    return true;
}

void TRecipientAutocomplete::BoxChanged()
{
    // What the user typed since makes the running search's answer stale. It
    // found nothing only in the sense that nobody heard its answer, so the
    // next text is searched whatever it extends.
    if (fSearch) {
        DropSearch();
        fLastSearchText.clear();
    }
    Q_EMIT HidePhoneList();
    fSearchTimer.start(fTimerInterval);
}

void TRecipientAutocomplete::USearchTimerTimer()
{
    const QStringList books = TApplicationSettings::GetAddressBooks();
    // The groups are local: they need no provider.
    if (!fHost.BoxFocused() || (!books.isEmpty() && !fHost.ProviderAvailable()))
        return;
    fSearchTimer.stop();
    Q_EMIT HidePhoneList();
    fContactListIdx = 0;

    const QString boxText = WithoutLeadingBlanks(fHost.BoxText());
    const bool search = ShouldSearch(boxText.trimmed(), fLastSearchText, fContactList.isEmpty());
    fContactList.clear();
    Q_EMIT ClearPhoneList();
    fLastSearchText = boxText;
    if (!search)
        return;

    if (fHost.Groups) {
        for (const QString &name : fHost.Groups().NamesStartingWith(boxText.trimmed())) {
            TContact group;
            group.DisplayName = name;
            fContactList.append(group);
        }
        if (!fContactList.isEmpty())
            ShowContactAt(0);
    }
    if (books.isEmpty() || !fSession.CheckMailConnection(false, false))
        return;

    DropSearch();
    TProviderOperation *operation = fSession.SearchInAddressBooks(fLastSearchText, books);
    fSearch = operation;
    Q_EMIT SearchBusy(true);
    connect(operation, &TProviderOperation::Succeeded, this,
            [this, operation] { SearchDone(operation->Result<QList<TContact>>()); });
    connect(operation, &TProviderOperation::Failed, this, [this](const QString &error) {
        fSearch = nullptr;
        Q_EMIT SearchBusy(false);
        Q_EMIT SearchFailed(error);
    });
}

void TRecipientAutocomplete::SearchDone(const QList<TContact> &contacts)
{
    fSearch = nullptr;
    Q_EMIT SearchBusy(false);
    // The groups offered meanwhile stay first; the box shows the first
    // contact only when no group is shown already.
    const bool showFirst = fContactList.isEmpty();
    fContactList.append(contacts);
    if (showFirst && !fContactList.isEmpty())
        ShowContactAt(0);
}

void TRecipientAutocomplete::DropSearch()
{
    if (!fSearch)
        return;
    fSearch->Cancel();
    disconnect(fSearch, nullptr, this, nullptr);
    fSearch = nullptr;
    Q_EMIT SearchBusy(false);
}

void TRecipientAutocomplete::ShowContactAt(int index)
{
    const TContact &contact = fContactList.at(index);
    if (contact.DisplayName.isEmpty())
        return;
    Q_EMIT ShowContact(contact.DisplayName, contact.GetPhoneNumbers(), int(fLastSearchText.size()));
}

void TRecipientAutocomplete::ArrowDown()
{
    if (fContactList.size() < 2)
        return;
    fContactListIdx = (fContactListIdx + 1) % int(fContactList.size());
    ShowContactAt(fContactListIdx);
}

void TRecipientAutocomplete::ArrowUp()
{
    if (fContactList.size() < 2)
        return;
    fContactListIdx = (fContactListIdx - 1 + int(fContactList.size())) % int(fContactList.size());
    ShowContactAt(fContactListIdx);
}
