/*
 * A dialog for typing in a group member: a trimmed display name and the entries of a phone numbers
 * box. An event filter on the numbers box records whether an Enter will commit typed text.
 * keyPressEvent then swallows that Enter when it reaches the dialog, so it does not also press the
 * default OK button. accept runs the numbers through TResolveAddressString and keeps the window
 * open when any is rejected or the check throws.
 */
#include "addressbook/ui/FrmAddLocalContact.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "common/ui/MessageBox.h"
#include "common/ui/TitleWidth.h"
#include "recipients/ResolveAddressString.h"
#include "recipients/ui/PhonesBox.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

TFrmAddLocalContact::TFrmAddLocalContact(QWidget *AOwner) : QDialog(AOwner)
{
    setObjectName(u"FrmAddLocalContact"_s);
    setWindowTitle(Pagora::tr("Add new contact"));
    auto *layout = new QVBoxLayout(this);
    auto *box = new QGroupBox(Pagora::tr("Contact information"), this);
    auto *form = new QFormLayout(box);
    edtName = new QLineEdit(box);
    edtName->setObjectName(u"edtName"_s);
    phnsbxAddPhones = new TPhonesBox(box);
    phnsbxAddPhones->setObjectName(u"phnsbxAddPhones"_s);
    form->addRow(Pagora::tr("Display name"), edtName);
    form->addRow(Pagora::tr("Phone numbers"), phnsbxAddPhones);
    layout->addWidget(box);

    auto *buttons = new QHBoxLayout;
    bOK = new QPushButton(Pagora::tr("OK"), this);
    bOK->setObjectName(u"bOK"_s);
    // Enter anywhere is OK, except the Enter that commits a number typed in
    // the numbers box (see keyPressEvent).
    bOK->setDefault(true);
    bCancel = new QPushButton(Pagora::tr("Cancel"), this);
    bCancel->setObjectName(u"bCancel"_s);
    buttons->addStretch(1);
    buttons->addWidget(bOK);
    buttons->addWidget(bCancel);
    layout->addLayout(buttons);
    // The minimum width is at least 240 pixels, or wider when the title needs more room.
    setMinimumSize(std::max(240, TitleWidth(this)), 140);
    resize(360, 160);

    connect(bOK, &QPushButton::clicked, this, &TFrmAddLocalContact::accept);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Without this filter, eventFilter never sees the numbers box's keys before the box handles
    // them, and the flag is never set.
    phnsbxAddPhones->installEventFilter(this);
}

bool TFrmAddLocalContact::eventFilter(QObject *watched, QEvent *event)
{
    // The box empties itself on the Enter that commits its text and then
    // passes the key on: remember, before it does, whether there was text.
    if (watched == phnsbxAddPhones && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            fEnterCommitsNumber = !phnsbxAddPhones->text().isEmpty();
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmAddLocalContact::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // std::exchange reads and clears the flag in one step. Only the one Enter that committed a
    // number is swallowed; the next one reaches QDialog, which presses the default button.
    if (enter && std::exchange(fEnterCommitsNumber, false)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QString TFrmAddLocalContact::DisplayName() const
{
    return edtName->text().trimmed();
}

QStringList TFrmAddLocalContact::Phones() const
{
    return phnsbxAddPhones->GetPhones();
}

void TFrmAddLocalContact::accept()
{
    // A group member must be a number the gateway can take: the same check
    // as the recipients of a message, dial plan included.
    const QStringList phones = Phones();
    // An empty list passes straight to QDialog::accept. The caller deals with a contact that has
    // no numbers.
    if (!phones.isEmpty()) {
        try {
            // All entries are joined with "; " into one address string, so the parser checks them
            // together.
            const TResolveAddressString check(phones.join(u"; "_s));
            if (!check.IsCorrectAddresses()) {
                TMessageBox::Warning(
                    this,
                    u"%1: \r\n%2"_s.arg(
                        Pagora::tr("Phone number list contains wrong phone number(s) (only numerals are allowed)"),
                        check.GetWrongAddressAsString(u"\r\n"_s, 15)));
                // Focus goes back to the numbers box, and the return keeps the dialog open for
                // correction.
                phnsbxAddPhones->setFocus();
                return;
            }
        } catch (const Exception &e) {
            // A parsing exception is shown with its own message, and the dialog stays open.
            TMessageBox::Warning(this, e.Message());
            return;
        }
    }
    QDialog::accept();
}
