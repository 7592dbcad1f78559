/*
 * Turns HTML into a document through PasteMapping and checks what is left of it: text, character
 * formats and embedded pictures stay, while lists, links, tables, backgrounds and indents become
 * plain paragraphs. Each row of the first test is parsed with fromHtml and inserted into a fresh
 * document by Pasted, and the row's own check then reads the blocks and fragments of that
 * document. The second test inserts into a document that already has text, where the cursor's
 * selection is replaced. The pictures are made in memory or in a temporary directory, so no
 * network or fixture file is needed.
 */
#include "shell/common/forms/fonts.h"
#include "shell/common/forms/rich_text/paste_mapping.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

// The colour depends on the position, so a shifted, mirrored or cropped copy does not compare
// equal. Red is x * 40 modulo 256: column 6 has 240 and column 7 would wrap to 24, still a value
// of its own.
QImage testPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgba(x * 40 % 256, y * 60 % 256, (x + y) * 20 % 256, 255));
    return img;
}

// PNG is lossless, so the picture decoded from this address can be compared with `img` pixel by
// pixel. Base64 is plain ASCII, which fromLatin1 takes over unchanged.
QString dataAddress(const QImage& img)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// What a paste of `html` leaves in an empty document.
struct Pasted
{
    // The 9-point base font is set before the insert; the size expected below for a relative
    // `<font size=5>` is counted from it.
    Pasted(const QString& html)
    {
        const auto source = PasteMapping::fromHtml(html);
        doc.setDefaultFont(pointFont(FontName::Song, 9));
        QTextCursor c(&doc);
        PasteMapping::insert(*source, c);
    }

    // A fragment is a run of characters with one format, so `text` is found only where it lies
    // whole inside such a run; a word that is half bold would not match. The formats come in
    // document order, one for each matching fragment.
    QList<QTextCharFormat> formatsOf(const QString& text) const
    {
        QList<QTextCharFormat> found;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().text().contains(text))
                    found.append(it.fragment().charFormat());
        return found;
    }
    // Text that is not found gives an empty format, which also has no anchor, underline or
    // background. Rows that check for the absence of a property therefore compare the document's
    // text as well.
    QTextCharFormat formatOf(const QString& text) const
    {
        const auto f = formatsOf(text);
        return f.isEmpty() ? QTextCharFormat() : f.first();
    }
    // A picture is a U+FFFC character whose format is an image format, so it turns up in the same
    // walk over the fragments as text does.
    QList<QTextImageFormat> pictures() const
    {
        QList<QTextImageFormat> found;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    found.append(it.fragment().charFormat().toImageFormat());
        return found;
    }
    // hasProperty asks whether a background or line height was set at all, whatever its value.
    // First-line indents are not looked at here; the row about indents checks them itself.
    bool plainBlocks() const
    {
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            if (b.textList() || b.blockFormat().indent() != 0 || b.blockFormat().leftMargin() != 0 ||
                b.blockFormat().hasProperty(QTextFormat::BackgroundBrush) ||
                b.blockFormat().hasProperty(QTextFormat::LineHeight))
                return false;
        // A table is a child frame of the root frame, so having no child frames also means having
        // no table.
        return doc.rootFrame()->childFrames().isEmpty();
    }

    QTextDocument doc;
};

TEST(PasteMappingTest, WhatCannotBeStoredBecomesPlainParagraphs)
{
    QTemporaryDir dir;
    // This file really exists and can be read, so the row about local pictures cannot pass merely
    // because there was nothing to load.
    const QString localPicture = dir.filePath("local.png");
    ASSERT_TRUE(testPicture(5, 5).save(localPicture));
    const QImage embedded = testPicture(7, 3);

    const struct
    {
        const char* row;
        QString html;
        // A std::function, not a function pointer, since the row of the embedded picture captures
        // its image to compare with.
        std::function<void(const Pasted&)> check;
    } rows[] = {
        {"a list item is a paragraph with its text",
         "<ul><li>one</li><li>two</li></ul><ol><li>three</li></ol>",
         [](const Pasted& p) {
             EXPECT_EQ(p.doc.toPlainText(), "one\ntwo\nthree");
             EXPECT_TRUE(p.plainBlocks());
         }},
        {"a link is its visible text",
         "<p>see <a href=\"http://example.org/x\">the page</a> now</p>",
         [](const Pasted& p) {
             EXPECT_EQ(p.doc.toPlainText(), "see the page now");
             const QTextCharFormat f = p.formatOf("the page");
             // Both the address and the look of a link have to go: Qt's own HTML import would
             // underline the text and give it a colour.
             EXPECT_FALSE(f.isAnchor());
             EXPECT_TRUE(f.anchorHref().isEmpty());
             EXPECT_FALSE(f.fontUnderline());
             EXPECT_FALSE(f.hasProperty(QTextFormat::ForegroundBrush));
         }},
        {"a table is one paragraph per row, cells separated by tabs",
         "<table border=1><tr><td>a1</td><td><b>b1</b></td><td></td></tr><tr><td>a2</td><td>b2</td><td>c2</td></tr>"
         "</table><p>after</p>",
         [](const Pasted& p) {
             // The empty third cell of the first row still has its tab before it, so both rows
             // have two tabs and the columns stay in step.
             EXPECT_EQ(p.doc.toPlainText(), "a1\tb1\t\na2\tb2\tc2\nafter");
             EXPECT_EQ(p.formatOf("b1").fontWeight(), QFont::Bold);
             EXPECT_TRUE(p.plainBlocks());
         }},
        {"a remote or local picture is dropped, never fetched",
         QStringLiteral("<p>x<img src=\"http://example.org/a.png\">y<img src=\"%1\">z<img src=\"%2\"></p>")
             .arg(QUrl::fromLocalFile(localPicture).toString(), localPicture),
         [](const Pasted& p) {
             // The three addresses are an http one, a file URL and a bare path. No U+FFFC stands
             // between the letters, so not even an empty place is left for a picture.
             EXPECT_EQ(p.doc.toPlainText(), "xyz");
             EXPECT_TRUE(p.pictures().isEmpty());
         }},
        {"an embedded picture is kept at its size",
         QStringLiteral("<p>a<img src=\"%1\">b</p>").arg(dataAddress(embedded)),
         [embedded](const Pasted& p) {
             // A failed ASSERT leaves this lambda only: first() is not reached on an empty list,
             // and the rows after this one still run.
             ASSERT_EQ(p.pictures().size(), 1);
             const QTextImageFormat f = p.pictures().first();
             EXPECT_EQ(QSize(qRound(f.width()), qRound(f.height())), QSize(7, 3));
             // The format holds just a name; the pixels are a resource of the document under that
             // name.
             const QImage kept = p.doc.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
             // Images of different pixel formats do not compare equal in Qt, hence the conversion
             // first.
             EXPECT_EQ(kept.convertToFormat(QImage::Format_ARGB32), embedded);
             EXPECT_EQ(p.doc.toPlainText(), QStringLiteral("a\uFFFCb"));
         }},
        {"colours, fonts, sizes, bold, italic, underline and alignment are kept",
         "<p align=center><span style=\"font-family:'黑体'; font-size:15pt; color:#ff0000\">red</span> "
         "<b>bold</b> <i>slant</i> <u>under</u> <span style=\"font-size:16px\">px</span> <font size=5>big</font></p>"
         "<p align=right>right</p>",
         [](const Pasted& p) {
             const QTextCharFormat red = p.formatOf("red");
             EXPECT_EQ(red.fontFamilies().toStringList(), QStringList{"黑体"});
             EXPECT_EQ(red.fontPointSize(), 15);
             EXPECT_EQ(red.foreground().color(), QColor(255, 0, 0));
             EXPECT_EQ(p.formatOf("bold").fontWeight(), QFont::Bold);
             EXPECT_TRUE(p.formatOf("slant").fontItalic());
             EXPECT_TRUE(p.formatOf("under").fontUnderline());
             // 16 pixels at 96 to the inch are 16 * 72 / 96 = 12 points.
             EXPECT_EQ(p.formatOf("px").fontPointSize(), 12);
             EXPECT_EQ(p.formatOf("big").fontPointSize(), 13.5); // 1.5 times the base font's 9 points
             EXPECT_EQ(p.doc.begin().blockFormat().alignment(), Qt::AlignHCenter);
             EXPECT_EQ(p.doc.lastBlock().blockFormat().alignment(), Qt::AlignRight);
         }},
        {"backgrounds, borders, indents and line spacing are dropped",
         "<div style=\"background:#ffff00; border:2px solid black; margin-left:40px; line-height:200%\">"
         "<p style=\"text-indent:30px; background-color:#00ff00\">"
         "<span style=\"background-color:#0000ff; letter-spacing:3px\">body</span></p></div>"
         "<blockquote>quoted</blockquote>",
         [](const Pasted& p) {
             EXPECT_EQ(p.doc.toPlainText(), "body\nquoted");
             EXPECT_TRUE(p.plainBlocks());
             const QTextCharFormat f = p.formatOf("body");
             EXPECT_FALSE(f.hasProperty(QTextFormat::BackgroundBrush));
             EXPECT_FALSE(f.hasProperty(QTextFormat::FontLetterSpacing));
             // The 30-pixel first-line indent of the paragraph is checked here because plainBlocks
             // leaves it out.
             for (QTextBlock b = p.doc.begin(); b.isValid(); b = b.next())
                 EXPECT_EQ(b.blockFormat().textIndent(), 0);
         }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        // Each row gets a document of its own, so nothing pasted by one row can be found by the
        // check of another.
        const Pasted pasted(r.html);
        r.check(pasted);
    }
}

TEST(PasteMappingTest, InsertsAtTheCursorReplacingItsSelection)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText("hello world");
    // "hello " is 6 characters long, so 6 to 11 selects "world".
    c.setPosition(6);
    c.setPosition(11, QTextCursor::KeepAnchor);
    PasteMapping::insert(*PasteMapping::fromHtml("<b>there</b>"), c);
    EXPECT_EQ(doc.toPlainText(), "hello there");

    PasteMapping::insertPicture(c, QImage()); // nothing to insert
    EXPECT_EQ(doc.toPlainText(), "hello there");
    // Selects the five letters of "hello"; the picture that replaces them counts as a single
    // character.
    c.setPosition(0);
    c.setPosition(5, QTextCursor::KeepAnchor);
    PasteMapping::insertPicture(c, testPicture(4, 2));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("\uFFFC there"));
}

} // namespace
} // namespace qm
