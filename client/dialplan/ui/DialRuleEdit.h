#pragma once

#include "dialplan/DialPattern.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// Edits one pattern of the dial plan: its pattern string, the
// rule type and its parameters, the position in the plan and the two
// switches. The list window fills it (SetPattern), shows it modally and reads
// the result back (BuildRule and the getters) after OK.
class TUDialRuleEditor : public QDialog
{
    Q_OBJECT

public:
    // editing: caption "Edit rule", otherwise "Add new rule".
    TUDialRuleEditor(QWidget *owner, bool editing);

    // Fills every control from a pattern at a 1-based position.
    void SetPattern(const TDialPattern &pattern, int position);

    TDialRuleType RuleType() const;
    void SetRuleType(TDialRuleType type);
    QString PatternString() const; // trimmed
    bool IsRuleEnabled() const;
    bool IsRuleFinal() const;
    int Position() const;
    // The rule of the fields; call after CheckInput() said yes.
    TDialRulePtr BuildRule() const;

    // The OK check: false (and the wrong fields light red) when a field the
    // rule type needs is empty or not an integer.
    bool CheckInput();

    // Whether a field is marked wrong (light red), for the tests.
    static bool IsMarkedWrong(const QLineEdit *edit);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UcbbRuleTypesChange();
    void ApplyRuleType();
    void UbtnOKClick();
    static void MarkWrong(QLineEdit *edit, bool wrong);

    QCheckBox *UchbEnable = nullptr;
    QLabel *UlblPattern = nullptr;
    QLabel *UlblPatternHelp = nullptr;
    QLineEdit *UedtPatternString = nullptr;
    QGroupBox *UgrpRule = nullptr;
    QComboBox *UcbbRuleTypes = nullptr;
    QLabel *UlblFirst = nullptr;
    QLineEdit *UedtFirst = nullptr;
    QLabel *UlblSecond = nullptr;
    QLineEdit *UedtSecond = nullptr;
    QLabel *UlblRulePosition = nullptr;
    QSpinBox *UedtRulePosition = nullptr;
    QCheckBox *UchbMakeItFinal = nullptr;
    QPushButton *UbtnOK = nullptr;
    QPushButton *UbtnCancel = nullptr;
};
