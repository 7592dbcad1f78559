// The check of the databases after the first paint on a real X server while the user works in
// another program: an xev window, focused (xdotool windowfocus --sync), takes keys that the X
// server makes with its test extension (xdotool type, without --window), which the server counts
// as the user's input as it does a keyboard's. Typing there holds the check back, a key there ends
// a running check, and with no input anywhere it runs and finishes: first in the program as its
// start makes it (MainApp, which chooses the desktop's idle time), then on a check that lasts (a
// large journal read again and again) to catch it running. Under XWayland no idle time is told.
// Prints what it measures: from the last key to the check's start, from a key to the end of the
// running check's reads. Run by tests/support/on_private_x.sh on a private Xvfb without a window
// manager.
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_power_off.h"
#include "platform/linux/xcb_desktop_idle.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/upkeep/idle_db_check.h"
#include "shell/main_app.h"
#include "tests/support/private_home.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/wait_until.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using namespace std::chrono_literals;
using State = qm::IdleDbCheck::State;

// The quiet the checks here wait for: short, and far longer than the pauses between typed keys.
constexpr std::chrono::milliseconds kQuiet = 1500ms;

int failures = 0;

void check(bool ok, const QString& what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", qPrintable(what));
    std::fflush(stdout);
    if (!ok)
        ++failures;
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// What the process has read so far (read calls of every thread, in bytes).
qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

// Another program the user types into: an xev window of its own.
class OtherProgram
{
public:
    OtherProgram()
    {
        m_xev.setStandardOutputFile(QProcess::nullDevice());
        m_xev.start(QStringLiteral("xev"), {QStringLiteral("-name"), QStringLiteral("qm-other-program")});
        m_window = run(QStringLiteral("xdotool"),
                       {QStringLiteral("search"),
                        QStringLiteral("--sync"),
                        QStringLiteral("--name"),
                        QStringLiteral("^qm-other-program$")})
                       .section(QLatin1Char('\n'), 0, 0);
    }
    ~OtherProgram()
    {
        m_typing.kill();
        m_typing.waitForFinished();
        m_xev.kill();
        m_xev.waitForFinished();
    }

    // Gives it the keyboard; whether it has it.
    bool focus()
    {
        run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_window});
        return !m_window.isEmpty() && run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}) == m_window;
    }
    // Types `count` keys into the focused window, one every 100 ms, and returns at once.
    void startTyping(int count)
    {
        m_typing.start(QStringLiteral("xdotool"),
                       {QStringLiteral("type"),
                        QStringLiteral("--delay"),
                        QStringLiteral("100"),
                        QString(count, QLatin1Char('q'))});
        m_typing.waitForStarted();
    }
    bool typing() const { return m_typing.state() != QProcess::NotRunning; }
    // One key, sent soon after this returns (typing() until then).
    void startKey()
    {
        m_typing.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("w")});
        m_typing.waitForStarted();
    }

private:
    QProcess m_xev;
    QProcess m_typing;
    QString m_window;
};

// Runs the event loop while the typing goes on; whether the check waited all along.
bool waitedWhileTyping(const qm::IdleDbCheck& idleCheck, const OtherProgram& other)
{
    bool waited = true;
    while (other.typing()) {
        waited = waited && idleCheck.state() == State::Waiting;
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return waited && idleCheck.state() == State::Waiting;
}

QByteArray fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

// The program as its start makes it: typing into the other program holds its check back; left
// alone, the check runs and finishes.
void theProgramsCheck(OtherProgram& other)
{
    qm::test::TempProgramFolder folder(true);
    const qm::AppPaths& paths = folder.paths();
    QFile::link(qm::test::builtProgramDir() + QStringLiteral("/libselvane.so"), paths.file("libselvane.so"));

    check(other.focus(), "the other program has the keyboard");
    other.startTyping(80);
    qm::MainApp program(paths, std::make_unique<qm::FakeMessageBox>(), std::make_unique<qm::FakePowerOff>(), kQuiet);
    check(program.start() == qm::MainApp::Start::Running, "the program started");
    check(qm::test::waitUntil([&] { return program.startFinished(); }, 20000), "the start finished");
    qm::IdleDbCheck* later = program.laterDatabaseCheck();
    check(later != nullptr, "a check after the first paint");
    if (!later)
        return;
    // The program's window may have taken the keyboard: from here on every key goes to the other.
    check(other.focus(), "the other program has the keyboard again");
    QElapsedTimer typedElsewhere;
    typedElsewhere.start();
    const bool waited = waitedWhileTyping(*later, other);
    check(waited, "the check waited while the user typed in another program");
    check(
        typedElsewhere.elapsed() > 2 * kQuiet.count(),
        QStringLiteral("the typing elsewhere lasted more than twice the quiet (%1 ms)").arg(typedElsewhere.elapsed()));
    check(qm::test::waitUntil([&] { return later->state() == State::Done; }, 30000),
          "left alone, the check ran and finished");
    check(fileText(paths.checkedDatePath()) == program.clock()->today().toString(Qt::ISODate).toLatin1(),
          "the day's check is marked done");
    check(other.focus(), "the other program kept the keyboard");
}

// A check that lasts (the same large journal, read again and again): a key in the other program
// ends it while it runs, and it goes on at the next idle time.
void aLongCheck(OtherProgram& other)
{
    qm::test::TempProgramFolder folder(true);
    const qm::AppPaths& paths = folder.paths();
    {
        const qm::DataCycle journal(paths.journalDbPath());
        const qm::DbResult filled = journal.exec(
            QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 20000) "
                           "INSERT INTO Diary (ddate, dtianqi, dtext) "
                           "SELECT '20260101', 'w' || i, replace(hex(zeroblob(1500)), '00', 'ab') FROM k"));
        check(filled.ok(), "a large journal made " + filled.error);
    }
    constexpr int kRounds = 40;
    qm::XcbDesktopIdle desktop;
    check(desktop.idleTime().has_value(), "the X server tells the desktop's idle time");
    qm::FakeClock clock(QDateTime(QDate(2026, 12, 18), QTime(9, 30)));
    qm::DbWorkers workers;
    qm::IdleDbCheck idleCheck(qm::IdleDbCheck::Setup{
        .dbPaths = QStringList(kRounds, paths.journalDbPath()),
        .datePath = paths.checkedDatePath(),
        .clock = clock,
        .workers = workers,
        .quiet = kQuiet,
        .desktop = &desktop,
    });
    int told = 0;
    QObject::connect(&idleCheck, &qm::IdleDbCheck::checked, [&] { ++told; });

    check(other.focus(), "the other program has the keyboard");
    other.startTyping(30);
    idleCheck.begin();
    check(waitedWhileTyping(idleCheck, other) && told == 0, "the check waited while the user typed elsewhere");
    QElapsedTimer sinceTyping;
    sinceTyping.start();
    check(qm::test::waitUntil([&] { return idleCheck.state() == State::Running; }, 20000), "then it began");
    std::printf("measured: the check began %lld ms after the typing ended (quiet %lld ms)\n",
                static_cast<long long>(sinceTyping.elapsed()),
                static_cast<long long>(kQuiet.count()));

    qm::test::waitUntil([&] { return told > 0; }, 20000);
    // Times from the start of xdotool, a little before its key.
    QElapsedTimer sinceKey;
    sinceKey.start();
    other.startKey();
    const int toldAtKey = told;
    check(toldAtKey < kRounds, QStringLiteral("the key came while it ran (%1 of %2 told)").arg(toldAtKey).arg(kRounds));
    // Samples what the process reads until the check has given way and nothing more than 64 KB
    // has been read for 300 ms.
    qint64 gaveWay = -1;
    qint64 lastRead = 0;
    qint64 read = bytesRead();
    QElapsedTimer flat;
    flat.start();
    while ((gaveWay < 0 || flat.elapsed() < 300) && sinceKey.elapsed() < 5000) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
        if (gaveWay < 0 && idleCheck.state() == State::Waiting)
            gaveWay = sinceKey.elapsed();
        const qint64 now = bytesRead();
        if (now - read > 64 * 1024) {
            lastRead = sinceKey.elapsed();
            read = now;
            flat.restart();
        }
    }
    check(gaveWay >= 0, QStringLiteral("a key in the other program ended it (%1 ms)").arg(gaveWay));
    std::printf("measured: a key in the other program: the check gave way %lld ms and its reads ended %lld ms after "
                "xdotool started\n",
                static_cast<long long>(gaveWay),
                static_cast<long long>(lastRead));
    // Typing on, nothing more is read: at most the database it had just finished is told.
    other.startTyping(20);
    check(waitedWhileTyping(idleCheck, other), "it waited while the typing went on");
    check(told <= toldAtKey + 1,
          QStringLiteral("nothing more was checked meanwhile (%1 then %2 told)").arg(toldAtKey).arg(told));
    check(QSqlDatabase::connectionNames().isEmpty(), "its connection is closed");

    check(qm::test::waitUntil([&] { return idleCheck.state() == State::Done; }, 120000),
          "left alone, it went on and finished");
    check(told == kRounds, QStringLiteral("each database told once (%1 of %2)").arg(told).arg(kRounds));
    check(fileText(paths.checkedDatePath()) == "2026-12-18", "the day's check is marked done");
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qm::test::usePrivateHome(home.path());
    qunsetenv("WAYLAND_DISPLAY");
    QApplication application(argc, argv);

    OtherProgram other;
    theProgramsCheck(other);
    aLongCheck(other);

    qputenv("WAYLAND_DISPLAY", "wayland-0");
    check(!qm::XcbDesktopIdle().idleTime().has_value(), "under XWayland no idle time of the desktop is told");
    qunsetenv("WAYLAND_DISPLAY");

    std::printf("idle_desktop: %s\n", failures ? "FAILED" : "passed");
    return failures ? 1 : 0;
}
