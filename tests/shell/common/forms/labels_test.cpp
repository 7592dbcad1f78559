#include "shell/common/forms/labels.h"

#include <QLabel>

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

} // namespace
} // namespace qm
