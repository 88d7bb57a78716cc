/*
 * Adds a device-code path to the browser sign-in window for Microsoft 365. The base form gets a
 * factory for TMicrosoftSignIn and runs the browser flow. A button here starts a
 * TMicrosoftDeviceCodeTask whose reports arrive on the task's thread and are queued onto the
 * window's thread. The first report shows the address and code with a once-a-second countdown; the
 * second either accepts the sign-in or shows the error and offers the button again. Closing or
 * destroying the window drops the task and stops the timer, so no report reaches a closed window.
 */
#include "providers/microsoft/ui/MicrosoftSignInForm.h"

#include "common/Pagora.h"
#include "common/ui/MessageBox.h"
#include "providers/microsoft/MicrosoftDeviceCodeTask.h"
#include "providers/microsoft/MicrosoftOAuth.h"
#include "providers/microsoft/MicrosoftSignIn.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Makes a button that puts source's current text on the clipboard. Auto-default is off, so
// pressing Enter in the window does not copy. The connection's context is owner, so the connection
// ends with the window.
QPushButton *CopyButton(QWidget *owner, const QString &text, const QString &name, QLineEdit *source)
{
    auto *button = new QPushButton(text, owner);
    button->setObjectName(name);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, owner,
                     [source] { QApplication::clipboard()->setText(source->text()); });
    return button;
}

} // namespace

// The base form calls the factory to make each browser sign-in. Proxy and endpoints are captured
// by value, so the factory holds no reference to this window's members.
TMicrosoftSignInForm::TMicrosoftSignInForm(QWidget *owner, const THttpProxy &proxy,
                                           const TMicrosoftEndpoints &endpoints)
    : TOAuthAuthorizeForm(owner, Pagora::tr("Sign in to Microsoft 365"),
                          [proxy, endpoints] { return std::make_unique<TMicrosoftSignIn>(endpoints, proxy); }),
      fProxy(proxy), fEndpoints(endpoints)
{
    UbtnDeviceCode = new QPushButton(Pagora::tr("Sign in with a code on another device"), this);
    UbtnDeviceCode->setObjectName(u"UbtnDeviceCode"_s);
    UbtnDeviceCode->setAutoDefault(false);

    UlDeviceCode = new QLabel(this);
    UlDeviceCode->setObjectName(u"UlDeviceCode"_s);
    UlDeviceCode->setWordWrap(true);
    UedtVerificationUri = new QLineEdit(this);
    UedtVerificationUri->setObjectName(u"UedtVerificationUri"_s);
    UedtVerificationUri->setReadOnly(true);
    UbtnCopyVerificationUri =
        CopyButton(this, Pagora::tr("Copy address"), u"UbtnCopyVerificationUri"_s, UedtVerificationUri);
    UedtUserCode = new QLineEdit(this);
    UedtUserCode->setObjectName(u"UedtUserCode"_s);
    UedtUserCode->setReadOnly(true);
    QFont codeFont = UedtUserCode->font();
    codeFont.setBold(true);
    codeFont.setPointSizeF(codeFont.pointSizeF() * 1.5);
    UedtUserCode->setFont(codeFont);
    UbtnCopyUserCode = CopyButton(this, Pagora::tr("Copy code"), u"UbtnCopyUserCode"_s, UedtUserCode);
    UlTimeLeft = new QLabel(this);
    UlTimeLeft->setObjectName(u"UlTimeLeft"_s);

    auto *grid = new QGridLayout;
    grid->addWidget(UedtVerificationUri, 0, 0);
    grid->addWidget(UbtnCopyVerificationUri, 0, 1);
    grid->addWidget(UedtUserCode, 1, 0);
    grid->addWidget(UbtnCopyUserCode, 1, 1);
    ExtraArea()->addWidget(UbtnDeviceCode, 0, Qt::AlignLeft);
    ExtraArea()->addWidget(UlDeviceCode);
    ExtraArea()->addLayout(grid);
    ExtraArea()->addWidget(UlTimeLeft);
    // Only the start button shows at first; the label and the code widgets stay hidden until
    // StartDeviceCode and ShowDeviceCode need them.
    for (QWidget *widget : {static_cast<QWidget *>(UlDeviceCode), static_cast<QWidget *>(UedtVerificationUri),
                            static_cast<QWidget *>(UbtnCopyVerificationUri), static_cast<QWidget *>(UedtUserCode),
                            static_cast<QWidget *>(UbtnCopyUserCode), static_cast<QWidget *>(UlTimeLeft)})
        widget->setVisible(false);

    // Ticks each second once ShowDeviceCode starts it; done and DeviceCodeFinished stop it.
    fTimeLeftTimer = new QTimer(this);
    fTimeLeftTimer->setInterval(1000);
    connect(fTimeLeftTimer, &QTimer::timeout, this, &TMicrosoftSignInForm::ShowTimeLeft);
    connect(UbtnDeviceCode, &QPushButton::clicked, this, &TMicrosoftSignInForm::StartDeviceCode);
}

TMicrosoftSignInForm::~TMicrosoftSignInForm()
{
    // Stops the polls before the window goes, so nothing reports to it.
    fDeviceCode.reset();
}

void TMicrosoftSignInForm::done(int result)
{
    // The timer and the task go before the base class closes the window, so no poll finishes into
    // a window that has already given its result.
    fTimeLeftTimer->stop();
    fDeviceCode.reset();
    TOAuthAuthorizeForm::done(result);
}

void TMicrosoftSignInForm::StartDeviceCode()
{
    // Disabled so a second click cannot start a second task while one runs; DeviceCodeFinished
    // enables it again after a failure.
    UbtnDeviceCode->setEnabled(false);
    UlDeviceCode->setText(Pagora::tr("Asking Microsoft 365 for a sign-in code…"));
    UlDeviceCode->setVisible(true);
    fDeviceCode = std::make_unique<TMicrosoftDeviceCodeTask>(fEndpoints, fProxy);
    // Both reports come on the task's thread; the window takes them on its own.
    const QPointer<TMicrosoftSignInForm> self(this);
    fDeviceCode->Start(
        [self](const TDeviceCode &code) {
            QMetaObject::invokeMethod(
                self.data(),
                [self, code] {
                    // The QPointer turns null once the window is destroyed, so a report queued
                    // before that is dropped instead of touching freed widgets.
                    if (self)
                        self->ShowDeviceCode(code);
                },
                Qt::QueuedConnection);
        },
        [self](const TSignInResult &result) {
            QMetaObject::invokeMethod(
                self.data(),
                [self, result] {
                    if (self)
                        self->DeviceCodeFinished(result);
                },
                Qt::QueuedConnection);
        });
}

void TMicrosoftSignInForm::ShowDeviceCode(const TDeviceCode &code)
{
    UlDeviceCode->setText(Pagora::tr("On another device, open this address and enter the code:"));
    UedtVerificationUri->setText(code.VerificationUri);
    // Cursor at 0 keeps the start of a long address in view.
    UedtVerificationUri->setCursorPosition(0);
    UedtUserCode->setText(code.UserCode);
    for (QWidget *widget : {static_cast<QWidget *>(UedtVerificationUri),
                            static_cast<QWidget *>(UbtnCopyVerificationUri), static_cast<QWidget *>(UedtUserCode),
                            static_cast<QWidget *>(UbtnCopyUserCode), static_cast<QWidget *>(UlTimeLeft)})
        widget->setVisible(true);
    // ExpiresIn counts seconds from now; for 900 the countdown begins at 15:00.
    fCodeExpires = QDateTime::currentDateTimeUtc().addSecs(code.ExpiresIn);
    // Filled at once so the label is not blank until the first tick a second later.
    ShowTimeLeft();
    fTimeLeftTimer->start();
}

void TMicrosoftSignInForm::ShowTimeLeft()
{
    // Clamped at zero, so after expiry the label rests at 0:00. With 125 seconds left it shows
    // 2:05, the seconds padded to two digits.
    const qint64 left = std::max<qint64>(0, QDateTime::currentDateTimeUtc().secsTo(fCodeExpires));
    UlTimeLeft->setText(Pagora::tr("Time left: %1:%2")
                            .arg(QString::number(left / 60), QString::number(left % 60).rightJustified(2, u'0')));
}

void TMicrosoftSignInForm::DeviceCodeFinished(const TSignInResult &result)
{
    fTimeLeftTimer->stop();
    // On success the result goes to AcceptSignIn and the device code widgets are left as they are.
    if (result.Ok) {
        AcceptSignIn(result);
        return;
    }
    TMessageBox::Error(this, result.Error, u"Authorization error"_s);
    // Another code on request; the browser sign-in is still waiting.
    fDeviceCode.reset();
    // The widgets return to the state the constructor left them in, so the next click starts over
    // with a fresh task.
    for (QWidget *widget : {static_cast<QWidget *>(UlDeviceCode), static_cast<QWidget *>(UedtVerificationUri),
                            static_cast<QWidget *>(UbtnCopyVerificationUri), static_cast<QWidget *>(UedtUserCode),
                            static_cast<QWidget *>(UbtnCopyUserCode), static_cast<QWidget *>(UlTimeLeft)})
        widget->setVisible(false);
    UbtnDeviceCode->setEnabled(true);
}
