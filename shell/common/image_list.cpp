#include "shell/common/image_list.h"

#include <QFile>
#include <QPixmapCache>

namespace qm {

namespace {

QString imgLstPath(int index)
{
    return QStringLiteral(":/ImgLst/%1.png").arg(index);
}

QString gImgLstPath(int index)
{
    return QStringLiteral(":/GImgLst/%1.png").arg(index);
}

QString picturePath(const QString& name)
{
    return QStringLiteral(":/icons/%1.png").arg(name);
}

QImage load(const QString& path)
{
    if (path.isEmpty() || !QFile::exists(path))
        return {};
    return QImage(path);
}

QPixmap cached(const QString& path)
{
    if (path.isEmpty())
        return {};
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    QImage image = load(path);
    if (image.isNull())
        return {};
    pixmap = QPixmap::fromImage(std::move(image)); // converted in place, not copied first
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}

} // namespace

QImage ImageList::imgLstImage(int index)
{
    return load(imgLstPath(index));
}

QImage ImageList::gImgLstImage(int index)
{
    return load(gImgLstPath(index));
}

QImage ImageList::pictureImage(const QString& name)
{
    return load(picturePath(name));
}

QPixmap ImageList::imgLst(int index)
{
    return cached(imgLstPath(index));
}

QPixmap ImageList::gImgLst(int index)
{
    return cached(gImgLstPath(index));
}

QPixmap ImageList::picture(const QString& name)
{
    return cached(picturePath(name));
}

} // namespace qm
