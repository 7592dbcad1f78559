#include "tools/artgen/gif_writer.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>

namespace qm::art {

namespace {

QImage decode(QByteArray gif)
{
    QBuffer buffer(&gif);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, "gif").read().convertToFormat(QImage::Format_ARGB32);
}

// Pixels come back within the palette's 5-bit precision; transparent ones come back transparent.
int mismatches(const QImage& source, const QImage& back)
{
    int bad = 0;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QRgb s = source.pixel(x, y), d = back.pixel(x, y);
            const bool ok = qAlpha(s) < 128 ? qAlpha(d) == 0
                                            : qAlpha(d) == 255 && qAbs(qRed(s) - qRed(d)) <= 8 &&
                                                  qAbs(qGreen(s) - qGreen(d)) <= 8 && qAbs(qBlue(s) - qBlue(d)) <= 8;
            bad += ok ? 0 : 1;
        }
    return bad;
}

} // namespace

// Round trips through Qt's GIF reader; the noisy cases fill the 4096-code table many times over.
TEST(GifWriter, PicturesSurviveARoundTrip)
{
    QRandomGenerator rng(3);
    const struct
    {
        const char* name;
        QSize size;
        std::function<QRgb(int, int)> pixel;
    } cases[] = {
        {"one colour", {494, 262}, [](int, int) { return qRgb(0xD8, 0xEA, 0xFB); }},
        {"240-colour stripes",
         {397, 231},
         [](int x, int y) {
             const int k = (x / 7 + y / 5) % 240;
             return qRgb(k * 37 % 256, k * 91 % 256, k * 13 % 256);
         }},
        {"200-colour noise",
         {300, 200},
         [&rng](int, int) {
             const int k = int(rng.bounded(200));
             return qRgb(k * 37 % 256, k * 91 % 256, k * 13 % 256);
         }},
        {"noise with holes",
         {591, 293},
         [&rng](int, int) {
             const int k = int(rng.bounded(4));
             return k == 3 ? qRgba(0, 0, 0, 0) : qRgb(k * 80, 255 - k * 60, 40);
         }},
        {"one pixel", {1, 1}, [](int, int) { return qRgb(10, 20, 30); }},
    };
    for (const auto& c : cases) {
        QImage source(c.size, QImage::Format_ARGB32);
        for (int y = 0; y < c.size.height(); ++y)
            for (int x = 0; x < c.size.width(); ++x)
                source.setPixel(x, y, c.pixel(x, y));
        const QImage back = decode(GifWriter::encode(source));
        ASSERT_EQ(back.size(), source.size()) << c.name;
        EXPECT_EQ(mismatches(source, back), 0) << c.name;
    }
}

} // namespace qm::art
