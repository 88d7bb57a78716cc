/*
 * Shows a fixed-size window with one group box titled with the recipient's name, holding a check
 * box per number and a label giving each number's kind. The constructor lays out the rows, widens
 * the box and the window to fit them, then adds OK and Cancel and locks the size. Every toggle
 * changes a count of ticked boxes, which keeps OK enabled only while that count is above zero.
 * CollectChosenPhones pairs each ticked number, read back from a property rather than the escaped
 * caption, with the recipient's name.
 */
#include "addressbook/ui/frmChoosePhoneNumber.h"

#include "common/Pagora.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kMargin = 8;
constexpr int kRowHeight = 28;
constexpr int kFirstRowTop = 21;
constexpr int kCheckBoxLeft = 12;
constexpr int kButtonAreaHeight = 40;
constexpr const char *kNumberProperty = "number";

} // namespace

TfrmChoosePhoneNumber::TfrmChoosePhoneNumber(QWidget *owner, const TPhoneNumbers &PhoneNumbers,
                                             const QString &NameRecipient)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      fNameRecipient(NameRecipient)
{
    setObjectName(u"frmChoosePhoneNumber"_s);
    setWindowTitle(Pagora::tr("Select phone numbers"));
    resize(290, 144);

    sPhoneBox = new QGroupBox(QString(NameRecipient).replace(u'&', u"&&"_s), this);
    sPhoneBox->setObjectName(u"sPhoneBox"_s);
    // The box is rows * 28 + 23 px tall, so 2 numbers give a 79 px box.
    sPhoneBox->setGeometry(kMargin, kMargin, width() - 2 * kMargin, kRowHeight * int(PhoneNumbers.size()) + 23);

    const QFontMetrics metrics(font());
    int widestNumber = 0;
    for (const auto &phone : PhoneNumbers)
        widestNumber = std::max(widestNumber, metrics.horizontalAdvance(phone.second));
    // The kind labels share one column. If the widest number is 90 px, the column starts at 90 +
    // 12 + 20 + 30 = 152.
    const int labelLeft = widestNumber + kCheckBoxLeft + 20 + 30;

    int top = kFirstRowTop;
    for (const auto &[kind, number] : PhoneNumbers) {
        auto *check = new QCheckBox(QString(number).replace(u'&', u"&&"_s), sPhoneBox);
        check->setObjectName(u"CheckBox%1"_s.arg(fCheckBoxes.size()));
        // The caption has "&" doubled, so the unescaped number is stored here for
        // CollectChosenPhones.
        check->setProperty(kNumberProperty, number);
        check->setGeometry(kCheckBoxLeft, top,
                           std::max(metrics.horizontalAdvance(number) + 20, check->sizeHint().width()),
                           check->sizeHint().height());
        // Every box starts unticked, which matches Checked starting at 0.
        connect(check, &QCheckBox::toggled, this, &TfrmChoosePhoneNumber::CheckedChange);
        auto *label = new QLabel(u"(%1)"_s.arg(kind), sPhoneBox);
        label->setTextFormat(Qt::PlainText);
        label->adjustSize();
        label->move(labelLeft, top + 2);
        fCheckBoxes.append(check);
        top += kRowHeight;
    }
    // The box is wide enough for its widest row.
    sPhoneBox->resize(std::max(sPhoneBox->width(), labelLeft + 120), sPhoneBox->height());
    // The window wraps the box with its margins and keeps a strip of kButtonAreaHeight below it
    // for the buttons.
    resize(sPhoneBox->width() + 2 * kMargin, sPhoneBox->geometry().bottom() + 1 + kButtonAreaHeight);

    bOK = new QPushButton(Pagora::tr("OK"), this);
    bOK->setObjectName(u"bOK"_s);
    bOK->setDefault(true);
    // OK stays disabled until CheckedChange sees the first tick.
    bOK->setEnabled(false);
    bCancel = new QPushButton(Pagora::tr("Cancel"), this);
    bCancel->setObjectName(u"bCancel"_s);
    connect(bOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    PlaceButtons();
    // The size is fixed only after the buttons are placed, so their positions stay valid.
    setFixedSize(size());
    if (!fCheckBoxes.isEmpty())
        fCheckBoxes.first()->setFocus();
}

void TfrmChoosePhoneNumber::PlaceButtons()
{
    const QSize size = bOK->sizeHint().expandedTo(bCancel->sizeHint()).expandedTo(QSize(75, 25));
    const int top = height() - kButtonAreaHeight + (kButtonAreaHeight - size.height()) / 2;
    bCancel->setGeometry(width() - kMargin - size.width(), top, size.width(), size.height());
    bOK->setGeometry(bCancel->x() - 6 - size.width(), top, size.width(), size.height());
}

void TfrmChoosePhoneNumber::CheckedChange(bool ticked)
{
    // toggled fires only when a box's state really changes, so adding 1 or subtracting 1 keeps
    // Checked equal to the number of ticked boxes.
    Checked += ticked ? 1 : -1;
    bOK->setEnabled(Checked > 0);
}

TPhonePairs TfrmChoosePhoneNumber::CollectChosenPhones() const
{
    TPhonePairs pairs;
    for (const QCheckBox *check : fCheckBoxes) {
        if (check->isChecked())
            pairs.append({check->property(kNumberProperty).toString(), fNameRecipient});
    }
    return pairs;
}
