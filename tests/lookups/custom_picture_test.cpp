#include "lookups/custom_picture.h"
#include "tests/support/camera_photos.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qm::lookups {

namespace {

bool writeGif(const QString& path, QColor colour, QSize size = {40, 30})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // Qt reads GIF but does not write it; the reader goes by content, so a PNG named .gif serves.
    return image.save(path, "PNG");
}

} // namespace

TEST(CustomPicture, OnlyAVisibleRegularPictureIsShown)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString uc = dir.filePath(QStringLiteral("uc.gif"));

    EXPECT_EQ(CustomPicture::read(uc).outcome, CustomPicture::Outcome::StandIn); // no file

    ASSERT_TRUE(writeGif(uc, Qt::red)); // a file added while running counts at the next look
    auto shown = CustomPicture::read(uc);
    ASSERT_EQ(shown.outcome, CustomPicture::Outcome::Decoded);
    EXPECT_EQ(shown.image.size(), CustomPicture::frameSize());
    EXPECT_EQ(shown.image.pixelColor(150, 80), QColor(Qt::red));

    ASSERT_TRUE(writeGif(uc, Qt::blue)); // nothing is cached
    EXPECT_EQ(CustomPicture::read(uc).image.pixelColor(10, 10), QColor(Qt::blue));

    QFile junk(uc);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
    junk.write("GIF89a not really");
    junk.close();
    EXPECT_EQ(CustomPicture::read(uc).outcome, CustomPicture::Outcome::KeepPrevious);

    const QString folder = dir.filePath(QStringLiteral("cf.gif"));
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_EQ(CustomPicture::read(folder).outcome, CustomPicture::Outcome::StandIn);

    const QString hidden = dir.filePath(QStringLiteral(".uc.gif"));
    ASSERT_TRUE(writeGif(hidden, Qt::green));
    EXPECT_EQ(CustomPicture::read(hidden).outcome, CustomPicture::Outcome::StandIn);
}

TEST(CustomPicture, ACameraPhotoIsDecodedAtTheFramesSize)
{
    QTemporaryDir dir;
    const test::CameraPhotos photos = test::makeCameraPhotos(dir.path());
    ASSERT_TRUE(photos.error.isEmpty()) << photos.error.toStdString();
    // Read whole, either is over Qt's allocation limit; decoded at the frame's size it is small.
    // The limit is the whole process's: it stays as Qt set it, for every other picture.
    const int limit = QImageReader::allocationLimit();
    for (const QString& path : {photos.jpeg, photos.png}) {
        const CustomPicture::Result read = CustomPicture::read(path);
        ASSERT_EQ(read.outcome, CustomPicture::Outcome::Decoded) << path.toStdString();
        EXPECT_EQ(read.image.size(), CustomPicture::frameSize());
        EXPECT_EQ(QImageReader::allocationLimit(), limit);
    }
}

} // namespace qm::lookups
