#include "shell/common/rich_text/rtf_codec.h"
#include "shell/common/rich_text/rtf_picture.h"
#include "tests/shell/common/rich_text/rich_text_samples.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <benchmark/benchmark.h>

namespace {

using namespace qm::rich_text;

// A diary entry of about 20 KB of RTF: Chinese paragraphs with a format change every few words
// (fonts, sizes, bold, italic, underline, colours) and all three alignments.
QString formattedEntry()
{
    static const QString text =
        QStringLiteral("今天天气很好，我们一起去公园散步。湖边的柳树发芽了，小鸟在枝头唱歌。Spring is here, "
                       "下午回家写日记，记下这美好的一天。");
    const QStringList families{
        QStringLiteral("宋体"), QStringLiteral("黑体"), QStringLiteral("楷体"), QStringLiteral("Arial")};
    const QList<QColor> colors{QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255)};
    QTextDocument doc;
    QTextCursor cursor(&doc);
    for (int paragraph = 0; writeRtf(doc).size() < 20 * 1024; ++paragraph) {
        if (paragraph > 0)
            cursor.insertBlock();
        QTextBlockFormat block;
        block.setAlignment(paragraph % 3 == 0 ? Qt::AlignLeft : paragraph % 3 == 1 ? Qt::AlignHCenter : Qt::AlignRight);
        cursor.setBlockFormat(block);
        for (int run = 0; run * 12 < text.size(); ++run) {
            QTextCharFormat format;
            const int k = paragraph * 7 + run;
            if (k % 4 != 0)
                format.setFontFamilies(QStringList{families[k % families.size()]});
            if (k % 5 != 0)
                format.setFontPointSize(9 + 1.5 * (k % 5));
            format.setFontWeight(k % 3 == 0 ? QFont::Bold : QFont::Normal);
            format.setFontItalic(k % 4 == 1);
            format.setFontUnderline(k % 5 == 2);
            if (k % 2 == 0)
                format.setForeground(colors[k % colors.size()]);
            cursor.insertText(text.mid(run * 12, 12), format);
        }
    }
    return writeRtf(doc);
}

// An entry with one 410 x 300 photo, as the picture button inserts it, and a line of text.
void buildPhotoEntry(QTextDocument& doc)
{
    QTextCursor cursor(&doc);
    cursor.insertText(QStringLiteral("春游的照片："));
    cursor.insertBlock();
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("photo")), qm::test::photoPicture(410, 300));
    QTextImageFormat image;
    image.setName(QStringLiteral("photo"));
    image.setWidth(410);
    image.setHeight(300);
    cursor.insertImage(image);
}

QString photoEntry()
{
    QTextDocument doc;
    buildPhotoEntry(doc);
    return writeRtf(doc);
}

void BM_ReadFormattedEntry(benchmark::State& state)
{
    const QString rtf = formattedEntry();
    QTextDocument doc;
    for (auto _ : state)
        readRtf(rtf, doc);
    state.counters["rtf_bytes"] = double(rtf.size());
}
BENCHMARK(BM_ReadFormattedEntry)->Unit(benchmark::kMicrosecond);

void BM_WriteFormattedEntry(benchmark::State& state)
{
    QTextDocument doc;
    readRtf(formattedEntry(), doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(writeRtf(doc));
}
BENCHMARK(BM_WriteFormattedEntry)->Unit(benchmark::kMicrosecond);

void BM_PlainTextFormattedEntry(benchmark::State& state)
{
    const QString rtf = formattedEntry();
    for (auto _ : state)
        benchmark::DoNotOptimize(plainText(rtf));
}
BENCHMARK(BM_PlainTextFormattedEntry)->Unit(benchmark::kMicrosecond);

void BM_PlainTextPhotoEntry(benchmark::State& state)
{
    const QString rtf = photoEntry();
    for (auto _ : state)
        benchmark::DoNotOptimize(plainText(rtf));
    state.counters["rtf_bytes"] = double(rtf.size());
}
BENCHMARK(BM_PlainTextPhotoEntry)->Unit(benchmark::kMicrosecond);

void BM_ReadPhotoEntry(benchmark::State& state)
{
    const QString rtf = photoEntry();
    QTextDocument doc;
    for (auto _ : state)
        readRtf(rtf, doc);
}
BENCHMARK(BM_ReadPhotoEntry)->Unit(benchmark::kMicrosecond);

// Writing a photo inserted since the entry was read: it is encoded (PNG and JPEG, to choose).
void BM_WriteNewPhotoEntry(benchmark::State& state)
{
    QTextDocument doc;
    buildPhotoEntry(doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(writeRtf(doc));
}
BENCHMARK(BM_WriteNewPhotoEntry)->Unit(benchmark::kMillisecond);

// Writing a photo read from the entry: its bytes are stored again as they were read.
void BM_WriteReadPhotoEntry(benchmark::State& state)
{
    QTextDocument doc;
    readRtf(photoEntry(), doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(writeRtf(doc));
}
BENCHMARK(BM_WriteReadPhotoEntry)->Unit(benchmark::kMicrosecond);

// What the photo costs as PNG and as JPEG (quality 90): why photos are stored as JPEG.
void BM_EncodePhoto(benchmark::State& state)
{
    const QImage photo = qm::test::photoPicture(410, 300);
    EncodedPicture encoded;
    for (auto _ : state)
        encoded = encodePicture(photo);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "PNG");
    state.counters["png_bytes"] = double(png.size());
    state.counters["stored_bytes"] = double(encoded.data.size());
    state.counters["stored_jpeg"] = encoded.jpeg ? 1 : 0;
}
BENCHMARK(BM_EncodePhoto)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
