#include "shell/common/forms/live_label.h"
#include "tests/shell/common/forms/animation_fixture.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::Backdrop;
using test::onScreen;

// A clock line looks as the label it stands for: same size, same pixels on the screen, for
// each new text; hidden, it keeps the text and draws it once shown.
TEST(LiveLabel, LooksAsALabelAndDrawsOnlyWhileShown)
{
    const struct
    {
        QRect geometry;
        LabelLook look;
    } cases[] = {
        {QRect(10, 10, 0, 0), {.color = Qt::black}},
        {QRect(10, 40, 130, 14), {.color = QColor(0, 64, 128)}},
        {QRect(10, 70, 88, 12), {.color = Qt::white, .background = Qt::black, .alignment = Qt::AlignCenter}},
    };
    for (const auto& c : cases) {
        Backdrop window;
        window.resize(200, 100);
        auto* live = new LiveLabel(&window, c.geometry, QStringLiteral("12点30分00秒"), c.look);
        QLabel* plain = makeLabel(&window, c.geometry.translated(0, 200), QStringLiteral("12点30分00秒"), c.look);
        EXPECT_EQ(live->size(), plain->size());

        live->setText(QStringLiteral("[08点05分09秒]")); // hidden: kept, not drawn
        const qint64 hiddenPicture = live->pixmap().cacheKey();
        EXPECT_EQ(live->text(), QStringLiteral("[08点05分09秒]"));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_NE(live->pixmap().cacheKey(), hiddenPicture);

        for (const QString& text : {QStringLiteral("[08点05分09秒]"), QStringLiteral("23点59分59秒")}) {
            live->setText(text);
            plain->setText(text);
            plain->move(live->pos()); // the label alone at the same place, for comparison
            live->hide();
            QTest::qWait(20);
            const QImage want = onScreen(window, live->geometry());
            plain->move(c.geometry.topLeft() + QPoint(0, 200));
            live->show();
            QTest::qWait(20);
            EXPECT_EQ(onScreen(window, live->geometry()), want) << text.toStdString();
        }
    }
}

} // namespace
} // namespace qm
