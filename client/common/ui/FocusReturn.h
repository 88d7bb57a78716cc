#pragma once

#include <QPointer>
#include <QWidget>

// Gives the keyboard focus back to the window that opened a modal window,
// at the end of its lifetime. While the modal window runs, the opener may
// disable the control that had the focus (a busy tool button), and Qt then
// leaves the opener without any focus: keystrokes would go nowhere.
class TFocusReturn
{
public:
    explicit TFocusReturn(QWidget *window);
    ~TFocusReturn();
    TFocusReturn(const TFocusReturn &) = delete;
    TFocusReturn &operator=(const TFocusReturn &) = delete;

private:
    QPointer<QWidget> fWindow;
    QPointer<QWidget> fFocus;
};
