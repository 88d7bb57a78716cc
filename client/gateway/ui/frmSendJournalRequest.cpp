/*
 * Builds and runs the journal-request dialog: the user picks sent SMS from the local history of a
 * period and asks the gateway for their journal. Changing either date reloads the list; ticks are
 * kept in two parallel lists, ids and GUIDs, that outlive reloads and drop only rows that left the
 * period. ItemChanged keeps those lists in step with the tick boxes, ShowCounts shows their sizes,
 * and header clicks sort through THistoryItem's comparison. Sending needs at least one tick and
 * passes a TJournal built from both lists to SendServiceRequest.
 */
#include "gateway/ui/frmSendJournalRequest.h"

#include "common/Pagora.h"
#include "common/ui/HeaderWidths.h"
#include "common/ui/MessageBox.h"
#include "gateway/Journal.h"
#include "gateway/ui/ServiceRequestSending.h"
#include "settings/TranslationCatalogue.h"
#include "store/DBConnection.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The columns in display order; the numbers double as column indexes for the tree and the header.
enum Column { CheckColumn, TextColumn, CountColumn, DateColumn };
// Custom data roles: the row's id and GUID are stored on the tick column, and the real moment on
// the date column.
constexpr int kIdRole = Qt::UserRole;
constexpr int kGuidRole = Qt::UserRole + 1;
constexpr int kMomentRole = Qt::UserRole + 2;

// Orders rows by the column the list is sorted by: unticked before ticked,
// text without regard to case, counts as numbers, moments as moments.
class THistoryItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    // Sorting by the tick column puts unticked rows first; any other pair compares as equal and
    // keeps its order. Count text that is not a number, or a moment that is not valid, also
    // compares as equal.
    bool operator<(const QTreeWidgetItem &other) const override
    {
        // An item not yet in a tree is compared by its text.
        const int column = treeWidget() ? treeWidget()->sortColumn() : TextColumn;
        switch (column) {
        case CheckColumn:
            return checkState(CheckColumn) == Qt::Unchecked && other.checkState(CheckColumn) == Qt::Checked;
        case CountColumn: {
            bool ok = false, otherOk = false;
            const int count = text(CountColumn).toInt(&ok);
            const int otherCount = other.text(CountColumn).toInt(&otherOk);
            return ok && otherOk && count < otherCount;
        }
        case DateColumn: {
            const QDateTime moment = data(DateColumn, kMomentRole).toDateTime();
            const QDateTime otherMoment = other.data(DateColumn, kMomentRole).toDateTime();
            return moment.isValid() && otherMoment.isValid() && moment < otherMoment;
        }
        default:
            return text(TextColumn).compare(other.text(TextColumn), Qt::CaseInsensitive) < 0;
        }
    }
};

} // namespace

TfrmSendJournalRequest::TfrmSendJournalRequest(QWidget *owner, TDBConnection *database, TProviderSession &session)
    : QDialog(owner), fDB(database), fSession(session)
{
    setObjectName(u"TfrmSendJournalRequest"_s);
    // This only sets the starting size; the user can still resize the window.
    resize(569, 491);

    UgrpJournal = new QGroupBox(this);
    UgrpJournal->setObjectName(u"UgrpJournal"_s);
    UdtpFrom = new QDateEdit(UgrpJournal);
    UdtpFrom->setObjectName(u"UdtpFrom"_s);
    UdtpFrom->setCalendarPopup(true);
    UlFrom = new QLabel(UgrpJournal);
    UlFrom->setBuddy(UdtpFrom);
    UdtpTo = new QDateEdit(UgrpJournal);
    UdtpTo->setObjectName(u"UdtpTo"_s);
    UdtpTo->setCalendarPopup(true);
    UlTo = new QLabel(UgrpJournal);
    UlTo->setBuddy(UdtpTo);
    UbtnSendRequest = new QPushButton(UgrpJournal);
    UbtnSendRequest->setObjectName(u"UbtnSendRequest"_s);
    UbtnSendRequest->setDefault(true);
    UchbSelectAll = new QCheckBox(UgrpJournal);
    UchbSelectAll->setObjectName(u"UchbSelectAll"_s);
    auto *dates = new QHBoxLayout(UgrpJournal);
    dates->addWidget(UlFrom);
    dates->addWidget(UdtpFrom);
    dates->addWidget(UlTo);
    dates->addWidget(UdtpTo);
    dates->addWidget(UbtnSendRequest);
    dates->addStretch(1);
    dates->addWidget(UchbSelectAll);

    UlvHistory = new QTreeWidget(this);
    UlvHistory->setObjectName(u"UlvHistory"_s);
    UlvHistory->setRootIsDecorated(false);
    UlvHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
    UlvHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    UlvHistory->setColumnCount(4);
    UlvHistory->setColumnWidth(CheckColumn, 30);
    UlvHistory->setColumnWidth(TextColumn, 300);
    UlvHistory->setColumnWidth(CountColumn, 100);
    UlvHistory->setColumnWidth(DateColumn, 120);
    // The header can be clicked and shows the sort arrow, but the sorting itself is done by
    // ColumnClick.
    UlvHistory->header()->setSectionsClickable(true);
    UlvHistory->header()->setSortIndicatorShown(true);

    auto *bar = new QStatusBar(this);
    UlCount = new QLabel(bar);
    UlCount->setObjectName(u"UlCount"_s);
    UlSelected = new QLabel(bar);
    UlSelected->setObjectName(u"UlSelected"_s);
    bar->addWidget(UlCount);
    bar->addWidget(UlSelected, 1);
    bar->setSizeGripEnabled(false);

    auto *column = new QVBoxLayout(this);
    column->addWidget(UgrpJournal);
    column->addWidget(UlvHistory, 1);
    column->addWidget(bar);

    // The dates are set before the dateChanged connections below, so the list is not loaded twice
    // here but once at the end.
    const QDate today = QDate::currentDate();
    UdtpTo->setDate(today);
    UdtpFrom->setDate(today.addDays(-7));
    // Translate shows counts of zero here, as nothing has been loaded yet.
    Translate();

    connect(UdtpFrom, &QDateEdit::dateChanged, this, &TfrmSendJournalRequest::LoadHistory);
    connect(UdtpTo, &QDateEdit::dateChanged, this, &TfrmSendJournalRequest::LoadHistory);
    connect(UlvHistory, &QTreeWidget::itemChanged, this, &TfrmSendJournalRequest::ItemChanged);
    connect(UchbSelectAll, &QCheckBox::clicked, this, &TfrmSendJournalRequest::SelectAllClick);
    connect(UlvHistory->header(), &QHeaderView::sectionClicked, this, &TfrmSendJournalRequest::ColumnClick);
    connect(UbtnSendRequest, &QPushButton::clicked, this, &TfrmSendJournalRequest::UbtnSendRequestClick);
    LoadHistory();
}

void TfrmSendJournalRequest::Translate()
{
    setWindowTitle(Pagora::tr("SMS Journal"));
    UgrpJournal->setTitle(Pagora::tr("Journal"));
    UlvHistory->setAccessibleName(UgrpJournal->title());
    UlFrom->setText(Pagora::tr("From"));
    UlTo->setText(Pagora::tr("to"));
    UbtnSendRequest->setText(Pagora::tr("Send request"));
    UchbSelectAll->setText(Pagora::tr("Select / Deselect All"));
    UlvHistory->setHeaderLabels(
        {QString(), Pagora::tr("Text"), Pagora::tr("Recipients count"), Pagora::tr("Date time")});
    WidenToHeaderTexts(UlvHistory->header());
    const QLocale locale(TTranslationCatalogue::CurrentLanguage());
    for (QDateEdit *picker : {UdtpFrom, UdtpTo}) {
        picker->setLocale(locale);
        picker->setDisplayFormat(locale.dateFormat(QLocale::ShortFormat));
    }
    ShowCounts();
}

void TfrmSendJournalRequest::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && UgrpJournal)
        Translate();
    QDialog::changeEvent(event);
}

void TfrmSendJournalRequest::LoadHistory()
{
    // While the list is being built, setting each row's tick must not reach ItemChanged and change
    // the chosen lists.
    fIsHistoryInited = false;
    // With sorting off, rows stay in the order they are added; the last sort is applied once after
    // the load.
    UlvHistory->setSortingEnabled(false);
    UlvHistory->clear();
    fAllId.clear();
    const QList<TDBSms> rows =
        fDB ? fDB->GetHistoryForPeriod(UdtpFrom->date(), UdtpTo->date().addDays(1)) : QList<TDBSms>();
    const QLocale locale(TTranslationCatalogue::CurrentLanguage());
    for (const TDBSms &row : rows) {
        // The gateway keeps no journal of a message it never got.
        if (!row.IsSent())
            continue;
        const QString id = QString::number(row.Id());
        auto *item = new THistoryItem(UlvHistory);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setData(CheckColumn, kIdRole, id);
        item->setData(CheckColumn, kGuidRole, row.GUID());
        // One line of the text: a list row has no room for more.
        item->setText(TextColumn, QString(row.Text()).replace(u"\r\n"_s, u" "_s).replace(u'\n', u' '));
        item->setToolTip(TextColumn, row.Text());
        // Recipients are counted by their ';' separators, e.g. "a;b;c" gives 3, while an empty
        // list still gives 1.
        item->setText(CountColumn, QString::number(row.Recipients().split(u';').size()));
        item->setTextAlignment(CountColumn, Qt::AlignCenter);
        item->setText(DateColumn, locale.toString(row.DateTime(), QLocale::ShortFormat));
        item->setData(DateColumn, kMomentRole, row.DateTime());
        // A row keeps its tick across reloads while its id is still in the chosen list.
        item->setCheckState(CheckColumn, fSelectedItemsId.contains(id) ? Qt::Checked : Qt::Unchecked);
        fAllId.append(id);
    }
    // A ticked row that left the period is no longer chosen.
    for (qsizetype i = fSelectedItemsId.size() - 1; i >= 0; --i) {
        if (!fAllId.contains(fSelectedItemsId[i])) {
            fSelectedItemsId.removeAt(i);
            fSelectedItemsGUID.removeAt(i);
        }
    }
    // A negative index means the user has not sorted yet, so the rows keep the order in which the
    // store gave them.
    if (fSortedColumnIndex >= 0)
        UlvHistory->sortItems(fSortedColumnIndex, fDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
    fIsHistoryInited = true;
    ShowCounts();
}

void TfrmSendJournalRequest::ItemChanged(QTreeWidgetItem *item, int column)
{
    // itemChanged fires on any change to an item, so only tick changes made after the load count.
    if (!fIsHistoryInited || column != CheckColumn)
        return;
    const QString id = item->data(CheckColumn, kIdRole).toString();
    const QString guid = item->data(CheckColumn, kGuidRole).toString();
    // Looking up the id first keeps an id from being chosen twice when a tick is set again.
    const qsizetype at = fSelectedItemsId.indexOf(id);
    if (item->checkState(CheckColumn) == Qt::Checked) {
        if (at < 0) {
            fSelectedItemsId.append(id);
            fSelectedItemsGUID.append(guid);
        }
    } else if (at >= 0) {
        fSelectedItemsId.removeAt(at);
        fSelectedItemsGUID.removeAt(at);
    }
    ShowCounts();
}

// Each setCheckState fires itemChanged, so ItemChanged updates the chosen lists and the counts row
// by row.
void TfrmSendJournalRequest::SelectAllClick(bool checked)
{
    for (int row = 0; row < UlvHistory->topLevelItemCount(); ++row)
        UlvHistory->topLevelItem(row)->setCheckState(CheckColumn, checked ? Qt::Checked : Qt::Unchecked);
}

void TfrmSendJournalRequest::ColumnClick(int column)
{
    // Clicking the sorted column again flips the direction; a new column always starts ascending.
    fDescending = column == fSortedColumnIndex ? !fDescending : false;
    fSortedColumnIndex = column;
    UlvHistory->sortItems(column, fDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TfrmSendJournalRequest::ShowCounts()
{
    UlCount->setText(Pagora::tr("Count: ") + QString::number(fAllId.size()));
    UlSelected->setText(Pagora::tr("Selected: ") + QString::number(fSelectedItemsId.size()));
}

void TfrmSendJournalRequest::UbtnSendRequestClick()
{
    // Nothing ticked means nothing to ask for, so no mail is sent.
    if (fSelectedItemsId.isEmpty()) {
        TMessageBox::Information(this, Pagora::tr("Please select SMS for journal request"));
        return;
    }
    // The journal gets both lists in the same order, so each id goes with its own GUID.
    const TJournal journal(fSelectedItemsId, fSelectedItemsGUID);
    // On failure the dialog stays open with its ticks, so the user can try again.
    if (SendServiceRequest(this, fSession, TJournal::Subject(), journal.ToXmlString(),
                           Pagora::tr("Journal request was sent successfully.") + u"\r\n"_s +
                               Pagora::tr("Please check your mailbox."),
                           Pagora::tr("Journal request could not be sent.") + u"\r\n"_s +
                               Pagora::tr("Please check settings or contact your system administrator.")))
        accept();
}
