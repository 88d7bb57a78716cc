#pragma once

#include "contacts/AddressBookContact.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QCheckBox;
class QGroupBox;
class QPushButton;

// Picks numbers of one person found in several address books (the search by
// e-mail address): one group box per book, one check box per number. After
// OK, gPhoneList holds "name <number>" for every ticked number.
class TfrmChooseAddress : public QDialog
{
    Q_OBJECT

public:
    TfrmChooseAddress(QWidget *owner, const QString &nameRecipient, const QList<TAddressBookContact> &contacts);

    // Shows the window modally: PhoneList() after OK, nothing after Cancel.
    static std::optional<QStringList> Choose(QWidget *owner, const QString &nameRecipient,
                                             const QList<TAddressBookContact> &contacts);

    const QStringList &PhoneList() const { return gPhoneList; }
    const QString &NameRecipient() const { return gNameRecipient; }

    // The group boxes and, per box, its check boxes, in creation order.
    QList<QGroupBox *> GroupBoxes() const { return fGroupBoxes; }
    QList<QCheckBox *> CheckBoxes(int group) const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void AddGroupBox(const TAddressBookContact &contact);
    void PlaceButtons();
    void UOKButtonClick();

    QString gNameRecipient;
    QStringList gPhoneList;
    QList<QGroupBox *> fGroupBoxes;
    QList<QList<QCheckBox *>> fCheckBoxes;
    QPushButton *UOKButton = nullptr;
    QPushButton *UCancelButton = nullptr;
};
