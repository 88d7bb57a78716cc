#include "common/ui/LazyIconEngine.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

using namespace Qt::Literals::StringLiterals;

TLazyIconEngine::TLazyIconEngine(std::function<QIcon()> make, QList<QSize> sizes)
    : fMake(std::move(make)), fSizes(std::move(sizes))
{
}

void TLazyIconEngine::SetQuickPicture(const QSize &size, const QString &file)
{
    fQuickSize = size;
    fQuickFile = file;
}

const QIcon &TLazyIconEngine::Icon()
{
    if (!fIcon)
        fIcon = fMake ? fMake() : QIcon();
    return *fIcon;
}

bool TLazyIconEngine::IsQuick(const QSize &size, QIcon::Mode mode, QIcon::State state) const
{
    return !fQuickFailed && !fQuickFile.isEmpty() && size == fQuickSize && mode == QIcon::Normal && state == QIcon::Off;
}

void TLazyIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    // As Qt's own engine draws: the picture for the device's pixels.
    const QPaintDevice *device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qGuiApp->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QSize TLazyIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    if (IsQuick(size, mode, state))
        return size;
    return Icon().actualSize(size, mode, state);
}

QPixmap TLazyIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    if (IsQuick(size, mode, state)) {
        if (fQuickPicture.isNull()) {
            // PNG by name: the reader then asks no image plugin about it.
            QImageReader reader(fQuickFile, "png");
            reader.setAutoDetectImageFormat(false);
            const QImage image = reader.read();
            // Converted first and scaled as a pixmap, as the icon does.
            if (!image.isNull())
                fQuickPicture =
                    QPixmap::fromImage(image).scaled(fQuickSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            fQuickFailed = fQuickPicture.isNull();
        }
        if (!fQuickFailed)
            return fQuickPicture;
    }
    // Device pixels asked, device pixels given: no second scaling.
    return Icon().pixmap(size, 1.0, mode, state);
}

QList<QSize> TLazyIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    if (!fSizes.isEmpty() && mode == QIcon::Normal && state == QIcon::Off)
        return fSizes;
    return Icon().availableSizes(mode, state);
}

QString TLazyIconEngine::key() const
{
    return u"TLazyIconEngine"_s;
}

QIconEngine *TLazyIconEngine::clone() const
{
    return new TLazyIconEngine(*this);
}

bool TLazyIconEngine::isNull()
{
    // Made only for icons that exist; once built, the icon knows.
    return fIcon && fIcon->isNull();
}
