#pragma once

#include "providers/oauth/HttpClient.h"
#include "settings/SettingsDraft.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TAddressBookChoice;
class TProviderSession;

// The settings window: gateway address, language, mail provider with its
// credentials, proxy, and the address books that autocomplete searches. It is
// opened modally by the composition window with the provider session, which
// it asks to connect anew on "Apply"; while open it hears of every connect
// attempt and reports its failures. Afterwards the opener reads Reconnected()
// and NeedReconnect().
class TfrmSettings : public QDialog
{
    Q_OBJECT

public:
    TfrmSettings(QWidget *owner, TProviderSession &session);
    ~TfrmSettings() override;

    // A change that needs a new connection was made and not yet applied.
    bool NeedReconnect() const { return fNeedReconnect; }
    // This window started a connect attempt or received the result of one:
    // the opener checks the provider again.
    bool Reconnected() const { return fReconnected; }
    bool SettingsChanged() const { return fSettingsChanged; }
    // Shows one line above the provider controls and puts the focus on the
    // provider choice (the first start, when no provider was chosen yet).
    void ShowProviderNotice(const QString &text);

    // Close, Escape and the title bar's close: with unsaved changes the user
    // is asked whether to discard them.
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Keeps the change handlers quiet while the window fills its own controls.
    class FillingGuard
    {
    public:
        explicit FillingGuard(TfrmSettings *window) : fWindow(window) { ++fWindow->fFilling; }
        ~FillingGuard() { --fWindow->fFilling; }
        FillingGuard(const FillingGuard &) = delete;
        FillingGuard &operator=(const FillingGuard &) = delete;

    private:
        TfrmSettings *fWindow;
    };

    void CreateControls();
    void Translate();
    // The label and edit columns of the provider and proxy groups line up.
    void AlignGroupColumns();

    // The provider's books are listed: the stored choice shows in them.
    void AddressBooksArrived();
    void LoadControlsFromSettings(bool layOutProvider);
    void LayOutProvider(int connectionType);
    // The provider list's items: names, what each needs as tool tip, the
    // ones that cannot work here disabled.
    void TranslateProviders();
    // The line under the provider list: what the provider at `index` needs
    // (the one pointed at in the open list, else the chosen one).
    void ShowProviderNeeds(int index);
    // The login and server fields' tool tips depend on the provider.
    void TranslateProviderTips();
    void UseSystemProxyIfNone();
    // Beside the SMTP fields: whether a log-in to the server typed there goes
    // in clear text, as the latest connection to it found.
    void UpdateClearTextNotice();
    TShownProviderValues ShownValues() const;
    int ChosenConnectionType() const;
    QStringList AddressBooksToSave() const;

    bool ValidateSettings();
    void SaveSettings();
    void ConnectFinished(bool connected);
    void ConnectionReady();

    void MarkChanged();
    void MarkUnchanged();
    void MarkReconnect();

    // Handlers of the controls.
    void leSMSGatewayChange();
    void cbLanguageChange();
    void UchbAddNameToEmailClick();
    void UcmbProviderChange(int index);
    void UedtLoginChang();
    void UedtDomainChange();
    void UedtDomainEdited(const QString &text);
    void UchbUseSSLClick();
    void UcbEnableProxyClick();
    void lvAddressBooksChange();
    void UbtnSignInToGoogleClick();
    void SignInToMicrosoft365(const THttpProxy &proxy);
    // The sign-in button's text for the provider shown, translated.
    static QString SignInButtonText(int connectionType);
    void UbtnSaveClick();
    void UbtnApplyClick();
    void UbtnCheckConnectionClick();

    TProviderSession &fSession;
    bool fNeedReconnect = false;
    bool fSettingsChanged = false;
    bool fReconnected = false;
    bool fNeedToRegisterChanges = false;
    TSettingsDraft fDraft;

    int fFilling = 0;
    int fShownProvider = 0;    // the provider the controls are laid out for
    int fBookListProvider = 0; // provider the stored book names belong to
    QString fDomainText;       // the domain edit before the user's last edit

    QLabel *lSMSAddress = nullptr;
    QLineEdit *leSMSGateway = nullptr;
    QLabel *lLanguage = nullptr;
    QComboBox *cbLanguage = nullptr;
    QCheckBox *UchbAddNameToEmail = nullptr;

    QGroupBox *UgrpConnnectionType = nullptr;
    QGridLayout *fProviderGrid = nullptr;
    QLabel *UlProvider = nullptr;
    QLabel *UlProviderNotice = nullptr;
    QLabel *UlProviderNeeds = nullptr;       // under the list: what the provider needs
    QLabel *UlTrustedCertificates = nullptr; // the extra trusted certificates, if any
    QComboBox *UcmbProvider = nullptr;
    QLabel *UlLogin = nullptr;
    QLineEdit *UedtLogin = nullptr;
    QLabel *UlPassword = nullptr;
    QLineEdit *UedtPassword = nullptr;
    QLabel *UlDomain = nullptr;
    QLineEdit *UedtDomain = nullptr;
    QLabel *UlPort = nullptr;
    QLineEdit *UedtPort = nullptr;
    QCheckBox *UchbUseSSL = nullptr;
    QLabel *UlClearTextLogIn = nullptr; // under the SMTP fields
    QPushButton *UbtnSignInToGoogle = nullptr;
    QLabel *UlSender = nullptr;
    QLineEdit *UedtSender = nullptr;

    QGroupBox *UgrpProxy = nullptr;
    QGridLayout *fProxyGrid = nullptr;
    QCheckBox *UcbEnableProxy = nullptr;
    QLabel *UlProxyDomain = nullptr;
    QLineEdit *UedtProxyDomain = nullptr;
    QLabel *UlProxyPort = nullptr;
    QLineEdit *UedtProxyPort = nullptr;
    QLabel *UlProxyLogin = nullptr;
    QLineEdit *UedtProxyLogin = nullptr;
    QLabel *UlProxyPassword = nullptr;
    QLineEdit *UedtProxyPassword = nullptr;

    QLabel *lAddressBooks = nullptr;
    TAddressBookChoice *lvAddressBooks = nullptr;

    QPushButton *UbtnSave = nullptr;
    QPushButton *UbtnApply = nullptr;
    QPushButton *UbtnCheckConnection = nullptr;
    QPushButton *bCancel = nullptr;
};
