#include "shell/common/forms/picture_box.h"

#include <QImage>
#include <QRegion>

#include <gtest/gtest.h>

namespace qm {

// Painted in parts, the box shows the picture from its top-left corner wherever it is asked to
// paint, and nothing beyond the picture or outside the parts.
TEST(PictureBox, PaintsEachPartOfARegionFromThePictureAndNothingElse)
{
    QImage picture(30, 20, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 8, y * 12, 200));
    PictureBox box;
    box.resize(40, 30);
    box.setPixmap(QPixmap::fromImage(picture));

    const QRgb untouched = qRgb(1, 2, 3);
    QImage target(box.size(), QImage::Format_RGB32);
    target.fill(untouched);
    const QRegion parts = QRegion(2, 3, 9, 8) + QRegion(22, 12, 15, 14); // the second reaches past the picture
    // The region's corner goes to the same place in the target.
    box.render(&target, parts.boundingRect().topLeft(), parts, QWidget::RenderFlags());

    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const bool shown = parts.contains(QPoint(x, y)) && picture.rect().contains(x, y);
            ASSERT_EQ(target.pixel(x, y), shown ? picture.pixel(x, y) : untouched) << x << "," << y;
        }
    }
}

} // namespace qm
