// The diary's format bar over a rich-text editor on a real X server: a formatted document with a
// picture inserted through the picture button, stored as RTF and loaded again, the pointer over
// the bold button. Run by format_bar_shot.sh under a private Xvfb; writes a screenshot to the path
// given and fails when the document did not come back as it was.
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_picture_file_dialog.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/forms/rich_text/rich_text_box.h"
#include "shell/common/forms/rich_text/rich_text_format_bar.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/image_list.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <cstdio>

namespace {

void run(qm::RichTextBox& box,
         const QString& text,
         const QString& family,
         double points,
         const QColor& colour,
         int style = 0)
{
    QTextCharFormat f;
    f.setFontFamilies({family});
    f.setFontPointSize(points);
    f.setForeground(colour);
    f.setFontWeight(style & 1 ? QFont::Bold : QFont::Normal);
    f.setFontItalic(style & 2);
    f.setFontUnderline(style & 4);
    box.textCursor().insertText(text, f);
}

void paragraph(qm::RichTextBox& box, Qt::Alignment alignment)
{
    QTextCursor c = box.textCursor();
    QTextBlockFormat f;
    f.setAlignment(alignment);
    c.insertBlock(f);
    box.setTextCursor(c);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: format_bar_shot_host <screenshot.png>\n");
        return 2;
    }
    qm::installFontSubstitutions();
    QTemporaryDir dir;
    const QString picturePath = dir.filePath(QStringLiteral("lake.jpg"));
    // A wide picture, inserted at 410 pixels wide.
    qm::ImageList::gImgLstImage(23).scaled(600, 350).save(picturePath, "JPG");

    QWidget form;
    form.setWindowTitle(QStringLiteral("format bar"));
    form.setGeometry(0, 0, 480, 480);
    qm::FakeMessageBox messages;
    qm::FakePictureFileDialog pictures;
    pictures.answer = picturePath;
    qm::RichTextBox box(&form);
    box.setGeometry(4, 28, 472, 448);
    qm::RichTextFormatBar bar(qm::RichTextFormatBar::Layout::Diary, box, messages, &pictures, &form);
    bar.move(4, 4);
    form.show();
    bar.setDefaults();

    const QColor black(0, 0, 0);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    box.textCursor().setBlockFormat(centred);
    run(box, QStringLiteral("春日记事"), QStringLiteral("黑体"), 21, QColor(192, 0, 192), 1);
    paragraph(box, Qt::AlignLeft);
    run(box, QStringLiteral("今天天气晴朗，"), QStringLiteral("宋体"), 12, black);
    run(box, QStringLiteral("湖边"), QStringLiteral("宋体"), 12, QColor(255, 0, 0), 1);
    run(box, QStringLiteral("的柳树发了新芽，"), QStringLiteral("宋体"), 12, black);
    run(box, QStringLiteral("桃花"), QStringLiteral("楷体_GB2312"), 15, QColor(192, 64, 0), 2);
    run(box, QStringLiteral("也开了。"), QStringLiteral("宋体"), 12, black, 4);
    paragraph(box, Qt::AlignLeft);
    box.setFocus();
    QTest::mouseClick(bar.button(bar.pictureButton()), Qt::LeftButton, {}, QPoint(8, 8));
    paragraph(box, Qt::AlignRight);
    run(box, QStringLiteral("——记于傍晚"), QStringLiteral("隶书"), 15, QColor(0, 128, 128));
    paragraph(box, Qt::AlignLeft);
    run(box, QStringLiteral("小五号的字，默认的样子。"), QStringLiteral("宋体"), 9, QColor(51, 102, 255));

    // Stored and loaded again, as the diary does.
    const QString before = box.plainText();
    box.setRtf(box.rtf());
    box.setSelection(1, 0);
    QCursor::setPos(bar.button(0)->mapToGlobal(QPoint(8, 8)));
    QTest::mouseMove(bar.button(0), QPoint(8, 8));

    int failures = 0;
    const auto check = [&failures](bool ok, const char* what) {
        std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
        failures += ok ? 0 : 1;
    };
    check(messages.shown.isEmpty(), "the picture was read");
    check(box.plainText() == before, "the stored text reads back the same");
    check(box.plainText().count(QChar::ObjectReplacementCharacter) == 1, "the picture is there again");
    check(bar.fontBox()->currentText() == QStringLiteral("黑体") &&
              bar.sizeBox()->currentText() == QStringLiteral("二号"),
          "the boxes follow the caret in the title");

    QTest::qWait(300);
    const QPixmap shot = form.screen()->grabWindow(0, 0, 0, 480, 480);
    check(!shot.isNull() && shot.save(QString::fromLocal8Bit(argv[1])), "screenshot written");
    return failures == 0 ? 0 : 1;
}
