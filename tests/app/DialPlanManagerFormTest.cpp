/*
 * Exercises the dial plan configuration window end to end. Each test writes a plan file into a
 * temporary folder, opens the window on it, then drives its actions, rule editor, list and
 * test-number field, and checks the rows shown, the trace lines and what reaches the file. The
 * fixture replaces the message box with an answerer that records every box and returns a preset
 * button, so confirmations and errors are checked without a user. Rows() renders the list as
 * pipe-joined strings so whole lists compare at once. RunEditor registers its handler for the
 * modal rule editor before triggering the action, and checks afterwards that the handler ran.
 */
#include "app/ui/DialPlanManagerForm.h"
#include "common/ui/MessageBox.h"
#include "dialplan/ui/DialRuleEdit.h"
#include "settings/TranslationCatalogue.h"
#include "support/ModalWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Readable failure output.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Builds one plan entry; the rule may be null, which the import test uses to write a pattern that
// has no rule.
TDialPattern MakePattern(const QString &patternString, TDialRulePtr rule, bool final, bool enabled = true)
{
    TDialPattern pattern;
    pattern.SetPatternString(patternString);
    pattern.SetRule(std::move(rule));
    pattern.SetFinal(final);
    pattern.SetEnabled(enabled);
    return pattern;
}

// Serializes through the same plan class the window loads and saves with, so the bytes match what
// the window writes for the same list and tests can compare files against it.
QByteArray PlanText(const QList<TDialPattern> &patterns)
{
    TDialPlanManager plan;
    plan.PatternList() = patterns;
    return plan.ToXmlText();
}

// A plan where order matters: the prefix, then the removal of the zero after it.
QList<TDialPattern> PrefixThenTrunkZero()
{
    // Traced for "0171": the first rule gives "+490171" and is not final, so the plan goes on;
    // "+490." then matches and "+490" becomes "+49", giving "+49171".
    return {MakePattern(u"0."_s, std::make_shared<TPrefixRule>(u"+49"_s), false),
            MakePattern(u"+490."_s, std::make_shared<TReplaceFirstRule>(u"+490"_s, u"+49"_s), true)};
}

// The content of the rule editor's fields, as a user fills them.
struct RuleInput
{
    // Typed into the pattern field as is; the round-trip test shows surrounding spaces are trimmed
    // before the pattern is shown and saved.
    QString PatternString;
    TDialRuleType Type = TDialRuleType::tpPrefix;
    // First and Second are the editor's two text fields; for a delete rule they become Count and
    // Index in the saved file, for an insert rule String and Index.
    QString First;
    QString Second;
    // Place in the list counted from 1 where the editor puts the pattern; a value past the end
    // appends it, as the 1000 test shows.
    int Position = 1;
    bool Final = true;
    bool Enabled = true;
};

// Each test gets a fresh temporary folder, a fresh window and an empty record of message boxes.
class DialPlanConfigFormTest : public ::testing::Test
{
protected:
    DialPlanConfigFormTest()
    {
        // Every box the window shows is appended to boxes, and the window gets back whatever
        // answer holds at that moment, so a test sets answer before the action that asks.
        TMessageBox::SetAnswerer([this](const TMessageBox::Shown &shown) {
            boxes.append(shown);
            return answer;
        });
    }
    // The answerer captures this, so it is cleared before the fixture goes away and no later box
    // reaches a dead lambda.
    ~DialPlanConfigFormTest() override { TMessageBox::SetAnswerer({}); }

    QString PathOf(const QString &name) const { return dir.filePath(name); }

    // Returns the full path. The QFile closes when it leaves scope, so the content is on disk
    // before a window reads it.
    QString Write(const QString &name, const QByteArray &content)
    {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    // A missing or unreadable file reads as an empty array, which makes an expected file content
    // fail instead of throwing.
    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Always writes DialPlan.xml, and assigning form destroys any window opened earlier in the
    // same test.
    TDialPlanConfigForm &Open(const QList<TDialPattern> &patterns)
    {
        Write(u"DialPlan.xml"_s, PlanText(patterns));
        form = std::make_unique<TDialPlanConfigForm>(nullptr, PathOf(u"DialPlan.xml"_s));
        form->show();
        return *form;
    }

    template <typename T> T *Find(const QString &name)
    {
        // A missing child is reported with its object name and null is returned to the caller.
        T *child = form->findChild<T *>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    QTreeWidget *List() { return Find<QTreeWidget>(u"lvAllPatterns"_s); }
    QAction *Action(const char *name) { return Find<QAction>(QString::fromLatin1(name)); }

    // The list as shown: one "№|Active|Pattern|Rule|Final" line per row.
    QStringList Rows()
    {
        QStringList rows;
        // The column count comes from the list itself, so every row string has one cell per shown
        // column, including empty ones such as a blank Final cell.
        for (int i = 0; i < List()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = List()->topLevelItem(i);
            QStringList cells;
            for (int column = 0; column < List()->columnCount(); ++column)
                cells.append(item->text(column));
            rows.append(cells.join(u'|'));
        }
        return rows;
    }

    void Select(const QList<int> &rows)
    {
        // Clearing first makes the selection exactly the given rows; an empty list leaves nothing
        // selected.
        List()->clearSelection();
        for (int row : rows)
            List()->topLevelItem(row)->setSelected(true);
        // NoUpdate moves the current item to the first given row without replacing the selection
        // just built.
        if (!rows.isEmpty())
            List()->setCurrentItem(List()->topLevelItem(rows.constFirst()), 0, QItemSelectionModel::NoUpdate);
    }

    // Triggers an action that opens the rule editor, fills it and clicks OK.
    void RunEditor(QAction *action, const RuleInput &input, bool *seenEditing = nullptr)
    {
        bool filled = false;
        // The handler runs when the editor window appears inside trigger(); filled shows
        // afterwards that it did.
        WhenModalShows<TUDialRuleEditor>([&](TUDialRuleEditor *editor) {
            // The title tells the edit dialog ("Edit rule") from the add dialog.
            if (seenEditing)
                *seenEditing = editor->windowTitle() == u"Edit rule"_s;
            editor->SetRuleType(input.Type);
            editor->findChild<QLineEdit *>(u"UedtPatternString"_s)->setText(input.PatternString);
            editor->findChild<QLineEdit *>(u"UedtFirst"_s)->setText(input.First);
            editor->findChild<QLineEdit *>(u"UedtSecond"_s)->setText(input.Second);
            editor->findChild<QSpinBox *>(u"UedtRulePosition"_s)->setValue(input.Position);
            editor->findChild<QCheckBox *>(u"UchbMakeItFinal"_s)->setChecked(input.Final);
            editor->findChild<QCheckBox *>(u"UchbEnable"_s)->setChecked(input.Enabled);
            filled = true;
            // Clicking OK accepts the editor and lets the action apply the input to the list.
            QTest::mouseClick(editor->findChild<QPushButton *>(u"UbtnOK"_s), Qt::LeftButton);
        });
        action->trigger();
        // Fails when the action opened no editor, for example because it was disabled.
        EXPECT_TRUE(filled);
    }

    void TypeTestNumber(const QString &number)
    {
        // Clearing and then typing key by key feeds the field as a user would, so the trace is
        // rebuilt from the keystrokes; an empty number just leaves the field cleared.
        auto *field = Find<QLineEdit>(u"UedtTestNumber"_s);
        field->clear();
        QTest::keyClicks(field, number);
    }

    // Removed with its files when the fixture is destroyed.
    QTemporaryDir dir;
    std::unique_ptr<TDialPlanConfigForm> form;
    QList<TMessageBox::Shown> boxes;
    // The button the recorded answerer returns; Ok unless a test changes it.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};

} // namespace

TEST_F(DialPlanConfigFormTest, ListsThePatternsOfTheFile)
{
    // The first pattern is final and enabled, the second neither, so both kinds of Active and
    // Final cell are shown.
    Open({MakePattern(u"0."_s, std::make_shared<TPrefixRule>(u"+49"_s), true),
          MakePattern(u"00."_s, std::make_shared<TDeleteRule>(1, 2), false, false)});
    EXPECT_TRUE(form->IsFormInited());
    EXPECT_EQ(form->windowTitle(), u"Dial plan configuration"_s);
    EXPECT_GE(form->minimumWidth(), 620);
    EXPECT_GE(form->minimumHeight(), 350);
    // Rows are numbered from 1, and a final pattern shows "*" in the last column.
    EXPECT_EQ(Rows(), (QStringList{u"1|Enabled|0.|Add prefix: \"+49\"|*"_s,
                                   u"2|Disabled|00.|Delete 2 symbols from position 1|"_s}));
    // The Active cell is green (0, 128, 0) for an enabled pattern and red (192, 0, 0) for a
    // disabled one.
    EXPECT_EQ(List()->topLevelItem(0)->foreground(1).color(), QColor(0, 128, 0));
    EXPECT_EQ(List()->topLevelItem(1)->foreground(1).color(), QColor(192, 0, 0));
    // A file that loads cleanly shows no box.
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(DialPlanConfigFormTest, ActionsFollowTheSelection)
{
    Open({MakePattern(u"1"_s, std::make_shared<TPrefixRule>(u"+"_s), true),
          MakePattern(u"2"_s, std::make_shared<TPrefixRule>(u"+"_s), true)});
    // With nothing selected only add, import and export are available.
    Select({});
    EXPECT_TRUE(Action("actAddRule")->isEnabled());
    EXPECT_FALSE(Action("actEditRule")->isEnabled());
    EXPECT_FALSE(Action("actDeleteRules")->isEnabled());
    EXPECT_TRUE(Action("actImportList")->isEnabled());
    EXPECT_TRUE(Action("actExportList")->isEnabled());
    Select({0});
    EXPECT_TRUE(Action("actEditRule")->isEnabled());
    EXPECT_TRUE(Action("actDeleteRules")->isEnabled());
    // The first row cannot move up, while the second row below it lets it move down.
    EXPECT_FALSE(Action("actMoveUp")->isEnabled());
    EXPECT_TRUE(Action("actMoveDown")->isEnabled());
    Action("actSelectAll")->trigger();
    EXPECT_EQ(List()->selectedItems().size(), 2);
    // Edit needs exactly one selected row; delete works on any number.
    EXPECT_FALSE(Action("actEditRule")->isEnabled());
    EXPECT_TRUE(Action("actDeleteRules")->isEnabled());
    EXPECT_EQ(Action("actAddRule")->shortcut(), QKeySequence(Qt::Key_Insert));
    EXPECT_EQ(Action("actDeleteRules")->shortcut(), QKeySequence(Qt::Key_Delete));
}

TEST_F(DialPlanConfigFormTest, EditAndSaveRoundTripThroughTheFile)
{
    Open(PrefixThenTrunkZero());
    Select({1});
    bool editing = false;
    // The row is rewritten as a disabled, non-final delete rule at position 1, so it moves from
    // second place to the top.
    RunEditor(Action("actEditRule"), {u" +49x. "_s, TDialRuleType::tpDelete, u"1"_s, u"4"_s, 1, false, false},
              &editing);
    EXPECT_TRUE(editing);
    // Moved to the top and selected.
    EXPECT_EQ(Rows(), (QStringList{u"1|Disabled|+49x.|Delete 1 symbols from position 4|"_s,
                                   u"2|Enabled|0.|Add prefix: \"+49\"|"_s}));
    // The edited row stays selected at its new place.
    EXPECT_TRUE(List()->topLevelItem(0)->isSelected());

    Select({1});
    // Added at position 2 with row 2 selected, the insert rule lands between the two rows, as the
    // order in the saved file shows; the " - " typed is saved as "-".
    RunEditor(Action("actAddRule"), {u"x"_s, TDialRuleType::tpInsert, u" - "_s, u"2"_s, 2, true, true});
    // Nothing reaches the file before "Save".
    EXPECT_EQ(Read(form->XmlFile()), PlanText(PrefixThenTrunkZero()));

    QTest::mouseClick(Find<QPushButton>(u"UbtnSave"_s), Qt::LeftButton);
    // Save writes the file and accepts the dialog without any box.
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_TRUE(boxes.isEmpty());
    // Each pattern is saved with Final and Enabled as 0 or 1, and the rule's fields as child
    // elements named by its type.
    EXPECT_EQ(QString::fromUtf8(Read(form->XmlFile())), QString::fromUtf8("<DialPlan>\n"
                                                                          "  <DialPattern Final=\"0\" Enabled=\"0\">\n"
                                                                          "    <PatternString>+49x.</PatternString>\n"
                                                                          "    <Rule Type=\"delete\">\n"
                                                                          "      <Count>1</Count>\n"
                                                                          "      <Index>4</Index>\n"
                                                                          "    </Rule>\n"
                                                                          "  </DialPattern>\n"
                                                                          "  <DialPattern Final=\"1\" Enabled=\"1\">\n"
                                                                          "    <PatternString>x</PatternString>\n"
                                                                          "    <Rule Type=\"insert\">\n"
                                                                          "      <String>-</String>\n"
                                                                          "      <Index>2</Index>\n"
                                                                          "    </Rule>\n"
                                                                          "  </DialPattern>\n"
                                                                          "  <DialPattern Final=\"0\" Enabled=\"1\">\n"
                                                                          "    <PatternString>0.</PatternString>\n"
                                                                          "    <Rule Type=\"prefix\">\n"
                                                                          "      <String>+49</String>\n"
                                                                          "    </Rule>\n"
                                                                          "  </DialPattern>\n"
                                                                          "</DialPlan>\n"));

    // A new window reads back what the first one saved.
    const QStringList saved = Rows();
    // The second window is never shown; its list is still filled from the file at construction.
    form = std::make_unique<TDialPlanConfigForm>(nullptr, PathOf(u"DialPlan.xml"_s));
    EXPECT_EQ(Rows(), saved);
}

TEST_F(DialPlanConfigFormTest, AddingAtPosition1000PutsTheRuleLast)
{
    Open({MakePattern(u"1"_s, std::make_shared<TPrefixRule>(u"a"_s), true),
          MakePattern(u"2"_s, std::make_shared<TPrefixRule>(u"b"_s), true),
          MakePattern(u"3"_s, std::make_shared<TPrefixRule>(u"c"_s), true)});
    // Position 1000 in a three-row list puts the new rule fourth, numbered 4; the other fields
    // keep their defaults, so it is final and enabled.
    RunEditor(Action("actAddRule"), {u"4"_s, TDialRuleType::tpPrefix, u"d"_s, {}, 1000});
    EXPECT_EQ(Rows().size(), 4);
    EXPECT_EQ(Rows()[3], u"4|Enabled|4|Add prefix: \"d\"|*"_s);
}

TEST_F(DialPlanConfigFormTest, ReorderingChangesTheResultOfANumber)
{
    Open(PrefixThenTrunkZero());
    TypeTestNumber(u"0171"_s);
    // Typing alone updates the trace; no action is needed.
    EXPECT_EQ(form->TestTraceLines().constLast(), u"Result: \"+49171\""_s);
    // Both rows took part in the conversion, as in the worked example above.
    EXPECT_EQ(form->TestMatchedRows(), (QList<int>{0, 1}));

    // The move buttons: the removal of the zero now comes first and finds nothing.
    Select({1});
    // "+490." now comes first and finds no "+490" in "0171"; the prefix rule runs after it, so the
    // result keeps its zero.
    Action("actMoveUp")->trigger();
    EXPECT_EQ(Rows()[0], u"1|Enabled|+490.|Replace the first occurrence of \"+490\" with \"+49\"|*"_s);
    EXPECT_TRUE(List()->topLevelItem(0)->isSelected());
    EXPECT_EQ(form->TestTraceLines().constLast(), u"Result: \"+490171\""_s);
    // Only the prefix rule, now at index 1, matched.
    EXPECT_EQ(form->TestMatchedRows(), (QList<int>{1}));
    // The plan itself gives the same result as the trace, so the trace follows the plan's current
    // order.
    EXPECT_EQ(form->DialPlan().ConvertNumber(u"0171"_s), u"+490171"_s);

    // Moving the selected row back down restores the first order and the first result.
    Action("actMoveDown")->trigger();
    EXPECT_EQ(form->TestTraceLines().constLast(), u"Result: \"+49171\""_s);
}

TEST_F(DialPlanConfigFormTest, DroppingRow1OnRow3GivesTheOrder231)
{
    Open({MakePattern(u"1"_s, std::make_shared<TPrefixRule>(u"a"_s), true),
          MakePattern(u"2"_s, std::make_shared<TPrefixRule>(u"b"_s), true),
          MakePattern(u"3"_s, std::make_shared<TPrefixRule>(u"c"_s), true)});
    // The row is taken out and put in at index 2: from 1,2,3 the order becomes 2,3,1.
    form->MovePattern(0, 2);
    EXPECT_EQ(Rows(), (QStringList{u"1|Enabled|2|Add prefix: \"b\"|*"_s, u"2|Enabled|3|Add prefix: \"c\"|*"_s,
                                   u"3|Enabled|1|Add prefix: \"a\"|*"_s}));
    // Below the last row: to the end.
    form->MovePattern(0, 3);
    // An index equal to the row count appends: from 2,3,1 moving index 0 gives 3,1,2, so "2" ends
    // up last.
    EXPECT_EQ(form->DialPlan().PatternList().constLast().PatternString(), u"2"_s);
}

TEST_F(DialPlanConfigFormTest, DeletingRows2And4OfFiveLeavesThreeRowsNumbered1To3)
{
    QList<TDialPattern> patterns;
    for (int i = 1; i <= 5; ++i)
        patterns.append(MakePattern(QString::number(i), std::make_shared<TPrefixRule>(u"+"_s), true));
    Open(patterns);

    Select({1, 3});
    // The first try answers No: the confirmation is shown once and all five rows stay.
    answer = QMessageBox::No;
    Action("actDeleteRules")->trigger();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, u"Delete selected rule(s)?"_s);
    EXPECT_EQ(Rows().size(), 5);

    answer = QMessageBox::Yes;
    Action("actDeleteRules")->trigger();
    // Patterns 2 and 4 are gone and the numbers close up to 1, 2, 3.
    EXPECT_EQ(Rows(), (QStringList{u"1|Enabled|1|Add prefix: \"+\"|*"_s, u"2|Enabled|3|Add prefix: \"+\"|*"_s,
                                   u"3|Enabled|5|Add prefix: \"+\"|*"_s}));
}

TEST_F(DialPlanConfigFormTest, ImportOfAFileWithAnInvalidPatternShowsTheErrorAndKeepsThePlan)
{
    Open(PrefixThenTrunkZero());
    const QStringList before = Rows();
    // The second pattern has an unmatched parenthesis; its error is the one the warning must start
    // with.
    const QString invalid =
        Write(u"invalid.xml"_s, PlanText({MakePattern(u"x."_s, nullptr, true),
                                          MakePattern(u"0(."_s, std::make_shared<TPrefixRule>(u"1"_s), true)}));
    // A failed import returns false, shows one warning and leaves the rows as they were.
    EXPECT_FALSE(form->ImportList(invalid));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes[0].text.startsWith(
        u"Cannot load dial plan. Dial plan pattern \"0(.\" is not valid: missing closing parenthesis"_s))
        << boxes[0].text.toStdString();
    EXPECT_EQ(Rows(), before);

    // A root element with a Version attribute is rejected as a wrong file format, again without
    // touching the list.
    const QString wrong = Write(u"wrong.xml"_s, "<DialPlan Version=\"1\"/>");
    EXPECT_FALSE(form->ImportList(wrong));
    EXPECT_EQ(boxes.constLast().text, u"Cannot load dial plan. Wrong file format."_s);
    EXPECT_EQ(Rows(), before);

    const QString good =
        Write(u"good.xml"_s, PlanText({MakePattern(u"9"_s, std::make_shared<TPrefixRule>(u"+"_s), true)}));
    // A good import replaces the whole list, not only adding to it.
    EXPECT_TRUE(form->ImportList(good));
    EXPECT_EQ(Rows(), (QStringList{u"1|Enabled|9|Add prefix: \"+\"|*"_s}));
    // Import and export leave the window's own file alone.
    EXPECT_EQ(Read(form->XmlFile()), PlanText(PrefixThenTrunkZero()));

    boxes.clear();
    // A successful export reports the full path it wrote to.
    EXPECT_TRUE(form->ExportList(PathOf(u"exported.xml"_s)));
    EXPECT_EQ(boxes.constLast().text,
              u"Export complete. The file was saved as \"%1\"."_s.arg(PathOf(u"exported.xml"_s)));
    // The exported bytes equal the imported file, so loading and saving the same list gives the
    // same text.
    EXPECT_EQ(Read(PathOf(u"exported.xml"_s)), Read(good));
    // Export does not create a missing folder; it fails with a save error.
    EXPECT_FALSE(form->ExportList(PathOf(u"no/such/folder/x.xml"_s)));
    EXPECT_TRUE(boxes.constLast().text.startsWith(u"Cannot save dial plan. "_s));
}

TEST_F(DialPlanConfigFormTest, AnInvalidPatternIsMarkedBeforeSaving)
{
    Open(PrefixThenTrunkZero());
    auto *errors = Find<QLabel>(u"UlblPatternErrors"_s);
    // The error label stays hidden while every pattern is valid.
    EXPECT_TRUE(errors->isHidden());

    // Added at position 2, the invalid pattern is the second row.
    RunEditor(Action("actAddRule"), {u"[0"_s, TDialRuleType::tpPrefix, u"1"_s, {}, 2});
    const QTreeWidgetItem *row = List()->topLevelItem(1);
    EXPECT_TRUE(row->toolTip(2).startsWith(u"Dial plan pattern \"[0\" is not valid: "_s))
        << row->toolTip(2).toStdString();
    // The pattern cell of an invalid row gets a light red background (240, 128, 128) and the error
    // as its tooltip.
    EXPECT_EQ(row->background(2).color(), QColor(240, 128, 128));
    EXPECT_FALSE(errors->isHidden());
    // The label prefixes each error with the row's number.
    EXPECT_TRUE(errors->text().startsWith(u"2. Dial plan pattern \"[0\" is not valid: "_s))
        << errors->text().toStdString();
    // Valid rows keep an empty tooltip.
    EXPECT_EQ(List()->topLevelItem(0)->toolTip(2), QString());

    // The test field shows where the conversion would fail.
    TypeTestNumber(u"0171"_s);
    // With an invalid pattern in the plan the trace ends in no result instead of a converted
    // number.
    EXPECT_EQ(form->TestTraceLines().constLast(), u"No result: the number cannot be converted."_s);

    // Corrected in the editor: the mark goes.
    Select({1});
    RunEditor(Action("actEditRule"), {u"[0]"_s, TDialRuleType::tpPrefix, u"1"_s, {}, 2});
    // Saving a valid pattern clears the row's tooltip and hides the label again.
    EXPECT_EQ(List()->topLevelItem(1)->toolTip(2), QString());
    EXPECT_TRUE(errors->isHidden());
}

TEST_F(DialPlanConfigFormTest, TheTestFieldTracesANumberThroughThreeRulesAndAFinalOne)
{
    Open({MakePattern(u"0."_s, std::make_shared<TPrefixRule>(u"+49"_s), false),
          MakePattern(u"+490."_s, std::make_shared<TReplaceFirstRule>(u"+490"_s, u"+49"_s), false),
          MakePattern(u"+49x."_s, std::make_shared<TInsertRule>(6, u"-"_s), true),
          MakePattern(u"+.-."_s, std::make_shared<TDeleteRule>(1, 1), true)});
    // The space is stripped first, and the three matching rules then run in order.
    TypeTestNumber(u"0171 2345"_s);
    // Step three inserts "-" at position 6, after the five characters "+4917", and is final, so
    // the fourth rule never runs.
    EXPECT_EQ(
        form->TestTraceLines(),
        (QStringList{
            uR"(Cleaned of punctuation: "01712345")"_s,
            uR"(1. "0.": Add prefix: "+49": "01712345" -> "+4901712345")"_s,
            uR"(2. "+490.": Replace the first occurrence of "+490" with "+49": "+4901712345" -> "+491712345")"_s,
            uR"(3. "+49x.": Insert "-" in position 6: "+491712345" -> "+4917-12345"; final: the plan stops here)"_s,
            uR"(Result: "+4917-12345")"_s,
            // The hyphen stays in the number the plan gives.
            u"This is not a valid phone number: sending would refuse it."_s,
        }));
    // Row 3, the delete rule, is not among the matched rows because the plan stopped before it.
    EXPECT_EQ(form->TestMatchedRows(), (QList<int>{0, 1, 2}));

    // Live: a change of the plan shows at once.
    Select({2});
    // Row 3 stays third but is no longer final, so the delete rule now runs and removes the "+" at
    // position 1.
    RunEditor(Action("actEditRule"), {u"+49x."_s, TDialRuleType::tpInsert, u"-"_s, u"6"_s, 3, false});
    // The added step line pushes the result to index 5.
    EXPECT_EQ(form->TestTraceLines().at(5), u"Result: \"4917-12345\""_s);
    EXPECT_EQ(form->TestMatchedRows(), (QList<int>{0, 1, 2, 3}));

    TypeTestNumber(QString());
    // An empty number clears both the trace and the matched rows.
    EXPECT_TRUE(form->TestTraceLines().isEmpty());
    EXPECT_TRUE(form->TestMatchedRows().isEmpty());
}

TEST_F(DialPlanConfigFormTest, CancelAndAFailedSaveLeaveTheFileAlone)
{
    Open(PrefixThenTrunkZero());
    const QByteArray before = Read(form->XmlFile());
    Select({0});
    answer = QMessageBox::Yes;
    // The deletion only changes the list in the window.
    Action("actDeleteRules")->trigger();
    QTest::mouseClick(Find<QPushButton>(u"UbtnCancel"_s), Qt::LeftButton);
    // Cancel rejects the dialog, and the file keeps its first bytes.
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(Read(form->XmlFile()), before);

    // A file that cannot be written: the window stays open with its edits.
    boxes.clear();
    // DialPlan.xml is a file, so a path below it can be neither read nor written; since the
    // missing file is not reported, the only box is the save error.
    form = std::make_unique<TDialPlanConfigForm>(nullptr, PathOf(u"DialPlan.xml/DialPlan.xml"_s));
    form->show();
    QTest::mouseClick(Find<QPushButton>(u"UbtnSave"_s), Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].text.startsWith(u"Cannot save dial plan. "_s));
    // A failed save keeps the window open, so its edits are not lost.
    EXPECT_TRUE(form->isVisible());
}

TEST_F(DialPlanConfigFormTest, AFileThatCannotBeLoadedIsReportedAndTheListStartsEmpty)
{
    const QString path = Write(u"broken.xml"_s, "<DialPlan><DialPattern>");
    // The load error is shown while the window is being built, before it is shown.
    TDialPlanConfigForm broken(nullptr, path);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].text.startsWith(u"Cannot load dial plan. The file is not valid XML"_s));
    // The window still finishes setting up, with an empty list.
    EXPECT_TRUE(broken.IsFormInited());
    EXPECT_TRUE(broken.DialPlan().PatternList().isEmpty());

    // A missing file is an empty plan without a word; "Save" creates it and its folder.
    boxes.clear();
    TDialPlanConfigForm fresh(nullptr, PathOf(u"new/DialPlan.xml"_s));
    EXPECT_TRUE(boxes.isEmpty());
    QTest::mouseClick(fresh.findChild<QPushButton *>(u"UbtnSave"_s), Qt::LeftButton);
    // An empty plan is saved as a single empty root element, and the missing folder is created.
    EXPECT_EQ(Read(PathOf(u"new/DialPlan.xml"_s)), QByteArray("<DialPlan />\n"));
}

TEST_F(DialPlanConfigFormTest, EnterNeverSavesTheWindowAndOpensTheEditorOnARow)
{
    Open(PrefixThenTrunkZero());
    TypeTestNumber(u"0171"_s);
    // Return in the test field neither accepts nor closes the dialog.
    QTest::keyClick(Find<QLineEdit>(u"UedtTestNumber"_s), Qt::Key_Return);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);

    Select({1});
    List()->setFocus();
    bool opened = false;
    WhenModalShows<TUDialRuleEditor>([&opened](TUDialRuleEditor *editor) {
        opened = editor->PatternString() == u"+490."_s;
        editor->reject();
    });
    // Return on the list opens the editor for the current row, "+490." here, and the editor's
    // cancel leaves the file as it was.
    QTest::keyClick(List(), Qt::Key_Return);
    // The editor may open from the event loop after the key press, so the test waits for the
    // handler.
    EXPECT_TRUE(QTest::qWaitFor([&opened] { return opened; }, 5000));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Read(form->XmlFile()), PlanText(PrefixThenTrunkZero()));
}

TEST_F(DialPlanConfigFormTest, TheTestFieldSaysWhenSendingWouldRefuseTheResult)
{
    Open(PrefixThenTrunkZero());
    // A number with a letter comes through the plan unchanged and gets the warning that sending
    // would refuse it.
    TypeTestNumber(u"0171a"_s);
    EXPECT_EQ(form->TestTraceLines().mid(2),
              (QStringList{u"Result: \"0171a\""_s, u"This is not a valid phone number: sending would refuse it."_s}));
    TypeTestNumber(u"0171"_s);
    EXPECT_EQ(form->TestTraceLines().constLast(), u"Result: \"+49171\""_s);
}

TEST_F(DialPlanConfigFormTest, EveryCommandIsInTheTabOrderAndInTheMenuWithItsKey)
{
    QList<TDialPattern> plan = PrefixThenTrunkZero();
    plan.append(MakePattern(u"x"_s, std::make_shared<TPrefixRule>(u"1"_s), false));
    Open(plan);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // With three rows, the middle row selected can move up and down, so every toolbar command is
    // enabled.
    Select({1}); // every command is enabled

    QSet<QWidget *> reached;
    // Presses Tab up to 40 times from the current focus and records every widget reached; it stops
    // early if focus leaves the application.
    for (int tab = 0; tab < 40 && QApplication::focusWidget(); ++tab) {
        reached.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QStringList inMenus;
    for (const QMenu *menu : form->findChild<QMenuBar *>(u"UmnuDialPlan"_s)->findChildren<QMenu *>()) {
        for (const QAction *action : menu->actions())
            inMenus.append(action->objectName());
    }
    for (const char *name :
         {"actAddRule", "actDeleteRules", "actMoveUp", "actMoveDown", "actExportList", "actImportList"}) {
        QAction *action = Action(name);
        bool onBar = false;
        for (auto *bar : form->findChildren<QToolBar *>()) {
            if (QWidget *button = bar->widgetForAction(action)) {
                onBar = true;
                // Every toolbar button must take Tab focus, and an enabled one must be among the
                // widgets reached.
                EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << name;
                if (action->isEnabled()) {
                    EXPECT_TRUE(reached.contains(button)) << name << " is not reached by Tab";
                }
            }
        }
        EXPECT_TRUE(onBar) << name;
        EXPECT_TRUE(inMenus.contains(QString::fromLatin1(name))) << name << " is in no menu";
    }
    // Edit is checked only in the menus because it is not in the toolbar list above.
    EXPECT_TRUE(inMenus.contains(u"actEditRule"_s));
    EXPECT_EQ(Action("actAddRule")->shortcut(), QKeySequence(Qt::Key_Insert));

    // Insert, the pattern typed, Enter: a new rule; then Tab to Save, Space.
    bool added = false;
    // The pattern and the prefix are typed, and Return in the last field accepts the editor
    // without a click.
    WhenModalShows<TUDialRuleEditor>([&added](TUDialRuleEditor *editor) {
        auto *pattern = editor->findChild<QLineEdit *>(u"UedtPatternString"_s);
        pattern->setFocus();
        QTest::keyClicks(pattern, u"0049."_s);
        auto *first = editor->findChild<QLineEdit *>(u"UedtFirst"_s);
        first->setFocus();
        QTest::keyClicks(first, u"+"_s);
        QTest::keyClick(first, Qt::Key_Return);
        added = !editor->isVisible();
    });
    // Insert on the list opens the add editor like the toolbar command.
    QTest::keyClick(List(), Qt::Key_Insert);
    ASSERT_TRUE(QTest::qWaitFor([&added] { return added; }, 5000));
    EXPECT_TRUE(boxes.isEmpty()) << (boxes.isEmpty() ? "" : boxes.first().text.toStdString());
    // The new rule makes four rows and no box is shown.
    EXPECT_EQ(List()->topLevelItemCount(), 4);
    auto *save = Find<QPushButton>(u"UbtnSave"_s);
    save->setFocus();
    // Space on the focused Save button saves, accepts and closes the window.
    QTest::keyClick(save, Qt::Key_Space);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

// German and French: the tool bars' commands all show at the window's
// smallest size, none folded behind the tool bar's chevron.
TEST_F(DialPlanConfigFormTest, TheToolBarsShowEveryCommandInEveryLanguage)
{
    for (const QString &language : {u"en"_s, u"de"_s, u"fr"_s}) {
        // The window is opened after the language is set, so its texts are in that language.
        TTranslationCatalogue::SetLanguage(language);
        Open(PrefixThenTrunkZero());
        // Shrinks the window to the larger of its minimum size hint and its set minimum size.
        form->resize(form->minimumSizeHint().expandedTo(form->minimumSize()));
        // Applies the layout at once, so the toolbars are laid out at that size before the buttons
        // are checked.
        form->layout()->activate();
        for (auto *bar : form->findChildren<QToolBar *>()) {
            for (QAction *action : bar->actions())
                EXPECT_TRUE(bar->widgetForAction(action)->isVisible())
                    << language.toStdString() << ": " << action->text().toStdString() << " is folded away";
        }
        // Closes the window before the next language opens a new one.
        form.reset();
    }
    // Restores English so later tests see the English texts they compare against.
    TTranslationCatalogue::SetLanguage(u"en"_s);
}
