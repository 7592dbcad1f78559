// Keeps a picture of the alarm panel's upcoming-events page built from a fixture database: a
// contact whose birthday is tomorrow, another in three days, the shipped mid-autumn festival row
// and a schedule row, on a fixed day. Run by event_list_shot.sh.
#include "calendar_control/widget/selvane1.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_random.h"
#include "reminders/forms/alarm_panel_driver.h"
#include "reminders/forms/p_clock.h"
#include "reminders/notice_sink.h"
#include "shell/common/app_paths.h"
#include "shell/common/sound/sound_queue.h"
#include "shell/common/storage/database/data_cycle.h"
#include "tests/support/private_home.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstdio>

namespace {

class NoNotices final : public qm::NoticeSink
{
public:
    void showNotice(const QString&, const QString&) override { }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <program folder> <picture.png>\n", argv[0]);
        return 2;
    }
    QTemporaryDir home;
    qm::test::usePrivateHome(home.path());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    const qm::AppPaths built(QString::fromLocal8Bit(argv[1]));
    const qm::AppPaths paths(dir.path());
    if (!QFile::copy(built.mainDbPath(), paths.mainDbPath()))
        return 1;
    QFile::setPermissions(paths.mainDbPath(), QFile::ReadOwner | QFile::WriteOwner);
    const qm::DataCycle db(paths.mainDbPath());
    for (const auto& [name, tsr] : {std::pair{"韩梅梅", "19920925"}, std::pair{"李雷", "19910927"}}) {
        if (!db.exec(QStringLiteral("INSERT INTO Tongxun (tname, tsr, tsrtx) VALUES (?, ?, '1')"),
                     {QString::fromUtf8(name), QString::fromLatin1(tsr)})
                 .ok())
            return 1;
    }

    const QDateTime now(QDate(2026, 9, 24), QTime(9, 0)); // Thursday; mid-autumn is on the 25th
    qm::FakeClock clock(now);
    qm::FakeMediaPlayer music, alarm;
    qm::AlarmSoundQueue queue(alarm, music);
    // The calendar control gives the lunar date, as in the program.
    qm::selvane::Selvane1 calendar(std::make_unique<qm::FakeClock>(now));
    NoNotices notices;
    qm::FakeRandom random;
    qm::AlarmPanelDriver driver(paths, clock, queue, calendar, notices, random);
    qm::FakeMessageBox messages;
    qm::pClock panel(paths, clock, driver.sounds(), messages);
    driver.attach(panel);

    panel.csChk(2)->setChecked(true); // birthdays, three days ahead
    panel.csOpt(3)->setChecked(true);
    panel.csChk(3)->setChecked(true); // festivals, three days ahead
    panel.csOpt(6)->setChecked(true);
    panel.csChk(7)->setChecked(true); // the first schedule row
    panel.csTxt(6)->setText(QStringLiteral("09"));
    panel.csTxt(7)->setText(QStringLiteral("24"));
    panel.cvTxt(4)->setText(QStringLiteral("交季度报告"));
    panel.ctvLab()->setText(QStringLiteral("09点00分00秒"));
    driver.cGetJieri();
    panel.cbnGoGo(0);
    std::printf("%s\n", qPrintable(panel.cvLab(1)->text()));
    return panel.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
