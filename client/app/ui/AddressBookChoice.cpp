/*
 * Shows a checkable list of the provider's address books, with a label over the list for status
 * text. Load asks the session for the books, and Fill builds the items once the operation
 * succeeds. CheckStored then ticks the names held in the settings, and CheckedNames reads the
 * ticks back. fFilling counts changes made by code, so itemChanged reaches CheckChanged only for
 * the user's own checks. fRequest holds the one pending operation, which a newer Load or Clear
 * disconnects and cancels.
 */
#include "app/ui/AddressBookChoice.h"

#include "common/Pagora.h"
#include "session/ProviderOperation.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"

#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::Literals::StringLiterals;

TAddressBookChoice::TAddressBookChoice(TProviderSession &session, QWidget *parent)
    : QListWidget(parent), fSession(session), fInfo(new QLabel(viewport()))
{
    setObjectName(u"lvAddressBooks"_s);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));

    fInfo->setObjectName(u"UtxtAddressBooksInfo"_s);
    fInfo->setAlignment(Qt::AlignCenter);
    fInfo->setWordWrap(true);
    // Clicks pass through the label to the list beneath it.
    fInfo->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont infoFont = fInfo->font();
    infoFont.setItalic(true);
    fInfo->setFont(infoFont);
    QPalette infoPalette = fInfo->palette();
    infoPalette.setColor(QPalette::WindowText, Qt::gray);
    fInfo->setPalette(infoPalette);
    fInfo->hide();
    // The viewport's layout keeps the label centred at the top of the visible area.
    auto *overList = new QVBoxLayout(viewport());
    overList->addWidget(fInfo, 0, Qt::AlignHCenter | Qt::AlignTop);

    connect(this, &QListWidget::itemChanged, this, [this] {
        // fFilling is a counter, not a flag, so changes made by code while it is above zero stay
        // silent.
        if (fFilling == 0)
            Q_EMIT CheckChanged();
    });
}

void TAddressBookChoice::ShowStatus(TStatus status)
{
    fStatus = status;
    switch (status) {
    // None hides the label and returns early; every other status sets its text and reaches show()
    // below.
    case TStatus::None:
        fInfo->hide();
        return;
    case TStatus::ApplyChanges:
        fInfo->setText(Pagora::tr("Please apply changes to load address books"));
        break;
    case TStatus::Connecting:
        fInfo->setText(Pagora::tr("Connecting to provider..."));
        break;
    case TStatus::LoadingBooks:
        fInfo->setText(Pagora::tr("Loading address books..."));
        break;
    case TStatus::ConnectFailed:
        fInfo->setText(Pagora::tr("Could not connect to the provider, so its address books cannot be listed."));
        break;
    }
    fInfo->show();
}

void TAddressBookChoice::Load()
{
    ShowStatus(TStatus::None);
    // When the provider is not available, nothing is requested and the list keeps its items.
    if (fSession.State() != TProviderState::Available)
        return;
    if (fRequest) {
        // Disconnecting before Cancel stops a late signal from the old operation from filling the
        // list with stale books.
        disconnect(fRequest, nullptr, this, nullptr);
        fRequest->Cancel();
    }
    TProviderOperation *operation = fSession.GetAddressBookList();
    fRequest = operation;
    ShowStatus(TStatus::LoadingBooks);
    connect(operation, &TProviderOperation::Succeeded, this,
            [this, operation] { Fill(operation->Result<QList<TAddressBook>>()); });
    // On an error the list stays as it is; the stored choice is kept on saving.
    connect(operation, &TProviderOperation::Failed, this, [this] { ShowStatus(TStatus::None); });
}

void TAddressBookChoice::Clear()
{
    if (fRequest) {
        disconnect(fRequest, nullptr, this, nullptr);
        // fRequest is set to null before Cancel runs, so no stale pointer is left behind.
        std::exchange(fRequest, nullptr)->Cancel();
    }
    ++fFilling;
    clear();
    --fFilling;
    // After Clear the list no longer counts as showing the provider's books.
    fFilled = false;
}

void TAddressBookChoice::Fill(const QList<TAddressBook> &books)
{
    ShowStatus(TStatus::None);
    ++fFilling;
    clear();
    for (const TAddressBook &book : books) {
        // Books of type 0 are left out; type 1 gets a folder icon, type 2 a network-drive icon,
        // and any other type no icon.
        if (book.BookType == 0)
            continue;
        auto *item = new QListWidgetItem(book.Name);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Every new item starts unchecked; CheckStored must follow to restore the saved choice.
        item->setCheckState(Qt::Unchecked);
        if (book.BookType == 1)
            item->setIcon(style()->standardIcon(QStyle::SP_DirIcon));
        else if (book.BookType == 2)
            item->setIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
        addItem(item);
    }
    --fFilling;
    fFilled = true;
    // Arrived comes after fFilling is back to zero and fFilled is true, so a handler can call
    // CheckStored at once.
    Q_EMIT Arrived();
}

void TAddressBookChoice::CheckStored()
{
    ++fFilling;
    // Every box is cleared first; a stored name missing from the list is ignored, and where two
    // rows share a name only the first is checked.
    for (int row = 0; row < count(); ++row)
        item(row)->setCheckState(Qt::Unchecked);
    for (const QString &name : TApplicationSettings::GetAddressBooks()) {
        for (int row = 0; row < count(); ++row) {
            if (item(row)->text() == name) {
                item(row)->setCheckState(Qt::Checked);
                break;
            }
        }
    }
    --fFilling;
}

QStringList TAddressBookChoice::CheckedNames() const
{
    QStringList names;
    // The names come back in row order.
    for (int row = 0; row < count(); ++row) {
        if (item(row)->checkState() == Qt::Checked)
            names.append(item(row)->text());
    }
    return names;
}
