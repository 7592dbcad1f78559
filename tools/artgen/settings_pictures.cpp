// The settings panel's own pictures: the tab and action captions, the two frames of the dancing
// figure in its left column (SImgLst), and the lock cover's key (34) and shield (35).
#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_sink.h"
#include "tools/artgen/families.h"
#include "tools/artgen/paint_kit.h"

#include <QtMath>

namespace qm::art {

namespace {

QImage caption(int width, int height, const QString& text, const QColor& color)
{
    return captionPicture(width, height, height - 3, text, color);
}

void note(QPainter& p, const QPointF& at, const QColor& color, bool twin)
{
    p.setPen(QPen(color, 1.6));
    p.setBrush(color);
    p.drawEllipse(at, 3.6, 2.8);
    p.drawLine(at + QPointF(3.2, 0), at + QPointF(3.2, -14));
    if (twin) {
        p.drawEllipse(at + QPointF(11, 2), 3.6, 2.8);
        p.drawLine(at + QPointF(14.2, 2), at + QPointF(14.2, -12));
        p.drawLine(at + QPointF(3.2, -14), at + QPointF(14.2, -12));
    } else {
        p.drawLine(at + QPointF(3.2, -14), at + QPointF(8, -9));
    }
}

// A round little figure dancing between music notes; frame 0 and frame 1 swing the other way.
QImage danceFrame(int frame)
{
    QImage img = canvas(128, 99);
    QPainter p(&img);
    smooth(p);
    const qreal swing = frame == 0 ? -1.0 : 1.0;
    // The floor's shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(palette::titleBottom, 40));
    p.drawEllipse(QPointF(64, 92), 26, 4);
    // Legs and arms.
    p.setPen(QPen(palette::ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(58, 72), QPointF(52 + swing * 6, 90));
    p.drawLine(QPointF(70, 72), QPointF(76 + swing * 6, 90));
    p.drawLine(QPointF(52, 52), QPointF(36, 40 + swing * 10));
    p.drawLine(QPointF(76, 52), QPointF(92, 40 - swing * 10));
    // Body and head.
    p.setPen(QPen(palette::titleBottom, 1.5));
    p.setBrush(palette::titleTop);
    p.drawRoundedRect(QRectF(50, 44, 28, 32), 12, 12);
    p.setBrush(QColor(0xFF, 0xE4, 0xC8));
    p.drawEllipse(QPointF(64 + swing * 2, 32), 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::ink);
    p.drawEllipse(QPointF(60 + swing * 2, 30), 1.6, 1.6);
    p.drawEllipse(QPointF(68 + swing * 2, 30), 1.6, 1.6);
    p.setPen(QPen(palette::accentRed, 1.4));
    p.drawArc(QRectF(59 + swing * 2, 31, 10, 6), 200 * 16, 140 * 16);
    // Notes around the figure.
    note(p, QPointF(frame == 0 ? 14 : 22, frame == 0 ? 30 : 24), palette::accentPink, false);
    note(p, QPointF(frame == 0 ? 98 : 92, frame == 0 ? 22 : 32), palette::accentPurple, true);
    note(p, QPointF(frame == 0 ? 26 : 18, 70), palette::accentGold, true);
    note(p, QPointF(frame == 0 ? 104 : 108, 66), palette::accentGreen, false);
    return img;
}

QImage key()
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    smooth(p);
    p.setPen(QPen(QColor(0x8A, 0x60, 0x10), 1.2));
    p.setBrush(palette::accentGold);
    p.drawEllipse(QPointF(10, 10), 8, 8);
    p.save();
    p.translate(14, 14);
    p.rotate(45);
    p.drawRect(QRectF(0, -2.5, 22, 5));
    p.drawRect(QRectF(12, 2.5, 3, 5));
    p.drawRect(QRectF(18, 2.5, 3, 4));
    p.restore();
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 8), 2.5, 2.5);
    return img;
}

QImage shield()
{
    QImage img = canvas(160, 100);
    QPainter p(&img);
    smooth(p);
    for (int i = 0; i < 3; ++i)
        blossom(p, QPointF(20 + i * 12, 84 - i * 9), 5, palette::accentPink, palette::accentGold);
    QPainterPath s;
    s.moveTo(80, 8);
    s.cubicTo(96, 16, 108, 16, 116, 14);
    s.cubicTo(116, 56, 104, 80, 80, 94);
    s.cubicTo(56, 80, 44, 56, 44, 14);
    s.cubicTo(52, 16, 64, 16, 80, 8);
    p.setPen(QPen(palette::titleBottom, 2));
    QLinearGradient g(0, 8, 0, 94);
    g.setColorAt(0, palette::titleTop.lighter(130));
    g.setColorAt(1, palette::titleBottom);
    p.setBrush(g);
    p.drawPath(s);
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(64, 50), QPointF(76, 64), QPointF(98, 36)}));
    for (int i = 0; i < 3; ++i)
        blossom(p, QPointF(140 - i * 12, 84 - i * 9), 5, palette::accentPurple, palette::accentGold);
    return img;
}

} // namespace

void drawSettingsPictures(ArtSink& sink)
{
    const QString tabs[] = {QStringLiteral("其它工具"),
                            QStringLiteral("音乐播放"),
                            QStringLiteral("网站收藏"),
                            QStringLiteral("环境设置"),
                            QStringLiteral("用户信息"),
                            QStringLiteral("密码管理"),
                            QStringLiteral("分组编辑")};
    for (int i = 0; i < 7; ++i)
        sink.icon(QStringLiteral("settings_tab_%1").arg(i), caption(75, 24, tabs[i], palette::ink));
    const QString actions[] = {QStringLiteral("选取文件夹"),
                               QStringLiteral("添加文件 >>"),
                               QStringLiteral("<< 移除文件"),
                               QStringLiteral("随机顺序"),
                               QStringLiteral("保存列表")};
    for (int i = 0; i < 5; ++i)
        sink.icon(QStringLiteral("settings_action_%1").arg(i), caption(75, 21, actions[i], Qt::black));
    sink.icon(QStringLiteral("caption_go"), caption(54, 23, QStringLiteral("转到"), Qt::black));
    sink.icon(QStringLiteral("caption_add"), caption(54, 23, QStringLiteral("添加"), Qt::black));
    sink.icon(QStringLiteral("caption_delete"), caption(54, 23, QStringLiteral("删除"), Qt::black));
    sink.icon(QStringLiteral("caption_edit"), caption(54, 23, QStringLiteral("编辑"), Qt::black));
    sink.icon(QStringLiteral("settings_dance_0"), danceFrame(0));
    sink.icon(QStringLiteral("settings_dance_1"), danceFrame(1));
    sink.gImgLst(34, key());
    sink.gImgLst(35, shield());
}

} // namespace qm::art
