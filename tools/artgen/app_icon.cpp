// The program's emblem: a glossy blue orb circled by a white orbit with a golden star.
#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_sink.h"
#include "tools/artgen/families.h"
#include "tools/artgen/paint_kit.h"

namespace qm::art {

QImage programIcon(int size)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    smooth(p);
    p.scale(size / 100.0, size / 100.0);
    QRadialGradient orb(QPointF(38, 34), 62);
    orb.setColorAt(0.0, palette::titleTop.lighter(150));
    orb.setColorAt(0.55, palette::titleTop);
    orb.setColorAt(1.0, palette::frame);
    p.setPen(QPen(palette::frame, 2.5));
    p.setBrush(orb);
    p.drawEllipse(QPointF(50, 50), 44, 44);
    // Orbit ring, tilted.
    p.save();
    p.translate(50, 52);
    p.rotate(-22);
    p.setPen(QPen(QColor(255, 255, 255, 230), 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 40, 14);
    p.restore();
    p.setPen(QPen(palette::accentGold.darker(130), 1.5));
    p.setBrush(palette::accentGold);
    p.drawPath(star(QPointF(80, 27), 15));
    // Gloss.
    QLinearGradient shine(QPointF(0, 8), QPointF(0, 50));
    shine.setColorAt(0.0, QColor(255, 255, 255, 170));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QRectF(22, 9, 50, 32));
    return img;
}

void drawAppIcons(ArtSink& sink)
{
    for (const int size : {16, 32, 48, 64, 128, 256})
        sink.icon(QStringLiteral("app_%1").arg(size), programIcon(size));
}

} // namespace qm::art
