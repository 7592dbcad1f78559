#include "shell/common/rich_text/rtf_codec.h"
#include "tests/shell/common/rich_text/rich_text_samples.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using namespace qm::rich_text;

TEST(RtfPlainText, IsTheReadDocumentsPlainTextForEverySample)
{
    QTextDocument original;
    qm::test::buildEveryFeatureDocument(original);
    QList<qm::test::RtfSample> samples = qm::test::dialectSamples();
    samples += qm::test::malformedSamples();
    samples.append({"every feature", writeRtf(original), original.toPlainText()});
    for (const auto& sample : samples) {
        QTextDocument doc;
        readRtf(sample.rtf, doc);
        EXPECT_EQ(plainText(sample.rtf).toStdString(), doc.toPlainText().toStdString()) << sample.name;
        EXPECT_EQ(plainText(sample.rtf).toStdString(), sample.plain.toStdString()) << sample.name;
    }
}

TEST(RtfPlainText, HoldsNoMarkup)
{
    QTextDocument doc;
    qm::test::buildEveryFeatureDocument(doc);
    const QString text = plainText(writeRtf(doc));
    for (const char* markup : {"fs18", "Qm Face", "fonttbl", "pngblip", "89504e47", "rtf-picture", "\\pard", "\\f0"})
        EXPECT_FALSE(text.contains(QLatin1StringView(markup))) << markup;
    EXPECT_EQ(text.count(QChar::ObjectReplacementCharacter), 2);
}

TEST(RtfPlainText, HasContentIsAnyCharacterOrPicture)
{
    const struct
    {
        const char* name;
        QString rtf;
        bool content;
    } cases[] = {
        {"nothing", QString(), false},
        {"an empty document",
         QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs18\\pard\\ql\\par\n}"),
         false},
        {"empty paragraphs", QStringLiteral("{\\rtf1 \\par\\par\\par}"), false},
        {"markup only", QStringLiteral("{\\rtf1{\\info{\\title hidden}}\\b\\i{\\*\\x y}}"), false},
        {"a space", QStringLiteral("{\\rtf1 \\par  }"), true},
        {"a tab", QStringLiteral("{\\rtf1\\tab}"), true},
        {"a character", QStringLiteral("{\\rtf1 \\u20013?}"), true},
        {"a picture only",
         QStringLiteral("{\\rtf1{\\pict\\pngblip ") + qm::test::pngHex(2, 2) + QStringLiteral("}}"),
         true},
        {"picture data that is no picture", QStringLiteral("{\\rtf1{\\pict\\pngblip 0102}}"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hasContent(c.rtf), c.content) << c.name;
}

// The plain text reads only the head of a picture's data for its size; a picture whose header
// lies further in (a PNG with a long text chunk before its pixels) still counts as a character,
// and damaged data still does not.
TEST(RtfPlainText, CountsAPictureWhoseHeaderLiesBeyondItsFirstBytes)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    // A long comment that does not compress away.
    QRandomGenerator random(7);
    QString comment;
    for (int i = 0; i < 30000; ++i)
        comment.append(QChar(u'!' + random.bounded(90)));
    image.setText(QStringLiteral("Comment"), comment);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&buffer, "png").write(image));
    ASSERT_GT(png.size(), 20000);
    const QString hex = QString::fromLatin1(png.toHex());
    const QString rtf = QStringLiteral("{\\rtf1 a{\\pict\\pngblip ") + hex + QStringLiteral("}b}");
    QTextDocument doc;
    readRtf(rtf, doc);
    EXPECT_EQ(plainText(rtf), doc.toPlainText());
    EXPECT_EQ(plainText(rtf), QStringLiteral("a\uFFFCb"));
    const QString cut =
        QStringLiteral("{\\rtf1 a{\\pict\\pngblip ") + hex.first(hex.size() - 200) + QStringLiteral("}b}");
    readRtf(cut, doc);
    EXPECT_EQ(plainText(cut), doc.toPlainText());
}

} // namespace
