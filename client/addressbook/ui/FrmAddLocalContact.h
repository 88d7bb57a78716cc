#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QKeyEvent;
class QLineEdit;
class QPushButton;
class TPhonesBox;

// A group member typed by hand: a display name and one or more numbers. OK
// refuses numbers that could not be sent to and keeps the window open.
class TFrmAddLocalContact : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmAddLocalContact(QWidget *AOwner);

    // The display name without leading and trailing blanks.
    QString DisplayName() const;
    // The entries of the numbers box, each as it stands.
    QStringList Phones() const;

    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool fEnterCommitsNumber = false;
    QLineEdit *edtName = nullptr;
    TPhonesBox *phnsbxAddPhones = nullptr;
    QPushButton *bOK = nullptr;
    QPushButton *bCancel = nullptr;
};
