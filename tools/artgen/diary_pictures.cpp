// The diary panel's own pictures: the captions over its small button faces, the pen and
// magnifier icons of the search bar and the picture behind an empty list.
#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_sink.h"
#include "tools/artgen/families.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/scenes.h"

namespace qm::art {

namespace {

QImage caption(int width, const QString& text, const QColor& color)
{
    return captionPicture(width, 20, 19, text, color);
}

// A pen lying at a slant, its nib at the lower left.
QImage pen()
{
    QImage img = canvas(16, 16);
    QPainter p(&img);
    smooth(p);
    p.translate(8, 8);
    p.rotate(-45);
    p.setPen(QPen(palette::frame, 0.8));
    p.setBrush(palette::accentGold);
    p.drawRect(QRectF(-4, -1.8, 9, 3.6));
    p.setBrush(palette::accentRed);
    p.drawRect(QRectF(5, -1.8, 2, 3.6));
    QPainterPath nib;
    nib.moveTo(-4, -1.8);
    nib.lineTo(-7.5, 0);
    nib.lineTo(-4, 1.8);
    nib.closeSubpath();
    p.setBrush(palette::paleBlue);
    p.drawPath(nib);
    return img;
}

QImage magnifier()
{
    QImage img = canvas(16, 16);
    QPainter p(&img);
    smooth(p);
    p.setPen(QPen(palette::titleBottom, 1.6));
    p.setBrush(withAlpha(palette::paleBlue, 200));
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    p.setPen(QPen(palette::frame, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    return img;
}

// An open notebook with a plum sprig, behind the two "nothing to show" texts.
QImage emptyList()
{
    QImage img = canvas(180, 120);
    QPainter p(&img);
    smooth(p);
    p.setPen(QPen(palette::faceBorder, 1.2));
    for (int side = 0; side < 2; ++side) {
        const qreal x = side == 0 ? 20 : 90;
        QPainterPath page;
        page.moveTo(x, 28);
        page.quadTo(x + 35, side == 0 ? 20 : 36, x + 70, 28);
        page.lineTo(x + 70, 104);
        page.quadTo(x + 35, side == 0 ? 96 : 112, x, 104);
        page.closeSubpath();
        p.setBrush(palette::paper);
        p.drawPath(page);
        p.save();
        p.setPen(QPen(withAlpha(palette::faceBorder, 120), 1));
        for (int row = 0; row < 6; ++row)
            p.drawLine(QPointF(x + 8, 42 + row * 10), QPointF(x + 62, 42 + row * 10));
        p.restore();
    }
    p.setPen(QPen(palette::titleBottom, 1.4));
    p.drawLine(QPointF(90, 28), QPointF(90, 108));
    plumBranch(p, QPointF(176, 6), 0.35, 200);
    return img;
}

} // namespace

void drawDiaryPictures(ArtSink& sink)
{
    const std::pair<const char*, const char*> captions[] = {
        {"diary_add", "添加"},
        {"diary_edit", "编辑"},
        {"diary_delete", "删除"},
        {"diary_cancel", "取消"},
        {"diary_by_title", "标题"},
        {"diary_by_time", "时间"},
    };
    for (const auto& [name, text] : captions)
        sink.icon(QString::fromLatin1(name), caption(54, QString::fromUtf8(text), palette::ink));
    sink.icon(QStringLiteral("diary_search"), caption(64, QStringLiteral("开始搜索"), palette::ink));
    sink.icon(QStringLiteral("diary_pen"), pen());
    sink.icon(QStringLiteral("diary_magnifier"), magnifier());
    sink.icon(QStringLiteral("diary_empty"), emptyList());
}

} // namespace qm::art
