// Default skins of the program folder: backgrounds of the main window's picture area (935 x 530,
// Skins/Bgimg), bookmark strips (transparent GIF, 30 x 173, Skins/Label), front-page pictures
// (438 x 245, Skins/Fpage) and the plain background Skins/bg00.gif.
#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_sink.h"
#include "tools/artgen/families.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/scenes.h"

namespace qm::art {

namespace {

// Places inside the picture area that the window's controls occupy.
const QRectF panelHost(59, 91, 640, 380);
const QRectF buttonStrip(261, 53, 405, 24);
const QRectF calendarBox(764, 20, 156, 127);
const QRectF versionText(880, 512, 48, 12);

struct Mood
{
    QColor skyTop;
    QColor skyBottom;
    QColor accent;
    QColor footer;
};

void softShadow(QPainter& p, const QRectF& r, qreal radius)
{
    p.setPen(Qt::NoPen);
    for (int i = 6; i >= 1; --i) {
        p.setBrush(QColor(0x10, 0x30, 0x60, 10));
        p.drawRoundedRect(r.adjusted(-i, -i + 2, i, i + 2), radius + i, radius + i);
    }
}

void card(QPainter& p, const QRectF& r, qreal radius, const QColor& border)
{
    softShadow(p, r, radius);
    p.setPen(QPen(border, 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, radius, radius);
}

void waves(QPainter& p, const Mood& mood)
{
    for (int i = 0; i < 3; ++i) {
        QPainterPath wave;
        const qreal base = 420 + i * 22;
        wave.moveTo(0, base);
        wave.cubicTo(250, base - 60, 600, base + 50, 935, base - 30);
        wave.lineTo(935, 530);
        wave.lineTo(0, 530);
        wave.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(mood.accent, 28 + i * 14));
        p.drawPath(wave);
    }
}

// The emblem and name at the upper left, left of the bookmark's place at x 225.
void brandMark(QPainter& p, const Mood& mood)
{
    p.drawImage(QRectF(20, 16, 48, 48), programIcon(96));
    p.setFont(heiFont(26, true));
    p.setPen(withAlpha(mood.footer, 220));
    p.drawText(QRectF(76, 14, 145, 32), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quillmoor"));
    p.setFont(kaiFont(15));
    p.setPen(withAlpha(mood.footer, 170));
    p.drawText(QRectF(78, 44, 145, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("个人桌面助理"));
}

// Two lines of verse written downwards in the right-hand column, under the calendar.
void verse(QPainter& p, const Mood& mood)
{
    const QString lines[2] = {QStringLiteral("岁月静好"), QStringLiteral("浅笑安然")};
    for (int col = 0; col < 2; ++col)
        for (int i = 0; i < lines[col].size(); ++i)
            centredText(p,
                        QRectF(888 - col * 34, 190 + col * 30 + i * 30, 30, 30),
                        lines[col].mid(i, 1),
                        kaiFont(22, true),
                        withAlpha(mood.footer, col == 0 ? 150 : 110));
}

QImage background(const Mood& mood)
{
    QImage img = canvas(935, 530, Qt::white);
    QPainter p(&img);
    smooth(p);
    verticalGradient(p, QRectF(0, 0, 935, 530), mood.skyTop, mood.skyBottom);
    // Soft light discs behind the calendar and at the upper left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QPointF(840, 90), 120, 120);
    p.drawEllipse(QPointF(120, 20), 150, 90);
    waves(p, mood);
    plumBranch(p, QPointF(935, 500), 1.4, 150);
    brandMark(p, mood);
    verse(p, mood);
    // Places of the controls.
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRoundedRect(buttonStrip.adjusted(-6, -4, 6, 4), 8, 8);
    card(p, calendarBox.adjusted(-4, -4, 4, 4), 6, withAlpha(mood.accent, 140));
    card(p, panelHost.adjusted(-4, -4, 4, 4), 6, withAlpha(mood.accent, 140));
    // Footer band for the version text (white writing).
    verticalGradient(
        p, QRectF(0, versionText.top() - 10, 935, 530 - versionText.top() + 10), mood.footer.lighter(125), mood.footer);
    p.fillRect(QRectF(0, versionText.top() - 10, 935, 1), QColor(255, 255, 255, 120));
    return img;
}

// A ribbon bookmark with a swallow-tail end, a blossom and a four-character motto.
QImage bookmark(const QColor& ribbon, const QString& motto)
{
    QImage img = canvas(30, 173);
    QPainter p(&img);
    smooth(p);
    QPainterPath body;
    body.moveTo(3, 0);
    body.lineTo(27, 0);
    body.lineTo(27, 172);
    body.lineTo(15, 160);
    body.lineTo(3, 172);
    body.closeSubpath();
    QLinearGradient g(QPointF(3, 0), QPointF(27, 0));
    g.setColorAt(0.0, ribbon.darker(115));
    g.setColorAt(0.45, ribbon.lighter(120));
    g.setColorAt(1.0, ribbon.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(body);
    p.setPen(QPen(palette::accentGold, 1.0));
    p.drawLine(QPointF(6.5, 0), QPointF(6.5, 158));
    p.drawLine(QPointF(23.5, 0), QPointF(23.5, 158));
    blossom(p, QPointF(15, 16), 9, QColor(0xFF, 0xF3, 0xD6), palette::accentGold);
    for (int i = 0; i < motto.size(); ++i)
        centredText(
            p, QRectF(5, 34 + i * 28, 20, 26), motto.mid(i, 1), kaiFont(17, true), Qt::white, ribbon.darker(150));
    return img;
}

} // namespace

void drawSkins(ArtSink& sink)
{
    sink.skin(QStringLiteral("Bgimg/bg01.jpg"),
              background({QColor(0xD8, 0xEA, 0xFB), QColor(0xA9, 0xCC, 0xF0), palette::titleTop, palette::frame}));
    sink.skin(
        QStringLiteral("Bgimg/bg02.jpg"),
        background(
            {QColor(0xE4, 0xF4, 0xDE), QColor(0xB4, 0xDC, 0xB0), palette::accentGreen, QColor(0x23, 0x5C, 0x38)}));
    sink.skin(QStringLiteral("Bgimg/bg03.jpg"),
              background(
                  {QColor(0xFF, 0xEC, 0xDC), QColor(0xF2, 0xC6, 0xC8), palette::accentPink, QColor(0x6A, 0x2E, 0x4E)}));
    sink.skin(QStringLiteral("bg00.gif"), canvas(935, 530, QColor(0xD8, 0xEA, 0xFB)));

    sink.skin(QStringLiteral("Label/label01.gif"), bookmark(palette::accentRed, QStringLiteral("春华秋实")));
    sink.skin(QStringLiteral("Label/label02.gif"), bookmark(palette::titleBottom, QStringLiteral("宁静致远")));
    sink.skin(QStringLiteral("Label/label03.gif"), bookmark(palette::accentGreen, QStringLiteral("天道酬勤")));

    sink.skin(QStringLiteral("Fpage/fp01.jpg"), lakeAtSunrise(438, 245));
    sink.skin(QStringLiteral("Fpage/fp02.jpg"), bambooGrove(438, 245));
    sink.skin(QStringLiteral("Fpage/fp03.jpg"), lotusPond(438, 245));
}

} // namespace qm::art
