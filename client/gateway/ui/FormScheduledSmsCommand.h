#pragma once

#include "store/DBSms.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class TDBConnection;
class TProviderSession;

// A command on scheduled SMS named by their GUIDs: a new send time and/or
// delete, put on hold or release. The user's scheduled and held SMS from the
// history are offered to pick from; a GUID may still be pasted. A command on
// a picked SMS is noted in its history row once the mailbox took it.
class TFormScheduledSmsCommand : public QDialog
{
    Q_OBJECT

public:
    // `store` may be null: nothing is offered to pick from.
    TFormScheduledSmsCommand(QWidget *owner, TProviderSession &session, TDBConnection *store = nullptr);

    void UbtnSendClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    void Translate();
    void FillScheduledRows();
    void RowChosen(int index);
    // The picked history row whose GUID the field still holds; null otherwise.
    const TDBSms *ChosenRow() const;

    TProviderSession &fSession;
    TDBConnection *fStore;
    QList<TDBSms> fRows; // the scheduled and held SMS offered
    QLabel *UlScheduledRows = nullptr;
    QComboBox *UcbScheduledRows = nullptr;
    QLabel *UlGuid = nullptr;
    QLineEdit *UedtGuid = nullptr;
    QCheckBox *UchbChangeSendDate = nullptr;
    QDateEdit *UdtpDate = nullptr;
    QTimeEdit *UdtpTime = nullptr;
    QCheckBox *UchbApplyCommand = nullptr;
    QComboBox *UcbCommand = nullptr;
    QPushButton *UbtnSend = nullptr;
    QPushButton *UbtnCancel = nullptr;
};
