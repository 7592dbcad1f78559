// Page-sized pictures: the 438 x 380 page background, the two 438 x 317 backgrounds of the
// upcoming-event list, and the two 300 x 175 scenes of the lookups panel's last page.
#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_sink.h"
#include "tools/artgen/families.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/scenes.h"

namespace qm::art {

namespace {

QImage pageBackground()
{
    QImage img = canvas(438, 380, Qt::white);
    QPainter p(&img);
    smooth(p);
    verticalGradient(p, QRectF(0, 200, 438, 180), Qt::white, palette::paleBlue);
    plumBranch(p, QPointF(438, 380), 1.3, 60);
    return img;
}

// Note paper: faint rules under the list's text rows (printed from y 4 every 16 pixels, from x 4)
// and a corner ornament.
QImage listBackground(const QColor& ground, const QColor& rule, const QColor& ornament)
{
    QImage img = canvas(438, 317, ground);
    QPainter p(&img);
    smooth(p);
    verticalGradient(p, QRectF(0, 0, 438, 317), Qt::white, ground);
    p.setPen(QPen(rule, 1.0));
    for (int y = 4 + 16 - 1; y < 317; y += 16)
        p.drawLine(QPointF(0, y + 0.5), QPointF(438, y + 0.5));
    for (int i = 0; i < 4; ++i)
        blossom(
            p, QPointF(400 - i * 22, 290 - (i % 2) * 14), 8 - i, withAlpha(ornament, 70), QColor(255, 240, 180, 90));
    return img;
}

} // namespace

void drawPagePictures(ArtSink& sink)
{
    sink.imgLst(23, pageBackground());
    sink.gImgLst(20, listBackground(QColor(0xEE, 0xF5, 0xFD), QColor(0xD4, 0xE4, 0xF6), palette::accentPink));
    sink.gImgLst(21, listBackground(QColor(0xF0, 0xF8, 0xEE), QColor(0xD6, 0xEA, 0xD2), palette::accentGold));
    sink.gImgLst(23, lakeAtSunrise(300, 175));
    sink.gImgLst(24, moonAndPlum(300, 175));
}

} // namespace qm::art
