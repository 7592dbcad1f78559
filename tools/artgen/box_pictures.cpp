// The box-pushing window's pictures: the board's background with "Ready Go!", the title cover,
// the nine 32 x 32 cell pictures of its image list, the four arrow buttons and three
// decorations. The certificate is drawn in box_certificate.cpp.
#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_sink.h"
#include "tools/artgen/families.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/worker_figure.h"

#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

namespace qm::art {

namespace {

const QColor wood(0xC8, 0x8A, 0x48);
const QColor woodDark(0x7A, 0x4A, 0x20);
const QColor woodLight(0xE4, 0xB0, 0x70);

// The pale floor pattern: square tiles of 32 pixels, each with a faint diamond, and the words
// "Ready Go!" written large across the middle.
QImage boardBackground()
{
    QImage img = canvas(352, 288, QColor(0xFB, 0xF6, 0xEA));
    QPainter p(&img);
    smooth(p);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 11; ++c) {
            const QRectF cell(c * 32, r * 32, 32, 32);
            p.fillRect(cell, (r + c) % 2 ? QColor(0xF7, 0xEF, 0xDC) : QColor(0xFB, 0xF6, 0xEA));
            p.setPen(QPen(QColor(0xE8, 0xDC, 0xC2), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
            QPolygonF diamond({cell.center() + QPointF(0, -5),
                               cell.center() + QPointF(5, 0),
                               cell.center() + QPointF(0, 5),
                               cell.center() + QPointF(-5, 0)});
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xEE, 0xE0, 0xC4));
            p.drawPolygon(diamond);
        }
    QFont font = heiFont(52, true);
    font.setItalic(true);
    centredText(p, QRectF(0, 100, 352, 90), QStringLiteral("Ready Go!"), font, QColor(0xE6, 0xD2, 0xAE));
    return img;
}

// A wooden crate: a frame of planks round a diagonal brace, nail heads at the corners.
void crate(QPainter& p, const QRectF& r)
{
    p.save();
    const qreal u = r.width() / 32.0;
    QLinearGradient fill(r.topLeft(), r.bottomRight());
    fill.setColorAt(0, woodLight);
    fill.setColorAt(1, wood);
    p.setPen(QPen(woodDark, 1.2 * u));
    p.setBrush(fill);
    p.drawRect(r.adjusted(1 * u, 1 * u, -1 * u, -1 * u));
    // Inner panel with plank seams.
    const QRectF inner = r.adjusted(6 * u, 6 * u, -6 * u, -6 * u);
    p.setBrush(wood);
    p.drawRect(inner);
    p.setPen(QPen(woodDark.lighter(130), 0.8 * u));
    for (int k = 1; k < 3; ++k)
        p.drawLine(QPointF(inner.left(), inner.top() + k * inner.height() / 3),
                   QPointF(inner.right(), inner.top() + k * inner.height() / 3));
    // The brace.
    p.setPen(QPen(woodDark, 1.0 * u));
    p.setBrush(woodLight);
    QPolygonF brace({inner.bottomLeft() + QPointF(0, -3 * u),
                     inner.topRight() + QPointF(-3 * u, 0),
                     inner.topRight() + QPointF(0, 3 * u),
                     inner.bottomLeft() + QPointF(3 * u, 0)});
    p.drawPolygon(brace);
    // Nails.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A, 0x3A, 0x30));
    for (const QPointF c : {r.topLeft() + QPointF(3.5 * u, 3.5 * u),
                            r.topRight() + QPointF(-3.5 * u, 3.5 * u),
                            r.bottomLeft() + QPointF(3.5 * u, -3.5 * u),
                            r.bottomRight() + QPointF(-3.5 * u, -3.5 * u)})
        p.drawEllipse(c, 1.1 * u, 1.1 * u);
    p.restore();
}

// A stone wall cell: two courses of rough stones with mortar between, lit from the top left.
QImage wallTile(const QColor& stone, unsigned seed)
{
    QImage img = canvas(32, 32, stone.darker(160));
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(seed);
    const QRectF stones[] = {QRectF(1, 1, 14, 9),
                             QRectF(16, 1, 15, 9),
                             QRectF(1, 11, 8, 10),
                             QRectF(10, 11, 13, 10),
                             QRectF(24, 11, 7, 10),
                             QRectF(1, 22, 17, 9),
                             QRectF(19, 22, 12, 9)};
    for (const QRectF& s : stones) {
        const QColor base = stone.lighter(90 + int(rng.bounded(25)));
        QLinearGradient g(s.topLeft(), s.bottomRight());
        g.setColorAt(0, base.lighter(125));
        g.setColorAt(1, base.darker(118));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(s, 2, 2);
        p.setPen(QPen(withAlpha(Qt::white, 90), 0.8));
        p.drawLine(s.topLeft() + QPointF(1.5, 0.8), s.topRight() + QPointF(-1.5, 0.8));
        // A few specks of grain.
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(base.darker(150), 120));
        for (int k = 0; k < 2; ++k) {
            const qreal y = s.top() + 2 + rng.bounded(int(s.height()) - 3);
            const qreal x = s.left() + 2 + rng.bounded(int(s.width()) - 3);
            p.drawEllipse(QPointF(x, y), 0.7, 0.7);
        }
    }
    return img;
}

// Goal marks, transparent: a red ring with cross hairs, and a gold four-pointed sparkle in a
// dashed circle.
QImage goalRing()
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    smooth(p);
    p.setPen(QPen(QColor(0xD8, 0x30, 0x30), 2.2));
    p.setBrush(QColor(0xFF, 0xE0, 0xE0, 150));
    p.drawEllipse(QPointF(16, 16), 11, 11);
    p.setPen(QPen(QColor(0xD8, 0x30, 0x30), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 5.5, 5.5);
    p.drawLine(QPointF(16, 2), QPointF(16, 8));
    p.drawLine(QPointF(16, 24), QPointF(16, 30));
    p.drawLine(QPointF(2, 16), QPointF(8, 16));
    p.drawLine(QPointF(24, 16), QPointF(30, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD8, 0x30, 0x30));
    p.drawEllipse(QPointF(16, 16), 1.8, 1.8);
    return img;
}

QImage goalSparkle()
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    smooth(p);
    p.setPen(QPen(QColor(0x2C, 0x8A, 0x4A), 1.6, Qt::DashLine));
    p.setBrush(QColor(0xDC, 0xF6, 0xDC, 150));
    p.drawEllipse(QPointF(16, 16), 12, 12);
    QPainterPath sparkle;
    sparkle.moveTo(16, 5);
    sparkle.quadTo(17.5, 14.5, 27, 16);
    sparkle.quadTo(17.5, 17.5, 16, 27);
    sparkle.quadTo(14.5, 17.5, 5, 16);
    sparkle.quadTo(14.5, 14.5, 16, 5);
    p.setPen(QPen(QColor(0xB0, 0x70, 0x10), 1));
    p.setBrush(QColor(0xF6, 0xC2, 0x30));
    p.drawPath(sparkle);
    return img;
}

QImage crateTile()
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    smooth(p);
    crate(p, QRectF(0, 0, 32, 32));
    return img;
}

QImage workerTile(Facing facing)
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    smooth(p);
    drawWorker(p, QRectF(0, 0, 32, 32), facing);
    return img;
}

// The title cover: a warehouse at dusk, a big crate and the worker pushing it, the greeting and
// the game's name. The level count is written in white at (36, 38) onto the dark badge.
QImage titleCover()
{
    QImage img = canvas(352, 288);
    QPainter p(&img);
    smooth(p);
    verticalGradient(p, QRectF(0, 0, 352, 200), QColor(0x2B, 0x4C, 0x8C), QColor(0xF2, 0xA8, 0x6A));
    // Warehouse wall of stone and floor boards.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5A, 0x4A, 0x62, 120));
    QPainterPath roofs;
    roofs.moveTo(0, 200);
    roofs.lineTo(0, 150);
    roofs.lineTo(60, 120);
    roofs.lineTo(120, 150);
    roofs.lineTo(120, 130);
    roofs.lineTo(200, 100);
    roofs.lineTo(280, 130);
    roofs.lineTo(352, 110);
    roofs.lineTo(352, 200);
    roofs.closeSubpath();
    p.drawPath(roofs);
    verticalGradient(p, QRectF(0, 200, 352, 88), QColor(0xB8, 0x8A, 0x58), QColor(0x8A, 0x60, 0x38));
    p.setPen(QPen(QColor(0x6A, 0x48, 0x28), 1));
    for (int y = 212; y < 288; y += 14)
        p.drawLine(QPointF(0, y + 0.5), QPointF(352, y + 0.5));
    for (int k = 0; k < 12; ++k) {
        const qreal y = 200 + (k % 6) * 14;
        const qreal x = 20 + k * 31 % 352;
        p.drawLine(QPointF(x + 0.5, y), QPointF(x + 0.5, y + 14));
    }
    // Stars and a low sun.
    QRandomGenerator rng(23);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 30; ++i) {
        p.setBrush(QColor(255, 255, 230, 90 + int(rng.bounded(140))));
        const int y = rng.bounded(80);
        const int x = rng.bounded(352);
        p.drawEllipse(QPointF(x, y), 0.9, 0.9);
    }
    QRadialGradient sun(QPointF(290, 190), 40);
    sun.setColorAt(0, QColor(0xFF, 0xE8, 0x90));
    sun.setColorAt(1, QColor(0xFF, 0xC0, 0x60, 0));
    p.setBrush(sun);
    p.drawEllipse(QPointF(290, 190), 40, 40);
    // Two crates stacked at the back, one big crate in front and the worker pushing it.
    crate(p, QRectF(262, 136, 64, 64));
    crate(p, QRectF(278, 88, 48, 48));
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QRectF(120, 262, 170, 14));
    crate(p, QRectF(170, 176, 96, 96));
    drawWorker(p, QRectF(96, 176, 96, 96), Facing::Right);
    // Badge for the level count, the greeting and the game's name.
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    p.setBrush(QColor(0x1A, 0x2A, 0x50, 200));
    p.drawRoundedRect(QRectF(28, 33, 86, 24), 8, 8);
    QFont greeting = heiFont(22, true);
    greeting.setItalic(true);
    centredText(p,
                QRectF(130, 24, 210, 40),
                QStringLiteral("Ready? Let's go!"),
                greeting,
                QColor(0xFF, 0xF0, 0xA8),
                QColor(0x40, 0x30, 0x60));
    const QFont name = heiFont(46, true);
    centredText(p, QRectF(18, 72, 200, 70), QStringLiteral("推箱子"), name, QColor(0x70, 0x38, 0x10));
    centredText(p, QRectF(16, 70, 200, 70), QStringLiteral("推箱子"), name, QColor(0xFF, 0xD8, 0x6A));
    return img;
}

// An arrow button's picture, transparent so that the button's colour shows round it.
QImage arrow(int direction)
{
    QImage img = canvas(24, 24);
    QPainter p(&img);
    smooth(p);
    p.translate(12, 12);
    const int turn[] = {0, -90, 90, 180}; // up, left, right, down
    p.rotate(turn[direction]);
    QPainterPath path;
    path.moveTo(0, -9);
    path.lineTo(8, 0);
    path.lineTo(3.2, 0);
    path.lineTo(3.2, 8);
    path.lineTo(-3.2, 8);
    path.lineTo(-3.2, 0);
    path.lineTo(-8, 0);
    path.closeSubpath();
    QLinearGradient g(QPointF(0, -9), QPointF(0, 8));
    g.setColorAt(0, QColor(0xF0, 0x80, 0x30));
    g.setColorAt(1, QColor(0xB0, 0x48, 0x10));
    p.setPen(QPen(QColor(0x70, 0x30, 0x08), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(path);
    return img;
}

// The window's three decorations: a small crate for the top-left corner (24 x 24); the worker
// pushing a crate along a floor line, and a pyramid of crates with a flag on top (78 x 48 each,
// for the right column on white).
QImage cornerCrate()
{
    QImage img = canvas(24, 24);
    QPainter p(&img);
    smooth(p);
    crate(p, QRectF(2, 2, 20, 20));
    return img;
}

QImage workerAtWork()
{
    QImage img = canvas(78, 48);
    QPainter p(&img);
    smooth(p);
    p.setPen(QPen(QColor(0xB0, 0x90, 0x60), 1.5));
    p.drawLine(QPointF(2, 45.5), QPointF(76, 45.5));
    p.setPen(QPen(QColor(0xC8, 0xB0, 0x88), 1, Qt::DashLine));
    p.drawLine(QPointF(2, 40), QPointF(14, 40));
    drawWorker(p, QRectF(6, 4, 42, 42), Facing::Right);
    crate(p, QRectF(42, 12, 32, 32));
    return img;
}

QImage cratePyramid()
{
    QImage img = canvas(78, 48);
    QPainter p(&img);
    smooth(p);
    p.setPen(QPen(QColor(0xB0, 0x90, 0x60), 1.5));
    p.drawLine(QPointF(2, 45.5), QPointF(76, 45.5));
    crate(p, QRectF(17, 25, 20, 20));
    crate(p, QRectF(39, 25, 20, 20));
    crate(p, QRectF(28, 5, 20, 20));
    p.setPen(QPen(QColor(0x5A, 0x4A, 0x3A), 1.4));
    p.drawLine(QPointF(54, 24), QPointF(54, 2));
    p.setPen(Qt::NoPen);
    p.setBrush(palette::accentRed);
    p.drawPolygon(QPolygonF({QPointF(54.5, 2), QPointF(68, 6), QPointF(54.5, 10)}));
    p.setBrush(palette::accentGold);
    p.drawPath(star(QPointF(10, 14), 5));
    p.drawPath(star(QPointF(68, 24), 4));
    return img;
}

} // namespace

void drawBoxPictures(ArtSink& sink)
{
    sink.icon(QStringLiteral("boxes_board_bg"), boardBackground());
    sink.icon(QStringLiteral("boxes_title_cover"), titleCover());
    sink.icon(QStringLiteral("boxes_tile_1"), workerTile(Facing::Left));
    sink.icon(QStringLiteral("boxes_tile_2"), workerTile(Facing::Right));
    sink.icon(QStringLiteral("boxes_tile_3"), workerTile(Facing::Up));
    sink.icon(QStringLiteral("boxes_tile_4"), workerTile(Facing::Down));
    sink.icon(QStringLiteral("boxes_tile_5"), wallTile(QColor(0x9A, 0x9A, 0x9E), 5));
    sink.icon(QStringLiteral("boxes_tile_6"), wallTile(QColor(0x5E, 0x9A, 0x5A), 6));
    sink.icon(QStringLiteral("boxes_tile_7"), goalRing());
    sink.icon(QStringLiteral("boxes_tile_8"), goalSparkle());
    sink.icon(QStringLiteral("boxes_tile_9"), crateTile());
    for (int d = 0; d < 4; ++d)
        sink.icon(QStringLiteral("boxes_arrow_%1").arg(d), arrow(d));
    sink.icon(QStringLiteral("boxes_decoration_0"), cornerCrate());
    sink.icon(QStringLiteral("boxes_decoration_1"), workerAtWork());
    sink.icon(QStringLiteral("boxes_decoration_2"), cratePyramid());
}

} // namespace qm::art
