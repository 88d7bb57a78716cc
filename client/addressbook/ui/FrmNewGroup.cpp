/*
 * Builds a small modal dialog that asks for a group name, either for a new group or to rename one
 * whose current name is shown pre-filled and selected. Both constructors share CreateControls,
 * which must run before the rename constructor touches eName. OK goes through the overridden
 * accept, which checks the trimmed name. Cancel rejects at once. Callers read Name() after the
 * dialog is accepted.
 */
#include "addressbook/ui/FrmNewGroup.h"

#include "common/Pagora.h"
#include "common/ui/MessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFrmNewGroup::TFrmNewGroup(QWidget *AOwner) : QDialog(AOwner)
{
    setWindowTitle(Pagora::tr("New group"));
    CreateControls();
}

TFrmNewGroup::TFrmNewGroup(QWidget *AOwner, const QString &CurrentName) : QDialog(AOwner)
{
    setWindowTitle(Pagora::tr("Rename group: %1").arg(CurrentName));
    CreateControls();
    // eName exists only after CreateControls. Selecting the whole name lets the first keystroke
    // replace it.
    eName->setText(CurrentName);
    eName->selectAll();
}

void TFrmNewGroup::CreateControls()
{
    setObjectName(u"FrmNewGroup"_s);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(Pagora::tr("Name"), this);
    eName = new QLineEdit(this);
    eName->setObjectName(u"eName"_s);
    label->setBuddy(eName);
    layout->addWidget(label);
    layout->addWidget(eName);

    auto *buttons = new QHBoxLayout;
    bOK = new QPushButton(Pagora::tr("OK"), this);
    bOK->setObjectName(u"bOK"_s);
    bOK->setDefault(true);
    bCancel = new QPushButton(Pagora::tr("Cancel"), this);
    bCancel->setObjectName(u"bCancel"_s);
    buttons->addStretch(1);
    buttons->addWidget(bOK);
    buttons->addWidget(bCancel);
    layout->addLayout(buttons);
    setMinimumWidth(300);

    // OK is wired to the override so that the empty check runs. Enter reaches it too, because bOK
    // is the default button.
    connect(bOK, &QPushButton::clicked, this, &TFrmNewGroup::accept);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFrmNewGroup::Name() const
{
    return eName->text().trimmed();
}

void TFrmNewGroup::accept()
{
    // A name of only blanks trims to empty and is refused, for example "   " becomes "". The
    // dialog stays open with the field focused and selected.
    if (Name().isEmpty()) {
        TMessageBox::Information(this, Pagora::tr("Please fill in the \"Name\"."));
        eName->setFocus();
        eName->selectAll();
        return;
    }
    QDialog::accept();
}
