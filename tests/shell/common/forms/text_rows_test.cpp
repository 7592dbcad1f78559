#include "shell/common/forms/fonts.h"
#include "shell/common/forms/text_rows.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace qm {
namespace {

// The forms' 宋体 9 points (AR PL UMing) draws "_" under its descent; a row of the font's height
// clips it, a row fitted to the text shows it, with a pixel of air under it.
TEST(TextRows, AListRowShowsAnUnderscoreWhole)
{
    installFontSubstitutions();
    const QFont song = pointFont(FontName::Song, 9);
    const QFontMetrics metrics(song);
    const int ink = inkLineHeight(metrics);
    EXPECT_GE(ink, metrics.height());
    EXPECT_GE(ink, metrics.lineSpacing());
    EXPECT_GE(ink, metrics.ascent() + metrics.tightBoundingRect(QStringLiteral("_")).bottom() + 1);

    QListWidget list;
    list.setFont(song);
    list.setFrameShape(QFrame::NoFrame);
    list.resize(120, 100);
    list.addItems({QStringLiteral("____"), QStringLiteral("二")});
    fitRowsToText(&list);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    const QRect row = list.visualItemRect(list.item(0));
    EXPECT_GE(row.height(), ink + 2);
    EXPECT_EQ(list.visualItemRect(list.item(1)).top(), row.bottom() + 1);
    // The underscores' ink lies inside the first row, not in the second.
    const QImage shown = list.viewport()->grab().toImage();
    int inkRows = 0;
    for (int y = row.top(); y <= row.bottom(); ++y) {
        bool dark = false;
        for (int x = 0; x < 20; ++x)
            dark = dark || qGray(shown.pixel(x, y)) < 128;
        inkRows += dark ? 1 : 0;
    }
    EXPECT_GE(inkRows, 1);
    for (int x = 0; x < 20; ++x)
        EXPECT_GT(qGray(shown.pixel(x, row.bottom())), 128) << "no air under the underscore at x " << x;
}

} // namespace
} // namespace qm
