// Puzzle pictures, patterns: a patchwork quilt, a mandala, stained glass, a lattice window
// with a garden behind and a hexagon mosaic. Each varies over the whole picture (colour runs,
// a centre, a view), so that no two of the sixteen pieces look alike.
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/puzzle_scenes.h"
#include "tools/artgen/scene_kit.h"

#include <QPainterPath>
#include <QtMath>

namespace qm::art {

using namespace scene;

namespace {

QImage patchwork()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(501);
    const QColor cloth[] = {QColor(0xD8, 0x4A, 0x4A),
                            QColor(0xF0, 0xB0, 0x40),
                            QColor(0x4A, 0x8A, 0xC8),
                            QColor(0x5A, 0xA8, 0x6A),
                            QColor(0xA0, 0x6A, 0xC0),
                            QColor(0xF0, 0xE0, 0xC0),
                            QColor(0xE8, 0x80, 0xA8),
                            QColor(0x3A, 0x5A, 0x8A)};
    const qreal w = 30, h = 39;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            const QRectF patch(col * w, row * h, w, h);
            const QColor base = cloth[rng.bounded(8)];
            const QColor second = cloth[rng.bounded(8)].lighter(125);
            p.fillRect(patch, base);
            p.setPen(Qt::NoPen);
            p.setBrush(second);
            switch (rng.bounded(5)) {
            case 0: // dots
                for (int k = 0; k < 6; ++k)
                    p.drawEllipse(QPointF(patch.left() + 6 + (k % 3) * 9, patch.top() + 10 + (k / 3) * 18), 2.5, 2.5);
                break;
            case 1: // stripes
                for (int k = 0; k < 4; ++k)
                    p.drawRect(QRectF(patch.left() + 3 + k * 7, patch.top(), 3, h));
                break;
            case 2: // a star
                p.drawPath(star(patch.center(), 11));
                break;
            case 3: // a triangle block
                p.drawPolygon(QPolygonF({patch.topLeft(), patch.topRight(), patch.bottomLeft()}));
                break;
            default: // a heart
            {
                QPainterPath heart;
                const QPointF c = patch.center();
                heart.moveTo(c.x(), c.y() + 10);
                heart.cubicTo(c.x() - 14, c.y(), c.x() - 8, c.y() - 12, c.x(), c.y() - 4);
                heart.cubicTo(c.x() + 8, c.y() - 12, c.x() + 14, c.y(), c.x(), c.y() + 10);
                p.drawPath(heart);
            }
            }
            // Stitches round every patch.
            p.setPen(QPen(QColor(0xFF, 0xF8, 0xE8, 200), 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(patch.adjusted(2, 2, -2, -2));
        }
    p.end();
    grain(img, 22);
    return img;
}

QImage mandala()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    verticalGradient(p, QRectF(0, 0, 240, 312), QColor(0x1A, 0x1A, 0x4A), QColor(0x4A, 0x1A, 0x4A));
    const QPointF c(120, 156);
    // Rings of petals, each ring its own colour, each petal a shade of it by its angle.
    for (int ring = 9; ring >= 0; --ring) {
        const qreal r = 14 + ring * 19;
        const int petals = 8 + ring * 4;
        for (int k = 0; k < petals; ++k) {
            const qreal a = 360.0 * k / petals + ring * 7;
            const QColor colour = QColor::fromHsv(int(ring * 36 + a / 4) % 360, 150 + (k % 2) * 60, 230 - ring * 6);
            p.save();
            p.translate(c);
            p.rotate(a);
            p.setPen(QPen(colour.darker(160), 0.8));
            p.setBrush(colour);
            QPainterPath petal;
            petal.moveTo(r - 16, 0);
            petal.cubicTo(r - 8, -r * 3.14 / petals, r + 2, -r * 3.14 / petals, r + 6, 0);
            petal.cubicTo(r + 2, r * 3.14 / petals, r - 8, r * 3.14 / petals, r - 16, 0);
            p.drawPath(petal);
            p.setPen(Qt::NoPen);
            p.setBrush(colour.lighter(150));
            p.drawEllipse(QPointF(r - 4, 0), 1.6, 1.6);
            p.restore();
        }
    }
    p.setPen(QPen(QColor(0xF8, 0xE0, 0x80), 2));
    p.setBrush(QColor(0xE0, 0x50, 0x30));
    p.drawEllipse(c, 10, 10);
    // Stars in the corners.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF8, 0xE0, 0x80));
    for (const QPointF s : {QPointF(14, 14), QPointF(226, 14), QPointF(14, 298), QPointF(226, 298)})
        p.drawPath(star(s, 9));
    p.end();
    grain(img, 23);
    return img;
}

QImage stainedGlass()
{
    QImage img = portrait();
    QRandomGenerator rng(503);
    // Cells round random seeds; a warm light from the top makes the colours run.
    struct Seed
    {
        QPointF at;
        QColor colour;
    };
    QList<Seed> seeds;
    for (int i = 0; i < 70; ++i) {
        const qreal y = rng.bounded(312.0);
        const QPointF at(rng.bounded(240.0), y);
        const int hue = int(at.y() / 312 * 240 + rng.bounded(60)) % 360;
        const int value = 150 + rng.bounded(90);
        const int saturation = 170 + rng.bounded(70);
        seeds.append({at, QColor::fromHsv(hue, saturation, value)});
    }
    for (int y = 0; y < 312; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < 240; ++x) {
            qreal best = 1e9, second = 1e9;
            int index = 0;
            for (int i = 0; i < seeds.size(); ++i) {
                const qreal dx = x - seeds[i].at.x(), dy = y - seeds[i].at.y();
                const qreal d = dx * dx + dy * dy;
                if (d < best) {
                    second = best;
                    best = d;
                    index = i;
                } else if (d < second) {
                    second = d;
                }
            }
            // Lead between the cells, a little light in each cell's middle.
            const qreal edge = qSqrt(second) - qSqrt(best);
            const QColor c =
                edge < 1.6 ? QColor(0x20, 0x20, 0x24) : seeds[index].colour.lighter(100 + int(40 / (1 + best / 200)));
            line[x] = c.rgba();
        }
    }
    QPainter p(&img);
    smooth(p);
    // A lead rose window at the top.
    p.setPen(QPen(QColor(0x20, 0x20, 0x24), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(120, 86), 60, 60);
    for (int k = 0; k < 8; ++k) {
        const qreal a = k * M_PI / 4;
        p.drawLine(QPointF(120, 86), QPointF(120 + 60 * qCos(a), 86 + 60 * qSin(a)));
    }
    p.drawEllipse(QPointF(120, 86), 24, 24);
    p.end();
    grain(img, 24, 4);
    return img;
}

QImage latticeWindow()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    // The garden seen through the window: sky, a pavilion roof, a pine, rocks and bamboo.
    verticalGradient(p, QRectF(0, 0, 240, 312), QColor(0xA8, 0xD0, 0xF0), QColor(0xE8, 0xF0, 0xE0));
    cloud(p, QPointF(70, 40), 70, QColor(255, 255, 255, 220));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7A, 0xA8, 0x6A));
    p.drawRect(QRectF(0, 220, 240, 92));
    pine(p, QPointF(60, 230), 150, QColor(0x2E, 0x6A, 0x3A));
    p.setBrush(QColor(0x8A, 0x8A, 0x90));
    p.drawEllipse(QRectF(120, 190, 50, 70));
    p.drawEllipse(QRectF(150, 220, 40, 40));
    p.setBrush(QColor(0x3A, 0x3A, 0x40));
    p.drawPolygon(QPolygonF({QPointF(150, 120), QPointF(240, 90), QPointF(240, 130), QPointF(170, 132)}));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(0x5A, 0xA0, 0x50));
        p.drawRect(QRectF(200 + i * 12, 130, 5, 182));
        leaf(p, QPointF(205 + i * 12, 160 + i * 30), 24, -20 - i * 20, QColor(0x6A, 0xB0, 0x58));
    }
    flowerHead(p, QPointF(100, 280), 10, 5, QColor(0xF0, 0x60, 0x80), QColor(0xF8, 0xE0, 0x40));
    flowerHead(p, QPointF(30, 290), 9, 5, QColor(0xF8, 0xE0, 0x60), QColor(0xE0, 0x60, 0x20));
    // The dark wooden lattice within a round moon frame: square frets with a small square at
    // every crossing.
    QPainterPath frame;
    frame.addRect(QRectF(0, 0, 240, 312));
    QPainterPath opening;
    opening.addEllipse(QPointF(120, 156), 104, 130);
    p.setBrush(QColor(0x5A, 0x34, 0x1E));
    p.drawPath(frame.subtracted(opening));
    p.setClipPath(opening);
    p.setPen(QPen(QColor(0x4A, 0x2A, 0x16), 4, Qt::SolidLine, Qt::SquareCap));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 8; ++k) {
        p.drawLine(QPointF(16 + k * 30, 0), QPointF(16 + k * 30, 312));
        p.drawLine(QPointF(0, 20 + k * 38), QPointF(240, 20 + k * 38));
    }
    p.setPen(QPen(QColor(0x4A, 0x2A, 0x16), 2.5));
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col)
            p.drawRect(QRectF(16 + col * 30 - 6, 20 + row * 38 - 6, 12, 12));
    p.setClipping(false);
    p.setPen(QPen(QColor(0xC8, 0x9A, 0x50), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(120, 156), 104, 130);
    // Carved corner fans.
    p.setPen(QPen(QColor(0xC8, 0x9A, 0x50), 1.5));
    for (const QPointF corner : {QPointF(0, 0), QPointF(240, 0), QPointF(0, 312), QPointF(240, 312)})
        for (int k = 1; k < 4; ++k)
            p.drawEllipse(corner, k * 10.0, k * 10.0);
    p.end();
    grain(img, 25);
    return img;
}

QImage hexagonMosaic()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(505);
    p.fillRect(QRectF(0, 0, 240, 312), QColor(0xF0, 0xEC, 0xE0));
    const qreal r = 13;
    const qreal dx = r * qSqrt(3.0), dy = r * 1.5;
    for (int row = -1; row * dy < 312 + r; ++row)
        for (int col = -1; col * dx < 240 + r; ++col) {
            const QPointF c(col * dx + (row % 2 ? dx / 2 : 0), row * dy);
            // Colour runs from a warm lower left to a cool upper right, with a sun in the middle.
            const qreal sun = QLineF(c, QPointF(120, 156)).length();
            const int hue = int(200 - c.x() * 0.5 + c.y() * 0.4 + rng.bounded(20)) % 360;
            QColor colour = QColor::fromHsv(45, 200, 250 - int(sun));
            if (sun >= 40) {
                const int value = 150 + rng.bounded(90);
                const int saturation = 120 + rng.bounded(80);
                colour = QColor::fromHsv(hue, saturation, value);
            }
            QPolygonF hex;
            for (int k = 0; k < 6; ++k) {
                const qreal a = qDegreesToRadians(30.0 + 60 * k);
                hex << c + QPointF(qCos(a) * (r - 1), qSin(a) * (r - 1));
            }
            p.setPen(QPen(colour.darker(150), 1));
            p.setBrush(colour);
            p.drawPolygon(hex);
            if (rng.bounded(4) == 0) {
                p.setPen(Qt::NoPen);
                p.setBrush(colour.lighter(140));
                p.drawEllipse(c, r * 0.35, r * 0.35);
            }
        }
    p.end();
    grain(img, 26);
    return img;
}

} // namespace

QList<PuzzleScene> patternScenes()
{
    return {{QStringLiteral("pattern_hexagon_mosaic"), hexagonMosaic()},
            {QStringLiteral("pattern_lattice_window"), latticeWindow()},
            {QStringLiteral("pattern_mandala"), mandala()},
            {QStringLiteral("pattern_patchwork"), patchwork()},
            {QStringLiteral("pattern_stained_glass"), stainedGlass()}};
}

} // namespace qm::art
