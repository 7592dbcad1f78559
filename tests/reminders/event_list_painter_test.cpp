/*
 * Renders a small event list into an image and checks by exact pixel colour that each line lands
 * on its own row, with the background picture showing where no text reaches. The helper turns
 * matching pixels into row numbers, so the comparison depends on colour and place, not on the
 * shapes of the glyphs.
 */
#include "reminders/event_list_painter.h"
#include "shell/common/image_list.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace qm {
namespace {

// The rows (of 16 pixels from y = 4) that hold a pixel of `colour`.
QList<int> rowsWithColour(const QImage& image, QRgb colour)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour) {
                // A pixel at y = 36 gives (36 - 4) / 16 = 2.
                const int row = (y - 4) / 16;
                if (rows.isEmpty() || rows.last() != row)
                    rows << row;
                break;
            }
        }
    }
    return rows;
}

TEST(EventListPainterTest, LinesAreDrawnAtTheirRowsInTheirColoursOverTheBackground)
{
    EventList list;
    list.lines = {{QStringLiteral("05月09日 星期六 您的生日[明天]"), EventListBuilder::TomorrowColour, 0},
                  {QStringLiteral("05月08日 星期五 交报告 [今天]"), EventListBuilder::TodayColour, 2},
                  {QStringLiteral("05月08日 星期五 太低"), EventListBuilder::TodayColour, 40}};
    QFont font;
    font.setPixelSize(12);
    const QImage image = EventListPainter::render(list, 20, font);
    ASSERT_EQ(image.size(), QSize(EventListPainter::Width, EventListPainter::Height));
    EXPECT_EQ(rowsWithColour(image, EventListBuilder::TomorrowColour), QList<int>{0});
    // The third line has this colour too, but its row would start at y = 4 + 40 * 16 = 644 and
    // must leave no pixel.
    EXPECT_EQ(rowsWithColour(image, EventListBuilder::TodayColour), QList<int>{2});
    // The right-hand corner, where no text reaches, shows the background.
    const QImage background = ImageList::gImgLstImage(20);
    ASSERT_FALSE(background.isNull());
    EXPECT_EQ(image.pixel(430, 310), background.pixel(430, 310));
}

} // namespace
} // namespace qm
