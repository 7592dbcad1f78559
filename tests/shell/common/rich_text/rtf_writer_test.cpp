#include "shell/common/rich_text/rtf_codec.h"
#include "tests/shell/common/rich_text/rich_text_samples.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace qm::rich_text;

TEST(RtfWriter, WritesTheDialectExactly)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    cursor.insertText(QStringLiteral("a{b}\\ 中"));
    cursor.insertBlock();
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    QTextCharFormat format;
    format.setFontFamilies(QStringList{QStringLiteral("SimSun")});
    format.setFontPointSize(10.5);
    format.setFontWeight(QFont::Bold);
    format.setForeground(QColor(255, 0, 0));
    cursor.insertText(QStringLiteral("x"), format);
    cursor.insertText(QStringLiteral("\ty"), QTextCharFormat());

    EXPECT_EQ(writeRtf(doc).toStdString(),
              "{\\rtf1\\ansi\\ansicpg936\\uc1\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134\\u23435?\\u20307?;}"
              "{\\f1\\fnil\\fcharset134 SimSun;}}{\\colortbl;\\red255\\green0\\blue0;}\n"
              "\\f0\\fs18\\pard\\ql a\\{b\\}\\\\ \\u20013?\\par\n"
              "\\pard\\qc\\f1\\fs21\\b\\cf1 x\\f0\\fs18\\b0\\cf0\\tab y\\par\n"
              "}");
}

TEST(RtfWriter, EveryCharacterBeyondAsciiIsAnEscape)
{
    QTextDocument doc;
    qm::test::buildEveryFeatureDocument(doc);
    const QString rtf = writeRtf(doc);
    EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](QChar c) { return c.unicode() < 0x80; }));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\u-255?"))) << "U+FF01 is negative above 32767";
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\u-10179?\\u-8704?"))) << "U+1F600 is a surrogate pair";
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\fs21 "))) << "10.5 pt in half-points";
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\fs15 "))) << "7.5 pt in half-points";
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\line "))) << "a line break inside a paragraph";
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\f3\\fnil\\fcharset134 SimSun;}")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\fcharset134 Qm Face\\u59? \\{x\\}\\\\ \\u23383?;}")))
        << "a font name exactly as set, its semicolon escaped";
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\red1\\green2\\blue3;")));
}

TEST(RtfWriter, IsDeterministic)
{
    QTextDocument a;
    QTextDocument b;
    qm::test::buildEveryFeatureDocument(a);
    qm::test::buildEveryFeatureDocument(b);
    const QString first = writeRtf(a);
    EXPECT_EQ(writeRtf(a), first);
    EXPECT_EQ(writeRtf(b), first);
}

TEST(RtfWriter, StoresADrawingAsPngAndAPhotoAsJpegAtFifteenTwipsAPixel)
{
    QTextDocument doc;
    qm::test::buildEveryFeatureDocument(doc);
    const QString rtf = writeRtf(doc);
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\pict\\pngblip\\picw24\\pich16\\picwgoal360\\pichgoal240\n89504e47")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\pict\\jpegblip\\picw120\\pich90\\picwgoal1800\\pichgoal1350\nffd8ff")));
}

TEST(RtfWriter, WritesEveryPictureTheDocumentShowsAndNothingItCannot)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    const QImage pasted = qm::test::drawingPicture(5, 7);
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pasted")), pasted);
    QTextImageFormat shown;
    shown.setName(QStringLiteral("pasted"));
    cursor.insertImage(shown);
    cursor.insertImage(shown); // the same picture twice
    QTextImageFormat missing;
    missing.setName(QStringLiteral("no-such-resource"));
    cursor.insertImage(missing);

    const QString rtf = writeRtf(doc);
    EXPECT_EQ(rtf.count(QStringLiteral("{\\pict\\pngblip\\picw5\\pich7")), 2);
    QTextDocument read;
    readRtf(rtf, read);
    EXPECT_EQ(read.toPlainText(), QString(2, QChar::ObjectReplacementCharacter));
}

TEST(RtfWriter, StoresAPictureAtTheSizeItIsShown)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("big")), qm::test::drawingPicture(40, 20));
    QTextImageFormat halfWidth;
    halfWidth.setName(QStringLiteral("big"));
    halfWidth.setWidth(20);
    cursor.insertImage(halfWidth);
    QTextImageFormat own;
    own.setName(QStringLiteral("big"));
    cursor.insertImage(own);

    const QString rtf = writeRtf(doc);
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\picw20\\pich10\\picwgoal300\\pichgoal150")))
        << "the height in proportion";
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\picw40\\pich20\\picwgoal600\\pichgoal300")));
}

TEST(RtfWriter, AnEmptyDocumentReadsBackEmpty)
{
    QTextDocument doc;
    const QString rtf = writeRtf(doc);
    EXPECT_FALSE(hasContent(rtf));
    QTextDocument read;
    readRtf(rtf, read);
    EXPECT_TRUE(read.isEmpty());
    EXPECT_EQ(read.blockCount(), 1);
}

} // namespace
