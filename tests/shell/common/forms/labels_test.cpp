#include "shell/common/forms/labels.h"
#include "shell/common/forms/lines.h"

#include <QImage>
#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

namespace qm {
namespace {

// What the geometry given to a label leaves it at once shown, with its text set after it was made.
TEST(MakeLabel, GeometryGivesThePlaceAndTheUnsetSidesFollowTheText)
{
    QWidget page;
    page.resize(300, 200);
    QLabel* placed = makeLabel(&page, QRect(10, 20, 60, 14), QString());
    QLabel* wide = makeLabel(&page, QRect(10, 40, 100, 0), QString());
    QLabel* fitted = makeLabel(&page, QPoint(10, 80), QStringLiteral("公历--"), {.bold = true});
    for (QLabel* l : {placed, wide})
        l->setText(QStringLiteral("2010年11月1日"));
    page.show();

    EXPECT_EQ(placed->geometry(), QRect(10, 20, 60, 14));
    EXPECT_EQ(wide->geometry(), QRect(10, 40, 100, wide->sizeHint().height()));
    EXPECT_EQ(fitted->geometry(), QRect(QPoint(10, 80), fitted->sizeHint()));
    EXPECT_TRUE(fitted->font().bold());
}

// A picture placed at a point takes the picture's size; one given a box stays in it, placed by the
// alignment given (or as a label places its contents), and may get its picture later.
TEST(MakePicture, PlacedByPointOrByBox)
{
    QWidget page;
    QPixmap pixmap(20, 10);
    pixmap.fill(Qt::red);
    QLabel* atPoint = makePicture(&page, QPoint(3, 4), pixmap);
    QLabel* inBox = makePicture(&page, QRect(0, 20, 40, 30), pixmap, Qt::AlignLeft | Qt::AlignTop);
    QLabel* later = makePicture(&page, QRect(50, 0, 30, 30));

    EXPECT_EQ(atPoint->geometry(), QRect(3, 4, 20, 10));
    EXPECT_EQ(atPoint->alignment(), QLabel().alignment());
    EXPECT_EQ(inBox->geometry(), QRect(0, 20, 40, 30));
    const QImage shown = inBox->grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(0, 10), QColor(Qt::red));
    EXPECT_TRUE(later->pixmap().isNull());
    EXPECT_TRUE(atPoint->text().isEmpty());
}

// A line fills its rectangle with its colour and keeps it when the page behind it is painted over
// (a page that gets a background picture later).
TEST(MakeLine, FillsItsRectangleWhateverThePageBehind)
{
    QWidget page;
    page.resize(40, 10);
    page.setAutoFillBackground(true);
    QWidget* line = makeLine(&page, QRect(2, 5, 30, 1), QColor(159, 159, 159));
    QPalette pal = page.palette();
    pal.setBrush(QPalette::Window, QColor(0, 0, 255));
    page.setPalette(pal);

    EXPECT_EQ(line->geometry(), QRect(2, 5, 30, 1));
    const QImage shown = page.grab().toImage();
    EXPECT_EQ(shown.pixelColor(2, 5), QColor(159, 159, 159));
    EXPECT_EQ(shown.pixelColor(31, 5), QColor(159, 159, 159));
    EXPECT_EQ(shown.pixelColor(32, 5), QColor(0, 0, 255));
    EXPECT_EQ(shown.pixelColor(2, 4), QColor(0, 0, 255));
}

// A header is its title (in 黑体 12 points unless told otherwise) and a line under it.
TEST(MakeHeader, TitleAndLineAsTheLookSays)
{
    QWidget page;
    page.resize(438, 380);
    QLabel* plain = makeHeader(&page, QStringLiteral("常见节日列表"));
    EXPECT_EQ(plain->text(), QStringLiteral("常见节日列表"));
    EXPECT_EQ(plain->geometry(), QRect(0, 0, 300, 18));
    EXPECT_EQ(plain->font().family(), fontFamily(FontName::Hei));
    EXPECT_EQ(plain->font().pointSizeF(), 12.0);

    QWidget other;
    QLabel* custom = makeHeader(&other,
                                QStringLiteral("※重要资料"),
                                {.title = QRect(8, 6, 0, 0),
                                 .text = {.bold = true},
                                 .line = QRect(8, 24, 422, 1),
                                 .lineColour = QColor(128, 128, 128)});
    EXPECT_EQ(custom->pos(), QPoint(8, 6));
    EXPECT_TRUE(custom->font().bold());
    EXPECT_EQ(other.childAt(8, 24)->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(other.childAt(8, 24)->geometry(), QRect(8, 24, 422, 1));
}

} // namespace
} // namespace qm
