#pragma once

#include "shell/common/failure_text.h"

#include <QImage>
#include <QSize>

#include <functional>
#include <optional>

class QImageReader;
class QMimeData;

namespace qm {

// A picture the user brings in from outside (a file, the clipboard), decoded at the size it will
// be shown: JPEG and colour PNG decode straight to that size, so a camera's 50-megapixel photo
// costs a few megabytes and never meets Qt's allocation limit; other formats (and grey or
// palette PNG) are read whole and then scaled, and one too large for that is told as such.
class OutsidePicture
{
public:
    // The size a picture of `natural` pixels is shown at.
    using ShownSize = std::function<QSize(QSize natural)>;

    struct Read
    {
        QImage image; // at the size it is shown at; null when it could not be read
        std::optional<FailureReason> failure; // why it could not
    };

    // Stretched to `size`, whatever its own.
    static ShownSize stretchedTo(QSize size);
    // At its own size.
    static ShownSize ownSize();

    // Decodes what `reader` holds (its device and format set) at the size `shown` gives. A
    // picture that does not decode fails with tooLarge() where its header names a size whose
    // decode Qt's allocation limit refuses, else with notAPicture().
    static Read read(QImageReader& reader, const ShownSize& shown);
    // The picture of read(), null when it fails.
    static QImage decode(QImageReader& reader, const ShownSize& shown);

    // A picture file. A file that cannot be opened fails with the file's reason, one that does
    // not decode as read() says.
    static Read fromFile(const QString& path, const ShownSize& shown);
    // The top-left `part` of a picture file that a frame shows at its own size and cuts off: only
    // that part is decoded where the format allows (JPEG). Fails as fromFile().
    static Read cornerOfFile(const QString& path, QSize part);
    // A picture on the clipboard: its encoded bytes (the picture types Qt reads, "image/png"
    // first), decoded at the shown size; only a clipboard that holds no bytes of a known type is
    // asked for its decoded picture (which it makes at full size). Null without a failure when it
    // holds no picture.
    static Read fromMimeData(const QMimeData& data, const ShownSize& shown);

    // Whether `data` holds a picture: encoded bytes of a type Qt reads, or a decoded picture.
    static bool offersPicture(const QMimeData& data);

    // "不是可以读取的图片".
    static FailureReason notAPicture();
    // "图片太大（8000 × 8000 像素）": a picture of `natural` pixels too large to decode.
    static FailureReason tooLarge(QSize natural);
};

} // namespace qm
