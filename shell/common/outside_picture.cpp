#include "shell/common/outside_picture.h"

#include "shell/common/log.h"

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

// Why a reader that named the size `natural` and the format `format` in its header gave no
// picture. Decoded, a picture takes at least four bytes a pixel (Qt reads a grey or palette
// picture that it scales into 32 bits); where that is more than the allocation limit allows, the
// reader refused it as too large, whatever else may be wrong with it.
FailureReason whyUnread(QSize natural, QImage::Format format)
{
    const qint64 limitMb = QImageReader::allocationLimit();
    if (limitMb <= 0 || !natural.isValid() || natural.isEmpty())
        return OutsidePicture::notAPicture();
    const int depth = format == QImage::Format_Invalid ? 0 : QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 bytesPerPixel = std::max(4, depth / 8);
    const qint64 bytes = qint64(natural.width()) * natural.height() * bytesPerPixel;
    return bytes > limitMb * 1024 * 1024 ? OutsidePicture::tooLarge(natural) : OutsidePicture::notAPicture();
}

// Why the picture file could not be opened. The box says it in Chinese, where several faults
// share words ("文件的路径无法使用"); the log keeps the system's own.
FailureReason openFailure(const QFile& file)
{
    const FailureReason reason = FailureReason::fromFile(file);
    qCWarning(qmStorage).noquote() << "cannot open the picture file" << file.fileName() << ":" << reason.systemText();
    return reason;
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
    return read(reader, shown).image;
}

OutsidePicture::Read OutsidePicture::read(QImageReader& reader, const ShownSize& shown)
{
    const QSize natural = reader.size();
    const QImage::Format format = reader.imageFormat();
    if (natural.isValid() && !natural.isEmpty()) {
        const QSize target = shown(natural);
        if (target.isEmpty())
            return {};
        if (target != natural)
            reader.setScaledSize(target); // a reader that cannot decode scaled reads whole and scales
    }
    QImage image = reader.read();
    if (image.isNull())
        return {{}, whyUnread(natural, format)};
    // A format that tells its size only once read.
    if (!natural.isValid() || natural.isEmpty()) {
        const QSize target = shown(image.size());
        if (target.isEmpty())
            return {};
        if (target != image.size())
            image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return {std::move(image), std::nullopt};
}

FailureReason OutsidePicture::notAPicture()
{
    return FailureReason::own(u"不是可以读取的图片"_s);
}

FailureReason OutsidePicture::tooLarge(QSize natural)
{
    return FailureReason::own(u"图片太大（%1 × %2 像素）"_s.arg(natural.width()).arg(natural.height()));
}

OutsidePicture::Read OutsidePicture::fromFile(const QString& path, const ShownSize& shown)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, openFailure(file)};
    QImageReader reader(&file);
    Read read = OutsidePicture::read(reader, shown);
    if (read.image.isNull() && !read.failure)
        read.failure = notAPicture(); // shown at no size: nothing to show
    return read;
}

OutsidePicture::Read OutsidePicture::cornerOfFile(const QString& path, QSize part)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, openFailure(file)};
    QImageReader reader(&file);
    const QSize natural = reader.size();
    const QImage::Format format = reader.imageFormat();
    if (natural.isValid() && !natural.isEmpty())
        reader.setClipRect(QRect(QPoint(0, 0), natural.boundedTo(part)));
    QImage image = reader.read();
    if (image.isNull())
        return {{}, whyUnread(natural, format)};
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
    std::optional<FailureReason> unread;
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
        Read read = OutsidePicture::read(reader, shown);
        if (!read.image.isNull())
            return read;
        // A picture too large says so, whatever the other types said.
        if (read.failure && (!unread || read.failure->text() != notAPicture().text()))
            unread = read.failure;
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
        return {{}, unread ? *unread : notAPicture()};
    return {};
}

} // namespace qm
