/*
 * Checks that a TElidedLabel reports elision only when it is narrower than its text, still returns
 * the whole string from text(), and paints something.
 */
#include "common/ui/ElidedLabel.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(ElidedLabel, ALongTextEndsInAnEllipsisAndStaysWholeForReaders)
{
    TElidedLabel label;
    const QString list = u"UCS-2 because of: “ ” – U+202F U+00A0 € ä ö ü ß é è à ç"_s;
    label.setText(list);
    // A width 20 pixels over the text's advance leaves room to draw the text whole.
    label.resize(label.fontMetrics().horizontalAdvance(list) + 20, 30);
    EXPECT_FALSE(label.IsElided());

    label.resize(label.fontMetrics().horizontalAdvance(list) / 3, 30);
    EXPECT_TRUE(label.IsElided());
    EXPECT_EQ(label.text(), list);
    // Drawn: the picture is not blank (the shortened text is there).
    const QImage picture = label.grab().toImage();
    bool inked = false;
    // Scans the middle row for any pixel that differs from the top-left corner, which is taken as
    // background.
    for (int x = 0; x < picture.width() && !inked; ++x)
        inked = picture.pixel(x, picture.height() / 2) != picture.pixel(0, 0);
    EXPECT_TRUE(inked);
}

} // namespace
