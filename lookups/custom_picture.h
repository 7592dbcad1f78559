#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace qm::lookups {

// Page 12's optional pictures `Skins/uc.gif` and `Skins/cf.gif`, looked at again on every visit
// and never cached. Only a regular, visible file counts; it is decoded at the frame's size (a
// JPEG or PNG straight to it, so a camera's photo fits).
class CustomPicture
{
public:
    enum class Outcome {
        StandIn, // no usable file: the stand-in picture shows
        Decoded, // the file's picture shows
        KeepPrevious, // a file is there but does not decode: the frame keeps what it showed
    };

    struct Result
    {
        Outcome outcome = Outcome::StandIn;
        QImage image; // Decoded: stretched to the frame's size
    };

    static QSize frameSize() { return {300, 175}; }

    static Result read(const QString& path);
};

} // namespace qm::lookups
