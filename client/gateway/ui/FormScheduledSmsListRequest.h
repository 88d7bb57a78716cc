#pragma once

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class TProviderSession;

// The request for the list of scheduled SMS created in a period; each bound
// can be left open.
class TFormScheduledSmsListRequest : public QDialog
{
    Q_OBJECT

public:
    TFormScheduledSmsListRequest(QWidget *owner, TProviderSession &session);

    void UbtnSendClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    void Translate();

    TProviderSession &fSession;
    QLabel *UlCaption = nullptr;
    QCheckBox *UchbFrom = nullptr;
    QDateEdit *UdtpFrom = nullptr;
    QCheckBox *UchbTo = nullptr;
    QDateEdit *UdtpTo = nullptr;
    QPushButton *UbtnSend = nullptr;
    QPushButton *UbtnCancel = nullptr;
};
