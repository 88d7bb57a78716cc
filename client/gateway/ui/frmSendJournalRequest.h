#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDBConnection;
class TProviderSession;

// The journal request: the SMS sent in a period, listed from the local
// store; the user ticks those whose journal the gateway should mail.
class TfrmSendJournalRequest : public QDialog
{
    Q_OBJECT

public:
    // `database` may be null (no store): the list stays empty.
    TfrmSendJournalRequest(QWidget *owner, TDBConnection *database, TProviderSession &session);

    // The ticked rows: history numbers and, in the same order, GUIDs.
    const QStringList &SelectedItemsId() const { return fSelectedItemsId; }
    const QStringList &SelectedItemsGUID() const { return fSelectedItemsGUID; }

    // The list again for the current period; ticks of rows still listed stay.
    void LoadHistory();
    void UbtnSendRequestClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    void Translate();
    void ItemChanged(QTreeWidgetItem *item, int column);
    void SelectAllClick(bool checked);
    void ColumnClick(int column);
    void ShowCounts();

    TDBConnection *fDB;
    TProviderSession &fSession;
    QStringList fSelectedItemsId;
    QStringList fSelectedItemsGUID;
    QStringList fAllId;
    bool fIsHistoryInited = false;
    bool fDescending = false;
    int fSortedColumnIndex = -1;

    QGroupBox *UgrpJournal = nullptr;
    QLabel *UlFrom = nullptr;
    QDateEdit *UdtpFrom = nullptr;
    QLabel *UlTo = nullptr;
    QDateEdit *UdtpTo = nullptr;
    QPushButton *UbtnSendRequest = nullptr;
    QCheckBox *UchbSelectAll = nullptr;
    QTreeWidget *UlvHistory = nullptr;
    QLabel *UlCount = nullptr;
    QLabel *UlSelected = nullptr;
};
