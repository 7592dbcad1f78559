#include "shell/common/outside_picture.h"
#include "tests/support/camera_photos.h"
#include "tests/support/log_capture.h"
#include "tests/support/plain_png.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

namespace qm {
namespace {

// Camera photos through each way the program takes a picture file: stretched to a frame (the
// contact photo, the home page's avatar, the lookups picture) and the top-left part of a frame
// that shows it at its own size (the profile's avatar preview). Each is decoded at what is shown,
// with little memory; read whole, Qt's 128 MB allocation limit refuses both photos.
TEST(OutsidePicture, CameraPhotosDecodeAtTheSizeTheyAreShownAt)
{
    QTemporaryDir dir;
    const test::CameraPhotos photos = test::makeCameraPhotos(dir.path());
    ASSERT_TRUE(photos.error.isEmpty()) << photos.error.toStdString();
    for (const QString& path : {photos.jpeg, photos.png}) {
        SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
        EXPECT_TRUE(QImageReader(path).read().isNull()) << "read whole, the photo fits Qt's limit after all";
        for (const QSize frame : {QSize(124, 154), QSize(158, 135), QSize(300, 175)}) {
            const test::PeakMemory peak;
            const OutsidePicture::Read read = OutsidePicture::fromFile(path, OutsidePicture::stretchedTo(frame));
            EXPECT_LT(peak.megaBytes(), 100.0);
            EXPECT_FALSE(read.failure);
            EXPECT_EQ(read.image.size(), frame);
        }
    }

    // Only the part the frame shows is decoded (JPEG can; Qt decodes a PNG whole first).
    const test::PeakMemory peak;
    const OutsidePicture::Read corner = OutsidePicture::cornerOfFile(photos.jpeg, QSize(158, 135));
    EXPECT_LT(peak.megaBytes(), 100.0);
    EXPECT_FALSE(corner.failure);
    EXPECT_EQ(corner.image.size(), QSize(158, 135));
    // The gradient runs from top to bottom: the top-left corner has its first colour.
    const QColor seen = corner.image.pixelColor(10, 10);
    EXPECT_NEAR(seen.red(), 0x20, 8);
    EXPECT_NEAR(seen.green(), 0x50, 8);
    EXPECT_NEAR(seen.blue(), 0xc0, 8);
}

TEST(OutsidePicture, AFileThatCannotBeReadSaysWhy)
{
    QTemporaryDir dir;
    const QString junk = dir.filePath(QStringLiteral("photo.jpg"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xFF\xD8\xFF not a photo after all");
    file.close();
    const auto own = OutsidePicture::ownSize();
    const struct
    {
        QString path;
        FailureReason::Kind kind;
        const char16_t* text;
    } cases[] = {{junk, FailureReason::Kind::Own, u"不是可以读取的图片"},
                 {dir.filePath(QStringLiteral("missing.jpg")), FailureReason::Kind::Missing, nullptr},
                 {dir.path(), FailureReason::Kind::IsFolder, nullptr}};
    for (const auto& c : cases) {
        for (const OutsidePicture::Read& read :
             {OutsidePicture::fromFile(c.path, own), OutsidePicture::cornerOfFile(c.path, QSize(10, 10))}) {
            EXPECT_TRUE(read.image.isNull());
            ASSERT_TRUE(read.failure) << c.path.toStdString();
            EXPECT_EQ(read.failure->kind(), c.kind) << c.path.toStdString();
            if (c.text) {
                EXPECT_EQ(read.failure->text(), QString::fromUtf16(c.text));
            }
        }
    }
}

// Several faults of a path share the box's words; the log says which, in the system's words.
TEST(OutsidePicture, APathThatCannotBeUsedIsLoggedWithTheSystemsWords)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("file"));
    QFile(file).open(QIODevice::WriteOnly);
    const struct
    {
        QString path;
        int errorNumber;
    } cases[] = {{file + QStringLiteral("/photo.jpg"), ENOTDIR},
                 {dir.filePath(QString(300, u'x') + QStringLiteral(".jpg")), ENAMETOOLONG}};
    for (const auto& c : cases) {
        const test::LogCapture log;
        for (const OutsidePicture::Read& read : {OutsidePicture::fromFile(c.path, OutsidePicture::ownSize()),
                                                 OutsidePicture::cornerOfFile(c.path, QSize(10, 10))}) {
            ASSERT_TRUE(read.failure);
            EXPECT_EQ(read.failure->text(), QStringLiteral("文件的路径无法使用"));
        }
        EXPECT_EQ(log.lines().count(QStringLiteral("qm.storage: cannot open the picture file %1 : %2")
                                        .arg(c.path, qt_error_string(c.errorNumber))),
                  2)
            << log.text().toStdString();
    }
}

// A picture whose decode Qt's allocation limit refuses even for a small frame (16 bits a channel,
// grey, palette: read whole before they are scaled) is told as too large, with its size, by
// every way a picture comes in; a damaged small one is still no picture.
TEST(OutsidePicture, APictureTooLargeToReadSaysSoWithItsSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        const char* name;
        QSize size;
        int colourType;
        int bitDepth;
        QByteArray pixel;
        QByteArray palette;
    } cases[] = {
        {"rgb16.png", {8000, 8000}, 2, 16, QByteArray("\x11\x22\x33\x44\x55\x66", 6), {}},
        {"rgba16.png", {9000, 7000}, 6, 16, QByteArray("\x11\x22\x33\x44\x55\x66\xff\xff", 8), {}},
        {"grey.png", {8000, 8000}, 0, 8, QByteArray("\x80", 1), {}},
        {"palette.png", {6000, 6000}, 3, 8, QByteArray(1, '\0'), QByteArray("\x33\x66\x99", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray png = test::plainPng(c.size, c.colourType, c.bitDepth, c.pixel, c.palette);
        EXPECT_LT(png.size(), 4 * 1024 * 1024);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(png);
        file.close();
        const auto fitIn410 = [](QSize natural) { return natural.scaled(410, 410, Qt::KeepAspectRatio); };
        const QString told = QStringLiteral("图片太大（%1 × %2 像素）").arg(c.size.width()).arg(c.size.height());
        QMimeData clipboard;
        clipboard.setData(QStringLiteral("image/png"), png);
        for (const OutsidePicture::Read& read :
             {OutsidePicture::fromFile(path, OutsidePicture::stretchedTo({158, 135})),
              OutsidePicture::fromFile(path, OutsidePicture::ownSize()),
              OutsidePicture::cornerOfFile(path, {158, 135}),
              OutsidePicture::fromMimeData(clipboard, fitIn410)}) {
            EXPECT_TRUE(read.image.isNull());
            ASSERT_TRUE(read.failure);
            EXPECT_EQ(read.failure->text(), told);
        }
    }

    // A small picture cut short after its header: no picture, not a large one.
    QByteArray cut = test::plainPng({300, 200}, 2, 16, QByteArray(6, '\x40'));
    cut.truncate(60);
    const QString path = dir.filePath(QStringLiteral("cut.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(cut);
    file.close();
    const OutsidePicture::Read read = OutsidePicture::fromFile(path, OutsidePicture::ownSize());
    ASSERT_TRUE(read.failure);
    EXPECT_EQ(read.failure->text(), QStringLiteral("不是可以读取的图片"));
}

// The clipboard's encoded bytes are decoded at the shown size; a decoded picture is taken only
// when no bytes are offered (it comes from this program); bytes that do not decode are told.
TEST(OutsidePicture, TheClipboardIsReadFromItsBytes)
{
    QImage blue(80, 40, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QByteArray png;
    {
        QBuffer buffer(&png);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(blue.save(&buffer, "PNG"));
    }
    const auto half = [](QSize natural) { return natural / 2; };

    QMimeData bytes;
    bytes.setData(QStringLiteral("image/png"), png);
    OutsidePicture::Read read = OutsidePicture::fromMimeData(bytes, half);
    EXPECT_FALSE(read.failure);
    EXPECT_EQ(read.image.size(), QSize(40, 20));
    EXPECT_EQ(read.image.pixelColor(5, 5), QColor(Qt::blue));

    QMimeData decoded;
    decoded.setImageData(blue);
    read = OutsidePicture::fromMimeData(decoded, half);
    EXPECT_FALSE(read.failure);
    EXPECT_EQ(read.image.size(), QSize(40, 20));

    QMimeData broken;
    broken.setData(QStringLiteral("image/jpeg"), QByteArrayLiteral("\xFF\xD8\xFF broken"));
    read = OutsidePicture::fromMimeData(broken, half);
    EXPECT_TRUE(read.image.isNull());
    ASSERT_TRUE(read.failure);
    EXPECT_EQ(read.failure->text(), QStringLiteral("不是可以读取的图片"));

    QMimeData text;
    text.setText(QStringLiteral("no picture"));
    read = OutsidePicture::fromMimeData(text, half);
    EXPECT_TRUE(read.image.isNull());
    EXPECT_FALSE(read.failure);
}

} // namespace
} // namespace qm
