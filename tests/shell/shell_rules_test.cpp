/*
 * Checks small shell rules that need no window: the notice countdown, the month calendar layout,
 * the change of day, raising a covered window, and the edit menu's items. Time, screen size and
 * selection are passed in as plain values or through a fake clock, so results do not depend on the
 * machine. The countdown and the day watch keep state between ticks and are driven step by step;
 * the others are computed from their arguments and compared with tables.
 */
#include "platform/fake/fake_clock.h"
#include "shell/common/forms/edit_menu_state.h"
#include "shell/day_watch.h"
#include "shell/main_state.h"
#include "shell/month_grid.h"
#include "shell/notice_countdown.h"
#include "shell/uncover_rule.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(NoticeCountdownTest, SecondsLabel)
{
    NoticeCountdown c;
    EXPECT_EQ(c.secondsLeft(), "30");
    // The label is 30 minus the tick divided by ten, rounded down: tick 9 gives 30, tick 10 gives
    // 29 and tick 299 gives 01. The entries must stay in rising tick order, as the loop below
    // looks at one at a time.
    const struct
    {
        int tick;
        const char* label;
    } marks[] = {{1, "30"}, {9, "30"}, {10, "29"}, {290, "01"}, {299, "01"}};
    std::size_t m = 0;
    for (int t = 1; t < NoticeCountdown::EndTick; ++t) {
        ASSERT_EQ(c.tick(), NoticeCountdown::End::None) << t;
        if (m < std::size(marks) && marks[m].tick == t) {
            EXPECT_EQ(c.secondsLeft(), marks[m++].label) << t;
        }
    }
    // Proves that each mark was reached; a tick out of order would otherwise be passed over
    // silently.
    EXPECT_EQ(m, std::size(marks));
    EXPECT_EQ(c.tick(), NoticeCountdown::End::Close);
    EXPECT_EQ(c.secondsLeft(), "00");
}

// Requests arriving at given ticks of one countdown (the first loads the window), and how and
// when the countdown ends.
TEST(NoticeCountdownTest, RequestsDecideTheEnd)
{
    const QString shutdown = NoticeCountdown::shutdownMessage();
    struct Request
    {
        int atTick;
        QString message;
    };
    // A first shutdown request restarts the countdown: arriving at tick 150 it ends at 150 + 300 =
    // 450. An alarm during a shutdown changes nothing, so that case still ends at 300, while a
    // repeated shutdown at 250 moves the end to 550.
    const struct
    {
        const char* name;
        QList<Request> requests;
        NoticeCountdown::End end;
        int endTick;
    } cases[] = {
        {"alarm", {{0, QStringLiteral("开会")}}, NoticeCountdown::End::Close, 300},
        {"shutdown", {{0, shutdown}}, NoticeCountdown::End::Shutdown, 300},
        {"no leading star", {{0, QStringLiteral("即将关闭本计算机*")}}, NoticeCountdown::End::Close, 300},
        {"other starred text", {{0, QStringLiteral("*闹钟*")}}, NoticeCountdown::End::Close, 300},
        {"alarm then alarm: countdown goes on",
         {{0, QStringLiteral("开会")}, {150, QStringLiteral("吃饭")}},
         NoticeCountdown::End::Close,
         300},
        {"alarm then shutdown: a full 30 s from the shutdown",
         {{0, QStringLiteral("开会")}, {150, shutdown}},
         NoticeCountdown::End::Shutdown,
         450},
        {"shutdown then alarm: the shutdown stays",
         {{0, shutdown}, {100, QStringLiteral("开会")}},
         NoticeCountdown::End::Shutdown,
         300},
        {"shutdown, alarm, shutdown again",
         {{0, shutdown}, {100, QStringLiteral("开会")}, {250, shutdown}},
         NoticeCountdown::End::Shutdown,
         550},
    };
    for (const auto& c : cases) {
        NoticeCountdown countdown;
        countdown.reset();
        NoticeCountdown::End end = NoticeCountdown::End::None;
        int t = 0;
        // The bound of 2000 makes a countdown that never ends fail the test instead of hanging it.
        while (end == NoticeCountdown::End::None && t < 2000) {
            for (const Request& r : c.requests) {
                // Requests are delivered before the tick of the same number, so one at 0 precedes
                // the first tick and t ends as the number of ticks made.
                if (r.atTick == t)
                    countdown.request(r.message);
            }
            end = countdown.tick();
            ++t;
        }
        EXPECT_EQ(end, c.end) << c.name;
        EXPECT_EQ(t, c.endTick) << c.name;
    }
}

TEST(MonthGridTest, LayoutOfMonths)
{
    // 2010-12-05: the month starts on a Wednesday; today is a Sunday.
    const MonthGrid dec(QDate(2010, 12, 5));
    EXPECT_EQ(dec.dateKey(), "2010-12-5");
    EXPECT_EQ(dec.yearText(), "2010年");
    EXPECT_EQ(dec.monthText(), "十二月");
    EXPECT_EQ(dec.dayText(), "5");
    EXPECT_EQ(dec.weekdayText(), "星期日");
    ASSERT_EQ(dec.cells().size(), 31);
    // Cells hold just the days of the month, so day d is at index d - 1.
    const auto& first = dec.cells().front();
    EXPECT_EQ(first.column, 3);
    // Cells are 13 pixels apart. One digit is indented by 4 and two digits by 1, and y is 13 times
    // the row plus one.
    EXPECT_EQ(first.textPos, QPoint(13 * 3 + 4, 13));
    const auto& today = dec.cells()[4];
    EXPECT_TRUE(today.today);
    EXPECT_EQ(today.column, 0);
    // A Sunday is normally red; today's white text on the fill takes precedence.
    EXPECT_EQ(today.textColour, QColor(255, 255, 255));
    // Both corners belong to the QRect, so the fill is 12 by 12 pixels.
    EXPECT_EQ(today.fill, QRect(QPoint(1, 26), QPoint(12, 37)));
    EXPECT_EQ(dec.cells()[10].textPos, QPoint(13 * 6 + 1, 26)); // day 11, Saturday, two digits
    EXPECT_EQ(dec.cells()[10].textColour, QColor(0, 128, 0));
    EXPECT_EQ(dec.cells()[11].textColour, QColor(255, 0, 0)); // day 12, Sunday
    EXPECT_EQ(dec.cells()[12].textColour, QColor(0, 0, 0));

    // Sixth row: 31 days starting on a Friday (October 2010); four rows: February 2015.
    EXPECT_EQ(MonthGrid(QDate(2010, 10, 1)).cells().back().row, 5);
    const MonthGrid feb(QDate(2015, 2, 28));
    EXPECT_EQ(feb.cells().front().column, 0);
    EXPECT_EQ(feb.cells().back().row, 3);
    EXPECT_EQ(feb.cells().back().column, 6);
}

TEST(DayWatchTest, RedrawsAndRebuildsOnEveryChangeOfDay)
{
    // Fifty milliseconds before midnight, so the advance of 100 below crosses into the next day.
    FakeClock clock(QDateTime(QDate(2010, 12, 5), QTime(23, 59, 59, 950)));
    MainState state;
    DayWatch watch(clock, state);
    int redraws = 0;
    QStringList order;
    watch.onRedraw = [&] {
        ++redraws;
        order << "redraw";
    };
    watch.onNewDay = [&] { order << "events"; };
    // Drawing stores today's date, which is why the tick that follows reports no change. It does
    // not rebuild the events.
    watch.redraw();
    EXPECT_EQ(state.mfp(MainState::Today), "2010-12-5");
    EXPECT_FALSE(watch.tick());
    clock.advanceMs(100); // midnight passes
    EXPECT_TRUE(watch.tick());
    EXPECT_EQ(state.mfp(MainState::Today), "2010-12-6");
    EXPECT_FALSE(watch.tick());
    // An earlier date counts as a new day too, so the watch compares for difference and not for
    // later.
    clock.set(QDateTime(QDate(2010, 11, 30), QTime(9, 0))); // the date set back
    EXPECT_TRUE(watch.tick());
    EXPECT_EQ(state.mfp(MainState::Today), "2010-11-30");
    EXPECT_EQ(redraws, 3);
    EXPECT_EQ(order, (QStringList{"redraw", "redraw", "events", "redraw", "events"}));
}

TEST(UncoverRuleTest, CornersSkippedOffScreenAndRaiseOnFirstCovered)
{
    const QSize screen(1024, 768);
    const QRect w(40, 100, 941, 562);
    // QRect's right and bottom are inclusive: 40 + 941 - 1 = 980 and 100 + 562 - 1 = 661. Left and
    // top are moved in by one pixel. The order is right top, right bottom, left top, left bottom,
    // as in the lists below.
    EXPECT_EQ(UncoverRule::corners(w),
              (QList<QPoint>{QPoint(980, 101), QPoint(980, 661), QPoint(41, 101), QPoint(41, 661)}));

    // With a taskbar of 30 the usable height ends at 768 - 30 = 738. A window at y 200 has its
    // bottom at 761 and loses both lower corners; at y 176 the bottom is 737 and just fits.
    const struct
    {
        QRect window;
        int taskbar;
        QList<bool> usable;
    } places[] = {
        {w, 30, {true, true, true, true}},
        {QRect(-5, 100, 941, 562), 0, {true, true, false, false}},
        {QRect(40, -1, 941, 562), 0, {false, true, false, true}},
        {QRect(100, 100, 941, 562), 0, {false, false, true, true}},
        {QRect(40, 200, 941, 562), 30, {true, false, true, false}}, // bottom over the taskbar
        {QRect(40, 176, 941, 562), 30, {true, true, true, true}}, // just above it
    };
    for (const auto& p : places)
        EXPECT_EQ(UncoverRule::usable(p.window, screen, p.taskbar), p.usable) << p.window.x() << "," << p.window.y();

    const QList<bool> all{true, true, true, true};
    using O = std::optional<bool>;
    EXPECT_FALSE(UncoverRule::shouldRaise(all, {false, false, false, false}));
    EXPECT_TRUE(UncoverRule::shouldRaise(all, {false, false, false, true}));
    // The covered corners are the unusable ones here, so they do not count.
    EXPECT_FALSE(UncoverRule::shouldRaise({true, true, false, false}, {false, false, true, true}));
    EXPECT_FALSE(UncoverRule::shouldRaise(all, {O(), O(), O(), O()})); // nothing known: no raise
}

TEST(EditMenuStateTest, ItemsPerBox)
{
    using B = EditMenuState::Box;
    // Copy needs a selection, cut also needs an editor. Paste ignores the selection: a plain
    // editor needs text, while the editor with pictures also accepts a picture alone.
    const struct
    {
        B box;
        int selection;
        bool text, picture;
        bool cut, copy, paste;
    } cases[] = {
        {B::Viewer, 3, true, true, false, true, false},
        {B::Viewer, 0, true, false, false, false, false},
        {B::Editor, 0, true, false, false, false, true},
        {B::Editor, 2, false, true, true, true, false},
        {B::EditorWithPictures, 0, false, true, false, false, true},
        {B::EditorWithPictures, 1, false, false, true, true, false},
    };
    for (const auto& c : cases) {
        const EditMenuState s = EditMenuState::forBox(c.box, c.selection, c.text, c.picture);
        EXPECT_EQ(s.cut, c.cut);
        EXPECT_EQ(s.copy, c.copy);
        EXPECT_EQ(s.paste, c.paste);
        EXPECT_TRUE(s.selectAll);
    }
}

} // namespace
} // namespace qm
