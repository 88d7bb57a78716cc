#pragma once

#include <QFontMetrics>
#include <QWidget>

// How wide a window must be for its title to show whole beside the window
// manager's buttons (a translated title is often longer than the English).
inline int TitleWidth(const QWidget *window)
{
    constexpr int kTitleBarButtons = 100;
    return window->fontMetrics().horizontalAdvance(window->windowTitle()) + kTitleBarButtons;
}
