#pragma once

#include <QIcon>
#include <QStyle>

class QWidget;

// The style's standard icon `which` for `widget`, made only when first
// drawn (TLazyIconEngine). Where the style draws it from one of Qt's own
// pictures, the size `drawnSize` is read from that single picture instead
// of decoding all of the icon's sizes.
QIcon LazyStandardIcon(const QWidget *widget, QStyle::StandardPixmap which, const QSize &drawnSize);
