#include "lookups/custom_picture.h"

#include "shell/common/outside_picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace qm::lookups {

CustomPicture::Result CustomPicture::read(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || info.isHidden())
        return {};
    QImageReader reader(path);
    // Decoded at the frame's size: a camera's photo costs no more than the frame. Qt's allocation
    // limit is process-wide and stays as Qt sets it.
    QImage image = OutsidePicture::decode(reader, OutsidePicture::stretchedTo(frameSize()));
    if (image.isNull())
        return {Outcome::KeepPrevious, {}};
    return {Outcome::Decoded, std::move(image)};
}

} // namespace qm::lookups
