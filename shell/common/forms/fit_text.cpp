#include "shell/common/forms/fit_text.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace qm {

QString fitPart(const QFontMetrics& metrics,
                int width,
                const QString& part,
                const std::function<QString(const QString&)>& compose)
{
    const QString whole = compose(part);
    if (metrics.horizontalAdvance(whole) <= width)
        return whole;
    // The room left by the fixed text; kerning across the joins can take a pixel or two more, so
    // the cut goes on until the whole line fits.
    for (int room = width - metrics.horizontalAdvance(compose(QString())); room > 0; --room) {
        const QString cut = metrics.elidedText(part, Qt::ElideRight, room);
        if (cut.isEmpty())
            break;
        const QString line = compose(cut);
        if (metrics.horizontalAdvance(line) <= width)
            return line;
    }
    return compose(QString());
}

QFont fontToFit(const QFont& font, const QString& text, int width, int smallestPixels)
{
    QFont fitted = font;
    for (int pixels = QFontInfo(font).pixelSize() - 1;
         pixels >= smallestPixels && QFontMetrics(fitted).horizontalAdvance(text) > width;
         --pixels)
        fitted.setPixelSize(pixels);
    return fitted;
}

} // namespace qm
