// The format bar's icons: bold, italic, underline, the three alignments (15 x 15), the picture
// button (16 x 15), all on a transparent ground, and the pointer over its buttons (32 x 32, a
// pencil whose tip at (3, 28) is the hot spot).
#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_sink.h"
#include "tools/artgen/families.h"
#include "tools/artgen/paint_kit.h"

namespace qm::art {

namespace {

QImage letterIcon(const QString& letter, bool italic, bool underline)
{
    QImage img = canvas(15, 15);
    QPainter p(&img);
    smooth(p);
    QFont font = heiFont(12, true);
    font.setItalic(italic);
    // The letter as an outline, filled and drawn over once more, so it reads as heavy type.
    QPainterPath path;
    path.addText(0, 0, font, letter);
    const QRectF box = path.boundingRect();
    path.translate(7.5 - box.center().x(), (underline ? 6.5 : 7.5) - box.center().y());
    p.setPen(QPen(palette::ink, 1.1));
    p.setBrush(palette::ink);
    p.drawPath(path);
    if (underline)
        p.fillRect(QRectF(3, 13, 9, 1.5), palette::ink);
    return img;
}

// Four lines of text set left, centred or right: long, short, long, short.
QImage alignIcon(Qt::Alignment alignment)
{
    QImage img = canvas(15, 15);
    QPainter p(&img);
    const int widths[] = {13, 8, 13, 8};
    for (int row = 0; row < 4; ++row) {
        const int w = widths[row];
        const int x = alignment == Qt::AlignLeft ? 1 : alignment == Qt::AlignRight ? 14 - w : (15 - w) / 2;
        p.fillRect(QRect(x, 2 + row * 3, w, 2), palette::ink);
    }
    return img;
}

// A framed landscape: sky, sun, two hills.
QImage pictureIcon()
{
    QImage img = canvas(16, 15);
    QPainter p(&img);
    smooth(p);
    const QRectF frame(0.5, 1.5, 15, 13);
    p.fillRect(frame, palette::paleBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::accentGold);
    p.drawEllipse(QPointF(11, 5), 2, 2);
    QPainterPath hills;
    hills.moveTo(1, 14);
    hills.lineTo(5.5, 7.5);
    hills.lineTo(9, 11);
    hills.lineTo(11, 9);
    hills.lineTo(15, 14);
    hills.closeSubpath();
    p.setBrush(palette::accentGreen);
    p.drawPath(hills);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::ink, 1.0));
    p.drawRect(frame);
    return img;
}

// A pencil pointing down to the left, its tip at (3, 28).
QImage pointer()
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    smooth(p);
    p.translate(3, 28);
    p.rotate(-45);
    // Along the x axis from the tip: point, wood, body, ferrule, eraser.
    QPainterPath wood;
    wood.moveTo(0, 0);
    wood.lineTo(7, -3.5);
    wood.lineTo(7, 3.5);
    wood.closeSubpath();
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(QColor(0xF2, 0xD0, 0x9C));
    p.drawPath(wood);
    QPainterPath lead;
    lead.moveTo(0, 0);
    lead.lineTo(2.5, -1.25);
    lead.lineTo(2.5, 1.25);
    lead.closeSubpath();
    p.setBrush(palette::ink);
    p.drawPath(lead);
    p.setBrush(palette::accentGold);
    p.drawRect(QRectF(7, -3.5, 16, 7));
    p.setBrush(QColor(0xB8, 0xB8, 0xB8));
    p.drawRect(QRectF(23, -3.5, 3, 7));
    p.setBrush(palette::accentPink);
    p.drawRoundedRect(QRectF(26, -3.5, 4, 7), 1.5, 1.5);
    return img;
}

} // namespace

void drawFormatBarIcons(ArtSink& sink)
{
    sink.icon(QStringLiteral("format_bold"), letterIcon(QStringLiteral("B"), false, false));
    sink.icon(QStringLiteral("format_italic"), letterIcon(QStringLiteral("I"), true, false));
    sink.icon(QStringLiteral("format_underline"), letterIcon(QStringLiteral("U"), false, true));
    sink.icon(QStringLiteral("format_left"), alignIcon(Qt::AlignLeft));
    sink.icon(QStringLiteral("format_centre"), alignIcon(Qt::AlignHCenter));
    sink.icon(QStringLiteral("format_right"), alignIcon(Qt::AlignRight));
    sink.icon(QStringLiteral("format_picture"), pictureIcon());
    sink.icon(QStringLiteral("format_pointer"), pointer());
}

} // namespace qm::art
