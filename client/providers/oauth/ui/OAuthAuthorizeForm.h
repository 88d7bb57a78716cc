#pragma once

#include "providers/oauth/BrowserSignIn.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The sign-in window: while it is open the user signs in to a service in the
// desktop's browser (a TBrowserSignIn the caller's factory makes). It shows
// what is happening, can open the browser again, and shows the consent
// address for a browser on this computer (the redirect comes back to this
// computer's loopback address, so no other computer can finish it). OK once
// the sign-in succeeded:
// then fRefreshToken holds the refresh token and fUserEmail the account's
// address. A failed sign-in shows "Authorization error" and waits for a new
// try; Cancel stops the listener.
class TOAuthAuthorizeForm : public QDialog
{
    Q_OBJECT

public:
    // A new sign-in for each try; it is made with the proxy Pagora's own
    // requests use (token, user information), the browser keeps the
    // desktop's.
    using TSignInFactory = std::function<std::unique_ptr<TBrowserSignIn>()>;

    TOAuthAuthorizeForm(QWidget *owner, const QString &title, TSignInFactory makeSignIn);
    ~TOAuthAuthorizeForm() override;

    const QString &RefreshToken() const { return fRefreshToken; }
    const QString &UserEmail() const { return fUserEmail; }

protected:
    void showEvent(QShowEvent *event) override;
    // Where a subclass adds its own way of signing in, above the buttons.
    QVBoxLayout *ExtraArea() const { return fExtraArea; }
    // A sign-in by other means succeeded: the window closes with its result.
    void AcceptSignIn(const TSignInResult &result);

private:
    void StartSignIn(bool openBrowser);
    void OpenBrowser();
    void SignInFinished(const TSignInResult &result);

    TSignInFactory fMakeSignIn;
    std::unique_ptr<TBrowserSignIn> fSignIn;
    bool fStarted = false;
    QString fRefreshToken;
    QString fUserEmail;

    QLabel *UlStatus = nullptr;
    QPushButton *UbtnOpenBrowser = nullptr;
    QLabel *UlAddress = nullptr;
    QLineEdit *UedtAddress = nullptr;
    QPushButton *UbtnCopyAddress = nullptr;
    QPushButton *bCancel = nullptr;
    QVBoxLayout *fExtraArea = nullptr;
};
