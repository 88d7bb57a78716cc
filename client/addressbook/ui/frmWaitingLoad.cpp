/*
 * Runs one contact load from the provider session behind a modal dialog and turns its outcome into
 * the dialog's result. The load starts on the first show, not in the constructor, so a dialog that
 * is built but never shown asks the provider for nothing. Progress signals replace the marquee
 * with a counted bar. Succeeded and Failed both go through Completed, which stores the outcome and
 * accepts. Any other close goes through done, which cancels the load and cuts its signals.
 * fCompleted and fCancelled each lock out the other path.
 */
#include "addressbook/ui/frmWaitingLoad.h"

#include "addressbook/ui/IconsComboBox.h"
#include "common/Pagora.h"
#include "session/ProviderSession.h"

#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

// Customize and title hints ask for a title bar without system buttons on platforms that honour
// them, so the Cancel button and Esc are the ways to close.
TfrmWaitingLoad::TfrmWaitingLoad(QWidget *owner, TProviderSession &session, const QString &bookName)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), fSession(session), fBookName(bookName)
{
    setObjectName(u"frmWaitingLoad"_s);
    setWindowTitle(Pagora::tr("Please wait..."));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    // Named from the start, and as large as it will get: the window does not
    // grow under the pointer when the first count arrives.
    UlBook = new QLabel(Pagora::tr("Loading contacts from \"%1\"...").arg(TIconsComboBox::BookCaption(bookName)), this);
    UlBook->setObjectName(u"UlBook"_s);
    UlBook->setWordWrap(true);
    layout->addWidget(UlBook);
    ULabel = new QLabel(this);
    ULabel->setObjectName(u"ULabel"_s);
    // The label stays hidden until the first count but keeps its space, so the layout does not
    // move when ShowProgress shows it.
    QSizePolicy keep = ULabel->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    ULabel->setSizePolicy(keep);
    ULabel->setVisible(false);
    layout->addWidget(ULabel);
    UProgressBar = new QProgressBar(this);
    UProgressBar->setObjectName(u"UProgressBar"_s);
    UProgressBar->setRange(0, 0); // marquee until the provider reports
    UProgressBar->setTextVisible(false);
    UProgressBar->setMinimumWidth(260);
    layout->addWidget(UProgressBar);
    UCancelButton = new QPushButton(Pagora::tr("Cancel"), this);
    UCancelButton->setObjectName(u"UCancelButton"_s);
    layout->addWidget(UCancelButton, 0, Qt::AlignRight);
    connect(UCancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmWaitingLoad::~TfrmWaitingLoad()
{
    // Nobody waits for a load whose window is gone without a result.
    if (fLoad && !fCompleted)
        fLoad->Cancel();
}

// fLoad is a QPointer, so an operation already deleted elsewhere reads as null here and in the
// destructor.
TProviderOperation *TfrmWaitingLoad::Operation() const
{
    return fLoad;
}

void TfrmWaitingLoad::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // fStarted keeps a second show, after a hide, from starting another load.
    if (!fStarted)
        StartLoad();
}

void TfrmWaitingLoad::StartLoad()
{
    fStarted = true;
    TProviderOperation *load = fSession.GetContactsFromAddressBook(fBookName);
    fLoad = load;
    connect(load, &TProviderOperation::Progress, this, &TfrmWaitingLoad::ShowProgress);
    // The result is read from `load`, the sender itself, which exists while it emits; fLoad is not
    // used here.
    connect(load, &TProviderOperation::Succeeded, this,
            [this, load] { Completed(load->Result<QList<TContact>>(), false); });
    // The session's state tells the caller whether the connection broke.
    connect(load, &TProviderOperation::Failed, this, [this](const QString &error) { Completed({}, true, error); });
}

void TfrmWaitingLoad::ShowProgress(qint64 done, qint64 total)
{
    // A total of zero or less means the size is unknown: the bar stays a marquee and only the
    // count read so far is shown.
    const QLocale locale;
    if (total > 0) {
        // The bar counts in int; books are far below its limit, totals are not
        // trusted to be.
        const int maximum = int(std::min<qint64>(total, std::numeric_limits<int>::max()));
        // With done 1,200 and total 5,000 the range is 0 to 5,000 and the value 1,200; a done
        // above the total is clamped, so the bar never overflows its range.
        UProgressBar->setRange(0, maximum);
        UProgressBar->setValue(int(std::min<qint64>(done, maximum)));
        ULabel->setText(Pagora::tr("%1 of %2").arg(locale.toString(done), locale.toString(total)));
    } else {
        ULabel->setText(Pagora::tr("%1 read").arg(locale.toString(done)));
    }
    ULabel->setVisible(true);
}

void TfrmWaitingLoad::Completed(const QList<TContact> &contacts, bool failed, const QString &error)
{
    // Once the user has cancelled, the rejection stands and a late outcome is dropped. accept()
    // passes through done() unchanged because the code is Accepted.
    if (fCancelled)
        return;
    fCompleted = true;
    fContacts = contacts;
    fFailed = failed;
    fError = error;
    accept();
}

void TfrmWaitingLoad::done(int result)
{
    // Any close that is not the load's own acceptance counts as a cancel; the flags let a repeated
    // reject, or one after completion, pass straight through.
    if (result != QDialog::Accepted && !fCompleted && !fCancelled) {
        fCancelled = true;
        UCancelButton->setEnabled(false);
        if (fLoad) {
            // Cutting the operation's signals before Cancel keeps anything it still sends from
            // reaching Completed; fLoad is kept so Operation() still names the stopping load.
            disconnect(fLoad, nullptr, this, nullptr);
            fLoad->Cancel();
        }
        fContacts.clear();
        // Any other non-accepted code given to done() is reported as Rejected.
        result = QDialog::Rejected;
    }
    QDialog::done(result);
}
