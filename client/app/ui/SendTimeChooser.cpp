/*
 * A row with a choice box and a panel of date and time pickers, which shows for any choice but the
 * first. The items are in index order, matching TSendTime. The pickers are built on the first such
 * choice. Until then Moment returns the creation time, and Translate and Arrange skip them.
 * Changes are reported through SendTimeChanged and MomentChanged.
 */
#include "app/ui/SendTimeChooser.h"

#include "common/Pagora.h"
#include "settings/TranslationCatalogue.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimeEdit>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

int TextWidth(const QWidget *widget, const QString &text)
{
    return QFontMetrics(widget->font()).horizontalAdvance(text);
}

} // namespace

TSendTimeChooser::TSendTimeChooser(QWidget *parent)
    : QWidget(parent), fChoice(new QComboBox(this)), fPickersPanel(new QWidget(parent))
{
    setObjectName(u"USendTimeChooser"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    fChoice->setObjectName(u"UcbScheduledSMS"_s);
    // Three empty items hold the places until Translate gives them text. The signal is connected
    // later, so filling the box and setting index 0 emit nothing.
    fChoice->addItems({QString(), QString(), QString()});
    fChoice->setCurrentIndex(0);
    fPickersPanel->setObjectName(u"UpnlScheduledSMS"_s);
    auto *pickers = new QHBoxLayout(fPickersPanel);
    pickers->setContentsMargins(0, 0, 0, 0);
    pickers->setSpacing(6);
    fPickersPanel->setVisible(false);
    row->addWidget(fChoice);
    connect(fChoice, &QComboBox::currentIndexChanged, this, &TSendTimeChooser::ChoiceChanged);
    fStartMoment = QDateTime::currentDateTime();
}

TSendTime TSendTimeChooser::SendTime() const
{
    // The index is cast directly, so the order of the items must match the values of TSendTime.
    return static_cast<TSendTime>(fChoice->currentIndex());
}

void TSendTimeChooser::SetSendTime(TSendTime sendTime)
{
    fChoice->setCurrentIndex(static_cast<int>(sendTime));
}

QDateTime TSendTimeChooser::Moment() const
{
    // Before the pickers exist this is the moment of construction; afterwards it is the date and
    // time set in the pickers.
    if (!fDate)
        return fStartMoment;
    return QDateTime(fDate->date(), fTime->time());
}

void TSendTimeChooser::Translate()
{
    fChoice->setItemText(0, Pagora::tr("Send now"));
    fChoice->setItemText(1, Pagora::tr("Schedule"));
    fChoice->setItemText(2, Pagora::tr("Put on hold"));
    if (fSendOn)
        TranslatePickers();
}

void TSendTimeChooser::Arrange()
{
    int widest = 0;
    for (int i = 0; i < fChoice->count(); ++i)
        widest = std::max(widest, TextWidth(fChoice, fChoice->itemText(i)));
    // From the style, not the box's size hint: that is taken once, on the
    // first show, and would keep a longer language's width.
    QStyleOptionComboBox option;
    option.initFrom(fChoice);
    const QSize contents(widest, QFontMetrics(fChoice->font()).height());
    // The style's combo size for the widest item text, plus 8 pixels, fixed so that the width
    // follows each language.
    fChoice->setFixedWidth(style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, fChoice).width() + 8);
    if (fSendOn)
        ArrangePickers();
}

void TSendTimeChooser::ChoiceChanged(int index)
{
    // Index 1 or 2 builds the pickers on first use and shows the panel. Index 0 hides the panel
    // but keeps the pickers and their values.
    if (index > 0)
        MakePickers();
    fPickersPanel->setVisible(index > 0);
    Q_EMIT SendTimeChanged(static_cast<TSendTime>(index));
}

void TSendTimeChooser::MakePickers()
{
    // fSendOn doubles as the flag that the pickers exist.
    if (fSendOn)
        return;
    fSendOn = new QLabel(fPickersPanel);
    fSendOn->setObjectName(u"USendOn"_s);
    fDate = new QDateEdit(fPickersPanel);
    fDate->setObjectName(u"UdtpScheduledSMSDate"_s);
    fDate->setCalendarPopup(true);
    fTime = new QTimeEdit(fPickersPanel);
    fTime->setObjectName(u"UdtpScheduledSMSTime"_s);
    // Requests carry the time to the minute.
    fTime->setDisplayFormat(u"HH:mm"_s);
    auto *pickers = static_cast<QHBoxLayout *>(fPickersPanel->layout());
    pickers->addWidget(fSendOn);
    pickers->addWidget(fDate);
    pickers->addWidget(fTime);
    // Hidden again, the panel keeps its place: nothing moves when it comes back.
    QSizePolicy panelPolicy = fPickersPanel->sizePolicy();
    panelPolicy.setRetainSizeWhenHidden(true);
    fPickersPanel->setSizePolicy(panelPolicy);
    TranslatePickers();
    ArrangePickers();
    fDate->setDate(fStartMoment.date());
    fTime->setTime(fStartMoment.time());
    // Both pickers report through the same lambda. It runs once here, so listeners get the
    // starting moment.
    auto changed = [this] { Q_EMIT MomentChanged(Moment()); };
    connect(fDate, &QDateEdit::dateChanged, this, changed);
    connect(fTime, &QTimeEdit::timeChanged, this, changed);
    changed();
}

void TSendTimeChooser::TranslatePickers()
{
    fSendOn->setText(Pagora::tr("Send on:"));
    fSendOn->setBuddy(fDate);
    fTime->setAccessibleName(Pagora::tr("Time"));
    // The pickers speak the interface's language, not the system's.
    const QLocale locale(TTranslationCatalogue::CurrentLanguage());
    fDate->setLocale(locale);
    fDate->setDisplayFormat(locale.dateFormat(QLocale::ShortFormat));
    fTime->setLocale(locale);
}

void TSendTimeChooser::ArrangePickers()
{
    // The pickers show a whole date and time whatever the locale's format.
    const QDateTime widestMoment(QDate(2000, 12, 28), QTime(23, 58));
    for (QDateTimeEdit *picker : {static_cast<QDateTimeEdit *>(fDate), static_cast<QDateTimeEdit *>(fTime)}) {
        const int text = TextWidth(picker, picker->locale().toString(widestMoment, picker->displayFormat()));
        // Each picker's width is the sample moment as written in that picker's locale and format,
        // plus 32 pixels.
        picker->setFixedWidth(text + 32);
    }
}
