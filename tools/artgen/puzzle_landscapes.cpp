// Puzzle pictures, landscapes: a mountain lake, rice terraces at sunset, a snowy village by
// night, a lighthouse on its cliff, an autumn road and a pagoda among cherry trees.
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/puzzle_scenes.h"
#include "tools/artgen/scene_kit.h"

#include <QPainterPath>
#include <QtMath>

namespace qm::art {

using namespace scene;

namespace {

QImage mountainLake()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(101);
    verticalGradient(p, QRectF(0, 0, 240, 150), QColor(0x5C, 0x9C, 0xE0), QColor(0xD8, 0xEC, 0xF8));
    cloud(p, QPointF(60, 40), 80, QColor(255, 255, 255, 230));
    cloud(p, QPointF(185, 62), 70, QColor(255, 255, 255, 210));
    bird(p, QPointF(130, 30), 12, QColor(0x30, 0x3A, 0x50));
    bird(p, QPointF(146, 38), 9, QColor(0x30, 0x3A, 0x50));
    // Snowy peaks: rock, then the snow caps as a lighter ridge clipped to the top part.
    ridge(p, 160, 90, rng, QColor(0x7A, 0x86, 0xA0), 3);
    p.save();
    p.setClipRect(QRectF(0, 0, 240, 104));
    QRandomGenerator snow(101);
    ridge(p, 160, 90, snow, QColor(0xF4, 0xF8, 0xFF), 3);
    p.restore();
    ridge(p, 172, 40, rng, QColor(0x4E, 0x6E, 0x58), 5);
    for (int i = 0; i < 16; ++i) {
        const int height = 26 + rng.bounded(16);
        const int y = 178 + rng.bounded(6);
        const int x = i * 16 + rng.bounded(8);
        pine(p, QPointF(x, y), height, QColor(0x2E, 0x5E, 0x3A));
    }
    // The lake with the peaks' reflection and ripples.
    verticalGradient(p, QRectF(0, 180, 240, 132), QColor(0x4A, 0x86, 0xB8), QColor(0x1E, 0x4E, 0x7E));
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    for (int i = 0; i < 80; ++i) {
        const qreal y = 186 + rng.bounded(120);
        const qreal x = rng.bounded(240);
        p.drawLine(QPointF(x, y), QPointF(x + 8 + rng.bounded(20), y));
    }
    // A sailing boat.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0x3A, 0x20));
    p.drawPolygon(QPolygonF({QPointF(120, 240), QPointF(170, 240), QPointF(162, 250), QPointF(128, 250)}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(146, 198), QPointF(146, 238), QPointF(168, 236)}));
    p.setBrush(QColor(0xF0, 0xC0, 0x40));
    p.drawPolygon(QPolygonF({QPointF(143, 204), QPointF(143, 238), QPointF(126, 236)}));
    // Shore rocks and reeds at the front.
    p.setBrush(QColor(0x6E, 0x62, 0x58));
    p.drawEllipse(QRectF(-20, 286, 90, 40));
    p.drawEllipse(QRectF(180, 280, 80, 44));
    grass(p, QRectF(0, 262, 60, 30), 30, rng, QColor(0x5A, 0x8A, 0x3A));
    grass(p, QRectF(180, 250, 60, 44), 50, rng, QColor(0x5A, 0x8A, 0x3A));
    p.end();
    grain(img, 1);
    return img;
}

QImage terracesAtSunset()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(102);
    verticalGradient(p, QRectF(0, 0, 240, 130), QColor(0x6A, 0x3A, 0x8A), QColor(0xFF, 0xB0, 0x60));
    QRadialGradient sun(QPointF(170, 96), 50);
    sun.setColorAt(0, QColor(0xFF, 0xF0, 0xB0));
    sun.setColorAt(0.35, QColor(0xFF, 0xD0, 0x70));
    sun.setColorAt(1, QColor(0xFF, 0xB0, 0x60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(170, 96), 50, 50);
    cloud(p, QPointF(60, 50), 70, QColor(0xF8, 0x9A, 0x8A, 200));
    cloud(p, QPointF(200, 30), 50, QColor(0xE8, 0x8A, 0xA0, 180));
    ridge(p, 130, 40, rng, QColor(0x7A, 0x50, 0x7A), 4);
    // Terraces: bands that curve round the hill, alternately water and green.
    for (int k = 0; k < 12; ++k) {
        const qreal y = 120 + k * 16;
        QPainterPath band;
        band.moveTo(0, y + 12);
        band.cubicTo(60, y - 12 + (k % 3) * 4, 150, y + 18, 240, y - 2);
        band.lineTo(240, 312);
        band.lineTo(0, 312);
        band.closeSubpath();
        const bool water = k % 3 == 1;
        const QColor fill = water ? QColor(0xF4, 0xB8, 0x7A) : QColor::fromHsv(80 + k * 4, 170, 150 + k * 6);
        p.setPen(QPen(QColor(0x4A, 0x5A, 0x20), 1.4));
        p.setBrush(fill);
        p.drawPath(band);
        if (!water) {
            p.setPen(QPen(fill.lighter(125), 1));
            for (int i = 0; i < 14; ++i) {
                const qreal x = rng.bounded(240);
                p.drawLine(QPointF(x, y + 10), QPointF(x + 2, y + 5));
            }
        }
    }
    // A farmhouse with a lit window and a farmer's hat by the path.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0x5A, 0x3A));
    p.drawRect(QRectF(30, 150, 34, 22));
    p.setBrush(QColor(0x4A, 0x2A, 0x1A));
    p.drawPolygon(QPolygonF({QPointF(24, 152), QPointF(47, 136), QPointF(70, 152)}));
    p.setBrush(QColor(0xFF, 0xE0, 0x70));
    p.drawRect(QRectF(38, 157, 8, 7));
    p.setBrush(QColor(0xE8, 0xC8, 0x70));
    p.drawPolygon(QPolygonF({QPointF(150, 268), QPointF(164, 258), QPointF(178, 268)}));
    bird(p, QPointF(100, 70), 12, QColor(0x40, 0x20, 0x40));
    bird(p, QPointF(118, 78), 10, QColor(0x40, 0x20, 0x40));
    p.end();
    grain(img, 2);
    return img;
}

QImage snowyVillage()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(103);
    verticalGradient(p, QRectF(0, 0, 240, 200), QColor(0x0E, 0x1A, 0x40), QColor(0x3A, 0x4E, 0x8A));
    p.setPen(Qt::NoPen);
    stars(p, QRectF(0, 0, 240, 150), 70, rng);
    p.setBrush(QColor(0xFF, 0xF6, 0xD0));
    p.drawEllipse(QPointF(180, 50), 20, 20);
    p.setBrush(QColor(0x0E, 0x1A, 0x40));
    p.drawEllipse(QPointF(190, 44), 17, 17);
    ridge(p, 180, 50, rng, QColor(0xC8, 0xD4, 0xEC), 4);
    QPainterPath hill;
    hill.moveTo(0, 210);
    hill.cubicTo(80, 180, 160, 230, 240, 200);
    hill.lineTo(240, 312);
    hill.lineTo(0, 312);
    hill.closeSubpath();
    p.setBrush(QColor(0xE8, 0xF0, 0xFF));
    p.drawPath(hill);
    // Houses with snowy roofs and warm windows.
    const QColor walls[] = {QColor(0xA0, 0x4A, 0x3A), QColor(0x6A, 0x5A, 0x8A), QColor(0x8A, 0x6A, 0x3A)};
    const QPointF at[] = {QPointF(30, 236), QPointF(110, 250), QPointF(180, 228)};
    for (int i = 0; i < 3; ++i) {
        const QPointF o = at[i];
        p.setBrush(walls[i]);
        p.drawRect(QRectF(o.x(), o.y() - 34, 46, 34));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF(
            {QPointF(o.x() - 6, o.y() - 32), QPointF(o.x() + 23, o.y() - 56), QPointF(o.x() + 52, o.y() - 32)}));
        p.setBrush(QColor(0xFF, 0xD0, 0x60));
        p.drawRect(QRectF(o.x() + 7, o.y() - 26, 10, 10));
        p.drawRect(QRectF(o.x() + 28, o.y() - 26, 10, 10));
        p.setBrush(QColor(0x3A, 0x2A, 0x20));
        p.drawRect(QRectF(o.x() + 18, o.y() - 14, 10, 14));
        p.setBrush(QColor(255, 220, 120, 50));
        p.drawEllipse(QPointF(o.x() + 22, o.y() + 6), 30, 8);
    }
    for (int i = 0; i < 6; ++i) {
        const int y = 300 - rng.bounded(10);
        const QPointF foot(10 + i * 44 + rng.bounded(10), y);
        pine(p, foot, 40 + rng.bounded(20), QColor(0x1E, 0x4A, 0x3A));
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(QPointF(foot.x(), foot.y() - 36), 6, 3);
    }
    // Falling snow.
    for (int i = 0; i < 90; ++i) {
        p.setBrush(QColor(255, 255, 255, 150 + int(rng.bounded(100))));
        const qreal r = 0.8 + rng.bounded(1.6);
        const int y = rng.bounded(312);
        const int x = rng.bounded(240);
        p.drawEllipse(QPointF(x, y), r, r);
    }
    p.end();
    grain(img, 3);
    return img;
}

QImage lighthouse()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(104);
    verticalGradient(p, QRectF(0, 0, 240, 170), QColor(0x7C, 0xC0, 0xF0), QColor(0xE8, 0xF6, 0xFF));
    cloud(p, QPointF(70, 36), 90, QColor(255, 255, 255, 235));
    cloud(p, QPointF(196, 80), 60, QColor(255, 255, 255, 220));
    // The sea with rolling waves.
    verticalGradient(p, QRectF(0, 170, 240, 142), QColor(0x2A, 0x8A, 0xC0), QColor(0x10, 0x40, 0x80));
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < 9; ++row)
        for (int i = 0; i < 6; ++i) {
            const qreal x = i * 44 + (row % 2) * 22 + rng.bounded(8);
            const qreal y = 180 + row * 15;
            p.drawArc(QRectF(x, y, 18, 8), 20 * 16, 140 * 16);
        }
    // The cliff on the left with the lighthouse.
    QPainterPath cliff;
    cliff.moveTo(0, 120);
    cliff.lineTo(70, 122);
    cliff.cubicTo(100, 150, 96, 200, 120, 312);
    cliff.lineTo(0, 312);
    cliff.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7A, 0x6A, 0x5A));
    p.drawPath(cliff);
    p.save();
    p.setClipPath(cliff);
    for (int i = 0; i < 90; ++i) {
        p.setBrush(QColor(0x7A, 0x6A, 0x5A).lighter(65 + int(rng.bounded(80))));
        const int ry = 5 + rng.bounded(8);
        const int rx = 8 + rng.bounded(14);
        const int y = 130 + rng.bounded(182);
        const int x = rng.bounded(120);
        p.drawEllipse(QPointF(x, y), rx, ry);
    }
    p.restore();
    grass(p, QRectF(0, 100, 72, 18), 40, rng, QColor(0x4A, 0x8A, 0x3A));
    p.setBrush(QColor(0x5A, 0x9A, 0x4A));
    p.drawRect(QRectF(0, 116, 72, 9));
    p.setPen(QPen(QColor(0x5A, 0x4A, 0x3A), 1));
    for (int i = 0; i < 10; ++i) {
        const int right = 40 + rng.bounded(60);
        const int left = 20 + rng.bounded(70);
        p.drawLine(QPointF(left, 140 + i * 17), QPointF(right, 146 + i * 17));
    }
    p.setPen(Qt::NoPen);
    for (int band = 0; band < 5; ++band) {
        p.setBrush(band % 2 ? Qt::white : QColor(0xD8, 0x2A, 0x2A));
        const qreal y = 42 + band * 15;
        const qreal inset = band * 1.2;
        p.drawRect(QRectF(24 + inset, y, 24 - 2 * inset, 15));
    }
    p.setBrush(QColor(0x30, 0x30, 0x38));
    p.drawRect(QRectF(20, 38, 32, 4));
    p.setBrush(QColor(0xFF, 0xE6, 0x70));
    p.drawRect(QRectF(26, 26, 20, 12));
    p.setBrush(QColor(0xD8, 0x2A, 0x2A));
    p.drawPolygon(QPolygonF({QPointF(22, 26), QPointF(36, 14), QPointF(50, 26)}));
    p.setBrush(QColor(255, 240, 150, 90));
    p.drawPolygon(QPolygonF({QPointF(46, 28), QPointF(150, 10), QPointF(150, 50)}));
    for (int i = 0; i < 4; ++i)
        bird(p, QPointF(120 + i * 22, 110 + (i % 2) * 12), 14, QColor(0x30, 0x30, 0x40));
    // A small boat far out.
    p.setBrush(QColor(0x40, 0x30, 0x28));
    p.drawPolygon(QPolygonF({QPointF(170, 230), QPointF(206, 230), QPointF(200, 238), QPointF(176, 238)}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(188, 202), QPointF(188, 228), QPointF(204, 226)}));
    p.end();
    grain(img, 4);
    return img;
}

QImage autumnRoad()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(105);
    verticalGradient(p, QRectF(0, 0, 240, 140), QColor(0x9A, 0xC8, 0xE8), QColor(0xF8, 0xE8, 0xC8));
    cloud(p, QPointF(120, 30), 70, QColor(255, 255, 255, 220));
    cloud(p, QPointF(30, 22), 56, QColor(255, 255, 255, 210));
    cloud(p, QPointF(210, 48), 56, QColor(255, 255, 255, 210));
    bird(p, QPointF(176, 20), 12, QColor(0x40, 0x30, 0x30));
    bird(p, QPointF(196, 14), 9, QColor(0x40, 0x30, 0x30));
    ridge(p, 140, 30, rng, QColor(0xA8, 0x90, 0x78), 3);
    verticalGradient(p, QRectF(0, 130, 240, 182), QColor(0xC8, 0xA8, 0x50), QColor(0x8A, 0x6A, 0x2A));
    // The road narrows towards the hills.
    QPainterPath road;
    road.moveTo(60, 312);
    road.cubicTo(100, 240, 150, 200, 118, 136);
    road.lineTo(124, 136);
    road.cubicTo(170, 200, 170, 250, 200, 312);
    road.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9A, 0x8A, 0x7A));
    p.drawPath(road);
    p.setPen(QPen(QColor(0xF0, 0xE8, 0xC0), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    QPainterPath middle;
    middle.moveTo(130, 312);
    middle.cubicTo(136, 240, 156, 200, 121, 138);
    p.drawPath(middle);
    // Rows of trees on both sides, larger in front.
    const QColor crowns[] = {
        QColor(0xE0, 0x60, 0x20), QColor(0xF0, 0xB0, 0x20), QColor(0xC0, 0x30, 0x20), QColor(0xE8, 0x8A, 0x20)};
    for (int i = 0; i < 6; ++i) {
        const qreal t = i / 5.0;
        const qreal h = 40 + t * 110;
        const qreal y = 150 + t * 150;
        leafyTree(p, QPointF(90 - t * 86, y), h, crowns[i % 4], rng);
        leafyTree(p, QPointF(150 + t * 80, y - 4), h * 0.95, crowns[(i + 2) % 4], rng);
    }
    // Fallen leaves.
    for (int i = 0; i < 60; ++i) {
        const QColor& colour = crowns[rng.bounded(4)];
        const int angle = rng.bounded(360);
        const int size = 4 + rng.bounded(4);
        const int y = 200 + rng.bounded(112);
        const int x = rng.bounded(240);
        leaf(p, QPointF(x, y), size, angle, colour);
    }
    p.end();
    grain(img, 5);
    return img;
}

QImage pagodaInSpring()
{
    QImage img = portrait();
    QPainter p(&img);
    smooth(p);
    QRandomGenerator rng(106);
    verticalGradient(p, QRectF(0, 0, 240, 200), QColor(0xF6, 0xE6, 0xEE), QColor(0xE0, 0xEE, 0xF0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0x50, 0x40));
    p.drawEllipse(QPointF(60, 54), 20, 20);
    cloud(p, QPointF(206, 30), 60, QColor(255, 255, 255, 230));
    cloud(p, QPointF(40, 110), 60, QColor(255, 255, 255, 200));
    bird(p, QPointF(204, 72), 14, QColor(0x40, 0x40, 0x50));
    bird(p, QPointF(222, 82), 10, QColor(0x40, 0x40, 0x50));
    ridge(p, 140, 60, rng, QColor(0xB8, 0xC4, 0xD4), 3);
    ridge(p, 170, 40, rng, QColor(0x8E, 0xA8, 0x9A), 4);
    // The pagoda: five storeys with upturned eaves.
    const qreal cx = 160;
    for (int s = 0; s < 5; ++s) {
        const qreal w = 44 - s * 6;
        const qreal y = 170 - s * 22;
        p.setBrush(QColor(0xC8, 0x3A, 0x2A));
        p.drawRect(QRectF(cx - w / 2 + 4, y - 14, w - 8, 14));
        p.setBrush(QColor(0xFF, 0xE0, 0x90));
        p.drawRect(QRectF(cx - 3, y - 11, 6, 8));
        p.setBrush(QColor(0x2E, 0x3A, 0x3A));
        QPainterPath eave;
        eave.moveTo(cx - w / 2 - 8, y - 20);
        eave.quadTo(cx - w / 2, y - 14, cx, y - 22);
        eave.quadTo(cx + w / 2, y - 14, cx + w / 2 + 8, y - 20);
        eave.lineTo(cx + w / 2 - 2, y - 12);
        eave.lineTo(cx - w / 2 + 2, y - 12);
        eave.closeSubpath();
        p.drawPath(eave);
    }
    p.setPen(QPen(QColor(0x2E, 0x3A, 0x3A), 2));
    p.drawLine(QPointF(cx, 60), QPointF(cx, 40));
    // The river and its bank.
    p.setPen(Qt::NoPen);
    verticalGradient(p, QRectF(0, 200, 240, 40), QColor(0x8A, 0xC0, 0xD0), QColor(0x6A, 0xA0, 0xC0));
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    for (int i = 0; i < 16; ++i) {
        const qreal x = rng.bounded(240), y = 204 + rng.bounded(32);
        p.drawLine(QPointF(x, y), QPointF(x + 12, y));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7A, 0xA8, 0x5A));
    p.drawRect(QRectF(0, 240, 240, 72));
    // Cherry trees in blossom at the front, petals drifting.
    for (const QPointF foot : {QPointF(36, 312), QPointF(110, 300), QPointF(214, 306)}) {
        p.setPen(QPen(QColor(0x4A, 0x30, 0x28), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(foot, foot + QPointF(4, -50));
        p.setPen(QPen(QColor(0x4A, 0x30, 0x28), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(foot + QPointF(4, -40), foot + QPointF(-20, -64));
        p.drawLine(foot + QPointF(4, -44), foot + QPointF(26, -66));
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 40; ++k) {
            const int dy = -96 + rng.bounded(46);
            const int dx = -34 + rng.bounded(70);
            const int saturation = 60 + rng.bounded(60);
            const int size = 5 + rng.bounded(3);
            blossom(p, foot + QPointF(dx, dy), size, QColor::fromHsv(340, saturation, 250), QColor(0xF8, 0xE0, 0x90));
        }
    }
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor(0xF8, 0xB8, 0xC8));
        const int y = 100 + rng.bounded(212);
        const int x = rng.bounded(240);
        p.drawEllipse(QPointF(x, y), 1.6, 1.1);
    }
    p.end();
    grain(img, 6);
    return img;
}

} // namespace

QList<PuzzleScene> landscapeScenes()
{
    return {{QStringLiteral("landscape_autumn_road"), autumnRoad()},
            {QStringLiteral("landscape_lighthouse"), lighthouse()},
            {QStringLiteral("landscape_mountain_lake"), mountainLake()},
            {QStringLiteral("landscape_pagoda_spring"), pagodaInSpring()},
            {QStringLiteral("landscape_snowy_village"), snowyVillage()},
            {QStringLiteral("landscape_terraces_sunset"), terracesAtSunset()}};
}

} // namespace qm::art
