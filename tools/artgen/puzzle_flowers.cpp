// Puzzle pictures, flowers: sunflowers, a tulip field with a windmill, a lotus pond, a plum
// branch by moonlight and a meadow of daisies and poppies.
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/puzzle_scenes.h"
#include "tools/artgen/scene_kit.h"
#include "tools/artgen/scenes.h"

#include <QPainterPath>
#include <QtMath>

namespace qm::art {

using namespace scene;

namespace {

// Lays a smaller ring of petals over a larger one, then a dark disc with seeds. With 18 petals the
// spacing is 20 degrees, so the extra turn of 10 puts the inner petals over the gaps of the outer
// ring. All measures scale with r.
void sunflower(QPainter& p, QPointF c, qreal r, qreal turn)
{
    flowerHead(p, c, r, 18, QColor(0xF8, 0xC8, 0x20), QColor(0x6A, 0x3A, 0x10), turn);
    flowerHead(p, c, r * 0.8, 18, QColor(0xF0, 0xB0, 0x10), QColor(0x6A, 0x3A, 0x10), turn + 10);
    // Seeds in a sunflower spiral.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x22, 0x08));
    p.drawEllipse(c, r * 0.42, r * 0.42);
    p.setBrush(QColor(0x8A, 0x5A, 0x20));
    for (int i = 0; i < 60; ++i) {
        // Successive seeds turn by 2.39996 radians, the golden angle of about 137.5 degrees, so
        // they never line up in spokes. The square root spreads them evenly over the area: seed 15
        // of 60 already lies at half the greatest distance, 0.2 r. Dividing by 60.0 avoids integer
        // division, which would give 0 throughout.
        const qreal a = i * 2.39996;
        const qreal d = r * 0.4 * qSqrt(i / 60.0);
        p.drawEllipse(c + QPointF(qCos(a) * d, qSin(a) * d), r * 0.03, r * 0.03);
    }
    p.restore();
}

// Goes from far to near: sky, field, small heads, then the three large flowers and the bee. The
// fixed seed keeps the scattered heads in the same places on each run.
QImage sunflowers()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(201);
    verticalGradient(p, QRectF(0, 0, 240, 312), QColor(0x4A, 0x90, 0xE0), QColor(0xB8, 0xE0, 0xF8));
    cloud(p, QPointF(190, 40), 80, QColor(255, 255, 255, 230));
    cloud(p, QPointF(40, 90), 60, QColor(255, 255, 255, 200));
    // A field of small heads far off, then three big flowers on stems.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A, 0x8A, 0x2A));
    p.drawRect(QRectF(0, 200, 240, 112));
    grass(p, QRectF(0, 214, 240, 98), 300, rng, QColor(0x5A, 0x9A, 0x3A));
    for (int i = 0; i < 40; ++i) {
        const int y = 230 + rng.bounded(82);
        const int x = rng.bounded(240);
        flowerHead(p, QPointF(x, y), 4, 8, Qt::white, QColor(0xF8, 0xC8, 0x20));
    }
    for (int i = 0; i < 50; ++i) {
        const int y = 200 + rng.bounded(20);
        const int x = rng.bounded(240);
        flowerHead(p, QPointF(x, y), 4, 8, QColor(0xF8, 0xC8, 0x20), QColor(0x5A, 0x3A, 0x10));
    }
    // Positions and sizes are matched by index, and the loop below counts to 3; a further flower
    // needs an entry in both arrays and a higher limit.
    const QPointF heads[] = {QPointF(70, 110), QPointF(170, 150), QPointF(110, 220)};
    const qreal sizes[] = {44, 38, 34};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(0x3A, 0x7A, 0x2A), 6, Qt::SolidLine, Qt::RoundCap));
        // Stem and leaves come before the head, which hides the upper end of the stem. The feet
        // lean a little differently, at x = 80, 174 and 108.
        p.drawLine(heads[i], QPointF(heads[i].x() + 10 - i * 6, 312));
        leaf(p, QPointF(heads[i].x() + 6, heads[i].y() + 70), 34, -30, QColor(0x4A, 0x9A, 0x3A));
        leaf(p, QPointF(heads[i].x() + 4, heads[i].y() + 96), 30, 200, QColor(0x4A, 0x9A, 0x3A));
        sunflower(p, heads[i], sizes[i], i * 7);
    }
    // A bee.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 180));
    p.drawEllipse(QRectF(196, 70, 10, 7));
    p.drawEllipse(QRectF(204, 68, 10, 7));
    p.setBrush(QColor(0xF0, 0xC0, 0x20));
    p.drawEllipse(QRectF(196, 76, 18, 11));
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2));
    p.drawLine(QPointF(202, 76), QPointF(202, 87));
    p.drawLine(QPointF(208, 76), QPointF(208, 87));
    p.end();
    grain(img, 7);
    return img;
}

// The stripes and the tulips on them share one perspective: stripes 14 wide at the horizon, y =
// 140, and 104 wide at the lower edge, y = 312. The same numbers appear in both loops and have to
// change together.
QImage tulipField()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(202);
    verticalGradient(p, QRectF(0, 0, 240, 140), QColor(0x80, 0xB8, 0xF0), QColor(0xE0, 0xF0, 0xFF));
    cloud(p, QPointF(60, 40), 76, QColor(255, 255, 255, 230));
    cloud(p, QPointF(210, 70), 50, QColor(255, 255, 255, 210));
    // Starts 2 units above the end of the sky so that no seam shows between them.
    verticalGradient(p, QRectF(0, 138, 240, 174), QColor(0x7A, 0xA8, 0x50), QColor(0x3A, 0x6A, 0x2A));
    // A windmill on the horizon.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0x5A, 0x3A));
    p.drawPolygon(QPolygonF({QPointF(164, 140), QPointF(170, 86), QPointF(186, 86), QPointF(192, 140)}));
    p.setBrush(QColor(0x5A, 0x3A, 0x2A));
    p.drawPolygon(QPolygonF({QPointF(166, 88), QPointF(178, 74), QPointF(190, 88)}));
    p.save();
    p.translate(178, 86);
    p.rotate(20);
    // The rotations add up, so the sails stand at 110, 200, 290 and 20 degrees around the hub. One
    // restore() after the loop undoes them together.
    for (int k = 0; k < 4; ++k) {
        p.rotate(90);
        p.setBrush(QColor(0xF0, 0xE8, 0xD8));
        p.drawRect(QRectF(3, -4, 36, 8));
        p.setPen(QPen(QColor(0x8A, 0x6A, 0x4A), 0.8));
        for (int s = 1; s < 6; ++s)
            p.drawLine(QPointF(3 + s * 6, -4), QPointF(3 + s * 6, 4));
        // Without this the frame of the next sail would be outlined with the pen of the laths.
        p.setPen(Qt::NoPen);
    }
    p.restore();
    // Stripes of tulips running towards the horizon.
    const QColor colours[] = {QColor(0xE0, 0x20, 0x30),
                              QColor(0xF8, 0xD0, 0x20),
                              QColor(0xF0, 0x70, 0xB0),
                              QColor(0xF0, 0x80, 0x20),
                              QColor(0xA0, 0x40, 0xC0)};
    for (int s = 0; s < 5; ++s) {
        QPainterPath stripe;
        // The stripes lie side by side: the middle one, s = 2, spans 128 to 142 at the horizon and
        // 68 to 172 in front. The outer ones run past the picture, from -140 on the left to 380 on
        // the right, and are cut off by its edges.
        const qreal x0 = -140 + s * 104, x1 = x0 + 104;
        stripe.moveTo(100 + s * 14, 140);
        stripe.lineTo(114 + s * 14, 140);
        stripe.lineTo(x1, 312);
        stripe.lineTo(x0, 312);
        stripe.closeSubpath();
        p.setBrush(colours[s].darker(130));
        p.drawPath(stripe);
        p.setBrush(QColor(0x3A, 0x7A, 0x2A));
        p.drawLine(QPointF(x1, 312), QPointF(114 + s * 14, 140));
    }
    p.setPen(Qt::NoPen);
    // Tulip heads, growing with nearness.
    for (int i = 0; i < 260; ++i) {
        // Squaring t crowds the tulips towards the horizon, where they are small: half of them
        // have t below 0.5 and so lie above y = 184.5.
        const qreal t = rng.bounded(1.0);
        const qreal y = 142 + t * t * 170;
        const qreal depth = (y - 140) / 172;
        const int s = int(rng.bounded(5));
        // Slides the left edge of stripe s from its place at the horizon to its place in front.
        // For s = 2 and depth 0.5 that is 128 - 60 * 0.5 = 98, and the tulip lands within the next
        // 14 + 45 = 59 units, the width of the stripe there.
        const qreal x0 = 100 + s * 14 + (-140 + s * 104 - 100 - s * 14) * depth;
        const qreal x = x0 + rng.bounded(1.0) * (14 + 90 * depth);
        const qreal r = 1 + depth * 6;
        p.setBrush(QColor(0x3A, 0x8A, 0x2A));
        p.drawRect(QRectF(x - 0.5, y, 1 + depth, r * 2));
        p.setBrush(colours[s]);
        QPainterPath cup;
        // Three points form the rim, the middle one slightly higher, and two curves meet at the
        // bottom. The cup is painted after the stem to cover its upper end.
        cup.moveTo(x - r, y - r);
        cup.lineTo(x - r * 0.4, y - r * 0.2);
        cup.lineTo(x, y - r * 1.1);
        cup.lineTo(x + r * 0.4, y - r * 0.2);
        cup.lineTo(x + r, y - r);
        cup.quadTo(x + r, y + r * 0.8, x, y + r * 0.8);
        cup.quadTo(x - r, y + r * 0.8, x - r, y - r);
        p.drawPath(cup);
    }
    p.end();
    grain(img, 8);
    return img;
}

// Seen from above, so there is no horizon: ripples, pads, flowers, then the insect and the fish.
// The pads take their height from the loop and only their x at random, which spreads them down the
// whole pond.
QImage lotusPondPortrait()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(203);
    verticalGradient(p, QRectF(0, 0, 240, 312), QColor(0xB8, 0xE0, 0xE4), QColor(0x3A, 0x8A, 0x9A));
    p.setPen(QPen(QColor(255, 255, 255, 110), 1));
    for (int i = 0; i < 50; ++i) {
        const qreal x = rng.bounded(240), y = rng.bounded(312);
        p.drawLine(QPointF(x, y), QPointF(x + 10 + rng.bounded(16), y));
    }
    // Lily pads.
    const QColor pad(0x3E, 0x8A, 0x48);
    for (int i = 0; i < 15; ++i) {
        const int y = 20 + i * 20 + rng.bounded(12);
        const QPointF c(rng.bounded(240), y);
        const qreal r = 16 + rng.bounded(14);
        p.setPen(QPen(pad.darker(130), 1));
        // The factor runs from 90 to 119. Below 100 lighter() darkens the colour, so pads vary to
        // both sides of the base green.
        p.setBrush(pad.lighter(90 + int(rng.bounded(30))));
        p.drawPie(QRectF(c.x() - r, c.y() - r * 0.55, 2 * r, r * 1.1), int(rng.bounded(360)) * 16, 330 * 16);
        p.setPen(QPen(pad.darker(120), 0.6));
        // k is taken as radians, so the veins are about 57 degrees apart with a wider gap after
        // the sixth. The factors 0.9 and 0.5 keep them within the pad, whose half axes are r and
        // 0.55 r.
        for (int k = 0; k < 6; ++k)
            p.drawLine(c, c + QPointF(qCos(k) * r * 0.9, qSin(k) * r * 0.5));
    }
    // Two lotus flowers, one bud.
    for (const QPointF c : {QPointF(80, 150), QPointF(170, 236)}) {
        // The back layer has petals 36 long fanned out to 78 degrees either side, the front one
        // petals 28 long out to 48 degrees. The shorter layer has to come second or the long
        // petals would hide it.
        for (int layer = 0; layer < 2; ++layer)
            for (int k = -3; k <= 3; ++k) {
                p.save();
                p.translate(c);
                p.rotate(k * (layer ? 16 : 26));
                // The gradient is given in the turned coordinates, so it follows each petal from a
                // dark tip to a pale base.
                QLinearGradient g(QPointF(0, -34), QPointF(0, 0));
                g.setColorAt(0, QColor(0xE8, 0x5A, 0x8E));
                g.setColorAt(1, QColor(0xFD, 0xE8, 0xF0));
                p.setPen(QPen(QColor(0xC8, 0x4A, 0x7A), 0.6));
                p.setBrush(g);
                QPainterPath petal;
                const qreal len = layer ? 28 : 36;
                petal.moveTo(0, 0);
                petal.cubicTo(-11, -12, -8, -len * 0.8, 0, -len);
                petal.cubicTo(8, -len * 0.8, 11, -12, 0, 0);
                p.drawPath(petal);
                p.restore();
            }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF0, 0xD0, 0x40));
        p.drawEllipse(c + QPointF(0, -6), 6, 3);
    }
    p.setPen(QPen(QColor(0x3A, 0x6A, 0x2A), 2));
    p.drawLine(QPointF(200, 110), QPointF(196, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0, 0x8A, 0xB0));
    p.drawEllipse(QRectF(189, 38, 14, 24));
    // A dragonfly and two goldfish under the water.
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QRectF(30, 52, 22, 6));
    p.drawEllipse(QRectF(30, 60, 22, 6));
    p.setBrush(QColor(0x2A, 0x5A, 0xB0));
    p.drawRoundedRect(QRectF(38, 56, 34, 4), 2, 2);
    // Here c is the upper left corner of the body, not its middle. The tail starts at 18, inside
    // the body of length 20, so the two join up; the alpha of 200 lets the water tint the fish.
    for (const QPointF c : {QPointF(60, 260), QPointF(140, 80)}) {
        p.setBrush(QColor(0xF0, 0x70, 0x20, 200));
        p.drawEllipse(QRectF(c.x(), c.y(), 20, 9));
        p.drawPolygon(QPolygonF({c + QPointF(18, 4.5), c + QPointF(30, -2), c + QPointF(30, 11)}));
    }
    p.end();
    grain(img, 9);
    return img;
}

QImage plumByMoonlight()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(204);
    verticalGradient(p, QRectF(0, 0, 240, 312), QColor(0x1A, 0x24, 0x50), QColor(0x5A, 0x4A, 0x7A));
    p.setPen(Qt::NoPen);
    stars(p, QRectF(0, 0, 240, 312), 60, rng);
    // The halo fades to alpha 0 at radius 70, the radius of the disc it fills, so no rim shows.
    // Change both together.
    QRadialGradient halo(QPointF(80, 80), 70);
    halo.setColorAt(0, QColor(255, 250, 220, 140));
    halo.setColorAt(1, QColor(255, 250, 220, 0));
    p.setBrush(halo);
    p.drawEllipse(QPointF(80, 80), 70, 70);
    p.setBrush(QColor(0xFF, 0xF6, 0xD5));
    p.drawEllipse(QPointF(80, 80), 36, 36);
    p.setBrush(QColor(0xE8, 0xDE, 0xB8));
    p.drawEllipse(QPointF(70, 70), 6, 5);
    p.drawEllipse(QPointF(92, 92), 8, 6);
    ridge(p, 330, 70, rng, QColor(0x2A, 0x2A, 0x50), 4);
    // Three plum branches from the right, blossoms and buds.
    plumBranch(p, QPointF(250, 320), 1.7, 255);
    plumBranch(p, QPointF(250, 200), 1.1, 230);
    plumBranch(p, QPointF(250, 90), 0.9, 220);
    for (int i = 0; i < 16; ++i) {
        p.setBrush(QColor(0xF8, 0xB8, 0xC8, 200));
        const int y = 120 + rng.bounded(190);
        const int x = rng.bounded(240);
        p.drawEllipse(QPointF(x, y), 1.8, 1.3);
    }
    // A red seal and the words of the picture, written vertically.
    p.setBrush(QColor(0xC8, 0x20, 0x20));
    p.drawRect(QRectF(30, 238, 18, 18));
    centredText(p, QRectF(30, 238, 18, 18), QStringLiteral("梅"), kaiFont(13, true), QColor(0xFF, 0xF0, 0xE0));
    // mid(i, 1) takes one UTF-16 unit, which is enough because each of these four characters fits
    // in one; a rarer character needing two would be split. The boxes step down by 21 from y =
    // 150, and the last ends at 235, just above the seal at 238.
    for (int i = 0; i < 4; ++i)
        centredText(p,
                    QRectF(26, 150 + i * 21, 26, 22),
                    QStringLiteral("暗香浮动").mid(i, 1),
                    kaiFont(19),
                    QColor(0xF8, 0xF0, 0xD8));
    p.end();
    grain(img, 10);
    return img;
}

// Sky, hills, a darker field from y = 130, then flowers, front grass and butterflies. The first
// strip of grass lies across the straight upper edge of that field.
QImage meadow()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(205);
    verticalGradient(p, QRectF(0, 0, 240, 100), QColor(0x70, 0xB0, 0xF0), QColor(0xD8, 0xF0, 0xFF));
    cloud(p, QPointF(80, 34), 90, QColor(255, 255, 255, 235));
    cloud(p, QPointF(200, 60), 50, QColor(255, 255, 255, 210));
    QPainterPath hills;
    hills.moveTo(0, 100);
    hills.cubicTo(80, 70, 160, 110, 240, 86);
    hills.lineTo(240, 312);
    hills.lineTo(0, 312);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0xC0, 0x5A));
    p.drawPath(hills);
    verticalGradient(p, QRectF(0, 130, 240, 182), QColor(0x6A, 0xAA, 0x40), QColor(0x3A, 0x7A, 0x2A));
    grass(p, QRectF(0, 110, 240, 30), 120, rng, QColor(0x5A, 0x9A, 0x3A));
    // Daisies and poppies, small far off and big in front.
    for (int i = 0; i < 120; ++i) {
        // Squaring t puts more flowers far off, and the size follows from the height: t = 0.5
        // gives y = 167.5 and r = 5.5, against r = 2 at the back and nearly 16 in front.
        const qreal t = rng.bounded(1.0);
        const qreal y = 120 + t * t * 190;
        const qreal r = 2 + (y - 120) / 190 * 14;
        const QPointF c(rng.bounded(240), y);
        // About one flower in three is a poppy. The random turn stops at the angle after which the
        // head repeats, 72 degrees for 5 petals and 30 for 12. Either branch makes one call to
        // rng, so the kind of flower does not shift the sequence for the next one.
        if (rng.bounded(3) == 0) {
            flowerHead(p, c, r, 5, QColor(0xE8, 0x28, 0x20), QColor(0x20, 0x18, 0x18), rng.bounded(72));
        } else {
            flowerHead(p, c, r, 12, Qt::white, QColor(0xF8, 0xC8, 0x20), rng.bounded(30));
        }
    }
    grass(p, QRectF(0, 270, 240, 42), 80, rng, QColor(0x3A, 0x8A, 0x2A));
    // Two butterflies.
    const QColor wings[] = {QColor(0xF0, 0x90, 0x20), QColor(0x40, 0x80, 0xE0)};
    const QPointF where[] = {QPointF(60, 150), QPointF(180, 120)};
    // Colour and place are matched by index. The body is painted last and covers the gap of 2
    // units between the left and right wings.
    for (int i = 0; i < 2; ++i) {
        p.save();
        p.translate(where[i]);
        p.rotate(i ? 20 : -15);
        p.setBrush(wings[i]);
        p.drawEllipse(QRectF(-14, -12, 13, 12));
        p.drawEllipse(QRectF(1, -12, 13, 12));
        p.setBrush(wings[i].lighter(130));
        p.drawEllipse(QRectF(-10, 0, 9, 8));
        p.drawEllipse(QRectF(1, 0, 9, 8));
        p.setBrush(QColor(0x20, 0x20, 0x20));
        p.drawRoundedRect(QRectF(-1.5, -12, 3, 20), 1.5, 1.5);
        p.restore();
    }
    p.end();
    grain(img, 11);
    return img;
}

} // namespace

// Calling this paints the five pictures from scratch, one after the other, and hands them over
// with their names in alphabetical order. As each uses a seed of its own, a new scene can be
// slotted in without changing the others.
QList<PuzzleScene> flowerScenes()
{
    return {{QStringLiteral("flowers_daisy_meadow"), meadow()},
            {QStringLiteral("flowers_lotus_pond"), lotusPondPortrait()},
            {QStringLiteral("flowers_plum_moonlight"), plumByMoonlight()},
            {QStringLiteral("flowers_sunflowers"), sunflowers()},
            {QStringLiteral("flowers_tulip_field"), tulipField()}};
}

} // namespace qm::art
