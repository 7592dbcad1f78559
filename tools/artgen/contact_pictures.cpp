// The address book's own pictures: its title, the 找人 picture, the table toggle's start icon,
// the backdrop of an empty list, the card frame's vase of flowers, the editor frame's stock
// picture and the button captions.
#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_sink.h"
#include "tools/artgen/families.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/scenes.h"

#include <QPainterPath>

namespace qm::art {

namespace {

QImage contactsTitle()
{
    QImage img = canvas(158, 24);
    QPainter p(&img);
    smooth(p);
    // A small address card.
    p.setPen(QPen(palette::titleBottom, 1.2));
    p.setBrush(palette::paleBlue);
    p.drawRoundedRect(QRectF(4.5, 4.5, 20, 15), 2, 2);
    p.setBrush(palette::titleTop);
    p.drawEllipse(QRectF(8, 7.5, 6, 6));
    p.drawLine(QPointF(16, 9), QPointF(22, 9));
    p.drawLine(QPointF(16, 13), QPointF(22, 13));
    p.drawLine(QPointF(8, 16.5), QPointF(22, 16.5));
    centredText(p, QRectF(28, 0, 60, 24), QStringLiteral("通讯录"), heiFont(16, true), palette::ink);
    centredText(p, QRectF(88, 2, 68, 22), QStringLiteral("(Address)"), mingFont(13, true), palette::accentRed);
    return img;
}

QImage findPerson()
{
    QImage img = canvas(48, 24);
    QPainter p(&img);
    smooth(p);
    // A magnifier beside the words.
    p.setPen(QPen(palette::titleBottom, 1.6));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(2, 4, 11, 11));
    p.drawLine(QPointF(11.5, 13.5), QPointF(16, 19));
    centredText(p, QRectF(16, 0, 32, 24), QStringLiteral("找人"), kaiFont(14, true), palette::ink);
    return img;
}

QImage tableToggleStart()
{
    QImage img = canvas(24, 24);
    QPainter p(&img);
    smooth(p);
    p.setPen(QPen(palette::faceBorder, 1));
    p.setBrush(palette::faceTop);
    p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 3, 3);
    // A small table with a gold header row.
    p.setPen(Qt::NoPen);
    p.setBrush(palette::accentGold);
    p.drawRect(QRectF(5, 5, 14, 4));
    p.setPen(QPen(palette::ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(5, 5, 14, 14));
    for (qreal y : {9.0, 12.5, 16.0})
        p.drawLine(QPointF(5, y), QPointF(19, y));
    p.drawLine(QPointF(10, 5), QPointF(10, 19));
    return img;
}

QImage backdrop()
{
    QImage img = canvas(180, 120);
    QPainter p(&img);
    smooth(p);
    // An open, empty address book.
    p.setPen(QPen(palette::faceBorder, 1.5));
    p.setBrush(palette::paleBlue);
    QPainterPath left;
    left.moveTo(90, 30);
    left.cubicTo(70, 20, 40, 20, 20, 28);
    left.lineTo(20, 100);
    left.cubicTo(40, 92, 70, 92, 90, 102);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(90, 30);
    right.cubicTo(110, 20, 140, 20, 160, 28);
    right.lineTo(160, 100);
    right.cubicTo(140, 92, 110, 92, 90, 102);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(withAlpha(palette::inkSoft, 90), 1, Qt::DashLine));
    for (int i = 0; i < 4; ++i) {
        const qreal y = 44 + i * 12;
        p.drawLine(QPointF(30, y), QPointF(80, y));
        p.drawLine(QPointF(100, y), QPointF(150, y));
    }
    plumBranch(p, QPointF(180, 120), 0.35, 80);
    return img;
}

// A vase of flowers on a soft wall: the card frame's picture while a contact has no photo.
QImage vaseOfFlowers()
{
    QImage img = canvas(120, 150, palette::paper);
    QPainter p(&img);
    smooth(p);
    verticalGradient(p, QRectF(0, 0, 120, 150), QColor(0xFD, 0xF6, 0xEC), QColor(0xEE, 0xE4, 0xF6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD9, 0xC8, 0xB0));
    p.drawRect(QRectF(0, 128, 120, 22)); // the table
    // Stems.
    p.setPen(QPen(palette::accentGreen, 1.6));
    const QPointF heads[] = {{38, 38}, {60, 26}, {82, 40}, {48, 58}, {74, 60}, {60, 48}};
    for (const QPointF& h : heads)
        p.drawLine(QPointF(60, 100), h);
    // Leaves.
    p.setPen(Qt::NoPen);
    p.setBrush(palette::accentGreen);
    p.drawEllipse(QRectF(40, 72, 14, 6));
    p.drawEllipse(QRectF(66, 76, 14, 6));
    // Blossoms.
    const QColor petals[] = {palette::accentPink,
                             palette::accentGold,
                             palette::accentPurple,
                             palette::accentRedLight,
                             palette::accentPink,
                             palette::accentGold};
    for (int i = 0; i < 6; ++i)
        blossom(p, heads[i], 8, petals[i], Qt::white);
    // The vase.
    QPainterPath vase;
    vase.moveTo(50, 92);
    vase.cubicTo(38, 104, 40, 126, 48, 130);
    vase.lineTo(72, 130);
    vase.cubicTo(80, 126, 82, 104, 70, 92);
    vase.closeSubpath();
    QLinearGradient glaze(QPointF(40, 0), QPointF(80, 0));
    glaze.setColorAt(0, palette::titleBottom);
    glaze.setColorAt(0.4, palette::titleTop);
    glaze.setColorAt(1, palette::frame);
    p.setPen(QPen(palette::frame, 1));
    p.setBrush(glaze);
    p.drawPath(vase);
    p.setPen(QPen(withAlpha(Qt::white, 140), 1.2));
    p.drawLine(QPointF(46, 104), QPointF(47, 122));
    return img;
}

// The editor frame's picture before a photo is drawn on it: an outline of a head and shoulders.
QImage photoStock()
{
    QImage img = canvas(120, 150, palette::paleBlue);
    QPainter p(&img);
    smooth(p);
    verticalGradient(p, QRectF(0, 0, 120, 150), palette::paleBlue, palette::faceBottom);
    p.setPen(QPen(palette::faceBorder, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(38, 30, 44, 50));
    QPainterPath shoulders;
    shoulders.moveTo(16, 150);
    shoulders.cubicTo(18, 104, 102, 104, 104, 150);
    p.drawPath(shoulders);
    centredText(p, QRectF(0, 4, 120, 20), QStringLiteral("120 × 150"), mingFont(11), palette::inkSoft);
    return img;
}

QImage caption(int width, const QString& text, const QColor& color)
{
    return captionPicture(width, 23, 20, text, color);
}

} // namespace

void drawContactPictures(ArtSink& sink)
{
    sink.icon(QStringLiteral("contacts_title"), contactsTitle());
    sink.icon(QStringLiteral("contacts_find"), findPerson());
    sink.icon(QStringLiteral("contacts_table"), tableToggleStart());
    sink.icon(QStringLiteral("contacts_backdrop"), backdrop());
    sink.icon(QStringLiteral("contacts_vase"), vaseOfFlowers());
    sink.icon(QStringLiteral("contacts_photo_stock"), photoStock());
    sink.icon(QStringLiteral("caption_search"), caption(64, QStringLiteral("开始搜索"), Qt::black));
    // 添加, 编辑 and 删除 are the settings panel's captions of the same size and colour.
    const std::pair<const char*, QString> captions[] = {{"caption_insert", QStringLiteral("插入")},
                                                        {"caption_clear", QStringLiteral("清除")},
                                                        {"caption_cancel", QStringLiteral("取消")}};
    for (const auto& [name, text] : captions)
        sink.icon(QLatin1String(name), caption(54, text, Qt::black));
}

} // namespace qm::art
