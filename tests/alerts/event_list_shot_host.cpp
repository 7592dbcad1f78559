// Writes a picture of the upcoming-events list built from a fixture database: a contact whose
// birthday is tomorrow, another in three days, the shipped mid-autumn festival row and a schedule
// row, on a fixed day. Run by event_list_shot.sh.
#include "alarm_sounds.h"
#include "app_paths.h"
#include "chinese_date_texts.h"
#include "data_cycle.h"
#include "event_list_painter.h"
#include "event_list_refresh.h"
#include "fake_clock.h"
#include "fake_media_player.h"
#include "reminder_settings.h"
#include "sound_queue.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <program folder> <picture.png>\n", argv[0]);
        return 2;
    }
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + QStringLiteral("/.cache")));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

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
    qm::AlarmSounds sounds(paths, queue, clock);
    qm::EventListRefresh refresh(
        paths,
        clock,
        sounds,
        [now](QDate date) {
            return qm::selvane::ChineseDateTexts::chineseDate(QDateTime(date, QTime()), now).value_or(QString());
        },
        [] { return 0.0; });

    qm::ReminderSettings settings;
    settings.standard.birthdayOn = true;
    settings.standard.selectOption(3);
    settings.standard.festivalOn = true;
    settings.standard.selectOption(6);
    settings.schedule[0] = {true, QStringLiteral("09"), QStringLiteral("24"), QStringLiteral("交季度报告")};
    const qm::EventListRefresh::Result result = refresh.rebuild(settings);

    QFont font(QStringLiteral("AR PL UMing CN"));
    font.setPixelSize(12);
    const QImage list = qm::EventListPainter::render(result.list, result.background, font);
    QImage shot(list.width(), list.height() + 24, QImage::Format_RGB32);
    shot.fill(QColor(255, 248, 232));
    QPainter painter(&shot);
    painter.setFont(font);
    painter.drawText(QRect(4, 0, list.width() - 8, 24), Qt::AlignVCenter, result.list.dateLine);
    painter.drawImage(0, 24, list);
    painter.end();
    for (const qm::EventLine& line : result.list.lines)
        std::printf("%d #%06x %s\n", line.row, line.colour & 0xffffff, qPrintable(line.text));
    return shot.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
