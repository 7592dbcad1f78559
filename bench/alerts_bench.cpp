#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_random.h"
#include "reminders/alarm_engine.h"
#include "reminders/alarm_sounds.h"
#include "reminders/event_list_refresh.h"
#include "reminders/notice_sink.h"
#include "reminders/reminder_settings.h"
#include "shell/common/app_paths.h"
#include "shell/common/sound/sound_queue.h"
#include "shell/common/storage/database/data_cycle.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class NullSink final : public qm::NoticeSink
{
public:
    void showNotice(const QString&, const QString&) override { }
};

// Every alarm and every reminder switched on.
qm::ReminderSettings everythingOn()
{
    qm::ReminderSettings s;
    s.standard.chimeOnHour = s.standard.chimeOnHalfHour = true;
    s.standard.weekDays.fill(true);
    s.standard.birthdayOn = s.standard.festivalOn = true;
    s.standard.selectOption(4);
    s.standard.selectOption(7);
    s.temporary.everyOn = s.temporary.onceOn = s.temporary.atOn = true;
    for (auto& row : s.schedule)
        row.on = true;
    for (auto& row : s.anniversaries)
        row.on = true;
    return s;
}

} // namespace

// One tick with all six alarms switched on and none due (the common case: 10 per second).
static void BM_AlarmTick(benchmark::State& state)
{
    QTemporaryDir dir;
    const qm::AppPaths paths(dir.path());
    qm::FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 17, 5)));
    qm::FakeMediaPlayer music, alarm;
    qm::AlarmSoundQueue queue(alarm, music);
    qm::AlarmSounds sounds(paths, queue, clock);
    NullSink sink;
    qm::AlarmEngine engine(clock, sounds, sink);
    const qm::ReminderSettings settings = everythingOn();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.tick(settings));
}
BENCHMARK(BM_AlarmTick);

// One rebuild of the list with every category on, five days ahead, 200 contacts and the shipped
// festival rows (the lunar rows walk up to six days each).
static void BM_EventListRebuild(benchmark::State& state)
{
    QTemporaryDir dir;
    const qm::AppPaths paths(dir.path());
    QFile::copy(qm::AppPaths(QStringLiteral(QM_PROGRAM_DIR)).mainDbPath(), paths.mainDbPath());
    QFile::setPermissions(paths.mainDbPath(), QFile::ReadOwner | QFile::WriteOwner);
    const qm::DataCycle db(paths.mainDbPath());
    for (int i = 0; i < 200; ++i)
        db.exec(
            QStringLiteral("INSERT INTO Tongxun (tname, tsr, tsrtx) VALUES (?, ?, '1')"),
            {QStringLiteral("联系人%1").arg(i), QDate(1980, 1, 1).addDays(i * 7).toString(QStringLiteral("yyyyMMdd"))});
    qm::FakeClock clock(QDateTime(QDate(2026, 2, 14), QTime(9, 0)));
    qm::FakeMediaPlayer music, alarm;
    qm::AlarmSoundQueue queue(alarm, music);
    qm::AlarmSounds sounds(paths, queue, clock);
    qm::FakeRandom random({0.5});
    qm::EventListRefresh refresh(
        paths, clock, sounds, [](QDate) { return QString(); }, random);
    const qm::ReminderSettings settings = everythingOn();
    for (auto _ : state)
        benchmark::DoNotOptimize(refresh.rebuild(settings));
}
BENCHMARK(BM_EventListRebuild);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
