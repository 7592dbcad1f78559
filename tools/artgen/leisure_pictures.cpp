// The leisure centre's and the quizzes' own pictures: the panel title, the flower strips, the
// emblem, the game-button captions, the brain teaser, and the quiz window's pictures (introductions,
// question background, clock, stamps, button captions).
#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_sink.h"
#include "tools/artgen/families.h"
#include "tools/artgen/paint_kit.h"

#include <QPolygonF>
#include <QtMath>

namespace qm::art {

namespace {

QImage leisureTitle()
{
    QImage img = canvas(140, 22);
    QPainter p(&img);
    smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::accentGold);
    p.drawPath(star(QPointF(11, 11), 8));
    centredText(p, QRectF(22, 0, 44, 22), QStringLiteral("休闲"), heiFont(16, true), palette::ink);
    centredText(p, QRectF(66, 2, 72, 20), QStringLiteral("Leisure"), mingFont(14, true), palette::accentRed);
    return img;
}

QImage flowerStrip(int width, int height, const QColor& petal, const QColor& second)
{
    QImage img = canvas(width, height);
    QPainter p(&img);
    smooth(p);
    const qreal stem = height * 0.62;
    p.setPen(QPen(palette::accentGreen, 1.2));
    p.drawLine(QPointF(0, stem), QPointF(width, stem));
    const int count = width / 20;
    for (int i = 0; i < count; ++i) {
        const qreal x = 10 + i * (width - 20.0) / (count - 1);
        const qreal y = i % 2 == 0 ? stem - height * 0.22 : stem + height * 0.12;
        blossom(p, QPointF(x, y), height * 0.24, i % 3 == 1 ? second : petal, Qt::white);
    }
    return img;
}

QImage emblem()
{
    QImage img = canvas(20, 20);
    QPainter p(&img);
    smooth(p);
    p.setPen(QPen(QColor(0, 128, 128), 1.5));
    p.setBrush(QColor(0xE0, 0xF4, 0xF4));
    p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 128));
    p.drawPath(star(QPointF(10, 10.5), 6));
    return img;
}

QImage caption(int width, int height, const QString& text, const QColor& color, int pixelSize)
{
    return captionPicture(width, height, height, text, color, pixelSize);
}

// The missing-square puzzle on a grid of `cell` pixels: two "triangles" of 13 x 5 cells made of the
// same four pieces (triangles of 8 x 3 and 5 x 2 cells, pieces of 8 and 7 cells); the second leaves
// one cell empty. Neither is a triangle: the slopes 3/8 and 2/5 differ, so the first bends in and
// the second bends out, by one cell of area between them.
void teaserFigure(QPainter& p, QPointF origin, qreal cell, bool second)
{
    const auto at = [&](qreal x, qreal y) { return QPointF(origin.x() + x * cell, origin.y() + (5 - y) * cell); };
    const auto cellsPath = [&](const QList<QPoint>& cells) {
        QPainterPath path;
        for (const QPoint& c : cells)
            path.addRect(QRectF(at(c.x(), c.y() + 1), QSizeF(cell, cell)));
        return path.simplified();
    };
    p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 0.8));
    for (int x = 0; x <= 13; ++x)
        p.drawLine(at(x, 0), at(x, 5));
    for (int y = 0; y <= 5; ++y)
        p.drawLine(at(0, y), at(13, y));

    const QColor red(0xE0, 0x5A, 0x4E), blue(0x4E, 0x7F, 0xD8), yellow(0xF2, 0xC1, 0x3A), green(0x5C, 0xB0, 0x5A);
    const QPen outline(QColor(0x40, 0x40, 0x40), 1.2);
    QList<QPoint> yellowCells, greenCells;
    if (!second) {
        // A 5 x 3 block: the yellow piece fills the bottom row and three cells above it.
        for (int x = 0; x < 5; ++x)
            yellowCells << QPoint(8 + x, 0);
        for (int x = 0; x < 3; ++x)
            yellowCells << QPoint(8 + x, 1);
        greenCells << QPoint(11, 1) << QPoint(12, 1);
        for (int x = 0; x < 5; ++x)
            greenCells << QPoint(8 + x, 2);
    } else {
        // An 8 x 2 block with one hole at the bottom.
        for (int x = 0; x < 5; ++x)
            yellowCells << QPoint(5 + x, 0);
        for (int x = 0; x < 3; ++x)
            yellowCells << QPoint(5 + x, 1);
        greenCells << QPoint(11, 0) << QPoint(12, 0);
        for (int x = 0; x < 5; ++x)
            greenCells << QPoint(8 + x, 1);
    }
    p.setPen(outline);
    p.setBrush(yellow);
    p.drawPath(cellsPath(yellowCells));
    p.setBrush(green);
    p.drawPath(cellsPath(greenCells));
    const QPolygonF redTri =
        second ? QPolygonF({at(5, 2), at(13, 2), at(13, 5)}) : QPolygonF({at(0, 0), at(8, 0), at(8, 3)});
    const QPolygonF blueTri =
        second ? QPolygonF({at(0, 0), at(5, 0), at(5, 2)}) : QPolygonF({at(8, 3), at(13, 3), at(13, 5)});
    p.setBrush(red);
    p.drawPolygon(redTri);
    p.setBrush(blue);
    p.drawPolygon(blueTri);
    if (second) {
        p.setPen(QPen(palette::accentRed, 1.6, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(at(10, 1), QSizeF(cell, cell)).adjusted(2, 2, -2, -2));
    }
}

QImage brainTeaser()
{
    QImage img = canvas(438, 305, Qt::white);
    QPainter p(&img);
    smooth(p);
    const qreal cell = 17;
    const qreal left = (438 - 13 * cell) / 2;
    teaserFigure(p, QPointF(left, 6), cell, false);
    teaserFigure(p, QPointF(left, 106), cell, true);
    const QFont font = mingFont(13);
    p.setFont(font);
    p.setPen(palette::ink);
    p.drawText(QRectF(14, 206, 410, 20),
               Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("看：同样的四块拼成两个“三角形”，下面那个却空出一格。"));
    p.setPen(palette::accentRed);
    p.drawText(
        QRectF(14, 230, 410, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("问：多出来的这一格是从哪里来的？"));
    p.setPen(palette::inkSoft);
    p.drawText(QRectF(14, 254, 410, 40),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("提示：红、蓝两块的斜边斜率不同（3/8 与 2/5），拼出的“斜边”并不是一条直线，"
                              "上图略向里凹，下图略向外凸，差的正是一格。"));
    return img;
}

// The quiz introduction: a pale card with the quiz's motif; the window writes its texts over it.
QImage quizIntro(bool traffic)
{
    QImage img = canvas(438, 345);
    QPainter p(&img);
    smooth(p);
    verticalGradient(p,
                     QRectF(0, 0, 438, 345),
                     traffic ? QColor(0xF2, 0xF8, 0xFF) : QColor(0xFF, 0xF8, 0xEE),
                     traffic ? QColor(0xDD, 0xEC, 0xFA) : QColor(0xF8, 0xEA, 0xD8));
    p.setPen(Qt::NoPen);
    if (traffic) {
        // A traffic light and a zebra crossing.
        p.setBrush(QColor(0x40, 0x40, 0x48));
        p.drawRoundedRect(QRectF(372, 150, 40, 104), 8, 8);
        const QColor lamps[] = {QColor(0xE5, 0x3A, 0x35), QColor(0xF5, 0xB8, 0x2E), QColor(0x3C, 0xB3, 0x5A)};
        for (int i = 0; i < 3; ++i) {
            p.setBrush(lamps[i]);
            p.drawEllipse(QPointF(392, 170 + i * 32), 11, 11);
        }
        p.setBrush(QColor(0x60, 0x60, 0x60));
        p.drawRect(QRectF(389, 254, 6, 42));
        p.setBrush(withAlpha(Qt::white, 230));
        for (int i = 0; i < 9; ++i)
            p.drawRect(QRectF(24 + i * 44, 300, 26, 36));
        p.setBrush(withAlpha(QColor(0x50, 0x50, 0x58), 60));
        p.drawRect(QRectF(0, 296, 438, 44));
    } else {
        // An open book under a crescent and stars.
        p.setBrush(palette::accentGold);
        p.drawEllipse(QPointF(386, 50), 24, 24);
        p.setBrush(QColor(0xFF, 0xF8, 0xEE));
        p.drawEllipse(QPointF(396, 44), 22, 22);
        p.setBrush(palette::accentGold);
        p.drawPath(star(QPointF(340, 30), 6));
        p.drawPath(star(QPointF(414, 96), 5));
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(0xA0, 0x70, 0x40), 1.5));
        QPolygonF leftPage({QPointF(150, 300), QPointF(219, 312), QPointF(219, 336), QPointF(150, 324)});
        QPolygonF rightPage({QPointF(288, 300), QPointF(219, 312), QPointF(219, 336), QPointF(288, 324)});
        p.drawPolygon(leftPage);
        p.drawPolygon(rightPage);
    }
    return img;
}

QImage questionBackground()
{
    QImage img = canvas(438, 345);
    QPainter p(&img);
    smooth(p);
    verticalGradient(p, QRectF(0, 0, 438, 345), QColor(0xFF, 0xFF, 0xF4), QColor(0xF6, 0xF4, 0xE4));
    p.setPen(QPen(withAlpha(palette::accentGreen, 90), 1));
    p.drawRoundedRect(QRectF(6.5, 6.5, 425, 332), 8, 8);
    p.setPen(QPen(withAlpha(palette::line, 160), 1, Qt::DotLine));
    p.drawLine(QPointF(14, 74.5), QPointF(424, 74.5));
    p.drawLine(QPointF(14, 222.5), QPointF(424, 222.5));
    return img;
}

QImage quizClock()
{
    QImage img = canvas(24, 24);
    QPainter p(&img);
    smooth(p);
    p.setPen(QPen(palette::accentRed, 1.6));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(2, 3, 19, 19));
    p.drawLine(QPointF(5, 3), QPointF(8, 1));
    p.drawLine(QPointF(18, 3), QPointF(15, 1));
    p.setPen(QPen(palette::ink, 1.6));
    p.drawLine(QPointF(11.5, 12.5), QPointF(11.5, 6.5));
    p.drawLine(QPointF(11.5, 12.5), QPointF(16, 12.5));
    return img;
}

QImage stamp(const QString& text, const QColor& color)
{
    QImage img = canvas(120, 56);
    QPainter p(&img);
    smooth(p);
    p.translate(60, 28);
    p.rotate(-8);
    p.setPen(QPen(color, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-54, -20, 108, 40), 6, 6);
    p.setPen(QPen(color, 1));
    p.drawRoundedRect(QRectF(-49, -15, 98, 30), 4, 4);
    centredText(p, QRectF(-50, -16, 100, 32), text, heiFont(20, true), color);
    return img;
}

} // namespace

void drawLeisurePictures(ArtSink& sink)
{
    sink.icon(QStringLiteral("leisure_title"), leisureTitle());
    sink.icon(QStringLiteral("leisure_flowers_blue"),
              flowerStrip(158, 20, QColor(0x5A, 0x8C, 0xE6), QColor(0x8F, 0xB8, 0xF2)));
    sink.icon(QStringLiteral("leisure_flowers_pink"),
              flowerStrip(158, 30, palette::accentPink, QColor(0xF7, 0xA8, 0xC8)));
    sink.icon(QStringLiteral("leisure_emblem"), emblem());
    const QString games[] = {QStringLiteral("交通问答"),
                             QStringLiteral("百科问答"),
                             QStringLiteral("拼 图"),
                             QStringLiteral("推箱子"),
                             QStringLiteral("开心转转"),
                             QStringLiteral("幸运轮盘")};
    for (int i = 0; i < 6; ++i)
        sink.icon(QStringLiteral("leisure_game_%1").arg(i), caption(64, 20, games[i], palette::ink, 12));
    sink.icon(QStringLiteral("leisure_teaser"), brainTeaser());
    sink.icon(QStringLiteral("quiz_intro_traffic"), quizIntro(true));
    sink.icon(QStringLiteral("quiz_intro_knowledge"), quizIntro(false));
    sink.icon(QStringLiteral("quiz_question_bg"), questionBackground());
    sink.icon(QStringLiteral("quiz_clock"), quizClock());
    sink.icon(QStringLiteral("quiz_stamp_right"), stamp(QStringLiteral("回答正确"), QColor(0xD0, 0x20, 0x20)));
    sink.icon(QStringLiteral("quiz_stamp_wrong"), stamp(QStringLiteral("回答错误"), QColor(0x30, 0x50, 0xB0)));
    const QString buttons[] = {QStringLiteral("开始答题"), QStringLiteral("下一题"), QStringLiteral("结束退出")};
    for (int i = 0; i < 3; ++i)
        sink.icon(QStringLiteral("quiz_button_%1").arg(i), caption(64, 20, buttons[i], palette::ink, 12));
}

} // namespace qm::art
