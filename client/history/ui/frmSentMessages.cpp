/*
 * A dialog that lists the sent messages kept in the local store and acts on the chosen one. The
 * period combo and the date pickers reload the source model from the database through LoadHistory.
 * The search field and the scheduled-only box change only the filter model that the tree view
 * shows. Each reset of that filter refreshes the count label and the enabled buttons. Every action
 * starts from SelectedRow, and scheduled commands go to the gateway through the provider session
 * before the list is loaded again with the same message chosen.
 */
#include "history/ui/frmSentMessages.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "common/ui/HeaderWidths.h"
#include "common/ui/MessageBox.h"
#include "gateway/Journal.h"
#include "gateway/ScheduledRowCommand.h"
#include "gateway/ServiceRequestChecks.h"
#include "gateway/ui/ServiceRequestSending.h"
#include "history/SentMessagesExport.h"
#include "history/SentMessagesFilterModel.h"
#include "history/SentMessagesModel.h"
#include "history/SentMessagesPeriod.h"
#include "history/ui/SendTimeDialog.h"
#include "history/ui/SentStateDelegate.h"
#include "settings/TranslationCatalogue.h"
#include "store/DBConnection.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// The widgets are built and given their starting values before any signal is connected, so setting
// the default dates and period loads nothing; the one first load is the UcbPeriodChange call at
// the end.
TfrmSentMessages::TfrmSentMessages(QWidget *owner, TDBConnection *database, TProviderSession &session)
    : QDialog(owner), fDB(database), fSession(session)
{
    setObjectName(u"TfrmSentMessages"_s);
    resize(760, 520);

    fModel = new TSentMessagesModel(this);
    fFilter = new TSentMessagesFilterModel(this);
    fFilter->setSourceModel(fModel);

    UlPeriod = new QLabel(this);
    UcbPeriod = new QComboBox(this);
    UcbPeriod->setObjectName(u"UcbPeriod"_s);
    // One empty item is added for each period value from index 0 up to Custom, so an item's index
    // equals its TSentMessagesPeriod value; Translate fills in the texts and LoadHistory casts the
    // index back.
    for (int i = 0; i <= int(TSentMessagesPeriod::Custom); ++i)
        UcbPeriod->addItem(QString());
    UlPeriod->setBuddy(UcbPeriod);
    UdtpFrom = new QDateEdit(this);
    UdtpFrom->setObjectName(u"UdtpFrom"_s);
    UdtpFrom->setCalendarPopup(true);
    UdtpTo = new QDateEdit(this);
    UdtpTo->setObjectName(u"UdtpTo"_s);
    UdtpTo->setCalendarPopup(true);
    UlSearch = new QLabel(this);
    UedtSearch = new QLineEdit(this);
    UedtSearch->setObjectName(u"UedtSearch"_s);
    UedtSearch->setClearButtonEnabled(true);
    UlSearch->setBuddy(UedtSearch);
    auto *filters = new QHBoxLayout;
    filters->addWidget(UlPeriod);
    filters->addWidget(UcbPeriod);
    filters->addWidget(UdtpFrom);
    filters->addWidget(UdtpTo);
    filters->addSpacing(12);
    filters->addWidget(UlSearch);
    filters->addWidget(UedtSearch, 1);
    UchbScheduledOnly = new QCheckBox(this);
    UchbScheduledOnly->setObjectName(u"UchbScheduledOnly"_s);
    filters->addWidget(UchbScheduledOnly);

    UlvMessages = new QTreeView(this);
    UlvMessages->setObjectName(u"UlvMessages"_s);
    UlvMessages->setRootIsDecorated(false);
    // Equal rows let the view lay out 100,000 rows without measuring each.
    UlvMessages->setUniformRowHeights(true);
    UlvMessages->setSelectionBehavior(QAbstractItemView::SelectRows);
    UlvMessages->setSelectionMode(QAbstractItemView::SingleSelection);
    UlvMessages->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view shows the filter model, so its row numbers are rows of the filtered list, not of
    // fModel.
    UlvMessages->setModel(fFilter);
    UlvMessages->setItemDelegate(new TSentStateDelegate(UlvMessages));
    UlvMessages->setColumnWidth(TSentMessagesModel::TimeColumn, 130);
    UlvMessages->setColumnWidth(TSentMessagesModel::RecipientsColumn, 180);
    UlvMessages->setColumnWidth(TSentMessagesModel::TextColumn, 320);
    UlvMessages->setColumnWidth(TSentMessagesModel::DeliveryReportColumn, 110);
    UlvMessages->setColumnWidth(TSentMessagesModel::StateColumn, 110);
    UlvMessages->header()->setStretchLastSection(true);
    // A right click then emits customContextMenuRequested, which ShowListMenu handles below.
    UlvMessages->setContextMenuPolicy(Qt::CustomContextMenu);

    UbtnSendAgain = new QPushButton(this);
    UbtnSendAgain->setObjectName(u"UbtnSendAgain"_s);
    UbtnCopyText = new QPushButton(this);
    UbtnCopyText->setObjectName(u"UbtnCopyText"_s);
    UbtnJournal = new QPushButton(this);
    UbtnJournal->setObjectName(u"UbtnJournal"_s);
    UbtnExport = new QPushButton(this);
    UbtnExport->setObjectName(u"UbtnExport"_s);
    UbtnClose = new QPushButton(this);
    UbtnClose->setObjectName(u"UbtnClose"_s);
    UbtnScheduled = new QPushButton(this);
    UbtnScheduled->setObjectName(u"UbtnScheduled"_s);
    // This one menu serves both as UbtnScheduled's drop-down and as the list's context menu.
    fScheduledMenu = new QMenu(this);
    actRelease = fScheduledMenu->addAction(QString());
    actChangeSendTime = fScheduledMenu->addAction(QString());
    actHold = fScheduledMenu->addAction(QString());
    fScheduledMenu->addSeparator();
    actDelete = fScheduledMenu->addAction(QString());
    UbtnScheduled->setMenu(fScheduledMenu);
    UlCount = new QLabel(this);
    UlCount->setObjectName(u"UlCount"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(UbtnSendAgain);
    buttons->addWidget(UbtnCopyText);
    buttons->addWidget(UbtnJournal);
    buttons->addWidget(UbtnScheduled);
    buttons->addWidget(UbtnExport);
    buttons->addStretch(1);
    buttons->addWidget(UlCount);
    buttons->addWidget(UbtnClose);

    auto *column = new QVBoxLayout(this);
    column->addLayout(filters);
    column->addWidget(UlvMessages, 1);
    column->addLayout(buttons);

    // The custom range defaults to seven days including today, e.g. the 3rd to the 9th when today
    // is the 9th; the pickers stay disabled until Custom is chosen.
    const QDate today = QDate::currentDate();
    UdtpFrom->setDate(today.addDays(-6));
    UdtpTo->setDate(today);
    UcbPeriod->setCurrentIndex(int(TSentMessagesPeriod::All));
    // Translate runs only after every widget exists, because it sets the texts of all of them,
    // including the combo's items.
    Translate();

    connect(UcbPeriod, &QComboBox::currentIndexChanged, this, &TfrmSentMessages::UcbPeriodChange);
    connect(UdtpFrom, &QDateEdit::dateChanged, this, &TfrmSentMessages::LoadHistory);
    connect(UdtpTo, &QDateEdit::dateChanged, this, &TfrmSentMessages::LoadHistory);
    connect(UedtSearch, &QLineEdit::textChanged, fFilter, &TSentMessagesFilterModel::SetSearchText);
    // Runs on each reset of the filtered list, so the count label and the buttons follow every new
    // set of rows.
    connect(fFilter, &QAbstractItemModel::modelReset, this, [this] {
        ShowCounts();
        UpdateActions();
    });
    connect(UlvMessages->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TfrmSentMessages::UpdateActions);
    // A double click acts like Send again and closes the dialog with the row kept.
    connect(UlvMessages, &QTreeView::doubleClicked, this, &TfrmSentMessages::UbtnSendAgainClick);
    connect(UbtnSendAgain, &QPushButton::clicked, this, &TfrmSentMessages::UbtnSendAgainClick);
    connect(UbtnCopyText, &QPushButton::clicked, this, &TfrmSentMessages::UbtnCopyTextClick);
    connect(UbtnJournal, &QPushButton::clicked, this, &TfrmSentMessages::UbtnJournalClick);
    connect(UbtnExport, &QPushButton::clicked, this, &TfrmSentMessages::UbtnExportClick);
    connect(UchbScheduledOnly, &QCheckBox::toggled, fFilter, &TSentMessagesFilterModel::SetScheduledOnly);
    connect(actRelease, &QAction::triggered, this, [this] { ApplyScheduledCommand(TScheduledCommand::sscRelease); });
    connect(actChangeSendTime, &QAction::triggered, this, &TfrmSentMessages::ChangeSendTimeClick);
    connect(actHold, &QAction::triggered, this, [this] { ApplyScheduledCommand(TScheduledCommand::sscPutOnHold); });
    connect(actDelete, &QAction::triggered, this, [this] { ApplyScheduledCommand(TScheduledCommand::sscDelete); });
    connect(UlvMessages, &QWidget::customContextMenuRequested, this, &TfrmSentMessages::ShowListMenu);
    // Close rejects the dialog, so fSendAgain stays empty and the opener has nothing to send.
    connect(UbtnClose, &QPushButton::clicked, this, &QDialog::reject);
    // This is the first load, and it also enables the pickers if the starting period is Custom.
    UcbPeriodChange();
    UedtSearch->setFocus();
}

TfrmSentMessages::~TfrmSentMessages() = default;

void TfrmSentMessages::Translate()
{
    setWindowTitle(Pagora::tr("Sent messages"));
    UlPeriod->setText(Pagora::tr("&Period:"));
    UcbPeriod->setItemText(int(TSentMessagesPeriod::Today), Pagora::tr("Today"));
    UcbPeriod->setItemText(int(TSentMessagesPeriod::Last7Days), Pagora::tr("Last 7 days"));
    UcbPeriod->setItemText(int(TSentMessagesPeriod::Last30Days), Pagora::tr("Last 30 days"));
    UcbPeriod->setItemText(int(TSentMessagesPeriod::All), Pagora::tr("All"));
    UcbPeriod->setItemText(int(TSentMessagesPeriod::Custom), Pagora::tr("Custom"));
    UlSearch->setText(Pagora::tr("&Search:"));
    UedtSearch->setPlaceholderText(Pagora::tr("Text, name or number"));
    UdtpFrom->setAccessibleName(Pagora::tr("From"));
    UdtpTo->setAccessibleName(Pagora::tr("to"));
    UlvMessages->setAccessibleName(Pagora::tr("Sent messages"));
    UbtnSendAgain->setText(Pagora::tr("Send &again"));
    UbtnCopyText->setText(Pagora::tr("&Copy text"));
    UbtnJournal->setText(Pagora::tr("Request &journal"));
    UbtnJournal->setToolTip(Pagora::tr("Ask the gateway for its journal of this message"));
    UbtnExport->setText(Pagora::tr("&Export to CSV..."));
    UchbScheduledOnly->setText(Pagora::tr("Sc&heduled and held"));
    UbtnScheduled->setText(Pagora::tr("Sche&duled SMS"));
    UbtnScheduled->setToolTip(Pagora::tr("Release, move, hold or delete the chosen SMS at the gateway"));
    actRelease->setText(Pagora::tr("&Release now"));
    actChangeSendTime->setText(Pagora::tr("&Change send time..."));
    actHold->setText(Pagora::tr("&Hold"));
    actDelete->setText(Pagora::tr("&Delete"));
    UbtnClose->setText(Pagora::tr("Close"));
    // The pickers follow the program's chosen language rather than the system locale, for both the
    // widget locale and the short date format.
    const QLocale locale(TTranslationCatalogue::CurrentLanguage());
    for (QDateEdit *picker : {UdtpFrom, UdtpTo}) {
        picker->setLocale(locale);
        picker->setDisplayFormat(locale.dateFormat(QLocale::ShortFormat));
    }
    ShowCounts();
    // Columns are widened after the header texts change, so a longer translation is not cut off.
    WidenToHeaderTexts(UlvMessages->header());
}

void TfrmSentMessages::changeEvent(QEvent *event)
{
    // UlPeriod is null until the constructor has built the widgets, so an earlier language change
    // is passed on without translating.
    if (event->type() == QEvent::LanguageChange && UlPeriod)
        Translate();
    QDialog::changeEvent(event);
}

void TfrmSentMessages::UcbPeriodChange()
{
    // The pickers take input only for Custom; the other periods ignore what they show.
    const bool custom = UcbPeriod->currentIndex() == int(TSentMessagesPeriod::Custom);
    UdtpFrom->setEnabled(custom);
    UdtpTo->setEnabled(custom);
    LoadHistory();
}

void TfrmSentMessages::LoadHistory()
{
    const auto period = TSentMessagesPeriod(UcbPeriod->currentIndex());
    // The picker dates are passed for every period, and PeriodDays decides whether to use them;
    // today is read on every load, not once.
    const TPeriodDays days = PeriodDays(period, QDate::currentDate(), {UdtpFrom->date(), UdtpTo->date()});
    if (fDB)
        fModel->Load(*fDB, days);
    else
        fModel->SetRows({});
}

void TfrmSentMessages::ShowCounts()
{
    // The guard covers calls made before the label exists. The text compares the rows the filter
    // keeps with all rows loaded, e.g. "12 of 340 messages" when a search keeps 12 of 340.
    if (UlCount)
        UlCount->setText(Pagora::tr("%1 of %2 messages")
                             .arg(QString::number(fFilter->rowCount()), QString::number(fModel->rowCount())));
}

void TfrmSentMessages::UpdateActions()
{
    // Every row action follows the one current row; with none, all of them are disabled.
    const TDBSms *row = SelectedRow();
    const bool chosen = row != nullptr;
    UbtnSendAgain->setEnabled(chosen);
    UbtnCopyText->setEnabled(chosen);
    // The gateway keeps a journal only of what it got.
    UbtnJournal->setEnabled(chosen && row->IsSent());
    // Commands reach only what the gateway may still keep waiting.
    const bool waiting = chosen && row->IsScheduledOrHeld() && !row->GUID().isEmpty();
    UbtnScheduled->setEnabled(waiting);
    actRelease->setEnabled(waiting);
    actChangeSendTime->setEnabled(waiting);
    // Hold is offered only for a waiting row that is not already on hold, while Release, Change
    // send time and Delete also apply to held rows.
    actHold->setEnabled(waiting && !row->OnHold());
    actDelete->setEnabled(waiting);
    // Export depends on the rows shown, not on a choice, because it writes all of them.
    UbtnExport->setEnabled(fFilter->rowCount() > 0);
}

const TDBSms *TfrmSentMessages::SelectedRow() const
{
    // The current index decides, not the selection; its row number belongs to the filter model,
    // and RowAt maps it to the message.
    const QModelIndex current = UlvMessages->selectionModel()->currentIndex();
    return current.isValid() ? fFilter->RowAt(current.row()) : nullptr;
}

void TfrmSentMessages::UbtnSendAgainClick()
{
    if (const TDBSms *row = SelectedRow()) {
        // The row is copied before accept(), so SendAgainRow holds it once exec() returns
        // Accepted.
        fSendAgain = *row;
        accept();
    }
}

void TfrmSentMessages::UbtnCopyTextClick()
{
    if (const TDBSms *row = SelectedRow())
        QApplication::clipboard()->setText(row->Text());
}

void TfrmSentMessages::UbtnJournalClick()
{
    const TDBSms *row = SelectedRow();
    if (!row)
        return;
    // The button is already disabled for unsent rows; this check covers a direct call, such as
    // from a test.
    if (!row->IsSent()) {
        TMessageBox::Information(this, Pagora::tr("This message was not sent, so the gateway has no journal of it."));
        return;
    }
    // The journal request names the message by its local id, written as text, and by its gateway
    // GUID.
    const TJournal journal({QString::number(row->Id())}, {row->GUID()});
    SendServiceRequest(this, fSession, TJournal::Subject(), journal.ToXmlString(),
                       Pagora::tr("Journal request was sent successfully.") + u"\r\n"_s +
                           Pagora::tr("Please check your mailbox."),
                       Pagora::tr("Journal request could not be sent.") + u"\r\n"_s +
                           Pagora::tr("Please check settings or contact your system administrator."));
}

void TfrmSentMessages::ShowListMenu(const QPoint &position)
{
    // The menu opens only when the scheduled commands apply to the current row, by the rule
    // UpdateActions set on the button. The point arrives in viewport coordinates, so it is mapped
    // from the viewport.
    if (UbtnScheduled->isEnabled())
        fScheduledMenu->popup(UlvMessages->viewport()->mapToGlobal(position));
}

void TfrmSentMessages::ChangeSendTimeClick()
{
    const TDBSms *row = SelectedRow();
    if (!row)
        return;
    // The picker starts at the row's scheduled time in local time, or one hour from now when the
    // row has no valid one.
    const QDateTime start =
        row->ScheduledFor().isValid() ? row->ScheduledFor().toLocalTime() : QDateTime::currentDateTime().addSecs(3600);
    TSendTimeDialog dialog(this, start);
    // A cancelled dialog sends nothing; an accepted one passes sscUnknown together with the chosen
    // moment.
    if (dialog.exec() == QDialog::Accepted)
        ApplyScheduledCommand(TScheduledCommand::sscUnknown, dialog.Moment());
}

bool TfrmSentMessages::ApplyScheduledCommand(TScheduledCommand command, const QDateTime &newSendDate)
{
    const TDBSms *chosen = SelectedRow();
    // The button rules are checked again because the method is public and can be called with any
    // row current; without a store, the command could not be noted.
    if (!chosen || !chosen->IsScheduledOrHeld() || !fDB)
        return false;
    const TDBSms row = *chosen; // the list is read again below
    // A GUID that the checks reject stops the command here with their message, before any question
    // is asked.
    if (const QString message = ServiceRequestChecks::GuidText(row.GUID()); !message.isEmpty()) {
        TMessageBox::Information(this, message);
        return false;
    }
    const TScheduledRowCommand rowCommand(row, command, newSendDate);
    // Declining the confirmation sends nothing and returns false.
    if (!TMessageBox::Question(this, rowCommand.Confirmation()))
        return false;
    if (!SendServiceRequest(this, fSession, TScheduledSmsCommand::Subject(), rowCommand.Request().ToXmlString(),
                            Pagora::tr("Request was sent successfully.") + u"\r\n"_s +
                                Pagora::tr("Please check your mailbox."),
                            Pagora::tr("Request could not be sent.") + u"\r\n"_s +
                                Pagora::tr("Please check settings or contact your system administrator.")))
        return false;
    // This is reached only after the request went out, so a failed note only gives a warning and
    // the method still returns true.
    if (!rowCommand.Record(*fDB))
        TMessageBox::Warning(this, Pagora::tr("The history could not note the command."));
    // Reloading replaces the rows and loses the current row, so the message is looked up again by
    // its id.
    LoadHistory();
    // The same message stays chosen.
    for (int shown = 0; shown < fFilter->rowCount(); ++shown) {
        // The search is linear over the shown rows; if the message is no longer shown, no row is
        // made current.
        if (fFilter->RowAt(shown)->Id() == row.Id()) {
            UlvMessages->setCurrentIndex(fFilter->index(shown, 0));
            break;
        }
    }
    return true;
}

void TfrmSentMessages::UbtnExportClick()
{
    // The save dialog proposes sent.csv in the user's Documents folder; an empty path means the
    // user cancelled.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(
        this, Pagora::tr("Export to CSV"), QDir(documents).filePath(u"sent.csv"_s), Pagora::tr("CSV files (*.csv)"));
    if (!path.isEmpty())
        ExportCsv(path);
}

bool TfrmSentMessages::ExportCsv(const QString &path)
{
    try {
        // Only the rows the filter shows are written, so a search or period narrows the file too.
        SentMessagesExport::WriteCsvFile(path, fFilter->ShownRows());
        TMessageBox::Information(this,
                                 Pagora::tr("Export complete.") + u' ' +
                                     Pagora::tr("The file was saved as \"%1\".").arg(QDir::toNativeSeparators(path)));
        return true;
    } catch (const Exception &e) {
        TMessageBox::Error(this, e.Message());
        return false;
    }
}
