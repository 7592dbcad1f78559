#include "shell/common/rich_text/rtf_codec.h"
#include "shell/common/rich_text/run_format.h"
#include "tests/shell/common/rich_text/rich_text_samples.h"
#include "tests/support/temp_program_folder.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using namespace qm::rich_text;

QTextDocument* readInto(QTextDocument& doc, const QString& rtf)
{
    readRtf(rtf, doc);
    return &doc;
}

// The format of the run holding the character at `position` of the plain text.
RunFormat formatAt(const QTextDocument& doc, int position)
{
    QTextCursor cursor(const_cast<QTextDocument*>(&doc));
    cursor.setPosition(position + 1);
    return runFormat(cursor.charFormat());
}

TEST(RtfReader, ReadsOtherWritersDialects)
{
    for (const auto& sample : qm::test::dialectSamples()) {
        QTextDocument doc;
        readRtf(sample.rtf, doc);
        EXPECT_EQ(doc.toPlainText().toStdString(), sample.plain.toStdString()) << sample.name;
    }
}

// A document as office suites write characters outside the BMP: the high half with \uc0, then
// \uc1 before the low half and its '?' fallback; Chinese of the BMP with GBK fallback bytes.
TEST(RtfReader, KeepsCharactersOutsideTheBmpOfAnOfficeSuitesFile)
{
    QFile file(qm::test::sourceDir() + QStringLiteral("/tests/shell/common/rich_text/data/astral_characters.rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QByteArray rtf = file.readAll();
    const QString expected = QString::fromUcs4(U"生僻字：\U00020000、\U00020BB7、\U0002A6A5\n"
                                               U"表情\U0001F600音符\U0001D11E数学\U0001D400完");
    QTextDocument doc;
    readRtfBytes(rtf, doc);
    EXPECT_EQ(doc.toPlainText().toStdString(), expected.toStdString());
    EXPECT_EQ(plainText(QString::fromLatin1(rtf)).toStdString(), expected.toStdString());
    EXPECT_TRUE(formatAt(doc, int(doc.toPlainText().indexOf(QString::fromUcs4(U"\U0001F600"))) + 1).bold)
        << "the pair takes the format of its group";
}

TEST(RtfReader, TakesFontsAndSizesFromEveryDialect)
{
    const auto samples = qm::test::dialectSamples() + qm::test::malformedSamples();
    const auto sample = [&](const char* name) {
        for (const auto& s : samples) {
            if (QLatin1StringView(s.name) == QLatin1StringView(name))
                return s.rtf;
        }
        ADD_FAILURE() << name;
        return QString();
    };
    QTextDocument doc;
    readInto(doc, sample("gbk bytes in a font of charset 134"));
    EXPECT_EQ(formatAt(doc, 0).family, QStringLiteral("宋体"));
    EXPECT_EQ(formatAt(doc, 0).pointSize, 10.5);
    EXPECT_EQ(formatAt(doc, 2).family, QStringLiteral("Arial"));

    readInto(doc, sample("shift-jis bytes in a font of charset 128"));
    EXPECT_EQ(formatAt(doc, 0).family, QStringLiteral("ＭＳ 明朝"));

    readInto(doc, sample("windows-1252 bytes in a font of charset 0"));
    EXPECT_EQ(formatAt(doc, 0).family, QStringLiteral("Café Sans"));

    readInto(doc, sample("font names of control characters and blanks"));
    ASSERT_EQ(doc.toPlainText(), QStringLiteral("ab"));
    EXPECT_EQ(formatAt(doc, 0).family, QStringLiteral("宋体")) << "a name of control characters is none";
    EXPECT_EQ(formatAt(doc, 1).family, QStringLiteral("Arial"));

    readInto(doc, sample("chinese font and size given by associated controls"));
    EXPECT_EQ(formatAt(doc, 0).family, QStringLiteral("黑体"));
    EXPECT_EQ(formatAt(doc, 0).pointSize, 14.0);

    readInto(doc, sample("plain, pard, justified and other underlines"));
    EXPECT_EQ(doc.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(formatAt(doc, 0).bold);
    EXPECT_FALSE(formatAt(doc, 4).bold) << "\\plain ends bold";
    EXPECT_EQ(doc.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft)
        << "justified text is aligned left, the editors' nearest alignment";
    const int x = doc.lastBlock().position();
    EXPECT_TRUE(formatAt(doc, x).underline);
    EXPECT_FALSE(formatAt(doc, x + 1).underline);
    EXPECT_TRUE(formatAt(doc, x + 2).underline);
    EXPECT_FALSE(formatAt(doc, x + 3).underline);
}

TEST(RtfReader, ReadsBytesInTheDeclaredCodePage)
{
    QTextDocument doc;
    readRtfBytes(QByteArray("{\\rtf1\\ansi\\ansicpg936 \xD6\xD0\\'ce\\'c4 x}"), doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("中文 x"));
    readRtf(QStringLiteral("{\\rtf1\\ansi\\ansicpg936 中\\'ce\\'c4}"), doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("中文")) << "text kept as text takes its characters as themselves";
}

TEST(RtfReader, ARunInTheBaseFontHasNoFontOfItsOwn)
{
    QTextDocument doc;
    readRtf(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 \\u23435?\\u20307?;}{\\f1 Arial;}}\\f0\\fs18 a\\f1\\fs20 b}"), doc);
    const QTextCharFormat base = doc.begin().begin().fragment().charFormat();
    EXPECT_FALSE(base.hasProperty(QTextFormat::FontFamilies));
    EXPECT_FALSE(base.hasProperty(QTextFormat::FontPointSize));
    EXPECT_EQ(formatAt(doc, 1).family, QStringLiteral("Arial"));
    EXPECT_EQ(formatAt(doc, 1).pointSize, 10.0);
}

TEST(RtfReader, ClearsTheDocumentAndLeavesNothingToUndo)
{
    QTextDocument doc;
    QTextCursor(&doc).insertText(QStringLiteral("old"));
    readRtf(QStringLiteral("{\\rtf1 new}"), doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("new"));
    EXPECT_FALSE(doc.isUndoAvailable());
    EXPECT_TRUE(doc.isUndoRedoEnabled());
}

TEST(RtfReader, APictureIsAnImageResourceOfItsPixelSize)
{
    const QString png = qm::test::pngHex(6, 4);
    QTextDocument doc;
    readRtf(QStringLiteral("{\\rtf1{\\pict\\pngblip\\picw1\\pich1\\picwgoal9000\\pichgoal9000 %1}"
                           "{\\pict\\pngblip %1}{\\pict\\pngblip %2}}")
                .arg(png, qm::test::pngHex(3, 3)),
            doc);
    QList<QTextImageFormat> formats;
    for (auto it = doc.begin().begin(); !it.atEnd(); ++it)
        formats.append(it.fragment().charFormat().toImageFormat());
    ASSERT_EQ(doc.toPlainText(), QString(3, QChar::ObjectReplacementCharacter));
    // Qt merges the two fragments of the same picture into one of length 2.
    ASSERT_EQ(formats.size(), 2);
    EXPECT_EQ(formats[0].width(), 6) << "the picture's own size, not the declared one";
    EXPECT_EQ(formats[0].height(), 4);
    EXPECT_NE(formats[0].name(), formats[1].name()) << "different pictures, different names";
    const QImage image = doc.resource(QTextDocument::ImageResource, QUrl(formats[0].name())).value<QImage>();
    EXPECT_EQ(image.size(), QSize(6, 4));
    EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32), qm::test::drawingPicture(6, 4));
}

TEST(RtfReader, APictureThatDoesNotDecodeKeepsItsPlaceWithoutData)
{
    QByteArray png = QByteArray::fromHex(qm::test::pngHex(8, 8).toLatin1());
    png.chop(20); // the header reads, the pixel data is cut
    png.append(QByteArray(20, 'x'));
    const QString rtf = QStringLiteral("{\\rtf1 a{\\pict\\pngblip %1}b}").arg(QString::fromLatin1(png.toHex()));
    QTextDocument doc;
    readRtf(rtf, doc);
    EXPECT_EQ(doc.toPlainText(), plainText(rtf));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("a\uFFFCb"));
    EXPECT_EQ(writeRtf(doc).count(QStringLiteral("\\pict")), 0) << "nothing to write of it";
}

// A PNG whose header declares a size Qt would not allocate.
QByteArray pngDeclaring(quint32 width, quint32 height)
{
    QByteArray png = QByteArray::fromHex(qm::test::pngHex(2, 2).toLatin1());
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    quint32 crc = 0xFFFFFFFF; // CRC-32 of the chunk type and data of IHDR
    for (int i = 12; i < 29; ++i) {
        crc ^= static_cast<unsigned char>(png[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    qToBigEndian(~crc, png.data() + 29);
    return png;
}

TEST(RtfReader, APictureBeyondTheAllocationLimitIsDropped)
{
    QByteArray huge = pngDeclaring(60000, 60000);
    {
        QBuffer buffer(&huge);
        buffer.open(QIODevice::ReadOnly);
        ASSERT_EQ(QImageReader(&buffer, "png").size(), QSize(60000, 60000)) << "the header itself is sound";
    }
    const QString rtf = QStringLiteral("{\\rtf1 a{\\pict\\pngblip %1}b}").arg(QString::fromLatin1(huge.toHex()));
    QTextDocument doc;
    readRtf(rtf, doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("ab"));
    EXPECT_EQ(plainText(rtf), QStringLiteral("ab"));
}

TEST(RtfReader, BadInputKeepsWhatIsReadable)
{
    for (const auto& sample : qm::test::malformedSamples()) {
        QTextDocument doc;
        readRtf(sample.rtf, doc);
        EXPECT_EQ(doc.toPlainText().toStdString(), sample.plain.toStdString()) << sample.name;
        const QString written = writeRtf(doc);
        QTextDocument again;
        readRtf(written, again);
        EXPECT_EQ(again.toPlainText(), doc.toPlainText()) << sample.name;
    }
}

} // namespace
