#include "platform/fake/fake_message_box.h"
#include "platform/linux/single_instance.h"
#include "reminders/forms/alarm_panel_driver.h"
#include "reminders/forms/p_clock.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/info_frm.h"
#include "shell/main_app.h"
#include "shell/program_folder_check.h"
#include "shell/qm_main.h"
#include "shell/qm_zi_yuan.h"
#include "tests/support/file_bytes.h"
#include "tests/support/held_database_lock.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/wait_until.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

#include <sys/stat.h>

using qm::test::contentOf;
using qm::test::writeFile;

namespace qm {
namespace {

using test::ScopedEnv;

// Configuration, cache and sound-registry folders of the test's own for one start of the program.
struct PrivateConfig
{
    QTemporaryDir folder;
    const ScopedEnv config{"XDG_CONFIG_HOME", folder.path() + "/config"};
    const ScopedEnv cache{"XDG_CACHE_HOME", folder.path() + "/cache"};
    const ScopedEnv registry{"GST_REGISTRY", folder.path() + "/gst-registry.bin"};
};

ino_t inodeOf(const QString& path)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// The texts of the boxes shown that name `file`.
QStringList boxesNaming(const FakeMessageBox& boxes, const QString& file)
{
    QStringList texts;
    for (const FakeMessageBox::Shown& box : boxes.shown) {
        if (box.text.contains(file))
            texts.append(box.text);
    }
    return texts;
}

bool anyWindowShown()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            return true;
    }
    return false;
}

TEST(StartUpTest, MissingControlLibraryStopsWithAMessageNamingIt)
{
    test::TempProgramFolder folder;
    auto messages = std::make_unique<FakeMessageBox>();
    FakeMessageBox* shown = messages.get();
    MainApp app(folder.paths(), std::move(messages));
    EXPECT_EQ(app.start(), MainApp::Start::Failed);
    ASSERT_EQ(shown->shown.size(), 1);
    EXPECT_EQ(shown->shown[0].title, "错误");
    EXPECT_TRUE(shown->shown[0].text.contains("libselvane.so")) << shown->shown[0].text.toStdString();
    EXPECT_EQ(app.mainWindow(), nullptr);
    EXPECT_FALSE(anyWindowShown());
}

TEST(StartUpTest, SecondCopyEndsSilentlyAfterRegistering)
{
    test::TempProgramFolder folder;
    ASSERT_TRUE(QFile::link(test::builtProgramDir() + "/libselvane.so", folder.paths().file("libselvane.so")));
    const AppPaths::InstanceLocks locks = folder.paths().instanceLocks();
    SingleInstance running({.running = locks.running, .exiting = locks.exiting, .waiting = locks.waiting});
    ASSERT_EQ(running.acquire(), SingleInstance::Outcome::Held);

    auto messages = std::make_unique<FakeMessageBox>();
    FakeMessageBox* shown = messages.get();
    MainApp app(folder.paths(), std::move(messages));
    EXPECT_EQ(app.start(), MainApp::Start::SecondInstance);
    EXPECT_TRUE(shown->shown.isEmpty());
    EXPECT_EQ(app.mainWindow(), nullptr);
    EXPECT_FALSE(anyWindowShown());
}

TEST(StartUpTest, StartRestoresADatabaseLeftInItsTemporaryCopyAndShowsTheWindow)
{
    test::TempProgramFolder folder(true);
    ASSERT_TRUE(QFile::link(test::builtProgramDir() + "/libselvane.so", folder.paths().file("libselvane.so")));
    ASSERT_TRUE(QFile::rename(folder.paths().mainDbPath(), folder.paths().mainDbTempPath()));
    // The autostart entry and the sound backend's cache live here, never in the real home.
    const PrivateConfig home;
    const QDate startDay = QDate::currentDate();
    {
        auto messages = std::make_unique<FakeMessageBox>();
        FakeMessageBox* shown = messages.get();
        MainApp app(folder.paths(), std::move(messages));
        EXPECT_EQ(app.start(), MainApp::Start::Running);
        // The window paints, then the rest of the start-up runs from the event loop.
        for (int pass = 0; pass < 10 && !app.startFinished(); ++pass)
            QCoreApplication::processEvents();
        ASSERT_TRUE(app.startFinished());
        EXPECT_TRUE(shown->shown.isEmpty());
        EXPECT_TRUE(QFile::exists(folder.paths().mainDbPath()));
        EXPECT_FALSE(QFile::exists(folder.paths().mainDbTempPath()));
        ASSERT_NE(app.mainWindow(), nullptr);
        EXPECT_TRUE(app.mainWindow()->isVisible());
        EXPECT_EQ(app.mainWindow()->windowTitle(), "Quillmoor");
        EXPECT_EQ(app.mainWindow()->size(), QSize(941, 562));
        EXPECT_EQ(app.mainWindow()->state().mfp(MainState::ShownPanel), "0");

        // The start-up made the alarm and settings panels hidden and built today's events list.
        QmMain* main = app.mainWindow();
        auto* alarms = qobject_cast<pClock*>(main->panel(Panel::Alarms));
        ASSERT_NE(alarms, nullptr);
        EXPECT_FALSE(alarms->isVisibleTo(main->MainPic()));
        ASSERT_NE(main->panel(Panel::Settings), nullptr);
        EXPECT_FALSE(main->panel(Panel::Settings)->isVisibleTo(main->MainPic()));
        const QString listDate = alarms->cvLab(1)->text();
        EXPECT_TRUE(listDate.startsWith(startDay.toString(QStringLiteral("yyyy年MM月dd日"))) ||
                    listDate.startsWith(QDate::currentDate().toString(QStringLiteral("yyyy年MM月dd日"))))
            << listDate.toStdString();

        // The alarms' notices reach the program's notice window: an interval alarm of one
        // minute is due at once and fires on the second tick.
        alarms->cgTxt(0)->setText(QStringLiteral("1"));
        alarms->cvTxt(1)->setText(QStringLiteral("喝水"));
        alarms->csChk(4)->setChecked(true);
        app.panels()->alarms().tick();
        app.panels()->alarms().tick();
        ASSERT_NE(app.notice(), nullptr);
        EXPECT_TRUE(app.notice()->isVisible());
        EXPECT_EQ(app.notice()->ifLab(1)->text(), "喝水");

        // The notice's link opens the alarm panel on its events list; the tray menu switches.
        alarms->cbnGoGo(2);
        emit app.notice()->eventListClicked();
        EXPECT_EQ(main->state().mfp(MainState::ShownPanel), "3");
        EXPECT_TRUE(alarms->isVisibleTo(main->MainPic()));
        EXPECT_EQ(alarms->currentTab(), 0);
        app.ziYuan()->menu1()->actions()[7]->trigger(); // 设置(&S)
        EXPECT_EQ(main->state().mfp(MainState::ShownPanel), "6");
        EXPECT_TRUE(main->panel(Panel::Settings)->isVisibleTo(main->MainPic()));
        EXPECT_FALSE(alarms->isVisibleTo(main->MainPic()));
    }
}

TEST(StartUpTest, UnreadableSettingsFileIsToldOnceAndLocksNothing)
{
    test::TempProgramFolder folder(true);
    ASSERT_TRUE(QFile::link(test::builtProgramDir() + "/libselvane.so", folder.paths().file("libselvane.so")));
    ASSERT_TRUE(QFile::remove(folder.paths().setFilePath()) || !QFile::exists(folder.paths().setFilePath()));
    ASSERT_TRUE(QDir().mkpath(folder.paths().setFilePath())); // a folder where the file should be
    const PrivateConfig home;
    auto messages = std::make_unique<FakeMessageBox>();
    FakeMessageBox* shown = messages.get();
    MainApp app(folder.paths(), std::move(messages));
    ASSERT_EQ(app.start(), MainApp::Start::Running);
    ASSERT_EQ(shown->shown.size(), 1);
    EXPECT_EQ(shown->shown[0].title, "错误");
    const QString fileName = QFileInfo(folder.paths().setFilePath()).fileName();
    EXPECT_TRUE(shown->shown[0].text.contains(fileName)) << shown->shown[0].text.toStdString();
    QmMain* main = app.mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->isPromptVisible()) << "no start lock without a readable settings file";
    for (int panel : {1, 2, 3, 4}) {
        main->MbtPicGoGo(panel);
        EXPECT_FALSE(main->isPromptVisible()) << panel;
        EXPECT_EQ(main->state().mfp(MainState::ShownPanel), QString::number(panel));
    }
    EXPECT_EQ(shown->shown.size(), 1) << "told once";
}

// A journal database ruined beside its healthy temporary copy is restored from it, the ruined
// file kept aside; an empty main database is left as it is. Each is told once, in a box of its own.
TEST(StartUpTest, UnusableDatabasesAreMendedOrToldOnceEach)
{
    test::TempProgramFolder folder(true);
    const AppPaths& paths = folder.paths();
    ASSERT_TRUE(QFile::link(test::builtProgramDir() + "/libselvane.so", paths.file("libselvane.so")));
    QFile journal(paths.journalDbPath());
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    const QByteArray copy = journal.readAll();
    journal.close();
    ASSERT_TRUE(journal.rename(paths.journalDbTempPath()));
    const QByteArray ruined(8192, 'r');
    QFile writer(paths.journalDbPath());
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
    ASSERT_EQ(writer.write(ruined), ruined.size());
    writer.close();
    ASSERT_TRUE(QFile(paths.mainDbPath()).resize(0));
    const PrivateConfig home;
    auto messages = std::make_unique<FakeMessageBox>();
    FakeMessageBox* shown = messages.get();
    MainApp app(paths, std::move(messages));

    ASSERT_EQ(app.start(), MainApp::Start::Running);

    ASSERT_EQ(shown->shown.size(), 2);
    for (const FakeMessageBox::Shown& box : shown->shown) {
        EXPECT_EQ(box.title, "错误");
        EXPECT_FALSE(box.question);
    }
    EXPECT_TRUE(shown->shown[0].text.contains("msdao64.dll")) << shown->shown[0].text.toStdString();
    EXPECT_FALSE(shown->shown[0].text.contains("msjt60.dll")) << shown->shown[0].text.toStdString();
    EXPECT_EQ(QFileInfo(paths.mainDbPath()).size(), 0) << "an unusable database is never overwritten";

    const QStringList aside = QDir(paths.programDir()).entryList({"msjt60.dll.damaged-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(shown->shown[1].text.contains("msjt60.dll")) << shown->shown[1].text.toStdString();
    EXPECT_TRUE(shown->shown[1].text.contains(aside[0])) << shown->shown[1].text.toStdString();
    QFile kept(QDir(paths.programDir()).filePath(aside[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), ruined);
    EXPECT_FALSE(QFile::exists(paths.journalDbTempPath()));
    QFile restored(paths.journalDbPath());
    ASSERT_TRUE(restored.open(QIODevice::ReadOnly));
    EXPECT_EQ(restored.readAll(), copy);
    ASSERT_NE(app.mainWindow(), nullptr);
    EXPECT_TRUE(app.mainWindow()->isVisible());
    EXPECT_EQ(shown->shown.size(), 2) << "told once";
    // What was found is kept for the log.
    ASSERT_EQ(app.databaseRecoveries().size(), 2);
    EXPECT_EQ(app.databaseRecoveries()[0].status, DbCompactor::Recovery::Unusable);
    EXPECT_EQ(app.databaseRecoveries()[1].status, DbCompactor::Recovery::Restored);
}

// However the last run ended (here killed outright by an older build, which left its marker of a
// running program), the start does not read the databases through before the window: a journal
// database with broken pages (its header and schema whole) is found by the check after the first
// paint, once the user has left the program alone for a while, and told then, once, and left as it
// is. The old marker goes, silently.
TEST(StartUpTest, AStartAfterAKillToldBrokenPagesOnlyAfterTheWindow)
{
    test::TempProgramFolder folder(true);
    const AppPaths& paths = folder.paths();
    ASSERT_TRUE(QFile::link(test::builtProgramDir() + "/libselvane.so", paths.file("libselvane.so")));
    QFile journal(paths.journalDbPath());
    ASSERT_TRUE(journal.open(QIODevice::ReadWrite));
    QByteArray broken = journal.readAll();
    ASSERT_GE(broken.size(), 3 * 4096);
    broken.replace(4096, 2 * 4096, QByteArray(2 * 4096, 'x'));
    ASSERT_TRUE(journal.seek(0));
    ASSERT_EQ(journal.write(broken), broken.size());
    journal.close();
    QFile oldMarker(paths.oldRunMarkerPath());
    ASSERT_TRUE(oldMarker.open(QIODevice::WriteOnly));
    oldMarker.close();
    const PrivateConfig home;
    auto messages = std::make_unique<FakeMessageBox>();
    FakeMessageBox* shown = messages.get();
    MainApp app(paths, std::move(messages), {}, std::chrono::milliseconds(50));

    ASSERT_EQ(app.start(), MainApp::Start::Running);

    ASSERT_NE(app.mainWindow(), nullptr);
    EXPECT_TRUE(app.mainWindow()->isVisible());
    EXPECT_TRUE(shown->shown.isEmpty()) << "nothing told before the window";
    EXPECT_TRUE(app.databaseRecoveries().isEmpty()) << "nothing read through before the window";
    ASSERT_TRUE(test::waitUntil([&] { return app.startFinished(); }));
    ASSERT_NE(app.laterDatabaseCheck(), nullptr);
    EXPECT_EQ(app.laterDatabaseCheck()->state(), IdleDbCheck::State::Waiting) << "for the user to be idle";
    EXPECT_TRUE(shown->shown.isEmpty());
    ASSERT_TRUE(test::waitUntil([&] { return !shown->shown.isEmpty(); }));
    ASSERT_EQ(shown->shown.size(), 1u);
    EXPECT_EQ(shown->shown[0].title, "错误");
    EXPECT_TRUE(shown->shown[0].text.contains("msjt60.dll")) << shown->shown[0].text.toStdString();
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    EXPECT_EQ(journal.readAll(), broken) << "left as it is";
    journal.close();
    EXPECT_FALSE(QFileInfo::exists(paths.oldRunMarkerPath()));

    app.ziYuan()->mnExit_Click();
    EXPECT_EQ(shown->shown.size(), 1u) << "told once";
    EXPECT_FALSE(QFileInfo::exists(paths.oldRunMarkerPath()));
}

// A check that found a database unusable is not the day's check: a start later the same day (a
// user restarts after the box) checks again once the user is idle, and tells it again. A check
// that found every database healthy counts: a second start the same day checks nothing.
TEST(StartUpTest, ADamagedDatabaseIsToldAgainAtTheNextStartTheSameDay)
{
    for (const bool broken : {true, false}) {
        SCOPED_TRACE(broken ? "broken pages in the journal" : "healthy databases");
        test::TempProgramFolder folder(true);
        const AppPaths& paths = folder.paths();
        ASSERT_TRUE(QFile::link(test::builtProgramDir() + "/libselvane.so", paths.file("libselvane.so")));
        QFile journal(paths.journalDbPath());
        ASSERT_TRUE(journal.open(QIODevice::ReadWrite));
        QByteArray content = journal.readAll();
        ASSERT_GE(content.size(), 3 * 4096);
        if (broken) {
            content.replace(4096, 2 * 4096, QByteArray(2 * 4096, 'x'));
            ASSERT_TRUE(journal.seek(0));
            ASSERT_EQ(journal.write(content), content.size());
        }
        journal.close();
        const PrivateConfig home;

        for (const int run : {1, 2}) {
            SCOPED_TRACE(run == 1 ? "the first start" : "a second start the same day");
            auto messages = std::make_unique<FakeMessageBox>();
            FakeMessageBox* shown = messages.get();
            MainApp app(paths, std::move(messages), {}, std::chrono::milliseconds(50));
            ASSERT_EQ(app.start(), MainApp::Start::Running);
            ASSERT_TRUE(test::waitUntil([&] { return app.startFinished(); }));
            ASSERT_NE(app.laterDatabaseCheck(), nullptr);
            if (!broken && run == 2) {
                EXPECT_EQ(app.laterDatabaseCheck()->state(), IdleDbCheck::State::Done) << "checked today";
            } else {
                EXPECT_EQ(app.laterDatabaseCheck()->state(), IdleDbCheck::State::Waiting) << "for the user to be idle";
                EXPECT_TRUE(shown->shown.isEmpty());
                ASSERT_TRUE(
                    test::waitUntil([&] { return app.laterDatabaseCheck()->state() == IdleDbCheck::State::Done; }));
            }
            ASSERT_EQ(shown->shown.size(), broken ? 1 : 0);
            if (broken) {
                EXPECT_EQ(shown->shown[0].title, "错误");
                EXPECT_TRUE(shown->shown[0].text.contains("msjt60.dll")) << shown->shown[0].text.toStdString();
            }
            app.ziYuan()->mnExit_Click();
            ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
            EXPECT_EQ(journal.readAll(), content) << "left as it is";
            journal.close();
        }
        EXPECT_EQ(QFileInfo::exists(paths.checkedDatePath()), !broken);
    }
}

// Another program holds the journal database locked while the program starts, once alone and once
// with a healthy temporary copy beside it: the box tells the true reason, that the file (and its
// copy) is kept as it is and checked again at the next start; the database is the same file with
// the same bytes, nothing is set aside, the copy stays. A main database with broken pages beside a
// healthy copy is still told damaged and restored in the same start. (The journal: the start reads
// the main database once more for the window, another wait for the lock.)
TEST(StartUpTest, ADatabaseLockedByAnotherProgramIsToldAndKeptAsItIs)
{
    test::TempProgramFolder folder(true);
    const AppPaths& paths = folder.paths();
    ASSERT_TRUE(QFile::link(test::builtProgramDir() + "/libselvane.so", paths.file("libselvane.so")));
    const PrivateConfig home;
    // The copy is older than the database: the database has a row more.
    const QByteArray journalCopy = contentOf(paths.journalDbPath());
    ASSERT_TRUE(DataCycle(paths.journalDbPath()).insert(QStringLiteral("Article"), {{QStringLiteral("id"), 77}}).ok());
    const QByteArray journalDb = contentOf(paths.journalDbPath());
    const ino_t journalInode = inodeOf(paths.journalDbPath());
    const QByteArray mainCopy = contentOf(paths.mainDbPath());
    QByteArray brokenMain = mainCopy;
    ASSERT_GE(brokenMain.size(), 3 * 4096);
    brokenMain.replace(4096, 2 * 4096, QByteArray(2 * 4096, 'x'));
    const QDir dir(paths.programDir());

    test::HeldDatabaseLock lock(paths.journalDbPath());
    ASSERT_TRUE(lock.held()) << lock.error().toStdString();
    for (const bool copyBeside : {false, true}) {
        SCOPED_TRACE(copyBeside ? "a healthy copy beside it, and a damaged main database beside its copy" : "alone");
        if (copyBeside) {
            ASSERT_TRUE(writeFile(paths.journalDbTempPath(), journalCopy));
            ASSERT_TRUE(writeFile(paths.mainDbPath(), brokenMain));
            ASSERT_TRUE(writeFile(paths.mainDbTempPath(), mainCopy));
        }
        auto messages = std::make_unique<FakeMessageBox>();
        FakeMessageBox* shown = messages.get();
        MainApp app(paths, std::move(messages));

        ASSERT_EQ(app.start(), MainApp::Start::Running);

        ASSERT_NE(app.mainWindow(), nullptr);
        EXPECT_TRUE(app.mainWindow()->isVisible());
        const QStringList told = boxesNaming(*shown, paths.journalDbPath());
        ASSERT_EQ(told.size(), 1);
        const QString& box = told.first();
        EXPECT_TRUE(box.contains(QStringLiteral("数据库正被其他程序使用"))) << box.toStdString();
        EXPECT_TRUE(box.contains(QStringLiteral("保持原样"))) << box.toStdString();
        EXPECT_TRUE(box.contains(QStringLiteral("下次启动时再检查"))) << box.toStdString();
        EXPECT_EQ(box.contains(paths.journalDbTempPath()), copyBeside) << box.toStdString();
        EXPECT_FALSE(box.contains(QStringLiteral("损坏"))) << box.toStdString();
        EXPECT_FALSE(box.contains(QStringLiteral("也无法使用"))) << box.toStdString();
        EXPECT_EQ(inodeOf(paths.journalDbPath()), journalInode) << "the same file";
        EXPECT_EQ(contentOf(paths.journalDbPath()), journalDb);
        EXPECT_TRUE(dir.entryList({QStringLiteral("msjt60.dll.damaged-*")}, QDir::AllEntries).isEmpty());
        EXPECT_EQ(contentOf(paths.journalDbTempPath()), copyBeside ? journalCopy : QByteArray());
        ASSERT_FALSE(app.databaseRecoveries().isEmpty());
        EXPECT_EQ(app.databaseRecoveries().last().status, DbCompactor::Recovery::CannotReadNow);
        if (copyBeside) {
            // Real damage is still told as such and mended from its copy.
            const QStringList main = boxesNaming(*shown, paths.mainDbPath());
            ASSERT_EQ(main.size(), 1);
            EXPECT_TRUE(main[0].contains(QStringLiteral("已损坏"))) << main[0].toStdString();
            EXPECT_EQ(contentOf(paths.mainDbPath()), mainCopy);
            EXPECT_EQ(dir.entryList({QStringLiteral("msdao64.dll.damaged-*")}, QDir::Files).size(), 1);
            EXPECT_FALSE(QFileInfo::exists(paths.mainDbTempPath()));
        }
    }
}

// A program folder whose path leaves the databases' paths past SQLite's limit (512 bytes with the
// "-journal" it adds, in bytes: here nested folders with Chinese names) tells each database's path
// as too long, never as damaged, and leaves both files as they are.
TEST(StartUpTest, AProgramFolderPastTheDatabasesPathLimitIsToldAsTooLong)
{
    test::TempProgramFolder folder(true);
    QString deep = folder.path();
    while (deep.toUtf8().size() < 520)
        deep += QStringLiteral("/我的日记与通讯录备份");
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString first = folder.path() + QStringLiteral("/我的日记与通讯录备份");
    for (const QString& name : QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString entry = QDir(folder.path()).filePath(name);
        if (entry != first) {
            ASSERT_TRUE(QFile::rename(entry, QDir(deep).filePath(name))) << name.toStdString();
        }
    }
    const AppPaths paths(deep);
    ASSERT_GT(paths.journalDbPath().toUtf8().size() + 8, 512);
    ASSERT_TRUE(QFile::link(test::builtProgramDir() + "/libselvane.so", paths.file("libselvane.so")));
    const QByteArray mainDb = contentOf(paths.mainDbPath());
    const QByteArray journalDb = contentOf(paths.journalDbPath());
    ASSERT_FALSE(mainDb.isEmpty());
    const PrivateConfig home;
    auto messages = std::make_unique<FakeMessageBox>();
    FakeMessageBox* shown = messages.get();
    MainApp app(paths, std::move(messages), {}, std::chrono::milliseconds(50));

    ASSERT_EQ(app.start(), MainApp::Start::Running);

    for (const QString& db : {paths.mainDbPath(), paths.journalDbPath()}) {
        const QStringList told = boxesNaming(*shown, db);
        ASSERT_FALSE(told.isEmpty()) << db.toStdString();
        for (const QString& text : told) {
            EXPECT_TRUE(text.contains(QStringLiteral("文件的路径太长"))) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("损坏"))) << text.toStdString();
        }
    }
    // Neither could be checked: the later check tries again, tells nothing more, and does not
    // count as the day's check.
    const qsizetype toldAtStart = shown->shown.size();
    ASSERT_TRUE(test::waitUntil([&] { return app.startFinished(); }));
    ASSERT_NE(app.laterDatabaseCheck(), nullptr) << "the databases the start could not read are checked later";
    ASSERT_TRUE(test::waitUntil([&] { return app.laterDatabaseCheck()->state() == IdleDbCheck::State::Done; }));
    EXPECT_EQ(shown->shown.size(), toldAtStart);
    EXPECT_FALSE(QFileInfo::exists(paths.checkedDatePath()));
    EXPECT_EQ(contentOf(paths.mainDbPath()), mainDb);
    EXPECT_EQ(contentOf(paths.journalDbPath()), journalDb);
    EXPECT_TRUE(QDir(deep).entryList({QStringLiteral("*.damaged-*")}, QDir::AllEntries).isEmpty());
    ASSERT_NE(app.mainWindow(), nullptr);
    EXPECT_TRUE(app.mainWindow()->isVisible());
}

// A lock that can be neither taken nor cleared away is told, and the program runs all the same,
// under the user's own lock in the run-time folder: the same user's second copy still ends.
TEST(StartUpTest, ALockThatCannotBeMadeIsToldAndTheProgramRuns)
{
    test::TempProgramFolder folder(true);
    ASSERT_TRUE(QFile::link(test::builtProgramDir() + "/libselvane.so", folder.paths().file("libselvane.so")));
    const PrivateConfig home;
    QTemporaryDir runtime;
    const ScopedEnv run("XDG_RUNTIME_DIR", runtime.path());
    const QString lockPath = folder.paths().instanceLocks().running;
    ASSERT_TRUE(QDir().mkpath(lockPath + "/kept")); // a folder with something in it where the lock belongs

    auto messages = std::make_unique<FakeMessageBox>();
    FakeMessageBox* shown = messages.get();
    MainApp app(folder.paths(), std::move(messages));
    ASSERT_EQ(app.start(), MainApp::Start::Running);
    ASSERT_EQ(shown->shown.size(), 1);
    EXPECT_EQ(shown->shown[0].title, "错误");
    EXPECT_TRUE(shown->shown[0].text.contains(lockPath)) << shown->shown[0].text.toStdString();
    EXPECT_TRUE(shown->shown[0].text.contains("只能阻止同一用户再运行一份")) << shown->shown[0].text.toStdString();
    ASSERT_NE(app.mainWindow(), nullptr);
    EXPECT_TRUE(app.mainWindow()->isVisible());
    EXPECT_TRUE(QDir(lockPath + "/kept").exists());

    const AppPaths::InstanceLocks own = folder.paths().userInstanceLocks();
    EXPECT_EQ(QFileInfo(own.running).path(), runtime.path());
    SingleInstance sameUser({.running = own.running, .exiting = own.exiting, .waiting = own.waiting});
    EXPECT_EQ(sameUser.acquire(), SingleInstance::Outcome::HeldElsewhere);
}

// A copy started while the running copy ends, that cannot wait for its end (a folder full of
// files where its waiting lock belongs), says why in a box, and ends.
TEST(StartUpTest, ACopyThatCannotWaitForTheEndingOneSaysWhyAndEnds)
{
    test::TempProgramFolder folder;
    ASSERT_TRUE(QFile::link(test::builtProgramDir() + "/libselvane.so", folder.paths().file("libselvane.so")));
    const AppPaths::InstanceLocks locks = folder.paths().instanceLocks();
    ASSERT_TRUE(QDir().mkpath(locks.waiting + "/kept"));
    SingleInstance ending({.running = locks.running,
                           .exiting = locks.exiting,
                           .waiting = locks.waiting,
                           .owners = LockFile::Owners::Anyone});
    ASSERT_EQ(ending.acquire(), SingleInstance::Outcome::Held);
    ending.markExiting();

    auto messages = std::make_unique<FakeMessageBox>();
    FakeMessageBox* shown = messages.get();
    MainApp app(folder.paths(), std::move(messages));
    EXPECT_EQ(app.start(), MainApp::Start::SecondInstance);
    ASSERT_EQ(shown->shown.size(), 1);
    EXPECT_EQ(shown->shown[0].title, "错误");
    EXPECT_TRUE(shown->shown[0].text.contains(locks.waiting)) << shown->shown[0].text.toStdString();
    EXPECT_TRUE(shown->shown[0].text.contains("程序正在退出")) << shown->shown[0].text.toStdString();
    EXPECT_EQ(app.mainWindow(), nullptr);
    EXPECT_FALSE(anyWindowShown());
}

TEST(StartUpTest, ProgramFolderWritableProbe)
{
    test::TempProgramFolder folder;
    EXPECT_TRUE(programFolderWritable(folder.path()));
    EXPECT_FALSE(programFolderWritable(folder.path() + "/no-such-folder"));
    EXPECT_TRUE(programFolderNotWritableMessage(folder.path()).contains(folder.path()));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 0) << "the probe leaves nothing behind";
}

} // namespace
} // namespace qm
