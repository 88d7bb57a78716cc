/*
 * The SMS composition window. It builds the tool buttons, the recipient box, the option boxes, the
 * send-time chooser, the text editor, the menus and the status bar, and feeds every edit into a
 * TComposition, which counts segments and carries out the send. Several windows can share one
 * provider session: a static list kept in activation order decides which window reports the
 * session's messages and where a new window cascades. The local store opens lazily after the first
 * paint, and warning or error boxes raised before the window is shown wait in a queue until then.
 * Each modal command marks the window busy and stops the session's reconnect timer around its
 * dialog, then restarts the timer.
 */
#include "app/ui/frmNewSMS.h"

#include "addressbook/ui/FrmGroups.h"
#include "addressbook/ui/frmAddress.h"
#include "addressbook/ui/frmChooseAddress.h"
#include "app/CommandLine.h"
#include "app/Composition.h"
#include "app/SMSMessage.h"
#include "app/SegmentCounter.h"
#include "app/ui/CompositionControls.h"
#include "app/ui/CompositionStatusBar.h"
#include "app/ui/DialPlanManagerForm.h"
#include "app/ui/HelpCommands.h"
#include "app/ui/MessageFileCommands.h"
#include "app/ui/MessageTextEdit.h"
#include "app/ui/RecipientsCsvCommands.h"
#include "app/ui/SendTimeChooser.h"
#include "app/ui/frmSettings.h"
#include "base/Exception.h"
#include "common/ui/FocusReturn.h"
#include "common/ui/MessageBox.h"
#include "common/ui/StandardIcon.h"
#include "common/ui/WaitCursor.h"
#include "gateway/ui/FormScheduledSmsCommand.h"
#include "gateway/ui/FormScheduledSmsListRequest.h"
#include "gateway/ui/frmDiscussionThread.h"
#include "gateway/ui/frmSendJournalRequest.h"
#include "history/ui/frmSentMessages.h"
#include "recipients/RecipientAutocomplete.h"
#include "recipients/ui/PhonesBox.h"
#include "recipients/ui/ReplyAddressSearch.h"
#include "session/ProviderRegistry.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "settings/SettingsNotifier.h"
#include "settings/TranslationCatalogue.h"
#include "store/DBConnection.h"
#include "store/DamagedStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Fixed height of the tool panel. makeButton gives each button this height minus 6, so a button is
// 40 pixels tall.
constexpr int kToolsPanelHeight = 46;
constexpr int kOptionSpacing = 15;
// Starting size of a first window. The width grows past 684 when the layout's minimum size hint
// asks for more (PlaceWindow).
constexpr int kInitialWidth = 684;
constexpr int kInitialHeight = 528;
// Becomes a strut in the column layout, less the 4-pixel left and right margins (680 - 8 = 672).
// It is never set as the window's minimum directly.
constexpr int kMinimumWidth = 680;
constexpr int kMinimumHeight = 210;
// Each new window is placed this many pixels right of and below the most recently activated one,
// and takes its size.
constexpr int kCascadeOffset = 30;
// How long the status bar names address books a search left out.
constexpr int kBooksNotFoundNoticeMs = 15000;

// Pixel width of the text in the widget's current font. ArrangeControls uses it to size captions
// after translation or a font change.
int TextWidth(const QWidget *widget, const QString &text)
{
    return QFontMetrics(widget->font()).horizontalAdvance(text);
}

} // namespace

// The order of these steps matters. Controls come before menus, and the autocomplete and file
// commands wire the phone box and the actions made before them. Translate needs every widget. The
// window appends itself to OpenWindows only at the end, so PlaceWindow still finds the previous
// window as the last entry.
TfrmNewSMS::TfrmNewSMS(TProviderSession &session, const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent), fArguments(arguments), fSession(session), fComposition(new TComposition(session, this))
{
    setObjectName(u"frmNewSMS"_s);
    CreateControls();
    CreateMenus();
    CreateAutocomplete();
    CreateFileCommands();

    connect(&fSession, &TProviderSession::StateChanged, this, &TfrmNewSMS::UpdateProviderPanel);
    // Settings changed here or by another Pagora process: the provider shown
    // and the commands it offers follow.
    connect(&TSettingsNotifier::Instance(), &TSettingsNotifier::Changed, this, [this] {
        UpdateProviderPanel();
        ApplyConnectionType();
        // So does the language (the settings window applies its own on closing).
        if (fSettingsOpen)
            return;
        // The texts are rebuilt only when the language really changed. The chosen send time is
        // read before Translate and set back after it, as tbSettingsClick also does.
        const QString shown = TTranslationCatalogue::CurrentLanguage();
        TTranslationCatalogue::UseLanguageSetting();
        if (TTranslationCatalogue::CurrentLanguage() != shown) {
            const TSendTime sendTime = USendTimeChooser->SendTime();
            Translate();
            ArrangeControls();
            USendTimeChooser->SetSendTime(sendTime);
        }
    });
    // While the settings window is open it reports the session's messages.
    connect(&fSession, &TProviderSession::WarningRequested, this, [this](const QString &text) {
        // ShowsSessionMessages picks a single window, so with several windows open a session
        // message appears in one box, not one per window.
        if (ShowsSessionMessages())
            ShowWarning(text);
    });
    connect(&fSession, &TProviderSession::ErrorRequested, this, [this](const QString &text) {
        if (ShowsSessionMessages())
            ShowError(text);
    });
    connect(&fSession, &TProviderSession::BooksNotFound, this, [this](const QStringList &books) {
        // The notice clears itself after kBooksNotFoundNoticeMs (15 s).
        statusBar()->showMessage(TProviderSession::BooksNotFoundMessage(books), kBooksNotFoundNoticeMs);
    });

    // The store opens once the window has painted (FormShowAfterShown).
    TTranslationCatalogue::UseLanguageSetting();
    Translate();
    ArrangeControls();
    // Closing asks for confirmation while there is content (ConfirmClose). SendFinished sets this
    // to true only after the last send is accepted.
    fMayCloseWindow = false;
    ApplyConnectionType();
    // A later window joins the session in the state it is in.
    if (OpenWindows().isEmpty())
        fSession.SetState(TProviderState::Unknown);
    // The state change redraws the provider panel only; the counters start
    // from the empty text.
    UpdateStatusBar();
    // Runs before the append below, so OpenWindows().constLast() is still the window to cascade
    // from.
    PlaceWindow();
    OpenWindows().append(this);
}

// Function-local static, made on first use. It holds the windows in order of last activation: the
// constructor appends, changeEvent moves an activated window to the end, and the destructor
// removes it.
QList<TfrmNewSMS *> &TfrmNewSMS::OpenWindows()
{
    static QList<TfrmNewSMS *> windows;
    return windows;
}

// Read-only view of the same list for code outside the class.
const QList<TfrmNewSMS *> &TfrmNewSMS::Windows()
{
    return OpenWindows();
}

// Scans from the most recently activated end, and the first visible window wins. Example: with the
// list [A, B, C] and C hidden, B answers true while A and C answer false. A window whose settings
// dialog is open answers false, and because it is still the first visible one, no other window
// answers true either.
bool TfrmNewSMS::ShowsSessionMessages() const
{
    if (fSettingsOpen)
        return false; // the settings window reports them
    // The window used last among those on screen, or this one if none is.
    for (auto it = OpenWindows().crbegin(); it != OpenWindows().crend(); ++it)
        if ((*it)->isVisible())
            return *it == this;
    // No window is visible: the last in the list answers. An empty list (a first window still in
    // its constructor) also answers true.
    return OpenWindows().isEmpty() || OpenWindows().constLast() == this;
}

void TfrmNewSMS::PlaceWindow()
{
    // The minimum width comes from the layout alone (never set explicitly):
    // longer captions (another language, a larger font) widen the window
    // instead of overlapping the controls.
    setMinimumHeight(kMinimumHeight);
    // Example: if the layout needs 700 pixels, the window starts 700 wide; otherwise it starts at
    // 684. The height is always 528 at first.
    resize(std::max(kInitialWidth, minimumSizeHint().width()), kInitialHeight);
    // Only the first window uses the saved geometry. Later windows copy the size of the most
    // recently activated window and sit 30 pixels further down and right.
    if (!OpenWindows().isEmpty()) {
        const QWidget *last = OpenWindows().constLast();
        resize(last->size());
        move(last->pos() + QPoint(kCascadeOffset, kCascadeOffset));
        return;
    }
    // A stored place that no longer fits any screen is moved onto one.
    const QByteArray saved = TApplicationSettings::GetMainWindowGeometry();
    // restoreGeometry rejects bad or empty data. In that case the window is centred on the primary
    // screen instead.
    if (!saved.isEmpty() && restoreGeometry(saved))
        return;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TfrmNewSMS::~TfrmNewSMS()
{
    // Removed first, so other windows no longer count this one when they cascade or choose who
    // reports session messages.
    OpenWindows().removeOne(this);
    // The box commits when it loses the focus, which destroying the window
    // still does: nothing of this window may answer by then.
    disconnect(UPhoneBox, nullptr, this, nullptr);
    // Torn down in the middle of a send or a search: their cursors go too.
    if (fComposition->Sending())
        QApplication::restoreOverrideCursor();
    if (fAutocomplete && fAutocomplete->SearchRunning())
        QApplication::restoreOverrideCursor();
}

// Opens the store lazily. std::exchange returns the old flag and sets it to true, so OpenDatabase
// runs at most once from here. The call returns null when that opening failed.
// UMenuItemGroupsClick retries on purpose.
TDBConnection *TfrmNewSMS::Database()
{
    if (!std::exchange(fDatabaseTried, true))
        OpenDatabase();
    return fDatabase.get();
}

void TfrmNewSMS::OpenDatabase()
{
    try {
        // The damaged-store case is caught before the general Exception. A damaged file leads to
        // the offer of a fresh store, while any other failure only shows its message.
        fDatabase = std::make_unique<TDBConnection>(TApplicationSettings::GetDbPath());
    } catch (const TDamagedStore &e) {
        fDatabase.reset();
        StartNewDatabase(e);
    } catch (const Exception &e) {
        // Without its store the window still sends; history, groups and
        // priorities are unavailable until the file can be opened again.
        fDatabase.reset();
        ShowError(e.Message());
    }
}

void TfrmNewSMS::StartNewDatabase(const TDamagedStore &damaged)
{
    // The damaged file is the user's: it moves aside only when they agree,
    // and stays where it is otherwise (the window then goes on without it).
    if (!TMessageBox::Question(this, damaged.Message() + u"\r\n"_s +
                                         Pagora::tr("Put the damaged file aside and start a new local database?")))
        return;
    // SetAside returns the file's new name, or an empty string when the rename failed. The
    // template is copied over the old path only after a successful rename.
    const QString aside = TDamagedStore::SetAside(damaged.Path());
    if (aside.isEmpty()) {
        ShowError(Pagora::tr("The damaged file %1 could not be renamed.").arg(damaged.Path()));
        return;
    }
    // The fresh store goes to the same path as the damaged one, so the stored database path keeps
    // pointing at it.
    TApplicationSettings::CopyDbTemplate(damaged.Path());
    try {
        fDatabase = std::make_unique<TDBConnection>(damaged.Path());
        // The user learns where the old file went only once the new store has opened.
        TMessageBox::Information(this, Pagora::tr("The damaged file was kept as %1.").arg(aside));
    } catch (const Exception &e) {
        fDatabase.reset();
        ShowError(e.Message());
    }
}

void TfrmNewSMS::CreateControls()
{
    auto *central = new QWidget(this);
    central->setObjectName(u"UCentral"_s);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(4, 0, 4, 4);
    column->setSpacing(6);
    // The strut keeps the column at least 672 pixels wide, which with the 4-pixel margins makes
    // the 680-pixel minimum come from the layout itself.
    column->addStrut(kMinimumWidth - 8);

    // Tool buttons.
    auto *toolsPanel = new QWidget(central);
    toolsPanel->setObjectName(u"UToolsPanel"_s);
    toolsPanel->setFixedHeight(kToolsPanelHeight);
    auto *tools = new QHBoxLayout(toolsPanel);
    tools->setContentsMargins(0, 2, 0, 2);
    tools->setSpacing(2);
    // Builds one auto-raised tool button with its icon beside its caption and adds it to the tool
    // row. The caller connects its click.
    auto makeButton = [this, toolsPanel, tools](const QString &name, const QString &themeIcon,
                                                QStyle::StandardPixmap fallback) {
        auto *button = new QToolButton(toolsPanel);
        button->setObjectName(name);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(24, 24));
        // The style's icon only when the theme has none, and made when
        // drawn: it decodes all its sizes at once, which the window's start
        // would pay for every button, hidden ones too.
        QIcon icon = QIcon::fromTheme(themeIcon);
        // A theme icon that is not null but has no sizes counts as missing, and the style's
        // fallback is used instead.
        if (icon.isNull() || icon.availableSizes().isEmpty())
            icon = LazyStandardIcon(this, fallback, button->iconSize());
        button->setIcon(icon);
        button->setFixedHeight(kToolsPanelHeight - 6);
        // Like a tool bar, not a tab stop: every button has its menu entry
        // with an accelerator, and the focus never rests unseen on "Send".
        button->setFocusPolicy(Qt::NoFocus);
        tools->addWidget(button);
        return button;
    };
    // Buttons appear in the order they are made here. The stretch added after them keeps them at
    // the left.
    UbtnSendSMS = makeButton(u"UbtnSendSMS"_s, u"mail-send"_s, QStyle::SP_ArrowForward);
    UbtnCancel = makeButton(u"UbtnCancel"_s, u"window-close"_s, QStyle::SP_DialogCancelButton);
    UbtnPhoneNumbers = makeButton(u"UbtnPhoneNumbers"_s, u"x-office-address-book"_s, QStyle::SP_FileDialogContentsView);
    UbtnSettings = makeButton(u"UbtnSettings"_s, u"preferences-system"_s, QStyle::SP_FileDialogDetailedView);
    UbtnJournals = makeButton(u"UbtnJournals"_s, u"document-open-recent"_s, QStyle::SP_FileDialogInfoView);
    UbtnDiscussionThread = makeButton(u"UbtnDiscussionThread"_s, u"mail-reply-all"_s, QStyle::SP_MessageBoxQuestion);
    tools->addStretch(1);
    connect(UbtnSendSMS, &QToolButton::clicked, this, &TfrmNewSMS::tbSendClick);
    connect(UbtnCancel, &QToolButton::clicked, this, &TfrmNewSMS::tbCancelClick);
    connect(UbtnSettings, &QToolButton::clicked, this, &TfrmNewSMS::tbSettingsClick);
    connect(UbtnJournals, &QToolButton::clicked, this, &TfrmNewSMS::UbtnJournalsClick);
    connect(UbtnDiscussionThread, &QToolButton::clicked, this, &TfrmNewSMS::UbtnDiscussionThreadClick);
    connect(UbtnPhoneNumbers, &QToolButton::clicked, this, &TfrmNewSMS::tbPhoneNumbersClick);
    column->addWidget(toolsPanel);

    // Recipients.
    auto *recipients = new QHBoxLayout;
    recipients->setSpacing(6);
    UTo = new QLabel(central);
    UTo->setObjectName(u"UTo"_s);
    UPhoneBox = new TPhonesBox(central);
    UPhoneBox->setObjectName(u"UPhoneBox"_s);
    UTo->setBuddy(UPhoneBox);
    // The caption follows each text change, each entry change and the box losing the focus.
    connect(UPhoneBox, &TPhonesBox::OnFocusLost, this, &TfrmNewSMS::UPhoneBoxFocusLost);
    connect(UPhoneBox, &QLineEdit::textChanged, this, &TfrmNewSMS::UpdateCaption);
    connect(UPhoneBox, &TPhonesBox::EntriesChanged, this, &TfrmNewSMS::UpdateCaption);
    recipients->addWidget(UTo);
    recipients->addWidget(UPhoneBox, 1);
    column->addLayout(recipients);

    // Request options and the send time.
    auto *options = new QHBoxLayout;
    options->setSpacing(kOptionSpacing);
    UDeliveryReport = new QCheckBox(central);
    UDeliveryReport->setObjectName(u"UDeliveryReport"_s);
    UAutoJournal = new QCheckBox(central);
    UAutoJournal->setObjectName(u"UAutoJournal"_s);
    UBulkSMS = new QCheckBox(central);
    UBulkSMS->setObjectName(u"UBulkSMS"_s);
    // The chooser sits in the options row, but its date and time pickers go on the separate row
    // built below.
    USendTimeChooser = new TSendTimeChooser(central);

    options->addWidget(UDeliveryReport);
    options->addWidget(UAutoJournal);
    options->addWidget(UBulkSMS);
    options->addWidget(USendTimeChooser);
    options->addStretch(1);
    column->addLayout(options);
    // The send time on a row of its own: shown, it must not widen the window
    // (the translated options already fill theirs).
    auto *sendTimeRow = new QHBoxLayout;
    sendTimeRow->addWidget(USendTimeChooser->PickersPanel());
    sendTimeRow->addStretch(1);
    column->addLayout(sendTimeRow);
    // The boxes write into the composition. The composition's OptionsChanged comes back through
    // ShowOptions, which blocks the boxes' signals, so the round trip does not echo.
    connect(UDeliveryReport, &QCheckBox::toggled, fComposition, &TComposition::SetDeliveryReport);
    connect(UAutoJournal, &QCheckBox::toggled, fComposition, &TComposition::SetAutoJournal);
    connect(UBulkSMS, &QCheckBox::toggled, fComposition, &TComposition::SetBulk);
    connect(fComposition, &TComposition::OptionsChanged, this, &TfrmNewSMS::ShowOptions);
    connect(USendTimeChooser, &TSendTimeChooser::SendTimeChanged, fComposition, &TComposition::SetSendTime);
    connect(USendTimeChooser, &TSendTimeChooser::MomentChanged, fComposition, &TComposition::SetScheduledMoment);
    // The composition can change the send time on its own, and the chooser is set to match.
    connect(fComposition, &TComposition::SendTimeChanged, this,
            [this] { USendTimeChooser->SetSendTime(fComposition->SendTime()); });

    // The message text.
    UMessageText = new TMessageTextEdit(central);
    UMessageText->setObjectName(u"UMessageText"_s);
    // An SMS has no use for a tab character: Tab moves on, as in a form.
    UMessageText->setTabChangesFocus(true);
    column->addWidget(UMessageText, 1);
    // Each edit passes the whole text to the composition. The counters come back through
    // CountsChanged.
    connect(UMessageText, &QTextEdit::textChanged, this, [this] { fComposition->SetText(UMessageText->Text()); });
    connect(fComposition, &TComposition::CountsChanged, this, &TfrmNewSMS::UpdateMessageCounter);
    // Progress, refusal and the end of a send drive the status bar and make the window usable
    // again.
    connect(fComposition, &TComposition::SendProgress, this, &TfrmNewSMS::ShowSendProgress);
    connect(fComposition, &TComposition::SendRefused, this, &TfrmNewSMS::SendRefused);
    connect(fComposition, &TComposition::SendFinished, this, &TfrmNewSMS::SendFinished);

    setCentralWidget(central);

    UStatusBar = new TCompositionStatusBar(this);
    // The status bar's request to replace typographic characters lands in UbtnGsmReplaceClick.
    connect(UStatusBar, &TCompositionStatusBar::GsmReplacementRequested, this, &TfrmNewSMS::UbtnGsmReplaceClick);
    setStatusBar(UStatusBar);
}

void TfrmNewSMS::CreateMenus()
{
    auto addMenu = [this](const QString &name) {
        QMenu *menu = menuBar()->addMenu(QString());
        menu->setObjectName(name);
        return menu;
    };
    // Each action is also added to the window itself, with a window shortcut context, so its keys
    // work in the window while no menu is open.
    auto addItem = [this](QMenu *menu, const QString &name, const QKeySequence &keys = {}) {
        QAction *action = menu->addAction(QString());
        action->setObjectName(name);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // Entries whose windows are not part of the program yet stay
        // disabled; the ones that work are enabled below.
        action->setEnabled(false);
        addAction(action);
        return action;
    };

    menuFile = addMenu(u"UMenuFile"_s);
    actSend = addItem(menuFile, u"UMenuItemSend"_s, QKeySequence(Qt::CTRL | Qt::Key_D));
    actLoadVCard = addItem(menuFile, u"LoadvCard1"_s);
    // Hidden, yet CreateFileCommands enables and wires it. A file dropped on the text reaches the
    // same vCard loading.
    actLoadVCard->setVisible(false);
    actLoadTemplate = addItem(menuFile, u"Loadtemplate1"_s);
    actSaveAsTemplate = addItem(menuFile, u"Saveastemplate1"_s);
    menuFile->addSeparator();
    actSaveAsText = addItem(menuFile, u"UMenuItemSave"_s, QKeySequence(Qt::CTRL | Qt::Key_S));
    actPrint = addItem(menuFile, u"UMenuItemPrint"_s, QKeySequence(Qt::CTRL | Qt::Key_P));
    actSentMessages = addItem(menuFile, u"actSentMessages"_s, QKeySequence(Qt::CTRL | Qt::Key_H));
    actSentMessages->setEnabled(true);
    connect(actSentMessages, &QAction::triggered, this, &TfrmNewSMS::actSentMessagesClick);
    menuFile->addSeparator();
    // Esc goes through tbCancelClick and close(), so closeEvent's confirmation still applies.
    actClose = addItem(menuFile, u"UMenuItemClose"_s, QKeySequence(Qt::Key_Escape));

    menuContacts = addMenu(u"UMenuContacts"_s);
    actAddressBook = addItem(menuContacts, u"UMenuItemAddressBook"_s);
    actGroupsEditor = addItem(menuContacts, u"UMenuItemGroups"_s);
    menuContacts->addSeparator();
    actExportCsv = addItem(menuContacts, u"Exporttocsv1"_s);
    actImportCsv = addItem(menuContacts, u"Importfromcsv1"_s);

    menuTools = addMenu(u"UMenuTools"_s);
    actSettings = addItem(menuTools, u"UMenuItemSettings"_s);
    actDialPlan = addItem(menuTools, u"Dialplanconfiguration1"_s);
    menuTools->addSeparator();
    actJournal = addItem(menuTools, u"UMenuItemJournal"_s);
    actDiscussionThread = addItem(menuTools, u"UMenuItemDiscussionThread"_s);
    actScheduledList = addItem(menuTools, u"UmniScheduledSMSes"_s);
    actEditScheduled = addItem(menuTools, u"UmniEditscheduledSMS"_s);

    menuHelp = addMenu(u"UMenuHelp"_s);
    actUserGuide = addItem(menuHelp, u"UMenuItemGuide"_s);
    actConfigurationGuide = addItem(menuHelp, u"Quickconfigurationguide1"_s);
    actConfigurationGuide->setVisible(false);
    actManual = addItem(menuHelp, u"SMSClientmanual1"_s);
    actDocumentation = addItem(menuHelp, u"UMenuItemGoToDocuments"_s);
    menuHelp->addSeparator();
    actAbout = addItem(menuHelp, u"UMenuItemAbout"_s);

    actSend->setEnabled(true);
    actClose->setEnabled(true);
    connect(actSend, &QAction::triggered, this, &TfrmNewSMS::tbSendClick);
    connect(actClose, &QAction::triggered, this, &TfrmNewSMS::tbCancelClick);
    actSettings->setEnabled(true);
    connect(actSettings, &QAction::triggered, this, &TfrmNewSMS::tbSettingsClick);
    for (QAction *action : {actJournal, actDiscussionThread, actScheduledList, actEditScheduled})
        action->setEnabled(true);
    connect(actJournal, &QAction::triggered, this, &TfrmNewSMS::UbtnJournalsClick);
    connect(actDiscussionThread, &QAction::triggered, this, &TfrmNewSMS::UbtnDiscussionThreadClick);
    connect(actScheduledList, &QAction::triggered, this, &TfrmNewSMS::UmniScheduledSMSesClick);
    connect(actEditScheduled, &QAction::triggered, this, &TfrmNewSMS::UmniEditscheduledSMSClick);
    actDialPlan->setEnabled(true);
    // The dial plan form lives on the stack and is shown only when it reports that it set itself
    // up.
    connect(actDialPlan, &QAction::triggered, this, [this] {
        TDialPlanConfigForm dialPlan(this, TApplicationSettings::GetDialPlan());
        if (dialPlan.IsFormInited())
            dialPlan.exec();
    });
    actAddressBook->setEnabled(true);
    connect(actAddressBook, &QAction::triggered, this, &TfrmNewSMS::tbPhoneNumbersClick);
    actGroupsEditor->setEnabled(true);
    connect(actGroupsEditor, &QAction::triggered, this, &TfrmNewSMS::UMenuItemGroupsClick);
}

// Must run after CreateMenus: wire enables and connects actions made there. The three command
// objects share the same controls record.
void TfrmNewSMS::CreateFileCommands()
{
    const TCompositionControls controls{this, UMessageText, UPhoneBox, UDeliveryReport, UAutoJournal, UBulkSMS};
    fFileCommands = new TMessageFileCommands(controls, this);
    fCsvCommands = new TRecipientsCsvCommands(controls, this);
    fHelpCommands = new THelpCommands(this);
    // Generic lambda, so one helper connects actions to handlers of different receiver classes.
    auto wire = [this](QAction *action, auto *receiver, auto handler) {
        action->setEnabled(true);
        connect(action, &QAction::triggered, receiver, handler);
    };
    wire(actLoadVCard, fFileCommands, &TMessageFileCommands::LoadvCard1Click);
    wire(actLoadTemplate, fFileCommands, &TMessageFileCommands::Loadtemplate1Click);
    wire(actSaveAsTemplate, fFileCommands, &TMessageFileCommands::Saveastemplate1Click);
    wire(actSaveAsText, fFileCommands, &TMessageFileCommands::UMenuItemSaveClick);
    wire(actPrint, fFileCommands, &TMessageFileCommands::UMenuItemPrintClick);
    wire(actExportCsv, fCsvCommands, &TRecipientsCsvCommands::Exporttocsv1Click);
    wire(actImportCsv, fCsvCommands, &TRecipientsCsvCommands::Importfromcsv1Click);
    wire(actUserGuide, fHelpCommands, &THelpCommands::UMenuItemGuideClick);
    wire(actConfigurationGuide, fHelpCommands, &THelpCommands::Quickconfigurationguide1Click);
    wire(actManual, fHelpCommands, &THelpCommands::SMSClientmanual1Click);
    wire(actDocumentation, fHelpCommands, &THelpCommands::UMenuItemGoToDocumentsClick);
    wire(actAbout, fHelpCommands, &THelpCommands::UMenuItemAboutClick);
    // The first file dropped onto the text is taken as a vCard.
    connect(UMessageText, &TMessageTextEdit::FileDropped, fFileCommands,
            [this](const QString &fileName) { fFileCommands->LoadVCard(fileName); });
}

void TfrmNewSMS::CreateAutocomplete()
{
    // The callbacks let the autocomplete query the window's state. Searches need the provider
    // Available and the box focused. The groups lambda reads fDatabase directly rather than
    // calling Database(), so a lookup never opens the store and passes null while it is closed.
    fAutocomplete = new TRecipientAutocomplete({
                                                   [this] { return fSession.State() == TProviderState::Available; },
                                                   [this] { return UPhoneBox->hasFocus(); },
                                                   [this] { return UPhoneBox->text(); },
                                                   [this] { return TRecipientGroups::FromStore(fDatabase.get()); },
                                               },
                                               fSession, this);
    connect(UPhoneBox, &TPhonesBox::OnChange, fAutocomplete, &TRecipientAutocomplete::BoxChanged);
    connect(UPhoneBox, &TPhonesBox::OnArrowDown, fAutocomplete, &TRecipientAutocomplete::ArrowDown);
    connect(UPhoneBox, &TPhonesBox::OnArrowUp, fAutocomplete, &TRecipientAutocomplete::ArrowUp);
    connect(fAutocomplete, &TRecipientAutocomplete::HidePhoneList, UPhoneBox, &TPhonesBox::HidePhoneList);
    connect(fAutocomplete, &TRecipientAutocomplete::ClearPhoneList, UPhoneBox, &TPhonesBox::ClearPhoneBox);
    connect(fAutocomplete, &TRecipientAutocomplete::ShowContact, UPhoneBox, &TPhonesBox::ShowFoundContact);
    // SearchBusy(true) pushes a wait cursor and SearchBusy(false) pops it. The destructor pops it
    // if the window goes while a search still runs.
    connect(fAutocomplete, &TRecipientAutocomplete::SearchBusy, this, [](bool running) {
        if (running)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    connect(fAutocomplete, &TRecipientAutocomplete::SearchFailed, this,
            [this](const QString &error) { fSession.SetFailed(error); });
}

void TfrmNewSMS::Translate()
{
    UpdateCaption();
    UMessageText->setAccessibleName(Pagora::tr("Message text"));

    UbtnSendSMS->setText(Pagora::tr("Send SMS"));
    UbtnCancel->setText(Pagora::tr("Cancel"));
    UbtnPhoneNumbers->setText(Pagora::tr("Address book"));
    UbtnSettings->setText(Pagora::tr("Settings"));
    UbtnJournals->setText(Pagora::tr("Journal"));
    UbtnDiscussionThread->setText(Pagora::tr("Discussion thread"));

    UTo->setText(Pagora::tr("To"));
    // The phone box receives the language code itself rather than ready-made texts.
    UPhoneBox->ChangeLanguage(TTranslationCatalogue::CurrentLanguage());
    UDeliveryReport->setText(Pagora::tr("Delivery report"));
    UAutoJournal->setText(Pagora::tr("Auto journal"));
    UBulkSMS->setText(Pagora::tr("Bulk SMS"));
    USendTimeChooser->Translate();
    UStatusBar->Translate();

    // Every menu and entry has an accelerator of its own within its menu.
    menuFile->setTitle(Pagora::tr("&File"));
    menuContacts->setTitle(Pagora::tr("&Contacts"));
    menuTools->setTitle(Pagora::tr("&Tools"));
    menuHelp->setTitle(Pagora::tr("&Help"));

    actSend->setText(Pagora::tr("&Send"));
    actLoadVCard->setText(Pagora::tr("Load &vCard..."));
    actLoadTemplate->setText(Pagora::tr("&Load template..."));
    actSaveAsTemplate->setText(Pagora::tr("Save as &template..."));
    actSaveAsText->setText(Pagora::tr("Save as te&xt..."));
    actPrint->setText(Pagora::tr("&Print..."));
    actSentMessages->setText(Pagora::tr("Sent &messages..."));
    actClose->setText(Pagora::tr("&Close"));
    actAddressBook->setText(Pagora::tr("&Address book..."));
    actGroupsEditor->setText(Pagora::tr("&Groups editor..."));
    actExportCsv->setText(Pagora::tr("&Save to csv..."));
    actImportCsv->setText(Pagora::tr("A&dd from csv..."));
    actSettings->setText(Pagora::tr("&Settings..."));
    actDialPlan->setText(Pagora::tr("&Dial plan configuration..."));
    actJournal->setText(Pagora::tr("SMS &Journal"));
    actDiscussionThread->setText(Pagora::tr("Discussion &thread"));
    actScheduledList->setText(Pagora::tr("S&cheduled SMS list"));
    actEditScheduled->setText(Pagora::tr("&Edit scheduled SMS"));
    actUserGuide->setText(Pagora::tr("Quick &user's guide"));
    actConfigurationGuide->setText(Pagora::tr("Quick &configuration guide"));
    actManual->setText(Pagora::tr("SMS Client &manual"));
    actDocumentation->setText(Pagora::tr("Pagora &documentation"));
    actAbout->setText(Pagora::tr("&About"));
    // Tool tips are rebuilt last, because they are translated and depend on the busy state.
    UpdateToolTips();
}

void TfrmNewSMS::ArrangeControls()
{
    // Widths follow the translated captions, never below what the style
    // needs to show a caption whole.
    for (QToolButton *button : {UbtnSendSMS, UbtnCancel, UbtnPhoneNumbers, UbtnSettings}) {
        // Example: a caption 60 pixels wide with a 24-pixel icon gives 60 + 24 + 20 = 104, raised
        // to the style's size hint if that is wider. Journal and Discussion thread are not fixed
        // and keep their size hint.
        const int width = TextWidth(button, button->text()) + button->iconSize().width() + 20;
        button->setFixedWidth(std::max(width, button->sizeHint().width()));
    }
    for (QCheckBox *box : {UDeliveryReport, UAutoJournal, UBulkSMS}) {
        // Caption width plus 20 pixels, never narrower than the check box's own size hint.
        const int width = TextWidth(box, box->text()) + 20;
        box->setFixedWidth(std::max(width, box->sizeHint().width()));
    }
    USendTimeChooser->Arrange();
}

void TfrmNewSMS::ApplyConnectionType()
{
    // Local groups need no provider books: members can be typed in by hand,
    // and the address book window offers the groups with every provider.
    UbtnPhoneNumbers->setVisible(true);
    actAddressBook->setVisible(true);
    actGroupsEditor->setVisible(true);
}

void TfrmNewSMS::UpdateCaption()
{
    // Every entry while typing, not just the one being typed.
    const QString recipients = UPhoneBox->ShownText().trimmed();
    // With no recipients the title reads just "SMS To:". Otherwise the trimmed text of every entry
    // follows it.
    setWindowTitle(recipients.isEmpty() ? Pagora::tr("SMS To:") : Pagora::tr("SMS To: %1").arg(recipients));
}

void TfrmNewSMS::UpdateStatusBar()
{
    UpdateMessageCounter();
    UpdateProviderPanel();
}

void TfrmNewSMS::UpdateMessageCounter()
{
    // The sending flag goes along with the counts, so the status bar can show that a send is under
    // way.
    UStatusBar->ShowCounts(fComposition->Counts(), fComposition->Sending());
}

void TfrmNewSMS::UbtnGsmReplaceClick()
{
    const QString plain = UMessageText->toPlainText();
    const QString gsm = TSegmentCounter::ToGsm(plain);
    // Text that is already plain GSM is left alone, so no empty undo step is added.
    if (gsm == plain)
        return;
    // One edit block: a single Undo brings the typographic text back.
    const int position = UMessageText->textCursor().position();
    QTextCursor cursor(UMessageText->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(gsm);
    cursor.endEditBlock();
    // characterCount includes the closing paragraph separator, so one less is the last valid
    // position. Example: a caret at 50 in a text shortened to 40 characters lands at 40.
    cursor.setPosition(std::min<int>(position, UMessageText->document()->characterCount() - 1));
    UMessageText->setTextCursor(cursor);
    UMessageText->setFocus();
}

void TfrmNewSMS::UpdateProviderPanel()
{
    // Provider name and state word, padded with a space on each side, for example " Name: state ".
    UStatusBar->ShowProvider(u" %1: %2 "_s.arg(TProviderRegistry::DisplayName(fSession.ProviderCode()),
                                               TProviderSession::StateWord(fSession.State())));
}

void TfrmNewSMS::SetBusy(bool busy)
{
    // Only the six tool buttons are disabled here. tbSendClick disables the menu bar separately
    // for the length of a send.
    fBusy = busy;
    for (QToolButton *button :
         {UbtnSendSMS, UbtnCancel, UbtnPhoneNumbers, UbtnSettings, UbtnJournals, UbtnDiscussionThread})
        button->setEnabled(!busy);
    UpdateToolTips();
}

void TfrmNewSMS::UpdateToolTips()
{
    const QList<std::pair<QToolButton *, QString>> tips = {
        {UbtnSendSMS, Pagora::tr("Send the SMS to the recipients (Ctrl+D)")},
        {UbtnCancel, Pagora::tr("Close the window (Esc)")},
        {UbtnPhoneNumbers, Pagora::tr("Pick recipients from the address books")},
        {UbtnSettings, Pagora::tr("Provider, gateway and language settings")},
        {UbtnJournals, Pagora::tr("Ask the gateway for the journal of the messages sent")},
        {UbtnDiscussionThread, Pagora::tr("Ask the gateway for the messages exchanged with a number")},
    };
    // The note about sending is added whenever fBusy is set, even when the dialog that set it is
    // not a send.
    for (const auto &[button, tip] : tips) {
        // A disabled button says why; tool tips show on disabled buttons too.
        button->setToolTip(fBusy ? tip + u'\n' + Pagora::tr("Not available while the SMS is being sent.") : tip);
    }
}

bool TfrmNewSMS::CheckMailConnection(bool showMessages, bool wait)
{
    return fSession.CheckMailConnection(showMessages, wait);
}

bool TfrmNewSMS::ConfirmClose()
{
    // Set after the last send was accepted: the window closes without asking.
    if (fMayCloseWindow)
        return true;
    // The text typed last in the recipient box counts before deciding whether anything would be
    // lost.
    CommitRecipients();
    if (!fComposition->HasContent() && UPhoneBox->GetPhones().isEmpty())
        return true;
    return TMessageBox::WarningQuestion(this, Pagora::tr("Are you sure you want to close Pagora?"));
}

QString TfrmNewSMS::MessageText() const
{
    return fComposition->Text();
}

QString TfrmNewSMS::RecipientsText() const
{
    return UPhoneBox->GetText();
}

void TfrmNewSMS::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // fShown is set before FormShow runs, so ShowWarning and ShowError show boxes directly from
    // then on. Only messages raised earlier wait in fPendingBoxes.
    if (!fShown) {
        fShown = true;
        FormShow();
    }
}

void TfrmNewSMS::FormShow()
{
    // The moment of first showing is the default for a scheduled send and where the pickers start.
    fShownAt = QDateTime::currentDateTime();
    fComposition->SetScheduledMoment(fShownAt);
    USendTimeChooser->SetStartMoment(fShownAt);
    USendTimeChooser->SetSendTime(TSendTime::Now);
    // The arguments are parsed here for the subject and the phone fill, and parsed again in
    // ApplyCommandLine for the reply search.
    const TCommandLine commandLine = TCommandLine::Parse(fArguments);
    fReplySMSSubject = commandLine.Subject;
    fComposition->SetReplySubject(fReplySMSSubject);
    // What another program handed over is never lost, provider or not.
    if (!fArguments.isEmpty() && commandLine.FillsFromPhone())
        FillFromPhone(commandLine);
    // Typing starts where it is needed: the recipients, or the text when
    // they are given.
    if (UPhoneBox->text().isEmpty())
        UPhoneBox->setFocus();
    else
        UMessageText->setFocus();
    // Queued, so it runs from the event loop after the show event has finished.
    QMetaObject::invokeMethod(this, &TfrmNewSMS::FormShowAfterShown, Qt::QueuedConnection);
}

void TfrmNewSMS::FormShowAfterShown()
{
    // After the first paint, which is already queued: the store, and the
    // provider with the network libraries it loads.
    QTimer::singleShot(0, this, [this] { Database(); });
    // The queue is emptied before the boxes are shown.
    const QList<std::pair<bool, QString>> pending = std::exchange(fPendingBoxes, {});
    for (const auto &[error, text] : pending) {
        if (error)
            ShowError(text);
        else
            ShowWarning(text);
    }
    if (!fArguments.isEmpty())
        ApplyCommandLine();
    // On a first start the settings window opens with a welcome notice instead of the connection
    // check. tbSettingsClick starts the reconnect timer when it closes.
    if (std::exchange(fFirstStart, false)) {
        fSettingsNotice = FirstStartNotice();
        tbSettingsClick();
        return;
    }
    QTimer::singleShot(0, this, [this] {
        // Checked with messages but without waiting. The reconnect timer starts in the same
        // deferred step.
        CheckMailConnection(true, false);
        fSession.StartReconnectTimer();
    });
}

bool TfrmNewSMS::IsFirstStart()
{
    // Nothing stored: nobody chose yet. A stored 0 ("automatic") is a choice
    // older versions made, and stays one.
    return !TApplicationSettings::IsStored(TSettingKey::ConnectionType) &&
           TApplicationSettings::GetGmailRefreshToken().isEmpty();
}

QString TfrmNewSMS::FirstStartNotice()
{
    return Pagora::tr("Welcome to Pagora: choose your e-mail provider below; the line under the list says what it "
                      "needs.");
}

void TfrmNewSMS::ApplyCommandLine()
{
    const TCommandLine commandLine = TCommandLine::Parse(fArguments);
    // A reply search runs only when the phone fill did not already take the recipients.
    if (commandLine.FillsFromReply() && !commandLine.FillsFromPhone())
        FillFromReplyAddress(commandLine);
}

void TfrmNewSMS::FillFromPhone(const TCommandLine &commandLine)
{
    UMessageText->SetText(commandLine.MessageText());
    UPhoneBox->SetEntriesText(commandLine.RecipientsText());
}

void TfrmNewSMS::FillFromReplyAddress(const TCommandLine &commandLine)
{
    // Waits for the connection without showing messages. With no connection nothing is filled in.
    if (!CheckMailConnection(false, true))
        return;
    const TReplyAddressSearch::TResult result = TReplyAddressSearch::Run(
        this, fSession, commandLine.ReplyEmail, commandLine.ReplyName, &TfrmChooseAddress::Choose);
    if (result.Outcome == TReplyAddressSearch::TOutcome::Cancelled) {
        // Not answering after all: the program ends (through the close
        // confirmation, once the window is up).
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    // An outcome that is neither Found nor Cancelled leaves the window as it is.
    if (result.Outcome != TReplyAddressSearch::TOutcome::Found)
        return;
    for (const QString &entry : result.Entries)
        UPhoneBox->AddContactItem(entry);
    UPhoneBox->UpdateText();
    UPhoneBoxFocusLost(); // the caption names the recipients
    UMessageText->setFocus();
}

void TfrmNewSMS::closeEvent(QCloseEvent *event)
{
    // The requests of a send under way go out first; the job ends by itself.
    if (fComposition->Sending() || !ConfirmClose()) {
        event->ignore();
        return;
    }
    // Taking the focus away from the recipient box makes it commit its text before the window
    // hides.
    UMessageText->setFocus();
    // Each closing window saves its geometry, so the one closed last decides where the next first
    // window opens.
    TApplicationSettings::SetMainWindowGeometry(saveGeometry());
    hide();
    // The session serves the other windows still open.
    const bool lastWindow =
        std::none_of(OpenWindows().cbegin(), OpenWindows().cend(),
                     [this](const TfrmNewSMS *window) { return window != this && window->isVisible(); });
    if (lastWindow)
        fSession.Shutdown();
    // Marked as tried, so a later Database() call does not reopen the store after the window
    // closed.
    fDatabaseTried = true;
    fDatabase.reset();
    event->accept();
}

void TfrmNewSMS::changeEvent(QEvent *event)
{
    // Activation moves this window to the end of the list, which ShowsSessionMessages and
    // PlaceWindow read as "used last".
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        OpenWindows().removeOne(this);
        OpenWindows().append(this);
    }
    if (event->type() == QEvent::LanguageChange) {
        Translate();
        ArrangeControls();
        UpdateStatusBar();
    } else if (event->type() == QEvent::FontChange && UStatusBar) {
        ArrangeControls();
        UStatusBar->Remeasure();
        UpdateStatusBar();
    }
    QMainWindow::changeEvent(event);
}

void TfrmNewSMS::UPhoneBoxFocusLost()
{
    UpdateCaption();
}

void TfrmNewSMS::tbSendClick()
{
    // A second click or Ctrl+D during a send does nothing.
    if (fComposition->Sending())
        return;
    SetBusy(true);
    fSession.StopReconnectTimer();
    // The text typed last in the recipient box counts.
    UMessageText->setFocus();
    CommitRecipients();
    // Send returns false when it stops before sending (refused, or the user went back). Buttons
    // and the reconnect timer come back at once. Otherwise SendFinished restores them.
    if (!fComposition->Send(*this, Database())) {
        SetBusy(false);
        fSession.StartReconnectTimer();
        return;
    }
    // The window stays responsive while the provider works; the cursor and
    // the status bar say that a send is under way.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    menuBar()->setEnabled(false);
}

void TfrmNewSMS::CommitRecipients()
{
    // Reads the box's full text, not the parsed entries. The composition parses it.
    fComposition->SetRecipients(RecipientsText());
}

// Composition prompt used while Send runs. It goes through ShowWarning, so it is queued if the
// window was never shown.
void TfrmNewSMS::Warn(const QString &text)
{
    ShowWarning(text);
}

bool TfrmNewSMS::Ask(const QString &question)
{
    return TMessageBox::Question(this, question);
}

// Example: with 2 duplicates the box offers Send, "Remove duplicates and send" and Go back, and
// Enter removes the duplicates. With none it offers Send and Go back, and Enter sends. Any other
// answer, such as closing the box, means going back.
ICompositionPrompts::TBatchChoice TfrmNewSMS::ChooseBatch(const TSendSummary &summary)
{
    QList<TMessageBox::Choice> choices{{QMessageBox::Yes, Pagora::tr("Send")}};
    if (summary.Duplicates() > 0)
        choices.append({QMessageBox::YesToAll, Pagora::tr("Remove duplicates and send")});
    choices.append({QMessageBox::Cancel, Pagora::tr("Go back")});
    // Enter must not pay for a handset twice.
    const QMessageBox::StandardButton byDefault = summary.Duplicates() > 0 ? QMessageBox::YesToAll : QMessageBox::Yes;
    switch (TMessageBox::Choose(this, summary.Text(), choices, byDefault)) {
    case QMessageBox::Yes:
        return TBatchChoice::Send;
    case QMessageBox::YesToAll:
        return TBatchChoice::RemoveDuplicatesAndSend;
    default:
        return TBatchChoice::GoBack;
    }
}

void TfrmNewSMS::ShowSendProgress(int done, int total)
{
    UStatusBar->ShowSendProgress(done, total, fComposition->Counts());
}

// The first argument is not used. The error line is added only when there is one.
void TfrmNewSMS::SendRefused(const QString &, const QString &error)
{
    UpdateStatusBar();
    QString text = Pagora::tr("Your message could not be sent.") + u"\r\n"_s;
    if (!error.isEmpty())
        text += error + u"\r\n"_s;
    ShowError(text + Pagora::tr("Please check settings or contact your system administrator."));
}

void TfrmNewSMS::SendFinished(bool lastAccepted)
{
    QApplication::restoreOverrideCursor();
    menuBar()->setEnabled(true);
    // Zero of zero clears the progress shown in the status bar.
    ShowSendProgress(0, 0);
    SetBusy(false);
    // Once the last send is accepted, the window closes without the confirmation. Otherwise it
    // stays open and the reconnect timer runs again.
    if (lastAccepted) {
        fMayCloseWindow = true;
        close();
    } else {
        fSession.StartReconnectTimer();
    }
}

void TfrmNewSMS::tbCancelClick()
{
    close();
}

void TfrmNewSMS::tbPhoneNumbersClick()
{
    const TFocusReturn focusReturn(this);
    SetBusy(true);
    fSession.StopReconnectTimer();
    // Without provider books the window holds the local groups only: it opens
    // whatever the provider's state.
    const bool providerBooks = fSession.Capabilities().HasAddressBooks;
    // With provider address books, a connection check (with messages) must pass first. Without
    // them the window opens at once.
    if (!providerBooks || CheckMailConnection(true, false)) {
        TfrmAddress address(this, fSession, UPhoneBox->GetPhones(), Database());
        if (address.exec() == QDialog::Accepted) {
            // Accepting replaces the whole recipient list with the chosen entries.
            UPhoneBox->ClearContactList();
            for (const QString &item : address.GetAddress())
                UPhoneBox->AddContactItem(item);
            UPhoneBox->UpdateText();
            UMessageText->setFocus();
        }
        // The session dropped while the books were in use. It is marked NotAvailable and the user
        // is told.
        if (providerBooks && !fSession.Connected()) {
            fSession.SetState(TProviderState::NotAvailable);
            UpdateStatusBar();
            ShowError(Pagora::tr("Error occured while working with address books.") + u"\r\n"_s +
                      Pagora::tr("Please check settings or contact your system administrator."));
        }
    }
    SetBusy(false);
    fSession.StartReconnectTimer();
}

void TfrmNewSMS::UMenuItemGroupsClick()
{
    // Example: on a first call Database() opens the store and shows any error itself. If the store
    // was tried before and is still null, OpenDatabase runs again so the user sees why.
    const bool tried = fDatabaseTried;
    if (!Database() && tried)
        OpenDatabase(); // says why when the store still cannot be opened
    if (!fDatabase)
        return;
    // The groups are local: the editor opens whether or not the provider answers.
    fSession.StopReconnectTimer();
    // Checked without messages and without waiting. The editor opens whatever the answer.
    fSession.CheckMailConnection(false, false);
    {
        // Scoped, so the editor is destroyed before the reconnect timer restarts.
        TFrmGroups editor(this, fSession, *fDatabase);
        editor.exec();
    }
    fSession.StartReconnectTimer();
}

void TfrmNewSMS::tbSettingsClick()
{
    const TFocusReturn focusReturn(this);
    SetBusy(true);
    fSession.StopReconnectTimer();
    {
        TfrmSettings settings(this, fSession);
        if (!fSettingsNotice.isEmpty())
            settings.ShowProviderNotice(std::exchange(fSettingsNotice, {}));
        // While the dialog runs, session messages go to it, and the settings-change handler leaves
        // the language alone.
        fSettingsOpen = true;
        const int result = settings.exec();
        fSettingsOpen = false;
        // NeedReconnect means the settings were saved but not applied, so the session reconnects.
        // Reconnected means the dialog connected itself, and the session only resumes.
        if (result == QDialog::Accepted && settings.NeedReconnect()) {
            // Saved but not applied: connect anew with the saved settings.
            fSession.Reconnect();
        } else if (settings.Reconnected()) {
            fSession.ResumeAfterSettings();
        }
    }

    // The language is reapplied after every settings dialog, with the send time kept across
    // Translate.
    const TSendTime sendTime = USendTimeChooser->SendTime();
    TTranslationCatalogue::UseLanguageSetting();
    Translate();
    ArrangeControls();
    ApplyConnectionType();
    UpdateStatusBar();
    USendTimeChooser->SetSendTime(sendTime);

    SetBusy(false);
    fSession.StartReconnectTimer();
}

// The connection is checked before the window turns busy. When it fails, nothing else changes.
template <class Window, class... Arguments> void TfrmNewSMS::ShowServiceRequestWindow(Arguments &&...arguments)
{
    // The requests go through the provider: it must be there first.
    if (!CheckMailConnection(true, false))
        return;
    const TFocusReturn focusReturn(this);
    SetBusy(true);
    fSession.StopReconnectTimer();
    {
        Window window(this, std::forward<Arguments>(arguments)...);
        window.exec();
    }
    SetBusy(false);
    fSession.StartReconnectTimer();
}

void TfrmNewSMS::UbtnJournalsClick()
{
    // Each request window takes its own argument order, passed on unchanged to its constructor.
    ShowServiceRequestWindow<TfrmSendJournalRequest>(Database(), fSession);
}

void TfrmNewSMS::UbtnDiscussionThreadClick()
{
    ShowServiceRequestWindow<TfrmDiscussionThread>(Database(), fSession);
}

void TfrmNewSMS::UmniScheduledSMSesClick()
{
    ShowServiceRequestWindow<TFormScheduledSmsListRequest>(fSession);
}

void TfrmNewSMS::UmniEditscheduledSMSClick()
{
    ShowServiceRequestWindow<TFormScheduledSmsCommand>(fSession, Database());
}

void TfrmNewSMS::actSentMessagesClick()
{
    std::optional<TDBSms> again;
    {
        TfrmSentMessages window(this, Database(), fSession);
        if (window.exec() == QDialog::Accepted)
            again = window.SendAgainRow();
    }
    if (!again)
        return;
    // What is being written is the user's work: replaced only when they say so.
    if ((!MessageText().isEmpty() || !RecipientsText().isEmpty()) &&
        !TMessageBox::Question(
            this, Pagora::tr("Replace what you have written with the recipients and text of the sent message?")))
        return;
    UPhoneBox->SetEntriesText(again->Recipients());
    UMessageText->SetText(again->Text());
    UMessageText->setFocus();
}

void TfrmNewSMS::ShowOptions()
{
    // Blocked, so setting the boxes does not send the values back into the composition.
    const QSignalBlocker blockReport(UDeliveryReport);
    const QSignalBlocker blockJournal(UAutoJournal);
    const QSignalBlocker blockBulk(UBulkSMS);
    UDeliveryReport->setChecked(fComposition->DeliveryReport());
    UBulkSMS->setChecked(fComposition->Bulk());
    UAutoJournal->setChecked(fComposition->AutoJournal());
    // A locked auto journal stays checked or unchecked as the composition says, and cannot be
    // changed.
    UAutoJournal->setEnabled(!fComposition->AutoJournalLocked());
}

void TfrmNewSMS::ShowWarning(const QString &text)
{
    // Before the first show the box waits, and FormShowAfterShown shows it after the first paint.
    if (!fShown) {
        fPendingBoxes.append({false, text});
        return;
    }
    TMessageBox::Warning(this, text);
}

void TfrmNewSMS::ShowError(const QString &text)
{
    if (!fShown) {
        fPendingBoxes.append({true, text});
        return;
    }
    TMessageBox::Error(this, text);
}
