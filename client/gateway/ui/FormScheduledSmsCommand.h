#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class TProviderSession;

// A command on scheduled SMS named by their GUIDs: a new send time and/or
// delete, put on hold or release.
class TFormScheduledSmsCommand : public QDialog
{
    Q_OBJECT

public:
    TFormScheduledSmsCommand(QWidget *owner, TProviderSession &session);

    void UbtnSendClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    void Translate();

    TProviderSession &fSession;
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
