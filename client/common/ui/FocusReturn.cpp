/*
 * Records which widget of a window has the focus on construction, and restores the focus on
 * destruction if the window is still visible and no other modal window is active. If that widget
 * is gone, disabled, hidden or in another window, the window's own focus widget is tried. After
 * that comes the first enabled, visible, Tab-focusable widget in the focus chain, and finally the
 * window itself.
 */
#include "common/ui/FocusReturn.h"

#include <QApplication>

TFocusReturn::TFocusReturn(QWidget *window) : fWindow(window)
{
    // The application's focus widget counts only if it lies in this window; otherwise the window's
    // own focus widget is remembered.
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != window)
        focus = window->focusWidget();
    fFocus = focus;
}

TFocusReturn::~TFocusReturn()
{
    // QPointer becomes null if the window was deleted, so a destroyed window is skipped.
    if (!fWindow || !fWindow->isVisible())
        return;
    // Another modal window still running keeps the focus it has.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != fWindow)
        return;
    fWindow->activateWindow();
    QWidget *target = fFocus;
    if (!target || !target->isEnabled() || !target->isVisible() || target->window() != fWindow) {
        target = fWindow->focusWidget();
        if (!target || !target->isEnabled() || !target->isVisible()) {
            // The first control in the Tab order that can take the focus.
            target = nullptr;
            for (QWidget *next = fWindow->nextInFocusChain(); next && next != fWindow;
                 next = next->nextInFocusChain()) {
                if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisible()) {
                    target = next;
                    break;
                }
            }
        }
    }
    if (target)
        target->setFocus(Qt::OtherFocusReason);
    else
        fWindow->setFocus(Qt::OtherFocusReason);
}
