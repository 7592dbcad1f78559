/*
 * Drives RichTextBox as its user and its form do: copying and pasting through the clipboard,
 * right-clicking, selecting, scrolling and changing the form's font. The clipboard belongs to the
 * whole application and keeps its content between steps, so each paste is preceded by a copy or by
 * putOnClipboard. Plain text shows a picture only as U+FFFC, so its size and pixels are read from
 * the box's document with picturesOf and pictureOf.
 */
#include "shell/common/forms/fonts.h"
#include "shell/common/forms/rich_text/rich_text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace qm {
namespace {

// 37 and 53 are odd, so their multiples modulo 256 do not repeat within 256 columns or rows. Each
// pixel of the small pictures used here has its own colour, and a wrong size or order shows in a
// comparison.
QImage testPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgba(x * 37 % 256, y * 53 % 256, (x * y) % 256, 255));
    return img;
}

// Gives the formats in document order; the pixels have to be looked up by name with pictureOf.
QList<QTextImageFormat> picturesOf(const QTextDocument& doc)
{
    QList<QTextImageFormat> found;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                found.append(it.fragment().charFormat().toImageFormat());
    return found;
}

// A name the document has no image for gives a null image, which is equal to none of the test
// pictures. The conversion is needed because images of different pixel formats compare unequal.
QImage pictureOf(const QTextDocument& doc, const QTextImageFormat& f)
{
    return doc.resource(QTextDocument::ImageResource, QUrl(f.name()))
        .value<QImage>()
        .convertToFormat(QImage::Format_ARGB32);
}

// The clipboard becomes the owner of `mime` and deletes it when its content is replaced, so the
// caller must neither delete it nor put it there a second time.
void putOnClipboard(QMimeData* mime)
{
    QApplication::clipboard()->setMimeData(mime);
}

TEST(RichTextBoxTest, PictureCopiedFromAViewerPastesIntoAnEditorWithItsFormats)
{
    // The viewer shows a stored entry.
    RichTextBox writer;
    QTextCursor c(writer.document());
    QTextCharFormat red;
    red.setForeground(QColor(255, 0, 0));
    red.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("红字"), red);
    // `c` is a cursor of its own; handing it to the box puts the box's insertion point after the
    // red text, where the picture is to go.
    writer.setTextCursor(c);
    writer.insertPicture(testPicture(30, 20));
    RichTextBox viewer;
    viewer.setViewer(true);
    // Loading RTF works in a viewer, although pasting into one does not.
    viewer.setRtf(writer.rtf());
    viewer.selectAll();
    viewer.copyToClipboard();

    // This object is the clipboard's; it is used only until the next copy below.
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime->hasFormat("text/rtf"));
    EXPECT_TRUE(mime->hasFormat(RichTextBox::ownRtfFormat()));
    EXPECT_EQ(mime->text(), "红字"); // a picture is no text for other programs
    EXPECT_TRUE(mime->hasHtml());
    EXPECT_TRUE(QString::fromLatin1(mime->data("text/rtf")).startsWith("{\\rtf1"));

    RichTextBox editor;
    editor.setPlainText("ab");
    // The arguments are start and length, so this is a bare caret between "a" and "b", and the
    // paste lands between them.
    editor.setSelection(1, 0);
    editor.pasteFromClipboard();
    EXPECT_EQ(editor.plainText(), QStringLiteral("a红字\uFFFCb"));
    const auto pictures = picturesOf(*editor.document());
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(QSize(qRound(pictures[0].width()), qRound(pictures[0].height())), QSize(30, 20));
    EXPECT_EQ(pictureOf(*editor.document(), pictures[0]), testPicture(30, 20));
    // Stored and loaded again, the pasted picture is there as it was.
    RichTextBox loaded;
    loaded.setRtf(editor.rtf());
    const auto stored = picturesOf(*loaded.document());
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(pictureOf(*loaded.document(), stored[0]), testPicture(30, 20));

    // Positions 1 and 2 are the two red characters; the picture follows at position 3 and is left
    // out of the selection.
    editor.setSelection(1, 2);
    const rich_text::SelectionFormats f = editor.selectionFormats();
    EXPECT_EQ(f.bold, true);
    EXPECT_EQ(f.color, QColor(255, 0, 0));

    // A picture selected alone also goes as a bitmap.
    viewer.setSelection(2, 1);
    // In the viewer the two characters take positions 0 and 1, so position 2 with length 1 is the
    // picture alone.
    viewer.copyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32), testPicture(30, 20));
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

// Every row but the last offers more than one format, and what is pasted tells which was taken.
TEST(RichTextBoxTest, PasteTakesOurRtfThenAPictureThenOtherRtfOrHtmlThenText)
{
    RichTextBox source;
    source.setPlainText("ours");
    source.selectAll();
    source.copyToClipboard();
    // The clipboard's own object goes away when the next content is set, so its formats are copied
    // into a new one that the first row can hand over.
    QMimeData* ours = new QMimeData;
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    for (const QString& format : copied->formats())
        ours->setData(format, copied->data(format));
    ours->setImageData(testPicture(3, 3));
    // This replaces the HTML that came with the copy. A paste from the HTML would now read "html"
    // and one from the picture U+FFFC, so "ours" rules both out.
    ours->setHtml("<p>html</p>");

    const struct
    {
        const char* what;
        // Called once for each row, right before its paste, because the clipboard takes the object
        // over. `ours` is made beforehand and can be handed over this one time only.
        std::function<QMimeData*()> make;
        QString pasted;
        int pictures;
    } cases[] = {
        {"our RTF before a picture", [ours] { return ours; }, "ours", 0},
        {"a picture before HTML",
         [] {
             auto* m = new QMimeData;
             m->setImageData(testPicture(4, 5));
             m->setHtml("<p>html</p>");
             m->setText("text");
             return m;
         },
         QStringLiteral("\uFFFC"),
         1},
        {"another program's RTF before HTML",
         [] {
             auto* m = new QMimeData;
             // Character set 134 is the simplified Chinese one, where the bytes c4 e3 are 你 and ba
             // c3 are 好. The closing \par must not leave an empty paragraph after them.
             m->setData("application/rtf",
                        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset134 SimSun;}}\\f0 \\'c4\\'e3\\'ba\\'c3\\par}");
             m->setHtml("<p>html</p>");
             return m;
         },
         "你好",
         0},
        {"an HTML table as paragraphs",
         [] {
             auto* m = new QMimeData;
             m->setHtml("<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>");
             // Differs from the expected text in its spaces, so a paste that took the plain text
             // instead of the table would be noticed.
             m->setText("a b c d");
             return m;
         },
         "a\tb\nc\td",
         0},
        {"plain text with its line ends",
         [] {
             auto* m = new QMimeData;
             // Has all three kinds of line end; "\r\n" has to count as one, or an empty line would
             // stand between "one" and "two".
             m->setText("one\r\ntwo\rthree\nfour");
             return m;
         },
         "one\ntwo\nthree\nfour",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        putOnClipboard(c.make());
        RichTextBox editor;
        editor.pasteFromClipboard();
        EXPECT_EQ(editor.plainText(), c.pasted);
        EXPECT_EQ(picturesOf(*editor.document()).size(), c.pictures);
    }

    // A viewer takes nothing.
    RichTextBox viewer;
    // The clipboard still holds the text of the last row, so there is something the viewer could
    // have taken.
    viewer.setViewer(true);
    viewer.pasteFromClipboard();
    EXPECT_TRUE(viewer.plainText().isEmpty());
}

TEST(RichTextBoxTest, RightClickAsksForTheProgramsMenuOnly)
{
    RichTextBox box;
    QSignalSpy asked(&box, &RichTextBox::editMenuRequested);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(105, 205));
    // A scroll area gets its context menu events through the viewport, so the event is sent there
    // and not to the box.
    QApplication::sendEvent(box.viewport(), &click);
    EXPECT_EQ(asked.size(), 0); // a photo box has no menu at all

    box.setEditMenuKind(EditMenuState::Box::Viewer);
    QContextMenuEvent again(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(105, 205));
    QApplication::sendEvent(box.viewport(), &again);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0][0].value<EditMenuState::Box>(), EditMenuState::Box::Viewer);
    // Of the event's two points the signal carries the global one.
    EXPECT_EQ(asked[0][1].toPoint(), QPoint(105, 205));
    // The standard menu of a Qt text edit would be a top-level QMenu; none may have been made by
    // either click.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<QMenu*>(w), nullptr);
}

TEST(RichTextBoxTest, SelectionTextAndScrolling)
{
    RichTextBox box;
    // Too low for six lines, so there is something to scroll.
    box.resize(200, 60);
    box.setPlainText("line one\nline two\nline three\nline four\nline five\nline six");
    box.selectAll();
    EXPECT_EQ(box.selStart(), 0);
    EXPECT_EQ(box.selLength(), box.plainText().size());
    box.setSelection(5, 3);
    EXPECT_EQ(box.textCursor().selectedText(), "one");
    box.setSelection(50, 100); // beyond the end: clamped to the text
    // The text has 57 characters, line ends included, so a selection from 50 with length 100 has
    // to end at 57.
    EXPECT_EQ(box.selStart() + box.selLength(), box.plainText().size());

    box.show();
    // The view starts at the bottom, away from the place where scrollToTop has to bring it.
    box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
    box.setSelection(9, 4);
    box.scrollToTop();
    EXPECT_EQ(box.verticalScrollBar()->value(), 0);
    EXPECT_EQ(box.selStart(), 9); // the selection stays
    EXPECT_EQ(box.selLength(), 4);

    box.setRtf(QString());
    EXPECT_TRUE(box.plainText().isEmpty());
}

TEST(RichTextBoxTest, BaseFontStaysWhenTheFormsFontChanges)
{
    QWidget form;
    // As a child of the form the box would normally inherit the form's font, and a text edit
    // passes its font on to its document.
    RichTextBox box(&form);
    EXPECT_EQ(box.document()->defaultFont().family(), "宋体");
    EXPECT_EQ(box.document()->defaultFont().pointSizeF(), 9.0);
    form.setFont(pointFont(FontName::Hei, 20));
    EXPECT_EQ(box.document()->defaultFont().family(), "宋体");
    EXPECT_EQ(box.document()->defaultFont().pointSizeF(), 9.0);
}

} // namespace
} // namespace qm
