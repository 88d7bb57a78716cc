/*
 * Drives the TUDialRuleEditor dialog through its child widgets, found by object name, to check the
 * labels, field lengths and key filters each rule type sets, the input check run on OK, and the
 * round trip from a pattern into the fields and back into a rule. The fixture installs a
 * TMessageBox answerer that records each box and answers Ok, so a refusal shows up in boxes
 * without a modal box blocking the test. Each test starts from a shown editor opened as a new-rule
 * dialog.
 */
#include "dialplan/ui/DialRuleEdit.h"
#include "common/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Readable failure output.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

class DialRuleEditorTest : public ::testing::Test
{
protected:
    DialRuleEditorTest()
    {
        TMessageBox::SetAnswerer([this](const TMessageBox::Shown &shown) {
            boxes.append(shown);
            return QMessageBox::Ok;
        });
        // Shown so that isVisible can tell whether OK closed the dialog.
        editor.show();
    }
    // Clears the answerer so the lambda, which captures this fixture, does not outlive it.
    ~DialRuleEditorTest() override { TMessageBox::SetAnswerer({}); }

    // A missing child fails the test with its object name in the message and returns null.
    template <typename T> T *Find(const QString &name)
    {
        T *child = editor.findChild<T *>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    QLineEdit *First() { return Find<QLineEdit>(u"UedtFirst"_s); }
    QLineEdit *Second() { return Find<QLineEdit>(u"UedtSecond"_s); }
    QLabel *FirstLabel() { return Find<QLabel>(u"UlblFirst"_s); }
    QLabel *SecondLabel() { return Find<QLabel>(u"UlblSecond"_s); }
    // Casts the enum straight to an index, so the combo entries must be in TDialRuleType order.
    void ChooseType(TDialRuleType type) { Find<QComboBox>(u"UcbbRuleTypes"_s)->setCurrentIndex(int(type)); }
    // A real mouse click, so OK goes through the same check and refusal as for a user.
    void ClickOK() { QTest::mouseClick(Find<QPushButton>(u"UbtnOK"_s), Qt::LeftButton); }

    // false opens it as "Add new rule"; true gives "Edit rule".
    TUDialRuleEditor editor{nullptr, false};
    QList<TMessageBox::Shown> boxes;
};

} // namespace

TEST_F(DialRuleEditorTest, StartsAsANewFinalActivePrefixRuleAtPositionOne)
{
    EXPECT_EQ(editor.windowTitle(), u"Add new rule"_s);
    EXPECT_EQ(TUDialRuleEditor(nullptr, true).windowTitle(), u"Edit rule"_s);
    EXPECT_EQ(editor.RuleType(), TDialRuleType::tpPrefix);
    EXPECT_TRUE(editor.IsRuleEnabled());
    EXPECT_TRUE(editor.IsRuleFinal());
    EXPECT_EQ(editor.Position(), 1);
    // Five entries, one per rule type in the cases below.
    EXPECT_EQ(Find<QComboBox>(u"UcbbRuleTypes"_s)->count(), 5);
    EXPECT_EQ(FirstLabel()->text(), u"Prefix"_s);
    EXPECT_TRUE(Second()->isHidden());
    EXPECT_TRUE(SecondLabel()->isHidden());
}

TEST_F(DialRuleEditorTest, EachRuleTypeSetsItsFieldsAndEmptiesThem)
{
    const struct
    {
        TDialRuleType type;
        QString first;
        QString second; // empty: hidden
        int firstLength;
        int secondLength;
    } cases[] = {
        {TDialRuleType::tpInsert, u"Insert"_s, u"in position"_s, 32767, 4},
        {TDialRuleType::tpDelete, u"Delete"_s, u"from position"_s, 4, 4},
        {TDialRuleType::tpReplace, u"Replace"_s, u"with"_s, 32767, 32767},
        {TDialRuleType::tpReplaceFirst, u"Replace"_s, u"with"_s, 32767, 32767},
        {TDialRuleType::tpPrefix, u"Prefix"_s, {}, 32767, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first.toStdString());
        // Both fields get text first, so an empty field after the type change proves the change
        // cleared it.
        First()->setText(u"12"_s);
        Second()->setText(u"3"_s);
        ChooseType(c.type);
        EXPECT_EQ(editor.RuleType(), c.type);
        EXPECT_TRUE(First()->text().isEmpty());
        EXPECT_TRUE(Second()->text().isEmpty());
        EXPECT_EQ(FirstLabel()->text(), c.first);
        EXPECT_EQ(First()->maxLength(), c.firstLength);
        // The second field is hidden exactly when the case gives no second label.
        EXPECT_EQ(Second()->isHidden(), c.second.isEmpty());
        if (!c.second.isEmpty()) {
            EXPECT_EQ(SecondLabel()->text(), c.second);
            EXPECT_EQ(Second()->maxLength(), c.secondLength);
        }
    }
}

TEST_F(DialRuleEditorTest, DigitFieldsDropOtherKeys)
{
    ChooseType(TDialRuleType::tpDelete);
    // A Delete rule's fields take digits only: "1a2-b" leaves "12"; Backspace still works.
    QTest::keyClicks(First(), u"1a2-b"_s);
    EXPECT_EQ(First()->text(), u"12"_s);
    QTest::keyClick(First(), Qt::Key_Backspace);
    EXPECT_EQ(First()->text(), u"1"_s);
    // "x" is dropped and the four-digit cap stops "5", leaving "1234".
    QTest::keyClicks(Second(), u"x12345"_s);
    EXPECT_EQ(Second()->text(), u"1234"_s);

    // The text of an Insert rule takes anything.
    ChooseType(TDialRuleType::tpInsert);
    QTest::keyClicks(First(), u"a-1"_s);
    EXPECT_EQ(First()->text(), u"a-1"_s);
}

TEST_F(DialRuleEditorTest, ADeleteRuleWithoutCountIsRefusedAndTheFieldTurnsRed)
{
    ChooseType(TDialRuleType::tpDelete);
    QTest::keyClicks(Second(), u"2"_s);
    ClickOK();
    // The empty count is refused with one warning box; the dialog stays open with result Rejected
    // and only the empty field turns red.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, u"Invalid input."_s);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(editor.result(), QDialog::Rejected);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(TUDialRuleEditor::IsMarkedWrong(First()));
    EXPECT_FALSE(TUDialRuleEditor::IsMarkedWrong(Second()));
    EXPECT_EQ(First()->palette().color(QPalette::Base), QColor(240, 128, 128));

    // Entering the field again gives it back its colour.
    QTest::keyClicks(First(), u"3"_s);
    EXPECT_FALSE(TUDialRuleEditor::IsMarkedWrong(First()));
    ClickOK();
    // No new box on the second click: a valid Delete rule closes the dialog as Accepted.
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    const TDialRulePtr rule = editor.BuildRule();
    ASSERT_EQ(rule->GetType(), TDialRuleType::tpDelete);
    // The first field gives Count (3) and the second StartIndex (2).
    EXPECT_EQ(static_cast<const TDeleteRule &>(*rule).Count(), 3);
    EXPECT_EQ(static_cast<const TDeleteRule &>(*rule).StartIndex(), 2);
}

TEST_F(DialRuleEditorTest, ChecksWhatEachRuleTypeNeeds)
{
    const struct
    {
        TDialRuleType type;
        QString first;
        QString second;
        bool accepted;
    } cases[] = {
        {TDialRuleType::tpPrefix, {}, {}, false},          {TDialRuleType::tpPrefix, u"+49"_s, {}, true},
        {TDialRuleType::tpInsert, u"-"_s, {}, false},      {TDialRuleType::tpInsert, {}, u"3"_s, false},
        {TDialRuleType::tpInsert, u"-"_s, u"3"_s, true},   {TDialRuleType::tpDelete, u"1"_s, {}, false},
        {TDialRuleType::tpReplace, {}, u"1"_s, false},     {TDialRuleType::tpReplace, u"0"_s, {}, true},
        {TDialRuleType::tpReplaceFirst, u"0"_s, {}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(int(c.type)) + " " + c.first.toStdString() + "/" + c.second.toStdString());
        ChooseType(c.type);
        First()->setText(c.first);
        Second()->setText(c.second);
        EXPECT_EQ(editor.CheckInput(), c.accepted);
    }
}

TEST_F(DialRuleEditorTest, AReplaceRuleWithAnEmptyReplacementRemovesTheText)
{
    ChooseType(TDialRuleType::tpReplace);
    QTest::keyClicks(First(), u" 0 "_s);
    ClickOK();
    EXPECT_TRUE(boxes.isEmpty());
    // Removing every "0" from "100200" leaves "12", which shows the spaces typed around "0" were
    // dropped before the rule was built.
    EXPECT_EQ(editor.BuildRule()->ApplyRule(u"100200"_s), u"12"_s);
}

TEST_F(DialRuleEditorTest, FillsFromAPatternAndBuildsTheSameRule)
{
    // TDeleteRule(2, 5) is start 2, count 5, as the field check after the loop shows; the empty
    // replacement must survive the round trip too.
    const TDialRulePtr rules[] = {
        std::make_shared<TPrefixRule>(u"+49"_s),
        std::make_shared<TInsertRule>(3, u"-"_s),
        std::make_shared<TDeleteRule>(2, 5),
        std::make_shared<TReplaceRule>(u"a"_s, u"b"_s),
        std::make_shared<TReplaceFirstRule>(u"0"_s, QString()),
    };
    for (const TDialRulePtr &rule : rules) {
        SCOPED_TRACE(rule->ConvertToString().toStdString());
        TDialPattern pattern;
        pattern.SetPatternString(u"0x."_s);
        pattern.SetRule(rule);
        // Final and enabled are set to false, the opposite of a new editor's defaults, so reading
        // them back proves SetPattern took them.
        pattern.SetFinal(false);
        pattern.SetEnabled(false);
        TUDialRuleEditor edit(nullptr, true);
        edit.SetPattern(pattern, 7);
        EXPECT_EQ(edit.PatternString(), u"0x."_s);
        EXPECT_EQ(edit.Position(), 7);
        EXPECT_FALSE(edit.IsRuleFinal());
        EXPECT_FALSE(edit.IsRuleEnabled());
        EXPECT_EQ(edit.RuleType(), rule->GetType());
        EXPECT_TRUE(edit.CheckInput());
        EXPECT_EQ(edit.BuildRule()->ConvertToString(), rule->ConvertToString());
    }
    // A Delete rule shows the count first and the start second.
    TDialPattern pattern;
    pattern.SetRule(rules[2]);
    editor.SetPattern(pattern, 1);
    EXPECT_EQ(First()->text(), u"5"_s);
    EXPECT_EQ(Second()->text(), u"2"_s);
}

TEST_F(DialRuleEditorTest, APositionOfZeroIsClampedToOne)
{
    auto *position = Find<QSpinBox>(u"UedtRulePosition"_s);
    EXPECT_EQ(position->minimum(), 1);
    EXPECT_EQ(position->maximum(), 1000);
    position->selectAll();
    QTest::keyClicks(position, u"0"_s);
    // interpretText makes the spin box read the typed "0" now; QSpinBox then clamps it to the
    // minimum of 1.
    position->interpretText();
    QTest::keyClick(position, Qt::Key_Tab);
    EXPECT_EQ(editor.Position(), 1);
    // setValue clamps above the range in the same way, to 1000.
    position->setValue(1001);
    EXPECT_EQ(editor.Position(), 1000);
}
