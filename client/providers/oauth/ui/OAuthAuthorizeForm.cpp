/*
 * Builds the sign-in window in code and drives one browser sign-in at a time through the factory's
 * TBrowserSignIn. Showing the window queues the first start. Each start cancels the previous
 * sign-in, makes a new one, fills in the consent address and may open the browser. The result
 * arrives on the listener's thread and is posted to the window's thread. There a success stores
 * the token and e-mail and accepts, and a failure shows an error and starts again without opening
 * the browser.
 */
#include "providers/oauth/ui/OAuthAuthorizeForm.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "common/ui/MessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TOAuthAuthorizeForm::TOAuthAuthorizeForm(QWidget *owner, const QString &title, TSignInFactory makeSignIn)
    : QDialog(owner), fMakeSignIn(std::move(makeSignIn))
{
    setObjectName(u"OAuthAuthorizeForm"_s);
    setWindowTitle(title);
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint);
    resize(526, 417);

    UlStatus = new QLabel(this);
    UlStatus->setObjectName(u"UlStatus"_s);
    UlStatus->setWordWrap(true);
    UlStatus->setText(Pagora::tr("Waiting for you to sign in in your browser…"));

    UbtnOpenBrowser = new QPushButton(Pagora::tr("Open the browser again"), this);
    UbtnOpenBrowser->setObjectName(u"UbtnOpenBrowser"_s);
    // Not an auto-default button, so pressing Enter in the dialog does not open the browser again.
    UbtnOpenBrowser->setAutoDefault(false);

    UlAddress = new QLabel(Pagora::tr("The sign-in address, for a browser on this computer:"), this);
    UlAddress->setObjectName(u"UlAddress"_s);
    UlAddress->setWordWrap(true);
    UedtAddress = new QLineEdit(this);
    UedtAddress->setObjectName(u"UedtAddress"_s);
    UedtAddress->setReadOnly(true);
    UlAddress->setBuddy(UedtAddress);
    UbtnCopyAddress = new QPushButton(Pagora::tr("Copy address"), this);
    UbtnCopyAddress->setObjectName(u"UbtnCopyAddress"_s);
    UbtnCopyAddress->setAutoDefault(false);

    bCancel = new QPushButton(Pagora::tr("Cancel"), this);
    bCancel->setObjectName(u"bCancel"_s);

    auto *addressRow = new QHBoxLayout;
    addressRow->addWidget(UedtAddress, 1);
    addressRow->addWidget(UbtnCopyAddress);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(UbtnOpenBrowser);
    buttons->addStretch(1);
    buttons->addWidget(bCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(UlStatus);
    layout->addStretch(1);
    layout->addWidget(UlAddress);
    layout->addLayout(addressRow);
    layout->addStretch(1);
    fExtraArea = new QVBoxLayout;
    layout->addLayout(fExtraArea);
    layout->addLayout(buttons);

    connect(UbtnOpenBrowser, &QPushButton::clicked, this, &TOAuthAuthorizeForm::OpenBrowser);
    connect(UbtnCopyAddress, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(UedtAddress->text()); });
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TOAuthAuthorizeForm::~TOAuthAuthorizeForm()
{
    // Stops the listener before the window goes, so nothing reports to it.
    if (fSignIn)
        fSignIn->Cancel();
}

void TOAuthAuthorizeForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Showing the window again after it was hidden starts no second sign-in.
    if (fStarted)
        return;
    fStarted = true;
    // After the window is on screen, so that a failure can be shown over it.
    QMetaObject::invokeMethod(
        this, [this] { StartSignIn(true); }, Qt::QueuedConnection);
}

void TOAuthAuthorizeForm::StartSignIn(bool openBrowser)
{
    // A retry replaces the old sign-in, and the old one is cancelled before the assignment below
    // destroys it.
    if (fSignIn)
        fSignIn->Cancel();
    fSignIn = fMakeSignIn();
    // The queued lambda checks self again on the window's thread, so a result that arrives after
    // the window was deleted is not delivered to it.
    QPointer<TOAuthAuthorizeForm> self(this);
    try {
        // The result comes on the listener's thread; the window takes it on
        // its own.
        fSignIn->Start({}, [self](const TSignInResult &result) {
            QMetaObject::invokeMethod(
                self.data(),
                [self, result] {
                    if (self)
                        self->SignInFinished(result);
                },
                Qt::QueuedConnection);
        });
    } catch (const Exception &e) {
        // A start that throws shows its message and closes the window as rejected, so the caller
        // sees the same outcome as Cancel.
        TMessageBox::Error(this, e.Message(), u"Authorization error"_s);
        reject();
        return;
    }
    UedtAddress->setText(fSignIn->ConsentUrl());
    // Moves the cursor to the front so that the start of a long address is visible rather than its
    // end.
    UedtAddress->setCursorPosition(0);
    // Resets the status, which a failed browser open may have replaced with the "could not open"
    // text.
    UlStatus->setText(Pagora::tr("Waiting for you to sign in in your browser…"));
    if (openBrowser)
        OpenBrowser();
}

void TOAuthAuthorizeForm::OpenBrowser()
{
    if (!fSignIn)
        return;
    // StrictMode parses the address without correcting it. When openUrl fails, the address stays
    // in the field for the user to copy.
    if (!QDesktopServices::openUrl(QUrl(fSignIn->ConsentUrl(), QUrl::StrictMode)))
        UlStatus->setText(
            Pagora::tr("Pagora could not open your browser. Please open the address below in a browser."));
}

void TOAuthAuthorizeForm::AcceptSignIn(const TSignInResult &result)
{
    // The results are stored before accept() so that the caller can read RefreshToken and
    // UserEmail once exec returns; subclasses reach this path too.
    fRefreshToken = result.RefreshToken;
    fUserEmail = result.Email;
    accept();
}

void TOAuthAuthorizeForm::SignInFinished(const TSignInResult &result)
{
    if (result.Ok) {
        AcceptSignIn(result);
        return;
    }
    TMessageBox::Error(this, result.Error, u"Authorization error"_s);
    // The window stays open for another try, with a fresh listener; the
    // user opens the browser when ready.
    if (isVisible())
        StartSignIn(false);
}
