#pragma once

#include "store/DBSms.h"

#include <QDialog>

#include <optional>

class QComboBox;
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

protected:
    void changeEvent(QEvent *event) override;

private:
    void Translate();
    void LoadHistory();
    void UcbPeriodChange();
    void ShowCounts();
    void UpdateActions();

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
    QPushButton *UbtnClose = nullptr;
};
