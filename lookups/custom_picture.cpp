#include "lookups/custom_picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace qm::lookups {

CustomPicture::Result CustomPicture::read(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || info.isHidden())
        return {};
    QImageReader reader(path);
    reader.setAllocationLimit(kAllocationLimitMb);
    const QImage image = reader.read();
    if (image.isNull())
        return {Outcome::KeepPrevious, {}};
    return {Outcome::Decoded, image.scaled(frameSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)};
}

} // namespace qm::lookups
