/*
 * A small dialog with a label, a date field, a time field and the zone's abbreviation, filled from
 * `start`. Moment joins the date and the time to the minute in local time. accept refuses a local
 * time the clock skips and shows a warning instead, so the caller only gets a valid moment after
 * OK.
 */
#include "history/ui/SendTimeDialog.h"

#include "common/Pagora.h"
#include "common/SkippedLocalTime.h"
#include "common/ui/MessageBox.h"
#include "settings/TranslationCatalogue.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TSendTimeDialog::TSendTimeDialog(QWidget *owner, const QDateTime &start)
    : QDialog(owner), fLabel(new QLabel(this)), fDate(new QDateEdit(this)), fTime(new QTimeEdit(this))
{
    setObjectName(u"TSendTimeDialog"_s);
    setWindowTitle(Pagora::tr("Change send time"));
    fLabel->setText(Pagora::tr("&Send on:"));
    // The buddy makes the label's mnemonic move focus to the date field.
    fLabel->setBuddy(fDate);
    fDate->setObjectName(u"UdtpDate"_s);
    fDate->setCalendarPopup(true);
    fTime->setObjectName(u"UdtpTime"_s);
    // The label names the date; screen readers need the time's name too.
    fTime->setAccessibleName(Pagora::tr("Time"));
    const QLocale locale(TTranslationCatalogue::CurrentLanguage());
    fDate->setLocale(locale);
    // The date follows the language's short format, while the time is always shown on the 24-hour
    // clock.
    fDate->setDisplayFormat(locale.dateFormat(QLocale::ShortFormat));
    fTime->setLocale(locale);
    fTime->setDisplayFormat(u"HH:mm"_s);
    // Shown as `start` gives them, with no conversion, so the caller decides the time zone of the
    // start value.
    fDate->setDate(start.date());
    fTime->setTime(start.time());
    // The zone the time is read in: the gateway gets local wall-clock times.
    auto *zone = new QLabel(QDateTime::currentDateTime().timeZoneAbbreviation(), this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *row = new QHBoxLayout;
    row->addWidget(fLabel);
    row->addWidget(fDate);
    row->addWidget(fTime);
    row->addWidget(zone);
    auto *column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(buttons);
    // A fixed size keeps the one-row layout from being stretched.
    column->setSizeConstraint(QLayout::SetFixedSize);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QDateTime TSendTimeDialog::Moment() const
{
    // Seconds and milliseconds are dropped: 09:00:45 becomes 09:00. A local time inside a clock
    // gap yields an invalid QDateTime.
    return QDateTime(fDate->date(), QTime(fTime->time().hour(), fTime->time().minute()));
}

void TSendTimeDialog::accept()
{
    // Sent as "0", a time the clock skips would leave the SMS unchanged.
    if (!Moment().isValid()) {
        // The warning quotes the typed date and time in fixed YYYY-MM-DD HH:mm form, whatever the
        // display format is.
        TMessageBox::Warning(this, SkippedLocalTimeMessage(fDate->date().toString(u"yyyy-MM-dd"_s) + u' ' +
                                                           fTime->time().toString(u"HH:mm"_s)));
        // Returning without QDialog::accept keeps the dialog open for another choice.
        return;
    }
    QDialog::accept();
}
