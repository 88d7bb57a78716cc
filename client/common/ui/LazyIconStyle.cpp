#include "common/ui/LazyIconStyle.h"

#include "common/ui/LazyIconEngine.h"

#include <QPointer>
#include <QWidget>

QIcon TLazyIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton && standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // Asked later, the base style sees the widget but not the option, which
    // only lives for this call; these icons never depend on it.
    QPointer<QStyle> base(baseStyle());
    QPointer<QWidget> guarded(const_cast<QWidget *>(widget));
    return QIcon(new TLazyIconEngine([base, guarded, standardIcon] {
        return base ? base->standardIcon(standardIcon, nullptr, guarded.data()) : QIcon();
    }));
}
