#pragma once

class QCheckBox;
class QWidget;
class TMessageTextEdit;
class TPhonesBox;

// The controls of the composition window that its file commands read and
// fill; the window owns them.
struct TCompositionControls
{
    QWidget *Window = nullptr;
    TMessageTextEdit *MessageText = nullptr;
    TPhonesBox *PhoneBox = nullptr;
    QCheckBox *DeliveryReport = nullptr;
    QCheckBox *AutoJournal = nullptr;
    QCheckBox *BulkSMS = nullptr;
};
