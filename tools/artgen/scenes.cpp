#include "tools/artgen/scenes.h"

#include "tools/artgen/art_palette.h"
#include "tools/artgen/paint_kit.h"

#include <QRandomGenerator>
#include <QtMath>

namespace qm::art {

// A plum branch in light ink: a crooked twig with a few blossoms.
void plumBranch(QPainter& p, const QPointF& root, qreal scale, int alpha)
{
    p.save();
    p.translate(root);
    p.scale(scale, scale);
    p.setPen(QPen(QColor(0x6B, 0x4E, 0x3A, alpha), 3.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath twig;
    twig.moveTo(0, 0);
    twig.cubicTo(-30, -20, -50, -25, -90, -60);
    twig.moveTo(-45, -28);
    twig.cubicTo(-50, -50, -60, -70, -62, -95);
    twig.moveTo(-70, -45);
    twig.cubicTo(-90, -42, -110, -45, -130, -40);
    p.setBrush(Qt::NoBrush);
    p.drawPath(twig);
    const QColor petal(0xF2, 0x8D, 0xAE, alpha);
    const QColor heart(0xF7, 0xD3, 0x5A, alpha);
    for (const QPointF c : {QPointF(-90, -60),
                            QPointF(-62, -95),
                            QPointF(-130, -40),
                            QPointF(-30, -17),
                            QPointF(-56, -60),
                            QPointF(-105, -44)})
        blossom(p, c, 9, petal, heart);
    p.restore();
}

QImage lakeAtSunrise(int width, int height)
{
    QImage img = canvas(width, height, Qt::white);
    QPainter p(&img);
    smooth(p);
    p.scale(width / 300.0, height / 175.0);
    verticalGradient(p, QRectF(0, 0, 300, 110), QColor(0xFF, 0xD9, 0xA8), QColor(0xBF, 0xDD, 0xF7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF1, 0xC8));
    p.drawEllipse(QPointF(210, 70), 22, 22);
    const QColor far(0x8F, 0xAF, 0xD6), near(0x4F, 0x7F, 0xB8);
    QPainterPath hills;
    hills.moveTo(0, 110);
    hills.cubicTo(40, 50, 80, 60, 120, 95);
    hills.cubicTo(150, 70, 190, 45, 240, 90);
    hills.cubicTo(260, 80, 285, 70, 300, 85);
    hills.lineTo(300, 110);
    hills.closeSubpath();
    p.setBrush(far);
    p.drawPath(hills);
    QPainterPath front;
    front.moveTo(0, 110);
    front.cubicTo(60, 80, 100, 100, 150, 110);
    front.closeSubpath();
    p.setBrush(near);
    p.drawPath(front);
    verticalGradient(p, QRectF(0, 110, 300, 65), QColor(0x9C, 0xC6, 0xEC), QColor(0x4F, 0x87, 0xC4));
    p.setPen(QPen(QColor(255, 244, 210, 170), 2.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(195 - i * 4, 118 + i * 8), QPointF(225 + i * 4, 118 + i * 8));
    // A small boat.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x2E, 0x2A));
    QPainterPath boat;
    boat.moveTo(70, 140);
    boat.lineTo(110, 140);
    boat.lineTo(102, 147);
    boat.lineTo(78, 147);
    boat.closeSubpath();
    p.drawPath(boat);
    p.fillRect(QRectF(89, 122, 1.5, 18), QColor(0x3A, 0x2E, 0x2A));
    return img;
}

QImage moonAndPlum(int width, int height)
{
    QImage img = canvas(width, height, Qt::white);
    QPainter p(&img);
    smooth(p);
    p.scale(width / 300.0, height / 175.0);
    verticalGradient(p, QRectF(0, 0, 300, 175), QColor(0x14, 0x23, 0x4D), QColor(0x3B, 0x4F, 0x8C));
    QRandomGenerator stars(7); // fixed seed: the same sky at every build
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        p.setBrush(QColor(255, 255, 230, 80 + int(stars.bounded(150))));
        const int y = stars.bounded(120);
        const int x = stars.bounded(300);
        p.drawEllipse(QPointF(x, y), 0.8, 0.8);
    }
    QRadialGradient halo(QPointF(90, 60), 45);
    halo.setColorAt(0.0, QColor(255, 250, 220, 120));
    halo.setColorAt(1.0, QColor(255, 250, 220, 0));
    p.setBrush(halo);
    p.drawEllipse(QPointF(90, 60), 45, 45);
    p.setBrush(QColor(0xFF, 0xF6, 0xD5));
    p.drawEllipse(QPointF(90, 60), 24, 24);
    plumBranch(p, QPointF(300, 175), 1.2, 235);
    centredText(p, QRectF(10, 130, 150, 30), QStringLiteral("月下梅影"), kaiFont(20), QColor(0xFF, 0xF1, 0xD0));
    return img;
}

QImage bambooGrove(int width, int height)
{
    QImage img = canvas(width, height, Qt::white);
    QPainter p(&img);
    smooth(p);
    p.scale(width / 300.0, height / 175.0);
    verticalGradient(p, QRectF(0, 0, 300, 175), QColor(0xF4, 0xFA, 0xEC), QColor(0xD2, 0xEA, 0xC4));
    QRandomGenerator rng(11); // fixed seed: the same grove at every build
    for (int layer = 0; layer < 2; ++layer) {
        const int alpha = layer == 0 ? 90 : 230;
        const QColor stem = layer == 0 ? QColor(0x8C, 0xBF, 0x86, alpha) : QColor(0x3E, 0x8A, 0x4C, alpha);
        for (int i = 0; i < 7; ++i) {
            const qreal x = 20 + i * 42 + rng.bounded(20) + layer * 18;
            const qreal w = layer == 0 ? 5 : 8;
            p.setPen(Qt::NoPen);
            p.setBrush(stem);
            p.drawRect(QRectF(x, 0, w, 175));
            p.setBrush(stem.darker(125));
            for (qreal y = 20 + rng.bounded(20); y < 175; y += 34)
                p.drawRect(QRectF(x - 1, y, w + 2, 2));
            p.setBrush(stem.lighter(110));
            for (int k = 0; k < 3; ++k) {
                const qreal ly = 15 + rng.bounded(140);
                p.save();
                p.translate(x + w, ly);
                p.rotate(-20 - rng.bounded(30));
                QPainterPath leaf;
                leaf.moveTo(0, 0);
                leaf.cubicTo(8, -5, 22, -4, 30, 0);
                leaf.cubicTo(22, 4, 8, 5, 0, 0);
                p.drawPath(leaf);
                p.restore();
            }
        }
    }
    centredText(p,
                QRectF(200, 120, 90, 40),
                QStringLiteral("竹韵"),
                kaiFont(26, true),
                QColor(0x2E, 0x5E, 0x36),
                QColor(255, 255, 255, 180));
    return img;
}

QImage lotusPond(int width, int height)
{
    QImage img = canvas(width, height, Qt::white);
    QPainter p(&img);
    smooth(p);
    p.scale(width / 300.0, height / 175.0);
    verticalGradient(p, QRectF(0, 0, 300, 175), QColor(0xE6, 0xF4, 0xF8), QColor(0x9F, 0xCF, 0xD8));
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.0));
    for (int y = 70; y < 175; y += 12)
        p.drawLine(QPointF(10 + (y % 30), y), QPointF(120 + (y % 50), y));
    QRandomGenerator rng(5);
    const QColor pad(0x4F, 0x9A, 0x5A);
    for (int i = 0; i < 7; ++i) {
        const int y = 120 + rng.bounded(40);
        const QPointF c(30 + i * 42 + rng.bounded(12), y);
        const qreal r = 16 + rng.bounded(10);
        p.setPen(QPen(pad.darker(120), 1));
        p.setBrush(pad);
        p.drawPie(QRectF(c.x() - r, c.y() - r * 0.45, 2 * r, r * 0.9), 20 * 16, 330 * 16);
    }
    // Two lotus flowers on stems.
    for (const QPointF c : {QPointF(95, 78), QPointF(205, 96)}) {
        p.setPen(QPen(pad.darker(110), 2));
        p.drawLine(c + QPointF(0, 12), c + QPointF(4, 60));
        p.setPen(Qt::NoPen);
        for (int k = -2; k <= 2; ++k) {
            p.save();
            p.translate(c + QPointF(0, 10));
            p.rotate(k * 24);
            QLinearGradient g(QPointF(0, -28), QPointF(0, 0));
            g.setColorAt(0, QColor(0xF3, 0x7E, 0xA6));
            g.setColorAt(1, QColor(0xFD, 0xE4, 0xEC));
            p.setBrush(g);
            QPainterPath petal;
            petal.moveTo(0, 0);
            petal.cubicTo(-9, -10, -6, -22, 0, -28);
            petal.cubicTo(6, -22, 9, -10, 0, 0);
            p.drawPath(petal);
            p.restore();
        }
    }
    centredText(p,
                QRectF(200, 14, 90, 36),
                QStringLiteral("荷风"),
                kaiFont(26, true),
                QColor(0x2E, 0x5E, 0x70),
                QColor(255, 255, 255, 180));
    return img;
}

} // namespace qm::art
