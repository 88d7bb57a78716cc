#pragma once

#include "addressbook/SelectedPhones.h"
#include "contacts/Contact.h"

#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QGroupBox;
class QPushButton;

// Picks one or more of the numbers of one contact: a check box per number
// with its kind beside it. OK is enabled while at least one box is ticked.
class TfrmChoosePhoneNumber : public QDialog
{
    Q_OBJECT

public:
    TfrmChoosePhoneNumber(QWidget *owner, const TPhoneNumbers &PhoneNumbers, const QString &NameRecipient);

    // (number, name) of every ticked box, in the order of the boxes.
    TPhonePairs CollectChosenPhones() const;
    QList<QCheckBox *> CheckBoxes() const { return fCheckBoxes; }
    QGroupBox *PhoneBox() const { return sPhoneBox; }

private:
    void CheckedChange(bool ticked);
    void PlaceButtons();

    QString fNameRecipient;
    int Checked = 0;
    QGroupBox *sPhoneBox = nullptr;
    QList<QCheckBox *> fCheckBoxes;
    QPushButton *bOK = nullptr;
    QPushButton *bCancel = nullptr;
};
