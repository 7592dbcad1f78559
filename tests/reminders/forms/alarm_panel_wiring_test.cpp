#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_random.h"
#include "reminders/forms/alarm_panel_driver.h"
#include "reminders/forms/p_clock.h"
#include "reminders/notice_sink.h"
#include "shell/common/sound/sound_queue.h"
#include "shell/no_calendar.h"
#include "tests/support/temp_program_folder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace qm {
namespace {

class CountingSink final : public NoticeSink
{
public:
    void showNotice(const QString&, const QString& message) override { messages << message; }
    QStringList messages;
};

// The engine on the real alarm panel, wired as the main window wires it: its boxes are read at
// every tick, and the one-shot alarms are unticked on the panel itself.
TEST(AlarmPanelWiringTest, PanelBoxesDriveTheAlarmsAndOneShotsUntickThemselves)
{
    test::TempProgramFolder folder;
    FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(10, 15, 50)));
    FakeMediaPlayer music, player;
    AlarmSoundQueue queue(player, music);
    CountingSink sink;
    NoCalendar calendar;
    FakeRandom random;
    AlarmPanelDriver driver(folder.paths(), clock, queue, calendar, sink, random);
    FakeMessageBox messages;
    pClock panel(folder.paths(), clock, driver.sounds(), messages);
    driver.attach(panel);
    panel.cTimer1()->stop(); // the test ticks by hand
    panel.show(); // the animations step only on the screen

    panel.cgTxt(1)->setText(QStringLiteral("30"));
    panel.cvTxt(2)->setText(QStringLiteral("喝水"));
    panel.csChk(5)->click(); // ticked at 10:15:50
    panel.csTxt(4)->setText(QStringLiteral("10"));
    panel.csTxt(5)->setText(QStringLiteral("45"));
    panel.csChk(6)->setChecked(true);
    panel.cvTxt(3)->clear();

    const QPixmap before = panel.cbPic(0)->pixmap();
    clock.set(QDateTime(QDate(2026, 12, 14), QTime(10, 44, 59, 900)));
    for (int i = 0; i < 5; ++i, clock.advanceMs(100))
        driver.tick();
    EXPECT_EQ(sink.messages, (QStringList{QStringLiteral("喝水"), QStringLiteral("您设定的时间到了！")}));
    EXPECT_FALSE(panel.csChk(5)->isChecked());
    EXPECT_FALSE(panel.csChk(6)->isChecked());
    // Unticking the box is its click, which records the time of day again.
    EXPECT_EQ(panel.csvLab()->text(), QStringLiteral("10:45:00"));
    EXPECT_EQ(panel.ctvLab()->text(), QStringLiteral("10点45分00秒"));
    EXPECT_NE(panel.cbPic(0)->pixmap().cacheKey(), before.cacheKey());
}

} // namespace
} // namespace qm
