/*
 * Shows a modal marquee while the provider session searches the address books for one e-mail
 * address. The search starts on the first show, and its Succeeded or Failed signal ends the dialog
 * through SearchCompleted. done() turns any other close into a cancel that disconnects and cancels
 * the search. fStarted, fCompleted and fCancelled keep each of these paths from running twice.
 */
#include "recipients/ui/frmWaitSearch.h"

#include "common/Pagora.h"
#include "session/ProviderSession.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TfrmWaitSearch::TfrmWaitSearch(QWidget *owner, TProviderSession &session)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), fSession(session)
{
    setObjectName(u"frmWaitSearch"_s);
    setWindowTitle(Pagora::tr("Please wait..."));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    UProgressBar = new QProgressBar(this);
    UProgressBar->setObjectName(u"UProgressBar"_s);
    UProgressBar->setRange(0, 0); // marquee
    UProgressBar->setTextVisible(false);
    UProgressBar->setMinimumWidth(260);
    layout->addWidget(UProgressBar);
    UCancelButton = new QPushButton(Pagora::tr("Cancel"), this);
    UCancelButton->setObjectName(u"UCancelButton"_s);
    UCancelButton->setVisible(false);
    layout->addWidget(UCancelButton, 0, Qt::AlignRight);
    connect(UCancelButton, &QPushButton::clicked, this, &TfrmWaitSearch::UCancelButtonClick);
}

TfrmWaitSearch::~TfrmWaitSearch()
{
    // A search still running is of no use to anyone now.
    if (fSearch)
        fSearch->Cancel();
}

void TfrmWaitSearch::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Guarded by fStarted so that a second show event, for example after the window is hidden and
    // shown again, never launches a second search.
    if (!fStarted)
        StartSearch();
}

void TfrmWaitSearch::StartSearch()
{
    fStarted = true;
    TProviderOperation *search = fSession.SearchInAddressBooksByEMail(gContactEmail);
    // fSearch is a QPointer, so the destructor and done() see null once the operation object is
    // gone instead of touching a deleted one.
    fSearch = search;
    connect(search, &TProviderOperation::Succeeded, this, [this, search] {
        const auto result = search->Result<TEMailSearchResult>();
        SearchCompleted(result.Found, result.Contacts);
    });
    // An error of the provider reads as "not found"; the session's state tells
    // the window whether the connection broke.
    connect(search, &TProviderOperation::Failed, this, [this] { SearchCompleted(false, {}); });
}

void TfrmWaitSearch::SearchCompleted(bool found, const QList<TAddressBookContact> &contacts)
{
    // A result that still arrives after the user cancelled is dropped, so the cleared gResult and
    // gFoundContact set by done() stay as they are.
    if (fCancelled)
        return;
    fCompleted = true;
    gResult = contacts;
    gFoundContact = found;
    accept();
}

void TfrmWaitSearch::UCancelButtonClick()
{
    reject();
}

void TfrmWaitSearch::done(int result)
{
    // Closed without a result (Cancel, Esc): stop listening to the search.
    if (result != QDialog::Accepted && !fCompleted && !fCancelled) {
        fCancelled = true;
        UCancelButton->setEnabled(false);
        if (fSearch) {
            disconnect(fSearch, nullptr, this, nullptr);
            fSearch->Cancel();
        }
        gFoundContact = false;
        gResult.clear();
        result = QDialog::Rejected;
    }
    QDialog::done(result);
}
