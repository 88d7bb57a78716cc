#pragma once

#include "gateway/ScheduledSmsCommand.h"
#include "store/DBSms.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QMenu;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class TDBConnection;
class TProviderSession;
class TSentMessagesFilterModel;
class TSentMessagesModel;

// The messages sent from this computer, from the local store: a period, a
// search field that filters as the user types, and what can be done with
// the chosen message (send it again, copy its text, ask the gateway for its
// journal) or with the rows shown (export to CSV).
//
// "Send again" closes the window (Accepted) and leaves the message in
// SendAgainRow(): the opener fills its own composition window, since that
// window is the program and a second one would be a second program.
class TfrmSentMessages : public QDialog
{
    Q_OBJECT

public:
    // `database` may be null (the store could not be opened): the list stays empty.
    TfrmSentMessages(QWidget *owner, TDBConnection *database, TProviderSession &session);
    ~TfrmSentMessages() override;

    // The message chosen with "Send again"; nothing otherwise.
    const std::optional<TDBSms> &SendAgainRow() const { return fSendAgain; }
    // The message of the current row; null when none is chosen.
    const TDBSms *SelectedRow() const;

    // Handlers, public so that tests can press them without a mouse.
    void UbtnSendAgainClick();
    void UbtnCopyTextClick();
    void UbtnJournalClick();
    void UbtnExportClick();
    // Writes the rows shown to `path`; false after telling the user why not.
    bool ExportCsv(const QString &path);
    // Sends a command on the chosen scheduled or held SMS after one
    // confirmation, and notes it in its row once the mailbox took it;
    // `newSendDate` invalid: the send time stays. False when nothing went.
    bool ApplyScheduledCommand(TScheduledCommand command, const QDateTime &newSendDate = {});
    void ChangeSendTimeClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    void Translate();
    void LoadHistory();
    void UcbPeriodChange();
    void ShowCounts();
    void UpdateActions();
    // The context menu of the list: the scheduled commands.
    void ShowListMenu(const QPoint &position);

    TDBConnection *fDB;
    TProviderSession &fSession;
    TSentMessagesModel *fModel = nullptr;
    TSentMessagesFilterModel *fFilter = nullptr;
    std::optional<TDBSms> fSendAgain;

    QLabel *UlPeriod = nullptr;
    QComboBox *UcbPeriod = nullptr;
    QDateEdit *UdtpFrom = nullptr;
    QDateEdit *UdtpTo = nullptr;
    QLabel *UlSearch = nullptr;
    QLineEdit *UedtSearch = nullptr;
    QTreeView *UlvMessages = nullptr;
    QLabel *UlCount = nullptr;
    QPushButton *UbtnSendAgain = nullptr;
    QPushButton *UbtnCopyText = nullptr;
    QPushButton *UbtnJournal = nullptr;
    QPushButton *UbtnExport = nullptr;
    QCheckBox *UchbScheduledOnly = nullptr;
    QPushButton *UbtnScheduled = nullptr; // its menu: the commands below
    QMenu *fScheduledMenu = nullptr;
    QAction *actRelease = nullptr;
    QAction *actChangeSendTime = nullptr;
    QAction *actHold = nullptr;
    QAction *actDelete = nullptr;
    QPushButton *UbtnClose = nullptr;
};
