#include "component_registry.h"
#include "exit_routine.h"
#include "f_head.h"
#include "face_button.h"
#include "fake_autostart.h"
#include "fake_clock.h"
#include "fake_media_player.h"
#include "fake_message_box.h"
#include "fake_power_off.h"
#include "fake_window_stack.h"
#include "info_frm.h"
#include "lock_flags.h"
#include "p_clock.h"
#include "p_set_up.h"
#include "password_check.h"
#include "password_hash.h"
#include "qm_main.h"
#include "qm_zi_yuan.h"
#include "s_pass_word.h"
#include "set_file.h"
#include "temp_program_folder.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QStringEncoder>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace qm {
namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QmZiYuan::Players fakePlayers()
{
    return {
        std::make_unique<FakeMediaPlayer>(), std::make_unique<FakeMediaPlayer>(), std::make_unique<FakeMediaPlayer>()};
}

// The main window over a temporary program folder, with fakes for every desktop service.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ziYuan = std::make_unique<QmZiYuan>(folder.paths(), registry, fakePlayers());
        QmMain::Services s;
        s.paths = &folder.paths();
        s.clock = &clock;
        s.lockFlags = &flags;
        s.passwordCheck = &check;
        s.messages = &messages;
        s.windowStack = &stack;
        s.autostart = &autostart;
        s.ziYuan = ziYuan.get();
        s.uniform = [] { return 0.0; };
        s.initialPassword = QStringLiteral("806179");
        main = std::make_unique<QmMain>(std::move(s));
    }
    void setPasswordRecord(const QString& flags, const QString& user)
    {
        SetRec rec;
        rec.sFlag = flags;
        rec.sText50 = user.isEmpty() ? QString() : verifier.hash(user);
        ASSERT_TRUE(SetFile(folder.paths().setFilePath()).write({{RecPassword, rec}}).ok());
    }

    test::TempProgramFolder folder;
    FakeClock clock{QDateTime(QDate(2010, 12, 5), QTime(23, 59, 59, 900))};
    LockFlags flags{folder.paths().setFilePath()};
    PasswordVerifier verifier{QStringLiteral("806179")};
    PasswordCheck check{folder.paths().setFilePath(), verifier};
    FakeMessageBox messages;
    FakeWindowStack stack;
    FakeAutostart autostart;
    ComponentRegistry registry;
    std::unique_ptr<QmZiYuan> ziYuan;
    std::unique_ptr<QmMain> main;
};

TEST_F(MainWindowTest, StartUpDocksHomeReadsPlayListAndFollowsTheDay)
{
    const QString song = folder.paths().file("Music/a.mp3");
    writeFile(song, "x");
    writeFile(folder.paths().playListPath(), "; comment\r\n" + song.toUtf8() + "\r\n/gone/b.mp3\r\n");

    main->MInitMain();
    EXPECT_EQ(main->state().mfp(MainState::Today), "2010-12-5");
    EXPECT_EQ(main->MbLab(2)->text(), "5");
    EXPECT_EQ(main->state().mfp(MainState::ShownPanel), "0");
    ASSERT_NE(main->homePanel(), nullptr);
    EXPECT_TRUE(main->homePanel()->isVisibleTo(main->MainPic()));
    EXPECT_EQ(main->homePanel()->parentWidget(), main->MainPic());
    EXPECT_FALSE(main->clockPanel()->isVisibleTo(main->MainPic())) << "the alarm panel is loaded hidden";
    EXPECT_FALSE(main->setUpPanel()->isVisibleTo(main->MainPic()));
    EXPECT_EQ(main->prompt(), nullptr) << "no start-up lock: no prompt";
    EXPECT_EQ(main->setUpPanel()->playList().paths(), QStringList{song});
    EXPECT_FALSE(main->MbtPic(0)->isEnabled());
    EXPECT_TRUE(main->MTime().isActive());
    EXPECT_EQ(main->clockPanel()->rebuildCount(), 1);

    main->MTimeTick();
    EXPECT_EQ(main->clockPanel()->rebuildCount(), 1);
    clock.advanceMs(100);
    main->MTimeTick();
    EXPECT_EQ(main->state().mfp(MainState::Today), "2010-12-6");
    EXPECT_EQ(main->MbLab(2)->text(), "6");
    EXPECT_EQ(main->MbLab(3)->text(), "星期一");
    EXPECT_EQ(main->clockPanel()->rebuildCount(), 2);
}

TEST_F(MainWindowTest, StartLockDocksPromptThatOpensWithTheUserPassword)
{
    setPasswordRecord(QStringLiteral("100100000000"), QStringLiteral("secret-1"));
    main->MInitMain();
    ASSERT_NE(main->prompt(), nullptr);
    EXPECT_TRUE(main->isPromptVisible());
    EXPECT_EQ(main->state().mfp(MainState::LockMark), "999");
    main->MbtPicGoGo(5);
    EXPECT_EQ(main->state().mfp(MainState::ShownPanel), "0") << "whole window locked: no switch";

    sPassWord* prompt = main->prompt();
    prompt->PwdFp();
    prompt->pText()->setText(QStringLiteral("secret-2"));
    prompt->PwdFp();
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[0].title, "错误");
    EXPECT_EQ(messages.shown[0].text, "请输入密码！");
    EXPECT_EQ(messages.shown[1].text, "密码不正确！");
    EXPECT_TRUE(prompt->pText()->text().isEmpty());
    EXPECT_TRUE(main->isPromptVisible());

    prompt->pText()->setText(QStringLiteral("0123456789abcdefg"));
    EXPECT_EQ(prompt->pText()->text(), "0123456789abcde") << "at most 15 characters";
    prompt->pText()->setText(QStringLiteral("secret-1"));
    emit prompt->pText()->returnPressed(); // Enter does what "Login" does
    EXPECT_FALSE(main->isPromptVisible());
    EXPECT_EQ(main->state().mfp(MainState::LockMark), "0");
    EXPECT_EQ(messages.shown.size(), 2);

    main->MbtPicGoGo(3); // the alarm panel has its own lock
    EXPECT_TRUE(main->isPromptVisible());
    EXPECT_EQ(main->state().mfp(MainState::ShownPanel), "3");
}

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
    ziYuan->onShowClick = [this] { main->mnShowToggle(); };
    ziYuan->onPanel = [this](int p) { main->MbtPicGoGo(p); };
    ziYuan->onExit = [&] { ++exits; };

    menu->actions()[0]->trigger();
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(ziYuan->mnShow()->text(), "显示窗口");
    menu->actions()[7]->trigger(); // settings: the window comes back and switches
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(ziYuan->mnShow()->text(), "隐藏窗口");
    EXPECT_EQ(main->state().mfp(MainState::ShownPanel), "6");
    menu->actions()[9]->trigger();
    EXPECT_EQ(exits, 1);
}

TEST(QmZiYuanTest, CalculatorCreatedFromTheProgramFolderLibraryWithItsColours)
{
    test::TempProgramFolder folder;
    ComponentRegistry registry;
    ASSERT_TRUE(registry.registerServer(test::builtProgramDir() + "/libselvane.so").ok);
    QmZiYuan ziYuan(folder.paths(), registry, fakePlayers());
    ASSERT_NE(ziYuan.mSelvane(), nullptr) << ziYuan.selvaneError().toStdString();
    namespace sv = automation::selvane1;
    const auto colour = ziYuan.mSelvane()->invoke(sv::DateBackColor, automation::InvokeKind::PropertyGet);
    ASSERT_TRUE(colour.ok());
    EXPECT_EQ(colour.value.toInt(), 0xC0FFFF);
    EXPECT_EQ(ziYuan.mSelvane()->invoke(sv::WeekBackColor, automation::InvokeKind::PropertyGet).value.toInt(),
              0xFFC0C0);
    EXPECT_EQ(ziYuan.Pyfp(), "暂停音乐");

    // The edit menu acts on the box that asked for it.
    QTextEdit box;
    box.setPlainText(QStringLiteral("abc"));
    ziYuan.setEditMenu(&box, EditMenuState::Box::Viewer);
    const QList<QAction*> items = ziYuan.menu2()->actions();
    ASSERT_EQ(items.size(), 5);
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled());
    EXPECT_FALSE(items[2]->isEnabled());
    items[4]->trigger();
    EXPECT_EQ(box.textCursor().selectedText(), "abc");
}

TEST(InfoFrmTest, CountdownClosesOrShutsDownAndASecondRequestKeepsTheCountdown)
{
    FakeClock clock(QDateTime(QDate(2010, 11, 1), QTime(8, 5)));
    InfoFrm notice(clock);
    // The shutdown path as the program wires it, with the power-off refused.
    FakePowerOff powerOff;
    powerOff.answer = {false, QStringLiteral("Interactive authentication required.")};
    FakeMessageBox messages;
    FakeMediaPlayer music, alarm, game;
    int quits = 0;
    ExitRoutine::Parts parts;
    parts.players = {&music, &alarm, &game};
    parts.quit = [&] { ++quits; };
    ExitRoutine exit(parts);
    int shutdowns = 0;
    notice.onShutdown = [&] {
        ++shutdowns;
        exit.powerOffAndExit(powerOff, messages);
    };
    EXPECT_EQ(InfoFrm::dateLine(clock.today()), "11月1日 星期一");

    notice.request(InfoFrm::dateLine(clock.today()), QStringLiteral("开会"));
    EXPECT_TRUE(notice.isVisible());
    EXPECT_TRUE(notice.Timer1().isActive());
    EXPECT_EQ(notice.windowTitle(), "08点05分");
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(notice.frameGeometry().right(), screen->geometry().right()) << "touches the right edge";
    EXPECT_EQ(notice.frameGeometry().bottom(), screen->availableGeometry().bottom()) << "sits on the taskbar";
    for (int i = 0; i < 150; ++i)
        notice.tick();
    EXPECT_EQ(notice.secondsLabel()->text(), "15");
    notice.request(QStringLiteral("11月1日 星期一"), QStringLiteral("*即将关闭本计算机*"));
    EXPECT_EQ(notice.ifLab(1)->text(), "*即将关闭本计算机*");
    EXPECT_EQ(notice.countdown().ticks(), 150) << "a second request does not restart the countdown";
    for (int i = 0; i < 149; ++i)
        notice.tick();
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(shutdowns, 0);
    notice.tick();
    EXPECT_FALSE(notice.isVisible());
    EXPECT_FALSE(notice.Timer1().isActive());
    EXPECT_EQ(shutdowns, 1);
    EXPECT_EQ(powerOff.requests, 1);
    ASSERT_EQ(messages.shown.size(), 1) << "the refusal is told";
    EXPECT_EQ(messages.shown[0].title, "错误");
    EXPECT_EQ(quits, 0) << "the program keeps running";

    notice.request(QStringLiteral("x"), QStringLiteral("即将关闭本计算机*"));
    EXPECT_EQ(notice.secondsLabel()->text(), "30") << "a new notice counts a full 30 seconds";
    for (int i = 0; i < NoticeCountdown::EndTick; ++i)
        notice.tick();
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(shutdowns, 1);
}

TEST(SetUpPanelTest, PlayListReadingRules)
{
    test::TempProgramFolder folder;
    FakeAutostart autostart;
    pSetUp setUp(folder.paths(), autostart, [] { return 0.0; });
    setUp.sGetPyList();
    EXPECT_TRUE(setUp.playList().isEmpty()) << "no play-list file: an empty list";

    const QString a = folder.paths().file("Music/歌 一.mp3");
    const QString b = folder.paths().file("Music/b.wav");
    writeFile(a, "x");
    writeFile(b, "x");
    QByteArray list;
    QStringEncoder gb18030("GB18030");
    for (const QString& line : {QStringLiteral("#") + a,
                                b,
                                QString(),
                                QStringLiteral(";x"),
                                QStringLiteral("[x]"),
                                QStringLiteral("@") + b,
                                folder.paths().file("Music/gone.mp3"),
                                a})
        list += QByteArray(gb18030.encode(line)) + "\r\n";
    writeFile(folder.paths().playListPath(), list);
    setUp.sGetPyList();
    EXPECT_EQ(setUp.playList().paths(), (QStringList{b, a}));
    EXPECT_EQ(setUp.playList().names(), (QStringList{"b.wav", "歌 一.mp3"}));
}

} // namespace
} // namespace qm
