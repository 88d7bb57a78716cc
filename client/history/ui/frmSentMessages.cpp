#include "history/ui/frmSentMessages.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "common/ui/HeaderWidths.h"
#include "common/ui/MessageBox.h"
#include "gateway/Journal.h"
#include "gateway/ui/ServiceRequestSending.h"
#include "history/SentMessagesExport.h"
#include "history/SentMessagesFilterModel.h"
#include "history/SentMessagesModel.h"
#include "history/SentMessagesPeriod.h"
#include "history/ui/SentStateDelegate.h"
#include "settings/TranslationCatalogue.h"
#include "store/DBConnection.h"

#include <QApplication>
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
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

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

    UlvMessages = new QTreeView(this);
    UlvMessages->setObjectName(u"UlvMessages"_s);
    UlvMessages->setRootIsDecorated(false);
    // Equal rows let the view lay out 100,000 rows without measuring each.
    UlvMessages->setUniformRowHeights(true);
    UlvMessages->setSelectionBehavior(QAbstractItemView::SelectRows);
    UlvMessages->setSelectionMode(QAbstractItemView::SingleSelection);
    UlvMessages->setEditTriggers(QAbstractItemView::NoEditTriggers);
    UlvMessages->setModel(fFilter);
    UlvMessages->setItemDelegate(new TSentStateDelegate(UlvMessages));
    UlvMessages->setColumnWidth(TSentMessagesModel::TimeColumn, 130);
    UlvMessages->setColumnWidth(TSentMessagesModel::RecipientsColumn, 180);
    UlvMessages->setColumnWidth(TSentMessagesModel::TextColumn, 320);
    UlvMessages->setColumnWidth(TSentMessagesModel::DeliveryReportColumn, 110);
    UlvMessages->header()->setStretchLastSection(true);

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
    UlCount = new QLabel(this);
    UlCount->setObjectName(u"UlCount"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(UbtnSendAgain);
    buttons->addWidget(UbtnCopyText);
    buttons->addWidget(UbtnJournal);
    buttons->addWidget(UbtnExport);
    buttons->addStretch(1);
    buttons->addWidget(UlCount);
    buttons->addWidget(UbtnClose);

    auto *column = new QVBoxLayout(this);
    column->addLayout(filters);
    column->addWidget(UlvMessages, 1);
    column->addLayout(buttons);

    const QDate today = QDate::currentDate();
    UdtpFrom->setDate(today.addDays(-6));
    UdtpTo->setDate(today);
    UcbPeriod->setCurrentIndex(int(TSentMessagesPeriod::All));
    Translate();

    connect(UcbPeriod, &QComboBox::currentIndexChanged, this, &TfrmSentMessages::UcbPeriodChange);
    connect(UdtpFrom, &QDateEdit::dateChanged, this, &TfrmSentMessages::LoadHistory);
    connect(UdtpTo, &QDateEdit::dateChanged, this, &TfrmSentMessages::LoadHistory);
    connect(UedtSearch, &QLineEdit::textChanged, fFilter, &TSentMessagesFilterModel::SetSearchText);
    connect(fFilter, &QAbstractItemModel::modelReset, this, [this] {
        ShowCounts();
        UpdateActions();
    });
    connect(UlvMessages->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TfrmSentMessages::UpdateActions);
    connect(UlvMessages, &QTreeView::doubleClicked, this, &TfrmSentMessages::UbtnSendAgainClick);
    connect(UbtnSendAgain, &QPushButton::clicked, this, &TfrmSentMessages::UbtnSendAgainClick);
    connect(UbtnCopyText, &QPushButton::clicked, this, &TfrmSentMessages::UbtnCopyTextClick);
    connect(UbtnJournal, &QPushButton::clicked, this, &TfrmSentMessages::UbtnJournalClick);
    connect(UbtnExport, &QPushButton::clicked, this, &TfrmSentMessages::UbtnExportClick);
    connect(UbtnClose, &QPushButton::clicked, this, &QDialog::reject);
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
    UbtnClose->setText(Pagora::tr("Close"));
    const QLocale locale(TTranslationCatalogue::CurrentLanguage());
    for (QDateEdit *picker : {UdtpFrom, UdtpTo}) {
        picker->setLocale(locale);
        picker->setDisplayFormat(locale.dateFormat(QLocale::ShortFormat));
    }
    ShowCounts();
    WidenToHeaderTexts(UlvMessages->header());
}

void TfrmSentMessages::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && UlPeriod)
        Translate();
    QDialog::changeEvent(event);
}

void TfrmSentMessages::UcbPeriodChange()
{
    const bool custom = UcbPeriod->currentIndex() == int(TSentMessagesPeriod::Custom);
    UdtpFrom->setEnabled(custom);
    UdtpTo->setEnabled(custom);
    LoadHistory();
}

void TfrmSentMessages::LoadHistory()
{
    const auto period = TSentMessagesPeriod(UcbPeriod->currentIndex());
    const TPeriodDays days = PeriodDays(period, QDate::currentDate(), {UdtpFrom->date(), UdtpTo->date()});
    if (fDB)
        fModel->Load(*fDB, days);
    else
        fModel->SetRows({});
}

void TfrmSentMessages::ShowCounts()
{
    if (UlCount)
        UlCount->setText(Pagora::tr("%1 of %2 messages")
                             .arg(QString::number(fFilter->rowCount()), QString::number(fModel->rowCount())));
}

void TfrmSentMessages::UpdateActions()
{
    const TDBSms *row = SelectedRow();
    const bool chosen = row != nullptr;
    UbtnSendAgain->setEnabled(chosen);
    UbtnCopyText->setEnabled(chosen);
    // The gateway keeps a journal only of what it got.
    UbtnJournal->setEnabled(chosen && row->IsSent());
    UbtnExport->setEnabled(fFilter->rowCount() > 0);
}

const TDBSms *TfrmSentMessages::SelectedRow() const
{
    const QModelIndex current = UlvMessages->selectionModel()->currentIndex();
    return current.isValid() ? fFilter->RowAt(current.row()) : nullptr;
}

void TfrmSentMessages::UbtnSendAgainClick()
{
    if (const TDBSms *row = SelectedRow()) {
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
    if (!row->IsSent()) {
        TMessageBox::Information(this, Pagora::tr("This message was not sent, so the gateway has no journal of it."));
        return;
    }
    const TJournal journal({QString::number(row->Id())}, {row->GUID()});
    SendServiceRequest(this, fSession, TJournal::Subject(), journal.ToXmlString(),
                       Pagora::tr("Journal request was sent successfully.") + u"\r\n"_s +
                           Pagora::tr("Please check your mailbox."),
                       Pagora::tr("Journal request could not be sent.") + u"\r\n"_s +
                           Pagora::tr("Please check settings or contact your system administrator."));
}

void TfrmSentMessages::UbtnExportClick()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(
        this, Pagora::tr("Export to CSV"), QDir(documents).filePath(u"sent.csv"_s), Pagora::tr("CSV files (*.csv)"));
    if (!path.isEmpty())
        ExportCsv(path);
}

bool TfrmSentMessages::ExportCsv(const QString &path)
{
    try {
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
