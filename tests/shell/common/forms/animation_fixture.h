#pragma once

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace qm::test {

// A window whose background is a gradient that can be swapped, as a skin picture under a panel.
class Backdrop final : public QWidget
{
public:
    QColor left = Qt::red;
    QColor right = Qt::blue;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), 0);
        g.setColorAt(0, left);
        g.setColorAt(1, right);
        p.fillRect(rect(), g);
    }
};

// A frame of an animation: an ellipse with see-through corners.
inline QPixmap frame(const QColor& colour)
{
    QPixmap pix(40, 30);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(5, 5, 30, 20));
    return pix;
}

// What a plain label would show at `at` of the window: the backdrop painted, then the frame over
// it at its top-left corner.
inline QImage expected(const Backdrop& window, const QRect& at, const QPixmap& shown)
{
    Backdrop copy;
    copy.left = window.left;
    copy.right = window.right;
    copy.resize(window.size());
    QImage image = copy.grab(at).toImage().convertToFormat(QImage::Format_RGB32);
    QPainter p(&image);
    p.drawPixmap(0, 0, shown);
    return image;
}

// What the screen shows at `at` of the window (offscreen: the window's backing store; on X11:
// the window's pixels on the server).
inline QImage onScreen(QWidget& window, const QRect& at)
{
    return window.screen()
        ->grabWindow(window.winId(), at.x(), at.y(), at.width(), at.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace qm::test
