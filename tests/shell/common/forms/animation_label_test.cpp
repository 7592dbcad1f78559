#include "shell/common/forms/animation_label.h"
#include "tests/shell/common/forms/animation_fixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::Backdrop;
using test::expected;
using test::frame;
using test::onScreen;

TEST(AnimationLabel, FramesStandOnWhatLiesBeneathEvenAfterItChanged)
{
    Backdrop window;
    window.resize(200, 100);
    auto* label = new AnimationLabel(&window);
    label->setGeometry(60, 30, 40, 30);
    label->setPixmap(frame(Qt::green));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QRect at = label->geometry();
    const QColor colours[] = {Qt::yellow, Qt::cyan, Qt::magenta, Qt::gray};
    for (int step = 0; step < 4; ++step) {
        label->showFrame(frame(colours[step]));
        QTest::qWait(30);
        label->showFrame(frame(colours[(step + 1) % 4]));
        QTest::qWait(30);
        EXPECT_TRUE(label->hasBackdrop()) << step;
        EXPECT_EQ(onScreen(window, at), expected(window, at, frame(colours[(step + 1) % 4]))) << step;
        if (step == 1) {
            // The picture beneath changes: the next frames stand on the new one.
            window.left = Qt::white;
            window.right = Qt::black;
            window.update();
            QTest::qWait(30);
        }
    }
}

TEST(AnimationLabel, MovingDropsTheKeptCopy)
{
    Backdrop window;
    window.resize(200, 100);
    auto* label = new AnimationLabel(&window);
    label->setGeometry(10, 10, 40, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    label->showFrame(frame(Qt::green));
    EXPECT_TRUE(label->hasBackdrop());
    label->move(120, 50);
    EXPECT_FALSE(label->hasBackdrop());
}

} // namespace
} // namespace qm
