#pragma once

#include <QByteArray>
#include <QImage>

namespace qm::art {

// Encodes a picture as a GIF89a file: at most 255 colours plus one transparent colour for
// pixels whose alpha is below one half. Qt reads GIF but cannot write it; the bookmark strips
// and the plain background ship as GIF.
class GifWriter
{
public:
    static QByteArray encode(const QImage& image);
};

} // namespace qm::art
