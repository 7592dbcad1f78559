// Skinned button faces: panel and game buttons (64 x 21), small buttons (54 x 20), tabs and large
// buttons (75 x 21), and the three title-bar buttons (21 x 21, normal and hover).
#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_sink.h"
#include "tools/artgen/families.h"
#include "tools/artgen/paint_kit.h"

namespace qm::art {

namespace {

enum class FaceState { Normal, Hover, Pressed };

QImage buttonFace(int w, int h, FaceState state, qreal radius)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    smooth(p);
    const FaceStyle style = state == FaceState::Normal  ? normalFace()
                            : state == FaceState::Hover ? hoverFace()
                                                        : pressedFace();
    glossyFace(p, QRectF(0, 0, w, h), style, radius, state == FaceState::Pressed);
    return img;
}

// Tabs carry a thin accent line under their gloss, so a column of tabs reads as one set.
QImage tabFace(FaceState state)
{
    QImage img = buttonFace(75, 21, state, 5.0);
    QPainter p(&img);
    smooth(p);
    const QColor accent = state == FaceState::Hover ? palette::hoverBorder : palette::titleBottom;
    p.setPen(QPen(withAlpha(accent, state == FaceState::Normal ? 90 : 170), 1.0));
    p.drawLine(QPointF(6, 19.5), QPointF(69, 19.5));
    return img;
}

// The title buttons sit on the title bar, so each face repeats the bar's gradient behind it.
QImage titleButtonBase(bool hover)
{
    QImage img = canvas(21, 21);
    QPainter p(&img);
    smooth(p);
    titleBarBackground(p, 21, 21, 4);
    if (hover) {
        p.setPen(QPen(QColor(255, 255, 255, 190), 1.0));
        p.setBrush(QColor(255, 255, 255, 70));
        p.drawRoundedRect(QRectF(0.5, 0.5, 20, 20), 4, 4);
    } else {
        p.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(0.5, 0.5, 20, 20), 4, 4);
    }
    return img;
}

QImage minimiseButton(bool hover)
{
    QImage img = titleButtonBase(hover);
    QPainter p(&img);
    p.fillRect(QRect(6, 13, 9, 2), Qt::white);
    return img;
}

QImage hideButton(bool hover)
{
    QImage img = titleButtonBase(hover);
    QPainter p(&img);
    smooth(p);
    const QColor base = hover ? palette::accentRedLight : palette::accentRed;
    p.setPen(QPen(base.darker(140), 1.0));
    p.setBrush(base);
    p.drawRoundedRect(QRectF(3.5, 3.5, 14, 14), 2.5, 2.5);
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7.5, 7.5), QPointF(13.5, 13.5));
    p.drawLine(QPointF(13.5, 7.5), QPointF(7.5, 13.5));
    return img;
}

QImage settingsButton(bool hover)
{
    QImage img = titleButtonBase(hover);
    QPainter p(&img);
    smooth(p);
    p.fillRect(QRect(6, 6, 9, 2), Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(triangle(QRectF(5.5, 10, 10, 5), false));
    return img;
}

} // namespace

void drawButtonFaces(ArtSink& sink)
{
    sink.imgLst(1, minimiseButton(false));
    sink.imgLst(2, minimiseButton(true));
    sink.imgLst(3, hideButton(false));
    sink.imgLst(4, hideButton(true));
    sink.imgLst(5, settingsButton(false));
    sink.imgLst(6, settingsButton(true));

    sink.imgLst(7, buttonFace(64, 21, FaceState::Normal, 4.0));
    sink.imgLst(8, buttonFace(64, 21, FaceState::Hover, 4.0));
    sink.imgLst(9, buttonFace(64, 21, FaceState::Pressed, 4.0));
    sink.imgLst(10, buttonFace(54, 20, FaceState::Normal, 4.0));
    sink.imgLst(11, buttonFace(54, 20, FaceState::Hover, 4.0));
    sink.imgLst(12, buttonFace(54, 20, FaceState::Pressed, 4.0));

    sink.imgLst(20, tabFace(FaceState::Normal));
    sink.imgLst(21, tabFace(FaceState::Hover));
    sink.imgLst(22, tabFace(FaceState::Pressed));
}

} // namespace qm::art
