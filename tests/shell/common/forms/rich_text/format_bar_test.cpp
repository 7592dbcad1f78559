#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_picture_file_dialog.h"
#include "shell/common/forms/combo_focus_frame.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/forms/rich_text/rich_text_box.h"
#include "shell/common/forms/rich_text/rich_text_format_bar.h"
#include "shell/common/forms/skin_button.h"
#include "tests/support/camera_photos.h"
#include "tests/support/plain_png.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace qm {
namespace {

using Layout = RichTextFormatBar::Layout;

// A bar over a real editor on a shown, active form.
struct Editor
{
    explicit Editor(Layout layout = Layout::Diary)
        : box(&form)
        , bar(layout, box, messages, &pictures, &form)
    {
        form.resize(500, 300);
        bar.move(0, 0);
        box.setGeometry(0, 30, 480, 250);
        form.show();
        QApplication::setActiveWindow(&form);
        box.setFocus();
    }

    void click(int button, Qt::MouseButton mouse = Qt::LeftButton)
    {
        QTest::mouseClick(bar.button(button), mouse, {}, QPoint(8, 8));
    }
    // The user picks `line` in a box with the keyboard, as from the open list.
    static void pick(QComboBox* combo, int line)
    {
        combo->setFocus();
        combo->setCurrentIndex(line == 0 ? 1 : line - 1);
        QTest::keyClick(combo, line == 0 ? Qt::Key_Up : Qt::Key_Down);
    }
    QTextCharFormat formatAt(int position) const
    {
        QTextCursor c(box.document());
        c.setPosition(position);
        return c.charFormat();
    }

    QWidget form;
    FakeMessageBox messages;
    FakePictureFileDialog pictures;
    RichTextBox box;
    RichTextFormatBar bar;
};

TEST(RichTextFormatBarTest, LayoutOfBothCopies)
{
    Editor diary(Layout::Diary);
    Editor notes(Layout::Notes);
    EXPECT_EQ(diary.bar.buttonCount(), 14);
    EXPECT_EQ(notes.bar.buttonCount(), 13);
    EXPECT_EQ(diary.bar.pictureButton(), 6);
    EXPECT_EQ(notes.bar.pictureButton(), -1);
    for (const Editor* e : {&diary, &notes}) {
        EXPECT_EQ(e->bar.fontFrame()->geometry().topLeft().x(), 0);
        EXPECT_EQ(e->bar.fontFrame()->width(), 85);
        EXPECT_EQ(e->bar.sizeFrame()->width(), 55);
        EXPECT_LT(e->bar.sizeFrame()->geometry().right(), 152);
        for (int i = 0; i < e->bar.buttonCount(); ++i) {
            EXPECT_EQ(e->bar.button(i)->geometry(), QRect(152 + 20 * i, 2, 16, 16)) << i;
            EXPECT_EQ(e->bar.button(i)->cursor().shape(), Qt::BitmapCursor) << i;
            EXPECT_FALSE(e->bar.button(i)->cursor().pixmap().isNull()) << i;
        }
        EXPECT_EQ(e->bar.fontBox()->count(), 5);
        EXPECT_EQ(e->bar.sizeBox()->itemText(5), "小五");
    }
    // Swatches show their own colour: the diary's 7 and the notes' 6 are red, 13 and 12 black.
    EXPECT_EQ(diary.bar.button(7)->grab().toImage().pixelColor(8, 8), QColor(255, 0, 0));
    EXPECT_EQ(notes.bar.button(6)->grab().toImage().pixelColor(8, 8), QColor(255, 0, 0));
    EXPECT_EQ(diary.bar.button(13)->grab().toImage().pixelColor(8, 8), QColor(0, 0, 0));
    EXPECT_EQ(notes.bar.button(12)->grab().toImage().pixelColor(8, 8), QColor(0, 0, 0));
}

TEST(RichTextFormatBarTest, HoverBorderOnlyWhileThePointerIsOver)
{
    Editor e;
    SkinButton* bold = e.bar.button(0);
    const QColor ground = bold->grab().toImage().pixelColor(0, 0);
    QTest::mouseMove(bold, QPoint(8, 8));
    EXPECT_NE(bold->grab().toImage().pixelColor(0, 0), ground);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(bold, &leave);
    EXPECT_EQ(bold->grab().toImage().pixelColor(0, 0), ground);
}

TEST(RichTextFormatBarTest, ChoosingALineAppliesAtOnceAndGivesTheFocusBack)
{
    Editor e;
    e.box.setPlainText("abc");
    e.box.selectAll();
    Editor::pick(e.bar.sizeBox(), 1);
    EXPECT_EQ(e.bar.sizeBox()->currentText(), "二号");
    EXPECT_EQ(e.formatAt(2).fontPointSize(), 21);
    EXPECT_TRUE(e.box.hasFocus());

    Editor::pick(e.bar.fontBox(), 2);
    EXPECT_EQ(e.formatAt(2).fontFamilies().toStringList(), QStringList{"黑体"});
    EXPECT_TRUE(e.box.hasFocus());

    // With nothing selected the pick is for what is typed next; the text stays as it was.
    e.box.setSelection(3, 0);
    Editor::pick(e.bar.sizeBox(), 4);
    EXPECT_EQ(e.formatAt(2).fontPointSize(), 21);
    QTest::keyClicks(&e.box, "d");
    EXPECT_EQ(e.formatAt(4).fontPointSize(), 12);
}

TEST(RichTextFormatBarTest, DefaultsAtEveryOpening)
{
    Editor e;
    for (int opening = 0; opening < 2; ++opening) {
        Editor::pick(e.bar.fontBox(), 3);
        Editor::pick(e.bar.sizeBox(), 0);
        e.box.setBaseFont(pointFont(FontName::Hei, 20));
        e.box.clear();
        e.bar.setDefaults();
        EXPECT_EQ(e.bar.fontBox()->currentText(), "宋体");
        EXPECT_EQ(e.bar.sizeBox()->currentText(), "小五");
        EXPECT_EQ(e.box.document()->defaultFont().family(), "宋体");
        EXPECT_EQ(e.box.document()->defaultFont().pointSizeF(), 9.0);
        EXPECT_EQ(e.box.currentCharFormat().fontPointSize(), 9.0);
    }
}

TEST(RichTextFormatBarTest, BoxesFollowTheSelectionWithoutTouchingTheText)
{
    Editor e;
    QTextCursor c(e.box.document());
    const auto run = [&c](const QString& text, const QString& family, double points) {
        QTextCharFormat f;
        f.setFontFamilies({family});
        f.setFontPointSize(points);
        c.insertText(text, f);
    };
    run("aaa", "仿宋_GB2312", 15);
    run("bbb", "Times", 10.5);
    run("ccc", "隶书", 24);
    e.box.document()->clearUndoRedoStacks();
    e.box.document()->setModified(false);

    e.box.setSelection(1, 0);
    EXPECT_EQ(e.bar.fontBox()->currentText(), "仿宋_GB2312");
    EXPECT_EQ(e.bar.sizeBox()->currentText(), "四号");
    e.box.setSelection(4, 1); // a font and size the lists do not hold: the boxes keep their lines
    EXPECT_EQ(e.bar.fontBox()->currentText(), "仿宋_GB2312");
    EXPECT_EQ(e.bar.sizeBox()->currentText(), "四号");
    e.box.setSelection(7, 2);
    EXPECT_EQ(e.bar.fontBox()->currentText(), "隶书");
    EXPECT_EQ(e.bar.sizeBox()->currentText(), "一号");
    e.box.setSelection(0, 9); // mixed
    EXPECT_EQ(e.bar.fontBox()->currentText(), "隶书");
    EXPECT_EQ(e.bar.sizeBox()->currentText(), "一号");
    EXPECT_FALSE(e.box.document()->isModified());
    EXPECT_EQ(e.box.document()->availableUndoSteps(), 0);
}

TEST(RichTextFormatBarTest, ButtonsActOnTheSelection)
{
    Editor e;
    QTextCursor c(e.box.document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText("ab", bold);
    c.insertText("cd", QTextCharFormat());
    c.insertBlock();
    c.insertText("ef");

    e.box.setSelection(0, 4); // half bold
    e.click(0);
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(e.formatAt(p).fontWeight(), QFont::Bold) << p;
    e.click(0);
    for (int p = 1; p <= 4; ++p)
        EXPECT_NE(e.formatAt(p).fontWeight(), QFont::Bold) << p;
    e.click(1);
    e.click(2);
    EXPECT_TRUE(e.formatAt(2).fontItalic());
    EXPECT_TRUE(e.formatAt(2).fontUnderline());
    e.click(1, Qt::RightButton); // only the left button acts
    EXPECT_TRUE(e.formatAt(2).fontItalic());

    e.box.setSelection(1, 4); // reaches into the second paragraph
    e.click(4);
    EXPECT_EQ(e.box.document()->firstBlock().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(e.box.document()->lastBlock().blockFormat().alignment(), Qt::AlignHCenter);
    e.click(5);
    EXPECT_EQ(e.box.document()->lastBlock().blockFormat().alignment(), Qt::AlignRight);
    e.box.setSelection(6, 0);
    e.click(3);
    EXPECT_EQ(e.box.document()->lastBlock().blockFormat().alignment(), Qt::AlignLeft);
    EXPECT_EQ(e.box.document()->firstBlock().blockFormat().alignment(), Qt::AlignRight);

    e.box.setSelection(0, 2);
    e.click(10); // teal
    EXPECT_EQ(e.formatAt(1).foreground().color(), QColor(0, 128, 128));
    EXPECT_NE(e.formatAt(3).foreground().color(), QColor(0, 128, 128));
}

TEST(RichTextFormatBarTest, PictureButtonInsertsAtTheCaretAndTellsWhatItCannotRead)
{
    QTemporaryDir dir;
    QImage wide(820, 600, QImage::Format_RGB32);
    wide.fill(QColor(10, 200, 30));
    const QString widePath = dir.filePath("wide.JPG");
    ASSERT_TRUE(wide.save(widePath, "JPG"));
    const QString notPicture = dir.filePath("notes.gif");
    {
        QFile f(notPicture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no picture here");
    }
    // 16 bits a channel: Qt reads it whole, 512 MB, beyond its allocation limit.
    const QString tooLarge = dir.filePath("scan.png");
    {
        QFile f(tooLarge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(test::plainPng({8000, 8000}, 2, 16, QByteArray(6, '\x7f')));
    }

    Editor e;
    e.box.setPlainText("abcd");
    QApplication::clipboard()->setText("the user's own");

    e.pictures.answer.clear(); // cancelled
    e.click(6);
    EXPECT_EQ(e.pictures.asked, 1);
    EXPECT_EQ(e.box.plainText(), "abcd");
    EXPECT_TRUE(e.messages.shown.isEmpty());

    // The words every panel uses for a picture it cannot read.
    for (const auto& [bad, why] : {std::pair{notPicture, QStringLiteral("不是可以读取的图片")},
                                   std::pair{tooLarge, QStringLiteral("图片太大（8000 × 8000 像素）")},
                                   std::pair{dir.filePath("missing.bmp"), QStringLiteral("文件不存在")}}) {
        e.pictures.answer = bad;
        e.click(6);
        EXPECT_EQ(e.box.plainText(), "abcd");
        ASSERT_FALSE(e.messages.shown.isEmpty());
        EXPECT_EQ(e.messages.shown.last().title, "错误");
        EXPECT_EQ(e.messages.shown.last().text,
                  QStringLiteral("无法读取图片文件“%1”：%2").arg(QDir::toNativeSeparators(bad), why));
    }

    e.messages.shown.clear();
    e.pictures.answer = widePath;
    e.box.setSelection(1, 2);
    e.click(6);
    EXPECT_TRUE(e.messages.shown.isEmpty());
    EXPECT_EQ(e.box.plainText(), QStringLiteral("a\uFFFCd"));
    const QTextImageFormat f = e.formatAt(2).toImageFormat();
    ASSERT_TRUE(f.isValid());
    EXPECT_EQ(QSize(qRound(f.width()), qRound(f.height())), QSize(410, 300));
    const QImage inserted = e.box.document()->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
    EXPECT_EQ(inserted.size(), QSize(410, 300));
    EXPECT_EQ(QApplication::clipboard()->text(), "the user's own");
}

// Photos the size a phone camera makes, inserted by the picture button and pasted from the
// clipboard's encoded bytes: decoded at the size they are inserted at (410 pixels wide), so the
// step's peak memory stays small (read whole, either would need 192 or 256 MB and be refused by
// Qt's 128 MB allocation limit).
TEST(RichTextFormatBarTest, CameraPhotosGoInAt410PixelsWideWithLittleMemory)
{
    QTemporaryDir dir;
    const test::CameraPhotos photos = test::makeCameraPhotos(dir.path());
    ASSERT_TRUE(photos.error.isEmpty()) << photos.error.toStdString();
    const struct
    {
        QString path;
        const char* type;
        QSize inserted;
    } cases[] = {{photos.jpeg, "image/jpeg", {410, 308}}, {photos.png, "image/png", {410, 410}}};
    for (const auto& c : cases) {
        for (const bool paste : {false, true}) {
            const std::string step =
                QFileInfo(c.path).fileName().toStdString() + (paste ? " pasted" : " by the button");
            SCOPED_TRACE(step);
            Editor e;
            if (paste) {
                QFile file(c.path);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                auto* mime = new QMimeData;
                mime->setData(QString::fromLatin1(c.type), file.readAll());
                QApplication::clipboard()->setMimeData(mime);
            } else {
                e.pictures.answer = c.path;
            }
            const test::PeakMemory peak;
            ASSERT_TRUE(peak.valid()) << "no peak memory figure from /proc/self";
            if (paste)
                e.box.pasteFromClipboard();
            else
                e.click(6);
            const double megaBytes = peak.megaBytes();
            ::testing::Test::RecordProperty(step, QString::number(megaBytes, 'f', 1).toStdString());
            EXPECT_LT(megaBytes, 100.0) << "peak memory of the insert, MB";
            EXPECT_TRUE(e.messages.shown.isEmpty());
            ASSERT_EQ(e.box.plainText(), QStringLiteral("\uFFFC"));
            const QTextImageFormat f = e.formatAt(1).toImageFormat();
            ASSERT_TRUE(f.isValid());
            EXPECT_EQ(QSize(qRound(f.width()), qRound(f.height())), c.inserted);
            const QImage inserted =
                e.box.document()->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
            EXPECT_EQ(inserted.size(), c.inserted);
            EXPECT_TRUE(e.box.rtf().contains(QStringLiteral("\\pict"))) << "the picture is stored with the text";
        }
    }
}

TEST(RichTextFormatBarTest, APastedPictureThatDoesNotDecodeIsTold)
{
    for (const auto& [bytes, why] :
         {std::pair{QByteArrayLiteral("\x89PNG\r\n\x1a\nbroken"), QStringLiteral("不是可以读取的图片")},
          std::pair{test::plainPng({8000, 8000}, 0, 16, QByteArray(2, '\x7f')),
                    QStringLiteral("图片太大（8000 × 8000 像素）")}}) {
        Editor e;
        e.box.setPlainText("ab");
        auto* mime = new QMimeData;
        mime->setData(QStringLiteral("image/png"), bytes);
        QApplication::clipboard()->setMimeData(mime);
        e.box.pasteFromClipboard();
        EXPECT_EQ(e.box.plainText(), "ab");
        ASSERT_EQ(e.messages.shown.size(), 1);
        EXPECT_EQ(e.messages.shown.last().title, "错误");
        EXPECT_EQ(e.messages.shown.last().text, QStringLiteral("无法读取剪贴板中的图片：") + why);
    }
}

} // namespace
} // namespace qm
