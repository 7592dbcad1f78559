// People: the home page's sex pictures (158 x 145), the contact card's sex icons (38 x 34), the
// default avatar (158 x 135) and the avatars shipped in Skins/Gravatar (158 x 135, the size the
// profile page recommends).
#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_sink.h"
#include "tools/artgen/families.h"
#include "tools/artgen/paint_kit.h"

namespace qm::art {

namespace {

enum class Hair { Short, Long, Spiky, Bun };

struct Look
{
    QColor skin;
    QColor hair;
    QColor shirt;
    Hair style;
};

// A friendly head-and-shoulders figure filling `box` (roughly square).
void bust(QPainter& p, const QRectF& box, const Look& look)
{
    p.save();
    p.translate(box.topLeft());
    const qreal s = box.width() / 100.0;
    p.scale(s, box.height() / 100.0);
    p.setPen(Qt::NoPen);
    // Long hair falls behind the shoulders.
    if (look.style == Hair::Long) {
        p.setBrush(look.hair);
        p.drawRoundedRect(QRectF(27, 22, 46, 52), 20, 20);
    }
    p.setBrush(look.shirt);
    p.drawRoundedRect(QRectF(14, 70, 72, 50), 30, 30);
    p.setBrush(look.skin.darker(108));
    p.drawRect(QRectF(44, 58, 12, 14));
    p.setBrush(look.skin);
    p.drawEllipse(QRectF(30, 22, 40, 44));
    p.setBrush(look.hair);
    switch (look.style) {
    case Hair::Short:
    case Hair::Long: {
        QPainterPath cap;
        cap.moveTo(29, 44);
        cap.cubicTo(26, 14, 74, 12, 71, 44);
        cap.cubicTo(62, 30, 44, 28, 29, 44);
        p.drawPath(cap);
        break;
    }
    case Hair::Spiky: {
        QPainterPath spikes;
        spikes.moveTo(28, 42);
        const qreal xs[] = {30, 36, 42, 50, 58, 64, 70};
        for (int i = 0; i < 7; ++i) {
            spikes.lineTo(xs[i], i % 2 ? 22 : 12);
            spikes.lineTo(xs[i] + 3, 30);
        }
        spikes.lineTo(72, 42);
        spikes.cubicTo(60, 30, 40, 30, 28, 42);
        p.drawPath(spikes);
        break;
    }
    case Hair::Bun:
        p.drawEllipse(QRectF(40, 8, 20, 18));
        p.drawChord(QRectF(29, 20, 42, 40), 0, 180 * 16);
        break;
    }
    // Eyes and a smile.
    p.setBrush(QColor(0x33, 0x2A, 0x28));
    p.drawEllipse(QPointF(42, 46), 2.4, 2.8);
    p.drawEllipse(QPointF(58, 46), 2.4, 2.8);
    p.setBrush(QColor(0xF4, 0x9A, 0x9A, 150));
    p.drawEllipse(QPointF(37, 53), 3.5, 2.2);
    p.drawEllipse(QPointF(63, 53), 3.5, 2.2);
    p.setPen(QPen(QColor(0x8A, 0x3B, 0x33), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(44, 48, 12, 9), 200 * 16, 140 * 16);
    p.restore();
}

// The sex symbols, drawn as shapes so they never depend on a font: 0 male, 1 female, 2 other.
void sexSymbol(QPainter& p, const QPointF& c, qreal r, int sex, const QColor& color)
{
    p.save();
    p.setPen(QPen(color, r * 0.32, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (sex == 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(star(c, r * 1.25));
        p.restore();
        return;
    }
    p.drawEllipse(c, r * 0.72, r * 0.72);
    if (sex == 0) {
        const QPointF from = c + QPointF(r * 0.5, -r * 0.5);
        const QPointF tip = c + QPointF(r * 1.25, -r * 1.25);
        p.drawLine(from, tip);
        p.drawLine(tip, tip + QPointF(-r * 0.5, 0));
        p.drawLine(tip, tip + QPointF(0, r * 0.5));
    } else {
        p.drawLine(c + QPointF(0, r * 0.72), c + QPointF(0, r * 1.5));
        p.drawLine(c + QPointF(-r * 0.38, r * 1.12), c + QPointF(r * 0.38, r * 1.12));
    }
    p.restore();
}

const QColor sexColours[3] = {QColor(0x2F, 0x7B, 0xD6), QColor(0xE0, 0x5A, 0x8E), QColor(0x8A, 0x5C, 0xC8)};
const Look sexLooks[3] = {
    {QColor(0xFC, 0xDC, 0xC0), QColor(0x3A, 0x2A, 0x22), QColor(0x4A, 0x8E, 0xE0), Hair::Short},
    {QColor(0xFD, 0xE0, 0xC8), QColor(0x5A, 0x33, 0x22), QColor(0xF0, 0x86, 0xAE), Hair::Long},
    {QColor(0xFC, 0xDC, 0xC0), QColor(0x8A, 0x5C, 0xC8), QColor(0xF0, 0xB0, 0x30), Hair::Spiky},
};

QImage sexPicture(int sex)
{
    static const QString names[3] = {QStringLiteral("男"), QStringLiteral("女"), QStringLiteral("另类")};
    QImage img = canvas(158, 145, Qt::white);
    QPainter p(&img);
    smooth(p);
    const QColor c = sexColours[sex];
    verticalGradient(p, QRectF(0, 0, 158, 145), Qt::white, c.lighter(175));
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(c, 40));
    p.drawEllipse(QPointF(60, 78), 58, 58);
    bust(p, QRectF(8, 22, 100, 123), sexLooks[sex]);
    sexSymbol(p, QPointF(128, 34), 14, sex, c);
    centredText(p, QRectF(104, 70, 50, 44), names[sex], kaiFont(sex == 2 ? 22 : 30, true), c.darker(130), Qt::white);
    return img;
}

QImage sexIcon(int sex)
{
    QImage img = canvas(38, 34);
    QPainter p(&img);
    smooth(p);
    const QColor c = sexColours[sex];
    glossyFace(p, QRectF(2, 0, 34, 34), {c.lighter(150), c, c.darker(130)}, 17);
    sexSymbol(p, QPointF(sex == 0 ? 17 : 19, sex == 1 ? 14 : 19), 7.5, sex, Qt::white);
    return img;
}

QImage avatar(const QColor& top, const QColor& bottom, const Look& look)
{
    QImage img = canvas(158, 135, Qt::white);
    QPainter p(&img);
    smooth(p);
    verticalGradient(p, QRectF(0, 0, 158, 135), top, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QPointF(118, 28), 30, 30);
    p.drawEllipse(QPointF(30, 110), 22, 22);
    bust(p, QRectF(24, 18, 110, 117), look);
    return img;
}

QImage defaultAvatar()
{
    QImage img = canvas(158, 135, Qt::white);
    QPainter p(&img);
    smooth(p);
    verticalGradient(p, QRectF(0, 0, 158, 135), palette::paleBlue, QColor(0xC9, 0xDC, 0xF2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9D, 0xB9, 0xDB));
    p.drawEllipse(QRectF(55, 22, 48, 52));
    p.drawRoundedRect(QRectF(33, 80, 92, 70), 40, 40);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 4, 150, 127), 8, 8);
    return img;
}

} // namespace

void drawProfilePictures(ArtSink& sink)
{
    for (int sex = 0; sex < 3; ++sex) {
        sink.gImgLst(1 + sex, sexPicture(sex));
        sink.gImgLst(4 + sex, sexIcon(sex));
    }
    sink.gImgLst(22, defaultAvatar());

    const QColor skin(0xFC, 0xDC, 0xC0);
    sink.skin(QStringLiteral("Gravatar/boy.jpg"),
              avatar(QColor(0xCF, 0xE6, 0xFB),
                     QColor(0x8C, 0xBE, 0xEE),
                     {skin, QColor(0x2B, 0x22, 0x1E), QColor(0x3A, 0x7C, 0xD0), Hair::Short}));
    sink.skin(QStringLiteral("Gravatar/girl.jpg"),
              avatar(QColor(0xFD, 0xE3, 0xEC),
                     QColor(0xF3, 0xB3, 0xC9),
                     {skin, QColor(0x4A, 0x2B, 0x1E), QColor(0xE0, 0x5A, 0x8E), Hair::Long}));
    sink.skin(QStringLiteral("Gravatar/grandma.jpg"),
              avatar(QColor(0xFF, 0xF2, 0xD6),
                     QColor(0xF5, 0xD2, 0x8E),
                     {skin, QColor(0xD8, 0xD8, 0xDC), QColor(0x9A, 0x6A, 0xC0), Hair::Bun}));
    sink.skin(QStringLiteral("Gravatar/rocker.jpg"),
              avatar(QColor(0xDD, 0xF3, 0xE0),
                     QColor(0x9C, 0xD6, 0xA8),
                     {skin, QColor(0xE0, 0x6A, 0x2A), QColor(0x2F, 0x3A, 0x4A), Hair::Spiky}));
    sink.skin(QStringLiteral("Gravatar/student.jpg"),
              avatar(QColor(0xE6, 0xE2, 0xFA),
                     QColor(0xB8, 0xAE, 0xEE),
                     {QColor(0xF2, 0xC8, 0xA4), QColor(0x1E, 0x1A, 0x1A), QColor(0x3F, 0xA3, 0x5B), Hair::Bun}));
}

} // namespace qm::art
