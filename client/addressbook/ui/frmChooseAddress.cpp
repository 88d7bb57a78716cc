/*
 * Shows one group box per address-book contact, stacked top to bottom, each holding a check box
 * per phone number with that number's kind in a label beside it. The constructor creates the OK
 * and Cancel buttons first. AddGroupBox then places each box under the previous one and makes the
 * window taller, and PlaceButtons puts both buttons in the strip left at the bottom. On OK,
 * UOKButtonClick collects "name <number>" for every ticked box into gPhoneList, and Choose returns
 * that list only when exec() ends with Accepted.
 */
#include "addressbook/ui/frmChooseAddress.h"

#include "common/Pagora.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kMargin = 4;
// Each number row is 25 px, and a box is rows * 25 + 20 px tall, so a contact with 3 numbers gets
// a 95 px box.
constexpr int kRowHeight = 25;
constexpr int kFirstRowTop = 18;
constexpr int kCheckBoxLeft = 10;
constexpr int kButtonAreaHeight = 40;
// Captions are escaped, so the unescaped number is kept in this dynamic property and read back on
// OK.
constexpr const char *kNumberProperty = "number";

// Captions show "&" as it is, not as a shortcut mark.
QString EscapeMnemonic(QString text)
{
    // For example, "A&B" becomes "A&&B", which the label then shows as "A&B" with no shortcut
    // underline.
    return text.replace(u'&', u"&&"_s);
}

} // namespace

TfrmChooseAddress::TfrmChooseAddress(QWidget *owner, const QString &nameRecipient,
                                     const QList<TAddressBookContact> &contacts)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowStaysOnTopHint),
      gNameRecipient(nameRecipient)
{
    setObjectName(u"frmChooseAddress"_s);
    setWindowTitle(u"%1 %2"_s.arg(Pagora::tr("Select phone numbers of"), nameRecipient));
    resize(363, 285);

    UOKButton = new QPushButton(Pagora::tr("OK"), this);
    UOKButton->setObjectName(u"UOKButton"_s);
    UOKButton->setDefault(true);
    UCancelButton = new QPushButton(Pagora::tr("Cancel"), this);
    UCancelButton->setObjectName(u"UCancelButton"_s);
    connect(UOKButton, &QPushButton::clicked, this, &TfrmChooseAddress::UOKButtonClick);
    connect(UCancelButton, &QPushButton::clicked, this, &QDialog::reject);

    for (const TAddressBookContact &contact : contacts)
        AddGroupBox(contact);
    PlaceButtons();
}

std::optional<QStringList> TfrmChooseAddress::Choose(QWidget *owner, const QString &nameRecipient,
                                                     const QList<TAddressBookContact> &contacts)
{
    TfrmChooseAddress choose(owner, nameRecipient, contacts);
    if (choose.exec() != QDialog::Accepted)
        return std::nullopt;
    return choose.PhoneList();
}

void TfrmChooseAddress::AddGroupBox(const TAddressBookContact &contact)
{
    // The new box starts 2 px below the lowest existing box, or at 2 when there is none. A first
    // box at top 2 with two numbers is 70 px tall and has bottom 71, so the next one starts at 71
    // + 1 + 2 = 74.
    int top = 2;
    for (const QGroupBox *box : std::as_const(fGroupBoxes))
        top = std::max(top, box->geometry().bottom() + 1 + 2);

    auto *box = new QGroupBox(EscapeMnemonic(contact.AddressBookName()), this);
    // Every new box starts lower than all earlier ones, so using its top in the object name keeps
    // the names distinct.
    box->setObjectName(u"GroupBox%1"_s.arg(top));
    const TPhoneNumbers &phones = contact.PhoneNumbers();
    box->setGeometry(kMargin, top, width() - 2 * kMargin, kRowHeight * int(phones.size()) + 20);

    const QFontMetrics metrics(font());
    int widestNumber = 0;
    for (const auto &phone : phones)
        widestNumber = std::max(widestNumber, metrics.horizontalAdvance(phone.second));
    // The kind labels share one column to the right of the widest number. If the widest number is
    // 80 px, the column starts at 80 + 10 + 20 + 30 = 140.
    const int labelLeft = widestNumber + kCheckBoxLeft + 20 + 30;

    QList<QCheckBox *> checkBoxes;
    int rowTop = kFirstRowTop;
    for (const auto &[kind, number] : phones) {
        auto *check = new QCheckBox(EscapeMnemonic(number), box);
        check->setObjectName(u"CheckBox%1"_s.arg(checkBoxes.size()));
        check->setProperty(kNumberProperty, number);
        // The width is the number's text plus 20 px for the indicator, or the size hint when that
        // is wider.
        const int width = std::max(metrics.horizontalAdvance(number) + 20, check->sizeHint().width());
        check->setGeometry(kCheckBoxLeft, rowTop, width, check->sizeHint().height());
        auto *label = new QLabel(u"(%1)"_s.arg(kind), box);
        label->setTextFormat(Qt::PlainText);
        label->adjustSize();
        label->move(labelLeft, rowTop + 2);
        checkBoxes.append(check);
        rowTop += kRowHeight;
    }
    fGroupBoxes.append(box);
    // fCheckBoxes runs parallel to fGroupBoxes, so a group index selects both a box and that box's
    // check boxes.
    fCheckBoxes.append(checkBoxes);
    // The window ends kButtonAreaHeight below the newest box, which leaves room for the buttons.
    resize(width(), box->geometry().bottom() + 1 + kButtonAreaHeight);
}

QList<QCheckBox *> TfrmChooseAddress::CheckBoxes(int group) const
{
    // value() returns an empty list for a group index that does not exist.
    return fCheckBoxes.value(group);
}

void TfrmChooseAddress::PlaceButtons()
{
    // Both buttons get the larger of their two size hints, and never less than 75x25.
    const QSize size = UOKButton->sizeHint().expandedTo(UCancelButton->sizeHint()).expandedTo(QSize(75, 25));
    // The buttons are centred in the bottom strip. With a height of 285 and 25 px buttons, top =
    // 285 - 40 + 7 = 252.
    const int top = height() - kButtonAreaHeight + (kButtonAreaHeight - size.height()) / 2;
    // Cancel sits 8 px from the right edge, and OK sits 6 px to the left of Cancel.
    UCancelButton->setGeometry(width() - 8 - size.width(), top, size.width(), size.height());
    UOKButton->setGeometry(UCancelButton->x() - 6 - size.width(), top, size.width(), size.height());
}

void TfrmChooseAddress::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The group boxes are anchored left, top and right.
    for (QGroupBox *box : std::as_const(fGroupBoxes))
        box->resize(width() - 2 * kMargin, box->height());
    PlaceButtons();
}

void TfrmChooseAddress::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    raise();
}

void TfrmChooseAddress::UOKButtonClick()
{
    // The list is cleared first, so pressing OK more than once does not repeat entries.
    gPhoneList.clear();
    for (const QList<QCheckBox *> &group : std::as_const(fCheckBoxes)) {
        for (const QCheckBox *check : group) {
            if (check->isChecked())
                gPhoneList.append(u"%1 <%2>"_s.arg(gNameRecipient, check->property(kNumberProperty).toString()));
        }
    }
    accept();
}
