// Small skin pieces: the drop-down arrow boxes laid over combo buttons (16 x 16), the address
// book's table toggle (24 x 24), the scroll buttons (17 x 17) and the music player's 11 x 11 images.
#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_sink.h"
#include "tools/artgen/families.h"
#include "tools/artgen/paint_kit.h"

#include <functional>

namespace qm::art {

namespace {

QImage comboArrow(bool focused)
{
    QImage img = canvas(16, 16);
    QPainter p(&img);
    smooth(p);
    const FaceStyle style = focused ? FaceStyle{palette::titleTop, palette::titleBottom, palette::frame} : normalFace();
    glossyFace(p, QRectF(0, 0, 16, 16), style, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(focused ? QColor(Qt::white) : palette::ink);
    p.drawPath(triangle(QRectF(4.5, 6.5, 7, 4), false));
    return img;
}

// A small table grid; while the table is shown the toggle is lit and its chevron points up.
QImage tableToggle(bool tableShown)
{
    QImage img = canvas(24, 24);
    QPainter p(&img);
    smooth(p);
    glossyFace(p, QRectF(0, 0, 24, 24), tableShown ? pressedFace() : normalFace(), 4.0, tableShown);
    const QRectF grid(5.5, 4.5, 13, 10);
    p.setPen(QPen(palette::ink, 1.0));
    p.setBrush(Qt::white);
    p.drawRect(grid);
    p.fillRect(QRectF(6, 5, 12, 3), tableShown ? palette::titleTop : palette::faceBorder);
    p.drawLine(QPointF(grid.left(), 10.5), QPointF(grid.right(), 10.5));
    p.drawLine(QPointF(10.5, grid.top()), QPointF(10.5, grid.bottom()));
    p.setPen(Qt::NoPen);
    p.setBrush(tableShown ? palette::titleBottom : palette::ink);
    p.drawPath(triangle(QRectF(8.5, 16.5, 7, 4), tableShown));
    return img;
}

// Scroll buttons: k 0 to the top, 1 one line up, 2 one line down, 3 to the bottom.
QImage scrollButton(int k, bool hover)
{
    QImage img = canvas(17, 17);
    QPainter p(&img);
    smooth(p);
    glossyFace(p, QRectF(0, 0, 17, 17), hover ? hoverFace() : normalFace(), 3.0);
    const bool up = k < 2;
    p.setPen(Qt::NoPen);
    p.setBrush(palette::ink);
    p.drawPath(triangle(QRectF(4.5, up ? 7 : 6, 8, 4.5), up));
    if (k == 0)
        p.fillRect(QRectF(4.5, 4, 8, 1.6), palette::ink);
    if (k == 3)
        p.fillRect(QRectF(4.5, 11.4, 8, 1.6), palette::ink);
    return img;
}

// The player's glyphs share one look: dark blue marks on a transparent ground.
QImage playerGlyph(const std::function<void(QPainter&)>& draw)
{
    QImage img = canvas(11, 11);
    QPainter p(&img);
    smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::titleBottom);
    draw(p);
    return img;
}

QImage playGlyph()
{
    return playerGlyph([](QPainter& p) {
        QPainterPath path;
        path.moveTo(2, 1);
        path.lineTo(10, 5.5);
        path.lineTo(2, 10);
        path.closeSubpath();
        p.drawPath(path);
    });
}

QImage pauseGlyph()
{
    return playerGlyph([](QPainter& p) {
        p.drawRect(QRectF(2, 1, 2.6, 9));
        p.drawRect(QRectF(6.4, 1, 2.6, 9));
    });
}

QImage stopGlyph()
{
    return playerGlyph([](QPainter& p) { p.drawRoundedRect(QRectF(1.5, 1.5, 8, 8), 1, 1); });
}

QImage skipGlyph(bool forward)
{
    return playerGlyph([forward](QPainter& p) {
        QPainterPath path;
        if (forward) {
            path.moveTo(1, 1);
            path.lineTo(7.5, 5.5);
            path.lineTo(1, 10);
            p.drawRect(QRectF(8, 1, 2, 9));
        } else {
            path.moveTo(10, 1);
            path.lineTo(3.5, 5.5);
            path.lineTo(10, 10);
            p.drawRect(QRectF(1, 1, 2, 9));
        }
        path.closeSubpath();
        p.drawPath(path);
    });
}

} // namespace

void drawSmallControls(ArtSink& sink)
{
    sink.imgLst(13, comboArrow(false));
    sink.imgLst(14, comboArrow(true));
    sink.imgLst(15, tableToggle(false));
    sink.imgLst(16, tableToggle(true));
    for (int k = 0; k < 4; ++k) {
        sink.imgLst(24 + 2 * k, scrollButton(k, false));
        sink.imgLst(25 + 2 * k, scrollButton(k, true));
    }
    sink.imgLst(32, playGlyph());
    sink.imgLst(33, pauseGlyph());
    sink.icon(QStringLiteral("music_prev"), skipGlyph(false));
    sink.icon(QStringLiteral("music_play"), playGlyph());
    sink.icon(QStringLiteral("music_stop"), stopGlyph());
    sink.icon(QStringLiteral("music_next"), skipGlyph(true));
}

} // namespace qm::art
