#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QUrl>

namespace qm::rich_text {

// Pictures of RTF: embedded PNG or JPEG data only.

// The pixel size in the header of PNG or JPEG data, read without decoding the picture; an invalid
// size when the data is no such picture or the picture would not fit Qt's image allocation limit.
QSize probePicture(const QByteArray& data);

// The decoded picture (within Qt's allocation limit); a null image when decoding fails.
QImage decodePicture(const QByteArray& data);

struct EncodedPicture
{
    QByteArray data;
    bool jpeg = false;
};

// The picture as the writer stores it: PNG, or JPEG (quality 90) for an opaque picture whose JPEG
// is less than half the size of its PNG (a photo).
EncodedPicture encodePicture(const QImage& image);

// The document resource name of a read picture: the same data always gets the same name, and
// different data a different one.
QString pictureResourceName(const QByteArray& data);

// Where a document keeps the bytes a picture was read from (a user resource; a document keys its
// resources by name alone, so not under the image's own name).
QUrl pictureDataUrl(const QString& imageName);

} // namespace qm::rich_text
