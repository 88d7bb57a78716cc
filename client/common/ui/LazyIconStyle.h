#pragma once

#include <QProxyStyle>

// The application's style with the icons of controls that are mostly never
// shown made on first use: the menu bar's extension button makes its icon,
// and decodes all of its pictures, whenever a menu bar is made.
class TLazyIconStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
