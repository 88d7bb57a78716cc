/*
 * Edits the program's settings: gateway address, language, provider, proxy and the address books
 * searched for contacts. The stored values go through the draft (fDraft) into the controls, and
 * LayOutProvider shows them for one provider at a time. Controls are filled under a FillingGuard,
 * and the change handlers act only when fFilling is zero. A user edit marks the dialog changed,
 * and a provider edit also asks for a reconnect. Save and Apply validate, then hand what is shown
 * to the draft. Apply also reconnects the session when needed, and the session's ConnectFinished
 * reloads the address-book list. fNeedToRegisterChanges stays off while loading or reconnecting,
 * so those steps never count as edits.
 */
#include "app/ui/frmSettings.h"

#include "app/ui/AddressBookChoice.h"
#include "app/ui/ConnectionCheckWindow.h"
#include "base/Exception.h"
#include "common/MailboxAddress.h"
#include "common/ui/MessageBox.h"
#include "providers/google/ui/GoogleSignInForm.h"
#include "providers/microsoft/ui/MicrosoftSignInForm.h"
#include "providers/smtp/SMTPServerNotes.h"
#include "session/ProviderRegistry.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "settings/ExchangeUrlCompletion.h"
#include "settings/SettingsValidation.h"
#include "settings/TranslationCatalogue.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the shared provider controls edit for a provider code.
TProviderFields FieldsOf(int connectionType)
{
    // A code the registry does not know, such as 0 when no provider is chosen, gets
    // default-constructed fields. Callers can then read DomainIsUrl or UsesProxy without a null
    // check.
    const TProviderInfo *provider = TProviderRegistry::Find(connectionType);
    return provider ? provider->Fields : TProviderFields{};
}

// The buddy lets the label's mnemonic move focus to its control. The caption is set later, in
// Translate.
QLabel *MakeLabel(QWidget *parent, const QString &name, QWidget *buddy)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

// A masked edit is used for the password and proxy password, so the typed text is not shown.
QLineEdit *MakeEdit(QWidget *parent, const QString &name, bool masked = false)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (masked)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

// The draft gets FieldsOf as its lookup, so it can ask what each provider code edits.
TfrmSettings::TfrmSettings(QWidget *owner, TProviderSession &session)
    : QDialog(owner), fSession(session), fDraft(&FieldsOf)
{
    // Off while building and loading: MarkChanged and MarkUnchanged do nothing, so filling the
    // controls never enables Save or Apply.
    fNeedToRegisterChanges = false;
    setObjectName(u"TfrmSettings"_s);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    CreateControls();

    // The stored language is used before any caption is set, so the first Translate already shows
    // the chosen language.
    TTranslationCatalogue::UseLanguageSetting();
    Translate();

    // The list starts loading the session's books first. The stored choice is then checked inside
    // LoadControlsFromSettings. The true argument lays out the provider controls even when no
    // provider is known, which disables them.
    lvAddressBooks->Load();
    LoadControlsFromSettings(true);

    // From here on, edits count. MarkUnchanged disables Save and Apply until the first real
    // change.
    fNeedToRegisterChanges = true;
    MarkUnchanged();
    fNeedReconnect = false;
    // Cleared only after the load: LoadControlsFromSettings also clears fNeedReconnect, but not
    // this flag.
    fReconnected = false;

    // Every attempt ends here while the window is open, the opener's too.
    connect(&fSession, &TProviderSession::ConnectFinished, this, &TfrmSettings::ConnectFinished);
    // The clear-text notice depends on what earlier connections learned about the server, so it is
    // re-evaluated after each attempt.
    connect(&fSession, &TProviderSession::ConnectFinished, this, &TfrmSettings::UpdateClearTextNotice);
    UpdateClearTextNotice();
    // The lambda runs in this dialog's context, so the session's errors appear as boxes over the
    // settings window only while it exists.
    connect(&fSession, &TProviderSession::ErrorRequested, this,
            [this](const QString &text) { TMessageBox::Error(this, text); });
    // 429 by 522 is the starting size, but never smaller than the minimum that Translate derived
    // from the captions.
    resize(QSize(429, 522).expandedTo(minimumSize()));
}

TfrmSettings::~TfrmSettings() = default;

void TfrmSettings::CreateControls()
{
    // The controls are built under the guard, like every other fill.
    FillingGuard guard(this);

    leSMSGateway = MakeEdit(this, u"leSMSGateway"_s);
    lSMSAddress = MakeLabel(this, u"lSMSAddress"_s, leSMSGateway);
    cbLanguage = new QComboBox(this);
    cbLanguage->setObjectName(u"cbLanguage"_s);
    // Three empty entries, one per language. Translate names them, and TSettingsDraft maps an
    // index to a language code and back.
    cbLanguage->addItems({QString(), QString(), QString()});
    lLanguage = MakeLabel(this, u"lLanguage"_s, cbLanguage);
    UchbAddNameToEmail = new QCheckBox(this);
    UchbAddNameToEmail->setObjectName(u"UchbAddNameToEmail"_s);
    // Checked until LoadControlsFromSettings replaces it with the draft's value.
    UchbAddNameToEmail->setChecked(true);

    auto *top = new QGridLayout;
    top->addWidget(lSMSAddress, 0, 0);
    top->addWidget(leSMSGateway, 0, 1, 1, 2);
    top->addWidget(lLanguage, 1, 0);
    top->addWidget(cbLanguage, 1, 1);
    top->setColumnStretch(2, 1);
    top->addWidget(UchbAddNameToEmail, 2, 0, 1, 3);

    // Provider controls, shared by all providers.
    UgrpConnnectionType = new QGroupBox(this);
    UgrpConnnectionType->setObjectName(u"UgrpConnnectionType"_s);
    UcmbProvider = new QComboBox(UgrpConnnectionType);
    UcmbProvider->setObjectName(u"UcmbProvider"_s);
    // Five entries, one per provider code. Entry i stands for code i + 1, which
    // ChosenConnectionType and LoadControlsFromSettings rely on.
    UcmbProvider->addItems({QString(), QString(), QString(), QString(), QString()});
    // No choice yet, so the placeholder set in TranslateProviders shows until the stored provider
    // is loaded.
    UcmbProvider->setCurrentIndex(-1);
    UlProvider = MakeLabel(UgrpConnnectionType, u"UlProvider"_s, UcmbProvider);
    UlProviderNeeds = new QLabel(UgrpConnnectionType);
    UlProviderNeeds->setObjectName(u"UlProviderNeeds"_s);
    UlProviderNeeds->setWordWrap(true);
    UedtLogin = MakeEdit(UgrpConnnectionType, u"UedtLogin"_s);
    UlLogin = MakeLabel(UgrpConnnectionType, u"UlLogin"_s, UedtLogin);
    UedtPassword = MakeEdit(UgrpConnnectionType, u"UedtPassword"_s, true);
    UlPassword = MakeLabel(UgrpConnnectionType, u"UlPassword"_s, UedtPassword);
    UedtDomain = MakeEdit(UgrpConnnectionType, u"UedtDomain"_s);
    UlDomain = MakeLabel(UgrpConnnectionType, u"UlDomain"_s, UedtDomain);
    UedtPort = MakeEdit(UgrpConnnectionType, u"UedtPort"_s);
    UlPort = MakeLabel(UgrpConnnectionType, u"UlPort"_s, UedtPort);
    UchbUseSSL = new QCheckBox(UgrpConnnectionType);
    UchbUseSSL->setObjectName(u"UchbUseSSL"_s);
    UbtnSignInToGoogle = new QPushButton(UgrpConnnectionType);
    UbtnSignInToGoogle->setObjectName(u"UbtnSignInToGoogle"_s);
    // Not an auto-default, so Enter in an edit still reaches Save, the default button, and not the
    // sign-in.
    UbtnSignInToGoogle->setAutoDefault(false);
    // LayOutProvider shows it only for providers that sign in.
    UbtnSignInToGoogle->hide();
    UedtSender = MakeEdit(UgrpConnnectionType, u"UedtSender"_s);
    UlSender = MakeLabel(UgrpConnnectionType, u"UlSender"_s, UedtSender);

    // Kept as a member: LayOutProvider moves the domain edit within this grid, and
    // AlignGroupColumns measures it.
    fProviderGrid = new QGridLayout(UgrpConnnectionType);
    fProviderGrid->addWidget(UlProvider, 0, 0);
    fProviderGrid->addWidget(UcmbProvider, 0, 1);
    // The line saying what the provider needs sits under the combo box and spans columns 1 to 3.
    fProviderGrid->addWidget(UlProviderNeeds, 1, 1, 1, 3);
    fProviderGrid->addWidget(UlLogin, 2, 0);
    fProviderGrid->addWidget(UedtLogin, 2, 1);
    fProviderGrid->addWidget(UlPassword, 2, 2);
    fProviderGrid->addWidget(UedtPassword, 2, 3);
    // Over the password controls; only one of them is visible at a time.
    fProviderGrid->addWidget(UbtnSignInToGoogle, 2, 2, 1, 2);
    fProviderGrid->addWidget(UlDomain, 3, 0);
    fProviderGrid->addWidget(UedtDomain, 3, 1);
    fProviderGrid->addWidget(UlPort, 3, 2);
    fProviderGrid->addWidget(UedtPort, 3, 3);
    fProviderGrid->addWidget(UchbUseSSL, 4, 1);
    UlClearTextLogIn = new QLabel(UgrpConnnectionType);
    UlClearTextLogIn->setObjectName(u"UlClearTextLogIn"_s);
    // UpdateClearTextNotice decides when this line is visible.
    UlClearTextLogIn->hide();
    fProviderGrid->addWidget(UlSender, 5, 0);
    fProviderGrid->addWidget(UedtSender, 5, 1, 1, 3);
    fProviderGrid->addWidget(UlClearTextLogIn, 6, 0, 1, 4);
    fProviderGrid->setColumnStretch(1, 3);
    fProviderGrid->setColumnStretch(3, 2);

    // Proxy.
    UgrpProxy = new QGroupBox(this);
    UgrpProxy->setObjectName(u"UgrpProxy"_s);
    UcbEnableProxy = new QCheckBox(UgrpProxy);
    UcbEnableProxy->setObjectName(u"UcbEnableProxy"_s);
    UedtProxyDomain = MakeEdit(UgrpProxy, u"UedtProxyDomain"_s);
    UlProxyDomain = MakeLabel(UgrpProxy, u"UlProxyDomain"_s, UedtProxyDomain);
    UedtProxyPort = MakeEdit(UgrpProxy, u"UedtProxyPort"_s);
    // Five digits hold the largest port, 65535. The key filter keeps typing to digits.
    UedtProxyPort->setMaxLength(5);
    UlProxyPort = MakeLabel(UgrpProxy, u"UlProxyPort"_s, UedtProxyPort);
    UedtProxyLogin = MakeEdit(UgrpProxy, u"UedtProxyLogin"_s);
    UlProxyLogin = MakeLabel(UgrpProxy, u"UlProxyLogin"_s, UedtProxyLogin);
    UedtProxyPassword = MakeEdit(UgrpProxy, u"UedtProxyPassword"_s, true);
    UlProxyPassword = MakeLabel(UgrpProxy, u"UlProxyPassword"_s, UedtProxyPassword);

    auto *proxyGrid = new QGridLayout(UgrpProxy);
    // Kept for AlignGroupColumns, which lines up both groups' columns.
    fProxyGrid = proxyGrid;
    proxyGrid->addWidget(UcbEnableProxy, 0, 0, 1, 4);
    proxyGrid->addWidget(UlProxyDomain, 1, 0);
    proxyGrid->addWidget(UedtProxyDomain, 1, 1);
    proxyGrid->addWidget(UlProxyPort, 1, 2);
    proxyGrid->addWidget(UedtProxyPort, 1, 3);
    proxyGrid->addWidget(UlProxyLogin, 2, 0);
    proxyGrid->addWidget(UedtProxyLogin, 2, 1);
    proxyGrid->addWidget(UlProxyPassword, 2, 2);
    proxyGrid->addWidget(UedtProxyPassword, 2, 3);
    proxyGrid->setColumnStretch(1, 3);
    proxyGrid->setColumnStretch(3, 2);

    // Address books.
    lvAddressBooks = new TAddressBookChoice(fSession, this);
    lAddressBooks = MakeLabel(this, u"lAddressBooks"_s, lvAddressBooks);

    // Buttons.
    UbtnSave = new QPushButton(this);
    UbtnSave->setObjectName(u"UbtnSave"_s);
    // Save is the default button, so Enter in any edit saves.
    UbtnSave->setDefault(true);
    UbtnApply = new QPushButton(this);
    UbtnApply->setObjectName(u"UbtnApply"_s);
    UbtnApply->setAutoDefault(false);
    bCancel = new QPushButton(this);
    bCancel->setObjectName(u"bCancel"_s);
    bCancel->setAutoDefault(false);
    UbtnCheckConnection = new QPushButton(this);
    UbtnCheckConnection->setObjectName(u"UbtnCheckConnection"_s);
    UbtnCheckConnection->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(UbtnCheckConnection);
    buttons->addStretch(1);
    buttons->addWidget(UbtnSave);
    buttons->addWidget(UbtnApply);
    buttons->addWidget(bCancel);

    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(UgrpConnnectionType);
    main->addWidget(UgrpProxy);
    main->addWidget(lAddressBooks);
    // Stretch factor 1: the address-book list takes any extra height of the window.
    main->addWidget(lvAddressBooks, 1);
    // Read-only: an administrator sets it for the computer.
    UlTrustedCertificates = new QLabel(this);
    UlTrustedCertificates->setObjectName(u"UlTrustedCertificates"_s);
    UlTrustedCertificates->setWordWrap(true);
    // Selectable, so the certificate file's path can be copied.
    UlTrustedCertificates->setTextInteractionFlags(Qt::TextSelectableByMouse);
    main->addWidget(UlTrustedCertificates);
    main->addLayout(buttons);

    // eventFilter keeps typing in both port edits to digits.
    for (QLineEdit *portEdit : {UedtPort, UedtProxyPort})
        portEdit->installEventFilter(this);
    leSMSGateway->installEventFilter(this);
    // The popup view's Hide event lets eventFilter restore the needs line after the list was
    // browsed without a choice.
    UcmbProvider->view()->installEventFilter(this);

    connect(leSMSGateway, &QLineEdit::textChanged, this, &TfrmSettings::leSMSGatewayChange);
    connect(cbLanguage, &QComboBox::currentIndexChanged, this, &TfrmSettings::cbLanguageChange);
    connect(UchbAddNameToEmail, &QCheckBox::toggled, this, &TfrmSettings::UchbAddNameToEmailClick);
    connect(UcmbProvider, &QComboBox::currentIndexChanged, this, &TfrmSettings::UcmbProviderChange);
    // All of these edits share one handler. Any change to them, the sender and proxy fields
    // included, asks for a reconnect.
    for (QLineEdit *edit : {UedtLogin, UedtPassword, UedtPort, UedtSender, UedtProxyDomain, UedtProxyPort,
                            UedtProxyLogin, UedtProxyPassword})
        connect(edit, &QLineEdit::textChanged, this, &TfrmSettings::UedtLoginChang);
    connect(UedtDomain, &QLineEdit::textChanged, this, &TfrmSettings::UedtDomainChange);
    // textEdited fires only for the user's typing, not for setText. Fills therefore never trigger
    // the URL completion, and the completion's own setText does not re-enter it.
    connect(UedtDomain, &QLineEdit::textEdited, this, &TfrmSettings::UedtDomainEdited);
    connect(UchbUseSSL, &QCheckBox::toggled, this, &TfrmSettings::UchbUseSSLClick);
    connect(UcbEnableProxy, &QCheckBox::toggled, this, &TfrmSettings::UcbEnableProxyClick);
    // Only a look-up: what the connections made so far found out.
    for (QLineEdit *edit : {UedtLogin, UedtPassword, UedtDomain, UedtPort})
        connect(edit, &QLineEdit::textChanged, this, &TfrmSettings::UpdateClearTextNotice);
    connect(UchbUseSSL, &QCheckBox::toggled, this, &TfrmSettings::UpdateClearTextNotice);
    connect(UcmbProvider, &QComboBox::currentIndexChanged, this, &TfrmSettings::UpdateClearTextNotice);
    connect(UcmbProvider, &QComboBox::currentIndexChanged, this, &TfrmSettings::ShowProviderNeeds);
    // While the list is open, the needs line follows the highlighted entry.
    connect(UcmbProvider, &QComboBox::highlighted, this, &TfrmSettings::ShowProviderNeeds);
    connect(lvAddressBooks, &TAddressBookChoice::CheckChanged, this, &TfrmSettings::lvAddressBooksChange);
    connect(lvAddressBooks, &TAddressBookChoice::Arrived, this, &TfrmSettings::AddressBooksArrived);
    connect(UbtnSignInToGoogle, &QPushButton::clicked, this, &TfrmSettings::UbtnSignInToGoogleClick);
    connect(UbtnSave, &QPushButton::clicked, this, &TfrmSettings::UbtnSaveClick);
    connect(UbtnApply, &QPushButton::clicked, this, &TfrmSettings::UbtnApplyClick);
    connect(UbtnCheckConnection, &QPushButton::clicked, this, &TfrmSettings::UbtnCheckConnectionClick);
    // Close goes through the reject override, which asks before discarding changes.
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSettings::Translate()
{
    setWindowTitle(Pagora::tr("Settings"));
    const QString caFile = TApplicationSettings::GetCAFile();
    // The line appears only when a certificate file is configured.
    UlTrustedCertificates->setVisible(!caFile.isEmpty());
    UlTrustedCertificates->setText(
        (TApplicationSettings::CAFileFromEnvironment()
             ? Pagora::tr("Also trusted: the certificates in %1 (from the PAGORA_CA_FILE variable).")
             : Pagora::tr("Also trusted: the certificates in %1 (set for this computer)."))
            .arg(caFile));
    lSMSAddress->setText(Pagora::tr("Gateway address"));
    leSMSGateway->setToolTip(Pagora::tr("The mailbox of your SMS gateway, e.g. sms@gateway.example.com"));
    lLanguage->setText(Pagora::tr("Language"));
    cbLanguage->setToolTip(Pagora::tr("The language of Pagora's windows and messages"));
    // Each language by its own name, whatever the current one: a user who
    // cannot read the current language still finds theirs.
    cbLanguage->setItemText(0, u"English"_s);
    cbLanguage->setItemText(1, u"Deutsch"_s);
    cbLanguage->setItemText(2, u"Français"_s);
    UchbAddNameToEmail->setText(Pagora::tr("Associate outgoing messages with recipient in mailbox"));

    UgrpConnnectionType->setTitle(Pagora::tr("Connection type"));
    UlProvider->setText(Pagora::tr("Provider"));
    TranslateProviders();
    UlLogin->setText(Pagora::tr("Login"));
    UlPassword->setText(Pagora::tr("Password"));
    UedtPassword->setToolTip(Pagora::tr("The password of the login"));
    // The caption depends on the provider currently shown: an Exchange URL or an SMTP server name.
    UlDomain->setText(FieldsOf(fShownProvider).DomainIsUrl ? Pagora::tr("Exchange address (URL)")
                                                           : Pagora::tr("SMTP server"));
    UlPort->setText(Pagora::tr("Port"));
    UedtPort->setToolTip(Pagora::tr("The SMTP server's port: 587 for STARTTLS, 465 for SSL, 25 without encryption"));
    UchbUseSSL->setText(Pagora::tr("Use SSL"));
    UchbUseSSL->setToolTip(Pagora::tr("On: encrypted from the start (SSL, port 465 usually). Off: STARTTLS when the "
                                      "server offers it (port 587 usually)."));
    TranslateProviderTips();
    UlClearTextLogIn->setText(Pagora::tr("This server offers no STARTTLS: the log-in goes unencrypted."));
    // The button's text follows the provider: Microsoft 365 or Google.
    UbtnSignInToGoogle->setText(SignInButtonText(fShownProvider));
    UlSender->setText(Pagora::tr("Sender address"));
    UedtSender->setPlaceholderText(Pagora::tr("the login"));
    UedtSender->setToolTip(
        Pagora::tr("The From address of the messages, e.g. sms-team@example.com; empty: the login is the sender"));

    UgrpProxy->setTitle(Pagora::tr("Proxy"));
    UcbEnableProxy->setText(Pagora::tr("Enable proxy"));
    UlProxyDomain->setText(Pagora::tr("Domain"));
    UlProxyPort->setText(Pagora::tr("Port"));
    UlProxyLogin->setText(Pagora::tr("Login"));
    UlProxyPassword->setText(Pagora::tr("Password"));
    UedtProxyDomain->setToolTip(Pagora::tr("The proxy server's name or address, e.g. proxy.example.com"));
    UedtProxyPort->setToolTip(Pagora::tr("The proxy server's port, from 1 to 65535, e.g. 3128 or 8080"));
    UedtProxyLogin->setToolTip(Pagora::tr("Only if the proxy asks for a log-in, e.g. ann"));
    UedtProxyPassword->setToolTip(Pagora::tr("The password of the proxy log-in"));

    lAddressBooks->setText(Pagora::tr("Address books for contacts search"));
    // Item views do not take their name from a buddy label.
    lvAddressBooks->setAccessibleName(lAddressBooks->text());
    // Showing the current status again puts its text into the new language.
    lvAddressBooks->ShowStatus(lvAddressBooks->Status());

    UbtnSave->setText(Pagora::tr("Save"));
    UbtnApply->setText(Pagora::tr("Apply"));
    UbtnCheckConnection->setText(Pagora::tr("Check &connection"));
    bCancel->setText(Pagora::tr("Close"));

    // The columns are aligned after every caption is set, since the widths are measured from the
    // translated text.
    AlignGroupColumns();
    // Longer captions widen the window rather than overlap.
    layout()->activate();
    // At least 380 by 285, or whatever the layout needs for the current captions, whichever is
    // larger.
    setMinimumSize(QSize(380, 285).expandedTo(layout()->totalMinimumSize()));
}

void TfrmSettings::TranslateProviders()
{
    UcmbProvider->setToolTip(Pagora::tr("How Pagora hands the messages to the gateway"));
    UcmbProvider->setPlaceholderText(Pagora::tr("Choose a provider"));
    // Same order as the combo entries: index 0 is code 1 (GroupWise) and index 4 is code 5
    // (Microsoft 365).
    const QString names[] = {Pagora::tr("GroupWise"), Pagora::tr("Gmail"), Pagora::tr("SMTP"), Pagora::tr("Exchange"),
                             Pagora::tr("Microsoft 365")};
    auto *model = qobject_cast<QStandardItemModel *>(UcmbProvider->model());
    for (int index = 0; index < UcmbProvider->count(); ++index) {
        const int code = index + 1;
        UcmbProvider->setItemText(index, names[index]);
        // An empty reason means the provider can be used here.
        const QString unavailable = TProviderRegistry::UnavailableReason(code);
        // Still shown, so that a choice stored elsewhere shows as what it
        // is; it just cannot be picked.
        UcmbProvider->setItemData(
            index, unavailable.isEmpty() ? Pagora::tr("Needs: %1").arg(TProviderRegistry::Needs(code)) : unavailable,
            Qt::ToolTipRole);
        // A disabled item of the combo's standard model cannot be picked from the list.
        if (model != nullptr)
            if (QStandardItem *item = model->item(index))
                item->setEnabled(unavailable.isEmpty());
    }
    // The needs line is refreshed in the new language for whatever is chosen now.
    ShowProviderNeeds(UcmbProvider->currentIndex());
}

void TfrmSettings::ShowProviderNeeds(int index)
{
    // Hidden for index -1, when no provider is chosen. Otherwise it shows the entry's tooltip-role
    // text set by TranslateProviders.
    UlProviderNeeds->setVisible(index >= 0);
    if (index >= 0)
        UlProviderNeeds->setText(UcmbProvider->itemData(index, Qt::ToolTipRole).toString());
}

void TfrmSettings::TranslateProviderTips()
{
    // The tips follow the provider shown, not the one stored. A sign-in provider's login is
    // read-only and is described as the signed-in account.
    if (FieldsOf(fShownProvider).DomainIsUrl) {
        UedtDomain->setToolTip(Pagora::tr("Your Exchange server's web services address, e.g. "
                                          "https://mail.example.com/EWS/Exchange.asmx"));
        UedtLogin->setToolTip(Pagora::tr("Your Windows log-in, e.g. EXAMPLE\\ann or ann@example.com"));
    } else {
        UedtDomain->setToolTip(Pagora::tr("The name of your SMTP server, e.g. smtp.example.com"));
        UedtLogin->setToolTip(FieldsOf(fShownProvider).LoginReadOnly
                                  ? Pagora::tr("The account you signed in with")
                                  : Pagora::tr("Your log-in at the SMTP server, e.g. ann@example.com; empty when it "
                                               "needs none"));
    }
}

void TfrmSettings::AlignGroupColumns()
{
    // The two groups have grids of their own: their label and edit columns
    // line up when both take the wider of each column's needs, measured from
    // the translated captions.
    const int minimumEdit = QFontMetrics(font()).horizontalAdvance(u'x') * 16;
    // Columns 0 and 2 hold the labels; columns 1 and 3 hold their edits.
    for (const int column : {0, 2}) {
        int widest = 0;
        for (QGridLayout *grid : {fProviderGrid, fProxyGrid}) {
            for (int index = 0; index < grid->count(); ++index) {
                int row = 0, itemColumn = 0, rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(index, &row, &itemColumn, &rowSpan, &columnSpan);
                const auto *label = qobject_cast<const QLabel *>(grid->itemAt(index)->widget());
                // Only labels confined to one column count. UlClearTextLogIn starts in column 0
                // but spans 4 columns, so its long text does not widen the label column.
                if (label && itemColumn == column && columnSpan == 1)
                    widest = std::max(widest, label->sizeHint().width());
            }
        }
        for (QGridLayout *grid : {fProviderGrid, fProxyGrid}) {
            // Both grids get the same minimum widths, so their labels and edits line up across the
            // two groups.
            grid->setColumnMinimumWidth(column, widest);
            grid->setColumnMinimumWidth(column + 1, minimumEdit);
        }
    }
}

void TfrmSettings::changeEvent(QEvent *event)
{
    // A language change at run time retranslates every caption.
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QDialog::changeEvent(event);
}

bool TfrmSettings::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == UedtPort || watched == UedtProxyPort)) {
        // Only digits are typed; a paste may still bring anything, which the
        // validation catches.
        const auto *key = static_cast<QKeyEvent *>(event);
        // Clipboard shortcuts are let through whatever their key text, so copy, cut and paste
        // still work in the port edits.
        const bool clipboard =
            key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste);
        if (!clipboard && !TSettingsValidation::IsPortKeyAllowed(key->text()))
            return true;
    } else if (event->type() == QEvent::Hide && watched == UcmbProvider->view()) {
        // The list closed without a choice: back to the chosen provider's line.
        ShowProviderNeeds(UcmbProvider->currentIndex());
    } else if (event->type() == QEvent::FocusIn && watched == leSMSGateway) {
        // After the click that focused it, which would place the caret.
        QTimer::singleShot(0, leSMSGateway, &QLineEdit::selectAll);
    }
    // Every event, apart from a refused key press, still reaches the base filter.
    return QDialog::eventFilter(watched, event);
}

// --- the address-book list ---

void TfrmSettings::AddressBooksArrived()
{
    // Edits made meanwhile stay; only the stored choice of books is shown in
    // the new list.
    if (fSettingsChanged)
        lvAddressBooks->CheckStored();
    else
        LoadControlsFromSettings(false);
}

QStringList TfrmSettings::AddressBooksToSave() const
{
    // An unfilled list has nothing checked, so saving what it shows would clear the stored choice.
    if (!lvAddressBooks->Filled()) {
        // The books could not be listed (provider not reachable): keep the
        // stored choice rather than wipe it, unless it belongs to another
        // provider than the one chosen now.
        if (ChosenConnectionType() == fBookListProvider)
            return TApplicationSettings::GetAddressBooks();
        return {};
    }
    // A filled list saves exactly what is checked.
    return lvAddressBooks->CheckedNames();
}

// --- loading and the provider layout ---

void TfrmSettings::LoadControlsFromSettings(bool layOutProvider)
{
    // Filling under the guard means none of these setText calls counts as a change.
    FillingGuard guard(this);
    leSMSGateway->setText(TApplicationSettings::GetSMSGateway());
    cbLanguage->setCurrentIndex(TSettingsDraft::LanguageIndex(TApplicationSettings::GetLanguage()));

    // The list marks the stored choice of books among those it already holds.
    lvAddressBooks->CheckStored();

    // The draft rereads the stored settings. The proxy controls get its values here and again, per
    // provider, in LayOutProvider.
    fDraft.LoadFromSettings();
    UedtProxyLogin->setText(fDraft.ProxyLogin);
    UedtProxyPassword->setText(fDraft.ProxyPassword);
    UedtProxyDomain->setText(fDraft.ProxyDomain);
    UedtProxyPort->setText(fDraft.ProxyPort);
    UcbEnableProxy->setChecked(fDraft.ProxyEnabled);
    // Loading discards any pending reconnect request: the controls now match what is stored.
    fNeedReconnect = false;
    UchbAddNameToEmail->setChecked(fDraft.AddNameToEmail);

    // A first start offers a provider only when an administrator prepared
    // it; otherwise the user chooses, told what each one needs.
    const int connectionType = TApplicationSettings::IsStored(TSettingKey::ConnectionType)
                                   ? TApplicationSettings::GetConnectionType()
                                   : TProviderRegistry::FirstStartChoice();
    // Records which provider the stored address-book choice belongs to, for AddressBooksToSave.
    fBookListProvider = connectionType;
    const bool known = TProviderRegistry::Find(connectionType) != nullptr;
    // An unknown or missing code leaves the combo on -1, showing its placeholder.
    UcmbProvider->setCurrentIndex(known ? connectionType - 1 : -1);
    // The controls then show the stored values; laid out again on every load
    // so that they never show another provider's look than the list.
    if (layOutProvider || known)
        LayOutProvider(connectionType);

    UseSystemProxyIfNone();
}

void TfrmSettings::UseSystemProxyIfNone()
{
    // Only fills an empty proxy domain, and only for providers that use a proxy.
    if (!UedtProxyDomain->text().isEmpty() || !FieldsOf(ChosenConnectionType()).UsesProxy)
        return;
    const TProxyData proxy = TApplicationSettings::GetSystemProxy();
    if (!proxy.proxyEnabled)
        return;
    // The guard keeps these filled values from counting as the user's change. The enable box is
    // left as it is.
    FillingGuard guard(this);
    UedtProxyDomain->setText(proxy.proxyServer);
    UedtProxyPort->setText(QString::number(proxy.proxyPort));
}

void TfrmSettings::UpdateClearTextNotice()
{
    // All four conditions must hold: SMTP shown, SSL off, a login or password typed, and the notes
    // giving a definite true for this server and port. Any other answer keeps the line hidden.
    const bool clear = fShownProvider == static_cast<int>(TProviderCode::SMTP) && !UchbUseSSL->isChecked() &&
                       (!UedtLogin->text().isEmpty() || !UedtPassword->text().isEmpty()) &&
                       TSMTPServerNotes::LogInInClear(UedtDomain->text(), UedtPort->text()) == true;
    UlClearTextLogIn->setVisible(clear);
}

void TfrmSettings::LayOutProvider(int connectionType)
{
    // No layout exists for an unknown code. fShownProvider stays as it was, and the fields are
    // disabled rather than cleared.
    if (!TProviderRegistry::Find(connectionType)) {
        // No provider chosen: nothing to fill in until there is one.
        for (QWidget *control : std::initializer_list<QWidget *>{UlLogin, UedtLogin, UlPassword, UedtPassword, UlDomain,
                                                                 UedtDomain, UlPort, UedtPort, UchbUseSSL})
            control->setEnabled(false);
        UbtnSignInToGoogle->hide();
        UlSender->hide();
        UedtSender->hide();
        return;
    }
    FillingGuard guard(this);
    // The draft supplies the values for this provider: those remembered from an earlier switch in
    // this window, or the stored ones.
    const TProviderLayout layout = fDraft.Layout(connectionType);
    const TShownProviderValues &values = layout.Values;
    // Records which provider the controls show. UcmbProviderChange uses it to remember these
    // values before switching away.
    fShownProvider = connectionType;

    // A login that comes from signing in shows the account but is not
    // typed: disabled, so the focus passes it by.
    UedtLogin->setEnabled(layout.LoginEnabled && !layout.LoginReadOnly);
    UedtLogin->setText(values.Login);
    UedtPassword->setEnabled(layout.PasswordEnabled);
    UedtPassword->setText(values.Password);
    UlLogin->setEnabled(layout.LoginLabelsEnabled);
    UlPassword->setEnabled(layout.LoginLabelsEnabled);
    // The sign-in button covers the password controls.
    UbtnSignInToGoogle->setVisible(layout.SignInVisible);
    UbtnSignInToGoogle->setText(SignInButtonText(connectionType));
    UlPassword->setVisible(!layout.SignInVisible);
    UedtPassword->setVisible(!layout.SignInVisible);

    // The Exchange address is long: its edit takes the port's place.
    UlDomain->setText(layout.DomainIsUrl ? Pagora::tr("Exchange address (URL)") : Pagora::tr("SMTP server"));
    // Removed and re-added to change the span. A URL takes 3 columns, covering the port's place; a
    // server name takes 1.
    fProviderGrid->removeWidget(UedtDomain);
    fProviderGrid->addWidget(UedtDomain, 3, 1, 1, layout.DomainIsUrl ? 3 : 1);
    UlPort->setVisible(!layout.DomainIsUrl);
    UedtPort->setVisible(!layout.DomainIsUrl);
    UedtDomain->setEnabled(layout.DomainEnabled);
    UedtDomain->setText(values.Domain);
    // The baseline that UedtDomainEdited compares the next keystroke against.
    fDomainText = values.Domain;
    UlDomain->setEnabled(layout.DomainLabelEnabled);
    UedtPort->setEnabled(layout.PortEnabled);
    UedtPort->setText(values.Port);
    UlPort->setEnabled(layout.PortLabelEnabled);
    UchbUseSSL->setEnabled(layout.UseSSLEnabled);
    UchbUseSSL->setChecked(values.UseSSL);
    TranslateProviderTips();
    UlSender->setVisible(layout.SenderEnabled);
    UedtSender->setVisible(layout.SenderEnabled);
    UedtSender->setText(values.Sender);

    // The proxy values come per provider from the layout, replacing what LoadControlsFromSettings
    // set.
    UedtProxyDomain->setText(values.ProxyDomain);
    UedtProxyPort->setText(values.ProxyPort);
    UedtProxyLogin->setText(values.ProxyLogin);
    UedtProxyPassword->setText(values.ProxyPassword);
    UcbEnableProxy->setChecked(values.ProxyEnabled);
    UcbEnableProxy->setEnabled(layout.ProxySwitchEnabled);
    // The proxy fields follow the layout, whatever the enable box says. UcbEnableProxyClick
    // changes them only on a user click.
    for (QWidget *control :
         std::initializer_list<QWidget *>{UlProxyDomain, UedtProxyDomain, UlProxyPort, UedtProxyPort, UlProxyLogin,
                                          UedtProxyLogin, UlProxyPassword, UedtProxyPassword})
        control->setEnabled(layout.ProxyControlsEnabled);
}

TShownProviderValues TfrmSettings::ShownValues() const
{
    // A snapshot of every provider and proxy control, used by the draft's Remember and Save.
    TShownProviderValues shown;
    shown.Login = UedtLogin->text();
    shown.Password = UedtPassword->text();
    shown.Domain = UedtDomain->text();
    shown.Port = UedtPort->text();
    shown.UseSSL = UchbUseSSL->isChecked();
    shown.Sender = UedtSender->text();
    shown.ProxyDomain = UedtProxyDomain->text();
    shown.ProxyPort = UedtProxyPort->text();
    shown.ProxyLogin = UedtProxyLogin->text();
    shown.ProxyPassword = UedtProxyPassword->text();
    shown.ProxyEnabled = UcbEnableProxy->isChecked();
    return shown;
}

int TfrmSettings::ChosenConnectionType() const
{
    // Combo index -1, meaning no choice, gives 0, a code the registry does not find.
    return UcmbProvider->currentIndex() + 1;
}

// --- change tracking ---

void TfrmSettings::MarkChanged()
{
    // While registration is off, neither the flag nor the buttons change.
    if (!fNeedToRegisterChanges)
        return;
    fSettingsChanged = true;
    UbtnSave->setEnabled(true);
    UbtnApply->setEnabled(true);
}

void TfrmSettings::MarkUnchanged()
{
    if (!fNeedToRegisterChanges)
        return;
    fSettingsChanged = false;
    UbtnSave->setEnabled(false);
    UbtnApply->setEnabled(false);
}

void TfrmSettings::MarkReconnect()
{
    // Not gated by fNeedToRegisterChanges. Apply clears it after reconnecting, and a load clears
    // it too.
    fNeedReconnect = true;
}

void TfrmSettings::leSMSGatewayChange()
{
    // fFilling is zero only for changes the user made.
    if (fFilling == 0)
        MarkChanged();
}

void TfrmSettings::cbLanguageChange()
{
    if (fFilling == 0)
        MarkChanged();
}

void TfrmSettings::UchbAddNameToEmailClick()
{
    if (fFilling == 0)
        MarkChanged();
}

void TfrmSettings::ShowProviderNotice(const QString &text)
{
    // Created on the first call and reused afterwards. It is placed just above the provider group.
    if (UlProviderNotice == nullptr) {
        UlProviderNotice = new QLabel(this);
        UlProviderNotice->setObjectName(u"UlProviderNotice"_s);
        UlProviderNotice->setWordWrap(true);
        // The cast holds because CreateControls made the dialog's layout a QVBoxLayout.
        auto *main = static_cast<QVBoxLayout *>(layout());
        main->insertWidget(main->indexOf(UgrpConnnectionType), UlProviderNotice);
    }
    UlProviderNotice->setText(text);
    UlProviderNotice->show();
    // Focus goes to the combo box, so the user can pick a provider right away.
    UcmbProvider->setFocus();
}

void TfrmSettings::UcmbProviderChange(int index)
{
    if (fFilling != 0)
        return;
    // The controls still show the previous provider: keep its values.
    fDraft.Remember(fShownProvider, ShownValues());
    // The listed books belong to the previous provider. The list stays empty and asks for Apply
    // until the new provider connects.
    lvAddressBooks->Clear();
    lvAddressBooks->ShowStatus(TAddressBookChoice::TStatus::ApplyChanges);
    // The combo index is turned back into a provider code.
    LayOutProvider(index + 1);
    MarkReconnect();
    MarkChanged();
}

void TfrmSettings::UedtLoginChang()
{
    if (fFilling != 0)
        return;
    MarkReconnect();
    MarkChanged();
}

void TfrmSettings::UedtDomainChange()
{
    if (fFilling != 0)
        return;
    MarkReconnect();
    MarkChanged();
}

void TfrmSettings::UedtDomainEdited(const QString &text)
{
    // Updated for every provider, so the URL completion always compares with the text just before
    // this keystroke.
    const QString previous = fDomainText;
    fDomainText = text;
    if (!FieldsOf(fShownProvider).DomainIsUrl)
        return;
    // The completion works from the text before and after the keystroke and may leave it
    // unchanged.
    const TExchangeUrlCompletion::Result completion = TExchangeUrlCompletion::Complete(previous, text);
    if (!completion.Changed)
        return;
    // setText fires textChanged, which marks a change and reconnect, but not textEdited, so the
    // completion does not run again.
    UedtDomain->setText(completion.Text);
    fDomainText = completion.Text;
    // Either the completed part is selected, so typing replaces it, or the caret goes to the end
    // of the text.
    if (completion.SelectionLength > 0)
        UedtDomain->setSelection(completion.SelectionStart, completion.SelectionLength);
    else
        UedtDomain->setCursorPosition(static_cast<int>(completion.Text.size()));
}

void TfrmSettings::UchbUseSSLClick()
{
    if (fFilling != 0)
        return;
    MarkReconnect();
    MarkChanged();
}

void TfrmSettings::UcbEnableProxyClick()
{
    if (fFilling != 0)
        return;
    // The proxy fields follow the box as the user ticks it.
    const bool enabled = UcbEnableProxy->isChecked();
    for (QWidget *control :
         std::initializer_list<QWidget *>{UlProxyDomain, UedtProxyDomain, UlProxyPort, UedtProxyPort, UlProxyLogin,
                                          UedtProxyLogin, UlProxyPassword, UedtProxyPassword})
        control->setEnabled(enabled);
    MarkReconnect();
    MarkChanged();
}

QString TfrmSettings::SignInButtonText(int connectionType)
{
    // Only Microsoft 365 has its own text. Every other code, Gmail included, gets the Google text.
    return connectionType == static_cast<int>(TProviderCode::Microsoft365) ? Pagora::tr("Sign in to Microsoft 365")
                                                                           : Pagora::tr("Sign in to Google Services");
}

void TfrmSettings::SignInToMicrosoft365(const THttpProxy &proxy)
{
    const TMicrosoftEndpoints endpoints = TMicrosoftEndpoints::FromSettings();
    // Without a registration the sign-in cannot start, so only a warning is shown.
    if (!endpoints.HasRegistration()) {
        TMessageBox::Warning(this, TMicrosoftEndpoints::MissingRegistrationMessage());
        return;
    }
    TMicrosoftSignInForm form(this, proxy, endpoints);
    if (form.exec() != QDialog::Accepted)
        return;
    // The login shows the signed-in account. The token stays in the draft until Save or Apply
    // stores it.
    UedtLogin->setText(form.UserEmail());
    fDraft.MicrosoftRefreshToken = form.RefreshToken();
    MarkReconnect();
    MarkChanged();
    // The books of the previous account no longer apply, so the list waits for Apply.
    lvAddressBooks->Clear();
    lvAddressBooks->ShowStatus(TAddressBookChoice::TStatus::ApplyChanges);
}

void TfrmSettings::UbtnSignInToGoogleClick()
{
    // The proxy as typed, saved or not.
    THttpProxy proxy;
    // With the proxy off, a default-constructed THttpProxy is passed to the sign-in.
    if (UcbEnableProxy->isChecked())
        proxy = {UedtProxyDomain->text(), UedtProxyPort->text(), UedtProxyLogin->text(), UedtProxyPassword->text()};
    // The one button serves both sign-ins. Microsoft 365 takes its own path, and every other
    // provider goes through Google.
    if (ChosenConnectionType() == static_cast<int>(TProviderCode::Microsoft365)) {
        SignInToMicrosoft365(proxy);
        return;
    }
    const TGoogleEndpoints endpoints = TGoogleEndpoints::FromSettings();
    if (!endpoints.HasCredentials()) {
        TMessageBox::Warning(this, TGoogleEndpoints::MissingCredentialsMessage());
        return;
    }
    TGoogleSignInForm form(this, proxy, endpoints);
    if (form.exec() != QDialog::Accepted)
        return;
    UedtLogin->setText(form.UserEmail());
    fDraft.GmailRefreshToken = form.RefreshToken();
    MarkReconnect();
    MarkChanged();
    lvAddressBooks->Clear();
    lvAddressBooks->ShowStatus(TAddressBookChoice::TStatus::ApplyChanges);
}

void TfrmSettings::lvAddressBooksChange()
{
    if (fFilling == 0)
        MarkChanged();
}

// --- validation, saving, applying ---

bool TfrmSettings::ValidateSettings()
{
    // Nothing is saved without a provider that can work here; what was typed
    // stays.
    const QString unavailable = TProviderRegistry::UnavailableReason(ChosenConnectionType());
    // An unknown code, for example 0 with no choice, asks the user to choose. A known but
    // unavailable provider shows the registry's reason instead.
    if (!TProviderRegistry::Find(ChosenConnectionType()) || !unavailable.isEmpty()) {
        TMessageBox::Warning(this, unavailable.isEmpty() ? Pagora::tr("Choose a provider.") : unavailable);
        UcmbProvider->setFocus();
        return false;
    }
    TSettingsValidation::Input input;
    input.Gateway = leSMSGateway->text();
    const bool microsoft365 = ChosenConnectionType() == static_cast<int>(TProviderCode::Microsoft365);
    // The Gmail checks apply to providers that need a sign-in, except Microsoft 365, which has
    // checks of its own.
    input.Gmail = TProviderRegistry::Capabilities(ChosenConnectionType()).NeedsSignIn && !microsoft365;
    input.GmailLogin = UedtLogin->text();
    input.GmailRefreshToken = fDraft.GmailRefreshToken;
    input.Microsoft365 = microsoft365;
    input.MicrosoftLogin = UedtLogin->text();
    input.MicrosoftRefreshToken = fDraft.MicrosoftRefreshToken;
    input.ProxyEnabled = UcbEnableProxy->isChecked();
    input.ProxyPort = UedtProxyPort->text();
    // The port is checked only when its edit is visible and enabled. It is hidden for URL-based
    // providers.
    input.HasPort = UedtPort->isVisibleTo(this) && UedtPort->isEnabled();
    input.Port = UedtPort->text();
    // A hidden sender field is not validated, and it is trimmed before the check.
    if (UedtSender->isVisibleTo(this))
        input.Sender = UedtSender->text().trimmed();
    const TSettingsValidation::Failure failure = TSettingsValidation::Validate(input);
    if (failure == TSettingsValidation::Failure::None)
        return true;

    TMessageBox::Warning(this, TSettingsValidation::Message(failure, input));
    using F = TSettingsValidation::Failure;
    if (failure == F::GmailSignIn || failure == F::MicrosoftSignIn) {
        // The login is not typed: signing in fills it.
        UbtnSignInToGoogle->setFocus();
        return false;
    }
    // Any failure not named here falls to the proxy port edit.
    QLineEdit *edit = failure == F::Gateway  ? leSMSGateway
                      : failure == F::Port   ? UedtPort
                      : failure == F::Sender ? UedtSender
                                             : UedtProxyPort;
    edit->setFocus();
    edit->selectAll();
    return false;
}

void TfrmSettings::SaveSettings()
{
    TSettingsInput input;
    input.Language = TSettingsDraft::LanguageCode(cbLanguage->currentIndex());
    // Saved as its address only; the edit shows what is kept.
    input.Gateway = AddressOnly(leSMSGateway->text());
    if (input.Gateway != leSMSGateway->text()) {
        const FillingGuard filling(this);
        leSMSGateway->setText(input.Gateway);
    }
    // The draft writes everything, together with the chosen books and provider.
    input.AddressBooks = AddressBooksToSave();
    input.ConnectionType = ChosenConnectionType();
    input.Shown = ShownValues();
    input.AddNameToEmail = UchbAddNameToEmail->isChecked();
    fDraft.Save(input);
}

void TfrmSettings::UbtnSaveClick()
{
    if (!ValidateSettings())
        return;
    SaveSettings();
    // The flag is cleared before accept, so the dialog closes without the discard question.
    MarkUnchanged();
    accept();
}

void TfrmSettings::UbtnApplyClick()
{
    if (!ValidateSettings())
        return;
    SaveSettings();
    // The saved language takes effect at once in this window.
    TTranslationCatalogue::UseLanguageSetting();
    Translate();
    MarkUnchanged();

    if (fNeedReconnect) {
        // Registration is off while reconnecting, so the list's refill and the reload below do not
        // mark changes. ConnectFinished or ConnectionReady turns it back on.
        fNeedToRegisterChanges = false;
        lvAddressBooks->Clear();
        fReconnected = true;
        lvAddressBooks->ShowStatus(TAddressBookChoice::TStatus::Connecting);
        fSession.Reconnect();
        // Without a connection, no attempt runs and no ConnectFinished will arrive, so
        // registration is turned back on here.
        if (!fSession.HasConnection())
            fNeedToRegisterChanges = true; // unknown provider: reported, nothing runs
    }

    // The reload shows what was actually stored. The following MarkUnchanged has no effect while
    // registration is off, but Save and Apply were already disabled above.
    LoadControlsFromSettings(false);
    MarkUnchanged();
    fNeedReconnect = false;
}

void TfrmSettings::UbtnCheckConnectionClick()
{
    // The check reads the stored settings: changes are applied first, with Apply's checks.
    if (UbtnApply->isEnabled()) {
        UbtnApplyClick();
        // Apply still enabled means validation refused the changes, so the check is not run.
        if (UbtnApply->isEnabled())
            return;
    }
    TConnectionCheckWindow window(this);
    window.exec();
}

void TfrmSettings::ConnectFinished(bool connected)
{
    // Set for every finished attempt, including ones this window did not start.
    fReconnected = true;
    if (connected) {
        ConnectionReady();
        return;
    }
    // The session reports the failure (ErrorRequested); the list says why it
    // stays empty, until the next attempt. The hint to apply after a
    // provider change stays as it is.
    if (lvAddressBooks->Status() == TAddressBookChoice::TStatus::Connecting)
        lvAddressBooks->ShowStatus(TAddressBookChoice::TStatus::ConnectFailed);
    fNeedToRegisterChanges = true;
}

void TfrmSettings::reject()
{
    // Runs for the Close button and for any other rejection of the dialog. It asks only when there
    // are unsaved changes.
    if (fSettingsChanged && !TMessageBox::WarningQuestion(this, Pagora::tr("Discard the changes?")))
        return;
    QDialog::reject();
}

void TfrmSettings::ConnectionReady()
{
    // The list refills. When the books arrive, AddressBooksArrived checks the stored choice or
    // reloads the controls.
    lvAddressBooks->Load();
    fNeedToRegisterChanges = true;
}
