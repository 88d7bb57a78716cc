#pragma once

#include "app/SMSSender.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QTimeEdit;
class QToolButton;
class TCommandLine;
class TDBConnection;
class TMailConnectionController;
class TMessageTextEdit;
class TPhonesBox;
class TRecipientAutocomplete;

// The composition window: recipients, message text, request options and the
// provider's state. It lives as long as the program; closing it ends the
// program. The provider state machine lives in TMailConnectionController; the
// window shows its state and messages.
class TfrmNewSMS : public QMainWindow
{
    Q_OBJECT

public:
    // `arguments`: the command line without the program name; applied when the
    // window is first shown.
    explicit TfrmNewSMS(const QStringList &arguments = {}, QWidget *parent = nullptr);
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

    TMailConnectionController &MailConnectionController() const { return *fController; }
    TRecipientAutocomplete &RecipientAutocomplete() const { return *fAutocomplete; }
    // The local store; null when it could not be opened.
    TDBConnection *Database() const { return fDatabase.get(); }
    // Subject of the mail being answered (command line "-s"); empty otherwise.
    const QString &ReplySMSSubject() const { return fReplySMSSubject; }

    // The message text with CR LF line breaks, and the recipients as typed.
    QString MessageText() const;
    QString RecipientsText() const;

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
    void OpenDatabase();
    // Captions of every control in the current language.
    void Translate();
    // Widths that follow the translated captions.
    void ArrangeControls();
    // Plain SMTP has no address books: hide the commands that need them.
    void ApplyConnectionType();
    void UpdateCaption();

    void FormShow();
    void ApplyCommandLine();
    void FillFromPhone(const TCommandLine &commandLine);
    void FillFromReplyAddress(const TCommandLine &commandLine);

    // Handlers of menus, buttons and controls.
    void tbSendClick();
    // The send of the current message; true when the last request was accepted.
    bool SendCurrentMessage();
    bool SendSMS(const TSMSOrder &order, const TCheckedOrder &checked, const TSavedSMS &saved);
    TSMSOrder CurrentOrder() const;
    void tbCancelClick();
    // The settings window; takes over the connection it made and follows the
    // changed settings (language, connection type).
    void tbSettingsClick();
    void UBulkSMSClick(bool checked);
    void UcbScheduledSMSChange(int index);
    void UPhoneBoxFocusLost();

    void ShowWarning(const QString &text);
    void ShowError(const QString &text);

    QStringList fArguments;
    std::unique_ptr<TDBConnection> fDatabase;
    QString fReplySMSSubject;
    bool fMayCloseWindow = false;
    bool fShown = false;
    bool fCaptionHasRecipients = false;
    QString fCaptionRecipients;
    bool fAutoJournalBeforeBulk = false;
    TMailConnectionController *fController = nullptr;
    TRecipientAutocomplete *fAutocomplete = nullptr;

    // Tool buttons.
    QToolButton *UbtnSendSMS = nullptr;
    QToolButton *UbtnCancel = nullptr;
    QToolButton *UbtnPhoneNumbers = nullptr;
    QToolButton *UbtnSettings = nullptr;
    QToolButton *UbtnJournals = nullptr;
    QToolButton *UbtnDiscussionThread = nullptr;
    // Buttons whose windows are not part of the program yet: SetBusy(false)
    // leaves them disabled.
    QList<QToolButton *> fButtonsWithoutWindow;

    QLabel *UTo = nullptr;
    TPhonesBox *UPhoneBox = nullptr;
    QCheckBox *UDeliveryReport = nullptr;
    QCheckBox *UAutoJournal = nullptr;
    QCheckBox *UBulkSMS = nullptr;
    QComboBox *UcbScheduledSMS = nullptr;
    QWidget *UpnlScheduledSMS = nullptr;
    QLabel *USendOn = nullptr;
    QDateEdit *UdtpScheduledSMSDate = nullptr;
    QTimeEdit *UdtpScheduledSMSTime = nullptr;
    TMessageTextEdit *UMessageText = nullptr;
    QList<QLabel *> fStatusPanels;

    // Menus and their entries.
    QMenu *UMenuFile = nullptr;
    QMenu *UMenuContacts = nullptr;
    QMenu *UMenuTools = nullptr;
    QMenu *UMenuHelp = nullptr;
    QAction *UMenuItemSend = nullptr;
    QAction *LoadvCard1 = nullptr;
    QAction *Loadtemplate1 = nullptr;
    QAction *Saveastemplate1 = nullptr;
    QAction *UMenuItemSave = nullptr;
    QAction *UMenuItemPrint = nullptr;
    QAction *UMenuItemClose = nullptr;
    QAction *UMenuItemAddressBook = nullptr;
    QAction *UMenuItemGroups = nullptr;
    QAction *Exporttocsv1 = nullptr;
    QAction *Importfromcsv1 = nullptr;
    QAction *UMenuItemSettings = nullptr;
    QAction *Dialplanconfiguration1 = nullptr;
    QAction *UMenuItemJournal = nullptr;
    QAction *UMenuItemDiscussionThread = nullptr;
    QAction *UmniScheduledSMSes = nullptr;
    QAction *UmniEditscheduledSMS = nullptr;
    QAction *UMenuItemGuide = nullptr;
    QAction *Quickconfigurationguide1 = nullptr;
    QAction *SMSClientmanual1 = nullptr;
    QAction *UMenuItemGoToDocuments = nullptr;
    QAction *UMenuItemAbout = nullptr;
};
