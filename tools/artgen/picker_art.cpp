// The colour picker's own pictures: its program icon (a pipette over a drop of colour) and the two
// faces of its exit button, the word 退出 in slate blue (normal) and in brown (hover).
#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_sink.h"
#include "tools/artgen/families.h"
#include "tools/artgen/paint_kit.h"

namespace qm::art {

namespace {

const QColor slateBlue(106, 90, 205);
const QColor brown(165, 42, 42);

// Drawn on a 100 x 100 grid: a drop of the picked colour at the lower left, the pipette slanting
// down to it from the upper right (rubber bulb, collar, glass tube holding some colour).
QImage pipetteIcon(int size)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    smooth(p);
    p.scale(size / 100.0, size / 100.0);

    // The drop, pointed end up.
    QPainterPath drop;
    drop.moveTo(24, 44);
    drop.cubicTo(30, 58, 44, 66, 44, 78);
    drop.arcTo(QRectF(4, 58, 40, 40), 0, -180);
    drop.cubicTo(4, 66, 18, 58, 24, 44);
    QRadialGradient dropFill(QPointF(17, 72), 26);
    dropFill.setColorAt(0.0, palette::accentRedLight.lighter(130));
    dropFill.setColorAt(1.0, palette::accentRed);
    p.setPen(QPen(palette::accentRed.darker(150), 3));
    p.setBrush(dropFill);
    p.drawPath(drop);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(QRectF(12, 68, 8, 11));

    // The pipette along the diagonal, its tip above the drop.
    p.save();
    p.translate(32, 68);
    p.rotate(-45);
    const QColor outline = palette::frame;
    // Glass tube with a narrowing tip.
    QPainterPath tube;
    tube.moveTo(0, 0);
    tube.lineTo(14, -4);
    tube.lineTo(54, -7);
    tube.lineTo(54, 7);
    tube.lineTo(14, 4);
    tube.closeSubpath();
    p.setPen(QPen(outline, 3));
    p.setBrush(QColor(0xE8, 0xF4, 0xFF));
    p.drawPath(tube);
    // Colour drawn up into the tube.
    p.setPen(Qt::NoPen);
    p.setBrush(palette::accentRed);
    p.drawRect(QRectF(6, -2.5, 26, 5));
    // Collar and bulb.
    p.setPen(QPen(outline, 3));
    p.setBrush(palette::titleBottom);
    p.drawRoundedRect(QRectF(52, -11, 9, 22), 2, 2);
    QLinearGradient bulb(QPointF(0, -12), QPointF(0, 12));
    bulb.setColorAt(0.0, palette::titleTop.lighter(130));
    bulb.setColorAt(1.0, palette::titleBottom);
    p.setBrush(bulb);
    p.drawRoundedRect(QRectF(60, -10, 30, 20), 10, 10);
    p.restore();
    return img;
}

// Crisp pixels, as small captions of the system font look: no smoothing at this size.
QImage exitFace(const QColor& color)
{
    QImage img = canvas(28, 15);
    QPainter p(&img);
    QFont font = mingFont(12);
    font.setStyleStrategy(QFont::NoAntialias);
    centredText(p, QRectF(0, 0, 28, 15), QStringLiteral("退出"), font, color);
    return img;
}

} // namespace

void drawPickerArt(ArtSink& sink)
{
    for (const int size : {16, 32, 48, 64, 128, 256})
        sink.icon(QStringLiteral("app_%1").arg(size), pipetteIcon(size));
    sink.icon(QStringLiteral("exit_normal"), exitFace(slateBlue));
    sink.icon(QStringLiteral("exit_hover"), exitFace(brown));
}

} // namespace qm::art
