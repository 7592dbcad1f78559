// The alarm panel's two little animations: a waving panda (eight frames of 74 x 95) and a puppy
// wagging its tail (five frames of 152 x 105, shown 6 pixels in from the left of its 158-wide box).
#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_sink.h"
#include "tools/artgen/families.h"
#include "tools/artgen/paint_kit.h"

#include <QtMath>

namespace qm::art {

namespace {

const QColor fur(0xFD, 0xFD, 0xFA);
const QColor dark(0x2A, 0x2A, 0x30);

// Frame `f` of 8: the panda bobs gently and waves its right arm through one full swing.
QImage pandaFrame(int f)
{
    QImage img = canvas(74, 95);
    QPainter p(&img);
    smooth(p);
    const qreal phase = f * 2.0 * M_PI / 8.0;
    const qreal bob = 1.5 * qSin(phase * 2.0);
    const qreal wave = 15.0 * qSin(phase); // degrees
    p.translate(0, bob);
    p.setPen(Qt::NoPen);
    // Shadow, legs, body.
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawEllipse(QPointF(37, 91 - bob), 24, 3);
    p.setBrush(dark);
    p.drawEllipse(QRectF(17, 74, 16, 14));
    p.drawEllipse(QRectF(41, 74, 16, 14));
    p.setBrush(fur);
    p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 1.0));
    p.drawEllipse(QRectF(15, 44, 44, 40));
    p.setPen(Qt::NoPen);
    // Left arm resting, right arm waving about the shoulder.
    p.setBrush(dark);
    p.drawRoundedRect(QRectF(9, 50, 12, 24), 6, 6);
    p.save();
    p.translate(54, 52);
    p.rotate(-165 + wave);
    p.drawRoundedRect(QRectF(-6, 0, 12, 24), 6, 6);
    p.restore();
    // Head with ears, eye patches, nose.
    p.drawEllipse(QRectF(13, 6, 15, 15));
    p.drawEllipse(QRectF(46, 6, 15, 15));
    p.setBrush(fur);
    p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 1.0));
    p.drawEllipse(QRectF(14, 10, 46, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.save();
    p.translate(28, 29);
    p.rotate(-25);
    p.drawEllipse(QRectF(-6, -8, 12, 15));
    p.restore();
    p.save();
    p.translate(46, 29);
    p.rotate(25);
    p.drawEllipse(QRectF(-6, -8, 12, 15));
    p.restore();
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(29, 28), 2.2, 2.2);
    p.drawEllipse(QPointF(45, 28), 2.2, 2.2);
    p.setBrush(dark);
    p.drawEllipse(QRectF(34, 35, 6, 4));
    p.setPen(QPen(dark, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(32, 37, 10, 6), 200 * 16, 140 * 16);
    // A bamboo sprig held in the resting hand.
    p.setPen(QPen(palette::accentGreen, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 80), QPointF(6, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(palette::accentGreen.lighter(120));
    p.drawEllipse(QRectF(1, 50, 9, 4));
    p.drawEllipse(QRectF(6, 58, 9, 4));
    return img;
}

// Frame `f` of 5: the puppy trots on the spot, tail and ears swinging.
QImage puppyFrame(int f)
{
    QImage img = canvas(152, 105);
    QPainter p(&img);
    smooth(p);
    const qreal phase = f * 2.0 * M_PI / 5.0;
    const QColor coat(0xE8, 0xB8, 0x78), patch(0x9A, 0x62, 0x36), nose(0x2A, 0x22, 0x20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 28));
    p.drawEllipse(QPointF(76, 99), 50, 4);
    // Tail.
    p.save();
    p.translate(112, 52);
    p.rotate(-40 + 30 * qSin(phase));
    p.setBrush(coat.darker(110));
    p.drawRoundedRect(QRectF(-4, -26, 8, 28), 4, 4);
    p.restore();
    // Legs, stepping in pairs.
    p.setBrush(coat.darker(112));
    const qreal step = 5 * qSin(phase);
    p.drawRoundedRect(QRectF(48 + step, 66, 11, 30), 5, 5);
    p.drawRoundedRect(QRectF(62 - step, 66, 11, 30), 5, 5);
    p.drawRoundedRect(QRectF(90 - step, 66, 11, 30), 5, 5);
    p.drawRoundedRect(QRectF(103 + step, 66, 11, 30), 5, 5);
    // Body with a patch.
    p.setBrush(coat);
    p.drawRoundedRect(QRectF(42, 44, 78, 34), 17, 17);
    p.setBrush(patch);
    p.drawEllipse(QRectF(80, 46, 22, 16));
    // Head.
    p.setBrush(coat);
    p.drawEllipse(QRectF(20, 18, 44, 40));
    p.drawEllipse(QRectF(12, 38, 24, 18));
    p.save();
    p.translate(50, 24);
    p.rotate(20 + 12 * qSin(phase + 1.0));
    p.setBrush(patch);
    p.drawEllipse(QRectF(-6, -2, 14, 26));
    p.restore();
    p.setBrush(nose);
    p.drawEllipse(QRectF(10, 41, 8, 6));
    p.drawEllipse(QPointF(34, 33), 3, 3.4);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(35, 32), 1, 1);
    p.setBrush(palette::accentRed);
    p.drawRoundedRect(QRectF(26, 55, 30, 5), 2, 2);
    p.setBrush(palette::accentGold);
    p.drawEllipse(QPointF(41, 62), 3, 3);
    // A few floating notes of joy.
    p.setBrush(withAlpha(palette::titleTop, 200));
    p.drawEllipse(QPointF(128, 20 - 3 * qSin(phase)), 4, 3);
    p.fillRect(QRectF(131, 6 - 3 * qSin(phase), 1.6, 14), withAlpha(palette::titleTop, 200));
    return img;
}

} // namespace

void drawSprites(ArtSink& sink)
{
    for (int f = 0; f < 8; ++f)
        sink.gImgLst(7 + f, pandaFrame(f));
    for (int f = 0; f < 5; ++f)
        sink.gImgLst(15 + f, puppyFrame(f));
}

} // namespace qm::art
