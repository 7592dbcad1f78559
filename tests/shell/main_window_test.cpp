/*
 * Runs the assembled main window through start-up, change of day, music, alarms, the tray and the
 * rule that keeps it uncovered. Time stands still unless a test moves it: the clock is a fake, and
 * MTimeTick and alarms().tick() are called by hand where a tick matters. Results are read from the
 * widgets, from the state and from what the fakes recorded, such as messages.shown, notices.shown
 * and stack.queries. The fixture does not connect the tray menu's signals, so the tests that use
 * the menu connect them first.
 */
#include "diary/forms/p_ri_zhi.h"
#include "reminders/forms/alarm_panel_driver.h"
#include "reminders/reminder_records.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/image_list.h"
#include "shell/common/sound/music_player.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/info_frm.h"
#include "shell/uncover_rule.h"
#include "tests/shell/main_window_rig.h"
#include "tests/support/wait_until.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QStringEncoder>
#include <QTest>

#include <functional>

namespace qm {
namespace {

using test::fakePlayers;
using test::inside;
using test::MainWindowTest;
using test::writeFile;

// The files are written before MInitMain because the start reads them. After that the test stands
// on both sides of midnight to see what a new day changes.
TEST_F(MainWindowTest, StartUpDocksHomeReadsPlayListAndFollowsTheDay)
{
    const QString song = folder.paths().file("Music/a.mp3");
    writeFile(song, "x");
    // Of the comment, the song and the path that does not exist, only the song may reach the list.
    writeFile(folder.paths().playListPath(), "; comment\r\n" + song.toUtf8() + "\r\n/gone/b.mp3\r\n");
    // One skin picture per folder: background red, bookmarks green, front page blue.
    for (const auto& [skin, colour] : {std::pair{"Skins/Bgimg/a.bmp", Qt::red},
                                       std::pair{"Skins/Label/a.bmp", Qt::green},
                                       std::pair{"Skins/Fpage/a.bmp", Qt::blue}}) {
        QImage picture(40, 173, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(folder.paths().file(QString::fromLatin1(skin))));
    }

    main->MInitMain();
    EXPECT_EQ(main->state().mfp(MainState::Today), "2010-12-5");
    EXPECT_EQ(main->MbLab(2)->text(), "5");
    EXPECT_EQ(main->state().mfp(MainState::ShownPanel), "0");
    ASSERT_NE(homePanel(), nullptr);
    // isVisibleTo is asked because the window itself is not shown yet, so isVisible would be false
    // for every panel.
    EXPECT_TRUE(homePanel()->isVisibleTo(main->MainPic()));
    EXPECT_EQ(homePanel()->parentWidget(), main->MainPic());
    for (Panel panel : {Panel::Home, Panel::Alarms, Panel::Settings})
        EXPECT_FALSE(main->panel(panel)->isWindow()) << panelName(panel) << ": docked, not a window of its own";
    EXPECT_FALSE(clockPanel()->isVisibleTo(main->MainPic())) << "the alarm panel is loaded hidden";
    EXPECT_FALSE(setUpPanel()->isVisibleTo(main->MainPic()));
    EXPECT_EQ(main->prompt(), nullptr) << "no start-up lock: no prompt";
    EXPECT_EQ(setUpPanel()->playList().paths(), QStringList{song});
    EXPECT_EQ(static_cast<const FakeMediaPlayer&>(ziYuan->MMc1()).openFile(), song)
        << "the music opens the first song of the settings panel's list";
    // The skins were read once the home panel was there: each picture reaches its place.
    main->show();
    const QImage window = main->grab().toImage();
    // Each sampled point has to lie where only that picture paints; moving the layout means
    // choosing new points.
    EXPECT_EQ(window.pixelColor(8, 34), QColor(Qt::red)) << "background";
    EXPECT_EQ(window.pixelColor(233, 79), QColor(Qt::green)) << "bookmarks";
    EXPECT_EQ(homePanel()->fBgPic0()->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue)) << "front page";
    EXPECT_FALSE(main->MbtPic(0)->isEnabled());
    EXPECT_TRUE(main->MTime().isActive());
    // The upcoming-events list was built for today (no calendar control here: no lunar text).
    QLabel* listDate = clockPanel()->cvLab(1);
    EXPECT_EQ(listDate->text(), "2010年12月05日[]");
    EXPECT_FALSE(clockPanel()->clbPic()->pixmap().isNull());

    // A marker the panel would not write itself: it survives a tick without a rebuild and is
    // overwritten by one with it.
    listDate->setText(QStringLiteral("-"));
    main->MTimeTick();
    EXPECT_EQ(listDate->text(), "-") << "the same day: no rebuild";
    // From 23:59:59.900 this lands exactly on midnight, so the next tick sees 6 December, a
    // Monday.
    clock.advanceMs(100);
    main->MTimeTick();
    EXPECT_EQ(main->state().mfp(MainState::Today), "2010-12-6");
    EXPECT_EQ(main->MbLab(2)->text(), "6");
    EXPECT_EQ(main->MbLab(3)->text(), "星期一");
    EXPECT_EQ(listDate->text(), "2010年12月06日[]") << "a new day rebuilds the list";
}

// What the settings panel tells the shell: a play-list entry to play now reaches the music player
// (the now-playing label and the play face follow), and the main timer stands still while the
// folder browser is open.
TEST_F(MainWindowTest, SettingsPanelPlaysAnEntryAndStopsTheMainTimerWhileBrowsing)
{
    const QString a = folder.paths().file("Music/a.mp3");
    // The start opens the first song, so playing the second at index 1 shows that the double click
    // took effect.
    const QString b = folder.paths().file("Music/b.mp3");
    writeFile(a, "x");
    writeFile(b, "x");
    writeFile(folder.paths().playListPath(), a.toUtf8() + "\r\n" + b.toUtf8() + "\r\n");
    main->MInitMain();
    pSetUp* settings = setUpPanel();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->isBuilt()) << "the play list is read at start, the pages are built when shown";
    // Going to the panel builds its pages, and only then can the list widget be filled and
    // clicked.
    main->goTo(Panel::Settings);
    ASSERT_EQ(settings->sList(0)->count(), 2);
    settings->sList(0)->setCurrentRow(1);
    // The signal is sent by hand; making row 1 current does not play it.
    emit settings->sList(0)->itemDoubleClicked(settings->sList(0)->item(1));
    const auto& music = static_cast<const FakeMediaPlayer&>(ziYuan->MMc1());
    EXPECT_EQ(music.openFile(), b);
    EXPECT_EQ(music.mode(), MediaPlayer::ModePlaying);
    EXPECT_EQ(main->music()->position(), 1);
    // The tip holds the whole text when the label had to cut it and is empty otherwise, so this
    // picks the full text either way.
    EXPECT_EQ(main->mLab(1)->toolTip().isEmpty() ? main->mLab(1)->text() : main->mLab(1)->toolTip(),
              "[正在播放- b.mp3]");

    // Starts as true so that a browser that was never opened fails the check as well.
    bool timerDuringBrowse = true;
    folders.answer = QString();
    // Runs while the browser counts as open, the only moment at which the stopped timer can be
    // seen.
    folders.onChoose = [&] { timerDuringBrowse = main->MTime().isActive(); };
    settings->spnGoGo(0);
    EXPECT_FALSE(timerDuringBrowse);
    EXPECT_TRUE(main->MTime().isActive()) << "running again afterwards";
}

// Calls the refresh directly, without the settings page: once with no diary made, and once with a
// diary whose selector has been moved.
TEST_F(MainWindowTest, DiaryGroupRefreshMakesTheDiaryFirstAndListsTheNewGroup)
{
    for (const QString& db : {QStringLiteral("msdao64.dll"), QStringLiteral("msjt60.dll")})
        ASSERT_TRUE(QFile::copy(test::builtProgramDir() + QLatin1Char('/') + db, folder.paths().file(db)));
    const DataCycle mainDb(folder.paths().mainDbPath());
    // A failed ASSERT in here ends only the lambda; the counts below would then show the missing
    // group.
    const auto addGroup = [&](const QString& name) {
        ASSERT_TRUE(mainDb
                        .insert(QStringLiteral("Class"),
                                {{QStringLiteral("mfp"), QStringLiteral("1")}, {QStringLiteral("mclass"), name}})
                        .ok());
    };
    addGroup(QStringLiteral("游记"));
    main->MInitFirst();
    ASSERT_EQ(panels->registry().existing(Panel::Diary), nullptr);
    panels->rbnPicReset();
    auto* diary = qobject_cast<pRiZhi*>(panels->registry().existing(Panel::Diary));
    ASSERT_NE(diary, nullptr);
    // Made for the refresh but not put in front of the user.
    EXPECT_FALSE(diary->isVisible());
    // One group gives three entries, so two are there without any group; the second group below
    // makes four.
    EXPECT_EQ(diary->rCmb()->count(), 3);
    addGroup(QStringLiteral("书评"));
    // Moves off the first entry, so that index 0 after the refresh is a real reset.
    diary->rCmb()->setCurrentIndex(2);
    panels->rbnPicReset();
    EXPECT_EQ(diary->rCmb()->count(), 4);
    EXPECT_EQ(diary->rCmb()->currentIndex(), 0);
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Follows one alarm from being set to its notice, then checks that the pictures move only when the
// panel can be seen.
TEST_F(MainWindowTest, AlarmPanelTickShowsTheClockFiresNoticesAndUnticksOneShots)
{
    main->MInitMain();
    pClock* panel = clockPanel();
    ASSERT_NE(panel, nullptr);
    // The alarm at a time, 23:59, on the fixture's clock of 23:59:59.9.
    panel->csTxt(4)->setText(QStringLiteral("23"));
    panel->csTxt(5)->setText(QStringLiteral("59"));
    // With no message text of its own, the alarm shows the standard sentence expected below.
    panel->cvTxt(3)->clear();
    panel->csChk(6)->setChecked(true);

    panels->alarms().tick();
    EXPECT_EQ(panel->ctvLab()->text(), "23点59分59秒");
    EXPECT_TRUE(notices.shown.isEmpty()) << "an alarm fires on the second tick of its minute";
    // The clock has not moved since the first tick: it is the count of ticks that fires the alarm,
    // not the time passed.
    panels->alarms().tick();
    ASSERT_EQ(notices.shown.size(), 1);
    EXPECT_EQ(notices.shown[0], (QStringList{"12月5日 星期日", "您设定的时间到了！"}));
    EXPECT_FALSE(panel->csChk(6)->isChecked()) << "the one-shot alarm unticks its box";
    // The window is hidden: the animations keep the pictures the panel was made with.
    EXPECT_EQ(panel->cbPic(0)->pixmap().cacheKey(), ImageList::gImgLst(7).cacheKey());
    // Comparing cache keys asks whether it is the very same picture, without looking at pixels.
    EXPECT_EQ(panel->cbPic(1)->pixmap().cacheKey(), ImageList::gImgLst(15).cacheKey());

    main->show();
    // The window must be shown and the alarm panel chosen before the pictures change: on the next
    // tick they go from 7 to 9 and from 15 to 17.
    main->MbtPicGoGo(3);
    clock.advanceMs(100);
    panels->alarms().tick();
    EXPECT_EQ(panel->ctvLab()->text(), "00点00分00秒");
    // Still the one notice: the alarm unticked itself and stays quiet after midnight.
    EXPECT_EQ(notices.shown.size(), 1);
    EXPECT_EQ(panel->cbPic(0)->pixmap().cacheKey(), ImageList::gImgLst(9).cacheKey());
    EXPECT_EQ(panel->cbPic(1)->pixmap().cacheKey(), ImageList::gImgLst(17).cacheKey());
}

// The now-playing label of the title bar has a fixed width and keeps its text's right end in
// place: a long song name is cut so "[正在播放- " and "]" both show, and the whole text is its tip.
TEST_F(MainWindowTest, NowPlayingLabelCutsALongSongNameAndKeepsItsEnds)
{
    const QString shortSong = folder.paths().file("Music/a.mp3");
    const QString longSong = folder.paths().file("Music/月亮代表我的心 - 邓丽君 经典老歌珍藏版 Remastered.mp3");
    writeFile(shortSong, "x");
    writeFile(longSong, "x");
    // Elsewhere in these tests the song names are ASCII, with the same bytes in UTF-8 and GB18030.
    // This name has Chinese characters and must be encoded as the list expects.
    QStringEncoder gb18030("GB18030"); // the play list's encoding
    writeFile(folder.paths().playListPath(), gb18030(shortSong + "\r\n" + longSong + "\r\n"));
    main->MInitMain();
    QLabel* label = main->mLab(1);
    // Measured before a song is played, to show later that the text was fitted to the label and
    // not the label to the text.
    const int width = label->width();

    main->music()->playEntry(1);
    const QString shown = label->text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("[正在播放- 月亮"))) << shown.toStdString();
    // The closing bracket comes after the ellipsis, so the cut is made inside the name and not at
    // the end of the whole text.
    EXPECT_TRUE(shown.endsWith(QStringLiteral("…]"))) << shown.toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), width);
    EXPECT_EQ(label->width(), width);
    EXPECT_EQ(label->toolTip(), main->music()->label());

    main->music()->playEntry(0);
    EXPECT_EQ(label->text(), QStringLiteral("[正在播放- a.mp3]"));
    // The tip of the long song must not stay behind when the text fits again.
    EXPECT_TRUE(label->toolTip().isEmpty());
}

// A month box of the schedule holding "13" is left in every way the window offers: each attempt
// shows the month message once, brings the focus back and does nothing else; the settings file
// keeps its record 7. With a month that passes, the same action runs.
TEST_F(MainWindowTest, RejectedMonthBoxKeepsTheFocusAgainstEveryAction)
{
    main->MInitMain();
    main->show();
    QApplication::setActiveWindow(main.get());
    const QString setFile = folder.paths().setFilePath();
    // "(none)" keeps a file that cannot be opened apart from an empty one, so a file created by a
    // rejected save would be noticed.
    const auto fileBytes = [&] {
        QFile f(setFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    };
    // Both pointers are set anew in each round. The lambdas capture them by reference and so see
    // the current round's widgets.
    pClock* alarms = nullptr;
    QLineEdit* month = nullptr;
    const auto typeMonth = [&](const QString& text) {
        month->setFocus();
        // Selecting the text lets the typed digits replace it; otherwise "12" would be added to
        // the "13" already there.
        month->selectAll();
        QTest::keyClicks(month, text);
    };
    // act makes the attempt, and ran tells whether its effect took place. ran must be false after
    // each attempt with "13" and true after the one with "12".
    const struct
    {
        const char* name;
        std::function<void()> act;
        std::function<bool()> ran;
    } actions[] = {
        {"click 保存",
         [&] { QTest::mouseClick(alarms->cbmPic(2), Qt::LeftButton); },
         [&] { return alarms->currentTab() == 0; }},
        {"a save run without a click (a menu, a key)",
         [&] { alarms->cRunPageButton(2); },
         [&] { return alarms->currentTab() == 0; }},
        {"click a page tab",
         [&] { QTest::mouseClick(alarms->cbnPic(1), Qt::LeftButton); },
         [&] { return alarms->currentTab() == 1; }},
        {"click a panel button",
         [&] { QTest::mouseClick(main->MbtPic(0), Qt::LeftButton); },
         [&] { return main->state().mfp(MainState::ShownPanel) == "0"; }},
        {"Tab", [&] { QTest::keyClick(month, Qt::Key_Tab); }, [&] { return !month->hasFocus(); }},
        {"click another box",
         [&] { QTest::mouseClick(alarms->csTxt(11), Qt::LeftButton); },
         [&] { return alarms->csTxt(11)->hasFocus(); }},
        {"click a check box",
         [&] { QTest::mouseClick(alarms->csChk(9), Qt::LeftButton, {}, QPoint(4, 8)); },
         [&] { return alarms->csChk(9)->isChecked(); }},
    };
    for (const auto& a : actions) {
        // Earlier rounds end on another tab or panel, so each round goes back to the alarm panel
        // and its schedule tab.
        main->MbtPicGoGo(3);
        alarms = clockPanel();
        alarms->cbnGoGo(2);
        // Unticked so that the check box action starts with nothing done yet.
        alarms->csChk(9)->setChecked(false);
        month = alarms->csTxt(10); // schedule row 3: record 7
        typeMonth(QStringLiteral("13"));
        ASSERT_TRUE(month->hasFocus()) << a.name;
        // Cleared only after typing, so the counts below cover the attempts alone.
        messages.shown.clear();
        const QByteArray before = fileBytes();
        // The second attempt shows that the first refusal does not let the next one slip through.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            a.act();
            ASSERT_EQ(messages.shown.size(), attempt) << a.name << ": one message each attempt";
            EXPECT_EQ(messages.shown.last().title, "错误") << a.name;
            EXPECT_EQ(messages.shown.last().text, "请输入正确的月份！") << a.name;
            EXPECT_TRUE(month->hasFocus()) << a.name;
            EXPECT_FALSE(a.ran()) << a.name;
            EXPECT_EQ(month->text(), "13") << a.name;
            EXPECT_EQ(alarms->currentTab(), 2) << a.name;
            EXPECT_EQ(main->state().mfp(MainState::ShownPanel), "3") << a.name;
            EXPECT_EQ(fileBytes(), before) << a.name << ": nothing written";
        }
        // Typing a good month puts up no message, and neither does the action after it, so the
        // count stays at the two from the attempts.
        typeMonth(QStringLiteral("12"));
        a.act();
        EXPECT_TRUE(a.ran()) << a.name << ": a month that passes lets the action run";
        EXPECT_EQ(messages.shown.size(), 2) << a.name;
    }
    // Read back from the file itself, not from the box, to prove that the save reached record 7.
    EXPECT_EQ(ScheduleRecord::fromRec(SetFile(setFile).read(7)).month, "12") << "the save that ran wrote the month";
}

// Separators are actions too and count in the index: 0 shows or hides, 2 to 7 are the panels, 9 is
// exit.
TEST_F(MainWindowTest, TrayMenuItemsAndShowHideCaption)
{
    main->MInitMain();
    main->show();
    QMenu* menu = ziYuan->menu1();
    QStringList captions;
    for (QAction* a : menu->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(captions,
              (QStringList{"隐藏窗口",
                           "-",
                           "首页(&H)",
                           "休闲(&L)",
                           "闹铃(&C)",
                           "通讯录(&T)",
                           "查询(&I)",
                           "设置(&S)",
                           "-",
                           "退出(&X)"}));
    int exits = 0;
    // Wired here by the test, since the fixture makes the objects without these connections.
    QObject::connect(ziYuan.get(), &QmZiYuan::showClicked, main.get(), &QmMain::mnShowToggle);
    QObject::connect(ziYuan.get(), &QmZiYuan::panelChosen, main.get(), &QmMain::goTo);
    QObject::connect(ziYuan.get(), &QmZiYuan::exitClicked, [&] { ++exits; });

    menu->actions()[0]->trigger();
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(ziYuan->mnShow()->text(), "显示窗口");
    // Position 7 in the menu is the settings entry, which is panel "6" in the state.
    menu->actions()[7]->trigger(); // settings: the window comes back and switches
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(ziYuan->mnShow()->text(), "隐藏窗口");
    EXPECT_EQ(main->state().mfp(MainState::ShownPanel), "6");

    // Without a notification area the window is minimised, never out of reach, and the item
    // brings it back.
    tray.available = false;
    menu->actions()[0]->trigger();
    // Qt counts a minimised window as visible, so both checks are needed to tell minimised from
    // hidden.
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isMinimized());
    EXPECT_EQ(ziYuan->mnShow()->text(), "显示窗口");
    menu->actions()[0]->trigger();
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(main->isMinimized());
    EXPECT_EQ(ziYuan->mnShow()->text(), "隐藏窗口");
    menu->actions()[9]->trigger();
    EXPECT_EQ(exits, 1);
}

// The area ends twice: once with the window shown, where nothing may happen, and once with the
// window hidden in it.
TEST_F(MainWindowTest, TheNotificationAreaEndingBringsAWindowHiddenThereBackMinimised)
{
    main->MInitMain();
    main->show();
    QObject::connect(ziYuan.get(), &QmZiYuan::showClicked, main.get(), &QmMain::mnShowToggle);
    QAction* showItem = ziYuan->menu1()->actions()[0];

    // Shown: the area's end changes nothing.
    tray.endArea();
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(main->isMinimized());

    // Hidden in the area: back in the taskbar, minimised, and the item still shows it.
    tray.available = true;
    // With the area back, the item hides the window completely, which sets up the second case.
    showItem->trigger();
    ASSERT_FALSE(main->isVisible());
    tray.endArea();
    EXPECT_TRUE(main->isVisible()) << "the window hidden in the ended area is out of reach";
    EXPECT_TRUE(main->isMinimized());
    // The caption follows what the user sees: a minimised window is offered for showing although
    // isVisible is true.
    EXPECT_EQ(showItem->text(), "显示窗口");
    showItem->trigger();
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(main->isMinimized());
    EXPECT_EQ(showItem->text(), "隐藏窗口");
}

TEST_F(MainWindowTest, AMinimiseRightAfterAShowIsKeptAgainstTheShowsLateCheck)
{
    // A show waits a while for the window manager, restoring the window again should it answer
    // "minimised". A minimise of the user's own in that while (Alt+F4 right after Alt+1, or the
    // title bar's button) is no such answer: the window stays minimised.
    main->MInitMain();
    main->show();
    // Without a notification area mnShowToggle minimises the window and does not hide it, which
    // both cases build on.
    tray.available = false;
    const struct
    {
        const char* name;
        std::function<void()> minimise;
    } cases[] = {
        {"the window manager's close", [&] { main->mnShowToggle(); }},
        {"the title bar's minimise button", [&] { Q_EMIT main->btnPic(0)->released(Qt::LeftButton); }},
    };
    for (const auto& c : cases) {
        main->mnShowToggle(); // minimised into the taskbar
        ASSERT_TRUE(main->isMinimized()) << c.name;
        main->mnShowToggle(); // shown again
        // The minimise has to come while the show is still waiting; otherwise the race under test
        // does not take place.
        ASSERT_TRUE(main->restoreWaiting()) << c.name;
        c.minimise();
        // Only after the wait has ended has the late check had its chance to undo the minimise, so
        // looking earlier would prove nothing.
        ASSERT_TRUE(test::waitUntil([&] { return !main->restoreWaiting(); })) << c.name;
        EXPECT_TRUE(main->isVisible()) << c.name;
        EXPECT_TRUE(main->isMinimized()) << c.name << ": the show's check undid the minimise";
        // Puts the window back to normal, so the next case's first toggle minimises it again.
        main->setWindowState(Qt::WindowNoState);
    }
}

// Moves the window partly off the screen and covers its corners one after the other, to see which
// of them make it raise itself.
TEST_F(MainWindowTest, KeepUncoveredAsksTheStackOnlyForTheShownWindowAndSkipsOffScreenCorners)
{
    main->MInitMain();
    EXPECT_FALSE(main->MKeepUncovered()) << "hidden: nothing to keep uncovered";
    EXPECT_EQ(stack.queries, 0);

    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The window's right edge beyond the screen: only its left corners count.
    main->show();
    // The left edge ends up 500 pixels before the screen's right edge, which leaves both right
    // corners outside.
    main->move(screen->geometry().right() - 500, 0);
    const QList<QPoint> corners = UncoverRule::corners(main->frameGeometry());
    const QList<bool> usable = UncoverRule::usable(main->frameGeometry(), screen->geometry().size(), 0);
    // Fixes the order used below: 0 and 1 are the right corners, 2 is top left and 3 is bottom
    // left. It also stops the test if the window does not reach past the screen.
    ASSERT_EQ(usable, (QList<bool>{false, false, true, true}));
    // raised is the expected result. A covered corner counts only when it is on the screen, and an
    // unknown stack never raises, even with the top-left corner covered.
    const struct
    {
        const char* name;
        QList<QPoint> covered;
        bool unknown;
        bool raised;
    } cases[] = {
        {"nothing covered", {}, false, false},
        {"off-screen corners covered", {corners[0], corners[1]}, false, false},
        {"top-left covered", {corners[2]}, false, true},
        {"bottom-left covered", {corners[0], corners[3]}, false, true},
        {"stack unknown", {corners[2]}, true, false},
    };
    for (const auto& c : cases) {
        stack.others = c.covered;
        stack.unknown = c.unknown;
        EXPECT_EQ(main->MKeepUncovered(), c.raised) << c.name;
    }

    // The timer's tick skips the look-up while the window is minimised.
    const int before = stack.queries;
    // The count of look-ups must stay the same through the tick, so it was taken just before.
    main->showMinimized();
    main->MTimeTick();
    EXPECT_EQ(stack.queries, before);
}

// Uses window ids, not just covered points, because here it matters whose window lies over a
// corner.
TEST_F(MainWindowTest, KeepUncoveredNeverRaisesOverTheProgramsOwnNotice)
{
    main->MInitMain();
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    main->show();
    main->move(screen->geometry().right() - 500, 0); // only the left corners count
    const QList<QPoint> corners = UncoverRule::corners(main->frameGeometry());
    // A real notice window of this program, so that its id is one the rule can recognise as the
    // program's own.
    InfoFrm notice(clock);
    notice.request(InfoFrm::dateLine(clock.today()), QStringLiteral("该开会了"));
    ASSERT_TRUE(notice.isVisible());
    const WId noticeId = notice.winId();
    // Far enough from the notice's id to stand for a window of another program; no such window is
    // opened.
    const WId foreignId = noticeId + 0x100000;

    const struct
    {
        const char* name;
        // Corners left out of the map have nothing over them.
        QHash<QPoint, WId> windowAt;
        bool raised;
    } cases[] = {
        {"the notice over the top-left corner", {{corners[2], noticeId}}, false},
        {"the notice over both left corners", {{corners[2], noticeId}, {corners[3], noticeId}}, false},
        {"another program's window over the top-left corner", {{corners[2], foreignId}}, true},
        {"the notice and another program's window", {{corners[2], noticeId}, {corners[3], foreignId}}, true},
    };
    for (const auto& c : cases) {
        stack.windowAt = c.windowAt;
        EXPECT_EQ(main->MKeepUncovered(), c.raised) << c.name;
    }
}

// Counts look-ups over many ticks, so that an idle window does not ask about the stack again and
// again.
TEST_F(MainWindowTest, KeepUncoveredAsksTheStackAgainOnlyAfterAChange)
{
    main->MInitMain();
    main->show();
    main->move(0, 0);
    // Uses up the first look-up after the move, so the first case starts with nothing new to ask.
    main->MTimeTick();
    // The cases run on one window and build on each other: the third expects silence because the
    // second has already been answered.
    const struct
    {
        const char* name;
        std::function<void()> change;
        bool asks;
    } cases[] = {
        {"nothing changed", [] {}, false},
        {"another window moved or was restacked", [this] { stack.restack(); }, true},
        {"nothing changed since", [] {}, false},
        {"the window itself moved", [this] { main->move(0, 10); }, true},
        {"a corner became covered", [this] { stack.others = {UncoverRule::corners(main->frameGeometry())[2]}; }, true},
    };
    for (const auto& c : cases) {
        const int before = stack.queries;
        c.change();
        // Ten ticks after a change may ask once at most; asking at each tick would give 10 where 1
        // or 0 is expected.
        for (int i = 0; i < 10; ++i)
            main->MTimeTick();
        EXPECT_EQ(stack.queries - before, c.asks ? 1 : 0) << c.name;
    }
}

} // namespace
} // namespace qm
