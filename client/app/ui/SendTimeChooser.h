#pragma once

#include "app/Composition.h"

#include <QDateTime>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QTimeEdit;

// When an SMS goes: now, at a time, or held at the gateway; with the date
// and time pickers while it asks for a time.
class TSendTimeChooser : public QWidget
{
    Q_OBJECT

public:
    explicit TSendTimeChooser(QWidget *parent = nullptr);

    TSendTime SendTime() const;
    void SetSendTime(TSendTime sendTime);
    // Where the pickers start when first shown.
    void SetStartMoment(const QDateTime &moment) { fStartMoment = moment; }
    // The moment the pickers show (the start moment before they are made).
    QDateTime Moment() const;

    // The date and time pickers with their label, shown while a time is
    // asked for; the window places them (on a row of their own).
    QWidget *PickersPanel() const { return fPickersPanel; }

    void Translate();
    // Widths that follow the translated texts.
    void Arrange();

Q_SIGNALS:
    void SendTimeChanged(TSendTime sendTime);
    void MomentChanged(const QDateTime &moment);

private:
    // The pickers are made when a send time is first chosen: two date-time
    // editors cost the window's first paint more than any other control, for
    // a panel most messages never show.
    void MakePickers();
    void TranslatePickers();
    void ArrangePickers();
    void ChoiceChanged(int index);

    QComboBox *fChoice;
    QWidget *fPickersPanel;
    QLabel *fSendOn = nullptr;
    QDateEdit *fDate = nullptr;
    QTimeEdit *fTime = nullptr;
    QDateTime fStartMoment;
};
