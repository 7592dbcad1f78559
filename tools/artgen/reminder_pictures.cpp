// The home page's and the alarm panel's own pictures: banner, flower card, title, icon, flower
// strip, page decorations and the captions laid over the tab and button faces.
#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_sink.h"
#include "tools/artgen/families.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/scenes.h"

#include <QtMath>

namespace qm::art {

namespace {

QImage homeBanner()
{
    QImage img = canvas(158, 25);
    QPainter p(&img);
    smooth(p);
    verticalGradient(p, QRectF(0, 0, 158, 25), palette::paleBlue, palette::faceBottom);
    p.setPen(QPen(palette::faceBorder, 1));
    p.drawLine(QPointF(0, 24.5), QPointF(158, 24.5));
    blossom(p, QPointF(14, 12.5), 6, palette::accentPink, palette::accentGold);
    blossom(p, QPointF(144, 12.5), 6, palette::accentPink, palette::accentGold);
    centredText(p, QRectF(24, 0, 110, 25), QStringLiteral("我的小天地"), kaiFont(15, true), palette::ink, Qt::white);
    return img;
}

QImage flowerCard()
{
    QImage img = canvas(208, 122, palette::paper);
    QPainter p(&img);
    smooth(p);
    verticalGradient(p, QRectF(0, 0, 208, 122), QColor(0xFF, 0xFB, 0xF4), QColor(0xF4, 0xEC, 0xFA));
    plumBranch(p, QPointF(208, 122), 0.55, 70);
    p.setPen(QPen(withAlpha(palette::accentPurple, 60), 1, Qt::DotLine));
    p.drawLine(QPointF(12, 76), QPointF(196, 76));
    return img;
}

QImage clockTitle()
{
    QImage img = canvas(124, 22);
    QPainter p(&img);
    smooth(p);
    p.setPen(QPen(palette::titleBottom, 1.4));
    p.setBrush(palette::paleBlue);
    p.drawEllipse(QRectF(2, 3, 16, 16));
    p.drawLine(QPointF(10, 11), QPointF(10, 6));
    p.drawLine(QPointF(10, 11), QPointF(14, 11));
    centredText(p, QRectF(22, 0, 44, 22), QStringLiteral("闹铃"), heiFont(16, true), palette::ink);
    centredText(p, QRectF(66, 2, 56, 20), QStringLiteral("Clock"), mingFont(14, true), palette::accentRed);
    return img;
}

QImage clockIcon()
{
    QImage img = canvas(14, 14);
    QPainter p(&img);
    smooth(p);
    p.setPen(QPen(palette::titleBottom, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1, 1, 12, 12));
    p.drawLine(QPointF(7, 7), QPointF(7, 3.5));
    p.drawLine(QPointF(7, 7), QPointF(10, 7));
    return img;
}

QImage flowerStrip()
{
    QImage img = canvas(158, 25);
    QPainter p(&img);
    smooth(p);
    p.setPen(QPen(palette::accentGreen, 1.2));
    p.drawLine(QPointF(0, 15), QPointF(158, 15));
    const QColor petals[] = {palette::accentPink, palette::accentGold, palette::accentPurple, palette::accentRedLight};
    for (int i = 0; i < 8; ++i) {
        const qreal x = 10 + i * 19.5;
        blossom(p, QPointF(x, i % 2 == 0 ? 10 : 17), 5, petals[i % 4], Qt::white);
    }
    return img;
}

// A small sprig beside a page's buttons.
QImage pageSprig(const QColor& petal)
{
    QImage img = canvas(150, 22);
    QPainter p(&img);
    smooth(p);
    p.setPen(QPen(QColor(0x6B, 0x8E, 0x5A), 1.4));
    p.drawLine(QPointF(4, 18), QPointF(140, 14));
    for (int i = 0; i < 5; ++i)
        blossom(p, QPointF(18 + i * 27, i % 2 == 0 ? 9 : 15), 5, petal, palette::accentGold);
    return img;
}

QImage caption(int width, int height, const QString& text, const QColor& color, int pixelSize)
{
    return captionPicture(width, height, height - 3, text, color, pixelSize);
}

} // namespace

void drawReminderPictures(ArtSink& sink)
{
    sink.icon(QStringLiteral("home_banner"), homeBanner());
    sink.icon(QStringLiteral("flower_card"), flowerCard());
    sink.icon(QStringLiteral("clock_title"), clockTitle());
    sink.icon(QStringLiteral("clock_icon"), clockIcon());
    sink.icon(QStringLiteral("flower_strip"), flowerStrip());
    sink.icon(QStringLiteral("alarm_sprig_0"), pageSprig(palette::accentPink));
    sink.icon(QStringLiteral("alarm_sprig_1"), pageSprig(palette::accentPurple));
    sink.icon(QStringLiteral("anniversary_picture"), lotusPond(438, 170));
    const QString tabs[] = {QStringLiteral("事件列表"),
                            QStringLiteral("标准事件"),
                            QStringLiteral("自定义事件"),
                            QStringLiteral("纪念日设置")};
    for (int i = 0; i < 4; ++i)
        sink.icon(QStringLiteral("alarm_tab_%1").arg(i), caption(75, 24, tabs[i], palette::ink, 12));
    sink.icon(QStringLiteral("caption_save"), caption(54, 23, QStringLiteral("保存"), Qt::black, 12));
    sink.icon(QStringLiteral("caption_reset"), caption(54, 23, QStringLiteral("重置"), Qt::blue, 12));
    sink.icon(QStringLiteral("caption_play"), caption(54, 23, QStringLiteral("播放"), QColor(0x40, 0x40, 0x40), 12));
}

} // namespace qm::art
