/*
 * Builds a dialog with 21 check boxes, one per contact-list column, taken in order from the kBoxes
 * table and ticked from the caller's flags. The boxes fill a two-column grid. After exec the
 * caller reads CollectChosenColumns, which returns one flag per box in table order, so flag i
 * stands for column i. The first box is disabled, so it keeps the state the caller gave it.
 */
#include "addressbook/ui/ColumnsForm.h"

#include "common/Pagora.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// One entry per box: its object name and its caption before translation.
struct TColumnBox
{
    const char *Name;
    const char *Caption;
};

// The position of an entry in this table is the column index its flag stands for, so the order
// must match the columns of the contact list. The captions are only marked for translation under
// the "Pagora" context; Pagora::tr translates them when the boxes are built.
const std::array<TColumnBox, TColumnsForm::ColumnCount> kBoxes{{
    {"cbDisplayName", QT_TRANSLATE_NOOP("Pagora", "Display name")},
    {"cbEMailAddress", QT_TRANSLATE_NOOP("Pagora", "E-Mail address")},
    {"cbDepartment", QT_TRANSLATE_NOOP("Pagora", "Department")},
    {"cbMobilePhoneNumber", QT_TRANSLATE_NOOP("Pagora", "Mobile phone number")},
    {"cbOfficePhoneNumber", QT_TRANSLATE_NOOP("Pagora", "Office phone number")},
    {"cbHomePhoneNumber", QT_TRANSLATE_NOOP("Pagora", "Home phone number")},
    {"cbCompanyPhoneNumber", QT_TRANSLATE_NOOP("Pagora", "Company phone number")},
    {"cbAssistantPhonenUmber", QT_TRANSLATE_NOOP("Pagora", "Assistant's phone number")},
    {"cbOtherPhoneNumber", QT_TRANSLATE_NOOP("Pagora", "Other phone number")},
    {"cbOfficePhoneNumber2", QT_TRANSLATE_NOOP("Pagora", "Office phone number 2")},
    {"cbRadioPhoneNumber", QT_TRANSLATE_NOOP("Pagora", "Radio phone number")},
    {"cbHomePhoneNumber2", QT_TRANSLATE_NOOP("Pagora", "Home phone number 2")},
    {"cbCallbackPhoneNumber", QT_TRANSLATE_NOOP("Pagora", "Callback phone number")},
    {"cbCarPhoneNumber", QT_TRANSLATE_NOOP("Pagora", "Car phone number")},
    {"cbFaxNumber", QT_TRANSLATE_NOOP("Pagora", "Fax number")},
    {"cbOfficeFaxNumber", QT_TRANSLATE_NOOP("Pagora", "Office fax number")},
    {"cbHomeFaxNumber", QT_TRANSLATE_NOOP("Pagora", "Home fax number")},
    {"cbISDNNumber", QT_TRANSLATE_NOOP("Pagora", "ISDN number")},
    {"cbTTYTDD", QT_TRANSLATE_NOOP("Pagora", "TTY/TDD")},
    {"cbTelex", QT_TRANSLATE_NOOP("Pagora", "Telex")},
    {"cbPagerNumber", QT_TRANSLATE_NOOP("Pagora", "Pager number")},
}};

// The first ten boxes form the left column, the rest the right one.
constexpr int kLeftColumnRows = 10;

} // namespace

TColumnsForm::TColumnsForm(QWidget *owner, const QList<bool> &Selected)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"ColumnsForm"_s);
    setWindowTitle(Pagora::tr("Column selection"));

    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    for (int index = 0; index < ColumnCount; ++index) {
        const TColumnBox &box = kBoxes[std::size_t(index)];
        auto *check = new QCheckBox(Pagora::tr(box.Caption), this);
        check->setObjectName(QString::fromLatin1(box.Name));
        // A flag missing from `Selected` leaves its box unticked.
        check->setChecked(Selected.value(index, false));
        const bool left = index < kLeftColumnRows;
        // Example: index 3 goes to row 3 of column 0; index 12 goes to row 2 of column 1 (12 -
        // 10).
        grid->addWidget(check, left ? index : index - kLeftColumnRows, left ? 0 : 1);
        fCheckBoxes.append(check);
    }
    // The display-name box keeps whatever `Selected` gave it. Being disabled, the user cannot
    // toggle it, and CollectChosenColumns still reports its state.
    fCheckBoxes.first()->setEnabled(false);
    layout->addLayout(grid);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(Pagora::tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"UbtnOk"_s);
    ok->setDefault(true);
    buttons->addButton(Pagora::tr("Cancel"), QDialogButtonBox::RejectRole)->setObjectName(u"UbtnCancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // With a fixed size constraint the dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QList<bool> TColumnsForm::CollectChosenColumns() const
{
    // The constructor made exactly ColumnCount boxes, so the list always holds ColumnCount flags.
    QList<bool> columns;
    for (const QCheckBox *check : fCheckBoxes)
        columns.append(check->isChecked());
    return columns;
}
