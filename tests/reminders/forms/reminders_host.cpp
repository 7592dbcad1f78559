// Shows the home panel and the four pages of the alarm panel on a throw-away copy of a program
// folder, with a fixed clock and a few saved reminders, and saves one picture of each.
//
//   reminders_host --program-dir DIR --out-dir DIR [--date YYYY-MM-DD]
//
// Pictures: fhead.png, pclock_0.png (upcoming events) … pclock_3.png (anniversaries).

#include "platform/automation.h"
#include "platform/component_registry.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_message_box.h"
#include "reminders/alarm_sounds.h"
#include "reminders/forms/f_head.h"
#include "reminders/forms/p_clock.h"
#include "reminders/reminder_pages.h"
#include "shell/common/app_paths.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/sound/sound_queue.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Copies each file under one folder to the same relative place under the other; Sound/a/b.wav, for
// example, becomes to/a/b.wav. Only files are listed, so a folder without files is not recreated,
// and a source with nothing to list still returns true. QFile::copy never overwrites, so a target
// that already exists ends the copy with false, leaving the files copied so far.
bool copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        // QFile::copy does not create folders, so the parent of each target has to exist first.
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(file, target))
            return false;
    }
    return true;
}

// Reminders as a user might have saved them.
void saveSample(const qm::AppPaths& paths, QDate today)
{
    // Months, days, hours and minutes are two-digit text, such as "01" for January.
    qm::ReminderSettings s;
    s.standard.chimeOnHour = true;
    s.standard.timeRule = 1;
    s.standard.birthdayOn = true;
    s.standard.birthdayOption = 3;
    s.standard.festivalOn = true;
    s.standard.festivalOption = 5;
    s.standard.weekDays = {false, true, true, true, true, true, false};
    s.standard.weekHour = QStringLiteral("07");
    s.standard.weekMinute = QStringLiteral("30");
    s.schedule[0] = {true, QStringLiteral("12"), QStringLiteral("24"), QStringLiteral("买圣诞礼物")};
    s.schedule[1] = {true, QStringLiteral("01"), QStringLiteral("15"), QStringLiteral("交年度报告")};
    s.anniversaries[0] = {
        true, QStringLiteral("2012"), QStringLiteral("05"), QStringLiteral("20"), QStringLiteral("结婚纪念日")};
    qm::SetFile file(paths.setFilePath());
    // The same complete settings go to each of the three save calls; the page number is what
    // differs between them.
    for (int page = 0; page < 3; ++page)
        (void)qm::ReminderPages::save(file, page, s, today);
}

} // namespace

// Exit codes: 0 when the five pictures are saved, 1 when the program copy or the calendar control
// cannot be set up, 2 for bad arguments, 3 when a picture could not be written.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("program-dir"), QStringLiteral("Program folder"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("out-dir"), QStringLiteral("Folder of the pictures"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("date"), QStringLiteral("Today (default 2026-12-17)"), QStringLiteral("date")});
    parser.process(app);
    const QString source = QDir(parser.value(QStringLiteral("program-dir"))).absolutePath();
    const QString out = parser.value(QStringLiteral("out-dir"));
    const QDate today = parser.isSet(QStringLiteral("date"))
                            ? QDate::fromString(parser.value(QStringLiteral("date")), Qt::ISODate)
                            : QDate(2026, 12, 17);
    // The order matters: mkpath runs last, so a malformed date, which QDate::fromString turns into
    // an invalid one, is refused before the output folder is created. mkpath also succeeds when
    // the folder already exists.
    if (source.isEmpty() || out.isEmpty() || !today.isValid() || !QDir().mkpath(out)) {
        std::fprintf(stderr, "usage: reminders_host --program-dir DIR --out-dir DIR [--date YYYY-MM-DD]\n");
        return 2;
    }
    qm::installFontSubstitutions();

    namespace ids = qm::automation::selvane1;
    // Declared ahead of the objects that work on the folder: locals are destroyed in reverse
    // order, so the copy is deleted after they are gone.
    QTemporaryDir copy;
    const qm::AppPaths paths(copy.path());
    for (const char* name : {"msdao64.dll", ids::kLibraryFileName})
        QFile::copy(source + QLatin1Char('/') + QLatin1String(name), paths.file(QLatin1String(name)));
    if (!copyTree(source + QStringLiteral("/Sound"), paths.file(QStringLiteral("Sound"))) ||
        !copyTree(source + QStringLiteral("/Skins"), paths.file(QStringLiteral("Skins")))) {
        std::fprintf(stderr, "cannot copy the program folder %s\n", qPrintable(source));
        return 1;
    }

    // The control takes three steps: register the copied library, create the object by its program
    // id, then set its initial properties. Only then is it handed to the home panel.
    qm::ComponentRegistry registry;
    if (const auto r = registry.registerServer(paths.file(QLatin1String(ids::kLibraryFileName))); !r.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(r.error));
        return 1;
    }
    auto calendar = registry.createInstance(QLatin1String(ids::kProgId));
    if (!calendar.control) {
        std::fprintf(stderr, "%s\n", qPrintable(calendar.error));
        return 1;
    }
    calendar.control->initProperties();

    qm::FakeClock clock(QDateTime(today, QTime(10, 8, 36)));
    // Saved before the forms are constructed, so the reminders are already in the file whenever a
    // form reads it.
    saveSample(paths, clock.today());
    qm::FakeMediaPlayer alarmPlayer;
    qm::FakeMediaPlayer musicPlayer;
    qm::AlarmSoundQueue queue(alarmPlayer, musicPlayer);
    qm::AlarmSounds sounds(paths, queue, clock);
    qm::FakeMessageBox messages;

    qm::FHead head(paths, clock, *calendar.control);
    head.setFrontPicture(QPixmap(paths.file(QStringLiteral("Skins/Fpage/fp01.jpg"))));
    qm::pClock panel(paths, clock, sounds, messages);
    head.move(0, 0);
    panel.move(0, 0);
    head.show();

    int failures = 0;
    // Runs once the event loop has had 300 ms to lay out and paint the home panel. Capturing by
    // reference works because app.exec() keeps main, and so its locals, alive until the lambda has
    // run.
    QTimer::singleShot(300, &app, [&] {
        // save returns true on success, so its negation adds one for each picture that fails, and
        // the remaining pictures are still tried.
        failures += !head.grab().save(out + QStringLiteral("/fhead.png"));
        head.hide();
        panel.show();
        for (int tab = 0; tab < 4; ++tab) {
            panel.cbnGoGo(tab);
            // Handles the pending layout and paint events of the page switch before the picture is
            // taken, since control does not return to the event loop inside this lambda.
            QApplication::processEvents();
            failures += !panel.grab().save(out + QStringLiteral("/pclock_%1.png").arg(tab));
        }
        // Ends app.exec() with this code; the panel is still shown, so the loop would otherwise
        // keep running.
        QApplication::exit(failures == 0 ? 0 : 3);
    });
    return app.exec();
}
