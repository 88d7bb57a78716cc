/*
 * A dialog that sends a command on scheduled SMS. The user picks a row from the history or types
 * GUIDs, and may set a new send time and a command. Send checks the GUID text, builds a
 * TScheduledSmsCommand, sends it through the provider session and, if the GUID still matches the
 * chosen row, notes the command in that row. The store may be null: then the list holds only its
 * hint item and nothing is noted.
 */
#include "gateway/ui/FormScheduledSmsCommand.h"

#include "common/Pagora.h"
#include "common/SkippedLocalTime.h"
#include "common/ui/MessageBox.h"
#include "gateway/ScheduledRowCommand.h"
#include "gateway/ScheduledSmsCommand.h"
#include "gateway/ServiceRequestChecks.h"
#include "gateway/ui/ServiceRequestSending.h"
#include "settings/TranslationCatalogue.h"
#include "store/DBConnection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

#include <optional>

using namespace Qt::Literals::StringLiterals;

TFormScheduledSmsCommand::TFormScheduledSmsCommand(QWidget *owner, TProviderSession &session, TDBConnection *store)
    : QDialog(owner), fSession(session), fStore(store)
{
    setObjectName(u"TFormScheduledSmsCommand"_s);
    // Applies the language setting before any translated text is set below.
    TTranslationCatalogue::UseLanguageSetting();

    UcbScheduledRows = new QComboBox(this);
    UcbScheduledRows->setObjectName(u"UcbScheduledRows"_s);
    UcbScheduledRows->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    UcbScheduledRows->setMinimumContentsLength(40);
    UlScheduledRows = new QLabel(this);
    // Makes the label's & shortcut move focus to the list; the GUID label below works the same
    // way.
    UlScheduledRows->setBuddy(UcbScheduledRows);

    UedtGuid = new QLineEdit(this);
    UedtGuid->setObjectName(u"UedtGuid"_s);
    UedtGuid->setMinimumWidth(320);
    UlGuid = new QLabel(this);
    UlGuid->setBuddy(UedtGuid);
    UchbChangeSendDate = new QCheckBox(this);
    UchbChangeSendDate->setObjectName(u"UchbChangeSendDate"_s);
    // Checked at start to match the pickers, which start enabled. The toggled handler keeps the
    // two in step afterwards.
    UchbChangeSendDate->setChecked(true);
    UdtpDate = new QDateEdit(this);
    UdtpDate->setObjectName(u"UdtpDate"_s);
    UdtpDate->setCalendarPopup(true);
    UdtpTime = new QTimeEdit(this);
    UdtpTime->setObjectName(u"UdtpTime"_s);
    UdtpTime->setDisplayFormat(u"HH:mm"_s);
    UchbApplyCommand = new QCheckBox(this);
    UchbApplyCommand->setObjectName(u"UchbApplyCommand"_s);
    UcbCommand = new QComboBox(this);
    UcbCommand->setObjectName(u"UcbCommand"_s);
    // Three placeholder items whose texts Translate fills in. Their order makes index + 1 equal
    // the enum value: Delete 1, Put on hold 2, Release 3.
    UcbCommand->addItems({QString(), QString(), QString()});
    UcbCommand->setCurrentIndex(-1);
    // Stays disabled until Apply Command is checked; the toggled connection below keeps the two in
    // step.
    UcbCommand->setEnabled(false);
    UbtnSend = new QPushButton(this);
    UbtnSend->setObjectName(u"UbtnSend"_s);
    UbtnSend->setDefault(true);
    UbtnCancel = new QPushButton(this);
    UbtnCancel->setObjectName(u"UbtnCancel"_s);
    UbtnCancel->setAutoDefault(false);

    auto *grid = new QGridLayout(this);
    grid->addWidget(UlScheduledRows, 0, 0);
    grid->addWidget(UcbScheduledRows, 0, 1, 1, 2);
    grid->addWidget(UlGuid, 1, 0);
    grid->addWidget(UedtGuid, 1, 1, 1, 2);
    grid->addWidget(UchbChangeSendDate, 2, 0);
    grid->addWidget(UdtpDate, 2, 1);
    grid->addWidget(UdtpTime, 2, 2);
    grid->addWidget(UchbApplyCommand, 3, 0);
    grid->addWidget(UcbCommand, 3, 1, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(UbtnSend);
    buttons->addWidget(UbtnCancel);
    grid->addLayout(buttons, 4, 0, 1, 3);
    // The dialog takes the size of its contents and cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(UchbChangeSendDate, &QCheckBox::toggled, this, [this](bool on) {
        UdtpDate->setEnabled(on);
        UdtpTime->setEnabled(on);
    });
    connect(UchbApplyCommand, &QCheckBox::toggled, UcbCommand, &QWidget::setEnabled);
    connect(UbtnSend, &QPushButton::clicked, this, &TFormScheduledSmsCommand::UbtnSendClick);
    connect(UbtnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The pickers start at the current time. Seconds are dropped when the request is built.
    const QDateTime now = QDateTime::currentDateTime();
    UdtpDate->setDate(now.date());
    UdtpTime->setTime(now.time());
    Translate();
    FillScheduledRows();
    // activated fires only on a user choice, so filling the list does not overwrite the GUID
    // field.
    connect(UcbScheduledRows, &QComboBox::activated, this, &TFormScheduledSmsCommand::RowChosen);
}

void TFormScheduledSmsCommand::FillScheduledRows()
{
    // Without a store, fRows keeps its current content, which is empty after construction.
    if (fStore)
        fRows = fStore->GetScheduledHistory();
    const QLocale locale(TTranslationCatalogue::CurrentLanguage());
    UcbScheduledRows->clear();
    // Item 0 is always a hint and never a row, so row i is item i + 1. RowChosen and ChosenRow
    // both rely on this offset.
    UcbScheduledRows->addItem(fRows.isEmpty() ? Pagora::tr("No scheduled or held SMS in the history")
                                              : Pagora::tr("Type or paste a GUID below, or choose an SMS"));
    for (const TDBSms &row : std::as_const(fRows)) {
        // A row without a valid send time is listed as on hold.
        const QString when = row.ScheduledFor().isValid()
                                 ? locale.toString(row.ScheduledFor().toLocalTime(), QLocale::ShortFormat)
                                 : Pagora::tr("On hold");
        const QString text = row.Text().section(u'\n', 0, 0).trimmed();
        UcbScheduledRows->addItem(u"%1 · %2 · %3"_s.arg(when, row.Recipients(), text.left(40)));
        // The item shows at most 40 characters of the first line; the full text goes into the
        // tooltip.
        UcbScheduledRows->setItemData(UcbScheduledRows->count() - 1, row.Text(), Qt::ToolTipRole);
    }
    UcbScheduledRows->setEnabled(!fRows.isEmpty());
}

void TFormScheduledSmsCommand::RowChosen(int index)
{
    // Index 0 is the hint, and any index outside the rows is ignored.
    if (index < 1 || index > fRows.size())
        return;
    const TDBSms &row = fRows.at(index - 1);
    UedtGuid->setText(row.GUID());
    // For a row on hold, the pickers keep whatever they showed before.
    if (row.ScheduledFor().isValid()) {
        const QDateTime local = row.ScheduledFor().toLocalTime();
        UdtpDate->setDate(local.date());
        UdtpTime->setTime(local.time());
    }
}

const TDBSms *TFormScheduledSmsCommand::ChosenRow() const
{
    const int index = UcbScheduledRows->currentIndex();
    // Returns null when the GUID field no longer matches the chosen row, for example after the
    // user pastes another GUID. A command sent that way is not noted in any row.
    if (index < 1 || index > fRows.size() || fRows.at(index - 1).GUID() != UedtGuid->text().trimmed())
        return nullptr;
    return &fRows.at(index - 1);
}

void TFormScheduledSmsCommand::Translate()
{
    setWindowTitle(Pagora::tr("Edit scheduled SMS"));
    UlScheduledRows->setText(Pagora::tr("&Scheduled SMS"));
    UlGuid->setText(Pagora::tr("&GUID"));
    UchbChangeSendDate->setText(Pagora::tr("&Change Send Date"));
    UchbApplyCommand->setText(Pagora::tr("&Apply Command"));
    // The check boxes beside the pickers are their labels for screen readers.
    UdtpDate->setAccessibleName(Pagora::tr("Change Send Date"));
    UdtpTime->setAccessibleName(Pagora::tr("Time"));
    UcbCommand->setAccessibleName(Pagora::tr("Apply Command"));
    UcbCommand->setItemText(0, Pagora::tr("Delete"));
    UcbCommand->setItemText(1, Pagora::tr("Put on hold"));
    UcbCommand->setItemText(2, Pagora::tr("Release"));
    UbtnSend->setText(Pagora::tr("Send"));
    UbtnCancel->setText(Pagora::tr("Cancel"));
    const QLocale locale(TTranslationCatalogue::CurrentLanguage());
    UdtpDate->setLocale(locale);
    // The date picker shows the short date form of the interface language.
    UdtpDate->setDisplayFormat(locale.dateFormat(QLocale::ShortFormat));
    UdtpTime->setLocale(locale);
}

void TFormScheduledSmsCommand::changeEvent(QEvent *event)
{
    // Translate needs the controls, so a language change that arrives before the constructor has
    // created them is not handled here.
    if (event->type() == QEvent::LanguageChange && UlGuid)
        Translate();
    QDialog::changeEvent(event);
}

void TFormScheduledSmsCommand::UbtnSendClick()
{
    // The GUID text is checked first; nothing else is read when it fails.
    if (const QString message = ServiceRequestChecks::GuidText(UedtGuid->text()); !message.isEmpty()) {
        TMessageBox::Information(this, message);
        return;
    }
    QDateTime newSendDate;
    if (UchbChangeSendDate->isChecked()) {
        // Builds the time from hours and minutes only, because the wire form carries minutes.
        const QTime time(UdtpTime->time().hour(), UdtpTime->time().minute());
        newSendDate = QDateTime(UdtpDate->date(), time);
        // Sent as "0", a time the clock skips would leave the SMS unchanged.
        if (!newSendDate.isValid()) {
            TMessageBox::Warning(this, SkippedLocalTimeMessage(UdtpDate->date().toString(u"yyyy-MM-dd"_s) + u' ' +
                                                               time.toString(u"HH:mm"_s)));
            return;
        }
    }
    // No item chosen is index -1: command 0.
    const auto command = UchbApplyCommand->isChecked() ? static_cast<TScheduledCommand>(UcbCommand->currentIndex() + 1)
                                                       : TScheduledCommand::sscUnknown;
    // The GUID text goes into the request untrimmed, exactly as typed.
    const TScheduledSmsCommand request(command, newSendDate, UedtGuid->text());
    // Taken before the request: the row the command is noted in.
    const TDBSms *chosen = ChosenRow();
    // Keeps a copy of the matching row, or none when the GUID field no longer matches it.
    const std::optional<TDBSms> row = chosen ? std::optional<TDBSms>(*chosen) : std::nullopt;
    // When sending fails, the dialog stays open so the user can retry.
    if (!SendServiceRequest(this, fSession, TScheduledSmsCommand::Subject(), request.ToXmlString(),
                            Pagora::tr("Request was sent successfully.") + u"\r\n"_s +
                                Pagora::tr("Please check your mailbox."),
                            Pagora::tr("Request could not be sent.") + u"\r\n"_s +
                                Pagora::tr("Please check settings or contact your system administrator.")))
        return;
    // The command is noted only for a matching row and an existing store. A failed note brings a
    // warning, but the dialog still closes because the request has already gone.
    if (row && fStore && !TScheduledRowCommand(*row, command, newSendDate).Record(*fStore))
        TMessageBox::Warning(this, Pagora::tr("The history could not note the command."));
    accept();
}
