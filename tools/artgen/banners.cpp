// Tall banners (78 x 260) for the leisure centre's statistics column: one per game (26-31), the
// centre's own (32); the padlock banner of the settings lock cover (33) and the key banner of the
// password page (36).
#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_sink.h"
#include "tools/artgen/families.h"
#include "tools/artgen/paint_kit.h"

#include <QtMath>
#include <functional>

namespace qm::art {

namespace {

using Emblem = std::function<void(QPainter&)>; // draws into a 40 x 40 box at the origin

// A hanging scroll: coloured ground, emblem medallion at the top, the title written downwards.
QImage banner(const QString& title, const QColor& color, const Emblem& emblem)
{
    QImage img = canvas(78, 260);
    QPainter p(&img);
    smooth(p);
    glossyFace(p, QRectF(4, 6, 70, 250), {color.lighter(165), color.lighter(120), color.darker(115)}, 10);
    // Rods of the scroll.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0x5A, 0x32));
    p.drawRoundedRect(QRectF(0, 2, 78, 7), 3.5, 3.5);
    p.drawRoundedRect(QRectF(0, 251, 78, 7), 3.5, 3.5);
    // Medallion.
    p.setBrush(Qt::white);
    p.setPen(QPen(color.darker(115), 1.5));
    p.drawEllipse(QPointF(39, 44), 26, 26);
    p.save();
    p.translate(19, 24);
    emblem(p);
    p.restore();
    // Title, one character per line.
    const QString chars = QString(title).remove(QLatin1Char(' '));
    const qreal step = qMin<qreal>(34.0, 160.0 / chars.size());
    const qreal top = 80 + (170 - step * chars.size()) / 2.0;
    for (int i = 0; i < chars.size(); ++i)
        centredText(p,
                    QRectF(4, top + i * step, 70, step),
                    chars.mid(i, 1),
                    kaiFont(qMin(28, int(step) - 4), true),
                    color.darker(170),
                    QColor(255, 255, 255, 200));
    return img;
}

void trafficLight(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x33, 0x36, 0x3D));
    p.drawRoundedRect(QRectF(12, 2, 16, 36), 5, 5);
    p.setBrush(palette::accentRed);
    p.drawEllipse(QPointF(20, 10), 4.5, 4.5);
    p.setBrush(palette::accentGold);
    p.drawEllipse(QPointF(20, 20), 4.5, 4.5);
    p.setBrush(palette::accentGreen);
    p.drawEllipse(QPointF(20, 30), 4.5, 4.5);
}

void openBook(QPainter& p)
{
    p.setPen(QPen(palette::ink, 1.2));
    p.setBrush(Qt::white);
    QPainterPath left, right;
    left.moveTo(20, 12);
    left.cubicTo(14, 8, 6, 8, 2, 10);
    left.lineTo(2, 32);
    left.cubicTo(6, 30, 14, 30, 20, 34);
    left.closeSubpath();
    right.moveTo(20, 12);
    right.cubicTo(26, 8, 34, 8, 38, 10);
    right.lineTo(38, 32);
    right.cubicTo(34, 30, 26, 30, 20, 34);
    right.closeSubpath();
    p.setBrush(QColor(0xFF, 0xF6, 0xE0));
    p.drawPath(left);
    p.drawPath(right);
    centredText(p, QRectF(0, 10, 40, 22), QStringLiteral("?"), heiFont(14, true), palette::accentPurple);
}

void puzzlePieces(QPainter& p)
{
    const QColor colours[4] = {palette::accentRed, palette::accentGold, palette::accentGreen, palette::titleTop};
    for (int i = 0; i < 4; ++i) {
        const QRectF r(4 + (i % 2) * 17, 4 + (i / 2) * 17, 15, 15);
        p.setPen(QPen(colours[i].darker(130), 1));
        p.setBrush(colours[i]);
        p.drawRoundedRect(r, 3, 3);
    }
}

void crate(QPainter& p)
{
    p.setPen(QPen(QColor(0x7A, 0x4A, 0x22), 1.5));
    p.setBrush(QColor(0xD9, 0x9A, 0x52));
    p.drawRect(QRectF(6, 6, 28, 28));
    p.drawLine(QPointF(6, 6), QPointF(34, 34));
    p.drawLine(QPointF(34, 6), QPointF(6, 34));
    p.drawRect(QRectF(9, 9, 22, 22));
}

void wheel(QPainter& p, int segments)
{
    const QColor colours[4] = {palette::accentRed, palette::accentGold, palette::accentGreen, palette::titleTop};
    p.setPen(QPen(Qt::white, 1));
    for (int i = 0; i < segments; ++i) {
        p.setBrush(segments == 37 ? (i == 0  ? palette::accentGreen
                                     : i % 2 ? palette::accentRed
                                             : QColor(0x22, 0x22, 0x22))
                                  : colours[i % 4]);
        p.drawPie(QRectF(3, 3, 34, 34), int(i * 5760.0 / segments), int(5760.0 / segments) + 1);
    }
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(20, 20), 4, 4);
}

void joystick(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(palette::titleBottom);
    p.drawRoundedRect(QRectF(4, 22, 32, 14), 6, 6);
    p.setBrush(QColor(0x55, 0x55, 0x60));
    p.drawRect(QRectF(18.5, 10, 3, 14));
    p.setBrush(palette::accentRed);
    p.drawEllipse(QPointF(20, 9), 6, 6);
    p.setBrush(palette::accentGold);
    p.drawEllipse(QPointF(30, 28), 2.5, 2.5);
}

void padlock(QPainter& p)
{
    p.setPen(QPen(QColor(0x7A, 0x80, 0x90), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(11, 3, 18, 22), 0, 180 * 16);
    p.drawLine(QPointF(11, 14), QPointF(11, 18));
    p.drawLine(QPointF(29, 14), QPointF(29, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(palette::accentGold);
    p.drawRoundedRect(QRectF(6, 17, 28, 21), 4, 4);
    p.setBrush(QColor(0x6A, 0x4A, 0x10));
    p.drawEllipse(QPointF(20, 25), 3, 3);
    p.drawRect(QRectF(19, 26, 2, 7));
}

void keyRing(QPainter& p)
{
    p.setPen(QPen(QColor(0x7A, 0x80, 0x90), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(13, 13), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::accentGold);
    p.drawEllipse(QPointF(19, 19), 7, 7);
    p.save();
    p.translate(19, 19);
    p.rotate(45);
    p.drawRect(QRectF(0, -2, 20, 4));
    p.drawRect(QRectF(12, 2, 3, 5));
    p.drawRect(QRectF(17, 2, 3, 4));
    p.restore();
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(19, 19), 2.5, 2.5);
}

} // namespace

void drawBanners(ArtSink& sink)
{
    sink.gImgLst(33, banner(QStringLiteral("密码验证"), QColor(0x8E, 0x9A, 0xB0), padlock));
    sink.gImgLst(36, banner(QStringLiteral("密码管理"), palette::titleTop, keyRing));
    sink.gImgLst(26, banner(QStringLiteral("交通问答"), palette::accentGreen, trafficLight));
    sink.gImgLst(27, banner(QStringLiteral("百科问答"), palette::accentPurple, openBook));
    sink.gImgLst(28, banner(QStringLiteral("拼 图"), palette::titleTop, puzzlePieces));
    sink.gImgLst(29, banner(QStringLiteral("推箱子"), QColor(0xC8, 0x84, 0x3C), crate));
    sink.gImgLst(30, banner(QStringLiteral("开心转转"), palette::accentPink, [](QPainter& p) { wheel(p, 8); }));
    sink.gImgLst(31, banner(QStringLiteral("幸运轮盘"), palette::accentRed, [](QPainter& p) { wheel(p, 37); }));
    sink.gImgLst(32, banner(QStringLiteral("休闲中心"), palette::titleBottom, joystick));
}

} // namespace qm::art
