#include "shell/after_first_paint.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace qm {
namespace {

// Lets the event loop run a few passes: enough for a shown window to be painted and for what is
// queued after the paint to run.
void runEventPasses()
{
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
}

TEST(AfterFirstPaintTest, RunsTheStepOnceAfterTheWindowsFirstPaint)
{
    QWidget window;
    window.resize(40, 30);
    int runs = 0;
    bool paintedBefore = false;
    bool painted = false;
    struct PaintSeen : QObject
    {
        bool* painted;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                *painted = true;
            return false;
        }
    } seen;
    seen.painted = &painted;
    window.installEventFilter(&seen);
    auto* after = new AfterFirstPaint(window, [&] {
        ++runs;
        paintedBefore = painted;
    });
    runEventPasses();
    EXPECT_EQ(runs, 0) << "a window not shown is not painted: nothing runs";

    window.show();
    runEventPasses();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(paintedBefore) << "the step runs after the paint, never before";
    EXPECT_TRUE(after->done());

    window.repaint();
    runEventPasses();
    after->runNow();
    EXPECT_EQ(runs, 1) << "later paints and runNow() do not run it again";
}

TEST(AfterFirstPaintTest, RunNowAndTheLatestTimeRunTheStepWithoutAPaint)
{
    QWidget hidden;
    int runs = 0;
    AfterFirstPaint now(hidden, [&] { ++runs; });
    now.runNow();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(now.done());

    int late = 0;
    AfterFirstPaint never(
        hidden, [&] { ++late; }, 0); // no paint will come: its latest time is now
    EXPECT_EQ(late, 0) << "not from the constructor";
    runEventPasses();
    EXPECT_EQ(late, 1);
    hidden.show();
    runEventPasses();
    EXPECT_EQ(late, 1);
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace qm
