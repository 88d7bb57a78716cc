#pragma once

#include <QAbstractItemView>
#include <QPalette>

// The recipient box's pop-up windows are never the active window, so their
// lists draw the selection in the inactive colours. While the box hands a list
// its keys, it shows the active ones from `base` (the list's own palette).
inline void ShowSelectionAsActive(QAbstractItemView *list, const QPalette &base, bool active)
{
    QPalette palette = list->palette();
    const QPalette::ColorGroup shown = active ? QPalette::Active : QPalette::Inactive;
    palette.setColor(QPalette::Inactive, QPalette::Highlight, base.color(shown, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, base.color(shown, QPalette::HighlightedText));
    list->setPalette(palette);
}
