#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// The name of a new group, or a new name for a group. OK refuses an empty
// name and keeps the window open.
class TFrmNewGroup : public QDialog
{
    Q_OBJECT

public:
    // A new group.
    explicit TFrmNewGroup(QWidget *AOwner);
    // A new name for the group CurrentName: shown pre-filled and selected.
    TFrmNewGroup(QWidget *AOwner, const QString &CurrentName);

    // The name without leading and trailing blanks.
    QString Name() const;

    void accept() override;

private:
    void CreateControls();

    QLineEdit *eName = nullptr;
    QPushButton *bOK = nullptr;
    QPushButton *bCancel = nullptr;
};
