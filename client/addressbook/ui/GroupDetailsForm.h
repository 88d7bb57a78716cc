#pragma once

#include "store/DBGroup.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

// Read-only view of one group: its members' names and numbers. The window is
// as high as its rows need, up to 500 pixels.
class TGroupDetailsForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int RowHeight = 16;
    static constexpr int MaxHeight = 500;

    TGroupDetailsForm(QWidget *AOwner, const TDBGroup &Group);

    QTableWidget *List() const { return fList; }

private:
    QTableWidget *fList = nullptr;
    QPushButton *bClose = nullptr;
};
