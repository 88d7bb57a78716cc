/*
 * Edits the dial plan held in fDialPlan through a list of its patterns, and tests a typed number
 * against it. Every edit changes the plan's pattern list first, then either rebuilds the whole
 * list with FillList or refreshes one row with RefreshRow followed by PlanChanged. PlanChanged
 * gathers the per-row errors, reruns the test and updates which actions are enabled. Each row
 * keeps its pattern error under Qt::UserRole and RunTest marks matched rows bold; PlanChanged and
 * TestMatchedRows read that state back. Import replaces the list only when a file loads without
 * errors, and Save writes to the file the window was opened with before closing it.
 */
#include "app/ui/DialPlanManagerForm.h"

#include "common/Pagora.h"
#include "common/ui/MessageBox.h"
#include "dialplan/DialPlanTrace.h"
#include "dialplan/ui/DialRuleEdit.h"
#include "recipients/ResolveAddressString.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Column indexes of the list; colCount is the number of columns, used to walk every cell of a row.
enum Column { colNumber, colActive, colPattern, colRule, colFinal, colCount };

const QColor kEnabledColour(0, 128, 0);
const QColor kDisabledColour(192, 0, 0);
// Background of a pattern cell whose pattern has an error.
const QColor kInvalidColour(240, 128, 128);
// The two placeholders take the translated names of XML files and of any file.
const QString kFileFilter = u"%1 (*.xml);;%2 (*)"_s;

// The pattern list: rows are dragged within the list only, and a drop moves
// the dragged row to the row it lands on (below the last row: to the end)
// through the window, which moves the pattern in the plan too.
class TPatternListView final : public QTreeWidget
{
public:
    explicit TPatternListView(QWidget *parent) : QTreeWidget(parent) {}

    // Called with the dragged row and the target row; when unset, a drop only ends the drag.
    std::function<void(int from, int to)> OnMove;

protected:
    // Enter opens the row's editor (itemActivated) and goes no further: the
    // view would pass it on to the window, which must not take it for "Save".
    void keyPressEvent(QKeyEvent *event) override
    {
        // The base class runs first, so Enter still emits itemActivated before the event is marked
        // accepted.
        QTreeWidget::keyPressEvent(event);
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            event->accept();
    }

    void dragEnterEvent(QDragEnterEvent *event) override
    {
        // Drags from other widgets or applications are refused as they enter.
        if (event->source() == this)
            event->acceptProposedAction();
        else
            event->ignore();
    }

    void dragMoveEvent(QDragMoveEvent *event) override
    {
        if (event->source() == this)
            event->acceptProposedAction();
        else
            event->ignore();
    }

    void dropEvent(QDropEvent *event) override
    {
        if (event->source() != this || !currentItem()) {
            event->ignore();
            return;
        }
        // The current item is taken as the dragged row, so only that row moves, whatever else is
        // selected.
        const int from = indexOfTopLevelItem(currentItem());
        QTreeWidgetItem *target = itemAt(event->position().toPoint());
        // A drop below the last row gives topLevelItemCount, which MovePattern clamps to the last
        // index: with 5 rows, 5 becomes 4.
        const int to = target ? indexOfTopLevelItem(target) : topLevelItemCount();
        // Nothing for the view to remove afterwards: the window rebuilds the rows.
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        if (OnMove)
            OnMove(from, to);
    }
};

} // namespace

TDialPlanConfigForm::TDialPlanConfigForm(QWidget *owner, const QString &xmlFile) : QDialog(owner), fXmlFile(xmlFile)
{
    setObjectName(u"DialPlanConfigForm"_s);
    setWindowTitle(Pagora::tr("Dial plan configuration"));
    setMinimumSize(620, 350);
    CreateControls();
    CreateActions();

    // A file that does not exist is not an error: the plan starts empty and Save writes the file
    // later.
    if (!xmlFile.isEmpty() && QFileInfo::exists(xmlFile) && !fDialPlan.LoadFromXml(xmlFile)) {
        // The plan stays empty.
        TMessageBox::Warning(this, Pagora::tr("Cannot load dial plan. ") + fDialPlan.LastError());
    }
    FillList();
    fIsFormInited = true;
}

void TDialPlanConfigForm::CreateControls()
{
    lvAllPatterns = new TPatternListView(this);
    lvAllPatterns->setObjectName(u"lvAllPatterns"_s);
    lvAllPatterns->setAccessibleName(Pagora::tr("Dial plan configuration"));
    lvAllPatterns->setRootIsDecorated(false);
    lvAllPatterns->setUniformRowHeights(true);
    // Several rows can be selected for deletion; editing and moving need exactly one, as
    // UpdateActions enforces.
    lvAllPatterns->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvAllPatterns->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The view's own move is never carried out: dropEvent sets IgnoreAction and hands the move to
    // the window.
    lvAllPatterns->setDragDropMode(QAbstractItemView::InternalMove);
    lvAllPatterns->setDragEnabled(true);
    lvAllPatterns->setAcceptDrops(true);
    lvAllPatterns->setDropIndicatorShown(true);
    // The pop-up menu shows the list's own actions, added in CreateActions.
    lvAllPatterns->setContextMenuPolicy(Qt::ActionsContextMenu);
    lvAllPatterns->setHeaderLabels(
        {Pagora::tr("№"), Pagora::tr("Active"), Pagora::tr("Pattern"), Pagora::tr("Rule"), Pagora::tr("Final")});
    lvAllPatterns->header()->setStretchLastSection(false);
    // Only the Rule column stretches; the others keep the widths set below.
    lvAllPatterns->header()->setSectionResizeMode(colRule, QHeaderView::Stretch);
    lvAllPatterns->setColumnWidth(colNumber, 40);
    lvAllPatterns->setColumnWidth(colActive, 80);
    lvAllPatterns->setColumnWidth(colPattern, 140);
    lvAllPatterns->setColumnWidth(colFinal, 50);
    // OnMove exists only on the view subclass, hence the cast; a drop then goes through
    // MovePattern like the move commands.
    static_cast<TPatternListView *>(lvAllPatterns)->OnMove = [this](int from, int to) { MovePattern(from, to); };
    connect(lvAllPatterns, &QTreeWidget::itemSelectionChanged, this, &TDialPlanConfigForm::UpdateActions);
    // Double-click or Enter on a row.
    connect(lvAllPatterns, &QTreeWidget::itemActivated, this, [this] {
        // Activation does nothing unless exactly one row is selected, the only case in which
        // actEditRule is enabled.
        if (actEditRule->isEnabled())
            actEditRuleExecute();
    });

    UlblPatternErrors = new QLabel(this);
    UlblPatternErrors->setObjectName(u"UlblPatternErrors"_s);
    UlblPatternErrors->setWordWrap(true);
    UlblPatternErrors->setStyleSheet(u"color: rgb(192, 0, 0);"_s);
    UlblPatternErrors->setVisible(false);

    UgrpTest = new QGroupBox(Pagora::tr("Test a number"), this);
    UgrpTest->setObjectName(u"UgrpTest"_s);
    UedtTestNumber = new QLineEdit(UgrpTest);
    UedtTestNumber->setObjectName(u"UedtTestNumber"_s);
    UedtTestNumber->setPlaceholderText(Pagora::tr("Type a phone number to see what the dial plan makes of it"));
    UedtTestNumber->setClearButtonEnabled(true);
    UlstTrace = new QListWidget(UgrpTest);
    UlstTrace->setObjectName(u"UlstTrace"_s);
    UlstTrace->setSelectionMode(QAbstractItemView::NoSelection);
    // Read-only output: the trace takes neither selection nor focus, and the Tab order below
    // leaves it out.
    UlstTrace->setFocusPolicy(Qt::NoFocus);
    UlstTrace->setWordWrap(true);
    UlblTestResult = new QLabel(UgrpTest);
    UlblTestResult->setObjectName(u"UlblTestResult"_s);
    UlblTestResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The test reruns on every keystroke; PlanChanged also reruns it after each change of the
    // plan.
    connect(UedtTestNumber, &QLineEdit::textChanged, this, &TDialPlanConfigForm::RunTest);
    auto *testLayout = new QVBoxLayout(UgrpTest);
    testLayout->addWidget(UedtTestNumber);
    testLayout->addWidget(UlstTrace, 1);
    testLayout->addWidget(UlblTestResult);

    // No default button: Enter in the test field or the list must not save
    // and close the window.
    UbtnSave = new QPushButton(Pagora::tr("Save"), this);
    UbtnSave->setObjectName(u"UbtnSave"_s);
    UbtnSave->setAutoDefault(false);
    UbtnCancel = new QPushButton(Pagora::tr("Cancel"), this);
    UbtnCancel->setObjectName(u"UbtnCancel"_s);
    UbtnCancel->setAutoDefault(false);
    connect(UbtnSave, &QPushButton::clicked, this, &TDialPlanConfigForm::UbtnSaveClick);
    connect(UbtnCancel, &QPushButton::clicked, this, &QDialog::reject);

    UtbLeft = new QToolBar(this);
    UtbLeft->setObjectName(u"UtbLeft"_s);
    UtbLeft->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    UtbRight = new QToolBar(this);
    UtbRight->setObjectName(u"UtbRight"_s);
    UtbRight->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto *bars = new QHBoxLayout;
    bars->addWidget(UtbLeft);
    bars->addStretch(1);
    bars->addWidget(UtbRight);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(UbtnSave);
    buttons->addWidget(UbtnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bars);
    layout->addWidget(lvAllPatterns, 1);
    layout->addWidget(UlblPatternErrors);
    layout->addWidget(UgrpTest, 1);
    layout->addLayout(buttons);
    resize(760, 600);
}

void TDialPlanConfigForm::CreateActions()
{
    // Builds one action with a standard icon, key and handler and adds it to the dialog, so its
    // key works anywhere in the window.
    const auto make = [this](const QString &name, const QString &text, QStyle::StandardPixmap icon,
                             const QKeySequence &keys, void (TDialPlanConfigForm::*handler)()) {
        auto *action = new QAction(style()->standardIcon(icon), text, this);
        action->setObjectName(name);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
        return action;
    };
    actAddRule = make(u"actAddRule"_s, Pagora::tr("Add rule"), QStyle::SP_FileIcon, QKeySequence(Qt::Key_Insert),
                      &TDialPlanConfigForm::actAddRuleExecute);
    // Edit has no key of its own: Enter and double-click reach it through itemActivated.
    actEditRule = make(u"actEditRule"_s, Pagora::tr("Edit rule"), QStyle::SP_FileDialogDetailedView, {},
                       &TDialPlanConfigForm::actEditRuleExecute);
    actDeleteRules = make(u"actDeleteRules"_s, Pagora::tr("Delete rule(s)"), QStyle::SP_TrashIcon,
                          QKeySequence(Qt::Key_Delete), &TDialPlanConfigForm::actDeleteRulesExecute);
    actMoveUp = make(u"actMoveUp"_s, Pagora::tr("Move up"), QStyle::SP_ArrowUp, QKeySequence(Qt::CTRL | Qt::Key_Up),
                     &TDialPlanConfigForm::actMoveUpExecute);
    actMoveDown = make(u"actMoveDown"_s, Pagora::tr("Move down"), QStyle::SP_ArrowDown,
                       QKeySequence(Qt::CTRL | Qt::Key_Down), &TDialPlanConfigForm::actMoveDownExecute);
    actImportList = make(u"actImportList"_s, Pagora::tr("Import list"), QStyle::SP_DialogOpenButton, {},
                         &TDialPlanConfigForm::actImportListExecute);
    actExportList = make(u"actExportList"_s, Pagora::tr("Export list"), QStyle::SP_DialogSaveButton, {},
                         &TDialPlanConfigForm::actExportListExecute);
    // Select all is only a key: it appears on no tool bar or menu and selects every row of the
    // list.
    actSelectAll = new QAction(this);
    actSelectAll->setObjectName(u"actSelectAll"_s);
    actSelectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    actSelectAll->setShortcutContext(Qt::WindowShortcut);
    connect(actSelectAll, &QAction::triggered, lvAllPatterns, &QTreeWidget::selectAll);
    addAction(actSelectAll);

    UtbLeft->addAction(actAddRule);
    UtbLeft->addAction(actDeleteRules);
    UtbLeft->addAction(actMoveUp);
    UtbLeft->addAction(actMoveDown);
    UtbRight->addAction(actExportList);
    UtbRight->addAction(actImportList);
    for (QToolBar *bar : {UtbLeft, UtbRight}) {
        // In the Tab order like any button, and never folded behind a chevron:
        // the window is as wide as the translated texts need.
        for (QAction *action : bar->actions()) {
            if (QWidget *button = bar->widgetForAction(action))
                button->setFocusPolicy(Qt::TabFocus);
        }
        bar->setMinimumWidth(bar->sizeHint().width());
    }
    // Tab goes as the eye does: the tool bars, the list, the test, the buttons.
    QList<QWidget *> order;
    for (QToolBar *bar : {UtbLeft, UtbRight}) {
        for (QAction *action : bar->actions()) {
            if (QWidget *button = bar->widgetForAction(action))
                order.append(button);
        }
    }
    order << lvAllPatterns << UedtTestNumber << UbtnSave << UbtnCancel;
    // Each step links a widget to the next, e.g. the last tool button to the list and the list to
    // the test field.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    // The menu shows every command with its key, Insert included.
    auto *menuBar = new QMenuBar(this);
    menuBar->setObjectName(u"UmnuDialPlan"_s);
    QMenu *rules = menuBar->addMenu(Pagora::tr("&Rules"));
    rules->setObjectName(u"UmnuRules"_s);
    rules->addActions({actAddRule, actEditRule, actDeleteRules});
    rules->addSeparator();
    rules->addActions({actMoveUp, actMoveDown});
    QMenu *list = menuBar->addMenu(Pagora::tr("&List"));
    list->setObjectName(u"UmnuList"_s);
    list->addActions({actImportList, actExportList});
    // The menu bar goes above the layout's first row, the tool bars.
    layout()->setMenuBar(menuBar);

    // The list's pop-up menu.
    auto *separator = new QAction(lvAllPatterns);
    separator->setSeparator(true);
    lvAllPatterns->addActions(
        {actAddRule, actEditRule, actDeleteRules, actMoveUp, actMoveDown, separator, actImportList, actExportList});
    // At this point the list has no rows, so every action that needs a selection starts disabled.
    UpdateActions();
}

void TDialPlanConfigForm::showEvent(QShowEvent *event)
{
    // The states are recomputed from the selection as it stands when the window appears.
    UpdateActions();
    QDialog::showEvent(event);
}

void TDialPlanConfigForm::FillList()
{
    // Blocking signals keeps clearing and refilling from emitting itemSelectionChanged;
    // PlanChanged updates the actions once at the end.
    const QSignalBlocker blocker(lvAllPatterns);
    lvAllPatterns->clear();
    for (qsizetype i = 0; i < fDialPlan.PatternList().size(); ++i) {
        // One row per pattern, in the plan's order; RefreshRow fills it in.
        auto *item = new QTreeWidgetItem(lvAllPatterns);
        // Dragged, but never a drop target of its own: a drop moves rows.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
        RefreshRow(int(i));
    }
    PlanChanged();
}

void TDialPlanConfigForm::RefreshRow(int row)
{
    QTreeWidgetItem *item = lvAllPatterns->topLevelItem(row);
    // row must be valid in both the list and the plan; FillList keeps the two the same length.
    const TDialPattern &pattern = fDialPlan.PatternList().at(row);
    item->setText(colNumber, QString::number(row + 1));
    item->setText(colActive, pattern.IsEnabled() ? Pagora::tr("Enabled") : Pagora::tr("Disabled"));
    item->setForeground(colActive, pattern.IsEnabled() ? kEnabledColour : kDisabledColour);
    item->setText(colPattern, pattern.PatternString());
    // A pattern without a rule shows an empty Rule cell.
    item->setText(colRule, pattern.Rule() ? pattern.Rule()->ConvertToString() : QString());
    item->setText(colFinal, pattern.IsFinal() ? u"*"_s : QString());

    const QString error = pattern.PatternError();
    // The error is stored in the row so that PlanChanged can list it without asking the plan
    // again.
    item->setData(colPattern, Qt::UserRole, error);
    item->setToolTip(colPattern, error);
    item->setIcon(colPattern, error.isEmpty() ? QIcon() : style()->standardIcon(QStyle::SP_MessageBoxWarning));
    item->setBackground(colPattern, error.isEmpty() ? QBrush() : QBrush(kInvalidColour));
}

void TDialPlanConfigForm::SelectRow(int row)
{
    lvAllPatterns->clearSelection();
    // An out-of-range row leaves nothing selected, since topLevelItem returns null for it.
    if (QTreeWidgetItem *item = lvAllPatterns->topLevelItem(row)) {
        lvAllPatterns->setCurrentItem(item);
        item->setSelected(true);
        lvAllPatterns->scrollToItem(item);
    }
}

QList<int> TDialPlanConfigForm::SelectedRows() const
{
    QList<int> rows;
    for (QTreeWidgetItem *item : lvAllPatterns->selectedItems())
        rows.append(lvAllPatterns->indexOfTopLevelItem(item));
    // Sorted ascending whatever order the rows were picked in; deletion walks this list backwards.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// After every change of the plan: the errors under the list and the test.
void TDialPlanConfigForm::PlanChanged()
{
    QStringList errors;
    for (int row = 0; row < lvAllPatterns->topLevelItemCount(); ++row) {
        const QString error = lvAllPatterns->topLevelItem(row)->data(colPattern, Qt::UserRole).toString();
        if (!error.isEmpty())
            errors.append(u"%1. %2"_s.arg(QString::number(row + 1), error));
    }
    UlblPatternErrors->setText(errors.join(u'\n'));
    UlblPatternErrors->setVisible(!errors.isEmpty());
    RunTest();
    UpdateActions();
}

void TDialPlanConfigForm::UpdateActions()
{
    const QList<int> rows = SelectedRows();
    actEditRule->setEnabled(rows.size() == 1);
    actDeleteRules->setEnabled(!rows.isEmpty());
    actMoveUp->setEnabled(rows.size() == 1 && rows.first() > 0);
    // Move down needs a row above the last: with 4 rows, only rows 0 to 2 enable it.
    actMoveDown->setEnabled(rows.size() == 1 && rows.first() < lvAllPatterns->topLevelItemCount() - 1);
}

void TDialPlanConfigForm::RunTest()
{
    UlstTrace->clear();
    // Last run's bold marks are cleared first, even when the field is now empty.
    for (int row = 0; row < lvAllPatterns->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = lvAllPatterns->topLevelItem(row);
        QFont font = item->font(colNumber);
        font.setBold(false);
        for (int column = 0; column < colCount; ++column)
            item->setFont(column, font);
    }
    const QString typed = UedtTestNumber->text().trimmed();
    // An empty or blank field shows no trace and no result.
    if (typed.isEmpty()) {
        UlblTestResult->clear();
        return;
    }

    // Cleaned as the recipient parser cleans a number before the plan.
    const QString cleaned = TResolveAddressString::GetClearPhoneNumberString(typed);
    if (cleaned != typed)
        UlstTrace->addItem(Pagora::tr("Cleaned of punctuation: \"%1\"").arg(cleaned));
    const TDialPlanTrace trace = TDialPlanTrace::Run(fDialPlan.PatternList(), cleaned);
    for (const TDialTraceStep &step : trace.Steps()) {
        // Each trace step becomes a line: applied steps in bold, invalid patterns in red, the rest
        // greyed.
        auto *line = new QListWidgetItem(TDialPlanTrace::Describe(step), UlstTrace);
        if (step.Outcome == TDialTraceOutcome::Applied) {
            QFont font = line->font();
            font.setBold(true);
            line->setFont(font);
            // Position counts from 1, so position 3 marks row 2; a position outside the list marks
            // no row.
            if (QTreeWidgetItem *item = lvAllPatterns->topLevelItem(step.Position - 1)) {
                for (int column = 0; column < colCount; ++column)
                    item->setFont(column, font);
            }
        } else if (step.Outcome == TDialTraceOutcome::Invalid) {
            line->setForeground(kDisabledColour);
        } else {
            line->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
        }
    }
    // The last line of the trace is the result.
    QString result = trace.Lines().constLast();
    // What sending makes of the number: the same cleaning and plan, then the
    // check that refuses anything but digits after an optional "+".
    const bool refused = !trace.Failed() && !TResolveAddressString(cleaned, fDialPlan).IsCorrectAddresses();
    if (refused)
        result += u"\n"_s + Pagora::tr("This is not a valid phone number: sending would refuse it.");
    UlblTestResult->setText(result);
    QFont font = UlblTestResult->font();
    // Bold only when the plan produced a number that sending would accept.
    font.setBold(!trace.Failed() && !refused);
    UlblTestResult->setFont(font);
}

// Rows that RunTest marked as applied, read back from the bold font of their pattern cell.
QList<int> TDialPlanConfigForm::TestMatchedRows() const
{
    QList<int> rows;
    for (int row = 0; row < lvAllPatterns->topLevelItemCount(); ++row) {
        if (lvAllPatterns->topLevelItem(row)->font(colPattern).bold())
            rows.append(row);
    }
    return rows;
}

// The trace lines, then the result split into its lines, as one list.
QStringList TDialPlanConfigForm::TestTraceLines() const
{
    QStringList lines;
    for (int i = 0; i < UlstTrace->count(); ++i)
        lines.append(UlstTrace->item(i)->text());
    if (!UlblTestResult->text().isEmpty())
        lines.append(UlblTestResult->text().split(u'\n'));
    return lines;
}

void TDialPlanConfigForm::MovePattern(int from, int to)
{
    QList<TDialPattern> &patterns = fDialPlan.PatternList();
    // An invalid source is ignored and the selection is left as it is.
    if (from < 0 || from >= patterns.size())
        return;
    // The target is clamped into the list: -1 becomes 0 and any index past the end becomes the
    // last one.
    to = std::clamp(to, 0, int(patterns.size()) - 1);
    if (to != from) {
        patterns.move(from, to);
        FillList();
    }
    // The row is selected even when it did not move, so a drop on itself keeps it selected.
    SelectRow(to);
}

void TDialPlanConfigForm::actAddRuleExecute()
{
    TUDialRuleEditor editor(this, false);
    if (editor.exec() != QDialog::Accepted)
        return;
    TDialPattern pattern;
    pattern.SetRule(editor.BuildRule());
    pattern.SetFinal(editor.IsRuleFinal());
    pattern.SetPatternString(editor.PatternString());
    pattern.SetEnabled(editor.IsRuleEnabled());
    QList<TDialPattern> &patterns = fDialPlan.PatternList();
    // The editor's position counts from 1 and is clamped to 1..size+1, so a position past the end
    // appends: with 3 patterns, 9 becomes 4, index 3.
    const int position = std::clamp(editor.Position(), 1, int(patterns.size()) + 1);
    patterns.insert(position - 1, std::move(pattern));
    FillList();
    SelectRow(position - 1);
}

void TDialPlanConfigForm::actEditRuleExecute()
{
    const QList<int> rows = SelectedRows();
    if (rows.size() != 1)
        return;
    const int row = rows.first();
    QList<TDialPattern> &patterns = fDialPlan.PatternList();
    TUDialRuleEditor editor(this, true);
    // The editor gets the pattern and its position counted from 1.
    editor.SetPattern(patterns.at(row), row + 1);
    if (editor.exec() != QDialog::Accepted)
        return;
    TDialPattern &pattern = patterns[row];
    pattern.SetPatternString(editor.PatternString());
    pattern.SetFinal(editor.IsRuleFinal());
    pattern.SetRule(editor.BuildRule());
    pattern.SetEnabled(editor.IsRuleEnabled());
    // For an existing rule the range stops at size, since the rule already takes one of the
    // positions.
    const int position = std::clamp(editor.Position(), 1, int(patterns.size()));
    if (position - 1 != row) {
        // MovePattern rebuilds the list through FillList, which also shows the edited values.
        MovePattern(row, position - 1);
        return;
    }
    // At the same position only this row and the summaries under the list need refreshing.
    RefreshRow(row);
    PlanChanged();
}

void TDialPlanConfigForm::actDeleteRulesExecute()
{
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty() || !TMessageBox::Question(this, Pagora::tr("Delete selected rule(s)?")))
        return;
    QList<TDialPattern> &patterns = fDialPlan.PatternList();
    // Removing from the highest index down keeps the lower indexes valid: rows 1 and 3 go as 3,
    // then 1.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        patterns.removeAt(*row);
    FillList();
}

void TDialPlanConfigForm::actMoveUpExecute()
{
    const QList<int> rows = SelectedRows();
    if (rows.size() == 1 && rows.first() > 0)
        MovePattern(rows.first(), rows.first() - 1);
}

void TDialPlanConfigForm::actMoveDownExecute()
{
    const QList<int> rows = SelectedRows();
    // No bound check here: a move past the last row clamps back onto the same row and changes
    // nothing.
    if (rows.size() == 1)
        MovePattern(rows.first(), rows.first() + 1);
}

bool TDialPlanConfigForm::ImportList(const QString &fromXmlFile)
{
    // Read into a plan of its own, so that a refused file leaves the list as it was.
    TDialPlanManager imported;
    QString error;
    if (!imported.LoadFromXml(fromXmlFile))
        error = imported.LastError();
    else
        error = imported.PatternErrors().join("\r\n"_L1);
    if (!error.isEmpty()) {
        TMessageBox::Warning(this, Pagora::tr("Cannot load dial plan. ") + error);
        return false;
    }
    // The current list is replaced only now; fXmlFile does not change, so Save still writes to the
    // window's own file.
    fDialPlan.PatternList() = std::move(imported.PatternList());
    FillList();
    return true;
}

bool TDialPlanConfigForm::ExportList(const QString &toXmlFile)
{
    // Writes the current plan to the chosen file; the window keeps its own file for Save.
    if (!fDialPlan.SaveToXml(toXmlFile)) {
        TMessageBox::Warning(this, Pagora::tr("Cannot save dial plan. ") + fDialPlan.LastError());
        return false;
    }
    TMessageBox::Information(this,
                             Pagora::tr("Export complete.") + u' ' +
                                 Pagora::tr("The file was saved as \"%1\".").arg(QDir::toNativeSeparators(toXmlFile)));
    return true;
}

void TDialPlanConfigForm::actImportListExecute()
{
    const QString filter = kFileFilter.arg(Pagora::tr("Xml file"), Pagora::tr("Any file"));
    const QString path = QFileDialog::getOpenFileName(this, Pagora::tr("Load dial plan..."), {}, filter);
    // A cancelled file dialog returns an empty path, and nothing is imported.
    if (!path.isEmpty())
        ImportList(path);
}

void TDialPlanConfigForm::actExportListExecute()
{
    const QString filter = kFileFilter.arg(Pagora::tr("Xml file"), Pagora::tr("Any file"));
    QFileDialog dialog(this, Pagora::tr("Save dial plan..."), {}, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets ".xml".
    dialog.setDefaultSuffix(u"xml"_s);
    dialog.selectFile(Pagora::tr("Dial plan.xml"));
    // The selection is checked for emptiness before its first entry is taken.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        ExportList(dialog.selectedFiles().constFirst());
}

void TDialPlanConfigForm::UbtnSaveClick()
{
    // The per-user data folder may not exist yet on a first save.
    const QString folder = QFileInfo(fXmlFile).absolutePath();
    // An empty fXmlFile gives no folder to create.
    if (!fXmlFile.isEmpty())
        QDir().mkpath(folder);
    if (fXmlFile.isEmpty() || !fDialPlan.SaveToXml(fXmlFile)) {
        TMessageBox::Warning(this, Pagora::tr("Cannot save dial plan. ") + fDialPlan.LastError());
        return;
    }
    // The window closes only after a successful write; a failed one keeps it open with the edits
    // intact.
    accept();
}
