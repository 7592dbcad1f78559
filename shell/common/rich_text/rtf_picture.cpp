#include "shell/common/rich_text/rtf_picture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QImageWriter>

namespace qm::rich_text {

namespace {

const char* formatOf(const QByteArray& data)
{
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (data.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    return nullptr;
}

bool fitsAllocationLimit(QSize size)
{
    const qint64 limitMb = QImageReader::allocationLimit();
    if (limitMb <= 0)
        return true;
    return qint64(size.width()) * size.height() * 4 <= limitMb * 1024 * 1024;
}

QByteArray encode(const QImage& image, const char* format, int quality)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    return data;
}

} // namespace

QSize probePicture(const QByteArray& data)
{
    const char* format = formatOf(data);
    if (!format)
        return {};
    QByteArray shared = data; // QBuffer wants a non-const array; reading never detaches it
    QBuffer buffer(&shared);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || !fitsAllocationLimit(size))
        return {};
    return size;
}

QImage decodePicture(const QByteArray& data)
{
    const char* format = formatOf(data);
    if (!format)
        return {};
    QByteArray shared = data;
    QBuffer buffer(&shared);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    return reader.read();
}

EncodedPicture encodePicture(const QImage& image)
{
    const QByteArray png = encode(image, "png", -1);
    bool opaque = !image.hasAlphaChannel();
    if (!opaque) {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        opaque = true;
        for (int y = 0; y < argb.height() && opaque; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                if (qAlpha(line[x]) != 255) {
                    opaque = false;
                    break;
                }
            }
        }
    }
    if (opaque) {
        QByteArray jpeg = encode(image.convertToFormat(QImage::Format_RGB32), "jpeg", 90);
        if (!jpeg.isEmpty() && jpeg.size() * 2 < png.size())
            return {std::move(jpeg), true};
    }
    return {png, false};
}

QString pictureResourceName(const QByteArray& data)
{
    return QStringLiteral("rtf-picture:") +
           QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex());
}

QUrl pictureDataUrl(const QString& imageName)
{
    return QUrl(imageName + QStringLiteral("#data"));
}

} // namespace qm::rich_text
