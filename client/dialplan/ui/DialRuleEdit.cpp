/*
 * A dialog that edits one dial pattern: its pattern text, whether it is enabled or final, its
 * place in the list, and one rule. The rule type combo box lists the types in TDialRuleType order,
 * so its index converts directly to the enum. Two shared line edits change their meaning, label,
 * length limit and digits-only key filter with the type, through ApplyRuleType. SetPattern fills
 * the dialog from a pattern. OK runs CheckInput, which marks empty or non-integer fields in a
 * warning colour and keeps the dialog open. After it is accepted, the caller reads the getters and
 * BuildRule.
 */
#include "dialplan/ui/DialRuleEdit.h"

#include "common/Pagora.h"
#include "common/ui/MessageBox.h"
#include "dialplan/DialPattern.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Used both to paint a wrong field and, in IsMarkedWrong, to recognise one, so the two stay in
// step.
const QColor kWrongColour(240, 128, 128);
// Length limit for number fields, which allows positions and counts up to 9999.
constexpr int kDigitsLength = 4;
// Length limit put back on a field that is not a number field, so that switching away from Delete
// or Insert lifts the limit of 4.
constexpr int kAnyLength = 32767;
// Dynamic property name that ApplyRuleType sets on each line edit and eventFilter reads to decide
// whether to filter keys.
const char *const kDigitsOnly = "pagoraDigitsOnly";

// Keys a digits-only field accepts: the digits, Backspace, copy, paste and
// cut as the original editor did, and the keys that only move the caret.
bool AcceptedByDigitsField(const QKeyEvent *key)
{
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut))
        return true;
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        break;
    }
    // Any other key passes only when it types a single digit. Pasted text is not filtered here;
    // CheckInput later rejects a number field that does not read as an integer.
    const QString text = key->text();
    return text.size() == 1 && text[0] >= u'0' && text[0] <= u'9';
}

bool ReadsAsInteger(const QString &text)
{
    // Surrounding blanks are trimmed first, so " 12 " counts as an integer, while empty or blank
    // text does not.
    bool ok = false;
    text.trimmed().toInt(&ok);
    return ok;
}

} // namespace

TUDialRuleEditor::TUDialRuleEditor(QWidget *owner, bool editing) : QDialog(owner)
{
    setObjectName(u"UDialRuleEditor"_s);
    setWindowTitle(editing ? Pagora::tr("Edit rule") : Pagora::tr("Add new rule"));

    UchbEnable = new QCheckBox(Pagora::tr("Activate the rule"), this);
    UchbEnable->setObjectName(u"UchbEnable"_s);
    UchbEnable->setChecked(true);
    UchbEnable->setToolTip(Pagora::tr("Mark this rule as Active (enable the rule)."));

    UlblPattern = new QLabel(Pagora::tr("Pattern"), this);
    UedtPatternString = new QLineEdit(this);
    UedtPatternString->setObjectName(u"UedtPatternString"_s);
    UedtPatternString->setToolTip(TDialPattern::PatternLanguageHelp());
    UedtPatternString->setAccessibleDescription(TDialPattern::PatternLanguageHelp());
    UlblPattern->setBuddy(UedtPatternString);
    UlblPatternHelp = new QLabel(TDialPattern::PatternLanguageHelp(), this);
    UlblPatternHelp->setObjectName(u"UlblPatternHelp"_s);
    UlblPatternHelp->setWordWrap(true);

    // The rule type list heads the group box (the original laid it over the
    // box's frame, after a caption padded with blanks).
    UgrpRule = new QGroupBox(Pagora::tr("Rule"), this);
    UgrpRule->setObjectName(u"UgrpRule"_s);
    UcbbRuleTypes = new QComboBox(UgrpRule);
    UcbbRuleTypes->setObjectName(u"UcbbRuleTypes"_s);
    UcbbRuleTypes->addItems({Pagora::tr("Prefix"), Pagora::tr("Insert"), Pagora::tr("Delete"), Pagora::tr("Replace"),
                             Pagora::tr("Replace the first occurrence")});
    UcbbRuleTypes->setToolTip(Pagora::tr("Select the rule from the list."));
    UlblFirst = new QLabel(UgrpRule);
    UlblFirst->setObjectName(u"UlblFirst"_s);
    UedtFirst = new QLineEdit(UgrpRule);
    UedtFirst->setObjectName(u"UedtFirst"_s);
    UlblFirst->setBuddy(UedtFirst);
    UlblSecond = new QLabel(UgrpRule);
    UlblSecond->setObjectName(u"UlblSecond"_s);
    UedtSecond = new QLineEdit(UgrpRule);
    UedtSecond->setObjectName(u"UedtSecond"_s);
    UlblSecond->setBuddy(UedtSecond);
    // Both fields share the digits-only filter and the reset of the warning colour. textEdited
    // fires only for user edits, not for setText, so filling the fields from code keeps any mark.
    for (QLineEdit *edit : {UedtFirst, UedtSecond}) {
        edit->installEventFilter(this);
        // A field marked wrong gets its normal colour back once entered again.
        connect(edit, &QLineEdit::textEdited, this, [edit] { MarkWrong(edit, false); });
    }
    auto *ruleLayout = new QGridLayout(UgrpRule);
    ruleLayout->addWidget(UcbbRuleTypes, 0, 0, 1, 4);
    ruleLayout->addWidget(UlblFirst, 1, 0);
    ruleLayout->addWidget(UedtFirst, 1, 1);
    ruleLayout->addWidget(UlblSecond, 1, 2);
    ruleLayout->addWidget(UedtSecond, 1, 3);
    ruleLayout->setColumnStretch(1, 1);
    ruleLayout->setColumnStretch(3, 1);

    UlblRulePosition = new QLabel(Pagora::tr("Position in rules list"), this);
    UedtRulePosition = new QSpinBox(this);
    UedtRulePosition->setObjectName(u"UedtRulePosition"_s);
    // The up-down never goes below 1; a typed 0 is clamped to it.
    UedtRulePosition->setRange(1, 1000);
    UedtRulePosition->setValue(1);
    UedtRulePosition->setToolTip(Pagora::tr("Position in rules list where this rule will be added/moved (1-based)."));
    UlblRulePosition->setBuddy(UedtRulePosition);

    UchbMakeItFinal = new QCheckBox(Pagora::tr("Make it Final"), this);
    UchbMakeItFinal->setObjectName(u"UchbMakeItFinal"_s);
    UchbMakeItFinal->setChecked(true);
    UchbMakeItFinal->setToolTip(Pagora::tr("Mark this rule as Final."));

    UbtnOK = new QPushButton(Pagora::tr("OK"), this);
    UbtnOK->setObjectName(u"UbtnOK"_s);
    UbtnOK->setDefault(true);
    UbtnCancel = new QPushButton(Pagora::tr("Cancel"), this);
    UbtnCancel->setObjectName(u"UbtnCancel"_s);
    connect(UbtnOK, &QPushButton::clicked, this, &TUDialRuleEditor::UbtnOKClick);
    connect(UbtnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *patternRow = new QHBoxLayout;
    patternRow->addWidget(UlblPattern);
    patternRow->addWidget(UedtPatternString, 1);
    auto *positionRow = new QHBoxLayout;
    positionRow->setSpacing(8);
    positionRow->addWidget(UlblRulePosition);
    positionRow->addWidget(UedtRulePosition);
    positionRow->addStretch(1);
    positionRow->addWidget(UchbMakeItFinal);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(UbtnOK);
    buttons->addWidget(UbtnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(UchbEnable);
    layout->addLayout(patternRow);
    layout->addWidget(UlblPatternHelp);
    layout->addWidget(UgrpRule);
    layout->addLayout(positionRow);
    layout->addLayout(buttons);

    // Connected after addItems, so that the selection of the first item while the list is filled
    // does not already run UcbbRuleTypesChange.
    connect(UcbbRuleTypes, &QComboBox::currentIndexChanged, this, &TUDialRuleEditor::UcbbRuleTypesChange);
    // The combo box starts on Prefix without a change signal, so the field labels and limits are
    // set here directly.
    ApplyRuleType();
}

void TUDialRuleEditor::SetPattern(const TDialPattern &pattern, int position)
{
    // The spin box clamps the position into 1 to 1000.
    UedtRulePosition->setValue(position);
    UedtPatternString->setText(pattern.PatternString());
    UchbMakeItFinal->setChecked(pattern.IsFinal());
    UchbEnable->setChecked(pattern.IsEnabled());
    const TDialRulePtr &rule = pattern.Rule();
    if (!rule)
        return;
    // Setting the type first matters: a different index fires UcbbRuleTypesChange, which clears
    // both fields, and the texts below would be lost if set before it.
    SetRuleType(rule->GetType());
    switch (rule->GetType()) {
    case TDialRuleType::tpPrefix:
        // The static_cast relies on GetType naming the concrete class; replace-first derives from
        // TReplaceRule, so the shared case below reads both kinds.
        UedtFirst->setText(static_cast<const TPrefixRule &>(*rule).Prefix());
        break;
    case TDialRuleType::tpInsert: {
        const auto &insert = static_cast<const TInsertRule &>(*rule);
        UedtFirst->setText(insert.StringToInsert());
        UedtSecond->setText(QString::number(insert.InsertIndex()));
        break;
    }
    case TDialRuleType::tpDelete: {
        const auto &erase = static_cast<const TDeleteRule &>(*rule);
        // Delete puts the count in the first field and the start position in the second, the
        // reverse of its constructor's argument order.
        UedtFirst->setText(QString::number(erase.Count()));
        UedtSecond->setText(QString::number(erase.StartIndex()));
        break;
    }
    case TDialRuleType::tpReplace:
    case TDialRuleType::tpReplaceFirst: {
        const auto &replace = static_cast<const TReplaceRule &>(*rule);
        UedtFirst->setText(replace.StringFoReplace());
        UedtSecond->setText(replace.ReplaceTo());
        break;
    }
    }
}

TDialRuleType TUDialRuleEditor::RuleType() const
{
    // currentIndex is -1 when nothing is selected; it is raised to 0 (Prefix) so the cast always
    // gives a listed type.
    return static_cast<TDialRuleType>(std::max(0, UcbbRuleTypes->currentIndex()));
}

void TUDialRuleEditor::SetRuleType(TDialRuleType type)
{
    UcbbRuleTypes->setCurrentIndex(static_cast<int>(type));
}

QString TUDialRuleEditor::PatternString() const
{
    return UedtPatternString->text().trimmed();
}

bool TUDialRuleEditor::IsRuleEnabled() const
{
    return UchbEnable->isChecked();
}

bool TUDialRuleEditor::IsRuleFinal() const
{
    return UchbMakeItFinal->isChecked();
}

int TUDialRuleEditor::Position() const
{
    return UedtRulePosition->value();
}

// Meant to be called after CheckInput has passed. toInt gives 0 for text it cannot read, which for
// Insert means the front and for Delete means no change.
TDialRulePtr TUDialRuleEditor::BuildRule() const
{
    const QString first = UedtFirst->text();
    const QString second = UedtSecond->text();
    switch (RuleType()) {
    case TDialRuleType::tpPrefix:
        return std::make_shared<TPrefixRule>(first.trimmed());
    case TDialRuleType::tpInsert:
        return std::make_shared<TInsertRule>(second.trimmed().toInt(), first.trimmed());
    case TDialRuleType::tpDelete:
        return std::make_shared<TDeleteRule>(second.trimmed().toInt(), first.trimmed().toInt());
    case TDialRuleType::tpReplace:
        return std::make_shared<TReplaceRule>(first.trimmed(), second.trimmed());
    case TDialRuleType::tpReplaceFirst:
        return std::make_shared<TReplaceFirstRule>(first.trimmed(), second.trimmed());
    }
    return nullptr;
}

bool TUDialRuleEditor::CheckInput()
{
    bool firstWrong = false;
    bool secondWrong = false;
    switch (RuleType()) {
    case TDialRuleType::tpPrefix:
    case TDialRuleType::tpReplace:
    case TDialRuleType::tpReplaceFirst:
        // Only emptiness is checked for text fields, so a replace with an empty "with" field is
        // allowed and deletes the matched text.
        firstWrong = UedtFirst->text().isEmpty();
        break;
    case TDialRuleType::tpInsert:
        firstWrong = UedtFirst->text().isEmpty();
        secondWrong = !ReadsAsInteger(UedtSecond->text());
        break;
    case TDialRuleType::tpDelete:
        firstWrong = !ReadsAsInteger(UedtFirst->text());
        secondWrong = !ReadsAsInteger(UedtSecond->text());
        break;
    }
    // Fields are only marked here, never cleared; a mark goes away when the user edits the field
    // or changes the rule type.
    if (firstWrong)
        MarkWrong(UedtFirst, true);
    if (secondWrong)
        MarkWrong(UedtSecond, true);
    return !firstWrong && !secondWrong;
}

bool TUDialRuleEditor::IsMarkedWrong(const QLineEdit *edit)
{
    // A field counts as marked only while its Base colour is exactly the warning colour.
    return edit->palette().color(QPalette::Base) == kWrongColour;
}

void TUDialRuleEditor::MarkWrong(QLineEdit *edit, bool wrong)
{
    if (wrong) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, kWrongColour);
        edit->setPalette(palette);
    } else if (IsMarkedWrong(edit)) {
        // Resetting only a marked field avoids replacing a palette that was set some other way.
        edit->setPalette(QPalette());
    }
}

void TUDialRuleEditor::showEvent(QShowEvent *event)
{
    // Reapplied before each show, so labels and limits match the type even when SetPattern chose
    // the same index and no change signal fired.
    ApplyRuleType();
    QDialog::showEvent(event);
}

bool TUDialRuleEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true swallows a rejected key in a number field; every other event goes on to the
    // normal handling.
    if (event->type() == QEvent::KeyPress && watched->property(kDigitsOnly).toBool() &&
        !AcceptedByDigitsField(static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TUDialRuleEditor::UcbbRuleTypesChange()
{
    // Values typed for one type mean something else under another, for example a prefix text
    // becoming a count, so both fields start empty after a change.
    UedtFirst->clear();
    UedtSecond->clear();
    MarkWrong(UedtFirst, false);
    MarkWrong(UedtSecond, false);
    ApplyRuleType();
}

void TUDialRuleEditor::ApplyRuleType()
{
    struct Field
    {
        QString Label;
        QString Hint;
        bool Digits = false;
    };
    const QString positionHint = Pagora::tr("Enter the phone number position (1-based).");
    Field first;
    std::optional<Field> second;
    // Prefix leaves second empty, which hides the second label and field below.
    switch (RuleType()) {
    case TDialRuleType::tpPrefix:
        // The first three types reuse their combo box text as the label of the first field.
        first = {UcbbRuleTypes->itemText(0), Pagora::tr("Enter the prefix to insert.")};
        break;
    case TDialRuleType::tpInsert:
        first = {UcbbRuleTypes->itemText(1), Pagora::tr("Enter the substring to insert.")};
        second = Field{Pagora::tr("in position"), positionHint, true};
        break;
    case TDialRuleType::tpDelete:
        first = {UcbbRuleTypes->itemText(2), Pagora::tr("Enter the amount of symbols."), true};
        second = Field{Pagora::tr("from position"), positionHint, true};
        break;
    case TDialRuleType::tpReplace:
    case TDialRuleType::tpReplaceFirst:
        first = {Pagora::tr("Replace"), Pagora::tr("Enter the old substring.")};
        second = Field{Pagora::tr("with"), Pagora::tr("Enter the new substring.")};
        break;
    }
    const auto apply = [](QLabel *label, QLineEdit *edit, const Field &field) {
        label->setText(field.Label);
        edit->setToolTip(field.Hint);
        // Sets the length limit and the digits-only flag on every change of type, so they never
        // carry over from the previous type.
        edit->setMaxLength(field.Digits ? kDigitsLength : kAnyLength);
        edit->setProperty(kDigitsOnly, field.Digits);
    };
    apply(UlblFirst, UedtFirst, first);
    UlblSecond->setVisible(second.has_value());
    UedtSecond->setVisible(second.has_value());
    if (second)
        apply(UlblSecond, UedtSecond, *second);
}

void TUDialRuleEditor::UbtnOKClick()
{
    if (!CheckInput()) {
        // On invalid input the dialog stays open with the wrong fields marked.
        TMessageBox::Warning(this, Pagora::tr("Invalid input."));
        return;
    }
    accept();
}
