#pragma once

#include "app/CompositionPrompts.h"

#include <QDateTime>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QToolButton;
class TCommandLine;
class TCompositionStatusBar;
class TComposition;
class TDBConnection;
class TDamagedStore;
class THelpCommands;
class TMessageFileCommands;
class TMessageTextEdit;
class TPhonesBox;
class TProviderSession;
class TRecipientAutocomplete;
class TRecipientsCsvCommands;
class TSendTimeChooser;

// The composition window: recipients, message text, request options and the
// provider's state. The program runs while one is open; a second start of the
// program opens another one in the same process. The provider session (owned
// by the application) keeps the connection and its state; the windows show
// them and ask it for work. Closing the last window ends the session. What
// is being written, and its send, is the window's TComposition: the window
// shows it, feeds it what the user types and answers its questions.
class TfrmNewSMS : public QMainWindow, private ICompositionPrompts
{
    Q_OBJECT

public:
    // `arguments`: the command line without the program name; applied when the
    // window is first shown.
    explicit TfrmNewSMS(TProviderSession &session, const QStringList &arguments = {}, QWidget *parent = nullptr);
    ~TfrmNewSMS() override;

    // True if the provider is available now, or, with `wait`, once a connect
    // attempt finished successfully.
    bool CheckMailConnection(bool showMessages, bool wait);
    // Recomputes every status-bar panel.
    void UpdateStatusBar();
    // Disables (true) or enables (false) the tool buttons; menus stay enabled.
    void SetBusy(bool busy);
    // Whether the window may close now; asks when something was typed.
    bool ConfirmClose();

    TProviderSession &Session() const { return fSession; }
    TRecipientAutocomplete &RecipientAutocomplete() const { return *fAutocomplete; }
    // The local store; null when it could not be opened.
    // The store, opened on first use (or right after the first paint) and
    // closed with the window; null when it cannot be opened.
    TDBConnection *Database();
    // Subject of the mail being answered (command line "-s"); empty otherwise.
    const QString &ReplySMSSubject() const { return fReplySMSSubject; }

    // The message text with CR LF line breaks, and the recipients as typed.
    QString MessageText() const;
    QString RecipientsText() const;

    // A first start: no provider was ever chosen, Gmail is the default and
    // nobody signed in. The program then opens the settings window on the
    // provider controls with a line of explanation instead of the error box
    // of the failed connect (main sets it before showing the window).
    static bool IsFirstStart();
    void SetFirstStart(bool firstStart) { fFirstStart = firstStart; }
    static QString FirstStartNotice();

    // The composition windows of the process, the one used last at the end.
    static const QList<TfrmNewSMS *> &Windows();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void CreateControls();
    void CreateMenus();
    // The recipient box's autocomplete: searches the address books while the
    // user types a name.
    void CreateAutocomplete();
    // Templates, text, print, vCard, CSV and Help: the commands' own
    // controllers, wired to the menu entries and the text's file drop.
    void CreateFileCommands();
    void OpenDatabase();
    void StartNewDatabase(const TDamagedStore &damaged);
    // Captions of every control in the current language.
    void Translate();
    // Widths that follow the translated captions.
    void ArrangeControls();
    // Plain SMTP has no address books: hide the commands that need them.
    void ApplyConnectionType();
    void UpdateCaption();
    // The counters (on every change of the text) and the provider (on every
    // change of its state); UpdateStatusBar does both.
    void UpdateMessageCounter();
    void UpdateProviderPanel();
    // Replaces the typographic characters that make the text UCS-2.
    void UbtnGsmReplaceClick();

    // On the first show: the recipients and text of the command line go in
    // at once (they need no provider); what needs the provider, and every
    // message box, follows once the window is up.
    void FormShow();
    void FormShowAfterShown();
    void ApplyCommandLine();
    void FillFromPhone(const TCommandLine &commandLine);
    void FillFromReplyAddress(const TCommandLine &commandLine);

    // Handlers of menus, buttons and controls.
    void tbSendClick();
    // The recipient box's text goes to the composition.
    void CommitRecipients();
    // The send's questions, as message boxes.
    void Warn(const QString &text) override;
    bool Ask(const QString &question) override;
    TBatchChoice ChooseBatch(const TSendSummary &summary) override;
    void ShowSendProgress(int done, int total);
    void SendRefused(const QString &number, const QString &error);
    void SendFinished(bool lastAccepted);
    void tbCancelClick();
    // The address book window; its list replaces the recipients on OK.
    void tbPhoneNumbersClick();
    // The settings window; afterwards the session connects anew if the
    // window asked for it, and the window follows the changed settings
    // (language, connection type).
    void tbSettingsClick();
    // The service requests' windows, once the provider is there.
    template <class Window, class... Arguments> void ShowServiceRequestWindow(Arguments &&...arguments);
    void UMenuItemGroupsClick();
    void UbtnJournalsClick();
    void UbtnDiscussionThreadClick();
    void UmniScheduledSMSesClick();
    void UmniEditscheduledSMSClick();
    // The sent messages; "Send again" there refills this window.
    void actSentMessagesClick();
    // The option boxes show the composition's options.
    void ShowOptions();
    void UPhoneBoxFocusLost();

    static QList<TfrmNewSMS *> &OpenWindows();
    // The session's boxes appear once, over the window used last.
    bool ShowsSessionMessages() const;
    // Size and place: the last window's of the previous run for the first
    // window, else beside the window used last.
    void PlaceWindow();
    void ShowWarning(const QString &text);
    void ShowError(const QString &text);
    // Tool tips of the tool buttons, saying why a disabled one is.
    void UpdateToolTips();

    QStringList fArguments;
    std::unique_ptr<TDBConnection> fDatabase;
    bool fDatabaseTried = false; // opened (or failed to) once, or closed
    QString fReplySMSSubject;
    bool fMayCloseWindow = false;
    bool fShown = false;
    QDateTime fShownAt; // when the window was first shown
    bool fSettingsOpen = false;
    bool fFirstStart = false;
    QString fSettingsNotice; // shown by the next settings window
    // Boxes asked for before the window was up, shown once it is.
    QList<std::pair<bool, QString>> fPendingBoxes; // (error, text)
    TProviderSession &fSession;
    TComposition *fComposition;
    TRecipientAutocomplete *fAutocomplete = nullptr;
    TMessageFileCommands *fFileCommands = nullptr;
    TRecipientsCsvCommands *fCsvCommands = nullptr;
    THelpCommands *fHelpCommands = nullptr;

    // Tool buttons.
    QToolButton *UbtnSendSMS = nullptr;
    QToolButton *UbtnCancel = nullptr;
    QToolButton *UbtnPhoneNumbers = nullptr;
    QToolButton *UbtnSettings = nullptr;
    QToolButton *UbtnJournals = nullptr;
    QToolButton *UbtnDiscussionThread = nullptr;
    // SetBusy(true): the tool buttons wait for the send (or window) under way.
    bool fBusy = false;

    QLabel *UTo = nullptr;
    TPhonesBox *UPhoneBox = nullptr;
    QCheckBox *UDeliveryReport = nullptr;
    QCheckBox *UAutoJournal = nullptr;
    QCheckBox *UBulkSMS = nullptr;
    TSendTimeChooser *USendTimeChooser = nullptr;
    TMessageTextEdit *UMessageText = nullptr;
    TCompositionStatusBar *UStatusBar = nullptr;

    // Menus and their entries.
    QMenu *menuFile = nullptr;
    QMenu *menuContacts = nullptr;
    QMenu *menuTools = nullptr;
    QMenu *menuHelp = nullptr;
    QAction *actSend = nullptr;
    QAction *actLoadVCard = nullptr;
    QAction *actLoadTemplate = nullptr;
    QAction *actSaveAsTemplate = nullptr;
    QAction *actSaveAsText = nullptr;
    QAction *actPrint = nullptr;
    QAction *actSentMessages = nullptr;
    QAction *actClose = nullptr;
    QAction *actAddressBook = nullptr;
    QAction *actGroupsEditor = nullptr;
    QAction *actExportCsv = nullptr;
    QAction *actImportCsv = nullptr;
    QAction *actSettings = nullptr;
    QAction *actDialPlan = nullptr;
    QAction *actJournal = nullptr;
    QAction *actDiscussionThread = nullptr;
    QAction *actScheduledList = nullptr;
    QAction *actEditScheduled = nullptr;
    QAction *actUserGuide = nullptr;
    QAction *actConfigurationGuide = nullptr;
    QAction *actManual = nullptr;
    QAction *actDocumentation = nullptr;
    QAction *actAbout = nullptr;
};
