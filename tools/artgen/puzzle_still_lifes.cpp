// Puzzle pictures, still lifes: a bowl of fruit, a tea set, books by candlelight and a vase of
// flowers by the window.
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/puzzle_scenes.h"
#include "tools/artgen/scene_kit.h"

#include <QPainterPath>
#include <QtMath>

namespace qm::art {

using namespace scene;

namespace {

// A shaded ball of fruit, lit from the upper left.
void fruit(QPainter& p, QPointF c, qreal r, const QColor& colour)
{
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.35), r * 1.3);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(170));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// A chequered table cloth in the band from `top` down.
void tableCloth(QPainter& p, qreal top, const QColor& a, const QColor& b)
{
    for (int y = 0; y * 16 + top < 312; ++y)
        for (int x = 0; x < 16; ++x)
            p.fillRect(QRectF(x * 16, top + y * 16, 16, 16), (x + y) % 2 ? a : b);
}

QImage fruitBowl()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(401);
    verticalGradient(p, QRectF(0, 0, 240, 190), QColor(0xF4, 0xE4, 0xC8), QColor(0xD8, 0xB8, 0x8A));
    wallpaper(p, QRectF(0, 0, 240, 190), QColor(0xC8, 0x9A, 0x6A), 23);
    // A shelf with a jar and a little plant.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0x5A, 0x2A));
    p.drawRect(QRectF(10, 86, 100, 6));
    p.setBrush(QColor(0x6A, 0x9A, 0xC8, 220));
    p.drawRoundedRect(QRectF(20, 56, 26, 30), 6, 6);
    p.setBrush(QColor(0xC8, 0x5A, 0x3A));
    p.drawRect(QRectF(22, 52, 22, 6));
    p.setBrush(QColor(0xB0, 0x5A, 0x30));
    p.drawPolygon(QPolygonF({QPointF(70, 66), QPointF(92, 66), QPointF(88, 86), QPointF(74, 86)}));
    leaf(p, QPointF(81, 66), 18, -120, QColor(0x4A, 0x9A, 0x3A));
    leaf(p, QPointF(81, 66), 18, -60, QColor(0x4A, 0x9A, 0x3A));
    leaf(p, QPointF(81, 66), 16, -90, QColor(0x5A, 0xAA, 0x4A));
    // A framed picture on the wall behind.
    p.setPen(QPen(QColor(0x8A, 0x5A, 0x2A), 5));
    p.setBrush(QColor(0x9A, 0xC8, 0xE0));
    p.drawRect(QRectF(150, 20, 70, 54));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5A, 0x9A, 0x5A));
    p.drawPolygon(
        QPolygonF({QPointF(153, 72), QPointF(180, 44), QPointF(200, 60), QPointF(217, 48), QPointF(217, 72)}));
    tableCloth(p, 190, QColor(0xD8, 0x40, 0x40), QColor(0xF8, 0xF0, 0xE8));
    // Grapes, apples, an orange, a pear and a banana heaped in a bowl.
    for (int i = 0; i < 14; ++i)
        fruit(p, QPointF(56 + (i % 4) * 11 + (i / 4) * 4, 140 + (i / 4) * 11), 7, QColor(0x7A, 0x30, 0x90));
    p.setPen(QPen(QColor(0x3A, 0x7A, 0x2A), 2));
    p.drawLine(QPointF(70, 138), QPointF(76, 126));
    leaf(p, QPointF(76, 128), 20, -30, QColor(0x4A, 0x9A, 0x3A));
    fruit(p, QPointF(170, 150), 24, QColor(0xF0, 0x90, 0x10));
    QPainterPath banana;
    banana.moveTo(60, 168);
    banana.cubicTo(100, 200, 160, 196, 196, 160);
    banana.cubicTo(160, 184, 110, 184, 60, 168);
    p.setPen(QPen(QColor(0xA0, 0x80, 0x10), 1));
    p.setBrush(QColor(0xF8, 0xD8, 0x30));
    p.drawPath(banana);
    fruit(p, QPointF(100, 160), 26, QColor(0xD8, 0x20, 0x20));
    fruit(p, QPointF(140, 168), 24, QColor(0x8A, 0xC0, 0x30));
    p.setPen(QPen(QColor(0x5A, 0x3A, 0x20), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(100, 136), QPointF(104, 126));
    p.drawLine(QPointF(140, 146), QPointF(137, 136));
    // The bowl.
    QPainterPath bowl;
    bowl.moveTo(34, 180);
    bowl.lineTo(206, 180);
    bowl.cubicTo(200, 240, 160, 256, 120, 256);
    bowl.cubicTo(80, 256, 40, 240, 34, 180);
    QLinearGradient glaze(QPointF(34, 0), QPointF(206, 0));
    glaze.setColorAt(0, QColor(0x2A, 0x4A, 0x9A));
    glaze.setColorAt(0.4, QColor(0x6A, 0x9A, 0xE0));
    glaze.setColorAt(1, QColor(0x1A, 0x2A, 0x6A));
    p.setPen(QPen(QColor(0x1A, 0x2A, 0x5A), 1.5));
    p.setBrush(glaze);
    p.drawPath(bowl);
    p.setPen(QPen(QColor(0xF0, 0xF0, 0xFF), 2));
    for (int k = 0; k < 6; ++k)
        blossom(p, QPointF(60 + k * 24, 210 + (k % 2) * 6), 6, QColor(0xF0, 0xF4, 0xFF), QColor(0xF8, 0xD0, 0x40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1A, 0x2A, 0x5A));
    p.drawRect(QRectF(96, 254, 48, 10));
    // A stray cherry pair on the cloth.
    fruit(p, QPointF(200, 280), 7, QColor(0xC8, 0x10, 0x20));
    fruit(p, QPointF(214, 284), 7, QColor(0xC8, 0x10, 0x20));
    p.setPen(QPen(QColor(0x3A, 0x6A, 0x2A), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(200, 273), QPointF(210, 258));
    p.drawLine(QPointF(214, 277), QPointF(210, 258));
    p.end();
    grain(img, 18);
    return img;
}

QImage teaSet()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(402);
    verticalGradient(p, QRectF(0, 0, 240, 180), QColor(0xE8, 0xEC, 0xD8), QColor(0xC8, 0xD0, 0xB0));
    // A hanging scroll with an orchid.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0x6A, 0x4A));
    p.drawRect(QRectF(24, 10, 70, 4));
    p.setBrush(QColor(0xF8, 0xF2, 0xE0));
    p.drawRect(QRectF(28, 14, 62, 130));
    p.setPen(QPen(QColor(0x3A, 0x5A, 0x2A), 1.4));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 5; ++k) {
        QPainterPath blade;
        blade.moveTo(58, 130);
        blade.quadTo(40 + k * 10, 80, 32 + k * 14, 60 + (k % 2) * 20);
        p.drawPath(blade);
    }
    flowerHead(p, QPointF(70, 66), 6, 5, QColor(0xB0, 0x70, 0xC0), QColor(0xF8, 0xE0, 0x60));
    centredText(p, QRectF(28, 20, 62, 30), QStringLiteral("清茶"), kaiFont(16), QColor(0x30, 0x30, 0x30));
    // A round window with bamboo outside.
    QPainterPath moon;
    moon.addEllipse(QPointF(172, 84), 56, 56);
    p.setPen(Qt::NoPen);
    p.save();
    p.setClipPath(moon);
    verticalGradient(p, QRectF(116, 28, 112, 112), QColor(0xC8, 0xE4, 0xF4), QColor(0xE8, 0xF4, 0xE0));
    for (int i = 0; i < 5; ++i) {
        const qreal x = 126 + i * 22 + rng.bounded(8);
        p.setBrush(QColor(0x4A, 0x8A, 0x4A));
        p.drawRect(QRectF(x, 28, 5, 112));
        for (int k = 0; k < 3; ++k) {
            const int angle = -30 + rng.bounded(60);
            const int y = 40 + rng.bounded(90);
            leaf(p, QPointF(x + 4, y), 22, angle, QColor(0x5A, 0xA0, 0x50));
        }
    }
    p.restore();
    p.setPen(QPen(QColor(0x6A, 0x4A, 0x2A), 5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(172, 84), 56, 56);
    p.setPen(Qt::NoPen);
    // A bamboo mat on a dark wooden table.
    verticalGradient(p, QRectF(0, 180, 240, 132), QColor(0x6A, 0x40, 0x20), QColor(0x3A, 0x20, 0x10));
    p.setBrush(QColor(0xD8, 0xC0, 0x80));
    p.drawRect(QRectF(14, 200, 212, 90));
    p.setPen(QPen(QColor(0xA8, 0x90, 0x50), 1));
    for (int y = 204; y < 290; y += 6)
        p.drawLine(QPointF(14, y), QPointF(226, y));
    // The teapot.
    const QColor clay(0xA0, 0x4A, 0x2A);
    p.setPen(QPen(clay.darker(140), 1.5));
    p.setBrush(clay);
    QPainterPath spout;
    spout.moveTo(70, 220);
    spout.cubicTo(40, 210, 36, 190, 28, 176);
    spout.lineTo(36, 172);
    spout.cubicTo(48, 190, 60, 200, 76, 204);
    spout.closeSubpath();
    p.drawPath(spout);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(clay, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(130, 176, 40, 50), -70 * 16, 150 * 16);
    QRadialGradient body(QPointF(90, 200), 60);
    body.setColorAt(0, clay.lighter(140));
    body.setColorAt(1, clay.darker(130));
    p.setPen(QPen(clay.darker(150), 1.5));
    p.setBrush(body);
    p.drawEllipse(QRectF(60, 166, 90, 76));
    p.drawEllipse(QRectF(84, 156, 42, 16));
    p.drawEllipse(QRectF(98, 146, 14, 12));
    // Two cups, steam rising.
    for (const qreal x : {160.0, 190.0}) {
        QPainterPath cup;
        cup.moveTo(x - 14, 246);
        cup.lineTo(x + 14, 246);
        cup.quadTo(x + 12, 270, x, 272);
        cup.quadTo(x - 12, 270, x - 14, 246);
        p.setPen(QPen(QColor(0x8A, 0x9A, 0xA8), 1));
        p.setBrush(QColor(0xF4, 0xF8, 0xFF));
        p.drawPath(cup);
        p.setBrush(QColor(0xB0, 0x8A, 0x30));
        p.drawEllipse(QRectF(x - 13, 243, 26, 6));
        p.setPen(QPen(QColor(0x2A, 0x5A, 0xB0), 1.2));
        p.drawLine(QPointF(x - 10, 256), QPointF(x + 10, 256));
        p.setPen(QPen(QColor(255, 255, 255, 170), 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath steam;
        steam.moveTo(x, 238);
        steam.cubicTo(x - 8, 226, x + 8, 216, x, 200);
        p.drawPath(steam);
    }
    // A few tea leaves on the mat.
    for (int i = 0; i < 7; ++i) {
        const int angle = rng.bounded(360);
        const int y = 262 + rng.bounded(24);
        const int x = 30 + rng.bounded(100);
        leaf(p, QPointF(x, y), 10, angle, QColor(0x5A, 0x7A, 0x2A));
    }
    p.end();
    grain(img, 19);
    return img;
}

QImage booksByCandle()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(403);
    verticalGradient(p, QRectF(0, 0, 240, 312), QColor(0x2A, 0x1E, 0x2A), QColor(0x5A, 0x3A, 0x2A));
    QRadialGradient glow(QPointF(170, 110), 130);
    glow.setColorAt(0, QColor(255, 210, 120, 150));
    glow.setColorAt(1, QColor(255, 210, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(170, 110), 130, 130);
    // The desk.
    verticalGradient(p, QRectF(0, 226, 240, 86), QColor(0x8A, 0x5A, 0x30), QColor(0x4A, 0x2A, 0x14));
    p.setPen(QPen(QColor(0x5A, 0x3A, 0x1A), 1));
    for (int k = 0; k < 5; ++k)
        p.drawLine(QPointF(0, 240 + k * 15), QPointF(240, 236 + k * 16));
    // A pile of books, each spine with its bands.
    const QColor spines[] = {QColor(0x8A, 0x20, 0x20),
                             QColor(0x2A, 0x4A, 0x8A),
                             QColor(0x2A, 0x6A, 0x3A),
                             QColor(0x9A, 0x7A, 0x2A),
                             QColor(0x5A, 0x2A, 0x6A)};
    for (int i = 0; i < 5; ++i) {
        const QRectF book(14 + i * 4 - (i % 2) * 8, 208 - i * 24, 120 - i * 6, 22);
        p.setPen(QPen(spines[i].darker(150), 1));
        p.setBrush(spines[i]);
        p.drawRoundedRect(book, 3, 3);
        p.setBrush(QColor(0xF0, 0xE8, 0xD0));
        p.drawRect(QRectF(book.right() - 6, book.top() + 3, 4, book.height() - 6));
        p.setPen(QPen(QColor(0xE8, 0xC0, 0x50), 1.4));
        p.drawLine(QPointF(book.left() + 16, book.top() + 3), QPointF(book.left() + 16, book.bottom() - 3));
        p.drawLine(QPointF(book.left() + 24, book.top() + 3), QPointF(book.left() + 24, book.bottom() - 3));
    }
    // An open book in front.
    p.setPen(QPen(QColor(0x8A, 0x7A, 0x60), 1));
    p.setBrush(QColor(0xF8, 0xF0, 0xDC));
    p.drawPolygon(QPolygonF({QPointF(30, 262), QPointF(110, 254), QPointF(110, 296), QPointF(24, 300)}));
    p.drawPolygon(QPolygonF({QPointF(190, 262), QPointF(110, 254), QPointF(110, 296), QPointF(196, 300)}));
    p.setPen(QPen(QColor(0x9A, 0x8A, 0x70), 0.8));
    for (int k = 0; k < 5; ++k) {
        p.drawLine(QPointF(36, 266 + k * 6), QPointF(104, 262 + k * 6));
        p.drawLine(QPointF(116, 262 + k * 6), QPointF(184, 266 + k * 6));
    }
    // The candle in its holder, with the flame.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0xA0, 0x40));
    p.drawEllipse(QRectF(146, 216, 50, 12));
    p.setBrush(QColor(0xF8, 0xF0, 0xE0));
    p.drawRect(QRectF(160, 130, 22, 90));
    p.setBrush(QColor(0xF0, 0xE0, 0xC8));
    p.drawEllipse(QRectF(160, 125, 22, 10));
    p.setPen(QPen(QColor(0x30, 0x20, 0x20), 1.4));
    p.drawLine(QPointF(171, 128), QPointF(171, 120));
    p.setPen(Qt::NoPen);
    QPainterPath flame;
    flame.moveTo(171, 92);
    flame.cubicTo(178, 104, 180, 114, 171, 122);
    flame.cubicTo(162, 114, 164, 104, 171, 92);
    p.setBrush(QColor(0xFF, 0xC0, 0x30));
    p.drawPath(flame);
    p.setBrush(QColor(0xFF, 0xF4, 0xC0));
    p.drawEllipse(QRectF(168, 108, 6, 10));
    // Spectacles and a quill.
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.6));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(QRectF(196, 264, 18, 14));
    p.drawEllipse(QRectF(218, 262, 18, 14));
    p.drawLine(QPointF(214, 270), QPointF(218, 269));
    p.setPen(QPen(QColor(0xF0, 0xF0, 0xF0), 1));
    p.setBrush(QColor(0xE8, 0xE8, 0xF0));
    QPainterPath quill;
    quill.moveTo(20, 60);
    quill.cubicTo(40, 80, 60, 120, 70, 176);
    quill.cubicTo(50, 130, 26, 100, 20, 60);
    p.drawPath(quill);
    for (int i = 0; i < 20; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 160, 40 + int(rng.bounded(60))));
        const int y = rng.bounded(200);
        const int x = rng.bounded(240);
        p.drawEllipse(QPointF(x, y), 1.2, 1.2);
    }
    p.end();
    grain(img, 20);
    return img;
}

QImage vaseByWindow()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(404);
    verticalGradient(p, QRectF(0, 0, 240, 312), QColor(0xF0, 0xE8, 0xF0), QColor(0xD8, 0xC8, 0xD8));
    wallpaper(p, QRectF(0, 0, 240, 240), QColor(0xB8, 0x90, 0xC0), 23);
    // A window with a view of the hills behind, light falling in.
    p.setPen(Qt::NoPen);
    verticalGradient(p, QRectF(140, 20, 80, 150), QColor(0x90, 0xC8, 0xF0), QColor(0xD8, 0xF0, 0xE0));
    p.setBrush(QColor(0x7A, 0xB0, 0x6A));
    p.drawEllipse(QRectF(120, 130, 80, 60));
    p.drawEllipse(QRectF(170, 120, 80, 70));
    cloud(p, QPointF(176, 50), 40, QColor(255, 255, 255, 230));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xF8, 0xF8, 0xF8), 6));
    p.drawRect(QRectF(140, 20, 80, 150));
    p.drawLine(QPointF(180, 20), QPointF(180, 170));
    p.drawLine(QPointF(140, 95), QPointF(220, 95));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xF0, 60));
    p.drawPolygon(QPolygonF({QPointF(140, 170), QPointF(220, 170), QPointF(170, 312), QPointF(20, 312)}));
    // Table top.
    verticalGradient(p, QRectF(0, 240, 240, 72), QColor(0xB0, 0x7A, 0x50), QColor(0x7A, 0x4A, 0x28));
    // The bouquet: stems, leaves and mixed blossoms.
    const QPointF neck(76, 170);
    const QColor heads[] = {QColor(0xE8, 0x30, 0x50),
                            QColor(0xF8, 0xC0, 0x30),
                            QColor(0xF0, 0xF0, 0xF8),
                            QColor(0xA0, 0x60, 0xD0),
                            QColor(0xF0, 0x80, 0xA0)};
    for (int i = 0; i < 11; ++i) {
        const qreal a = qDegreesToRadians(-150 + i * 12.0);
        const int down = 80 + rng.bounded(30);
        const int across = 70 + rng.bounded(30);
        const QPointF head = neck + QPointF(qCos(a) * across, qSin(a) * down);
        p.setPen(QPen(QColor(0x3A, 0x7A, 0x2A), 2));
        p.drawLine(neck, head);
        leaf(p, (neck + head) / 2, 16, qRadiansToDegrees(a) + 40, QColor(0x4A, 0x9A, 0x3A));
        const int turn = rng.bounded(60);
        const int petals = 5 + rng.bounded(4) * 2;
        const int size = 12 + rng.bounded(6);
        flowerHead(p, head, size, petals, heads[i % 5], QColor(0xF8, 0xE0, 0x50), turn);
    }
    // The vase.
    QPainterPath vase;
    vase.moveTo(62, 168);
    vase.lineTo(90, 168);
    vase.cubicTo(90, 190, 124, 210, 118, 250);
    vase.cubicTo(114, 274, 98, 280, 76, 280);
    vase.cubicTo(54, 280, 38, 274, 34, 250);
    vase.cubicTo(28, 210, 62, 190, 62, 168);
    QLinearGradient glaze(QPointF(30, 0), QPointF(122, 0));
    glaze.setColorAt(0, QColor(0x1A, 0x6A, 0x7A));
    glaze.setColorAt(0.35, QColor(0x6A, 0xC8, 0xC8));
    glaze.setColorAt(1, QColor(0x0A, 0x3A, 0x4A));
    p.setPen(QPen(QColor(0x0A, 0x3A, 0x4A), 1.5));
    p.setBrush(glaze);
    p.drawPath(vase);
    p.setPen(QPen(QColor(0xF0, 0xD0, 0x60), 2));
    p.drawLine(QPointF(42, 228), QPointF(110, 228));
    p.drawLine(QPointF(38, 258), QPointF(114, 258));
    // A fallen petal and a small book.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0x30, 0x50));
    p.drawEllipse(QRectF(140, 280, 10, 6));
    p.setBrush(QColor(0x3A, 0x5A, 0x9A));
    p.drawRect(QRectF(160, 262, 60, 12));
    p.setBrush(QColor(0xF8, 0xF0, 0xE0));
    p.drawRect(QRectF(162, 264, 56, 3));
    p.end();
    grain(img, 21);
    return img;
}

} // namespace

QList<PuzzleScene> stillLifeScenes()
{
    return {{QStringLiteral("still_books_candle"), booksByCandle()},
            {QStringLiteral("still_fruit_bowl"), fruitBowl()},
            {QStringLiteral("still_tea_set"), teaSet()},
            {QStringLiteral("still_vase_window"), vaseByWindow()}};
}

} // namespace qm::art
