#include "tools/artgen/scene_kit.h"

#include "tools/artgen/paint_kit.h"

#include <QPainterPath>
#include <QtMath>

namespace qm::art::scene {

QImage portrait(const QColor& fill)
{
    return canvas(Width, Height, fill);
}

void cloud(QPainter& p, QPointF c, qreal w, const QColor& colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(108));
    p.drawRoundedRect(QRectF(c.x() - w / 2, c.y() - w * 0.08, w, w * 0.2), w * 0.1, w * 0.1);
    p.setBrush(colour);
    p.drawEllipse(QPointF(c.x() - w * 0.22, c.y() - w * 0.04), w * 0.2, w * 0.14);
    p.drawEllipse(QPointF(c.x() + w * 0.02, c.y() - w * 0.12), w * 0.22, w * 0.18);
    p.drawEllipse(QPointF(c.x() + w * 0.25, c.y() - w * 0.03), w * 0.18, w * 0.12);
    p.drawRoundedRect(QRectF(c.x() - w / 2, c.y() - w * 0.1, w, w * 0.16), w * 0.08, w * 0.08);
    p.restore();
}

void ridge(QPainter& p, qreal base, qreal height, QRandomGenerator& rng, const QColor& colour, int peaks)
{
    QPainterPath path;
    path.moveTo(0, Height);
    path.lineTo(0, base - height * (0.3 + rng.bounded(0.4)));
    const qreal step = qreal(Width) / peaks;
    for (int i = 0; i < peaks; ++i) {
        const qreal x0 = i * step;
        const qreal peak = base - height * (0.55 + rng.bounded(0.45));
        const qreal valley = base - height * (0.15 + rng.bounded(0.35));
        path.lineTo(x0 + step * (0.3 + rng.bounded(0.3)), peak);
        path.lineTo(x0 + step * (0.7 + rng.bounded(0.2)), peak + (valley - peak) * 0.6);
        path.lineTo(x0 + step, valley);
    }
    path.lineTo(Width, Height);
    path.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

void pine(QPainter& p, QPointF foot, qreal h, const QColor& colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5A, 0x3A, 0x22));
    p.drawRect(QRectF(foot.x() - h * 0.04, foot.y() - h * 0.15, h * 0.08, h * 0.15));
    for (int k = 0; k < 3; ++k) {
        const qreal top = foot.y() - h + k * h * 0.22;
        const qreal half = h * (0.18 + k * 0.08);
        const qreal bottom = foot.y() - h * 0.12 - (2 - k) * h * 0.18;
        p.setBrush(k % 2 ? colour : colour.darker(112));
        p.drawPolygon(
            QPolygonF({QPointF(foot.x(), top), QPointF(foot.x() + half, bottom), QPointF(foot.x() - half, bottom)}));
    }
    p.restore();
}

void leafyTree(QPainter& p, QPointF foot, qreal h, const QColor& crown, QRandomGenerator& rng)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6A, 0x44, 0x28));
    p.drawRect(QRectF(foot.x() - h * 0.05, foot.y() - h * 0.45, h * 0.1, h * 0.45));
    const QPointF c(foot.x(), foot.y() - h * 0.65);
    for (int k = 0; k < 7; ++k) {
        const qreal a = k * 2 * M_PI / 7 + rng.bounded(0.5);
        const QColor tint = k % 2 ? crown : crown.lighter(112 + int(rng.bounded(12)));
        p.setBrush(tint);
        p.drawEllipse(c + QPointF(qCos(a) * h * 0.18, qSin(a) * h * 0.14), h * 0.2, h * 0.18);
    }
    p.setBrush(crown.lighter(105));
    p.drawEllipse(c, h * 0.22, h * 0.2);
    p.restore();
}

void bird(QPainter& p, QPointF c, qreal w, const QColor& colour)
{
    p.save();
    p.setPen(QPen(colour, qMax(1.0, w / 10), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(c.x() - w / 2, c.y() - w * 0.1);
    path.quadTo(c.x() - w / 4, c.y() - w * 0.3, c.x(), c.y());
    path.quadTo(c.x() + w / 4, c.y() - w * 0.3, c.x() + w / 2, c.y() - w * 0.1);
    p.drawPath(path);
    p.restore();
}

void grass(QPainter& p, const QRectF& r, int blades, QRandomGenerator& rng, const QColor& colour)
{
    p.save();
    for (int i = 0; i < blades; ++i) {
        const qreal x = r.left() + rng.bounded(r.width());
        const qreal h = r.height() * (0.4 + rng.bounded(0.6));
        const qreal lean = (rng.bounded(2.0) - 1.0) * h * 0.4;
        p.setPen(QPen(colour.lighter(85 + int(rng.bounded(40))), 1.2, Qt::SolidLine, Qt::RoundCap));
        QPainterPath blade;
        blade.moveTo(x, r.bottom());
        blade.quadTo(x + lean * 0.2, r.bottom() - h * 0.6, x + lean, r.bottom() - h);
        p.drawPath(blade);
    }
    p.restore();
}

void flowerHead(QPainter& p, QPointF c, qreal r, int petals, const QColor& petal, const QColor& heart, qreal turn)
{
    p.save();
    p.translate(c);
    p.rotate(turn);
    p.setPen(QPen(petal.darker(125), 0.8));
    p.setBrush(petal);
    for (int i = 0; i < petals; ++i) {
        p.save();
        p.rotate(360.0 * i / petals);
        QPainterPath path;
        path.moveTo(0, 0);
        path.cubicTo(r * 0.35, -r * 0.25, r * 0.8, -r * 0.2, r, 0);
        path.cubicTo(r * 0.8, r * 0.2, r * 0.35, r * 0.25, 0, 0);
        p.drawPath(path);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(heart);
    p.drawEllipse(QPointF(0, 0), r * 0.28, r * 0.28);
    p.restore();
}

void leaf(QPainter& p, QPointF base, qreal length, qreal angle, const QColor& colour)
{
    p.save();
    p.translate(base);
    p.rotate(angle);
    p.setPen(QPen(colour.darker(130), 0.8));
    p.setBrush(colour);
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(length * 0.3, -length * 0.3, length * 0.7, -length * 0.25, length, 0);
    path.cubicTo(length * 0.7, length * 0.25, length * 0.3, length * 0.3, 0, 0);
    p.drawPath(path);
    p.drawLine(QPointF(0, 0), QPointF(length * 0.85, 0));
    p.restore();
}

void wallpaper(QPainter& p, const QRectF& r, const QColor& motif, qreal period)
{
    p.save();
    p.setClipRect(r);
    int row = 0;
    for (qreal y = r.top(); y < r.bottom() + period; y += period, ++row)
        for (qreal x = r.left() + (row % 2) * period / 2; x < r.right() + period; x += period) {
            blossom(p, QPointF(x, y), period * 0.28, motif, motif.lighter(130));
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(motif, 110));
            p.drawEllipse(QPointF(x + period / 2, y + period / 2), 1.2, 1.2);
        }
    p.restore();
}

void stars(QPainter& p, const QRectF& r, int count, QRandomGenerator& rng)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        p.setBrush(QColor(255, 255, 230, 90 + int(rng.bounded(160))));
        const qreal y = r.top() + rng.bounded(r.height());
        const qreal x = r.left() + rng.bounded(r.width());
        p.drawEllipse(QPointF(x, y), 0.9, 0.9);
    }
    p.restore();
}

void grain(QImage& img, unsigned seed, int strength)
{
    QRandomGenerator rng(seed);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int d = int(rng.bounded(2 * strength + 1)) - strength;
            const QRgb c = line[x];
            line[x] = qRgba(
                qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d, 255), qBound(0, qBlue(c) + d, 255), qAlpha(c));
        }
    }
}

} // namespace qm::art::scene
