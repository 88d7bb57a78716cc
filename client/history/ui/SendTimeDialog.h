#pragma once

#include <QDateTime>
#include <QDialog>

class QDateEdit;
class QLabel;
class QTimeEdit;

// Asks for a new send time of a scheduled SMS; OK keeps the window open
// while the time is one the clock skips.
class TSendTimeDialog : public QDialog
{
    Q_OBJECT

public:
    TSendTimeDialog(QWidget *owner, const QDateTime &start);

    // The time chosen, to the minute.
    QDateTime Moment() const;

    void accept() override;

private:
    QLabel *fLabel;
    QDateEdit *fDate;
    QTimeEdit *fTime;
};
