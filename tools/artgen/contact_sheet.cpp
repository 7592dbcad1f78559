#include "tools/artgen/contact_sheet.h"

#include "tools/artgen/paint_kit.h"

namespace qm::art {

namespace {

constexpr int sheetWidth = 1600;
constexpr int gap = 10;
constexpr int labelHeight = 14;

QSize shownSize(const QImage& img, int zoom)
{
    const int factor = (img.width() <= 80 && img.height() <= 80) ? zoom : 1;
    return img.size() * factor;
}

void checker(QPainter& p, const QRect& r)
{
    for (int y = r.top(); y < r.bottom(); y += 6)
        for (int x = r.left(); x < r.right(); x += 6)
            p.fillRect(QRect(x, y, 6, 6).intersected(r),
                       ((x - r.left()) / 6 + (y - r.top()) / 6) % 2 ? 0xDDDDDD : 0xF4F4F4);
}

} // namespace

QImage contactSheet(const QList<ArtSink::Entry>& entries, int zoom)
{
    // First pass: place every piece in rows.
    QList<QRect> places;
    int x = gap, y = gap, rowHeight = 0;
    for (const auto& e : entries) {
        const QSize s = shownSize(e.image, zoom);
        const int cellW = qMax(s.width(), 70);
        if (x + cellW > sheetWidth - gap && x > gap) {
            x = gap;
            y += rowHeight + labelHeight + gap;
            rowHeight = 0;
        }
        places.append(QRect(QPoint(x, y), s));
        x += cellW + gap;
        rowHeight = qMax(rowHeight, s.height());
    }
    const int height = y + rowHeight + labelHeight + gap;

    QImage sheet = canvas(sheetWidth, height, QColor(0x60, 0x66, 0x70));
    QPainter p(&sheet);
    p.setFont(heiFont(11));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QRect r = places[i];
        checker(p, r);
        p.drawImage(r, entries[i].image);
        p.setPen(Qt::white);
        p.drawText(QRect(r.left(), r.bottom() + 2, qMax(r.width(), 70), labelHeight),
                   Qt::AlignLeft | Qt::AlignTop,
                   entries[i].label);
    }
    return sheet;
}

} // namespace qm::art
