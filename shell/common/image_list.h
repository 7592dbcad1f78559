#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace qm {

// The main window's two image lists, read by number: `ImgLst` holds the skin pieces (button
// faces, combo arrows, tab faces, page background, scroll and player faces), `GImgLst` the
// pictures (sex icons, avatar, sprite frames, list backgrounds, leisure banners). Both come from
// the resources of the `qmart` library, as do the named pictures (program icon, panel-button
// captions, the main window's background, the clock face). Reading has no side effects; a
// number or name without a picture gives a null image.
class ImageList
{
public:
    static QImage imgLstImage(int index);
    static QImage gImgLstImage(int index);
    static QImage pictureImage(const QString& name);

    // The same as pixmaps (needs a GUI application); cached in Qt's pixmap cache.
    static QPixmap imgLst(int index);
    static QPixmap gImgLst(int index);
    static QPixmap picture(const QString& name);
};

} // namespace qm
