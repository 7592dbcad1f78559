#include "shell/common/outside_picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMimeData>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace qm {

namespace {

// The types of picture the image plugins read, the lossless, common PNG first (a clipboard that
// offers several converts from one); made once, as a drag asks on every move.
const QList<QByteArray>& pictureTypes()
{
    static const QList<QByteArray> types = [] {
        QList<QByteArray> found = QImageReader::supportedMimeTypes();
        std::stable_sort(found.begin(), found.end(), [](const QByteArray& a, const QByteArray& b) {
            return (a == "image/png") > (b == "image/png");
        });
        return found;
    }();
    return types;
}

} // namespace

OutsidePicture::ShownSize OutsidePicture::stretchedTo(QSize size)
{
    return [size](QSize) { return size; };
}

OutsidePicture::ShownSize OutsidePicture::ownSize()
{
    return [](QSize natural) { return natural; };
}

QImage OutsidePicture::decode(QImageReader& reader, const ShownSize& shown)
{
    const QSize natural = reader.size();
    if (natural.isValid() && !natural.isEmpty()) {
        const QSize target = shown(natural);
        if (target.isEmpty())
            return {};
        if (target != natural)
            reader.setScaledSize(target); // a reader that cannot decode scaled reads whole and scales
    }
    QImage image = reader.read();
    // A format that tells its size only once read.
    if (!image.isNull() && (!natural.isValid() || natural.isEmpty())) {
        const QSize target = shown(image.size());
        if (target.isEmpty())
            return {};
        if (target != image.size())
            image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

FailureReason OutsidePicture::notAPicture()
{
    return FailureReason::fromErrno(0, u"不是可以读取的图片"_s);
}

OutsidePicture::Read OutsidePicture::fromFile(const QString& path, const ShownSize& shown)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, FailureReason::fromFile(file)};
    QImageReader reader(&file);
    QImage image = decode(reader, shown);
    if (image.isNull())
        return {{}, notAPicture()};
    return {std::move(image), std::nullopt};
}

OutsidePicture::Read OutsidePicture::cornerOfFile(const QString& path, QSize part)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, FailureReason::fromFile(file)};
    QImageReader reader(&file);
    if (const QSize natural = reader.size(); natural.isValid() && !natural.isEmpty())
        reader.setClipRect(QRect(QPoint(0, 0), natural.boundedTo(part)));
    QImage image = reader.read();
    if (image.isNull())
        return {{}, notAPicture()};
    if (image.width() > part.width() || image.height() > part.height())
        image = image.copy(QRect(QPoint(0, 0), image.size().boundedTo(part)));
    return {std::move(image), std::nullopt};
}

bool OutsidePicture::offersPicture(const QMimeData& data)
{
    if (data.hasImage())
        return true;
    const QList<QByteArray>& types = pictureTypes();
    return std::any_of(types.begin(), types.end(), [&data](const QByteArray& type) {
        return data.hasFormat(QString::fromLatin1(type));
    });
}

OutsidePicture::Read OutsidePicture::fromMimeData(const QMimeData& data, const ShownSize& shown)
{
    bool offered = false;
    for (const QByteArray& type : pictureTypes()) {
        const QString name = QString::fromLatin1(type);
        if (!data.hasFormat(name))
            continue;
        QByteArray bytes = data.data(name);
        if (bytes.isEmpty())
            continue;
        offered = true;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        QImage image = decode(reader, shown);
        if (!image.isNull())
            return {std::move(image), std::nullopt};
    }
    if (!offered && data.hasImage()) {
        // Only a decoded picture (one this program put there): scaled from it.
        QImage image = qvariant_cast<QImage>(data.imageData());
        if (!image.isNull()) {
            const QSize target = shown(image.size());
            if (target != image.size() && !target.isEmpty())
                image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            return {std::move(image), std::nullopt};
        }
    }
    if (offered || data.hasImage())
        return {{}, notAPicture()};
    return {};
}

} // namespace qm
