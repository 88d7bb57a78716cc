#include "common/ui/LazyIconEngine.h"
#include "common/ui/LazyIconStyle.h"
#include "common/ui/StandardIcon.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QSize Drawn(24, 24);

QImage Picture(const QIcon &icon, QSize size, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(size, 1.0, mode).toImage();
}

// An engine that counts how often it had to make its icon.
struct TCounted
{
    int Made = 0;
    TLazyIconEngine *Engine = nullptr;
    QIcon Icon;

    explicit TCounted(QStyle::StandardPixmap which, QList<QSize> sizes = {})
    {
        Engine = new TLazyIconEngine(
            [this, which] {
                ++Made;
                return QApplication::style()->standardIcon(which);
            },
            std::move(sizes));
        Icon = QIcon(Engine);
    }
};

} // namespace

// Each tool-bar fallback looks exactly as the style's own icon, in every
// mode and at twice the size, whether drawn from the one picture or not.
TEST(LazyStandardIconTest, DrawsWhatTheStyleDraws)
{
    QToolButton owner;
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ArrowForward, QStyle::SP_DialogCancelButton, QStyle::SP_FileDialogContentsView,
          QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogInfoView, QStyle::SP_MessageBoxQuestion}) {
        const QIcon style = owner.style()->standardIcon(which);
        const QIcon lazy = LazyStandardIcon(&owner, which, Drawn);
        EXPECT_FALSE(lazy.isNull()) << which;
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            EXPECT_EQ(Picture(lazy, Drawn, mode), Picture(style, Drawn, mode)) << which << ' ' << mode;
        EXPECT_EQ(Picture(lazy, Drawn * 2), Picture(style, Drawn * 2)) << which;
    }
}

// The one size drawn at the window's start needs no icon; any other
// picture makes it, once.
TEST(LazyIconEngineTest, MakesTheIconOnlyForPicturesItCannotDrawItself)
{
    TCounted counted(QStyle::SP_DialogCancelButton, {QSize(16, 16), QSize(32, 32)});
    counted.Engine->SetQuickPicture(Drawn,
                                    u":/qt-project.org/styles/commonstyle/images/standardbutton-cancel-32.png"_s);
    EXPECT_FALSE(counted.Icon.isNull());
    EXPECT_EQ(counted.Icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    EXPECT_EQ(counted.Icon.actualSize(Drawn), Drawn);
    EXPECT_EQ(Picture(counted.Icon, Drawn),
              Picture(QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton), Drawn));
    EXPECT_EQ(counted.Made, 0);

    EXPECT_EQ(Picture(counted.Icon, Drawn, QIcon::Disabled).size(), Drawn);
    EXPECT_EQ(Picture(counted.Icon, QSize(48, 48)).size(), QSize(48, 48));
    EXPECT_EQ(counted.Icon.availableSizes(QIcon::Disabled),
              QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton).availableSizes(QIcon::Disabled));
    EXPECT_EQ(counted.Made, 1);
}

// A picture that cannot be read is drawn by the icon instead of a blank.
TEST(LazyIconEngineTest, AnUnreadablePictureFallsBackToTheIcon)
{
    TCounted counted(QStyle::SP_DialogCancelButton);
    counted.Engine->SetQuickPicture(Drawn, u":/no/such/picture.png"_s);
    EXPECT_EQ(Picture(counted.Icon, Drawn),
              Picture(QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton), Drawn));
    EXPECT_EQ(counted.Made, 1);
}

// The menu bar's extension button gets the base style's icon, made when
// the button is first drawn rather than with every menu bar.
TEST(LazyIconStyleTest, ExtensionIconIsTheBaseStylesMadeOnFirstUse)
{
    QStyle *base = QApplication::style();
    TLazyIconStyle style(QString::fromLatin1("fusion"));
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon lazy = style.standardIcon(which);
        EXPECT_FALSE(lazy.isNull());
        EXPECT_EQ(Picture(lazy, QSize(16, 16)), Picture(base->standardIcon(which), QSize(16, 16))) << which;
    }
    EXPECT_EQ(Picture(style.standardIcon(QStyle::SP_DialogOkButton), QSize(16, 16)),
              Picture(base->standardIcon(QStyle::SP_DialogOkButton), QSize(16, 16)));
}
