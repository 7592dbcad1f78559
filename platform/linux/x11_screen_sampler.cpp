#include "platform/linux/x11_screen_sampler.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace qm {

QPoint X11ScreenSampler::pointerPosition() const
{
    return QCursor::pos();
}

std::optional<QRgb> X11ScreenSampler::pixelAt(QPoint point) const
{
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        return std::nullopt;
    const QPoint local = point - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (pixel.isNull() || pixel.width() < 1 || pixel.height() < 1)
        return std::nullopt;
    return pixel.pixel(0, 0) | 0xff000000u;
}

} // namespace qm
