#pragma once

#include "providers/google/GoogleEndpoints.h"
#include "providers/google/GoogleHttp.h"
#include "providers/google/GoogleSignIn.h"

#include <QDialog>
#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

// The sign-in window: while it is open the user signs in to Google in the
// desktop's browser (TGoogleSignIn). It shows what is happening, can open
// the browser again, and shows the consent address for a browser on another
// computer. OK once the sign-in succeeded: then fRefreshToken holds the
// refresh token and fUserEmail the account's address. A failed sign-in shows
// "Authorization error" and waits for a new try; Cancel stops the listener.
class TOAuthAuthorizeForm : public QDialog
{
    Q_OBJECT

public:
    // The proxy is the one Pagora's own requests use (token, user
    // information); the browser keeps the desktop's.
    TOAuthAuthorizeForm(QWidget *owner, const THttpProxy &proxy,
                        const TGoogleEndpoints &endpoints = TGoogleEndpoints::FromSettings());
    ~TOAuthAuthorizeForm() override;

    const QString &RefreshToken() const { return fRefreshToken; }
    const QString &UserEmail() const { return fUserEmail; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void StartSignIn(bool openBrowser);
    void OpenBrowser();
    void SignInFinished(const TGoogleSignInResult &result);

    TGoogleEndpoints fEndpoints;
    THttpProxy fProxy;
    std::unique_ptr<TGoogleSignIn> fSignIn;
    bool fStarted = false;
    QString fRefreshToken;
    QString fUserEmail;

    QLabel *UlStatus = nullptr;
    QPushButton *UbtnOpenBrowser = nullptr;
    QLabel *UlAddress = nullptr;
    QLineEdit *UedtAddress = nullptr;
    QPushButton *UbtnCopyAddress = nullptr;
    QPushButton *bCancel = nullptr;
};
