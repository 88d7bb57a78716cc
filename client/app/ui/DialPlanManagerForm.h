#pragma once

#include "dialplan/DialPlanManager.h"

#include <QDialog>
#include <QString>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

// The dial plan editor: the patterns of one dial plan file in
// order, added, edited, deleted, reordered (by dragging or with the move
// buttons), imported and exported; "Save" writes them back to the file the
// window was opened with (atomically) and closes. The window works on its own
// TDialPlanManager: nothing reaches the file before "Save" or "Export list".
//
// Beyond the original: a test field under the list. The number typed there
// runs through the plan as it stands in the window, live: the rows whose rule
// applied are shown in bold, and the trace below lists each pattern reached,
// each rule with the number before and after it, where a final pattern
// stopped the plan, and the number that would be sent. A pattern that is not
// a valid expression is marked in the list (red, with the reason as its
// tool tip and under the list) as soon as it is there, before saving; an
// imported file with such a pattern is refused.
class TDialPlanConfigForm : public QDialog
{
    Q_OBJECT

public:
    TDialPlanConfigForm(QWidget *owner, const QString &xmlFile);

    // Set once the window is built; the composition window shows it only then.
    bool IsFormInited() const { return fIsFormInited; }
    const TDialPlanManager &DialPlan() const { return fDialPlan; }
    const QString &XmlFile() const { return fXmlFile; }

    // Moves the pattern at `from` to `to` (0-based; `to` past the end means
    // the end), in the plan and the list, and selects it: what a drop does.
    void MovePattern(int from, int to);
    // Import and export without their file dialogs (the actions ask for the
    // file, then call these). Import replaces the plan only when the file
    // loads and every pattern in it is valid; otherwise it shows why.
    bool ImportList(const QString &fromXmlFile);
    bool ExportList(const QString &toXmlFile);

    // The rows whose rule the test number went through (0-based), and the
    // lines of its trace as shown.
    QList<int> TestMatchedRows() const;
    QStringList TestTraceLines() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CreateControls();
    void CreateActions();
    void FillList();
    void RefreshRow(int row);
    void SelectRow(int row);
    QList<int> SelectedRows() const;
    void PlanChanged();
    void UpdateActions();
    void RunTest();

    void actAddRuleExecute();
    void actEditRuleExecute();
    void actDeleteRulesExecute();
    void actImportListExecute();
    void actExportListExecute();
    void actMoveUpExecute();
    void actMoveDownExecute();
    void UbtnSaveClick();

    TDialPlanManager fDialPlan;
    QString fXmlFile;
    bool fIsFormInited = false;

    QTreeWidget *lvAllPatterns = nullptr;
    QToolBar *UtbLeft = nullptr;
    QToolBar *UtbRight = nullptr;
    QLabel *UlblPatternErrors = nullptr;
    QGroupBox *UgrpTest = nullptr;
    QLineEdit *UedtTestNumber = nullptr;
    QListWidget *UlstTrace = nullptr;
    QLabel *UlblTestResult = nullptr;
    QPushButton *UbtnSave = nullptr;
    QPushButton *UbtnCancel = nullptr;

    QAction *actAddRule = nullptr;
    QAction *actEditRule = nullptr;
    QAction *actDeleteRules = nullptr;
    QAction *actImportList = nullptr;
    QAction *actExportList = nullptr;
    QAction *actSelectAll = nullptr;
    QAction *actMoveUp = nullptr;
    QAction *actMoveDown = nullptr;
};
