#include "shell/common/rich_text/selection_formats.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <gtest/gtest.h>

namespace {

using qm::rich_text::SelectionFormats;
using qm::rich_text::selectionFormats;

// "aaa" bold red 黑体 12, "bbb" in the base font, "ccc" italic underlined in a centred paragraph,
// then a picture alone in a right-aligned paragraph.
class SelectionFormatsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QTextCursor cursor(&doc_);
        QTextCharFormat strong;
        strong.setFontFamilies(QStringList{QStringLiteral("黑体")});
        strong.setFontPointSize(12);
        strong.setFontWeight(QFont::Bold);
        strong.setForeground(QColor(255, 0, 0));
        cursor.insertText(QStringLiteral("aaa"), strong);
        cursor.insertText(QStringLiteral("bbb"), QTextCharFormat());
        cursor.insertBlock();
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        cursor.setBlockFormat(centred);
        QTextCharFormat slanted;
        slanted.setFontItalic(true);
        slanted.setFontUnderline(true);
        cursor.insertText(QStringLiteral("ccc"), slanted); // positions 7..9
        cursor.insertBlock();
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        cursor.setBlockFormat(right);
        QTextImageFormat picture;
        picture.setName(QStringLiteral("p"));
        cursor.insertImage(picture); // position 11
    }

    QTextDocument doc_;
};

TEST_F(SelectionFormatsTest, EachFormatIsOneValueOrMixed)
{
    const QString hei = QStringLiteral("黑体");
    const QString song = QStringLiteral("宋体");
    const QColor red(255, 0, 0);
    const struct
    {
        const char* name;
        int start;
        int length;
        SelectionFormats expected;
    } cases[] = {
        {"inside one run", 1, 2, {hei, 12.0, true, false, false, Qt::AlignLeft, red}},
        {"two runs", 2, 2, {std::nullopt, std::nullopt, std::nullopt, false, false, Qt::AlignLeft, std::nullopt}},
        {"the base font run", 3, 3, {song, 9.0, false, false, false, Qt::AlignLeft, QColor()}},
        {"two paragraphs", 4, 5, {song, 9.0, false, std::nullopt, std::nullopt, std::nullopt, QColor()}},
        {"caret inside the first run", 2, 0, {hei, 12.0, true, false, false, Qt::AlignLeft, red}},
        {"caret after the first run takes what precedes it", 3, 0, {hei, 12.0, true, false, false, Qt::AlignLeft, red}},
        {"caret at the start of the centred paragraph",
         7,
         0,
         {song, 9.0, false, true, true, Qt::AlignHCenter, QColor()}},
        {"the picture alone", 11, 1, {song, 9.0, false, false, false, Qt::AlignRight, QColor()}},
        {"a range beyond the end is held at the end",
         11,
         99,
         {song, 9.0, false, false, false, Qt::AlignRight, QColor()}},
    };
    for (const auto& c : cases) {
        const SelectionFormats f = selectionFormats(doc_, c.start, c.length);
        EXPECT_EQ(f.family, c.expected.family) << c.name;
        EXPECT_EQ(f.pointSize, c.expected.pointSize) << c.name;
        EXPECT_EQ(f.bold, c.expected.bold) << c.name;
        EXPECT_EQ(f.italic, c.expected.italic) << c.name;
        EXPECT_EQ(f.underline, c.expected.underline) << c.name;
        EXPECT_EQ(f.alignment, c.expected.alignment) << c.name;
        EXPECT_EQ(f.color, c.expected.color) << c.name;
    }
}

} // namespace
