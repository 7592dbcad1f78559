// Puzzle pictures, animals: a panda among bamboo, goldfish in a pond, a cat on the window sill,
// an owl by moonlight, penguins on the ice and a parrot in the jungle.
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/puzzle_scenes.h"
#include "tools/artgen/scene_kit.h"

#include <QPainterPath>
#include <QtMath>

namespace qm::art {

using namespace scene;

namespace {

// One near-black shared by the pictures below, for eyes and noses as well as fur and plumage, so a
// change here shows in all six animals.
const QColor black(0x26, 0x26, 0x2C);

// Paints one stem over the full 312 units of height, joints across it and four leaves growing from
// its right edge. The number of joints depends on the random steps, so a stem uses up a varying
// count of draws from rng, and any change here shifts what the caller draws from it afterwards.
void bambooStem(QPainter& p, qreal x, qreal w, const QColor& c, QRandomGenerator& rng)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(QRectF(x, 0, w, 312));
    p.setBrush(c.darker(130));
    // The first joint lies at 0 to 29 and the next ones 40 to 49 further down, which gives six to
    // eight joints per stem.
    for (qreal y = rng.bounded(30); y < 312; y += 40 + rng.bounded(10))
        p.drawRect(QRectF(x - 1, y, w + 2, 3));
    for (int k = 0; k < 4; ++k) {
        // Each random value gets its own local. C++ leaves the evaluation order of function
        // arguments open, so calls to rng written straight into leaf() could come out in another
        // order under another compiler and change the picture.
        const int angle = -40 + rng.bounded(80);
        const int size = 26 + rng.bounded(10);
        const int y = 20 + rng.bounded(280);
        leaf(p, QPointF(x + w, y), size, angle, c.lighter(115));
    }
}

// Paints back to front: bamboo, ground, grass, body, arms, shoot, head. The coordinates assume a
// canvas of 240 by 312. Later shapes cover the joins of earlier ones, so the order of the blocks
// matters as much as their positions.
QImage panda()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    // The fixed seed makes the bamboo and grass come out the same on each run. Adding, dropping or
    // moving a draw from rng alters what follows it.
    QRandomGenerator rng(301);
    verticalGradient(p, QRectF(0, 0, 240, 312), QColor(0xE8, 0xF6, 0xDC), QColor(0xB0, 0xD8, 0x98));
    // Left edges are 36 apart with a shift of 0 to 11, so neighbours stay at least 25 apart and
    // stems 9 or 6 wide cannot touch. The last one starts between 220 and 231.
    for (int i = 0; i < 7; ++i)
        bambooStem(p, 4 + i * 36 + rng.bounded(12), i % 2 ? 6 : 9, QColor(0x5A, 0xA0, 0x50), rng);
    // The ground comes after the stems because they run down to 312; it hides their lower 52
    // units.
    p.setBrush(QColor(0x7A, 0xA0, 0x50));
    p.drawRect(QRectF(0, 260, 240, 52));
    grass(p, QRectF(0, 240, 240, 30), 100, rng, QColor(0x4A, 0x8A, 0x3A));
    // The panda, sitting, a bamboo shoot in its paws.
    p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(60, 150, 120, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    p.drawEllipse(QRectF(54, 236, 50, 36));
    p.drawEllipse(QRectF(136, 236, 50, 36));
    p.setBrush(QColor(0x5A, 0x4A, 0x40));
    p.drawEllipse(QRectF(64, 248, 22, 18));
    p.drawEllipse(QRectF(154, 248, 22, 18));
    // Black arms from the shoulders down to the paws, which hold the shoot.
    p.setBrush(black);
    p.drawEllipse(QRectF(60, 166, 120, 30));
    // Mirrors one arm about x = 120. The origin moves to the shoulder first, so the rotation
    // swings the arm around it. On the right, 38 degrees clockwise takes the lower end (0, 46) to
    // about (-28, 36), which is (136, 218) in the picture; the left paw ends at (104, 218).
    for (const int side : {-1, 1}) {
        p.save();
        p.translate(120 + side * 44, 182);
        p.rotate(side * 38);
        p.drawRoundedRect(QRectF(-13, -4, 26, 50), 13, 13);
        p.restore();
    }
    // Drawn after the arms so that the shoot lies over the paws. At y = 218 it passes x = 105,
    // right at the left paw.
    p.setPen(QPen(QColor(0x5A, 0xA0, 0x50), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(96, 232), QPointF(150, 150));
    leaf(p, QPointF(148, 152), 22, -70, QColor(0x6A, 0xB0, 0x58));
    leaf(p, QPointF(140, 162), 18, -20, QColor(0x6A, 0xB0, 0x58));
    // Head.
    p.setPen(Qt::NoPen);
    // The ears go first, since the head ellipse painted next has to cover their lower inner parts.
    p.setBrush(black);
    p.drawEllipse(QRectF(70, 70, 30, 30));
    p.drawEllipse(QRectF(140, 70, 30, 30));
    p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(72, 80, 96, 84));
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    // The patches tilt in opposite directions, so each needs its own transform. The eyes are plain
    // circles and are placed in picture coordinates after restore().
    for (const int side : {-1, 1}) {
        p.save();
        p.translate(120 + side * 20, 118);
        p.rotate(side * 25);
        p.drawEllipse(QRectF(-10, -14, 20, 26));
        p.restore();
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(120 + side * 19, 116), 4, 4);
        // Black has to be the brush when the pass ends: the second patch and then the nose are
        // filled with it.
        p.setBrush(black);
        p.drawEllipse(QPointF(120 + side * 19, 116), 2, 2);
    }
    p.drawEllipse(QRectF(112, 132, 16, 10));
    p.setPen(QPen(black, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. Running from 200
    // to 340 degrees passes the lowest point at 270, so each arc sags, and the two meet under the
    // nose at x = 120.
    p.drawArc(QRectF(108, 136, 12, 12), 200 * 16, 140 * 16);
    p.drawArc(QRectF(120, 136, 12, 12), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF4, 0xA0, 0xA0, 150));
    p.drawEllipse(QPointF(96, 140), 6, 4);
    p.drawEllipse(QPointF(144, 140), 6, 4);
    // End the painter by hand. Otherwise it would stay active on img until the function is left,
    // and so still be at work on the image while grain() handles it.
    p.end();
    grain(img, 12);
    return img;
}

// Draws a fish around its own origin with the head towards negative x, so angle 0 looks left.
// Before scaling by s it reaches from -16 at the mouth to 36 at the tail tips. Angles near 180
// make it look right by turning it, not mirroring it, so the larger upper fin then lies below.
void goldfish(QPainter& p, QPointF c, qreal s, qreal angle, const QColor& body)
{
    p.save();
    // Translating first keeps c in picture units; after scale() it would be multiplied by s and
    // the fish would land elsewhere.
    p.translate(c);
    p.rotate(angle);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(body.lighter(130), 200));
    QPainterPath tail;
    // The tail starts and ends at (10, 0), inside the body ellipse that reaches to x = 14. The
    // body is painted later and hides that root.
    tail.moveTo(10, 0);
    tail.cubicTo(24, -16, 34, -14, 36, -10);
    tail.cubicTo(28, -4, 28, 4, 36, 10);
    tail.cubicTo(34, 14, 24, 16, 10, 0);
    p.drawPath(tail);
    p.setBrush(body);
    p.drawEllipse(QRectF(-16, -9, 30, 18));
    p.setBrush(withAlpha(body.lighter(120), 220));
    p.drawEllipse(QRectF(-2, -15, 12, 8));
    p.drawEllipse(QRectF(-2, 8, 10, 6));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-9, -2), 3, 3);
    p.setBrush(black);
    p.drawEllipse(QPointF(-9.5, -2), 1.6, 1.6);
    p.restore();
}

// Layers the pond from the bottom up: water, pebbles, weed, fish, then bubbles, light and the lily
// pad, which therefore lie over the fish.
QImage goldfishPond()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(302);
    verticalGradient(p, QRectF(0, 0, 240, 312), QColor(0x3A, 0x8A, 0x7A), QColor(0x1A, 0x4A, 0x5A));
    // Pebbles on the bottom.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 140; ++i) {
        // The random values are drawn one statement at a time to fix their order. Hue stays within
        // 20 to 49, a range of browns and yellows, and the alpha of 150 lets the water colour show
        // through.
        const int value = 110 + rng.bounded(80);
        const int saturation = 40 + rng.bounded(60);
        const int hue = 20 + rng.bounded(30);
        p.setBrush(QColor::fromHsv(hue, saturation, value, 150));
        const qreal r = 3 + rng.bounded(6);
        const int y = rng.bounded(312);
        const int x = rng.bounded(240);
        p.drawEllipse(QPointF(x, y), r * 1.3, r);
    }
    // Water weed.
    for (int i = 0; i < 6; ++i) {
        const qreal x = 10 + i * 44 + rng.bounded(14);
        p.setPen(QPen(QColor(0x4A, 0xA0, 0x4A, 200), 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The open curve needs the empty brush set above; drawPath would otherwise fill the area
        // between the curve and the straight line joining its ends.
        QPainterPath weed;
        weed.moveTo(x, 312);
        weed.cubicTo(x - 16, 260, x + 16, 230, x - 4, 180 + rng.bounded(40));
        p.drawPath(weed);
    }
    // The angle turns a fish that looks left: 20 points its head left and up, 200 right and down,
    // -30 left and down, 160 right and up.
    goldfish(p, QPointF(70, 70), 1.4, 20, QColor(0xF0, 0x6A, 0x10));
    goldfish(p, QPointF(170, 130), 1.2, 200, QColor(0xE8, 0x40, 0x20));
    goldfish(p, QPointF(90, 200), 1.0, -30, QColor(0xF8, 0xA0, 0x30));
    goldfish(p, QPointF(180, 260), 1.3, 160, QColor(0xF8, 0xF0, 0xE8));
    goldfish(p, QPointF(40, 280), 0.9, 10, QColor(0xE8, 0x50, 0x10));
    // Bubbles and light on the surface.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 30; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 150), 1));
        // The argument 3.0 selects the floating-point overload, so radii vary smoothly from 1.5 to
        // just under 4.5. With a plain 3 there would be just three sizes.
        const qreal r = 1.5 + rng.bounded(3.0);
        const int y = rng.bounded(312);
        const int x = rng.bounded(240);
        p.drawEllipse(QPointF(x, y), r, r);
    }
    p.setPen(QPen(QColor(255, 255, 255, 60), 2));
    for (int i = 0; i < 12; ++i) {
        const qreal x = rng.bounded(240), y = rng.bounded(312);
        p.drawArc(QRectF(x, y, 40, 12), 0, 180 * 16);
    }
    // A lily pad from above.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A, 0x9A, 0x40));
    // The pie covers 320 degrees from 30 round to 350. The 40 degrees left out form the notch of
    // the pad, opening to the right.
    p.drawPie(QRectF(150, 10, 70, 60), 30 * 16, 320 * 16);
    p.end();
    grain(img, 13);
    return img;
}

// Works from the view outside inwards: landscape, window frame, curtains, sill, then flower pot
// and cat. The landscape may run on behind the frame, and the sill hides the sky below y = 230.
QImage catOnSill()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(303);
    // Outside: sky, a tree, a roof.
    verticalGradient(p, QRectF(0, 0, 240, 312), QColor(0x90, 0xC8, 0xF0), QColor(0xE0, 0xF0, 0xFA));
    cloud(p, QPointF(90, 50), 70, QColor(255, 255, 255, 230));
    leafyTree(p, QPointF(190, 210), 150, QColor(0x5A, 0xA0, 0x4A), rng);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB0, 0x50, 0x40));
    p.drawPolygon(
        QPolygonF({QPointF(0, 170), QPointF(80, 140), QPointF(140, 170), QPointF(140, 220), QPointF(0, 220)}));
    p.setPen(QPen(QColor(0x80, 0x30, 0x20), 1));
    for (int y = 150; y < 220; y += 8)
        p.drawLine(QPointF(0, y), QPointF(140, y));
    // The window frame and the curtains.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF4, 0xEE, 0xE0));
    p.drawRect(QRectF(0, 0, 240, 14));
    p.drawRect(QRectF(0, 0, 14, 230));
    p.drawRect(QRectF(226, 0, 14, 230));
    p.drawRect(QRectF(113, 0, 14, 230));
    p.drawRect(QRectF(0, 110, 240, 10));
    // Both curtains come from one outline: x is the outer edge of the picture and dir points
    // inwards. The width shrinks from 60 at the top to 24 at the foot, so the right one runs from
    // 240 to 180 above and to 216 below.
    for (const int side : {0, 1}) {
        QPainterPath curtain;
        const qreal x = side ? 240 : 0, dir = side ? -1 : 1;
        curtain.moveTo(x, 0);
        curtain.lineTo(x + dir * 60, 0);
        curtain.cubicTo(x + dir * 30, 80, x + dir * 44, 160, x + dir * 24, 230);
        curtain.lineTo(x, 230);
        curtain.closeSubpath();
        p.setBrush(QColor(0xD8, 0x5A, 0x6A));
        p.drawPath(curtain);
        p.setPen(QPen(QColor(0xB0, 0x3A, 0x4A), 1.5));
        // The folds draw closer together towards the foot to stay on the narrowing cloth. The
        // third goes from 36 to 22 units off the edge, just inside the 24 left at the bottom.
        for (int k = 1; k < 4; ++k)
            p.drawLine(QPointF(x + dir * k * 12, 4), QPointF(x + dir * (k * 6 + 4), 226));
        // Switches the fold pen off again, or the second curtain and the shapes after it would get
        // a dark red outline.
        p.setPen(Qt::NoPen);
    }
    // The sill, a flower pot and the cat.
    verticalGradient(p, QRectF(0, 230, 240, 82), QColor(0xC8, 0x9A, 0x68), QColor(0x8A, 0x5A, 0x38));
    p.setBrush(QColor(0xB0, 0x5A, 0x30));
    p.drawPolygon(QPolygonF({QPointF(176, 250), QPointF(214, 250), QPointF(208, 290), QPointF(182, 290)}));
    for (int k = 0; k < 3; ++k)
        flowerHead(
            p, QPointF(182 + k * 14, 222 + (k % 2) * 8), 9, 6, QColor(0xF0, 0x40, 0x60), QColor(0xFF, 0xE0, 0x40));
    leaf(p, QPointF(195, 250), 20, -120, QColor(0x4A, 0x9A, 0x3A));
    leaf(p, QPointF(195, 250), 20, -60, QColor(0x4A, 0x9A, 0x3A));
    const QColor furColour(0xF0, 0xA0, 0x50);
    p.setBrush(furColour);
    p.drawEllipse(QRectF(40, 200, 100, 74));
    QPainterPath tail;
    tail.moveTo(130, 262);
    tail.cubicTo(170, 270, 170, 300, 130, 300);
    // The tail is nothing but a thick stroke with round ends. The brush has to be empty here,
    // since a filled path would close the bend of the tail with a patch of fur.
    p.setPen(QPen(furColour, 9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    p.setPen(Qt::NoPen);
    p.setBrush(furColour);
    // Head and ears have the fur colour and no outline, so they merge with the body wherever they
    // overlap.
    p.drawEllipse(QRectF(40, 160, 64, 58));
    p.drawPolygon(QPolygonF({QPointF(44, 178), QPointF(48, 146), QPointF(66, 166)}));
    p.drawPolygon(QPolygonF({QPointF(100, 178), QPointF(96, 146), QPointF(78, 166)}));
    p.setBrush(QColor(0xF8, 0xC0, 0xB0));
    p.drawPolygon(QPolygonF({QPointF(49, 172), QPointF(50, 154), QPointF(60, 166)}));
    p.drawPolygon(QPolygonF({QPointF(95, 172), QPointF(94, 154), QPointF(84, 166)}));
    // Stripes, closed eyes (dozing), nose and whiskers.
    p.setPen(QPen(furColour.darker(140), 3, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 4; ++k)
        p.drawLine(QPointF(80 + k * 14, 206), QPointF(74 + k * 14, 226));
    p.setPen(QPen(black, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(54, 182, 12, 8), 200 * 16, 140 * 16);
    p.drawArc(QRectF(78, 182, 12, 8), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(0x60, 0x40, 0x30), 0.8));
    // Three whiskers fan out per side from one point 8 units off the middle of the face. On the
    // right they run from (80, 198) to x = 102 at heights 191, 196 and 201.
    for (const int side : {-1, 1})
        for (int k = -1; k <= 1; ++k)
            p.drawLine(QPointF(72 + side * 8, 198), QPointF(72 + side * 30, 196 + k * 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE0, 0x70, 0x80));
    p.drawPolygon(QPolygonF({QPointF(69, 194), QPointF(75, 194), QPointF(72, 198)}));
    p.end();
    grain(img, 14);
    return img;
}

// Builds the night in depth: sky, moon, clouds, wood, branch, owl. The owl comes last because it
// has to cover the branch and whichever random leaves fall behind it.
QImage owlAtNight()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(304);
    verticalGradient(p, QRectF(0, 0, 240, 312), QColor(0x0A, 0x14, 0x34), QColor(0x2A, 0x3A, 0x6A));
    p.setPen(Qt::NoPen);
    stars(p, QRectF(0, 0, 240, 312), 80, rng);
    p.setBrush(QColor(0xFF, 0xF0, 0xC0));
    p.drawEllipse(QPointF(170, 70), 40, 40);
    p.setBrush(QColor(0xEA, 0xDC, 0xA8));
    p.drawEllipse(QPointF(158, 58), 7, 6);
    p.drawEllipse(QPointF(184, 84), 9, 7);
    cloud(p, QPointF(50, 40), 90, QColor(0x4A, 0x5A, 0x8A, 200));
    cloud(p, QPointF(210, 170), 80, QColor(0x3A, 0x4A, 0x7A, 200));
    cloud(p, QPointF(60, 150), 70, QColor(0x4A, 0x5A, 0x8A, 170));
    // This swarm is painted before the pines, so a firefly low in the picture may vanish behind a
    // tree. The second swarm, after the wood, stays in front of it.
    for (int i = 0; i < 24; ++i) { // fireflies
        p.setBrush(QColor(0xF8, 0xF0, 0x80, 200));
        const int y = 150 + rng.bounded(160);
        const int x = rng.bounded(240);
        p.drawEllipse(QPointF(x, y), 1.8, 1.8);
    }
    // A dark wood along the foot of the picture, fireflies over it.
    for (int i = 0; i < 10; ++i) {
        // The trees stand on y = 316, four units below the lower edge, so their feet are cut off.
        // Steps of 26 with a shift below 10 spread them from x = 0 to almost 244.
        const qreal height = 50 + rng.bounded(50.0);
        const qreal x = i * 26 + rng.bounded(10.0);
        pine(p, QPointF(x, 316), height, QColor(0x16, 0x2A, 0x2A));
    }
    for (int i = 0; i < 20; ++i) {
        p.setBrush(QColor(0xF8, 0xF0, 0x80, 220));
        const qreal y = 250 + rng.bounded(60.0);
        const qreal x = rng.bounded(240.0);
        p.drawEllipse(QPointF(x, y), 1.8, 1.8);
    }
    grass(p, QRectF(0, 282, 240, 30), 140, rng, QColor(0x2A, 0x5A, 0x3A));
    // The branch, twigs and leaves.
    p.setPen(QPen(QColor(0x3A, 0x2A, 0x20), 12, Qt::SolidLine, Qt::RoundCap));
    // The branch rises to the right. Below the middle of the owl, x = 115, it is at 250 - 30 * 115
    // / 240, about 235.6, which is why the talons further down span 232 to 240. Move one and the
    // other has to follow.
    p.drawLine(QPointF(0, 250), QPointF(240, 220));
    p.setPen(QPen(QColor(0x3A, 0x2A, 0x20), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(190, 226), QPointF(236, 180));
    p.drawLine(QPointF(40, 246), QPointF(10, 200));
    for (int i = 0; i < 10; ++i) {
        const int angle = rng.bounded(360);
        const int y = 200 + rng.bounded(60);
        const int x = rng.bounded(240);
        leaf(p, QPointF(x, y), 18, angle, QColor(0x2A, 0x5A, 0x3A));
    }
    // The owl.
    const QColor feather(0x8A, 0x6A, 0x4A);
    p.setPen(Qt::NoPen);
    p.setBrush(feather);
    p.drawEllipse(QRectF(70, 120, 90, 120));
    p.drawPolygon(QPolygonF({QPointF(74, 140), QPointF(70, 100), QPointF(96, 126)}));
    p.drawPolygon(QPolygonF({QPointF(156, 140), QPointF(160, 100), QPointF(134, 126)}));
    p.setBrush(QColor(0xD8, 0xC0, 0x98));
    p.drawEllipse(QRectF(90, 170, 50, 64));
    p.setPen(QPen(feather.darker(120), 1.4));
    p.setBrush(Qt::NoBrush);
    // Even rows have four feathers and odd rows three, shifted by half the spacing of 10: row 0
    // starts at x = 96, row 1 at 101. The arcs cover the lower half of their ellipses, like
    // scales.
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4 - r % 2; ++k)
            p.drawArc(QRectF(96 + k * 10 + (r % 2) * 5, 180 + r * 12, 8, 6), 180 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(feather.darker(130));
    p.drawEllipse(QRectF(64, 160, 26, 70));
    p.drawEllipse(QRectF(140, 160, 26, 70));
    // Each eye is a stack of shrinking discs, so the order from white to glint is fixed. The glint
    // sits 2 left and 3 up of the centre in both eyes and is not mirrored, as if one light fell on
    // both.
    for (const int side : {-1, 1}) {
        p.setBrush(QColor(0xF0, 0xE8, 0xD8));
        p.drawEllipse(QPointF(115 + side * 20, 148), 18, 18);
        p.setBrush(QColor(0xF8, 0xB8, 0x20));
        p.drawEllipse(QPointF(115 + side * 20, 148), 11, 11);
        p.setBrush(black);
        p.drawEllipse(QPointF(115 + side * 20, 148), 6, 6);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(113 + side * 20, 145), 2, 2);
    }
    p.setBrush(QColor(0xE0, 0x90, 0x20));
    p.drawPolygon(QPolygonF({QPointF(109, 158), QPointF(121, 158), QPointF(115, 172)}));
    p.setBrush(QColor(0xE0, 0x90, 0x20));
    for (const qreal x : {96.0, 122.0})
        for (int k = 0; k < 3; ++k)
            p.drawEllipse(QRectF(x + k * 5, 232, 4, 8));
    p.end();
    grain(img, 15);
    return img;
}

// Draws a penguin standing on foot, the point between its feet, in a space where 100 units become
// h. The crown lies at -104, so the bird is slightly taller than h: for h = 110 it rises about
// 114. Its beak points to the right unless turned is set.
void penguin(QPainter& p, QPointF foot, qreal h, bool turned)
{
    p.save();
    p.translate(foot);
    p.scale(h / 100.0, h / 100.0);
    // Mirroring comes after the translation, so it flips the bird about its own foot point and
    // leaves its place in the picture alone.
    if (turned)
        p.scale(-1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0, 0x90, 0x20));
    p.drawEllipse(QRectF(-22, -6, 18, 8));
    p.drawEllipse(QRectF(4, -6, 18, 8));
    p.setBrush(black);
    p.drawEllipse(QRectF(-28, -80, 56, 78));
    p.drawEllipse(QRectF(-20, -104, 40, 38));
    // An inner save() limits the tilt to the flipper, so the belly and face return to the
    // penguin's own axes. Turning by -20 swings its tip outwards, from the shoulder at (24, -56)
    // to about (36, -22).
    p.save();
    p.translate(24, -56);
    p.rotate(-20);
    p.drawEllipse(QRectF(-6, 0, 12, 36));
    p.restore();
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(-20, -70, 40, 66));
    p.drawEllipse(QRectF(-4, -96, 14, 16));
    p.setBrush(black);
    p.drawEllipse(QPointF(4, -89), 3, 3);
    p.setBrush(QColor(0xF0, 0x90, 0x20));
    p.drawPolygon(QPolygonF({QPointF(12, -88), QPointF(28, -84), QPointF(12, -80)}));
    p.setBrush(QColor(0xF8, 0xD0, 0x40, 200));
    p.drawEllipse(QRectF(-14, -74, 20, 10));
    p.restore();
}

// Stacks sky, sea, icebergs and floe, then sets the penguins on top. The sea starts at y = 130,
// over the lower end of the sky gradient that reaches 150, so no gap can open at the horizon.
QImage penguins()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(305);
    verticalGradient(p, QRectF(0, 0, 240, 150), QColor(0x6A, 0xA8, 0xE0), QColor(0xE8, 0xF4, 0xFF));
    cloud(p, QPointF(60, 30), 70, QColor(255, 255, 255, 230));
    cloud(p, QPointF(196, 36), 60, QColor(255, 255, 255, 220));
    bird(p, QPointF(140, 58), 14, QColor(0x30, 0x30, 0x40));
    bird(p, QPointF(160, 70), 10, QColor(0x30, 0x30, 0x40));
    // Icebergs in a dark sea.
    verticalGradient(p, QRectF(0, 130, 240, 60), QColor(0x2A, 0x5A, 0x9A), QColor(0x1A, 0x3A, 0x6A));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE0, 0xF0, 0xFF));
    p.drawPolygon(
        QPolygonF({QPointF(140, 140), QPointF(160, 92), QPointF(180, 100), QPointF(200, 70), QPointF(230, 140)}));
    p.setBrush(QColor(0xB0, 0xD0, 0xF0));
    p.drawPolygon(QPolygonF({QPointF(200, 70), QPointF(230, 140), QPointF(196, 140)}));
    p.setBrush(QColor(0xE0, 0xF0, 0xFF));
    p.drawPolygon(QPolygonF({QPointF(10, 140), QPointF(30, 118), QPointF(60, 140)}));
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    for (int i = 0; i < 14; ++i) {
        const qreal x = rng.bounded(240), y = 146 + rng.bounded(40);
        p.drawLine(QPointF(x, y), QPointF(x + 12, y));
    }
    // The ice floe with cracks and snow.
    p.setPen(Qt::NoPen);
    // This outline is never painted itself. The gradient fills a plain rectangle from y = 170, and
    // the path then serves to cut a wavy edge into it.
    QPainterPath floe;
    floe.moveTo(0, 180);
    floe.cubicTo(80, 168, 160, 190, 240, 176);
    floe.lineTo(240, 312);
    floe.lineTo(0, 312);
    floe.closeSubpath();
    verticalGradient(p, QRectF(0, 170, 240, 142), QColor(0xF4, 0xFA, 0xFF), QColor(0xC8, 0xDC, 0xF0));
    p.setBrush(QColor(0x1A, 0x3A, 0x6A));
    // Whatever part of this strip is not floe turns back into sea: at the left edge that is 168 to
    // 180, at the right edge 168 to 176. The strip has to hold the whole curve, whose control
    // points lie between 168 and 190; a deeper wave needs a taller strip.
    QPainterPath sea;
    sea.addRect(QRectF(0, 168, 240, 30));
    p.drawPath(sea.subtracted(floe));
    p.setPen(QPen(QColor(0x90, 0xB0, 0xD0), 1));
    for (int i = 0; i < 8; ++i) {
        const int y = 200 + rng.bounded(110);
        const int x = rng.bounded(240);
        const int dy = 4 + rng.bounded(10);
        const int dx = 10 + rng.bounded(20);
        p.drawLine(QPointF(x, y), QPointF(x + dx, y + dy));
    }
    // Size and height on the ice together give the distance: feet at 300, 290, 230 and 226 go with
    // sizes 130, 110, 60 and 40. Keep that order when moving a bird.
    penguin(p, QPointF(60, 290), 110, false);
    penguin(p, QPointF(150, 300), 130, true);
    penguin(p, QPointF(206, 230), 60, false);
    penguin(p, QPointF(104, 226), 40, true);
    p.end();
    grain(img, 16);
    return img;
}

// Covers the ground with random leaves, then lays flower, branch and macaw over them. The bird is
// painted from the tail upwards so that the body hides the root of the tail and the head hides the
// top of the body.
QImage parrot()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(306);
    verticalGradient(p, QRectF(0, 0, 240, 312), QColor(0x2A, 0x6A, 0x3A), QColor(0x10, 0x3A, 0x20));
    // Jungle leaves in layers.
    for (int i = 0; i < 70; ++i) {
        // Hue 90 to 139 keeps the leaves green. Saturation stays below 230 and value below 200,
        // within the limit of 255 that fromHsv() accepts.
        const int value = 80 + rng.bounded(120);
        const int saturation = 150 + rng.bounded(80);
        const int hue = 90 + rng.bounded(50);
        const int angle = rng.bounded(360);
        const int size = 40 + rng.bounded(40);
        const int y = rng.bounded(312);
        const int x = rng.bounded(240);
        leaf(p, QPointF(x, y), size, angle, QColor::fromHsv(hue, saturation, value));
    }
    // A hibiscus.
    flowerHead(p, QPointF(190, 60), 26, 5, QColor(0xF0, 0x40, 0x60), QColor(0xF8, 0xE0, 0x60), 10);
    // The branch.
    p.setPen(QPen(QColor(0x5A, 0x3A, 0x20), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 236), QPointF(240, 200));
    // The macaw: red body, blue and yellow wings, long tail.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2A, 0x5A, 0xD0));
    QPainterPath tailPath;
    tailPath.moveTo(110, 220);
    tailPath.lineTo(140, 220);
    tailPath.lineTo(150, 312);
    tailPath.lineTo(130, 312);
    tailPath.closeSubpath();
    p.drawPath(tailPath);
    p.setBrush(QColor(0xD8, 0x20, 0x20));
    p.drawPolygon(QPolygonF({QPointF(122, 220), QPointF(134, 220), QPointF(138, 300)}));
    p.drawEllipse(QRectF(96, 110, 64, 118));
    // The yellow goes under the blue wing, which starts 24 units lower and leaves a yellow band at
    // the shoulder.
    p.setBrush(QColor(0xF8, 0xC8, 0x20));
    p.drawEllipse(QRectF(120, 140, 40, 50));
    p.setBrush(QColor(0x2A, 0x5A, 0xD0));
    p.drawEllipse(QRectF(124, 164, 36, 60));
    p.setPen(QPen(QColor(0x1A, 0x3A, 0x90), 1));
    for (int k = 0; k < 4; ++k)
        p.drawArc(QRectF(128, 176 + k * 10, 28, 10), 180 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD8, 0x20, 0x20));
    p.drawEllipse(QRectF(96, 70, 58, 56));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(102, 84, 28, 24));
    p.setBrush(black);
    p.drawEllipse(QPointF(116, 94), 4.5, 4.5);
    p.setBrush(QColor(0xF0, 0xEC, 0xE0));
    QPainterPath beak;
    beak.moveTo(98, 92);
    beak.cubicTo(76, 90, 74, 114, 86, 124);
    beak.cubicTo(88, 112, 94, 108, 102, 112);
    beak.closeSubpath();
    p.drawPath(beak);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawEllipse(QRectF(92, 108, 12, 10));
    p.setBrush(QColor(0x60, 0x60, 0x60));
    // The feet come last to lie over both body and branch; the branch passes y = 218 at about x =
    // 118.
    for (const qreal x : {112.0, 130.0})
        p.drawEllipse(QRectF(x, 218, 12, 10));
    p.end();
    grain(img, 17);
    return img;
}

} // namespace

// Paints all six pictures anew on each call and keeps nothing, so a caller who needs them again
// should hold on to the list. Each scene seeds its own generator, so their order here has no
// effect on how they look. The entries are sorted by name.
QList<PuzzleScene> animalScenes()
{
    return {{QStringLiteral("animals_cat_window"), catOnSill()},
            {QStringLiteral("animals_goldfish"), goldfishPond()},
            {QStringLiteral("animals_owl_night"), owlAtNight()},
            {QStringLiteral("animals_panda"), panda()},
            {QStringLiteral("animals_parrot"), parrot()},
            {QStringLiteral("animals_penguins"), penguins()}};
}

} // namespace qm::art
