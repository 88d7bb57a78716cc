#pragma once

#include <QIconEngine>
#include <QString>

#include <functional>
#include <optional>

// An icon made on first use. Qt decodes every picture of an icon as soon
// as the icon is made (and loads all image plugins for the first one),
// which a window's start would pay for pictures that may never be drawn:
// the window icon on a platform that does not show it, a button's other
// sizes and modes. Until then the icon answers its sizes from what it was
// told, and it can draw one size from one file on its own.
class TLazyIconEngine final : public QIconEngine
{
public:
    // `make` builds the icon the first time one of its pictures is needed;
    // `sizes` are its sizes, answered without building it (empty: build it
    // when asked).
    explicit TLazyIconEngine(std::function<QIcon()> make, QList<QSize> sizes = {});

    // The picture of size `size` (normal mode, off state, device pixels) is
    // the PNG `file` scaled smoothly to that size, as the icon itself would
    // draw it from that file; every other picture comes from the icon. A
    // file that cannot be read leaves it to the icon too.
    void SetQuickPicture(const QSize &size, const QString &file);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine *clone() const override;
    bool isNull() override;

    // Whether the icon itself has been built (for tests).
    bool IconMade() const { return fIcon.has_value(); }

private:
    const QIcon &Icon();
    bool IsQuick(const QSize &size, QIcon::Mode mode, QIcon::State state) const;

    std::function<QIcon()> fMake;
    QList<QSize> fSizes;
    std::optional<QIcon> fIcon;
    QSize fQuickSize;
    QString fQuickFile;
    QPixmap fQuickPicture;
    bool fQuickFailed = false;
};
