#pragma once

#include "providers/microsoft/MicrosoftEndpoints.h"
#include "providers/oauth/HttpClient.h"
#include "providers/oauth/ui/OAuthAuthorizeForm.h"

#include <QDateTime>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TMicrosoftDeviceCodeTask;
struct TDeviceCode;

// The sign-in window for Microsoft 365. Besides the browser on this computer
// it offers the device code: the user opens the service's address on another
// device and enters the code the window shows, with the time left. The
// browser sign-in keeps waiting meanwhile; whichever finishes first counts.
class TMicrosoftSignInForm : public TOAuthAuthorizeForm
{
    Q_OBJECT

public:
    TMicrosoftSignInForm(QWidget *owner, const THttpProxy &proxy,
                         const TMicrosoftEndpoints &endpoints = TMicrosoftEndpoints::FromSettings());
    ~TMicrosoftSignInForm() override;

    // Closing the window stops the device code's polls.
    void done(int result) override;

private:
    void StartDeviceCode();
    void ShowDeviceCode(const TDeviceCode &code);
    void DeviceCodeFinished(const TSignInResult &result);
    void ShowTimeLeft();

    THttpProxy fProxy;
    TMicrosoftEndpoints fEndpoints;
    std::unique_ptr<TMicrosoftDeviceCodeTask> fDeviceCode;
    QDateTime fCodeExpires;

    QPushButton *UbtnDeviceCode = nullptr;
    QLabel *UlDeviceCode = nullptr;
    QLineEdit *UedtVerificationUri = nullptr;
    QPushButton *UbtnCopyVerificationUri = nullptr;
    QLineEdit *UedtUserCode = nullptr;
    QPushButton *UbtnCopyUserCode = nullptr;
    QLabel *UlTimeLeft = nullptr;
    QTimer *fTimeLeftTimer = nullptr;
};
