#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;

// Which of the 21 contact-list columns are shown. "Display name" is always
// shown: its box cannot be changed.
class TColumnsForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ColumnCount = 21;

    // `Selected`: one flag per column; missing flags read as false.
    TColumnsForm(QWidget *owner, const QList<bool> &Selected);

    QList<bool> CollectChosenColumns() const;
    QCheckBox *CheckBox(int index) const { return fCheckBoxes.value(index); }

private:
    QList<QCheckBox *> fCheckBoxes;
};
