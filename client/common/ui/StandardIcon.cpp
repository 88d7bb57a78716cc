#include "common/ui/StandardIcon.h"

#include "common/ui/LazyIconEngine.h"

#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// The picture Qt's common style draws `which` from at 17 to 32 pixels, when
// it draws it from a picture: with no icon theme it adds its pictures of 16,
// 32 and 128 pixels and scales the 32 one down for those sizes.
QString CommonStylePicture(QStyle::StandardPixmap which, Qt::LayoutDirection direction)
{
    const QString folder = u":/qt-project.org/styles/commonstyle/images/"_s;
    switch (which) {
    case QStyle::SP_ArrowForward:
        return direction == Qt::LeftToRight ? folder + u"right-32.png"_s : QString();
    case QStyle::SP_DialogCancelButton:
        return folder + u"standardbutton-cancel-32.png"_s;
    case QStyle::SP_FileDialogContentsView:
        return folder + u"filecontents-32.png"_s;
    case QStyle::SP_FileDialogDetailedView:
        return folder + u"viewdetailed-32.png"_s;
    case QStyle::SP_FileDialogInfoView:
        return folder + u"fileinfo-32.png"_s;
    default:
        return QString();
    }
}

// Fusion, the style that leaves these icons to the common style, and no
// icon theme, which the common style would ask first.
bool DrawsCommonStylePictures(const QStyle *style)
{
    while (const auto *proxy = qobject_cast<const QProxyStyle *>(style))
        style = proxy->baseStyle();
    return style->name() == "fusion"_L1 && QIcon::themeName().isEmpty();
}

} // namespace

QIcon LazyStandardIcon(const QWidget *widget, QStyle::StandardPixmap which, const QSize &drawnSize)
{
    // Asked as the widget would ask it: no option, so the application's
    // layout direction decides the arrows.
    QPointer<QStyle> style(widget->style());
    auto *engine = new TLazyIconEngine([style, which] { return style ? style->standardIcon(which) : QIcon(); });
    const QString picture = CommonStylePicture(which, QGuiApplication::layoutDirection());
    const bool fromThirtyTwo =
        drawnSize.width() == drawnSize.height() && drawnSize.width() > 16 && drawnSize.width() <= 32;
    if (fromThirtyTwo && !picture.isEmpty() && DrawsCommonStylePictures(style) && QFile::exists(picture))
        engine->SetQuickPicture(drawnSize, picture);
    return QIcon(engine);
}
