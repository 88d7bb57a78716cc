#include "recipients/ui/frmWaitSearch.h"

#include "recipients/SearchContactsThread.h"
#include "common/Pagora.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TfrmWaitSearch::TfrmWaitSearch(QWidget *owner, TMailConnectionPtr connection)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), fMailConnection(std::move(connection))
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
    // A search still running goes on alone and frees itself.
    if (fThread)
        disconnect(fThread, nullptr, this, nullptr);
}

void TfrmWaitSearch::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!fStarted)
        StartSearch();
}

void TfrmWaitSearch::StartSearch()
{
    fStarted = true;
    fThread = new TSearchContactsThread(fMailConnection, gContactEmail);
    fThread->DeleteWhenFinished();
    connect(fThread, &TSearchContactsThread::SearchCompleted, this, &TfrmWaitSearch::SearchContactsThreadTerminate);
    connect(fThread, &QObject::destroyed, this, [this] { fThread = nullptr; });
    fThread->start();
}

void TfrmWaitSearch::SearchContactsThreadTerminate(bool found, const QList<TAddressBookContact> &contacts)
{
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
        if (fThread) {
            disconnect(fThread, &TSearchContactsThread::SearchCompleted, this,
                       &TfrmWaitSearch::SearchContactsThreadTerminate);
            fThread->requestInterruption();
        }
        gFoundContact = false;
        gResult.clear();
        result = QDialog::Rejected;
    }
    QDialog::done(result);
}
