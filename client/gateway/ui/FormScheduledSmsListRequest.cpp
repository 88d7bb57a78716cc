/*
 * Builds and runs the dialog that asks the gateway for the scheduled SMS created in a period. The
 * constructor lays out a caption, two tick boxes each paired with a date picker, and Send and
 * Cancel; ticking a box turns its picker on or off. Translate sets every text and the pickers'
 * date format from the current language, and runs again on each language change. Send turns the
 * ticked bounds into a TScheduledListRequest and hands its XML to SendServiceRequest, and the
 * dialog closes as accepted only when the mail went out.
 */
#include "gateway/ui/FormScheduledSmsListRequest.h"

#include "common/Pagora.h"
#include "common/ui/TitleWidth.h"
#include "gateway/ScheduledListRequest.h"
#include "gateway/ui/ServiceRequestSending.h"
#include "settings/TranslationCatalogue.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

TFormScheduledSmsListRequest::TFormScheduledSmsListRequest(QWidget *owner, TProviderSession &session)
    : QDialog(owner), fSession(session)
{
    setObjectName(u"TFormScheduledSmsListRequest"_s);
    TTranslationCatalogue::UseLanguageSetting();

    UlCaption = new QLabel(this);
    UchbFrom = new QCheckBox(this);
    UchbFrom->setObjectName(u"UchbFrom"_s);
    // Both boxes start ticked and the pickers start enabled, so their states agree even though the
    // toggled connection below only reacts to later changes.
    UchbFrom->setChecked(true);
    UdtpFrom = new QDateEdit(this);
    UdtpFrom->setObjectName(u"UdtpFrom"_s);
    UdtpFrom->setCalendarPopup(true);
    UchbTo = new QCheckBox(this);
    UchbTo->setObjectName(u"UchbTo"_s);
    UchbTo->setChecked(true);
    UdtpTo = new QDateEdit(this);
    UdtpTo->setObjectName(u"UdtpTo"_s);
    UdtpTo->setCalendarPopup(true);
    UbtnSend = new QPushButton(this);
    UbtnSend->setObjectName(u"UbtnSend"_s);
    // Enter sends; Cancel is kept from ever becoming the default button when it takes the focus.
    UbtnSend->setDefault(true);
    UbtnCancel = new QPushButton(this);
    UbtnCancel->setObjectName(u"UbtnCancel"_s);
    UbtnCancel->setAutoDefault(false);

    auto *grid = new QGridLayout(this);
    grid->addWidget(UlCaption, 0, 0, 1, 2);
    grid->addWidget(UchbFrom, 1, 0);
    grid->addWidget(UdtpFrom, 1, 1);
    grid->addWidget(UchbTo, 2, 0);
    grid->addWidget(UdtpTo, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(UbtnSend);
    buttons->addWidget(UbtnCancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    // The window takes its layout's size and cannot be resized by the user.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // A bound left open is no date: its picker has nothing to say.
    connect(UchbFrom, &QCheckBox::toggled, UdtpFrom, &QWidget::setEnabled);
    connect(UchbTo, &QCheckBox::toggled, UdtpTo, &QWidget::setEnabled);
    connect(UbtnSend, &QPushButton::clicked, this, &TFormScheduledSmsListRequest::UbtnSendClick);
    connect(UbtnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The default period is the last seven days through today, e.g. today the 10th gives the 3rd
    // to the 10th.
    const QDate today = QDate::currentDate();
    UdtpFrom->setDate(today.addDays(-7));
    UdtpTo->setDate(today);
    Translate();
}

void TFormScheduledSmsListRequest::Translate()
{
    setWindowTitle(Pagora::tr("Request of scheduled SMS list"));
    UlCaption->setText(Pagora::tr("Select SMSes with creation date:"));
    // The window's width follows its contents: the caption keeps room for the title.
    const QMargins margins = layout()->contentsMargins();
    UlCaption->setMinimumWidth(TitleWidth(this) - margins.left() - margins.right());
    UchbFrom->setText(Pagora::tr("From"));
    UchbTo->setText(Pagora::tr("To"));
    // The check box beside a picker is its label for screen readers.
    UdtpFrom->setAccessibleName(UchbFrom->text());
    UdtpTo->setAccessibleName(UchbTo->text());
    UbtnSend->setText(Pagora::tr("Send"));
    UbtnCancel->setText(Pagora::tr("Cancel"));
    // The pickers show dates in the short format of the chosen language, not the system's.
    const QLocale locale(TTranslationCatalogue::CurrentLanguage());
    for (QDateEdit *picker : {UdtpFrom, UdtpTo}) {
        picker->setLocale(locale);
        picker->setDisplayFormat(locale.dateFormat(QLocale::ShortFormat));
    }
}

void TFormScheduledSmsListRequest::changeEvent(QEvent *event)
{
    // A language change that arrives before the widgets exist is skipped instead of touching null
    // pointers.
    if (event->type() == QEvent::LanguageChange && UlCaption)
        Translate();
    QDialog::changeEvent(event);
}

void TFormScheduledSmsListRequest::UbtnSendClick()
{
    // An unticked bound is passed as a null QDate, which leaves that side of the period open.
    const TScheduledListRequest request(UchbFrom->isChecked() ? UdtpFrom->date() : QDate(),
                                        UchbTo->isChecked() ? UdtpTo->date() : QDate());
    // On failure the dialog stays open with its choices, so the user can try again.
    if (SendServiceRequest(this, fSession, TScheduledListRequest::Subject(), request.ToXmlString(),
                           Pagora::tr("Request was sent successfully.") + u"\r\n"_s +
                               Pagora::tr("Please check your mailbox."),
                           Pagora::tr("Request could not be sent.") + u"\r\n"_s +
                               Pagora::tr("Please check settings or contact your system administrator.")))
        accept();
}
